#include "core/uilanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace UiLanguage
{

namespace
{

QString s_current = QString::fromLatin1(English);

QString programFile(const QString &folder, const QString &code)
{
    return folder + QStringLiteral("/quillmere_") + code + QStringLiteral(".qm");
}

// "fr-CA" or "fr_CA.UTF-8" to the file names' "fr_CA", then the language alone: "fr".
QStringList candidates(const QString &language)
{
    QString name = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList out{name};
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base != name)
        out << base;
    return out;
}

} // namespace

QString resolve(const QString &choice, const QString &folder, const QStringList &uiLanguages)
{
    const QStringList wanted =
        (choice.isEmpty() || choice == QLatin1String(System)) ? uiLanguages : QStringList{choice};
    for (const QString &language : wanted) {
        for (const QString &code : candidates(language)) {
            if (code == QLatin1String(English) || code == QLatin1String("C") ||
                code == QLatin1String("POSIX"))
                return QString::fromLatin1(English); // the program's own texts
            if (!code.isEmpty() && QFileInfo::exists(programFile(folder, code)))
                return code;
        }
    }
    // A chosen language whose file is missing falls back to the system's, then to English.
    if (!wanted.isEmpty() && wanted != uiLanguages)
        return resolve(QString::fromLatin1(System), folder, uiLanguages);
    return QString::fromLatin1(English);
}

QString install(const QString &choice, const QString &folder)
{
    // LANGUAGE is a list ("fr:en"); Qt reads it into the system locale's interface languages.
    const QString code = resolve(choice, folder, QLocale::system().uiLanguages());
    auto *program = new QTranslator(QCoreApplication::instance());
    if (code == QLatin1String(English) || !program->load(programFile(folder, code))) {
        // English needs its file only for the plural forms ("1 error", "2 errors").
        s_current = QString::fromLatin1(English);
        if (program->load(programFile(folder, s_current)))
            QCoreApplication::installTranslator(program);
        else
            delete program;
        return s_current;
    }
    s_current = code;
    // Qt's own dialogs and the editor control's menu, when Debian's translations are installed.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase", "qscintilla"}) {
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLatin1String(catalogue) + QLatin1Char('_') + code, qtFolder))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(program);
    return code;
}

QString current()
{
    return s_current;
}

QString nativeName(const QString &code)
{
    if (code == QLatin1String(English))
        return QStringLiteral("English");
    QString name = QLocale(code).nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name.isEmpty() ? code : name;
}

} // namespace UiLanguage
