/*
 * Provides scripted prompts and an isolated world for tests. Each ScriptedPrompts method records
 * the request, then takes the next queued answer, or counts the call as unexpected when none is
 * queued. TestEnv points settings, resources, prompts, the launcher and recovery journals into its
 * temporary folder, and its destructor clears those services again.
 */
#include "testenv.h"

#include "document/recoveryjournal.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

QMessageBox::StandardButton ScriptedPrompts::question(QWidget *, const QString &text,
                                                      QMessageBox::StandardButtons buttons)
{
    questions << text;
    if (questionAnswers.isEmpty()) {
        ++unexpected;
        // With no answer queued, the reply is Cancel when that button is offered and No otherwise.
        return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    }
    return questionAnswers.takeFirst();
}

int ScriptedPrompts::execDialog(QDialog *dialog)
{
    dialogs << QString::fromLatin1(dialog->metaObject()->className());
    if (dialogAnswers.isEmpty()) {
        ++unexpected;
        return QDialog::Rejected;
    }
    // The queued function gets the dialog and acts on it, and what it returns is taken as the
    // dialog's exec result.
    return dialogAnswers.takeFirst()(dialog);
}

QString ScriptedPrompts::saveFileName(QWidget *, const FileRequest &request)
{
    saveRequests << request;
    if (saveAnswers.isEmpty()) {
        ++unexpected;
        return QString();
    }
    return saveAnswers.takeFirst();
}

QString ScriptedPrompts::openFileName(QWidget *, const FileRequest &request)
{
    openRequests << request;
    if (openAnswers.isEmpty()) {
        ++unexpected;
        return QString();
    }
    return openAnswers.takeFirst();
}

bool ScriptedPrompts::chooseColor(QWidget *, QColor *color)
{
    colorRequests << *color;
    if (colorAnswers.isEmpty()) {
        ++unexpected;
        return false;
    }
    const QColor c = colorAnswers.takeFirst();
    // A queued invalid colour stands for a cancelled choice and leaves *color unchanged.
    if (!c.isValid())
        return false;
    *color = c;
    return true;
}

TestEnv::TestEnv()
{
    // The English texts as the program shows them: the catalogue holds their plural forms.
    static bool englishLoaded = false;
    // The static flag installs the translator once per process, and only once an application
    // object exists to own it.
    if (!englishLoaded && QCoreApplication::instance()) {
        englishLoaded = true;
        auto *english = new QTranslator(QCoreApplication::instance());
        if (english->load(QStringLiteral(QUILLMERE_BUILD_DIR "/quillmere_en.qm")))
            QCoreApplication::installTranslator(english);
        else
            delete english;
    }
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("registry"));
    // Both native and INI user settings are redirected, so neither format reaches the real user
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("registry")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("registry")));
    Services::setResourceRoot(m_dir.path());
    Services::setPrompts(&prompts);
    Services::setLauncher(&launcher);
    // Crash journals of the documents a test opens stay inside its own world.
    RecoveryJournal::setFolder(m_dir.filePath(QStringLiteral("recovery")));
}

TestEnv::~TestEnv()
{
    // Clearing the services here stops later code from reaching prompts and a launcher that die
    // with this object.
    Services::setPrompts(nullptr);
    Services::setLauncher(nullptr);
    Services::setResourceRoot(QString());
    RecoveryJournal::setFolder(QString());
}

QString TestEnv::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString p = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
}

QByteArray TestEnv::readFile(const QString &p) const
{
    QFile f(p);
    // A file that cannot be opened reads as an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString TestEnv::settingsFile() const
{
    return Settings::filePath();
}
