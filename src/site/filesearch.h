#pragma once

#include "core/textcodec.h"
#include "site/textmatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One match inside a line: columns in characters from the line's start.
struct LineMatch {
    int column = 0;
    int length = 0;
    QString replacement;
};

// A line that holds matches. A long line (a minified script) is cut to a piece around its
// matches for showing; columns still count from the line's real start.
struct LineHit {
    int line = 0; // 0-based
    // Character offset of the line's start in the searched text; -1 when a search read only
    // the lines it needed (a replace always knows it).
    qsizetype lineOffset = 0;
    QString text;       // the shown piece of the line, without its break
    int textColumn = 0; // the column the shown piece starts at
    QList<LineMatch> matches;
};

struct FileSearchResult {
    enum class Status { Searched, Binary, TooLarge, Unreadable };
    Status status = Status::Searched;
    QString reason;    // why it could not be read
    TextFormat format; // how the file is stored (for a replace)
    QByteArray digest; // of the file's bytes, for a replace with matches: tells a later change
    QList<LineHit> hits; // in line order
    int matchCount() const;
};

// The shown piece of a line is at most this long, and starts this far before the first match
// when that match is further along.
constexpr int MaxShownLine = 240;
constexpr int ShownBeforeMatch = 30;

// The matches of a text grouped into lines.
QList<LineHit> lineHits(const QString &text, const QList<TextMatcher::Match> &matches);

// Searches a text as it stands (an open document's).
FileSearchResult searchText(const QString &text, const TextMatcher &matcher,
                            const std::atomic_bool *cancel = nullptr);

// Reads a file with the format detection of opening it and searches it. Files holding a NUL
// byte in their first 8 KB (other than UTF-16 and UTF-32 with a byte order mark) are binary
// and not searched, nor those larger than sizeLimit. A replacement's line breaks take the
// file's own style.
FileSearchResult searchFile(const QString &path, const TextMatcher &matcher, qint64 sizeLimit,
                            const std::atomic_bool *cancel = nullptr);

// The digest searchFile keeps of a file's bytes.
QByteArray contentDigest(const QByteArray &bytes);
// True when the bytes look like a binary file (see searchFile).
bool looksBinary(const char *data, qsizetype size);
