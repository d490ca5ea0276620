/*
 * Finds which element, comment or broken tag holds a caret, and locates the end tag matching a
 * start tag. findTagAtCaret first tests whether the caret lies in a comment. It then walks back
 * from the caret one "<" at a time, skipping comments through CommentsBehind. It counts end tags
 * met on the way so that elements closed before the caret are passed over. findEndTag walks
 * forward instead, counting nested start tags of the same name. Both read start tags through
 * readStartTag.
 */
#include "document/tagatcaret.h"

#include <QHash>

namespace
{

const QLatin1String CommentOpen("<!--");
const QLatin1String CommentClose("-->");

// The end tag's name when text at p reads "</name", else an empty string.
QString endTagName(QStringView text, int p)
{
    // A name must start with a letter right after "</". The result is lower-cased so it can be
    // used as a key of closedLater and compared with lower-cased names.
    if (p + 2 >= text.size() || text[p + 1] != QLatin1Char('/') || !text[p + 2].isLetter())
        return QString();
    int e = p + 2;
    while (e < text.size() && (text[e].isLetterOrNumber() || text[e] == QLatin1Char('-') ||
                               text[e] == QLatin1Char(':') || text[e] == QLatin1Char('_')))
        ++e;
    return text.mid(p + 2, e - p - 2).toString().toLower();
}

// Comments met while walking back through the text: each "<!--" is looked for once.
class CommentsBehind
{
  public:
    explicit CommentsBehind(QStringView text) : m_text(text) {}

    // The start of the comment that holds offset p, or -1.
    int commentHolding(int p)
    {
        // The cached comment is reused as long as p does not fall below its start. The caching
        // only holds when calls come with decreasing offsets, as the backward walk makes them. A
        // search is redone only once p drops before the cached "<!--".
        while (m_start > p || m_start == Unknown) {
            m_start = m_start == Unknown ? int(m_text.lastIndexOf(CommentOpen, p))
                                         : int(m_text.lastIndexOf(CommentOpen, qMax(0, p)));
            if (m_start < 0)
                return -1;
            const qsizetype close = m_text.indexOf(CommentClose, m_start + 4);
            // A comment with no "-->" runs to the end of the text, so everything after an unclosed
            // "<!--" counts as inside it.
            m_end = close < 0 ? int(m_text.size()) : int(close) + 3;
        }
        return m_start >= 0 && p >= m_start && p < m_end ? m_start : -1;
    }

  private:
    static constexpr int Unknown = -2;
    QStringView m_text;
    int m_start = Unknown;
    int m_end = 0;
};

// Whether offset lies in the content of a STYLE or SCRIPT element, where "<!--" starts no
// comment (style sheets are often wrapped in one for old browsers).
bool insideRawText(QStringView text, int offset)
{
    // Offset counts as raw text when the last "<style" (or "<script") before it has no "</style"
    // (or "</script") after it. The match ignores case.
    for (const char *name : {"style", "script"}) {
        const QString open = QLatin1Char('<') + QLatin1String(name);
        const QString close = QLatin1String("</") + QLatin1String(name);
        const qsizetype opened = text.left(offset).lastIndexOf(open, -1, Qt::CaseInsensitive);
        if (opened >= 0 && text.left(offset).lastIndexOf(close, -1, Qt::CaseInsensitive) < opened)
            return true;
    }
    return false;
}

} // namespace

bool isVoidElement(QStringView name)
{
    static const char *const names[] = {"area",  "base",    "basefont", "br",    "col",   "embed",
                                        "frame", "hr",      "img",      "input", "isindex", "keygen",
                                        "link",  "meta",    "param",    "source", "track", "wbr"};
    for (const char *n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TagAtCaret findTagAtCaret(QStringView text, int caret, const std::function<bool(const StartTag &)> &hasDialog,
                          bool comments)
{
    TagAtCaret found;
    caret = qBound(0, caret, int(text.size()));

    // Inside a comment, between its "<!--" and "-->".
    const qsizetype open = caret > 0 ? text.lastIndexOf(CommentOpen, caret - 1) : -1;
    if (open >= 0) {
        const qsizetype close = text.indexOf(CommentClose, open + 4);
        const int end = close < 0 ? int(text.size()) : int(close) + 3;
        if (caret > open && caret < end && !insideRawText(text, int(open))) {
            // An unclosed comment still ends the search with Kind::None, but it is reported as a
            // comment only when its "-->" exists.
            if (comments && close >= 0) {
                found.kind = TagAtCaret::Kind::Comment;
                found.commentOffset = int(open);
                found.commentLength = end - int(open);
            }
            return found;
        }
    }

    CommentsBehind skipped(text);
    // The count per lower-case name pairs end tags with start tags. For example, in "<b>x</b> |"
    // the "</b>" raises b to 1, and the "<b>" before it lowers it back, so that B element is
    // passed over.
    QHash<QString, int> closedLater; // end tags met on the way back, by name
    // Only the first tag met walking back can hold the caret. End tags and broken tags are tested
    // against the caret only while this is true.
    bool nearest = true;
    int p = caret;
    while (p > 0) {
        const int lt = int(text.lastIndexOf(QLatin1Char('<'), p - 1));
        if (lt < 0)
            break;
        p = lt;
        const int inComment = skipped.commentHolding(lt);
        if (inComment >= 0) {
            p = inComment;
            nearest = false;
            continue;
        }
        const QString endName = endTagName(text, lt);
        if (!endName.isEmpty()) {
            // The caret inside an end tag is inside its element.
            const qsizetype gt = text.indexOf(QLatin1Char('>'), lt);
            // When the caret is inside this nearest end tag (before its ">"), the end tag is not
            // counted. Its start tag is then found as the element holding the caret.
            if (!(nearest && (gt < 0 || caret <= gt)))
                ++closedLater[endName];
            nearest = false;
            continue;
        }
        // A "<" not followed by a letter, such as "< " or "<!DOCTYPE", is neither a start tag nor
        // an end tag and is passed over.
        if (lt + 1 >= text.size() || !text[lt + 1].isLetter())
            continue;
        const StartTag tag = readStartTag(text, lt);
        if (!tag.valid) {
            // Reported only when the caret stands where the tag would be: before its first ">".
            const qsizetype gt = text.indexOf(QLatin1Char('>'), lt);
            if (nearest && (gt < 0 || caret <= gt)) {
                found.kind = TagAtCaret::Kind::Broken;
                found.tag = tag;
                return found;
            }
            nearest = false;
            continue;
        }
        nearest = false;
        // tag.end() is just past ">", so the caret counts as inside from right after "<" up to
        // just before ">".
        const bool caretInTag = caret > tag.offset && caret < tag.end();
        if (!caretInTag) {
            // Without content, a void or self-closing element can only be found with the caret
            // inside its tag.
            if (tag.selfClosing || isVoidElement(tag.name))
                continue;
            int &closed = closedLater[tag.name.toLower()];
            if (closed > 0) {
                --closed;
                continue;
            }
        }
        // An element without a dialog is looked through: the walk goes on to an enclosing element.
        if (hasDialog(tag)) {
            found.kind = TagAtCaret::Kind::Element;
            found.tag = tag;
            return found;
        }
    }
    return found;
}

int findEndTag(QStringView text, int from, QStringView name)
{
    const QString wanted = name.toString().toLower();
    // depth counts open start tags with the wanted name met after from. Only the end tag met at
    // depth 0 closes the original element.
    int depth = 0;
    int p = from;
    for (;;) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), p);
        if (lt < 0)
            return -1;
        // A comment is jumped over whole. An unclosed one ends the search with -1.
        if (text.mid(lt).startsWith(CommentOpen)) {
            const qsizetype close = text.indexOf(CommentClose, lt + 4);
            if (close < 0)
                return -1;
            p = int(close) + 3;
            continue;
        }
        const QString endName = endTagName(text, int(lt));
        if (endName == wanted) {
            if (depth == 0)
                return int(lt);
            --depth;
        } else if (endName.isEmpty() && lt + 1 < text.size() && text[lt + 1].isLetter()) {
            const StartTag inner = readStartTag(text, int(lt));
            if (inner.valid && !inner.selfClosing && inner.name.compare(wanted, Qt::CaseInsensitive) == 0)
                ++depth;
        }
        p = int(lt) + 1;
    }
}
