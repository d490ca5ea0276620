/*
 * Colours the CSS and JavaScript inside one HTML line. colourLine walks the scanner's marks and
 * hands each STYLE content range, SCRIPT range and style or on... attribute value to colourCss or
 * colourJs, which overwrite bytes of the styles array with numbers from styleOf. Both colourers
 * are byte scanners that keep only what must survive the line's end: an open comment, string or
 * template in JsState, and the open construct, brace depth and value flag in CssState. colourLine
 * adds the STYLE flag to make a LineState, which pack squeezes into bits and unpack restores. Each
 * line must therefore be coloured with the state its predecessor returned.
 */
#include "embeddedcode.h"

#include <algorithm>
#include <cstring>

namespace EmbeddedCode
{

namespace
{

inline bool isDigit(uchar c)
{
    return c >= '0' && c <= '9';
}
inline bool isLetter(uchar c)
{
    // Setting bit 0x20 folds ASCII capitals onto lower case ('A' 0x41 becomes 'a' 0x61), while
    // bytes such as '@' or '[' land outside a..z, so only letters pass.
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}
// Letters beyond ASCII (any byte of a UTF-8 sequence) belong to names.
inline bool isNameStart(uchar c)
{
    return isLetter(c) || c == '_' || c == '$' || c >= 0x80;
}
inline bool isNameChar(uchar c)
{
    return isNameStart(c) || isDigit(c);
}
inline bool isCssNameChar(uchar c)
{
    // Unlike JavaScript names, CSS names take '-' (as in font-size or -webkit-box) and never '$'.
    return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c >= 0x80;
}
inline bool isBlank(uchar c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

inline void paint(char *styles, int from, int to, Base base, Kind kind)
{
    // An empty or reversed range paints nothing, so callers may pass a piece that turned out
    // empty; every byte of the range gets the same style number.
    if (to > from)
        std::memset(styles + from, styleOf(base, kind), size_t(to - from));
}

// Only read through WordSet; the longest word, instanceof, has ten letters, which the length check
// in colourJs relies on.
constexpr const char *JsKeywords[] = {
    "Infinity", "NaN",    "async",      "await",   "break",    "case",   "catch",     "class",
    "const",    "continue", "debugger", "default", "delete",   "do",     "else",      "export",
    "extends",  "false",  "finally",    "for",     "function", "if",     "import",    "in",
    "instanceof", "let",  "new",        "null",    "of",       "return", "static",    "super",
    "switch",   "this",   "throw",      "true",    "try",      "typeof", "undefined", "var",
    "void",     "while",  "with",       "yield"};

// After these words an expression starts, so a "/" opens a regular expression.
constexpr const char *RegexAfter[] = {"await", "case",   "delete", "do",   "else", "in",    "instanceof",
                                      "new",   "of",     "return", "throw", "typeof", "void", "yield"};

// Words of a list grouped by their first letter and looked up by length first: a name is
// checked against the few words that could be it.
class WordSet
{
  public:
    // Each word goes into the bucket of its first byte together with its length, so words must not
    // be empty; the lists are static literals, so keeping their pointers suffices.
    template <size_t N> explicit WordSet(const char *const (&words)[N])
    {
        for (const char *w : words)
            m_byFirst[uchar(w[0])].push_back({w, int(std::strlen(w))});
    }
    // Reads p[0] before checking n, so n must be at least 1; a hit needs equal length and equal
    // bytes, so "in" never matches a prefix of "instanceof".
    bool contains(const char *p, int n) const
    {
        for (const Word &w : m_byFirst[uchar(p[0])])
            if (w.length == n && std::memcmp(w.text, p, size_t(n)) == 0)
                return true;
        return false;
    }

  private:
    struct Word {
        const char *text;
        int length;
    };
    // One bucket for every possible first byte, so any uchar index is in range.
    std::vector<Word> m_byFirst[256];
};

// The position after the closing quote, or -1 when the line ends first.
int endQuoted(const char *t, int from, int to, char quote)
{
    // A backslash skips the byte after it, so an escaped quote does not close the string; a
    // backslash as the last byte steps past to and the loop simply ends.
    for (int k = from; k < to; ++k) {
        if (t[k] == '\\')
            ++k;
        else if (t[k] == quote)
            return k + 1;
    }
    return -1;
}

int endComment(const char *t, int from, int to)
{
    for (int k = from; k + 1 < to; ++k)
        if (t[k] == '*' && t[k + 1] == '/')
            return k + 2;
    return -1;
}

// The position after a regular expression's closing "/", or -1.
int endRegex(const char *t, int from, int to)
{
    // Inside a [...] class a "/" is an ordinary byte, so a literal such as /[/]/ closes only at
    // its last slash.
    bool inClass = false;
    for (int k = from; k < to; ++k) {
        const char c = t[k];
        if (c == '\\')
            ++k;
        else if (c == '[')
            inClass = true;
        else if (c == ']')
            inClass = false;
        else if (c == '/' && !inClass)
            return k + 1;
    }
    return -1;
}

// A string that the line cut: JavaScript and CSS go on only after a backslash at the end.
bool continues(const char *t, int from, int to)
{
    // Counts the backslashes that end the range: one trailing backslash leaves the string open,
    // while two are an escaped backslash and the string ends with the line.
    int backslashes = 0;
    for (int k = to - 1; k >= from && t[k] == '\\'; --k)
        ++backslashes;
    return backslashes % 2 == 1;
}

} // namespace

HtmlScan::Category sourceCategory(Kind kind)
{
    // Kinds without a category of their own fall through to the script look; KindCount is listed
    // so the switch names every enumerator.
    switch (kind) {
    case Comment:
        return HtmlScan::HtmlComment;
    case String:
    case Template:
    case Value:
        return HtmlScan::HtmlAttributeValue;
    case Number:
        return HtmlScan::Bracket;
    case Keyword:
    case AtRule:
        return HtmlScan::HtmlKeyword;
    case Regex:
        return HtmlScan::UnknownTag;
    case Selector:
        return HtmlScan::HtmlTag;
    case Property:
        return HtmlScan::HtmlAttribute;
    case KindCount:
        break;
    }
    return HtmlScan::ScriptContent;
}

int LineState::pack() const
{
    // Bit 0 holds inStyle, bits 1-3 js, 4-5 css.inside, 6-8 css.depth and bit 9 css.value; for
    // example inStyle with JsTemplate (2), depth 1 and value gives 1 + 4 + 64 + 512 = 581.
    return int(inStyle) | int(js) << 1 | int(css.inside) << 4 | int(css.depth) << 6 | int(css.value) << 9;
}

LineState LineState::unpack(int bits)
{
    LineState s;
    s.inStyle = bits & 1;
    // Three bits can hold up to 7, but JsState ends at JsDoubleQuoted (4), so larger values are
    // clamped to a valid enumerator.
    s.js = JsState(std::min((bits >> 1) & 7, int(JsDoubleQuoted)));
    s.css.inside = quint8((bits >> 4) & 3);
    s.css.depth = quint8((bits >> 6) & 7);
    s.css.value = (bits >> 9) & 1;
    return s;
}

JsState colourJs(const char *t, int from, int to, JsState state, Base base, char *styles)
{
    int i = from;
    // Whether a "/" here would start a regular expression rather than divide.
    bool regexOk = true;
    // First finishes whatever the line before left open, from the line's first byte, then reads
    // plain code.
    switch (state) {
    case JsCode:
        break;
    case JsBlockComment: {
        const int e = endComment(t, i, to);
        // A comment still open at the line's end paints the whole rest and keeps the state for the
        // next line.
        if (e < 0) {
            paint(styles, i, to, base, Comment);
            return JsBlockComment;
        }
        paint(styles, i, e, base, Comment);
        i = e;
        break;
    }
    case JsTemplate:
    case JsSingleQuoted:
    case JsDoubleQuoted: {
        const char quote = state == JsTemplate ? '`' : state == JsSingleQuoted ? '\'' : '"';
        const Kind kind = state == JsTemplate ? Template : String;
        const int e = endQuoted(t, i, to, quote);
        if (e < 0) {
            paint(styles, i, to, base, kind);
            // A template literal spans lines freely, but a quoted string does so only when the
            // line ends in an unescaped backslash; otherwise the next line starts as code.
            return state == JsTemplate || continues(t, i, to) ? state : JsCode;
        }
        paint(styles, i, e, base, kind);
        i = e;
        // A finished string is an operand, so a "/" right after it divides.
        regexOk = false;
        break;
    }
    }
    bool afterDot = false; // a name after "." is a property, never a keyword
    while (i < to) {
        const uchar c = uchar(t[i]);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        // A line comment takes the rest of the line and never carries over.
        if (c == '/' && i + 1 < to && t[i + 1] == '/') {
            paint(styles, i, to, base, Comment);
            return JsCode;
        }
        if (c == '/' && i + 1 < to && t[i + 1] == '*') {
            const int e = endComment(t, i + 2, to);
            if (e < 0) {
                paint(styles, i, to, base, Comment);
                return JsBlockComment;
            }
            paint(styles, i, e, base, Comment);
            i = e;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            const Kind kind = c == '`' ? Template : String;
            // The search starts after the opening quote so that quote cannot close itself.
            const int e = endQuoted(t, i + 1, to, char(c));
            if (e < 0) {
                paint(styles, i, to, base, kind);
                if (c == '`')
                    return JsTemplate;
                return continues(t, i + 1, to) ? (c == '\'' ? JsSingleQuoted : JsDoubleQuoted) : JsCode;
            }
            paint(styles, i, e, base, kind);
            i = e;
            regexOk = false;
            afterDot = false;
            continue;
        }
        // A number begins with a digit or with a dot followed by a digit (.5); the scan then takes
        // name bytes and dots, so 0x1F, 1_000 and 1.5n stay one token.
        if (isDigit(c) || (c == '.' && i + 1 < to && isDigit(uchar(t[i + 1])))) {
            int k = i + 1;
            // A sign joins only right after an exponent's e: 1e-5 is one number, but in 0xE-1 the
            // x at i + 1 marks hex, so the '-' ends the number after 0xE.
            while (k < to) {
                const uchar d = uchar(t[k]);
                if (isNameChar(d) || d == '.')
                    ++k;
                else if ((d == '+' || d == '-') && (t[k - 1] == 'e' || t[k - 1] == 'E') &&
                         !(k - i >= 2 && (t[i + 1] == 'x' || t[i + 1] == 'X')))
                    ++k;
                else
                    break;
            }
            paint(styles, i, k, base, Number);
            i = k;
            regexOk = false;
            afterDot = false;
            continue;
        }
        if (isNameStart(c)) {
            int k = i + 1;
            while (k < to && isNameChar(uchar(t[k])))
                ++k;
            static const WordSet keywords(JsKeywords);
            static const WordSet regexAfter(RegexAfter);
            // Names longer than ten bytes skip the lookup because no keyword is longer; after a
            // dot, as in x.default, the name is a property and stays unpainted.
            const bool keyword = !afterDot && k - i <= 10 && keywords.contains(t + i, k - i);
            if (keyword)
                paint(styles, i, k, base, Keyword);
            // Only words after which an expression must follow let a "/" start a regex: after
            // return, /x/ is a regex, but after a plain name such as a it divides.
            regexOk = keyword && regexAfter.contains(t + i, k - i);
            afterDot = false;
            i = k;
            continue;
        }
        if (c == '/' && regexOk) {
            int e = endRegex(t, i + 1, to);
            // endRegex gives -1 for an unclosed literal, and the "/" then falls through to
            // punctuation; "//" never reaches here because it was taken as a comment. Name bytes
            // after the closing slash are the flags, e.g. gi.
            if (e > i + 1) {
                while (e < to && isNameChar(uchar(t[e])))
                    ++e;
                paint(styles, i, e, base, Regex);
                i = e;
                regexOk = false;
                afterDot = false;
                continue;
            }
        }
        // Punctuation: after a closing bracket a "/" divides, after anything else it may not.
        regexOk = !(c == ')' || c == ']' || c == '}');
        // Blanks are skipped with continue before this reset, so "x . default" still treats
        // default as a property.
        afterDot = c == '.';
        ++i;
    }
    // Every path that reaches the line's end outside a comment or string leaves nothing open.
    return JsCode;
}

namespace
{

// Inside a block, whether the statement at i is a nested rule ("a:hover { ...") rather than a
// declaration ("color: red;"): a "{" comes before any ";" or "}".
bool ruleAhead(const char *t, int i, int to)
{
    // Looks only to the line's end, so a statement with no '{', ';' or '}' left on the line counts
    // as a declaration.
    for (int k = i; k < to; ++k) {
        if (t[k] == '{')
            return true;
        if (t[k] == ';' || t[k] == '}')
            return false;
    }
    return false;
}

int cssNameEnd(const char *t, int i, int to)
{
    while (i < to && isCssNameChar(uchar(t[i])))
        ++i;
    return i;
}

} // namespace

CssState colourCss(const char *t, int from, int to, CssState state, Base base, char *styles,
                   bool declarationsOnly)
{
    CssState st = state;
    int i = from;
    if (st.inside == CssState::Comment) {
        const int e = endComment(t, i, to);
        if (e < 0) {
            paint(styles, i, to, base, Comment);
            return st;
        }
        paint(styles, i, e, base, Comment);
        i = e;
        st.inside = CssState::Code;
    } else if (st.inside != CssState::Code) {
        // An open string resumes with the quote that the state names.
        const int e = endQuoted(t, i, to, st.inside == CssState::SingleQuoted ? '\'' : '"');
        if (e < 0) {
            paint(styles, i, to, base, String);
            // Without a trailing unescaped backslash the string ends with the line and code
            // resumes on the next.
            if (!continues(t, i, to))
                st.inside = CssState::Code;
            return st;
        }
        paint(styles, i, e, base, String);
        i = e;
        st.inside = CssState::Code;
    }
    // Whether the statement at hand is a declaration; decided at each statement's start.
    bool decided = false;
    // A style attribute holds only declarations, so declaration starts true and the decision below
    // is never made.
    bool declaration = declarationsOnly;
    while (i < to) {
        const uchar c = uchar(t[i]);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < to && t[i + 1] == '*') {
            const int e = endComment(t, i + 2, to);
            if (e < 0) {
                paint(styles, i, to, base, Comment);
                st.inside = CssState::Comment;
                return st;
            }
            paint(styles, i, e, base, Comment);
            i = e;
            continue;
        }
        // The markup comment marks that old pages put around a style sheet mean nothing to CSS.
        if (c == '<' && to - i >= 4 && std::memcmp(t + i, "<!--", 4) == 0) {
            paint(styles, i, i + 4, base, Comment);
            i += 4;
            continue;
        }
        if (c == '-' && to - i >= 3 && std::memcmp(t + i, "-->", 3) == 0) {
            paint(styles, i, i + 3, base, Comment);
            i += 3;
            continue;
        }
        if (c == '\'' || c == '"') {
            const int e = endQuoted(t, i + 1, to, char(c));
            if (e < 0) {
                paint(styles, i, to, base, String);
                if (continues(t, i + 1, to))
                    st.inside = c == '\'' ? CssState::SingleQuoted : CssState::DoubleQuoted;
                return st;
            }
            paint(styles, i, e, base, String);
            i = e;
            continue;
        }
        if (c == '{' || c == '}' || c == ';') {
            // Depth stops at 7, the most its three packed bits hold. Any '{', '}' or ';' ends the
            // current statement, so the next token decides afresh.
            if (c == '{' && st.depth < 7)
                ++st.depth;
            else if (c == '}' && st.depth > 0)
                --st.depth;
            st.value = false;
            decided = false;
            ++i;
            continue;
        }
        // An @ word such as @media is painted whole and leaves the statement undecided, so the
        // token after it still decides.
        if (c == '@' && i + 1 < to && isCssNameChar(uchar(t[i + 1]))) {
            const int e = cssNameEnd(t, i + 1, to);
            paint(styles, i, e, base, AtRule);
            i = e;
            continue;
        }
        if (!declarationsOnly && !decided) {
            // At depth 0 every statement reads as selectors. Inside braces, a statement whose
            // value began on an earlier line stays a declaration; otherwise a '{' ahead marks a
            // nested rule.
            declaration = st.depth > 0 && (st.value || !ruleAhead(t, i, to));
            decided = true;
        }
        // Before the ':' only the property name is painted, and other bytes are stepped over.
        if (declaration && !st.value) {
            if (c == ':') {
                st.value = true;
                ++i;
            } else if (isCssNameChar(c)) {
                const int e = cssNameEnd(t, i, to);
                paint(styles, i, e, base, Property);
                i = e;
            } else {
                ++i;
            }
            continue;
        }
        // A number may start with a digit, with a dot and digit, or with a sign before either:
        // +.5em and -2px qualify, while the '-' of -webkit-box does not.
        const bool numberStart = isDigit(c) || (c == '.' && i + 1 < to && isDigit(uchar(t[i + 1]))) ||
                                 ((c == '+' || c == '-') && i + 1 < to &&
                                  (isDigit(uchar(t[i + 1])) || (t[i + 1] == '.' && i + 2 < to && isDigit(uchar(t[i + 2])))));
        if (numberStart) {
            int e = i + 1;
            while (e < to && (isDigit(uchar(t[e])) || t[e] == '.'))
                ++e;
            // A '%' ends the number; otherwise the name bytes right after the digits are the unit,
            // so 10px and 1.5em are each painted whole.
            if (e < to && t[e] == '%')
                ++e;
            else
                e = cssNameEnd(t, e, to); // the unit
            paint(styles, i, e, base, Number);
            i = e;
            continue;
        }
        if (declaration) {
            // Outside declarations # begins an id selector; here it is a colour such as #ff0000
            // and takes the number look.
            if (c == '#') {
                const int e = cssNameEnd(t, i + 1, to);
                paint(styles, i, e, base, Number);
                i = e;
            } else if (c == '!') {
                int e = i + 1;
                while (e < to && isBlank(uchar(t[e])))
                    ++e;
                const int end = cssNameEnd(t, e, to);
                paint(styles, i, end, base, end > e ? Keyword : Value);
                i = std::max(end, i + 1);
            } else if (isCssNameChar(c)) {
                const int e = cssNameEnd(t, i, to);
                paint(styles, i, e, base, Value);
                i = e;
            } else {
                ++i;
            }
            continue;
        }
        // A selector: everything up to a blank, a comma, a combinator or a brace.
        if (c == ',' || c == '>' || c == '+' || c == '~' || c == ')' || c == '(') {
            ++i;
            continue;
        }
        int e = i + 1;
        while (e < to) {
            const char d = t[e];
            if (isBlank(uchar(d)) || d == ',' || d == '{' || d == '}' || d == ';' || d == '>' || d == '+' ||
                d == '~' || d == '\'' || d == '"' || (d == '/' && e + 1 < to && t[e + 1] == '*'))
                break;
            ++e;
        }
        paint(styles, i, e, base, Selector);
        i = e;
    }
    return st;
}

namespace
{

int styleElement()
{
    // Looked up once, on the first call, and kept for all later lines.
    static const int index = HtmlScan::findElement("STYLE", 5, false);
    return index;
}

// Where "</style" ends the element's content (followed by a blank, "/", ">" or the line's
// end, as a browser reads it), or length.
int styleEnd(const char *t, int from, int length)
{
    // k + 7 <= length leaves room for the seven bytes of "</style", and memchr jumps straight to
    // the next '<'.
    for (int k = from; k + 7 <= length; ++k) {
        const void *lt = std::memchr(t + k, '<', size_t(length - k));
        if (!lt)
            break;
        k = int(static_cast<const char *>(lt) - t);
        if (k + 7 > length)
            break;
        // The name is matched without case, so </STYLE> ends the element too; "</styles" does not,
        // since the byte after the name must be a blank, '/', '>' or the line's end.
        if (t[k + 1] == '/' && (t[k + 2] | 0x20) == 's' && (t[k + 3] | 0x20) == 't' && (t[k + 4] | 0x20) == 'y' &&
            (t[k + 5] | 0x20) == 'l' && (t[k + 6] | 0x20) == 'e') {
            if (k + 7 == length || isBlank(uchar(t[k + 7])) || t[k + 7] == '/' || t[k + 7] == '>')
                return k;
        }
    }
    return length;
}

enum class AttrKind { Other, Css, Js };

AttrKind attrKind(const char *t, int from, int to)
{
    // Blanks before the name are skipped, and the name ends at the first byte no CSS name takes,
    // such as '='.
    while (from < to && isBlank(uchar(t[from])))
        ++from;
    int end = from;
    while (end < to && isCssNameChar(uchar(t[end])))
        ++end;
    const int n = end - from;
    // Matched without case, so STYLE and Style count as well.
    if (n == 5 && (t[from] | 0x20) == 's' && (t[from + 1] | 0x20) == 't' && (t[from + 2] | 0x20) == 'y' &&
        (t[from + 3] | 0x20) == 'l' && (t[from + 4] | 0x20) == 'e')
        return AttrKind::Css;
    // More than two bytes are required, so onclick or onload is JavaScript but an attribute named
    // just on is not.
    if (n > 2 && (t[from] | 0x20) == 'o' && (t[from + 1] | 0x20) == 'n')
        return AttrKind::Js;
    return AttrKind::Other;
}

} // namespace

LineState colourLine(const char *text, int length, HtmlScan::State lineStart,
                     const std::vector<HtmlScan::Mark> &marks, LineState in, char *styles)
{
    using namespace HtmlScan;
    LineState st = in;
    // The script's state goes on only while the line starts inside it.
    if (!(lineStart.code == Script && lineStart.context == 0))
        st.js = JsCode;
    int done = 0; // styles before this are final

    // A STYLE element's content up to its end tag: CSS on the script look.
    auto styleContent = [&](int from) {
        // The whole content range first takes the plain script look, then CSS paints its pieces
        // over it. An end tag on this line closes the element and drops its CSS state, and done
        // keeps later marks from recolouring the content.
        const int end = styleEnd(text, from, length);
        if (end > from) {
            std::memset(styles + from, ScriptContent, size_t(end - from));
            st.css = colourCss(text, from, end, st.css, ScriptBase, styles);
        }
        if (end < length) {
            st.inStyle = false;
            st.css = CssState();
        }
        done = end;
    };
    // A line that starts inside a STYLE element colours that content from byte 0 before any mark
    // is read; outside such an element, whether never in one or just closed, the CSS state is
    // reset.
    if (st.inStyle)
        styleContent(0);
    if (!st.inStyle)
        st.css = CssState();

    // In an opening STYLE tag; its content begins after the tag's ">".
    bool styleTag = (lineStart.code == InTag || lineStart.code == AttrName || lineStart.code == AttrValue) &&
                    lineStart.context == styleElement();
    int attrFrom = -1, attrTo = -1; // the last attribute name seen
    // Starts as the state the line opened in, so a Plain mark can tell whether it follows a '>'.
    quint16 previous = lineStart.code;
    for (size_t k = 0; k < marks.size(); ++k) {
        const State &s = marks[k].state;
        const int start = marks[k].pos;
        // Each mark covers the bytes up to the next mark's position, and the last one covers up to
        // the line's end.
        const int to = k + 1 < marks.size() ? marks[k + 1].pos : length;
        // Marks inside a STYLE element's content coloured above mean nothing here.
        if (start < done && to <= done)
            continue;
        // A mark that begins inside the already coloured STYLE content is clipped to start after
        // it.
        const int from = std::max(start, done);
        const quint16 code = s.code;
        switch (code) {
        case ElementName:
            // The name's mark of an end tag takes in its "/".
            styleTag = s.context == styleElement() && from < length && text[from] != '/' &&
                       !(from > 0 && text[from - 1] == '/');
            break;
        case AfterLt:
            // A new '<' starts another tag, so a STYLE tag seen before no longer applies.
            styleTag = false;
            break;
        case Script:
            // Only Script marks with context 0 are coloured as JavaScript; when such a mark is the
            // line's first, it continues the state carried over.
            if (s.context == 0 && to > from) {
                if (k > 0)
                    st.js = JsCode; // a script that begins on this line
                st.js = colourJs(text, from, to, st.js, ScriptBase, styles);
            }
            break;
        case AttrName:
            // Only the most recent name is kept, and the value mark that follows pairs with it.
            attrFrom = from;
            attrTo = to;
            break;
        case AttrValue:
            if (attrFrom >= 0 && to > from) {
                const AttrKind kind = attrKind(text, attrFrom, attrTo);
                if (kind != AttrKind::Other) {
                    int a = from;
                    while (a < to && isBlank(uchar(text[a])))
                        ++a;
                    int b = to;
                    // Leading blanks and a surrounding pair of quotes are cut off, so
                    // style="color: red" hands colourCss only color: red; an unquoted value is
                    // used as it stands.
                    if (a < to && (text[a] == '"' || text[a] == '\'')) {
                        const char q = text[a];
                        ++a;
                        if (b > a && text[b - 1] == q)
                            --b;
                    }
                    // Attribute code always starts fresh (CSS at depth 1 outside any value,
                    // JavaScript as plain code), and its returned state is dropped, so nothing
                    // carries to the next line.
                    if (kind == AttrKind::Css)
                        colourCss(text, a, b, CssState{CssState::Code, 1, false}, AttributeBase, styles, true);
                    else
                        colourJs(text, a, b, JsCode, AttributeBase, styles);
                }
            }
            // Clearing the name means a later value mark without a name of its own is not coloured
            // by this one.
            attrFrom = -1;
            break;
        case Plain:
            // Right after the ">" of an opening STYLE tag (on this line or, when the tag ends
            // the line, from the next one on).
            if (styleTag && previous == CloseBracket) {
                styleTag = false;
                st.inStyle = true;
                // The element's CSS starts clean, whatever an earlier element left.
                st.css = CssState();
                styleContent(from);
            }
            break;
        default:
            break;
        }
        previous = code;
    }
    return st;
}

} // namespace EmbeddedCode
