#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

// The French translation installed for as long as this lives: the program's catalogue as built
// beside it and Qt's own, as the program installs them at start-up.
class FrenchTranslation
{
  public:
    FrenchTranslation()
    {
        m_loaded = m_program.load(QStringLiteral(QUILLMERE_BUILD_DIR "/quillmere_fr.qm"));
        if (m_qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_program);
    }
    ~FrenchTranslation()
    {
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
    }
    bool loaded() const { return m_loaded; }

  private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_loaded = false;
};

// A text as the user reads it: without its accelerator marks and the shortcut after a tab.
inline QString shownText(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    // Qt's tool tip of an action is its text without the dots of "Open...".
    if (text.endsWith(QLatin1String("...")))
        text = text.chopped(3).trimmed();
    return text;
}

// Every French text of the catalogue, to tell a translated text from one the program shows
// without translating it. A text with %1 or %n stands for any text in their place.
class FrenchTexts
{
  public:
    explicit FrenchTexts(const QString &tsFile)
    {
        QFile f(tsFile);
        if (!f.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!t.isEmpty())
                    add(t);
            }
        }
    }
    bool isEmpty() const { return m_exact.isEmpty(); }

    bool contains(const QString &shown) const
    {
        if (m_exact.contains(shown))
            return true;
        for (const QRegularExpression &re : m_patterns)
            if (re.match(shown).hasMatch())
                return true;
        return false;
    }

  private:
    void add(const QString &translation)
    {
        // A text that holds several lines is also shown line by line (labels, tool tips).
        const QString shown = shownText(translation);
        m_exact.insert(shown);
        static const QRegularExpression arg(QStringLiteral("%(\\d+|n)"));
        static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
        // A text of placeholders alone ("&%1") says nothing of the language.
        if (!shown.contains(arg) || !QString(shown).remove(arg).contains(word))
            return;
        QString pattern;
        int from = 0;
        for (auto it = arg.globalMatch(shown); it.hasNext();) {
            const auto m = it.next();
            pattern +=
                QRegularExpression::escape(shown.mid(from, m.capturedStart() - from)) + QStringLiteral(".*");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(shown.mid(from));
        m_patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
    }

    QSet<QString> m_exact;
    QList<QRegularExpression> m_patterns;
};
