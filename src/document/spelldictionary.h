#pragma once

#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>

class Hunspell;

// One Hunspell dictionary (a .aff and a .dic file). Hunspell reads and answers in the
// dictionary's own encoding, named by the SET line of its .aff file: words go in and come
// back through that encoding here, never assumed to be UTF-8.
class SpellDictionary
{
  public:
    // An installed dictionary: code as its files are named ("en_US"), and where they are.
    struct Installed {
        QString code;
        QString affPath;
        QString dicPath;
    };

    SpellDictionary(const QString &affPath, const QString &dicPath);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    // False when the files could not be read.
    bool isValid() const { return m_hunspell != nullptr; }
    QString encoding() const { return m_encoding; }

    bool isCorrect(const QString &word) const;
    // Up to max suggestions, best first.
    QStringList suggestions(const QString &word, int max = 8) const;
    // Accepted from now on, for the life of this object.
    void addWord(const QString &word);

    // The folders searched for dictionaries, in order; a code found twice is the first one's.
    static QStringList searchPaths();
    // Tests point the search at their own folder; an empty list puts back the usual folders.
    static void setSearchPaths(const QStringList &paths);
    // Every dictionary with both files, sorted by code.
    static QList<Installed> installed();
    // The name a user knows a dictionary by: "English (United States)", "Français".
    static QString displayName(const QString &code);

  private:
    // Bytes in the dictionary's encoding; false when the word has a character it cannot hold.
    bool toDictionary(const QString &word, std::string *bytes) const;
    QString fromDictionary(const std::string &bytes) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_encoding;
    bool m_utf8 = true;
};
