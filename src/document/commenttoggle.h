#pragma once

#include <QString>

// Putting text in a comment and taking it out again, as plain text in and text out.
namespace CommentToggle
{

// The comment marks of a kind of text.
enum class Syntax {
    Html,   // "<!-- ... -->" around the text
    Css,    // "/* ... */" around the text
    Script, // "// " before each line
};

// Around a block: text already wrapped in the marks (blanks around it aside) is unwrapped,
// the blank just inside each mark going with it; any other text is wrapped, its leading and
// trailing blanks staying outside the marks.
QString toggleBlock(const QString &text, const QString &open, const QString &close);
// Whole lines (CR LF between them): when every line that is not blank starts with "//" after
// its indentation, one "//" (and a blank after it) comes off each; otherwise "// " goes in at
// the smallest indentation of those lines. Blank lines stay as they are.
QString toggleLines(const QString &lines);
// The one that suits the syntax.
QString toggle(const QString &text, Syntax syntax);

} // namespace CommentToggle
