#pragma once

#include <QtGlobal>

#include <vector>

// The HTML scanner: one paragraph (line, without its line break) and the state in force at
// its start in; the places where a style begins and the state at its end out. No widget,
// no copy of the text: it reads the bytes it is given. All syntax is ASCII, so the text may
// be UTF-8 and positions are byte offsets.
namespace HtmlScan
{

// State codes, kept in every mark and carried from one paragraph to the next.
enum Code : quint8 {
    Plain = 0,       // plain text (the all-zero mark)
    InTag = 1,       // opening tag of a known element that takes attributes, after its name
    Script = 2,      // script element content or a "<%" ... "%>" block
    Comment = 3,     // "<!--" ... "-->"
    AfterLt = 4,     // just after the "<" of a tag
    ElementName = 5, // the name of a known element
    RawTag = 6,      // rest of a tag without attribute colouring
    CloseBracket = 7,
    AttrName = 8,
    AttrValue = 9,
};

// Categories of the highlighter's style records, in their published order; None is the
// editor's own colours.
enum Category : quint8 {
    None = 0,
    Bracket,
    DefaultText,
    HtmlKeyword,
    HtmlTag,
    HtmlComment,
    HtmlAttribute,
    HtmlAttributeValue,
    ScriptTag,
    ScriptContent,
    UnknownTag,
    CategoryCount
};

Category categoryOf(quint8 code);

// Context numbers relative to the highlighter's base: the element's index, or one of these.
inline constexpr int CommentContext = 106;
inline constexpr int UnknownTagContext = 107;
inline constexpr int ServerScriptContext = 108;
inline constexpr int MaxDepth = 15;

struct Element {
    const char *name;
    bool takesAttributes;
    bool hasClosingTag;
};
inline constexpr int ElementCount = 106;
const Element &element(int index);
// Index of the element a tag name stands for (compared in ASCII capitals), or -1; a closing
// tag matches only elements that have one. An element of the living standard missing from
// the classic table (SECTION, VIDEO, ...) gives the index of the one it is coloured like.
int findElement(const char *name, int length, bool closing);

// The mark in force: what a paragraph's end hands to the next paragraph.
struct State {
    // Wider than the values need: byte-sized fields may alias anything, which would keep the
    // compiler from holding the mark list's bounds in registers while marks are written.
    quint16 code = Plain;
    quint16 context = 0; // relative to the base
    qint16 depth = -1;   // -1: no context open

    bool operator==(const State &o) const
    {
        return code == o.code && context == o.context && depth == o.depth;
    }
    bool operator!=(const State &o) const { return !(*this == o); }

    // A compact form for an editor's per-line integer; 0 is the plain state.
    int pack() const { return code | (context << 4) | ((depth + 1) << 11); }
    static State unpack(int v);
};

struct Mark {
    int pos;
    State state;
};

// Settles one paragraph the way the editor drives the highlighter: at each scan point it
// asks for the end of the context in force, then for a new start before that end, and goes
// on from where the found construct stops. `marks` receives the marks in position order
// (the first one, at 0, is the state carried in; of several at one position the last is in
// force). Returns the state at the paragraph's end.
State scanParagraph(const char *text, int length, State start, std::vector<Mark> &marks);
// The same, step by step as the editor drives a highlighter, one construct per step; slower,
// and the measure the one-pass scan is checked against.
State scanParagraphReference(const char *text, int length, State start, std::vector<Mark> &marks);

// Convenience: the category of every byte of the paragraph.
State categorize(const char *text, int length, State start, std::vector<quint8> &categories);

} // namespace HtmlScan
