#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class SpellDictionary;

// The spelling check's shared part, one for the program: whether it is on, the language chosen,
// the dictionaries loaded, the personal word list and the words ignored for this session.
// Each editor's marks come from EditorSpelling, which asks here.
class Spelling : public QObject
{
    Q_OBJECT

  public:
    static Spelling &instance();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    // A dictionary's code, or empty for the page's own language.
    QString languageChoice() const { return m_choice; }
    void setLanguageChoice(const QString &code);

    // The dictionary a page is checked with: the chosen one, else the page's own language
    // (its lang attribute, "fr-CA" or "fr"), else the system's, else English. Empty when no
    // dictionary fits; that is said once through notice().
    QString dictionaryFor(const QString &pageLanguage);
    // The installed dictionary that best fits a language tag, or empty.
    static QString bestDictionary(const QString &language);

    // False only for a word the dictionary does not know and the user has not accepted.
    bool isCorrect(const QString &dictionary, const QString &word);
    QStringList suggestions(const QString &dictionary, const QString &word, int max = 8);

    // Into the personal word list (a file, kept for later sessions) and accepted at once.
    // False (said through notice()) when the list could not be written; the word is then
    // accepted for this session only.
    bool addToPersonalList(const QString &word);
    // Accepted until the program ends.
    void ignore(const QString &word);
    // The personal word list: UTF-8, one word a line, beside the user's options file.
    static QString personalListPath();

    // Options and everything learnt read afresh (tests, and a first use).
    void reload();

  signals:
    // What is marked may be wrong now: the option, the language or the accepted words changed.
    void changed();
    // Something the user should read once in the status bar.
    void notice(const QString &text);

  private:
    Spelling();
    SpellDictionary *dictionary(const QString &code);
    void readPersonalList();
    void sayOnce(const QString &key, const QString &text);

    bool m_enabled = true;
    QString m_choice;
    QSet<QString> m_personal;
    QSet<QString> m_ignored;
    QSet<QString> m_said;
    QHash<QString, std::shared_ptr<SpellDictionary>> m_dictionaries;
    // What each dictionary said of each word asked: a screen holds the same words again and again.
    QHash<QString, QHash<QString, bool>> m_verdicts;
};
