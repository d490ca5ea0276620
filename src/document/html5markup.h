#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// How the markup of classic pages is written in HTML5 pages: one table turns each classic
// presentational attribute into CSS (or keeps it, lower case), and the few classic elements
// that HTML5 dropped into their modern form. Every HTML5 writer (tag commands, dialogs,
// templates) builds its start tags here, so the same classic field always becomes the same CSS.
namespace Html5Markup
{

// Attributes in the order written: name (lower case) and value. A null value is a boolean
// attribute written bare ("controls"); an empty one is written as name="".
using Attributes = QList<QPair<QString, QString>>;

// How a classic attribute's value becomes a CSS value.
enum class ValueForm {
    Keep,       // not CSS: the attribute stays, lower case
    Drop,       // no HTML5 or CSS meaning (browser-specific); left out
    Rename,     // the attribute stays under the name in css ("name" on "a" becomes "id")
    Length,     // a number is pixels ("5" -> "5px"), "0" stays "0", "50%" stays
    Colour,     // "#RRGGBB" or a colour name, as given
    Keyword,    // lower case
    Url,        // url('...'), quoted for CSS
    Fonts,      // a comma-separated family list, each name quoted unless generic
    FontSize,   // HTML sizes 1..7 and +n/-n to the CSS keywords x-small .. xxx-large
    TextAlign,  // left/center/right/justify; "none" is dropped
    BlockAlign, // of a table: centre and right by auto margins
    ImageAlign, // left/right float, the others vertical-align
    Fixed,      // the declarations in css, whatever the value (a flag such as NOSHADE)
};

struct Mapping {
    const char *element;   // lower case; "*" for every element
    const char *attribute; // the classic attribute, lower case
    ValueForm form;
    const char *css; // declarations with %1 for the value (or the new name for Rename)
};

// The whole table, most specific rows first.
const QList<Mapping> &mappings();
// The row for an attribute of an element; nullptr when the attribute is simply kept.
const Mapping *mappingFor(QStringView element, QStringView attribute);

// HTML5 has no element for these (blink, applet, frameset, frame, noframes, marquee).
bool isObsoleteElement(QStringView element);

// A value typed by the user, made safe for a CSS declaration inside a style attribute: as a
// CSS string in single quotes, with \, ', line breaks and other controls escaped, so that
// neither ";" nor "}" nor a quote can end the declaration.
QString cssString(const QString &typed);
// A bare CSS token from a typed value (a length, a keyword, a colour): characters that could
// end the declaration or the attribute are removed.
QString cssToken(const QString &typed);
// The declarations a mapped attribute gives, or an empty text when it gives none.
QString declarations(const Mapping &mapping, const QString &value);
// "a: b; c: d", joining non-empty declarations.
QString joinDeclarations(const QStringList &declarations);

// A value inside a double-quoted attribute of an HTML5 page: `"` becomes "&quot;" (as in
// classic pages) and an "&" that starts no character reference becomes "&amp;"; character
// references the user typed ("&eacute;", "&#233;") stay theirs.
QString attributeValue(const QString &typed);
// The same for an address (href, src, action): blanks, which an address may not hold, are
// written as %20.
QString urlValue(const QString &typed);

// The HTML5 start tag for a classic element and its classic attributes: font becomes span,
// center a div, strike s; presentational attributes become one style attribute, written
// last, after extraStyle's declarations; the rest stay, lower case, with double quotes.
QString startTag(const QString &element, const Attributes &attributes, const QString &extraStyle = QString());
// The end tag that closes startTag(element, ...).
QString endTag(const QString &element);

// The attributes of a classic start tag's text ("<TD ROWSPAN=2 width=\"36%\">" or only
// "rowspan=\"2\""), names lower case, values unquoted; for our own fixed markup.
Attributes parseAttributes(QStringView tagText);
// Our own fixed classic start tag written for an HTML5 page ("<FONT SIZE=\"+1\">" ->
// "<span style=\"font-size: large\">"); an empty text for an element HTML5 does not have.
QString convertStartTag(QStringView classicTag);
// "</FONT>" -> "</span>", "</CENTER>" -> "</div>".
QString convertEndTag(QStringView classicTag);

} // namespace Html5Markup
