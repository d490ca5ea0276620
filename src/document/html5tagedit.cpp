/*
 * Bridges HTML5 start tags and dialogs that work in classic attributes. classicView parses a tag's
 * style and, for each table row that applies to the element, recovers the classic value through
 * classicValue, adding it as an attribute with nameOffset -1 so a dialog sees its classic fields.
 * modernChanges goes the other way: it turns the dialog's classic changes into changes to plain
 * attributes and one merged style attribute, keeping untouched declarations in order. Declarations
 * are ordered property and value pairs, and value and setValue act on the first pair with the
 * name.
 */
#include "document/html5tagedit.h"

#include "document/html5markup.h"

#include <QStringList>

namespace Html5TagEdit
{

namespace
{

// The references a style attribute holds in practice: quotes around font names and "&".
QString decodeReferences(QStringView written)
{
    QString s = written.toString();
    if (!s.contains(QLatin1Char('&')))
        return s;
    // "&amp;" is replaced last, so "&amp;quot;" becomes "&quot;" and not a quote.
    s.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    s.replace(QLatin1String("&#34;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"), Qt::CaseInsensitive);
    s.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return s;
}

// A dialog's change value is written for between double quotes, with '"' as "&quot;".
QString typedValue(const QString &changeValue)
{
    // Only &quot; is undone; other references stay as typed, and attributeValue later leaves them
    // as references.
    return QString(changeValue).replace(QLatin1String("&quot;"), QLatin1String("\""));
}

// Splits at ';' outside quotes and parentheses, so "font-family: 'a;b'" and "url(x;y)" stay whole.
QStringList splitTopLevel(const QString &css, QChar separator)
{
    QStringList parts;
    QString current;
    QChar quote;
    int depth = 0;
    for (int i = 0; i < css.size(); ++i) {
        const QChar c = css.at(i);
        // Inside quotes everything is copied. A backslash copies the next character too, so an
        // escaped quote does not close the string.
        if (!quote.isNull()) {
            current += c;
            if (c == u'\\' && i + 1 < css.size())
                current += css.at(++i);
            else if (c == quote)
                quote = QChar();
            continue;
        }
        // The opening quote is not the separator, so it falls through and is appended below.
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        // "url(x;y); color: red" splits into "url(x;y)" and " color: red".
        if (c == separator && depth == 0) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part is always added, so empty input gives one empty part.
    parts << current;
    return parts;
}

// The properties a table row writes ("margin-left: %1; margin-right: %1" names two).
QStringList propertiesOf(const Html5Markup::Mapping &m)
{
    using F = Html5Markup::ValueForm;
    // The align forms have empty templates, so their properties are named here.
    if (m.form == F::BlockAlign)
        return {QStringLiteral("margin-left"), QStringLiteral("margin-right")};
    if (m.form == F::ImageAlign)
        return {QStringLiteral("float"), QStringLiteral("vertical-align")};
    QStringList names;
    // "margin-left: %1; margin-right: %1" gives margin-left and margin-right. A Rename template
    // such as "id" has no colon and gives none.
    for (const QString &d : QString::fromLatin1(m.css).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = d.indexOf(QLatin1Char(':'));
        if (colon > 0)
            names << d.left(colon).trimmed();
    }
    return names;
}

// A CSS string or bare word without its quotes and backslash escapes.
QString unquoted(QString s)
{
    s = s.trimmed();
    // Unquotes only when both ends hold the same quote character.
    if (s.size() >= 2 && (s.front() == u'\'' || s.front() == u'"') && s.back() == s.front()) {
        QString out;
        for (int i = 1; i + 1 < s.size(); ++i) {
            // The escape must not be the last character before the closing quote.
            if (s.at(i) == u'\\' && i + 2 < s.size()) {
                // "\a " is a code point ended by a blank, as the writer escapes controls.
                int j = i + 1;
                QString hex;
                // Reads up to six hex digits, stopping before the closing quote.
                while (j + 1 < s.size() && hex.size() < 6 && QStringView(u"0123456789abcdefABCDEF").contains(s.at(j)))
                    hex += s.at(j++);
                if (!hex.isEmpty()) {
                    out += QChar(char16_t(hex.toUInt(nullptr, 16)));
                    // A blank after the hex is consumed: i = j makes the loop's ++i skip it.
                    // Otherwise i = j-1 leaves the next character to be read.
                    i = (j + 1 < s.size() && s.at(j) == u' ') ? j : j - 1;
                } else {
                    // A non-hex escape stands for the next character itself: "\'" gives "'".
                    out += s.at(++i);
                }
                continue;
            }
            out += s.at(i);
        }
        return out;
    }
    return s;
}

// The classic value a declaration's value stands for, or a null text when it stands for none.
QString classicValue(const Html5Markup::Mapping &m, const Declarations &style)
{
    using F = Html5Markup::ValueForm;
    const QStringList props = propertiesOf(m);
    // Keep, Drop and Rename rows name no property, so they yield null.
    if (props.isEmpty())
        return QString();
    // For Length rows such as "border: %1 solid" this reads the border property.
    const QString v = value(style, props.first());
    switch (m.form) {
    case F::Keep:
    case F::Drop:
    case F::Rename:
        return QString();
    case F::BlockAlign: {
        // A right-aligned table has only margin-left auto, mirroring what declarations() writes.
        const bool left = value(style, u"margin-left").compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
        const bool right = value(style, u"margin-right").compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
        if (left && right)
            return QStringLiteral("center");
        if (left)
            return QStringLiteral("right");
        if (right)
            return QStringLiteral("left");
        return QString();
    }
    case F::ImageAlign: {
        const QString f = value(style, u"float").toLower();
        if (f == u"left" || f == u"right")
            return f;
        const QString va = value(style, u"vertical-align").toLower();
        if (va == u"top" || va == u"middle" || va == u"baseline")
            return va;
        // This inverts declarations(): absbottom wrote bottom. Classic bottom and baseline both
        // wrote baseline, which reads back as "baseline".
        if (va == u"bottom")
            return QStringLiteral("absbottom");
        if (va == u"text-top")
            return QStringLiteral("texttop");
        return QString();
    }
    case F::Fixed:
        // Any text marks the flag; the attribute is written bare.
        return v.isEmpty() ? QString() : QStringLiteral("on");
    default:
        break;
    }
    if (v.isEmpty())
        return QString();
    switch (m.form) {
    case F::Length: {
        // The first word: "2px solid" is a border of 2.
        const QString word = v.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (word == u"0")
            return word;
        // "5px" gives "5" and "50%" stays "50%". "2em" gives null, since a classic length has no
        // such unit.
        if (word.endsWith(QLatin1String("px"), Qt::CaseInsensitive) || word.endsWith(QLatin1Char('%'))) {
            const QString number = word.endsWith(QLatin1Char('%')) ? word.chopped(1) : word.chopped(2);
            bool ok = false;
            number.toDouble(&ok);
            if (ok)
                return word.endsWith(QLatin1Char('%')) ? word : number;
        }
        return QString();
    }
    case F::Colour:
    case F::Keyword:
    case F::TextAlign:
        return v;
    case F::Url: {
        if (!v.startsWith(QLatin1String("url("), Qt::CaseInsensitive) || !v.endsWith(QLatin1Char(')')))
            return QString();
        // url('my%20bg.gif') gives "my bg.gif".
        return unquoted(v.mid(4, v.size() - 5)).replace(QLatin1String("%20"), QLatin1String(" "));
    }
    case F::Fonts: {
        QStringList names;
        // Commas inside quoted family names do not split.
        for (const QString &part : splitTopLevel(v, QLatin1Char(',')))
            if (!part.trimmed().isEmpty())
                names << unquoted(part);
        return names.join(QStringLiteral(", "));
    }
    case F::FontSize: {
        static const char *const keywords[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large"};
        // The keyword's position plus one: "large" gives "4". Relative +n sizes come back as
        // absolute numbers.
        for (int i = 0; i < 7; ++i)
            if (v.compare(QLatin1String(keywords[i]), Qt::CaseInsensitive) == 0)
                return QString::number(i + 1);
        return QString();
    }
    default:
        return QString();
    }
}

bool isAddress(QStringView name)
{
    for (const char *n : {"src", "href", "action", "usemap"})
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Declarations parseStyle(QStringView styleAttribute)
{
    Declarations list;
    for (const QString &part : splitTopLevel(decodeReferences(styleAttribute), QLatin1Char(';'))) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon > 0)
            list.append({part.left(colon).trimmed().toLower(), part.mid(colon + 1).trimmed()});
    }
    return list;
}

QString styleText(const Declarations &declarations)
{
    QStringList parts;
    for (const auto &d : declarations)
        parts << d.first + QStringLiteral(": ") + d.second;
    return parts.join(QStringLiteral("; "));
}

QString value(const Declarations &declarations, QStringView property)
{
    for (const auto &d : declarations)
        if (d.first == property)
            return d.second;
    return QString();
}

void setValue(Declarations &declarations, const QString &property, const QString &value)
{
    for (auto &d : declarations)
        if (d.first == property) {
            d.second = value;
            return;
        }
    declarations.append({property, value});
}

StartTag classicView(const StartTag &tag)
{
    StartTag view = tag;
    const Declarations style = parseStyle(tag.value(u"style"));
    auto add = [&view](const QString &name, const QString &value, bool bare) {
        TagAttribute a;
        a.name = name;
        a.nameOffset = -1;
        // Added attributes get nameOffset -1, which hasOwn in modernChanges uses to tell them from
        // attributes written in the tag. Fixed flags are added bare.
        a.quoting = bare ? TagAttribute::Quoting::NoValue : TagAttribute::Quoting::Double;
        a.value = bare ? QString() : value;
        view.attributes.append(a);
    };
    QStringList seen;
    for (const Html5Markup::Mapping &row : Html5Markup::mappings()) {
        const QString name = QLatin1String(row.attribute);
        // A name appears in several rows ("*" width, img width), and seen keeps only its first
        // applicable row. Names the tag already carries are left as they are.
        if (seen.contains(name) || tag.has(name))
            continue;
        // The row that applies to this element, the same one the writers use.
        const Html5Markup::Mapping *m = Html5Markup::mappingFor(tag.name, name);
        // Only the row mappingFor picks counts. For a table, the "*" align row is skipped because
        // its BlockAlign row wins. For img, width is skipped entirely because its Keep row makes
        // mappingFor return nullptr.
        if (!m || m != &row)
            continue;
        seen << name;
        if (m->form == Html5Markup::ValueForm::Rename) {
            const QString renamed = QLatin1String(m->css);
            // A Rename row shows the new attribute's value under the classic name: an id appears
            // as name.
            if (tag.has(renamed))
                add(name, tag.value(renamed), false);
            continue;
        }
        const QString v = classicValue(*m, style);
        if (!v.isNull())
            add(name, v, m->form == Html5Markup::ValueForm::Fixed);
    }
    return view;
}

QList<AttributeChange> modernChanges(const StartTag &tag, const QList<AttributeChange> &classic)
{
    using Kind = AttributeChange::Kind;
    QList<AttributeChange> out;
    const TagAttribute *ownStyle = tag.attribute(u"style");
    Declarations style = parseStyle(ownStyle ? ownStyle->value : QString());
    bool styleChanged = false;
    // True only for attributes written in the tag's text, not ones added by classicView; removals
    // are emitted only for these.
    auto hasOwn = [&tag](QStringView name) {
        const TagAttribute *a = tag.attribute(name);
        return a && a->nameOffset >= 0;
    };
    for (const AttributeChange &c : classic) {
        const QString name = c.name.toLower();
        if (name == u"style") {
            // A dialog that writes the style itself (the font span): its text is the base.
            style = c.kind == Kind::Remove ? Declarations() : parseStyle(c.value);
            styleChanged = true;
            continue;
        }
        const Html5Markup::Mapping *m = Html5Markup::mappingFor(tag.name, name);
        if (!m) {
            AttributeChange kept = c;
            kept.name = name;
            if (c.kind == Kind::Set) {
                const QString typed = typedValue(c.value);
                // After undoing the dialog's &quot;, Set values are escaped again for HTML5.
                kept.value = isAddress(name) ? Html5Markup::urlValue(typed) : Html5Markup::attributeValue(typed);
            }
            // Removing an attribute the tag never wrote, such as one only shown by classicView,
            // gives no change.
            if (c.kind != Kind::Remove || hasOwn(name))
                out << kept;
            continue;
        }
        // Dropped attributes give no change at all, not even a removal.
        if (m->form == Html5Markup::ValueForm::Drop)
            continue;
        if (m->form == Html5Markup::ValueForm::Rename) {
            AttributeChange renamed = c;
            renamed.name = QLatin1String(m->css);
            if (c.kind == Kind::Set)
                renamed.value = Html5Markup::attributeValue(typedValue(c.value));
            // The classic name, if written in the tag, is removed in favour of the new one.
            if (hasOwn(name))
                out << AttributeChange{Kind::Remove, name, QString()};
            if (c.kind != Kind::Remove || hasOwn(renamed.name))
                out << renamed;
            continue;
        }
        // Presentation: the declarations of this attribute give way to the new ones, which
        // take the place of the first of them, so the rest of the style keeps its order.
        const QStringList props = propertiesOf(*m);
        qsizetype at = -1;
        // Walking backwards keeps removeAt indices valid and leaves at at the smallest index
        // removed.
        for (qsizetype i = style.size() - 1; i >= 0; --i)
            if (props.contains(style.at(i).first)) {
                style.removeAt(i);
                at = i;
            }
        if (c.kind != Kind::Remove) {
            // SetNoValue writes the template (a Fixed flag). Set goes through declarations():
            // hspace "4" on "color: red; margin-left: 2px; margin-right: 2px" removes both
            // margins, sets at = 1, and gives "color: red; margin-left: 4px; margin-right: 4px".
            const QString css = c.kind == Kind::SetNoValue ? QLatin1String(m->css)
                                                           : Html5Markup::declarations(*m, typedValue(c.value));
            for (const auto &d : parseStyle(css)) {
                if (at >= 0)
                    style.insert(at++, d);
                else
                    setValue(style, d.first, d.second);
            }
        }
        // Set for removals too, so removing the last presentational value also removes the style
        // attribute.
        styleChanged = true;
        // The classic attribute, if written in the tag, goes, since its meaning now lives in the
        // style.
        if (hasOwn(name))
            out << AttributeChange{Kind::Remove, name, QString()};
    }
    if (styleChanged) {
        const QString css = styleText(style);
        // An empty style removes an existing style attribute; a non-empty one is escaped for its
        // double quotes.
        if (!css.isEmpty())
            out << AttributeChange{Kind::Set, QStringLiteral("style"), Html5Markup::attributeValue(css)};
        else if (ownStyle)
            out << AttributeChange{Kind::Remove, QStringLiteral("style"), QString()};
    }
    return out;
}

} // namespace Html5TagEdit
