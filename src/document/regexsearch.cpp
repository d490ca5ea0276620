/*
 * Searches with a regular expression one line at a time, and builds the replacement text for each
 * match. The constructor puts the line-break verb before the pattern and compiles it once. next
 * asks the engine for a match from an offset and tries again past any match that sits on a line
 * break, runs over one, is an empty match to be skipped, or fails the whole-word test; a match
 * that runs over a break is looked for again inside its own line by nextInLine. last calls next
 * from each start in turn. RegexReplacement cuts its text once into literal and group pieces,
 * which appendTo then joins for each match.
 */
#include "regexsearch.h"

#include <QCoreApplication>

namespace
{

// Put before every expression: CR, LF and CR LF all end a line, so "$" matches before CR LF and
// "^" after it, never between its two characters.
const QString LineBreakVerb = QStringLiteral("(*ANYCRLF)");

// Every surrogate in its pair.
bool wellFormed(const QString &s)
{
    const qsizetype n = s.size();
    const QChar *p = s.constData();
    // Most texts hold no surrogate at all: one branch-free pass over them tells.
    const auto *units = reinterpret_cast<const char16_t *>(p);
    bool anySurrogate = false;
    for (qsizetype i = 0; i < n; ++i)
        anySurrogate |= (units[i] & 0xF800) == 0xD800;
    if (!anySurrogate)
        return true;
    // A high surrogate must be followed by a low one, which is then passed over; a low surrogate
    // met on its own, or a high one at the very end, makes the text ill-formed.
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i].isHighSurrogate()) {
            if (i + 1 >= n || !p[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (p[i].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString translate(const char *text)
{
    return QCoreApplication::translate("RegexSearch", text);
}

} // namespace

RegexSearch::RegexSearch(const QString &pattern, bool matchCase, bool wholeWord, const QString &separators)
    : m_wholeWord(wholeWord), m_separators(separators)
{
    QRegularExpression::PatternOptions options =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    m_expression = QRegularExpression(LineBreakVerb + pattern, options);
    if (!m_expression.isValid()) {
        // The engine counts the error offset in the pattern with the verb in front of it, so the
        // verb's length (10) is taken off. For example, an offset of 13 gives character 4 of the
        // user's pattern; qMax keeps an error inside the verb itself at character 1.
        const qsizetype at = qMax<qsizetype>(0, m_expression.patternErrorOffset() - LineBreakVerb.size());
        m_error = translate("Invalid regular expression at character %1: %2.")
                      .arg(at + 1)
                      .arg(m_expression.errorString());
    } else {
        m_expression.optimize();
    }
}

int RegexSearch::captureCount() const
{
    return m_expression.captureCount();
}

bool RegexSearch::isEdge(QChar c) const
{
    return isBreak(c) || m_separators.contains(c);
}

bool RegexSearch::isWholeWord(const QString &text, qsizetype start, qsizetype end) const
{
    return (start == 0 || isEdge(text.at(start - 1))) && (end >= text.size() || isEdge(text.at(end)));
}

QRegularExpressionMatch RegexSearch::matchFrom(const QString &text, qsizetype offset) const
{
    // The check is redone only when the text's data pointer or size differs from the last call's,
    // so the many calls that next makes over one string cost one pass. A text that is not
    // well-formed is left for the engine to check on every call.
    if (text.constData() != m_checkedText || text.size() != m_checkedSize) {
        m_checkedText = text.constData();
        m_checkedSize = text.size();
        m_checkedValid = wellFormed(text);
    }
    return m_expression.match(text, offset, QRegularExpression::NormalMatch,
                              m_checkedValid ? QRegularExpression::DontCheckSubjectStringMatchOption
                                             : QRegularExpression::NoMatchOption);
}

RegexSearch::Hit RegexSearch::nextInLine(const QString &text, qsizetype from) const
{
    // The line is cut out of the text and searched on its own, so the expression cannot see past
    // either break; positions are then shifted back by lineStart. For example, in "ab\r\ncd" with
    // from 4, the line is "cd" and the search starts at 0.
    qsizetype lineStart = from;
    while (lineStart > 0 && !isBreak(text.at(lineStart - 1)))
        --lineStart;
    qsizetype lineEnd = from;
    while (lineEnd < text.size() && !isBreak(text.at(lineEnd)))
        ++lineEnd;
    const QRegularExpressionMatch m =
        m_expression.match(text.mid(lineStart, lineEnd - lineStart), from - lineStart);
    if (!m.hasMatch())
        return {};
    return {lineStart + m.capturedStart(0), lineStart + m.capturedEnd(0), m};
}

RegexSearch::Hit RegexSearch::next(const QString &text, qsizetype from, bool skipEmptyAtFrom) const
{
    if (!isValid())
        return {};
    qsizetype offset = from;
    // The bound is <= so that an empty match at the very end of the text can still be found.
    while (offset <= text.size()) {
        const QRegularExpressionMatch m = matchFrom(text, offset);
        if (!m.hasMatch())
            return {};
        Hit hit{m.capturedStart(0), m.capturedEnd(0), m};
        const bool empty = hit.start == hit.end;
        const bool onBreak = hit.start < text.size() && isBreak(text.at(hit.start));
        // An empty match between CR and LF is retried one character on, which is just after the
        // LF.
        if (empty && onBreak && hit.start > 0 && text.at(hit.start - 1) == QLatin1Char('\r') &&
            text.at(hit.start) == QLatin1Char('\n')) {
            // Never between the two characters of one line break.
            offset = hit.start + 1;
            continue;
        }
        if (!empty && (onBreak || m.capturedView(0).contains(QLatin1Char('\r')) ||
                       m.capturedView(0).contains(QLatin1Char('\n')))) {
            // A match that begins on a break is never kept: the search moves on by one character.
            if (onBreak) {
                offset = hit.start + 1;
                continue;
            }
            // It ran over a line break: the line itself may still hold a match.
            hit = nextInLine(text, hit.start);
            if (!hit.found()) {
                // No match inside the line: the search goes on just past the first break character
                // after the match's start. For CR LF that is the LF, and a match starting there is
                // then passed over by the step above.
                qsizetype lineEnd = m.capturedStart(0);
                while (lineEnd < text.size() && !isBreak(text.at(lineEnd)))
                    ++lineEnd;
                offset = lineEnd + 1;
                continue;
            }
        }
        if (hit.start == hit.end && skipEmptyAtFrom && hit.start == from) {
            offset = from + 1;
            continue;
        }
        // A match that fails the whole-word test is retried from one past its start, so a shorter
        // match inside it can still be found.
        if (m_wholeWord && !isWholeWord(text, hit.start, hit.end)) {
            offset = hit.start + 1;
            continue;
        }
        return hit;
    }
    return {};
}

RegexSearch::Hit RegexSearch::last(const QString &text, qsizetype before) const
{
    // Every start is tried, so that of overlapping matches the last one is found.
    Hit best;
    // Each search starts one past the previous hit's start, not at its end, so overlapping matches
    // are seen too. This costs a full call to next per match before the bound.
    qsizetype offset = 0;
    for (;;) {
        Hit hit = next(text, offset);
        if (!hit.found() || hit.start >= before)
            break;
        offset = hit.start + 1;
        best = std::move(hit);
    }
    return best;
}

RegexReplacement::RegexReplacement(const QString &text)
{
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.append({literal, -1});
        literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end of the text is kept as a literal.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            literal += c;
            continue;
        }
        const QChar d = text.at(++i);
        // Only one digit is read, so "\12" is group 1 followed by the character "2".
        if (d >= QLatin1Char('0') && d <= QLatin1Char('9')) {
            flush();
            const int group = d.digitValue();
            m_pieces.append({QString(), group});
            m_highestGroup = qMax(m_highestGroup, group);
        } else if (d == QLatin1Char('n')) {
            literal += QLatin1String("\r\n");
        } else if (d == QLatin1Char('t')) {
            literal += QLatin1Char('\t');
        } else {
            literal += d;
        }
    }
    flush();
}

QString RegexReplacement::errorFor(int captureCount) const
{
    // With no group in the text, m_highestGroup stays -1 and any capture count passes; "\0" alone
    // sets it to 0, which also always passes.
    if (m_highestGroup <= captureCount)
        return QString();
    return translate("The replacement uses \\%1, but the expression has no group %1.").arg(m_highestGroup);
}

void RegexReplacement::appendTo(QString &out, const QRegularExpressionMatch &match) const
{
    for (const Piece &p : m_pieces) {
        // A group that took no part in the match gives an empty view and adds nothing.
        if (p.group < 0)
            out += p.literal;
        else
            out += match.capturedView(p.group);
    }
}

QString RegexReplacement::apply(const QRegularExpressionMatch &match) const
{
    QString out;
    appendTo(out, match);
    return out;
}
