/*
 * Finds HTML tags and their partners in a byte buffer that may be a window cut from a larger text.
 * parseAt reads one tag or comment at a "<"; nextTag and previousTag scan forward and back with
 * it, and placeAt tells whether a position lies in a comment, script or style, whose contents are
 * text and not tags. matchAt takes the tag at a position and pairs it: comments and script or
 * style directly, other elements by walking with a stack of open or closed tags that respects void
 * elements and end tags HTML lets be left out. enclosingElement, innermostOpen and endTagFor build
 * on the backward walk previousUnclosed. A search that stops at a window edge that is not an edge
 * of the whole text reports OutOfReach.
 */
#include "document/tagmatcher.h"

#include <cstring>
#include <vector>

namespace
{

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

char lower(char c)
{
    // Only ASCII capitals change; bytes of multi-byte UTF-8 characters pass through untouched, so
    // such names compare byte for byte.
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

} // namespace

TagMatcher::TagMatcher(const char *text, qsizetype length, bool atTextStart, bool atTextEnd)
    : m_text(text), m_length(length), m_atTextStart(atTextStart), m_atTextEnd(atTextEnd)
{
}

bool TagMatcher::nameIs(const Tag &tag, const char *lowerName) const
{
    // Walks the name and the literal together: a mismatch or a literal that ends early fails, and
    // at the end the literal must end too, so a tag "B" does not match "br". For "BR": 'B' lowers
    // to 'b', 'R' to 'r', then lowerName[2] is 0, so true.
    const char *p = m_text + tag.nameAt;
    int k = 0;
    for (; k < tag.nameLength; ++k)
        if (!lowerName[k] || lower(p[k]) != lowerName[k])
            return false;
    return lowerName[k] == 0;
}

bool TagMatcher::nameIsOneOf(const Tag &tag, std::initializer_list<const char *> lowerNames) const
{
    for (const char *n : lowerNames)
        if (nameIs(tag, n))
            return true;
    return false;
}

bool TagMatcher::sameName(const Tag &a, const Tag &b) const
{
    // Equal lengths checked first, so the loop reads only inside both names.
    if (a.nameLength != b.nameLength)
        return false;
    for (int k = 0; k < a.nameLength; ++k)
        if (lower(m_text[a.nameAt + k]) != lower(m_text[b.nameAt + k]))
            return false;
    return true;
}

QByteArray TagMatcher::name(const Tag &tag) const
{
    // qMax keeps a comment's nameAt of -1 from reading before the text; its nameLength of 0 gives
    // an empty name.
    QByteArray out(m_text + qMax<qsizetype>(0, tag.nameAt), tag.nameLength);
    for (char &c : out)
        c = lower(c);
    return out;
}

bool TagMatcher::isVoid(const Tag &tag) const
{
    // No void name is longer than 8 bytes ("basefont"), so longer names skip the twenty
    // comparisons.
    return tag.nameLength <= 8 &&
           nameIsOneOf(tag, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
                             "input", "isindex", "keygen", "link", "meta", "param", "source", "spacer", "track",
                             "wbr"});
}

bool TagMatcher::isRawText(const Tag &tag) const
{
    return (tag.nameLength == 6 && nameIs(tag, "script")) || (tag.nameLength == 5 && nameIs(tag, "style"));
}

bool TagMatcher::closesImplicitly(const Tag &open, const Tag &incoming) const
{
    // No open name tested below is longer than 6 bytes ("option"), so longer names return at once.
    if (open.nameLength > 6)
        return false;
    if (nameIs(open, "li"))
        return nameIs(incoming, "li");
    if (nameIs(open, "dt") || nameIs(open, "dd"))
        return nameIsOneOf(incoming, {"dt", "dd"});
    if (nameIs(open, "option"))
        return nameIsOneOf(incoming, {"option", "optgroup"});
    if (nameIs(open, "tr"))
        return nameIs(incoming, "tr");
    if (nameIs(open, "td") || nameIs(open, "th"))
        return nameIsOneOf(incoming, {"td", "th", "tr"});
    if (nameIs(open, "thead") || nameIs(open, "tbody"))
        return nameIsOneOf(incoming, {"tbody", "tfoot"});
    if (nameIs(open, "p"))
        return nameIsOneOf(incoming, {"address", "article", "aside", "blockquote", "center", "details", "dialog",
                                      "dir", "div", "dl", "fieldset", "figcaption", "figure", "footer", "form",
                                      "h1", "h2", "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "main",
                                      "menu", "nav", "ol", "p", "pre", "section", "table", "ul"});
    return false;
}

qsizetype TagMatcher::lastWithName(const std::vector<Tag> &tags, const Tag &tag) const
{
    // Searches from the back, so an end tag pairs with the most recent start of its name; the
    // caller then cuts the stack there, dropping the elements opened after it as left unclosed.
    for (qsizetype i = qsizetype(tags.size()); i-- > 0;)
        if (sameName(tags[size_t(i)], tag))
            return i;
    return -1;
}

bool TagMatcher::parseAt(qsizetype q, Tag &tag) const
{
    const char *t = m_text;
    const qsizetype n = m_length;
    // At least one byte must follow the "<"; a "<" as the last byte of the stretch is not a tag.
    if (q < 0 || q + 1 >= n || t[q] != '<')
        return false;
    if (q + 3 < n && t[q + 1] == '!' && t[q + 2] == '-' && t[q + 3] == '-') {
        tag = Tag();
        tag.start = q;
        tag.kind = Tag::Comment;
        // Each memchr starts two bytes past p, so t[g - 2] is always inside the text. A ">" ends
        // the comment only after "--" that begins at or after q + 4, so "<!-->" and "<!--->" do
        // not close themselves, while "<!---->" does.
        for (qsizetype p = q + 4; p + 2 < n; ++p) {
            const void *hit = std::memchr(t + p + 2, '>', size_t(n - p - 2));
            if (!hit)
                break;
            const qsizetype g = static_cast<const char *>(hit) - t;
            if (t[g - 1] == '-' && t[g - 2] == '-' && g - 2 >= q + 4) {
                tag.end = g + 1;
                return true;
            }
            p = g - 1;
        }
        // An unclosed comment spans to the end of the stretch; matchAt tells it from a closed one
        // by its last three bytes.
        tag.end = n; // runs on past the stretch, or to the end of the text
        return true;
    }
    qsizetype i = q + 1;
    const bool closing = t[i] == '/';
    if (closing)
        ++i;
    // The name must start with an ASCII letter, so "< b" or "<3" stay text.
    if (i >= n || !isAsciiLetter(t[i]))
        return false;
    const qsizetype nameStart = i;
    while (i < n && isNameChar(t[i]))
        ++i;
    // The name must end at a blank, ">" or "/"; "<a\"" or "<a=" is not a tag.
    if (i < n && !isBlank(t[i]) && t[i] != '>' && t[i] != '/')
        return false;
    const qsizetype nameEnd = i;
    // To the ">" that ends the tag; quoted attribute values may hold one.
    char quote = 0;
    char lastSeen = 0; // the last byte that was not a blank, outside quotes
    for (; i < n; ++i) {
        const char c = t[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        // A quote opens a value only in a start tag and only right after "=", blanks allowed
        // between; in "<a title=it's>" the apostrophe follows 't', so it is plain text.
        if (!closing && (c == '"' || c == '\'') && lastSeen == '=') {
            quote = c;
        } else if (c == '>') {
            break;
        } else if (c == '<') {
            return false; // a broken tag: the next "<" starts something else
        }
        if (!isBlank(c))
            lastSeen = c;
    }
    // No ">" before the end of the stretch: a tag cut by the window edge is not read.
    if (i >= n)
        return false;
    tag = Tag();
    tag.start = q;
    tag.end = i + 1;
    tag.kind = closing ? Tag::End : Tag::Start;
    // Self-closing is read from the byte before ">", so "<br/>" and "<br />" both count.
    tag.selfClosing = !closing && t[i - 1] == '/';
    tag.nameAt = nameStart;
    tag.nameLength = int(nameEnd - nameStart);
    return true;
}

bool TagMatcher::nextTag(qsizetype from, Tag &tag) const
{
    // Jumps with memchr from one "<" to the next and tries parseAt; on failure the search goes on
    // one byte past that "<".
    for (qsizetype p = qMax<qsizetype>(0, from); p < m_length;) {
        const void *hit = std::memchr(m_text + p, '<', size_t(m_length - p));
        if (!hit)
            return false;
        const qsizetype q = static_cast<const char *>(hit) - m_text;
        if (parseAt(q, tag))
            return true;
        p = q + 1;
    }
    return false;
}

bool TagMatcher::previousTag(qsizetype before, Tag &tag) const
{
    const char *t = m_text;
    qsizetype p = qMin(before, m_length);
    while (p > 0) {
        qsizetype i = p - 1;
        // Stops at a "<" or at the ">" of "-->", so tags written inside a comment that ends before
        // `before` are never read as tags.
        while (i >= 0 && t[i] != '<' && !(t[i] == '>' && i >= 2 && t[i - 1] == '-' && t[i - 2] == '-'))
            --i;
        if (i < 0)
            return false;
        if (t[i] == '>') {
            // A comment's end: the comment is one unit, whatever it holds.
            for (qsizetype k = i - 6; k >= 0; --k) {
                if (t[k] == '<' && t[k + 1] == '!' && t[k + 2] == '-' && t[k + 3] == '-') {
                    tag = Tag();
                    tag.start = k;
                    tag.end = i + 1;
                    tag.kind = Tag::Comment;
                    return true;
                }
            }
            // No opener: the "-->" is plain text, and the walk goes on before its dashes.
            p = i - 2; // no start in the stretch: read on before it
            continue;
        }
        // A tag that starts before `before` but ends past it is skipped, and the walk goes on to
        // earlier "<".
        if (parseAt(i, tag) && tag.end <= before)
            return true;
        p = i;
    }
    return false;
}

// Looks for "</" plus the name, case ignored, followed by the end of the text or a byte that is
// not a name byte, so "</scripts" does not count; everything before it, comments and quotes
// included, is text. The ">" is not required here.
qsizetype TagMatcher::rawTextEnd(qsizetype from, const Tag &start) const
{
    const QByteArray name = this->name(start);
    const qsizetype len = name.size();
    for (qsizetype p = qMax<qsizetype>(0, from); p < m_length;) {
        const void *hit = std::memchr(m_text + p, '<', size_t(m_length - p));
        if (!hit)
            return -1;
        const qsizetype q = static_cast<const char *>(hit) - m_text;
        // The bound keeps every name byte read inside the text.
        if (q + 2 + len <= m_length && m_text[q + 1] == '/') {
            qsizetype k = 0;
            while (k < len && lower(m_text[q + 2 + k]) == name[k])
                ++k;
            if (k == len && (q + 2 + len == m_length || !isNameChar(m_text[q + 2 + len])))
                return q;
        }
        p = q + 1;
    }
    return -1;
}

qsizetype TagMatcher::rawTextStart(qsizetype before, const Tag &end) const
{
    const QByteArray name = this->name(end);
    const qsizetype len = name.size();
    // Walks back byte by byte for "<" plus the name followed by a byte that is not a name byte;
    // that byte must exist, hence the strict bound.
    for (qsizetype q = qMin(before, m_length) - 1; q >= 0; --q) {
        if (m_text[q] != '<' || q + 1 + len >= m_length)
            continue;
        qsizetype k = 0;
        while (k < len && lower(m_text[q + 1 + k]) == name[k])
            ++k;
        if (k == len && !isNameChar(m_text[q + 1 + len]))
            return q;
    }
    return -1;
}

TagMatcher::Place TagMatcher::placeAt(qsizetype pos) const
{
    const char *t = m_text;
    pos = qMin(pos, m_length);
    // Compares in lower case; the word must be followed by the end of the text or a byte that is
    // not a name byte, unless the word ends in "-": "!--" matches the start of "<!--abc".
    auto startsWith = [&](qsizetype at, const char *word) {
        const qsizetype len = qsizetype(std::strlen(word));
        if (at + len > m_length)
            return false;
        for (qsizetype k = 0; k < len; ++k)
            if (lower(t[at + k]) != word[k])
                return false;
        return at + len == m_length || !isNameChar(t[at + len]) || word[len - 1] == '-';
    };
    // Walks back from pos; the first "<!--", "</script", "</style", "<script" or "<style" found
    // decides the context, and any other "<" is passed over.
    for (qsizetype i = pos - 1; i >= 0; --i) {
        const char c = t[i];
        // A "-->" ending at or before pos closes its comment: jump to its "<!--" and walk on
        // before it; with no opener, the walk just goes on.
        if (c == '>' && i >= 2 && t[i - 1] == '-' && t[i - 2] == '-' && i + 1 <= pos) {
            // A closed comment before pos: skip back over it.
            qsizetype k = i - 6;
            while (k >= 0 && !(t[k] == '<' && t[k + 1] == '!' && t[k + 2] == '-' && t[k + 3] == '-'))
                --k;
            if (k >= 0)
                i = k;
            continue;
        }
        if (c != '<')
            continue;
        if (startsWith(i + 1, "!--"))
            return {Context::Comment, i};
        // A script or style end tag before pos means pos is after that element.
        if (startsWith(i + 1, "/script") || startsWith(i + 1, "/style"))
            return {Context::Markup, -1};
        const bool script = startsWith(i + 1, "script");
        if (script || startsWith(i + 1, "style")) {
            Tag tag;
            // The start tag counts only if it is complete before pos and not "<script/>"; with pos
            // inside "<script ...>" itself, the place is markup.
            if (parseAt(i, tag) && tag.end <= pos && !tag.selfClosing)
                return {script ? Context::Script : Context::Style, i};
            return {Context::Markup, -1};
        }
    }
    return {Context::Markup, -1};
}

TagMatcher::Tag TagMatcher::tagAt(qsizetype pos) const
{
    if (pos < 0 || pos > m_length)
        return {};
    Tag tag;
    // First try: a tag that starts at pos.
    bool found = pos < m_length && m_text[pos] == '<' && parseAt(pos, tag);
    if (!found) {
        // The caret in or just after a comment's "-->".
        for (qsizetype k = qMax<qsizetype>(0, pos - 3); k <= pos && k + 3 <= m_length; ++k) {
            if (m_text[k] == '-' && m_text[k + 1] == '-' && m_text[k + 2] == '>') {
                Tag before;
                if (previousTag(k + 3, before) && before.kind == Tag::Comment && before.end == k + 3) {
                    tag = before;
                    found = true;
                }
                break;
            }
        }
    }
    if (!found) {
        qsizetype q = pos - 1;
        while (q >= 0 && m_text[q] != '<' && m_text[q] != '>')
            --q;
        if (q < 0)
            return {};
        // The caret right after a ">" belongs to that tag; a ">" further back means pos lies in
        // text between tags.
        if (m_text[q] == '>') {
            // Only the ">" just before pos: the caret right after a tag.
            if (q != pos - 1)
                return {};
            while (--q >= 0 && m_text[q] != '<') {
            }
            if (q < 0)
                return {};
        }
        found = parseAt(q, tag) && tag.end >= pos;
        if (found && tag.kind == Tag::Comment) // inside a comment's text, not at its ends
            found = pos <= tag.start + 4 || pos >= tag.end - 3;
    }
    if (!found)
        return {};
    // Tags inside comments, scripts or style sheets are rejected; the "</script>" or "</style>"
    // that ends one is kept, since placeAt still reports Script or Style at its "<".
    const Place place = placeAt(tag.start);
    switch (place.context) {
    case Context::Markup:
        return tag;
    case Context::Comment:
        return {};
    case Context::Script:
        return tag.kind == Tag::End && nameIs(tag, "script") ? tag : Tag();
    case Context::Style:
        return tag.kind == Tag::End && nameIs(tag, "style") ? tag : Tag();
    }
    return {};
}

TagMatcher::Match TagMatcher::matchForward(const Tag &start) const
{
    Match m;
    m.tag = start;
    // open holds the elements begun after start and not yet closed, innermost last.
    std::vector<Tag> open;
    open.reserve(32);
    Tag tag;
    for (qsizetype p = start.end; nextTag(p, tag);) {
        p = tag.end;
        if (tag.kind == Tag::Comment)
            continue;
        if (tag.kind == Tag::Start) {
            if (tag.selfClosing || isVoid(tag))
                continue;
            if (isRawText(tag)) {
                const qsizetype e = rawTextEnd(tag.end, tag);
                if (e < 0)
                    break;
                p = e;
                continue;
            }
            // With nothing open, a start tag that ends ours implicitly leaves ours without a
            // partner: in "<li>a<li>b" the first li is Unmatched.
            if (open.empty() && closesImplicitly(start, tag)) {
                m.result = Result::Unmatched;
                return m;
            }
            // Only the innermost open element is closed implicitly, one level.
            if (!open.empty() && closesImplicitly(open.back(), tag))
                open.pop_back();
            open.push_back(tag);
            continue;
        }
        if (isRawText(tag) || isVoid(tag))
            continue;
        // The end tag closes the latest open element of its name and drops any opened after it;
        // after start "<div>", "<b><i></b>" leaves open empty.
        const qsizetype i = lastWithName(open, tag);
        if (i >= 0) {
            open.resize(size_t(i));
            continue;
        }
        // Ours, or the end of an element that holds ours (which ends it unclosed).
        if (sameName(tag, start)) {
            m.result = Result::Pair;
            m.partner = tag;
        } else {
            m.result = Result::Unmatched;
        }
        return m;
    }
    // The scan hit the end of the stretch: Unmatched at the end of the whole text, OutOfReach at a
    // window edge.
    m.result = m_atTextEnd ? Result::Unmatched : Result::OutOfReach;
    return m;
}

TagMatcher::Match TagMatcher::matchBackward(const Tag &end) const
{
    Match m;
    m.tag = end;
    // closed holds the end tags met going back and not yet paired, innermost last.
    std::vector<Tag> closed;
    closed.reserve(32);
    Tag tag;
    for (qsizetype p = end.start; previousTag(p, tag);) {
        p = tag.start;
        if (tag.kind == Tag::Comment)
            continue;
        if (tag.kind == Tag::End) {
            if (isVoid(tag))
                continue;
            if (isRawText(tag)) {
                const qsizetype s = rawTextStart(tag.start, tag);
                if (s < 0)
                    break;
                p = s;
                continue;
            }
            closed.push_back(tag);
            continue;
        }
        if (tag.selfClosing || isVoid(tag) || isRawText(tag))
            continue;
        // A start tag pairs with the nearest end tag of its name met on the way back, and the end
        // tags after that one are dropped.
        const qsizetype i = lastWithName(closed, tag);
        if (i >= 0) {
            closed.resize(size_t(i));
            continue;
        }
        if (sameName(tag, end)) {
            m.result = Result::Pair;
            m.partner = tag;
            return m;
        }
        // An element left open inside ours: its end was implied.
    }
    m.result = m_atTextStart ? Result::Unmatched : Result::OutOfReach;
    return m;
}

TagMatcher::Match TagMatcher::matchAt(qsizetype pos) const
{
    const Tag tag = tagAt(pos);
    Match m;
    if (!tag.isValid())
        return m;
    m.tag = tag;
    switch (tag.kind) {
    case Tag::Comment: {
        // Closed means at least 7 bytes ending in "-->"; an unclosed comment runs to the end of
        // the stretch, as parseAt reads it.
        const bool closed = tag.end - tag.start >= 7 && m_text[tag.end - 1] == '>' &&
                            m_text[tag.end - 2] == '-' && m_text[tag.end - 3] == '-';
        Tag opener = tag;
        opener.end = tag.start + 4;
        if (!closed) {
            m.tag = opener;
            m.result = m_atTextEnd ? Result::Unmatched : Result::OutOfReach;
            return m;
        }
        Tag closer = tag;
        closer.start = tag.end - 3;
        // In "<!---->" (0..7) the opener ends at 4 and the closer starts at 4; pos 4 passes pos >=
        // closer.start but not pos > opener.end, so the opener is taken.
        const bool atCloser = pos >= closer.start && pos > opener.end;
        m.tag = atCloser ? closer : opener;
        m.partner = atCloser ? opener : closer;
        m.result = Result::Pair;
        return m;
    }
    case Tag::Start:
        if (tag.selfClosing || isVoid(tag)) {
            m.result = Result::Single;
            return m;
        }
        if (isRawText(tag)) {
            const qsizetype e = rawTextEnd(tag.end, tag);
            Tag end;
            // rawTextEnd finds only the "</script" prefix; parseAt confirms a whole end tag with
            // its ">" inside the stretch.
            if (e >= 0 && parseAt(e, end)) {
                m.result = Result::Pair;
                m.partner = end;
            } else {
                m.result = m_atTextEnd ? Result::Unmatched : Result::OutOfReach;
            }
            return m;
        }
        return matchForward(tag);
    case Tag::End:
        // An end tag of a void element, such as "</br>", never has a partner.
        if (isVoid(tag)) {
            m.result = Result::Unmatched;
            return m;
        }
        if (isRawText(tag)) {
            const qsizetype s = rawTextStart(tag.start, tag);
            Tag start;
            if (s >= 0 && parseAt(s, start) && start.kind == Tag::Start) {
                m.result = Result::Pair;
                m.partner = start;
            } else {
                m.result = m_atTextStart ? Result::Unmatched : Result::OutOfReach;
            }
            return m;
        }
        return matchBackward(tag);
    }
    return m;
}

TagMatcher::Range TagMatcher::enclosingElement(qsizetype from, qsizetype to) const
{
    // From inside a comment, script or style sheet: what holds it, not the tags in its text.
    qsizetype walkFrom = from;
    const Place place = placeAt(from);
    if (place.context == Context::Comment) {
        walkFrom = place.openedAt;
    } else if (place.context != Context::Markup) {
        Tag start;
        Tag end;
        qsizetype e = -1;
        // The script or style holding the range, when its end tag reaches to, is the answer;
        // otherwise the walk goes out from its start tag.
        if (parseAt(place.openedAt, start) && (e = rawTextEnd(start.end, start)) >= 0 && parseAt(e, end) &&
            end.end >= to)
            return {start.start, end.end};
        walkFrom = place.openedAt;
    }
    std::vector<Tag> closed;
    closed.reserve(32);
    Tag tag;
    // previousUnclosed yields the enclosing start tags innermost first; closed carries the
    // unpaired end tags across calls.
    for (qsizetype p = walkFrom; previousUnclosed(p, closed, tag);) {
        // Reached by walking back over markup, so it is a real tag: its partner straight away
        // (asking matchAt would look back over the whole text for each one).
        qsizetype partnerEnd = -1;
        qsizetype partnerStart = -1;
        if (isRawText(tag)) {
            Tag end;
            const qsizetype e = rawTextEnd(tag.end, tag);
            if (e >= 0 && parseAt(e, end)) {
                partnerStart = end.start;
                partnerEnd = end.end;
            }
        } else {
            const Match m = matchForward(tag);
            if (m.result == Result::Pair) {
                partnerStart = m.partner.start;
                partnerEnd = m.partner.end;
            }
        }
        // The partner must end at or after to and start at or after from. Walking back from `from`
        // sees only tags ending at or before it, so an element that starts at from is never
        // returned for itself.
        if (partnerEnd >= to && partnerStart >= from)
            return {tag.start, partnerEnd};
    }
    return {};
}

QByteArray TagMatcher::writtenName(const Tag &tag) const
{
    // Keeps the case as written, so an inserted end tag matches its start tag.
    return QByteArray(m_text + tag.nameAt, tag.nameLength);
}

QByteArray TagMatcher::innermostOpen(qsizetype pos) const
{
    const Place place = placeAt(pos);
    // Inside a comment no element needs closing; inside a script or style, that element does.
    if (place.context == Context::Comment)
        return {};
    if (place.context != Context::Markup) {
        Tag raw;
        return parseAt(place.openedAt, raw) ? writtenName(raw) : QByteArray();
    }
    std::vector<Tag> closed;
    closed.reserve(32);
    Tag tag;
    qsizetype p = pos;
    // p is a copy, so pos is kept; a fresh closed stack starts the walk.
    return previousUnclosed(p, closed, tag) ? writtenName(tag) : QByteArray();
}

bool TagMatcher::previousUnclosed(qsizetype &p, std::vector<Tag> &closed, Tag &tag) const
{
    // Mirrors matchBackward, but returns the first start tag left unpaired whatever its name.
    while (previousTag(p, tag)) {
        p = tag.start;
        if (tag.kind == Tag::Comment)
            continue;
        if (tag.kind == Tag::End) {
            if (isVoid(tag))
                continue;
            if (isRawText(tag)) {
                const qsizetype s = rawTextStart(tag.start, tag);
                // A script or style end tag with no start tag before it ends the walk with false.
                if (s < 0)
                    break;
                p = s;
                continue;
            }
            closed.push_back(tag);
            continue;
        }
        if (tag.selfClosing || isVoid(tag))
            continue;
        const qsizetype i = lastWithName(closed, tag);
        if (i >= 0) {
            closed.resize(size_t(i));
            continue;
        }
        return true;
    }
    return false;
}

QByteArray TagMatcher::endTagFor(qsizetype tagEnd) const
{
    Tag tag;
    // The tag just before tagEnd must be a start tag ending exactly there that takes an end tag;
    // for "<Div class=a>" with tagEnd 13 the result is "</Div>".
    if (!previousTag(tagEnd, tag) || tag.end != tagEnd || tag.kind != Tag::Start || tag.selfClosing ||
        isVoid(tag))
        return {};
    // A start tag typed inside a comment, script or style sheet is text and gets no end tag.
    if (placeAt(tag.start).context != Context::Markup)
        return {};
    return "</" + writtenName(tag) + '>';
}
