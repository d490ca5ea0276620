#pragma once

#include "core/textcodec.h"

#include <QList>
#include <QString>
#include <QStringMatcher>

#include <atomic>
#include <memory>
#include <optional>

class RegexSearch;

// Finds ASCII bytes in bytes, with or without regard to the case of ASCII letters.
class ByteFinder
{
  public:
    ByteFinder() = default;
    ByteFinder(const QByteArray &needle, bool matchCase);
    bool isEmpty() const { return m_needle.isEmpty(); }
    // The first place at or after from, or -1.
    qsizetype find(const char *data, qsizetype size, qsizetype from = 0) const;

  private:
    QByteArray m_needle; // lower case when the case is ignored
    bool m_matchCase = true;
    qsizetype m_skip[256] = {};
};
class RegexReplacement;

// What to look for in many files at once.
struct SearchQuery {
    QString text;
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false;
    // Set for a replace: the text each match becomes ("\1" to "\9" for groups of an expression).
    std::optional<QString> replacement;
};

// Finds every match of a query in a text. Matches never run over a line break, as every
// search of the editor. Made once per search and then shared read-only by the worker threads.
class TextMatcher
{
  public:
    explicit TextMatcher(const SearchQuery &query);
    ~TextMatcher();
    TextMatcher(const TextMatcher &) = delete;
    TextMatcher &operator=(const TextMatcher &) = delete;

    const SearchQuery &query() const { return m_query; }
    // Why the query cannot run (an empty text, a broken expression or replacement); empty when it can.
    QString errorText() const { return m_error; }
    bool isValid() const { return m_error.isEmpty(); }

    struct Match {
        qsizetype start = 0;
        qsizetype length = 0;
        QString replacement; // filled for a replace; line breaks in it are CR LF
    };
    // Every match in text order; a set cancel flag stops early with what was found.
    QList<Match> findAll(const QString &text, const std::atomic_bool *cancel = nullptr) const;

    // False only when bytes stored in this format cannot hold a match: most files of a search
    // never hold the text, and this spares decoding them. Looks at the bytes alone.
    bool mayMatch(const char *data, qsizetype size, const TextFormat &format) const;

    // ASCII bytes every match starts with (compared without case unless the query matches
    // case), or nothing when the query has no such start. A file whose bytes lack them holds no
    // match, and one that has them need only have the lines holding them searched.
    QByteArray lineFilter() const { return m_lineFilter; }
    const ByteFinder &lineFinder() const { return m_lineFinder; }

    // Word characters for whole-word matching: letters, digits and the underscore.
    static bool isWordChar(QChar c);

  private:
    bool wholeWordAt(const QString &text, qsizetype start, qsizetype end) const;

    SearchQuery m_query;
    QString m_error;
    QStringMatcher m_literal;
    std::unique_ptr<RegexSearch> m_regex;
    std::unique_ptr<RegexReplacement> m_regexReplacement;
    // The literal as UTF-8 and as 8-bit bytes (empty when it has no 8-bit form), for mayMatch.
    QByteArray m_utf8Needle;
    QByteArray m_latinNeedle;
    bool m_asciiNeedle = false;
    QByteArray m_lineFilter;
    ByteFinder m_lineFinder;
    ByteFinder m_utf8Finder;
    ByteFinder m_latinFinder;
};

// The plain ASCII text every match of a regular expression starts with: its characters up to
// the first one with a meaning of its own. Nothing for an expression with alternatives, inline
// options or anchors to the whole text, whose matches need not start so.
QByteArray literalStart(const QString &pattern);
