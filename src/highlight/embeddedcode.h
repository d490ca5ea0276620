#pragma once

#include "htmlscanner.h"

#include <QtGlobal>

#include <vector>

// CSS and JavaScript inside a page, coloured in a second pass over the styles the HTML scanner
// gave a line: the content of STYLE elements and of style attributes as CSS, the content of
// SCRIPT elements and of on... attributes as JavaScript. The scanner's states and marks are
// only read. Like the scanner it reads bytes (all syntax is ASCII) and works one line at a
// time, with a small state carried from one line to the next.
namespace EmbeddedCode
{

// What a piece of embedded code is.
enum Kind : quint8 {
    Comment,
    String,
    Template, // a JavaScript template literal
    Number,   // numbers, CSS numbers with their unit and #rrggbb colours
    Keyword,  // JavaScript keywords and literals; CSS "!important"
    Regex,    // a JavaScript regular expression literal
    Selector, // CSS selectors
    Property, // CSS property names
    Value,    // CSS words in values
    AtRule,   // CSS @ rules
    KindCount
};

// The look each kind starts from: the scanner's script content, or an attribute value.
enum Base : quint8 { ScriptBase, AttributeBase, BaseCount };

// Style numbers follow the scanner's categories.
inline constexpr int FirstStyle = HtmlScan::CategoryCount;
inline constexpr int StyleCount = BaseCount * KindCount;
inline constexpr int styleOf(Base base, Kind kind)
{
    return FirstStyle + base * KindCount + kind;
}
// The category whose colour a kind takes, where the palette gives that category one.
HtmlScan::Category sourceCategory(Kind kind);

// Inside a JavaScript text, where a line ends.
enum JsState : quint8 { JsCode, JsBlockComment, JsTemplate, JsSingleQuoted, JsDoubleQuoted };
// Inside a CSS text, where a line ends.
struct CssState {
    enum Inside : quint8 { Code, Comment, SingleQuoted, DoubleQuoted };
    quint8 inside = Code;
    quint8 depth = 0;    // open "{" (at most 7 counted)
    bool value = false;  // after a property's ":", before its ";" or "}"
    bool operator==(const CssState &o) const
    {
        return inside == o.inside && depth == o.depth && value == o.value;
    }
};

// What carries from one line to the next, beside the scanner's own state.
struct LineState {
    bool inStyle = false; // in a STYLE element's content
    JsState js = JsCode;
    CssState css;
    // Packed into the bits of an editor's line state above the scanner's 16.
    int pack() const;
    static LineState unpack(int bits);
    bool operator==(const LineState &o) const { return inStyle == o.inStyle && js == o.js && css == o.css; }
};

// Colours the code from..to of text (one line, no break), writing the styles of the pieces it
// recognises into styles (indexed like text) and leaving the rest as it was.
JsState colourJs(const char *text, int from, int to, JsState state, Base base, char *styles);
// declarationsOnly: a style attribute, a list of declarations without selectors or braces.
CssState colourCss(const char *text, int from, int to, CssState state, Base base, char *styles,
                   bool declarationsOnly = false);

// The second pass over one line: text, its length, the scanner's state at its start and the
// marks the scanner gave it, the state the line before handed on, and the line's styles as
// the scanner's categories set them (changed in place). Returns the state for the next line.
LineState colourLine(const char *text, int length, HtmlScan::State lineStart,
                     const std::vector<HtmlScan::Mark> &marks, LineState in, char *styles);

} // namespace EmbeddedCode
