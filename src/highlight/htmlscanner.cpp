#include "htmlscanner.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace HtmlScan
{

namespace
{

// The order matters: an element's index is its context number, and "SCRIPT" must stay first
// because an opening script tag is told from others by context number 0.
constexpr Element kElements[ElementCount] = {
    {"SCRIPT", true, false},    {"A", true, true},         {"ADDRESS", true, true},  {"ACRONYM", true, true},
    {"APPLET", true, true},     {"AREA", true, true},      {"B", false, true},       {"BASE", true, false},
    {"BASEFONT", true, false},  {"BGSOUND", true, true},   {"BIG", true, true},      {"BLINK", true, true},
    {"BLOCKQUOTE", true, true}, {"BODY", true, true},      {"BR", false, false},     {"BUTTON", true, true},
    {"CAPTION", true, true},    {"CITE", true, true},      {"CENTER", true, true},   {"CODE", true, true},
    {"COL", true, true},        {"COLGROUP", true, true},  {"COMMENT", true, true},  {"DD", true, true},
    {"DEL", true, true},        {"DFN", true, true},       {"DIR", true, true},      {"DIV", true, true},
    {"DL", true, true},         {"DT", true, true},        {"EM", true, true},       {"EMBED", true, true},
    {"FIELDSET", true, true},   {"FORM", true, true},      {"FONT", true, true},     {"FRAME", true, false},
    {"FRAMESET", true, true},   {"H1", true, true},        {"H2", true, true},       {"H3", true, true},
    {"H4", true, true},         {"H5", true, true},        {"H6", true, true},       {"HEAD", false, true},
    {"HR", true, true},         {"HTML", false, true},     {"I", false, true},       {"IFRAME", true, true},
    {"ILAYER", true, true},     {"IMG", true, false},      {"INPUT", true, false},   {"INS", true, true},
    {"ISINDEX", true, true},    {"KBD", true, true},       {"KEYGEN", true, true},   {"LABEL", true, true},
    {"LAYER", true, true},      {"LEGEND", true, true},    {"LI", true, true},       {"LINK", true, true},
    {"LISTING", true, true},    {"MAP", true, true},       {"MARQUEE", true, true},  {"MENU", true, true},
    {"META", true, false},      {"MULTICOL", true, true},  {"NEXTID", true, true},   {"NOBR", true, true},
    {"NOEMBED", true, true},    {"NOFRAMES", true, true},  {"NOLAYER", true, true},  {"NOSCRIPT", true, true},
    {"OBJECT", true, true},     {"OL", true, true},        {"OPTION", true, true},   {"P", true, true},
    {"PARAM", true, true},      {"PLAINTEXT", true, true}, {"Q", true, true},        {"S", false, true},
    {"SAMP", true, true},       {"SELECT", true, true},    {"SOUND", true, true},    {"SMALL", true, true},
    {"SPACER", true, true},     {"SPAN", true, true},      {"STRIKE", true, true},   {"STRONG", true, true},
    {"STYLE", true, true},      {"SUB", true, true},       {"SUP", true, true},      {"TABLE", true, true},
    {"TBODY", true, true},      {"TD", true, true},        {"TEXTAREA", true, true}, {"TFOOT", true, true},
    {"TH", true, true},         {"THEAD", true, true},     {"TITLE", false, true},   {"TR", true, true},
    {"TT", true, true},         {"U", false, true},        {"UL", true, true},       {"VAR", true, true},
    {"WBR", true, true},        {"!DOCTYPE", true, false},
};

constexpr int kLongestName = 10; // "BLOCKQUOTE", "FIGCAPTION"

// The elements of the living standard that the list above lacks. They add no context of
// their own, which would change every context number and line state: each is coloured as the
// classic element it behaves like, DIV (attributes and a closing tag) or IMG (void).
struct ModernElement {
    const char *name;
    const char *like;
};
constexpr ModernElement kModernElements[] = {
    {"ABBR", "DIV"},     {"ARTICLE", "DIV"},  {"ASIDE", "DIV"},      {"AUDIO", "DIV"},   {"BDI", "DIV"},
    {"BDO", "DIV"},      {"CANVAS", "DIV"},   {"DATA", "DIV"},       {"DATALIST", "DIV"}, {"DETAILS", "DIV"},
    {"DIALOG", "DIV"},   {"FIGCAPTION", "DIV"}, {"FIGURE", "DIV"},   {"FOOTER", "DIV"},  {"HEADER", "DIV"},
    {"HGROUP", "DIV"},   {"MAIN", "DIV"},     {"MARK", "DIV"},       {"MATH", "DIV"},    {"METER", "DIV"},
    {"NAV", "DIV"},      {"OPTGROUP", "DIV"}, {"OUTPUT", "DIV"},     {"PICTURE", "DIV"}, {"PRE", "DIV"},
    {"PROGRESS", "DIV"},
    {"RP", "DIV"},       {"RT", "DIV"},       {"RUBY", "DIV"},       {"SEARCH", "DIV"},  {"SECTION", "DIV"},
    {"SLOT", "DIV"},     {"SOURCE", "IMG"},   {"SUMMARY", "DIV"},    {"SVG", "DIV"},     {"TEMPLATE", "DIV"},
    {"TIME", "DIV"},     {"TRACK", "IMG"},    {"VIDEO", "DIV"},
};

constexpr bool sameName(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The classic element's index, which is the context number the modern one takes.
constexpr int classicIndex(const char *name)
{
    for (int j = 0; j < ElementCount; ++j)
        if (sameName(kElements[j].name, name))
            return j;
    return -1;
}

constexpr char upper(char c)
{
    // ASCII only: the names are ASCII, and a wider mapping could change a text's length.
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

// First position in [from, to) where `needle` starts and lies wholly inside, or -1.
int find(const char *t, int from, int to, const char *needle, int n, bool ignoreCase)
{
    // The needles all start with a character that has no case.
    for (int p = from; p + n <= to; ++p) {
        const void *hit = std::memchr(t + p, needle[0], size_t(to - n + 1 - p));
        if (!hit)
            return -1;
        p = int(static_cast<const char *>(hit) - t);
        int k = 0;
        if (ignoreCase) {
            while (k < n && upper(t[p + k]) == needle[k])
                ++k;
        } else {
            while (k < n && t[p + k] == needle[k])
                ++k;
        }
        if (k == n)
            return p;
    }
    return -1;
}

int findChar(const char *t, int from, int to, char c)
{
    if (from >= to)
        return -1;
    const void *hit = std::memchr(t + from, c, size_t(to - from));
    return hit ? int(static_cast<const char *>(hit) - t) : -1;
}

// One paragraph being settled: its text and its marks. The first mark is the state carried in.
class Paragraph
{
  public:
    Paragraph(const char *text, int length, State start, std::vector<Mark> &marks)
        : t(text), n(length), m(marks)
    {
        m.clear();
        m.push_back({0, start});
    }

    void settle()
    {
        int cur = 0;
        int stalls = 0;
        while (cur < n) {
            dropAfter(cur);
            const State before = inForce(cur);
            int limit = n;
            findContextEnd(cur, limit);
            findContextStart(cur, limit);
            if (limit > cur) {
                cur = limit;
                stalls = 0;
            } else if (inForce(cur) == before || ++stalls > 3) {
                // Nothing moved and nothing changed: the rest keeps the state in force.
                dropAfter(cur);
                break;
            }
        }
    }

  private:
    // The last mark at or before pos.
    State inForce(int pos) const
    {
        if (m.back().pos <= pos)
            return m.back().state;
        for (size_t i = m.size(); i-- > 0;)
            if (m[i].pos <= pos)
                return m[i].state;
        return m.front().state;
    }

    void dropAfter(int pos)
    {
        while (m.size() > 1 && m.back().pos > pos)
            m.pop_back();
    }

    void removeRange(int after, int upTo) // marks with after < pos <= upTo, never the first
    {
        if (upTo <= after)
            return;
        auto from =
            std::upper_bound(m.begin() + 1, m.end(), after, [](int p, const Mark &k) { return p < k.pos; });
        auto to = std::upper_bound(from, m.end(), upTo, [](int p, const Mark &k) { return p < k.pos; });
        m.erase(from, to);
    }

    // A new mark placed last among the marks at its position.
    void insert(int pos, State s)
    {
        if (m.back().pos <= pos) {
            m.push_back({pos, s});
            return;
        }
        auto it = std::upper_bound(m.begin(), m.end(), pos, [](int p, const Mark &k) { return p < k.pos; });
        m.insert(it, {pos, s});
    }

    // Open and change marks take the place of a mark already at their position.
    void put(int pos, State s)
    {
        if (m.back().pos < pos) {
            m.push_back({pos, s});
            return;
        }
        if (m.back().pos == pos) {
            m.back().state = s;
            return;
        }
        auto it = std::upper_bound(m.begin(), m.end(), pos, [](int p, const Mark &k) { return p < k.pos; });
        if (it != m.begin() && (it - 1)->pos == pos)
            (it - 1)->state = s;
        else
            m.insert(it, {pos, s});
    }

    void open(int pos, quint8 code, int context)
    {
        const State here = inForce(pos);
        put(pos, {code, quint16(context), qint16(std::min<int>(here.depth + 1, MaxDepth))});
    }

    void change(int pos, quint8 code, int context)
    {
        const State here = inForce(pos);
        put(pos, {code, quint16(context), here.depth});
    }

    void end(int pos) { insert(pos, State()); }

    bool findContextEnd(int cur, int &limit)
    {
        const State s = inForce(cur);
        switch (s.code) {
        case InTag:
        case RawTag: {
            const int r = findChar(t, cur, limit, '>');
            if (r < 0)
                return false;
            // An attribute before the ">" takes over from here and removes or supersedes
            // these marks, so they are not worth making; the limit still bounds its search.
            if (s.code == InTag && findChar(t, cur, r, '=') >= 0) {
                limit = r + 1;
                return true;
            }
            change(r, CloseBracket, 0);
            if (s.context == 0)
                open(r + 1, Script, 0); // the end of an opening SCRIPT tag
            else
                end(r + 1);
            limit = r + 1;
            return true;
        }
        case Script: {
            if (s.context == 0) {
                const int p = find(t, std::max(0, cur - 10), std::min(n, limit + 10), "</SCRIPT>", 9, true);
                if (p < 0)
                    return false;
                open(p, CloseBracket, 0);
                end(p + 9);
                limit = p + 9;
                return true;
            }
            const int p = find(t, std::max(0, cur - 2), std::min(n, limit + 2), "%>", 2, false);
            if (p < 0)
                return false;
            change(p + 1, CloseBracket, 0);
            end(p + 2);
            limit = p + 2;
            return true;
        }
        case Comment: {
            const int p = find(t, std::max(0, cur - 3), std::min(n, limit + 3), "-->", 3, false);
            if (p < 0)
                return false;
            removeRange(cur, p + 3);
            end(p + 3);
            limit = p + 3;
            return true;
        }
        default:
            return false;
        }
    }

    bool findContextStart(int cur, int &limit)
    {
        const State s = inForce(cur);
        if (s.depth >= MaxDepth)
            return false;
        switch (s.code) {
        case Plain: {
            const int q = findChar(t, cur, limit, '<');
            if (q < 0)
                return false;
            if (q + 3 < n && t[q + 1] == '!' && t[q + 2] == '-' && t[q + 3] == '-') {
                open(q, Comment, CommentContext);
                limit = q + 4;
            } else {
                open(q, AfterLt, 0);
                limit = q + 1;
            }
            return true;
        }
        case AfterLt: {
            if (n == 0)
                return false;
            if (cur < n && t[cur] == '%') {
                change(cur, Script, ServerScriptContext);
                limit = cur + 1;
                return true;
            }
            int e = cur;
            while (e < n && t[e] != ' ' && t[e] != '>')
                ++e;
            const bool closing = cur < e && t[cur] == '/';
            const int nameStart = closing ? cur + 1 : cur;
            const int j = findElement(t + nameStart, e - nameStart, closing);
            removeRange(cur, e - 1);
            if (j >= 0) {
                change(cur, ElementName, j);
                const bool raw = closing || !kElements[j].takesAttributes;
                change(e, raw ? RawTag : InTag, j);
            } else {
                change(cur, RawTag, UnknownTagContext);
            }
            limit = e;
            return true;
        }
        case InTag: {
            if (n == 0)
                return false;
            const int e = findChar(t, cur, limit, '=');
            if (e < 0)
                return false;
            // The name runs back over blanks, then over the non-blank run, but never into
            // text before the scan point (such as a value written just before it).
            int i = e;
            while (i > cur && t[i - 1] == ' ')
                --i;
            while (i > cur && t[i - 1] != ' ')
                --i;
            change(i, AttrName, 0);
            const int d = e + 1;
            int k = d;
            while (k < n && t[k] == ' ')
                ++k;
            int j;
            if (k < n && (t[k] == '"' || t[k] == '\'')) {
                const int close = findChar(t, k + 1, n, t[k]);
                j = close < 0 ? n : close + 1;
            } else if (k >= n || t[k] == '>') {
                j = k;
            } else {
                j = k;
                while (j < n && t[j] != ' ' && t[j] != '>')
                    ++j;
            }
            removeRange(d, j);
            change(d, AttrValue, 0);
            insert(j, s); // the tag goes on after the value
            limit = j;
            return true;
        }
        default:
            return false;
        }
    }

    const char *t;
    int n;
    std::vector<Mark> &m;
};

} // namespace

Category categoryOf(quint8 code)
{
    switch (code) {
    case InTag:
        return HtmlTag;
    case Script:
        return ScriptContent;
    case Comment:
        return HtmlComment;
    case AfterLt:
        return Bracket;
    case ElementName:
        return HtmlKeyword;
    case RawTag:
        return UnknownTag;
    case CloseBracket:
        return Bracket;
    case AttrName:
        return HtmlAttribute;
    case AttrValue:
        return HtmlAttributeValue;
    default:
        return None;
    }
}

const Element &element(int index)
{
    return kElements[index];
}

namespace
{

// Table indices grouped by name length and first character, in table order, so that a
// lookup compares at most a couple of names.
struct NameIndex {
    std::array<std::vector<quint8>, (kLongestName + 1) * 128> buckets;
    static size_t key(int length, char first) { return size_t(length) * 128 + (quint8(first) & 127); }
    NameIndex()
    {
        for (int j = 0; j < ElementCount; ++j)
            buckets[key(int(std::strlen(kElements[j].name)), kElements[j].name[0])].push_back(quint8(j));
    }
};

} // namespace

int findElement(const char *name, int length, bool closing)
{
    if (length <= 0 || length > kLongestName || quint8(name[0]) > 127)
        return -1;
    static const NameIndex index;
    char buf[kLongestName];
    for (int i = 0; i < length; ++i)
        buf[i] = upper(name[i]);
    for (quint8 j : index.buckets[NameIndex::key(length, buf[0])]) {
        const Element &el = kElements[j];
        int k = 1;
        while (k < length && el.name[k] == buf[k])
            ++k;
        if (k == length && (!closing || el.hasClosingTag))
            return j;
    }
    for (const ModernElement &m : kModernElements) {
        int k = 0;
        while (k < length && m.name[k] == buf[k])
            ++k;
        if (k == length && m.name[k] == 0) {
            const int j = classicIndex(m.like);
            return !closing || kElements[j].hasClosingTag ? j : -1;
        }
    }
    return -1;
}

State State::unpack(int v)
{
    State s;
    s.code = quint16(v & 0xF);
    s.context = quint16((v >> 4) & 0x7F);
    s.depth = qint16(((v >> 11) & 0x1F) - 1);
    if (s.code > AttrValue || s.context > ServerScriptContext || s.depth > MaxDepth)
        return State(); // not one of ours: start plain
    return s;
}

State scanParagraphReference(const char *text, int length, State start, std::vector<Mark> &marks)
{
    Paragraph p(text, length, start, marks);
    p.settle();
    return marks.back().state;
}

namespace
{

// ---- Searching ahead ----
//
// Most runs between the bytes that matter are short (a name, a value, a word between tags),
// and a byte-by-byte look whose length the processor predicts lets it run ahead, where a
// block search would hold every later step until its result is known. So the first sixteen
// bytes are looked at one by one and longer runs sixteen at a time. Blocks never read outside
// the paragraph: the last one is read at its end, overlapping what was already searched, and
// the bytes before the search start are shifted out of its mask.

constexpr int kByteByByte = 16;

inline int lowestBit(unsigned bits)
{
    return __builtin_ctz(bits);
}

#if defined(__SSE2__)
template <typename Match> inline int scanBlocks(const char *t, int from, int n, Match match)
{
    int p = from;
    for (; p + 16 <= n; p += 16) {
        const unsigned bits = match(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + p)));
        if (bits)
            return p + lowestBit(bits);
    }
    if (p >= n)
        return n;
    if (n >= 16) {
        const int base = n - 16;
        const unsigned bits =
            match(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + base))) >> (p - base);
        return bits ? p + lowestBit(bits) : n;
    }
    return -1; // too short for a block: the caller looks byte by byte
}
#endif

// First position in [from, n) holding `a`, or n.
inline int find1(const char *t, int from, int n, char a)
{
    for (const int stop = std::min(n, from + kByteByByte); from < stop; ++from)
        if (t[from] == a)
            return from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const int r = scanBlocks(t, from, n,
                             [va](__m128i v) { return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, va))); });
    if (r >= 0)
        return r;
#endif
    while (from < n && t[from] != a)
        ++from;
    return from;
}

// First position in [from, n) holding `a` or `b`, or n.
inline int find2(const char *t, int from, int n, char a, char b)
{
    for (const int stop = std::min(n, from + kByteByByte); from < stop; ++from)
        if (t[from] == a || t[from] == b)
            return from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const int r = scanBlocks(t, from, n, [va, vb](__m128i v) {
        return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb))));
    });
    if (r >= 0)
        return r;
#endif
    while (from < n && t[from] != a && t[from] != b)
        ++from;
    return from;
}

// First p >= from where "-->" lies wholly inside [0, n), or -1. Looked for by its ">", which
// is rarer in comments than "-".
inline int findCommentEnd(const char *t, int from, int n)
{
    for (int g = from + 2; (g = find1(t, g, n, '>')) < n; ++g)
        if (t[g - 1] == '-' && t[g - 2] == '-')
            return g - 2;
    return -1;
}

// The same for "%>".
inline int findServerScriptEnd(const char *t, int from, int n)
{
    for (int g = from + 1; (g = find1(t, g, n, '>')) < n; ++g)
        if (t[g - 1] == '%')
            return g - 1;
    return -1;
}

// The same for "</SCRIPT>" in any case.
inline int findScriptEnd(const char *t, int from, int n)
{
    for (int p = from; p + 9 <= n; ++p) {
        p = find1(t, p, n - 8, '<');
        if (p >= n - 8)
            return -1;
        if (t[p + 1] == '/' && upper(t[p + 2]) == 'S' && upper(t[p + 3]) == 'C' && upper(t[p + 4]) == 'R' &&
            upper(t[p + 5]) == 'I' && upper(t[p + 6]) == 'P' && upper(t[p + 7]) == 'T' && t[p + 8] == '>')
            return p;
    }
    return -1;
}

// ---- Element names by hashing ----
//
// A name of up to ten bytes, in ASCII capitals, packed little-endian into two words with its
// length in the top byte of the second: equal keys are equal names.
struct NameKey {
    quint64 lo = 0;
    quint64 hi = 0;
};

constexpr NameKey packName(const char *s, int length)
{
    NameKey k;
    for (int i = 0; i < length; ++i) {
        const quint64 c = quint8(upper(s[i]));
        if (i < 8)
            k.lo |= c << (8 * i);
        else
            k.hi |= c << (8 * (i - 8));
    }
    k.hi |= quint64(length) << 56;
    return k;
}

// A slot keeps its key with what the scan needs of the element in bytes 2 to 6 of the second
// word, which no key uses: the index plus one and the element's flags. An empty slot is all
// zero, which no key is.
constexpr quint64 kKeyBits = 0xFF0000000000FFFFull;
constexpr quint64 kTakesAttributes = quint64(1) << 24;
constexpr quint64 kHasClosingTag = quint64(1) << 25;

inline int slotElement(quint64 slotHi)
{
    return int((slotHi >> 16) & 0xFF) - 1;
}

struct NameSlot {
    quint64 lo = 0;
    quint64 hi = 0;
};

constexpr int kNameSlotBits = 9;
constexpr int kNameSlots = 1 << kNameSlotBits;

constexpr int nameSlot(const NameKey &k)
{
    return int(((k.lo ^ k.hi) * 0x9E3779B97F4A7C15ull) >> (64 - kNameSlotBits));
}

struct NameTable {
    NameSlot slots[kNameSlots] = {};
};

constexpr int constexprLength(const char *s)
{
    int n = 0;
    while (s[n])
        ++n;
    return n;
}

constexpr NameTable buildNameTable()
{
    NameTable table;
    for (int j = 0; j < ElementCount; ++j) {
        const Element &el = kElements[j];
        const NameKey k = packName(el.name, constexprLength(el.name));
        int s = nameSlot(k);
        while (table.slots[s].hi != 0)
            s = (s + 1) & (kNameSlots - 1);
        table.slots[s].lo = k.lo;
        table.slots[s].hi = k.hi | quint64(j + 1) << 16 | (el.takesAttributes ? kTakesAttributes : 0) |
                            (el.hasClosingTag ? kHasClosingTag : 0);
    }
    for (const ModernElement &m : kModernElements) {
        const int j = classicIndex(m.like);
        const Element &el = kElements[j];
        const NameKey k = packName(m.name, constexprLength(m.name));
        int s = nameSlot(k);
        while (table.slots[s].hi != 0)
            s = (s + 1) & (kNameSlots - 1);
        table.slots[s].lo = k.lo;
        table.slots[s].hi = k.hi | quint64(j + 1) << 16 | (el.takesAttributes ? kTakesAttributes : 0) |
                            (el.hasClosingTag ? kHasClosingTag : 0);
    }
    return table;
}

constexpr NameTable kNameTable = buildNameTable();

// The slot's second word for the key's element, or 0 when the name is no element's.
inline quint64 lookupName(const NameKey &k)
{
    for (int s = nameSlot(k);; s = (s + 1) & (kNameSlots - 1)) {
        const NameSlot &slot = kNameTable.slots[s];
        if (slot.lo == k.lo && (slot.hi & kKeyBits) == k.hi)
            return slot.hi;
        if (slot.hi == 0)
            return 0;
    }
}

// The name of the tag whose "<" is just before `cur`: sets `e` to where it stops (the first
// blank or ">", or n) and returns its slot word as lookupName does, or 0. A leading "/"
// (`closing`) is not part of the name.
inline quint64 readTagName(const char *t, int cur, int n, bool closing, int &e)
{
    const int from = closing ? cur + 1 : cur;
    e = find2(t, cur, n, ' ', '>');
    const int length = e - from;
    if (length <= 0 || length > kLongestName)
        return 0;
    return lookupName(packName(t + from, length));
}

// The same rules in one forward pass: every mark lands at or after the last one, so marks are
// only appended or the last one replaced. The rare cases that would reach back (a script end
// tag found behind the scan point, nesting near the depth limit) leave it to the reference.
class ForwardScan
{
  public:
    ForwardScan(const char *text, int length, std::vector<Mark> &marks) : t(text), n(length), m(marks) {}

    static constexpr quint64 kPlain = quint64(0xFFFF) << 32; // State(): depth -1

    bool run(State start)
    {
        if (start.depth >= MaxDepth - 3)
            return false;
        m.clear();
        m.push_back({0, start});
        // The state in force, and where its mark sits, kept in registers rather than read back
        // from the list: a read right after the write stalls on it. The state is kept as the
        // bytes of a mark after its position, so that a mark is two plain stores.
        quint64 now = packState(start);
        int at = 0;
        // A mark that may fall where the last one is takes its place.
        auto put = [&](int pos, quint64 st) {
            if (at == pos)
                m.pop_back();
            pushMark(pos, st);
            now = st;
            at = pos;
        };
        auto open = [&](int pos, quint16 code, int context) {
            put(pos, withDepth(code, context, depthOf(now) + 1));
        };
        auto change = [&](int pos, quint16 code, int context) {
            put(pos, withDepth(code, context, depthOf(now)));
        };
        // Marks known to fall after the last one.
        auto append = [&](int pos, quint64 st) {
            pushMark(pos, st);
            now = st;
            at = pos;
        };
        auto changeAfter = [&](int pos, quint16 code, int context) {
            append(pos, withDepth(code, context, depthOf(now)));
        };
        // The end of a tag at `r`, in the tag state `s`; returns whether a script follows.
        auto closeTag = [&](int r, quint64 s) {
            if (contextOf(s) == 0) {
                open(r + 1, Script, 0); // the end of an opening SCRIPT tag
                return true;
            }
            append(r + 1, kPlain);
            return false;
        };

        int cur = 0;

        // Each construct goes straight on to the one that follows it; the state only decides
        // where a paragraph starts.
        switch (codeOf(now)) {
        case Plain:
            goto plain;
        case Comment:
            goto comment;
        case Script:
            goto script;
        case AfterLt:
            if (n == 0)
                return true;
            // The name's first mark falls at 0 and takes the place of the one carried in, so
            // marks written there need not look for it.
            m.pop_back();
            at = -1;
            goto afterLt;
        case InTag:
        case RawTag:
            goto tag;
        default:
            return true;
        }

    plain : {
        const int q = find1(t, cur, n, '<');
        if (q >= n)
            return true;
        if (q + 3 < n && t[q + 1] == '!' && t[q + 2] == '-' && t[q + 3] == '-') {
            open(q, Comment, CommentContext);
            cur = q + 4;
            goto comment;
        }
        open(q, AfterLt, 0);
        cur = q + 1;
        goto afterLt;
    }

    comment : {
        if (cur >= n)
            return true;
        const int p = findCommentEnd(t, std::max(0, cur - 3), n);
        if (p < 0)
            return true;
        append(p + 3, kPlain);
        cur = p + 3;
        goto plain;
    }

    script : {
        if (cur >= n)
            return true;
        if (contextOf(now) == 0) {
            const int p = findScriptEnd(t, std::max(0, cur - 10), n);
            if (p < 0)
                return true;
            if (p < at)
                return false;
            open(p, CloseBracket, 0);
            append(p + 9, kPlain);
            cur = p + 9;
        } else {
            const int p = findServerScriptEnd(t, std::max(0, cur - 2), n);
            if (p < 0)
                return true;
            if (p + 1 < at)
                return false;
            change(p + 1, CloseBracket, 0);
            append(p + 2, kPlain);
            cur = p + 2;
        }
        goto plain;
    }

    afterLt : {
        if (cur >= n)
            return true;
        if (t[cur] == '%') {
            change(cur, Script, ServerScriptContext);
            cur = cur + 1;
            goto script;
        }
        const bool closing = t[cur] == '/';
        int e;
        const quint64 slot = readTagName(t, cur, n, closing, e);
        // Both marks fall after the "<"; a ">" right after the name takes the place of the
        // second, so it is written at once.
        const bool ends = e < n && t[e] == '>';
        quint64 s;
        if (slot && (!closing || (slot & kHasClosingTag))) {
            const int j = slotElement(slot);
            changeAfter(cur, ElementName, j);
            s = withDepth(closing || !(slot & kTakesAttributes) ? RawTag : InTag, j, depthOf(now));
            if (!ends) {
                append(e, s);
                cur = e;
                goto tag;
            }
        } else {
            s = withDepth(RawTag, UnknownTagContext, depthOf(now));
            if (!ends || e > cur)
                append(cur, s);
            if (!ends) {
                cur = e;
                goto tag;
            }
        }
        changeAfter(e, CloseBracket, 0);
        cur = e + 1;
        if (closeTag(e, s))
            goto script;
        goto plain;
    }

    tag : {
        if (cur >= n)
            return true;
        const quint64 s = now;
        // In a tag that takes attributes the first "=" before the first ">" starts one.
        const int r = t[cur] == '>'        ? cur
                      : codeOf(s) == InTag ? find2(t, cur, n, '=', '>')
                                           : find1(t, cur, n, '>');
        if (r >= n)
            return true;
        if (t[r] == '=') {
            // An attribute: its name back from the "=" (not before the scan point), its
            // value, then the tag goes on.
            const int eq = r;
            int i = eq;
            while (i > cur && t[i - 1] == ' ')
                --i;
            while (i > cur && t[i - 1] != ' ')
                --i;
            change(i, AttrName, 0);
            const int d = eq + 1;
            int k = d;
            while (k < n && t[k] == ' ')
                ++k;
            int j;
            if (k < n && (t[k] == '"' || t[k] == '\'')) {
                const int close = find1(t, k + 1, n, t[k]);
                j = close < n ? close + 1 : n;
            } else {
                j = find2(t, k, n, ' ', '>');
            }
            changeAfter(d, AttrValue, 0);
            append(j, s);
            cur = j;
            goto tag;
        }
        change(r, CloseBracket, 0);
        cur = r + 1;
        if (closeTag(r, s))
            goto script;
        goto plain;
    }
    }

  private:
    // A state as the three little-endian 16-bit fields of State.
    static quint64 withDepth(quint16 code, int context, int depth)
    {
        return quint64(code) | quint64(quint16(context)) << 16 | quint64(quint16(depth)) << 32;
    }
    static quint64 packState(State s) { return withDepth(s.code, s.context, s.depth); }
    static int depthOf(quint64 st) { return qint16(quint16(st >> 32)); }
    static quint16 codeOf(quint64 st) { return quint16(st); }
    static quint16 contextOf(quint64 st) { return quint16(st >> 16); }

    void pushMark(int pos, quint64 st)
    {
        Mark k;
        const quint64 head = quint64(quint32(pos)) | st << 32;
        std::memcpy(static_cast<void *>(&k), &head, 8);
        const quint32 rest = quint32(st >> 32);
        std::memcpy(reinterpret_cast<char *>(static_cast<void *>(&k)) + 8, &rest, 4);
        m.push_back(k);
    }
    void setLastState(quint64 st)
    {
        char *k = static_cast<char *>(static_cast<void *>(&m.back()));
        const quint32 head = quint32(st);
        const quint32 rest = quint32(st >> 32);
        std::memcpy(k + 4, &head, 4);
        std::memcpy(k + 8, &rest, 4);
    }

    const char *t;
    int n;
    std::vector<Mark> &m;
};

// What pushMark and setLastState write over.
static_assert(sizeof(State) == 6 && sizeof(Mark) == 12 && offsetof(Mark, state) == 4 &&
                  offsetof(State, context) == 2 && offsetof(State, depth) == 4,
              "a mark is its position then the state's three 16-bit fields");
static_assert(std::is_trivially_copyable<Mark>::value, "marks are written as bytes");
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "marks are written as little-endian words");

} // namespace

State scanParagraph(const char *text, int length, State start, std::vector<Mark> &marks)
{
    if (ForwardScan(text, length, marks).run(start))
        return marks.back().state;
    return scanParagraphReference(text, length, start, marks);
}

State categorize(const char *text, int length, State start, std::vector<quint8> &categories)
{
    std::vector<Mark> marks;
    const State endState = scanParagraph(text, length, start, marks);
    categories.assign(size_t(std::max(0, length)), None);
    for (size_t i = 0; i < marks.size(); ++i) {
        const int from = marks[i].pos;
        const int to = i + 1 < marks.size() ? marks[i + 1].pos : length;
        for (int k = from; k < to && k < length; ++k)
            categories[size_t(k)] = categoryOf(marks[i].state.code);
    }
    return endState;
}

} // namespace HtmlScan
