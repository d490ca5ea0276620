/*
 * Matches a search query against text, and screens undecoded file bytes before decoding.
 * ByteFinder searches bytes: with memmem when case matters, otherwise with Horspool over
 * ASCII-lowered bytes. The TextMatcher constructor builds either a RegexSearch, with a literal
 * prefix from literalStart as a cheap filter, or a QStringMatcher with UTF-8 and Windows-1252 byte
 * needles. mayMatch uses the byte finders to rule a file out, and findAll returns matches in
 * decoded text. A constructor error leaves the matcher invalid, and both then return nothing.
 */
#include "textmatcher.h"

#include "document/regexsearch.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace
{

// Gives tr() the TextMatcher translation context in free functions.
struct MatcherText {
    Q_DECLARE_TR_FUNCTIONS(TextMatcher)
};

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Everything that ends a word for an expression's whole-word test: the ASCII characters that
// are not word characters, and the usual blanks.
QString wordSeparators()
{
    QString s;
    // Starts at 1, so NUL is never a separator.
    for (char16_t c = 1; c < 128; ++c) {
        if (!TextMatcher::isWordChar(QChar(c)))
            s += QChar(c);
    }
    s += QChar(0x00A0);
    s += QChar(0x2009);
    s += QChar(0x3000);
    return s;
}

// Encodings in which ASCII text has the same bytes as in ASCII, so byte needles can be searched
// raw.
bool asciiCompatible(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
    case TextEncoding::Windows1252:
    case TextEncoding::Latin1:
    case TextEncoding::Latin9:
        return true;
    default:
        return false;
    }
}

// Folds only A-Z; bytes of 128 and up are left alone, so UTF-8 sequences stay intact.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

} // namespace

ByteFinder::ByteFinder(const QByteArray &needle, bool matchCase) : m_needle(needle), m_matchCase(matchCase)
{
    const qsizetype n = m_needle.size();
    if (!matchCase) {
        for (char &c : m_needle)
            c = asciiLower(c);
    }
    // A byte absent from the needle shifts by the whole length, at least 1, so an empty needle
    // still advances.
    for (qsizetype &s : m_skip)
        s = qMax<qsizetype>(1, n);
    // Every byte but the last gets its distance from the end, and later positions overwrite
    // earlier ones. For "abcab": a 1, b 3, c 2.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const uchar c = uchar(m_needle.at(i));
        m_skip[c] = n - 1 - i;
        // Text bytes are looked up unfolded, so each upper-case letter gets its lower-case
        // letter's shift.
        if (!matchCase && c >= 'a' && c <= 'z')
            m_skip[c - 32] = n - 1 - i;
    }
}

qsizetype ByteFinder::find(const char *data, qsizetype size, qsizetype from) const
{
    const qsizetype n = m_needle.size();
    // An empty needle matches at from itself, or nowhere when from is past the end.
    if (n == 0)
        return from <= size ? from : -1;
    if (m_matchCase) {
        // The guard keeps memmem from getting a window shorter than the needle.
        const void *at = from + n <= size
                             ? ::memmem(data + from, size_t(size - from), m_needle.constData(), size_t(n))
                             : nullptr;
        return at ? static_cast<const char *>(at) - data : -1;
    }
    // Horspool over the folded case.
    const char *needle = m_needle.constData();
    for (qsizetype i = from; i + n <= size;) {
        const char last = data[i + n - 1];
        // Compares the window's last byte first, then the rest from right to left.
        if (asciiLower(last) == needle[n - 1]) {
            qsizetype k = n - 2;
            while (k >= 0 && asciiLower(data[i + k]) == needle[k])
                --k;
            if (k < 0)
                return i;
        }
        // The shift comes from the window's last text byte, whether or not it matched.
        i += m_skip[uchar(last)];
    }
    return -1;
}

// Returns an ASCII run that every match must contain at its start, or empty when there is no such
// run. Alternation, special groups, verbs and these anchors give empty at once.
QByteArray literalStart(const QString &pattern)
{
    if (pattern.contains(QLatin1Char('|')) || pattern.contains(QLatin1String("(?")) ||
        pattern.contains(QLatin1String("(*")))
        return {};
    for (const char *anchor : {"\\A", "\\z", "\\Z", "\\G"}) {
        if (pattern.contains(QLatin1String(anchor)))
            return {};
    }
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QByteArray out;
    qsizetype i = 0;
    // Stops at the first metacharacter, backslash, non-ASCII or control character, so "abc+d"
    // gives "abc" and "^abc" or "\d" gives an empty run.
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (special.contains(c) || c.unicode() >= 128 || c.unicode() < 32)
            break;
        out += char(c.unicode());
    }
    // A quantifier after the run may take its last character away.
    if (i < pattern.size() && !out.isEmpty() &&
        (pattern.at(i) == QLatin1Char('?') || pattern.at(i) == QLatin1Char('*') ||
         pattern.at(i) == QLatin1Char('{')))
        out.chop(1);
    // After the chop, "colou?r" gives "colo" and "ab{0,2}" gives "a"; "+" keeps its character,
    // since it needs at least one.
    return out;
}

bool TextMatcher::isWordChar(QChar c)
{
    // Letters, digits, underscore and combining marks count as parts of a word.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

TextMatcher::TextMatcher(const SearchQuery &query) : m_query(query)
{
    if (query.text.isEmpty()) {
        m_error = MatcherText::tr("Type the text to look for.");
        return;
    }
    if (query.regularExpression) {
        m_regex =
            std::make_unique<RegexSearch>(query.text, query.matchCase, query.wholeWords, wordSeparators());
        if (!m_regex->isValid()) {
            m_error = m_regex->errorText();
            return;
        }
        if (query.replacement) {
            m_regexReplacement = std::make_unique<RegexReplacement>(*query.replacement);
            // A replacement is checked against the expression's capture count, so references to
            // groups that do not exist are rejected.
            m_error = m_regexReplacement->errorFor(m_regex->captureCount());
        }
        // The regex filter follows the query's case; an empty prefix leaves the filter empty and
        // every file passes it.
        m_lineFilter = literalStart(query.text);
        m_lineFinder = ByteFinder(m_lineFilter, query.matchCase);
        return;
    }
    // Matches are searched within lines, so a literal holding a line break is refused.
    if (query.text.contains(QLatin1Char('\r')) || query.text.contains(QLatin1Char('\n'))) {
        m_error = MatcherText::tr("The text to look for cannot hold a line break.");
        return;
    }
    m_literal = QStringMatcher(query.text, query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    m_utf8Needle = query.text.toUtf8();
    m_asciiNeedle =
        std::all_of(query.text.cbegin(), query.text.cend(), [](QChar c) { return c.unicode() < 128; });
    QByteArray latin;
    // m_latinNeedle stays empty when the text cannot be written in Windows-1252.
    if (encodeText(query.text, {TextEncoding::Windows1252, LineBreak::CrLf}, &latin))
        m_latinNeedle = latin;
    // Only an all-ASCII needle reads the same in every ASCII-compatible encoding, so only then
    // does it serve as the filter, with case folding.
    if (m_asciiNeedle) {
        m_lineFilter = m_utf8Needle;
        m_lineFinder = ByteFinder(m_lineFilter, query.matchCase);
    }
    // The encoded needles are matched exactly; any case folding beyond ASCII is left to the
    // decoded search.
    m_utf8Finder = ByteFinder(m_utf8Needle, true);
    if (!m_latinNeedle.isEmpty())
        m_latinFinder = ByteFinder(m_latinNeedle, true);
}

TextMatcher::~TextMatcher() = default;

bool TextMatcher::wholeWordAt(const QString &text, qsizetype start, qsizetype end) const
{
    // Word characters may not touch the match on either side; the text's start and end count as
    // boundaries.
    return (start == 0 || !isWordChar(text.at(start - 1))) &&
           (end >= text.size() || !isWordChar(text.at(end)));
}

QList<TextMatcher::Match> TextMatcher::findAll(const QString &text, const std::atomic_bool *cancel) const
{
    QList<Match> out;
    if (!isValid())
        return out;
    const auto stopped = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    if (m_regex) {
        // Each search keeps its own copy: the expression is shared, but a search remembers the
        // text it last checked, and the worker threads search different texts at once.
        const RegexSearch search = *m_regex;
        // Every match starts with the expression's literal start: where the rest of the text
        // holds none, the expression need not look (most lines end so after their last match).
        const QLatin1StringView start(m_lineFilter);
        const Qt::CaseSensitivity cs = m_query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        qsizetype from = 0;
        bool skipEmpty = false;
        while (from <= text.size()) {
            // The stop flag is polled once per 1024 matches, when out holds 1023, 2047 and so on.
            if ((out.size() & 0x3ff) == 0x3ff && stopped())
                break;
            // Once the prefix no longer occurs from here on, no later match can exist.
            if (!start.isEmpty() && text.indexOf(start, from, cs) < 0)
                break;
            const RegexSearch::Hit hit = search.next(text, from, skipEmpty);
            if (!hit.found())
                break;
            Match m{hit.start, hit.end - hit.start, QString()};
            // An empty match (a line start, "x*") marks nothing to show: step over it.
            if (m.length > 0 || m_query.replacement) {
                if (m_regexReplacement)
                    m.replacement = m_regexReplacement->apply(hit.match);
                out.append(m);
            }
            from = hit.end;
            // After an empty match, the next search may not return another empty match at the same
            // place.
            skipEmpty = hit.end == hit.start;
            // An empty match just before a line break jumps past the break, 2 characters for
            // "\r\n" and 1 otherwise.
            if (skipEmpty && from < text.size() && isBreak(text.at(from)) && m.length == 0) {
                // Past the line break, or the next search stops at the same place again.
                from += (text.at(from) == QLatin1Char('\r') && from + 1 < text.size() &&
                         text.at(from + 1) == QLatin1Char('\n'))
                            ? 2
                            : 1;
                skipEmpty = false;
            }
        }
        return out;
    }
    const qsizetype n = m_query.text.size();
    qsizetype from = 0;
    while (true) {
        const qsizetype at = m_literal.indexIn(text, from);
        if (at < 0)
            break;
        // A candidate that fails the word test moves on by one character, so an overlapping
        // candidate is still tried; accepted matches never overlap.
        if (!m_query.wholeWords || wholeWordAt(text, at, at + n)) {
            out.append({at, n, m_query.replacement.value_or(QString())});
            from = at + n;
            // Polls the stop flag after each 1024th match.
            if ((out.size() & 0x3ff) == 0 && stopped())
                break;
        } else {
            from = at + 1;
        }
    }
    return out;
}

bool TextMatcher::mayMatch(const char *data, qsizetype size, const TextFormat &format) const
{
    // True means only that the bytes may hold a match; false comes only when a filter proves there
    // is none.
    if (!isValid())
        return false;
    // UTF-16 and UTF-32 bytes need decoding to be read.
    if (!asciiCompatible(format.encoding))
        return true;
    // An empty filter, such as a regex without a literal prefix, lets every file through.
    if (m_regex || m_asciiNeedle)
        return m_lineFinder.isEmpty() || m_lineFinder.find(data, size) >= 0;
    // Folding the case of other letters is the decoder's business.
    if (!m_query.matchCase)
        return true;
    // Detecting UTF-8 against Windows-1252 reads the whole file: either form will do here.
    return m_utf8Finder.find(data, size) >= 0 ||
           (!m_latinFinder.isEmpty() && m_latinFinder.find(data, size) >= 0);
}
