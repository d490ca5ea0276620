#include "document/starttag.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

struct StartTagText {
    Q_DECLARE_TR_FUNCTIONS(StartTag)
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':') ||
           c == QLatin1Char('.');
}

// Ends an attribute name (or an unquoted value, without "=" and with quotes allowed).
bool endsAttributeName(QChar c)
{
    return isBlank(c) || c == QLatin1Char('=') || c == QLatin1Char('>') || c == QLatin1Char('<') ||
           c == QLatin1Char('/');
}

StartTag broken(StartTag tag, int at, const QString &why)
{
    tag.valid = false;
    tag.error = why;
    tag.errorOffset = at;
    tag.length = at - tag.offset;
    return tag;
}

// A quoted value that ran over a ">" and then met a "<" has most likely swallowed the rest of
// the tag and the markup after it: its closing quote is missing.
bool looksRunaway(QStringView value)
{
    const qsizetype gt = value.indexOf(QLatin1Char('>'));
    return gt >= 0 && value.indexOf(QLatin1Char('<'), gt + 1) >= 0;
}

} // namespace

int TagAttribute::end() const
{
    switch (quoting) {
    case Quoting::NoValue:
        return nameOffset + nameLength;
    case Quoting::Unquoted:
        return valueOffset + valueLength;
    case Quoting::Double:
    case Quoting::Single:
        return valueOffset + valueLength + 1;
    }
    return nameOffset + nameLength;
}

const TagAttribute *StartTag::attribute(QStringView attributeName) const
{
    for (const TagAttribute &a : attributes)
        if (QStringView(a.name).compare(attributeName, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

QString StartTag::value(QStringView attributeName) const
{
    const TagAttribute *a = attribute(attributeName);
    return a ? a->value : QString();
}

bool StartTag::isUpperCase() const
{
    bool upper = false;
    for (QChar c : name) {
        if (c.isLower())
            return false;
        if (c.isUpper())
            upper = true;
    }
    return upper;
}

StartTag readStartTag(QStringView text, int offset)
{
    StartTag tag;
    tag.offset = offset;
    const int size = int(text.size());
    if (offset < 0 || offset >= size || text[offset] != QLatin1Char('<'))
        return broken(tag, qBound(0, offset, size), StartTagText::tr("no tag starts here"));
    int p = offset + 1;
    if (p >= size || !text[p].isLetter())
        return broken(tag, p, StartTagText::tr("\"<\" is not followed by an element name"));
    tag.nameOffset = p;
    while (p < size && isNameChar(text[p]))
        ++p;
    tag.name = text.mid(tag.nameOffset, p - tag.nameOffset).toString();

    for (;;) {
        while (p < size && isBlank(text[p]))
            ++p;
        if (p >= size)
            return broken(tag, size, StartTagText::tr("the tag has no closing \">\""));
        const QChar c = text[p];
        if (c == QLatin1Char('>')) {
            tag.length = p + 1 - offset;
            tag.valid = true;
            return tag;
        }
        if (c == QLatin1Char('<'))
            return broken(tag, p, StartTagText::tr("a \"<\" comes before the tag's closing \">\""));
        if (c == QLatin1Char('/')) {
            if (p + 1 < size && text[p + 1] == QLatin1Char('>')) {
                tag.selfClosing = true;
                tag.length = p + 2 - offset;
                tag.valid = true;
                return tag;
            }
            ++p; // a stray slash between attributes
            continue;
        }

        TagAttribute a;
        a.nameOffset = p;
        if (c == QLatin1Char('='))
            ++p; // "=" where a name should start belongs to the name, as browsers read it
        while (p < size && !endsAttributeName(text[p]))
            ++p;
        a.nameLength = p - a.nameOffset;
        a.name = text.mid(a.nameOffset, a.nameLength).toString();
        a.valueOffset = p;

        int q = p;
        while (q < size && isBlank(text[q]))
            ++q;
        if (q < size && text[q] == QLatin1Char('=')) {
            ++q;
            while (q < size && isBlank(text[q]))
                ++q;
            if (q >= size)
                return broken(tag, size, StartTagText::tr("the tag has no closing \">\""));
            const QChar open = text[q];
            if (open == QLatin1Char('"') || open == QLatin1Char('\'')) {
                const qsizetype close = text.indexOf(open, q + 1);
                const QStringView inside =
                    close < 0 ? QStringView() : text.mid(q + 1, close - q - 1);
                if (close < 0 || looksRunaway(inside))
                    return broken(tag, q,
                                  StartTagText::tr("the quote that opens this value is never closed"));
                a.quoting = open == QLatin1Char('"') ? TagAttribute::Quoting::Double
                                                      : TagAttribute::Quoting::Single;
                a.valueOffset = q + 1;
                a.valueLength = int(close) - q - 1;
                p = int(close) + 1;
            } else {
                int v = q;
                while (v < size && !isBlank(text[v]) && text[v] != QLatin1Char('>')) {
                    if (text[v] == QLatin1Char('<'))
                        return broken(tag, v,
                                      StartTagText::tr("a \"<\" comes before the tag's closing \">\""));
                    ++v;
                }
                a.quoting = TagAttribute::Quoting::Unquoted;
                a.valueOffset = q;
                a.valueLength = v - q;
                p = v;
            }
            a.value = text.mid(a.valueOffset, a.valueLength).toString();
        }
        tag.attributes.append(a);
    }
}

namespace
{

// A value that can stand without quotes as it is.
bool fitsUnquoted(const QString &value)
{
    if (value.isEmpty())
        return false;
    for (QChar c : value)
        if (isBlank(c) || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('=') ||
            c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('`'))
            return false;
    return true;
}

QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// The text that takes the place of an attribute's value part (from right after its name to its
// end) for a new value, keeping the "=" with the blanks around it and the quoting if they fit.
QString valuePart(const QString &tagText, int base, const TagAttribute &a, const QString &value)
{
    switch (a.quoting) {
    case TagAttribute::Quoting::NoValue:
        return QLatin1Char('=') + quoted(value);
    case TagAttribute::Quoting::Unquoted: {
        const QString assign = tagText.mid(a.nameOffset + a.nameLength - base,
                                           a.valueOffset - a.nameOffset - a.nameLength);
        return assign + (fitsUnquoted(value) ? value : quoted(value));
    }
    case TagAttribute::Quoting::Double:
    case TagAttribute::Quoting::Single: {
        const QString assign = tagText.mid(a.nameOffset + a.nameLength - base,
                                           a.valueOffset - 1 - a.nameOffset - a.nameLength);
        const bool single = a.quoting == TagAttribute::Quoting::Single && !value.contains(QLatin1Char('\''));
        return assign + (single ? QLatin1Char('\'') + value + QLatin1Char('\'') : quoted(value));
    }
    }
    return QString();
}

struct Edit {
    int from; // offsets in tagText
    int to;
    QString text;
    int order = 0; // edits at one place go in in this order
};

} // namespace

QString patchStartTag(const QString &tagText, const StartTag &tag, const QList<AttributeChange> &changes)
{
    if (!tag.valid || changes.isEmpty())
        return tagText;
    const int base = tag.offset;
    QList<Edit> edits;
    QString added;
    QList<const TagAttribute *> touched; // a second change of one attribute is ignored
    for (const AttributeChange &change : changes) {
        const TagAttribute *a = tag.attribute(change.name);
        if (a && touched.contains(a))
            continue;
        touched.append(a);
        if (!a) {
            if (change.kind == AttributeChange::Kind::Remove)
                continue;
            const QString name = tag.isUpperCase() ? change.name.toUpper() : change.name.toLower();
            added += QLatin1Char(' ') + name;
            if (change.kind == AttributeChange::Kind::Set)
                added += QLatin1Char('=') + quoted(change.value);
            continue;
        }
        const int nameEnd = a->nameOffset + a->nameLength - base;
        switch (change.kind) {
        case AttributeChange::Kind::Remove: {
            // The blanks before the attribute go with it, so no double blank is left behind;
            // the first attribute takes the blanks after it instead, keeping the one that
            // parts it from the element name, unless nothing but the tag's end follows.
            const int nameEndOfTag = tag.nameOffset + int(tag.name.size()) - base;
            int from = a->nameOffset - base;
            while (from > nameEndOfTag && isBlank(tagText[from - 1]))
                --from;
            int to = a->end() - base;
            if (from == nameEndOfTag) {
                from = a->nameOffset - base;
                while (to < tagText.size() && isBlank(tagText[to]))
                    ++to;
                if (to < tagText.size() && tagText[to] == QLatin1Char('>'))
                    from = nameEndOfTag;
            }
            // An attribute glued to what follows it (name='x'next=...) leaves a blank in its place
            // when what stays before it is not a blank either.
            const bool tagEnds = to < tagText.size() && (tagText[to] == QLatin1Char('>') ||
                                                          QStringView(tagText).mid(to).startsWith(u"/>"));
            const bool glued = to < tagText.size() && !isBlank(tagText[to]) && !tagEnds && from > 0 &&
                               !isBlank(tagText[from - 1]);
            edits.append({from, to, glued ? QStringLiteral(" ") : QString()});
            break;
        }
        case AttributeChange::Kind::SetNoValue:
            if (a->quoting != TagAttribute::Quoting::NoValue)
                edits.append({nameEnd, a->end() - base, QString()});
            break;
        case AttributeChange::Kind::Set:
            if (a->quoting == TagAttribute::Quoting::NoValue || a->value != change.value)
                edits.append({nameEnd, a->end() - base, valuePart(tagText, base, *a, change.value)});
            break;
        }
    }
    if (!added.isEmpty()) {
        // Before "/>" or ">", after any blanks that stand there already.
        int at = tag.length - (tag.selfClosing ? 2 : 1);
        while (at > 0 && isBlank(tagText[at - 1]))
            --at;
        edits.append({at, at, added});
    }
    for (int i = 0; i < edits.size(); ++i)
        edits[i].order = i;
    // From the end of the tag backwards, so each edit's offsets still hold when it is made.
    std::sort(edits.begin(), edits.end(), [](const Edit &x, const Edit &y) {
        return x.from > y.from || (x.from == y.from && x.order > y.order);
    });
    QString result = tagText;
    int limit = int(result.size());
    for (const Edit &e : edits) {
        // Two removals may claim the same blanks between them: the later one stops short.
        const int to = qMin(e.to, limit);
        result.replace(e.from, qMax(0, to - e.from), e.text);
        limit = e.from;
    }
    return result;
}
