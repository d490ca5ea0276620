/*
 * Rewrites classic presentational HTML as HTML5. A lookup table maps element and attribute pairs
 * to a ValueForm and a CSS template. declarations() turns one value into CSS through its form, and
 * startTag() builds a start tag by sending each attribute either to one style list or to an
 * escaped plain attribute. Typed values pass through cssString or cssToken for CSS and through
 * attributeValue or urlValue for attribute text. parseAttributes, convertStartTag and
 * convertEndTag run fixed classic tag text through the same path.
 */
#include "document/html5markup.h"

#include <QStringList>

namespace Html5Markup
{

const QList<Mapping> &mappings()
{
    using F = ValueForm;
    // Row order matters because mappingFor takes the first match. Element rows such as img width
    // (Keep) and table align (BlockAlign) must come before the "*" rows, or img width would become
    // CSS width. The static table is built on the first call.
    static const QList<Mapping> table = {
        // The page: colours and margins of the body; its link colours are page-wide rules
        // in the head's style element, written by the body's own writer.
        {"body", "text", F::Colour, "color: %1"},
        {"body", "bgproperties", F::Fixed, "background-attachment: fixed"},
        {"body", "topmargin", F::Length, "margin-top: %1"},
        {"body", "leftmargin", F::Length, "margin-left: %1"},
        {"body", "link", F::Drop, ""},
        {"body", "alink", F::Drop, ""},
        {"body", "vlink", F::Drop, ""},
        // Text
        {"font", "size", F::FontSize, "font-size: %1"},
        {"font", "color", F::Colour, "color: %1"},
        {"font", "face", F::Fonts, "font-family: %1"},
        // Tables: the cell padding is written on each cell by the table's writer.
        {"table", "align", F::BlockAlign, ""},
        {"table", "border", F::Length, "border: %1 solid"},
        {"table", "bordercolor", F::Colour, "border-color: %1"},
        {"table", "bordercolordark", F::Drop, ""},
        {"table", "bordercolorlight", F::Drop, ""},
        {"table", "cellspacing", F::Length, "border-spacing: %1"},
        {"table", "cellpadding", F::Drop, ""},
        // Pictures, and the picture button of forms
        {"img", "align", F::ImageAlign, ""},
        {"input", "align", F::ImageAlign, ""},
        {"img", "border", F::Length, "border: %1 solid"},
        {"input", "border", F::Length, "border: %1 solid"},
        {"img", "width", F::Keep, ""},
        {"img", "height", F::Keep, ""},
        {"input", "width", F::Keep, ""},
        {"input", "height", F::Keep, ""},
        {"iframe", "width", F::Keep, ""},
        {"iframe", "height", F::Keep, ""},
        {"iframe", "frameborder", F::Drop, ""},
        {"iframe", "scrolling", F::Drop, ""},
        {"*", "hspace", F::Length, "margin-left: %1; margin-right: %1"},
        {"*", "vspace", F::Length, "margin-top: %1; margin-bottom: %1"},
        // Rules
        {"hr", "size", F::Length, "height: %1"},
        {"hr", "color", F::Colour, "color: %1; background-color: %1"},
        {"hr", "noshade", F::Fixed, "border-style: solid"},
        // Lists: ol keeps its type (1, A, a, I, i), ul's becomes the marker's style.
        {"ul", "type", F::Keyword, "list-style-type: %1"},
        // Anchors are named by their id.
        {"a", "name", F::Rename, "id"},
        // Any element
        {"*", "bgcolor", F::Colour, "background-color: %1"},
        {"*", "background", F::Url, "background-image: %1"},
        {"*", "width", F::Length, "width: %1"},
        {"*", "height", F::Length, "height: %1"},
        {"*", "align", F::TextAlign, "text-align: %1"},
        {"*", "valign", F::Keyword, "vertical-align: %1"},
        {"*", "nowrap", F::Fixed, "white-space: nowrap"},
    };
    return table;
}

const Mapping *mappingFor(QStringView element, QStringView attribute)
{
    // Linear scan in table order; the element compares case-insensitively, and "*" matches any
    // element.
    for (const Mapping &m : mappings()) {
        const QLatin1String e(m.element);
        if ((e == QLatin1String("*") || element.compare(e, Qt::CaseInsensitive) == 0) &&
            attribute.compare(QLatin1String(m.attribute), Qt::CaseInsensitive) == 0)
            return m.form == ValueForm::Keep ? nullptr : &m;
    }
    return nullptr;
}

bool isObsoleteElement(QStringView element)
{
    for (const char *name : {"blink", "applet", "frameset", "frame", "noframes", "marquee"})
        if (element.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString cssString(const QString &typed)
{
    QString s = QStringLiteral("'");
    for (QChar c : typed) {
        // A backslash or single quote is preceded by a backslash so it cannot end the string.
        if (c == u'\\' || c == u'\'') {
            s += u'\\';
            s += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // A line break or other control as its code point, ended by a blank.
            s += QStringLiteral("\\") + QString::number(c.unicode(), 16) + QStringLiteral(" ");
        } else {
            s += c;
        }
    }
    return s + u'\'';
}

QString cssToken(const QString &typed)
{
    QString s;
    // Keeps only letters, digits and the listed characters. Quotes, ';', ':', braces and '<' are
    // dropped, so "red; x" becomes "red x".
    for (QChar c : typed.trimmed())
        if (c.isLetterOrNumber() || QStringView(u"#%.-+_ ,()").contains(c))
            s += c;
    return s;
}

namespace
{

bool isNumber(QStringView s)
{
    // Empty is not a number, so a blank length goes to cssToken, yields empty, and its declaration
    // is dropped.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

QString length(const QString &value)
{
    const QString v = value.trimmed();
    if (isNumber(v))
        return v.toInt() == 0 ? QStringLiteral("0") : QString::number(v.toInt()) + QStringLiteral("px");
    return cssToken(v);
}

QString fontSize(const QString &value)
{
    static const char *const keywords[] = {"x-small", "small",    "medium",   "large",
                                           "x-large", "xx-large", "xxx-large"};
    const QString v = value.trimmed();
    bool ok = false;
    int n = v.toInt(&ok); // "+2" reads as 2
    if (!ok)
        return cssToken(v);
    // "+2" gives 2+3=5, index 4, "x-large"; "-1" gives 2, "small". "9" clamps to 7 ("xxx-large")
    // and "0" clamps to 1 ("x-small").
    if (v.startsWith(u'+') || v.startsWith(u'-'))
        n += 3; // relative to the normal size, 3
    return QLatin1String(keywords[qBound(1, n, 7) - 1]);
}

QString fonts(const QString &value)
{
    static const QStringList generic = {QStringLiteral("serif"),     QStringLiteral("sans-serif"),
                                        QStringLiteral("monospace"), QStringLiteral("cursive"),
                                        QStringLiteral("fantasy"),   QStringLiteral("system-ui")};
    QStringList families;
    for (const QString &part : value.split(u',')) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        // Generic families are lowercased and left bare, others are quoted; "Arial,, SANS-SERIF"
        // becomes "'Arial', sans-serif", since empty parts are skipped.
        families << (generic.contains(name, Qt::CaseInsensitive) ? name.toLower() : cssString(name));
    }
    return families.join(QStringLiteral(", "));
}

} // namespace

QString declarations(const Mapping &m, const QString &value)
{
    // The trimmed, lowercased value serves the keyword-like forms; Length, Colour, Url, Fonts and
    // FontSize read the original value.
    const QString v = value.trimmed().toLower();
    QString css;
    switch (m.form) {
    case ValueForm::Keep:
    case ValueForm::Drop:
    case ValueForm::Rename:
        // These forms give no CSS; startTag writes Rename itself.
        return QString();
    case ValueForm::Fixed:
        // The template is used as is, whatever the value.
        return QLatin1String(m.css);
    case ValueForm::Length:
        css = length(value);
        break;
    case ValueForm::Colour:
        css = cssToken(value); // "#RRGGBB" keeps the case it was written in
        break;
    case ValueForm::Keyword:
        css = cssToken(v);
        break;
    case ValueForm::Url:
        // Blanks become %20 before quoting: "my bg.gif" becomes url('my%20bg.gif').
        css = QStringLiteral("url(") + cssString(QString(value).replace(QLatin1Char(' '), QLatin1String("%20"))) + u')';
        break;
    case ValueForm::Fonts:
        css = fonts(value);
        break;
    case ValueForm::FontSize:
        css = fontSize(value);
        break;
    case ValueForm::TextAlign:
        if (v == u"middle")
            css = QStringLiteral("center");
        else if (v == u"left" || v == u"center" || v == u"right" || v == u"justify")
            css = v;
        // Any other value, such as "char", leaves css empty and the attribute gives no
        // declaration.
        break;
    case ValueForm::BlockAlign:
        if (v == u"center" || v == u"middle")
            return QStringLiteral("margin-left: auto; margin-right: auto");
        if (v == u"right")
            return QStringLiteral("margin-left: auto");
        if (v == u"left")
            return QStringLiteral("margin-right: auto");
        // These rows have an empty template, so results are returned whole; unknown values give
        // nothing.
        return QString();
    case ValueForm::ImageAlign:
        if (v == u"left" || v == u"right")
            return QStringLiteral("float: ") + v;
        if (v == u"top")
            return QStringLiteral("vertical-align: top");
        if (v == u"middle" || v == u"absmiddle")
            return QStringLiteral("vertical-align: middle");
        if (v == u"absbottom")
            return QStringLiteral("vertical-align: bottom");
        if (v == u"texttop")
            return QStringLiteral("vertical-align: text-top");
        if (v == u"bottom" || v == u"baseline")
            return QStringLiteral("vertical-align: baseline");
        return QString();
    }
    // arg fills every %1, so hspace "4" gives "margin-left: 4px; margin-right: 4px". An empty
    // value gives no declaration rather than "color: ".
    return css.isEmpty() ? QString() : QLatin1String(m.css).arg(css);
}

QString joinDeclarations(const QStringList &declarations)
{
    // Dropping empty entries avoids "; ;" from attributes that gave no CSS or an empty extraStyle.
    QStringList parts;
    for (const QString &d : declarations)
        if (!d.isEmpty())
            parts << d;
    return parts.join(QStringLiteral("; "));
}

namespace
{

// Whether text at i ("&...") is a character reference: "&name;", "&#digits;" or "&#xhex;".
bool startsReference(const QString &text, int i)
{
    // Starts just after the '&'.
    int j = i + 1;
    if (j < text.size() && text.at(j) == u'#') {
        ++j;
        const bool hex = j < text.size() && (text.at(j) == u'x' || text.at(j) == u'X');
        if (hex)
            ++j;
        const int digits = j;
        // Only ASCII digits count, so digits of other scripts do not make a reference.
        while (j < text.size() && (hex ? isxdigit(text.at(j).unicode()) : text.at(j).isDigit()) &&
               text.at(j).unicode() < 128)
            ++j;
        // At least one digit and a closing ';' are needed: "&#;" and "&#12" fail.
        return j > digits && j < text.size() && text.at(j) == u';';
    }
    const int name = j;
    while (j < text.size() && text.at(j).unicode() < 128 && text.at(j).isLetterOrNumber())
        ++j;
    // The name must start with a letter and end in ';': "&copy;" passes, "&1;" and "& x" fail.
    // When no character was read, the j > name test stops before text.at(name).
    return j > name && text.at(name).isLetter() && j < text.size() && text.at(j) == u';';
}

} // namespace

QString attributeValue(const QString &typed)
{
    QString text;
    text.reserve(typed.size());
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == u'"')
            text += QLatin1String("&quot;");
        else if (c == u'&' && !startsReference(typed, i))
            text += QLatin1String("&amp;");
        else
            text += c;
    }
    return text;
}

QString urlValue(const QString &typed)
{
    QString text = typed.trimmed();
    // Trims, then turns inner blanks into %20 before the attribute escaping.
    text.replace(QLatin1Char(' '), QLatin1String("%20"));
    return attributeValue(text);
}

namespace
{

QString modernName(const QString &element)
{
    // Callers pass the element already lowercased.
    if (element == u"font")
        return QStringLiteral("span");
    if (element == u"center")
        return QStringLiteral("div");
    if (element == u"strike")
        return QStringLiteral("s");
    return element;
}

} // namespace

QString startTag(const QString &element, const Attributes &attributes, const QString &extraStyle)
{
    // The lowercased name serves both the table lookup and modernName.
    const QString classic = element.toLower();
    QString tag = QStringLiteral("<") + modernName(classic);
    QStringList style;
    // Placed first, so it comes before extraStyle and the attributes' declarations in the style.
    if (classic == u"center")
        style << QStringLiteral("text-align: center");
    style << extraStyle;
    for (const auto &[name, value] : attributes) {
        const QString n = name.toLower();
        const Mapping *m = mappingFor(classic, n);
        if (!m) {
            tag += QStringLiteral(" ") + n;
            // Address attributes take urlValue, so their blanks become %20.
            const bool address = n == u"src" || n == u"href" || n == u"action" || n == u"usemap";
            // A null value writes the attribute bare, with no "=".
            if (!value.isNull())
                tag += QStringLiteral("=\"") + (address ? urlValue(value) : attributeValue(value)) + u'"';
        } else if (m->form == ValueForm::Rename) {
            // a name="top" becomes id="top".
            tag += QStringLiteral(" ") + QLatin1String(m->css) + QStringLiteral("=\"") + attributeValue(value) + u'"';
        } else {
            // Drop rows and unusable values add an empty entry, which joinDeclarations discards,
            // so the attribute vanishes.
            style << declarations(*m, value);
        }
    }
    const QString css = joinDeclarations(style);
    if (!css.isEmpty())
        tag += QStringLiteral(" style=\"") + attributeValue(css) + u'"';
    return tag + u'>';
}

QString endTag(const QString &element)
{
    return QStringLiteral("</") + modernName(element.toLower()) + u'>';
}

namespace
{

bool isTagBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

Attributes parseAttributes(QStringView text)
{
    Attributes result;
    int i = 0;
    // With a leading '<', the element name is skipped; bare attribute text is read from its start.
    if (text.startsWith(u'<')) {
        i = 1;
        while (i < text.size() && !isTagBlank(text[i]) && text[i] != u'>')
            ++i;
    }
    for (;;) {
        while (i < text.size() && isTagBlank(text[i]))
            ++i;
        // Parsing stops at '>', at a '/' where a name would start, or at the end.
        if (i >= text.size() || text[i] == u'>' || text[i] == u'/')
            break;
        const int nameStart = i;
        while (i < text.size() && !isTagBlank(text[i]) && text[i] != u'=' && text[i] != u'>')
            ++i;
        const QString name = text.mid(nameStart, i - nameStart).toString().toLower();
        QString value;
        if (i < text.size() && text[i] == u'=') {
            ++i;
            // A quoted value runs to the matching quote; an unclosed quote runs to the end of the
            // text.
            if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i++];
                const int start = i;
                while (i < text.size() && text[i] != quote)
                    ++i;
                value = text.mid(start, i - start).toString();
                // Steps past the closing quote.
                if (i < text.size())
                    ++i;
            } else {
                const int start = i;
                while (i < text.size() && !isTagBlank(text[i]) && text[i] != u'>')
                    ++i;
                value = text.mid(start, i - start).toString();
            }
            // A written '=' always gives a non-null value, so name="" is never taken for a bare
            // boolean attribute.
            if (value.isNull())
                value = QStringLiteral("");
        }
        result.append({name, value});
    }
    return result;
}

QString convertStartTag(QStringView classicTag)
{
    // Assumes a leading '<' and reads the element name from index 1.
    int end = 1;
    while (end < classicTag.size() && !isTagBlank(classicTag[end]) && classicTag[end] != u'>')
        ++end;
    const QString element = classicTag.mid(1, end - 1).toString().toLower();
    // An empty result tells the caller to leave the tag out.
    if (isObsoleteElement(element))
        return QString();
    return startTag(element, parseAttributes(classicTag));
}

QString convertEndTag(QStringView classicTag)
{
    QStringView name = classicTag;
    // Strips "</" and ">" when present; endTag lowercases and renames what remains.
    if (name.startsWith(u"</"))
        name = name.mid(2);
    if (name.endsWith(u'>'))
        name.chop(1);
    return endTag(name.toString());
}

} // namespace Html5Markup
