/*
 * Turns a dialog's before and after field values into attribute changes, and reads field values
 * back out of a tag's attributes. It also rewrites a tag's text with those changes. A dialog
 * records its changes through TagEdits, then patchedTag or patchedTagText applies them to the
 * tag's span of the page; when the whole page is HTML5, the changes are first converted to HTML5.
 * The line helpers split element content into lines and rebuild it.
 */
#include "dialogs/tagedits.h"

#include "core/colors.h"
#include "dialogs/dialogkit.h"
#include "document/html5tagedit.h"
#include "document/pagekind.h"

void TagEdits::text(const QString &name, const QString &before, const QString &after, bool removeWhenEmpty)
{
    // An unchanged field adds nothing, even when it is empty and removeWhenEmpty is set.
    if (before == after)
        return;
    if (removeWhenEmpty && after.isEmpty())
        remove(name);
    else
        set(name, after);
}

void TagEdits::number(const QString &name, int before, int after, bool removeWhenZero)
{
    if (before == after)
        return;
    if (removeWhenZero && after == 0)
        remove(name);
    else
        set(name, QString::number(after));
}

void TagEdits::color(const QString &name, const QColor &before, const QColor &after)
{
    if (before != after)
        set(name, DialogKit::htmlColor(after));
}

void TagEdits::flag(const QString &name, bool before, bool after)
{
    if (before == after)
        return;
    // SetNoValue writes the bare attribute name with no value, as CHECKED is written.
    if (after)
        m_changes.append({AttributeChange::Kind::SetNoValue, name, QString()});
    else
        remove(name);
}

void TagEdits::set(const QString &name, const QString &value)
{
    m_changes.append({AttributeChange::Kind::Set, name, DialogKit::attributeText(value)});
}

void TagEdits::remove(const QString &name)
{
    m_changes.append({AttributeChange::Kind::Remove, name, QString()});
}

namespace TagValues
{

int number(const StartTag &tag, QStringView name, int fallback)
{
    const TagAttribute *a = tag.attribute(name);
    if (!a)
        return fallback;
    const QString v = a->value.trimmed();
    // Reads an optional sign, then the leading digits only. " 50% " trims to "50%", end stops at
    // 2, and the result is 50. "px7" leaves end at 0; the empty string fails toInt, so the
    // fallback is returned.
    int end = 0;
    if (end < v.size() && (v[end] == QLatin1Char('-') || v[end] == QLatin1Char('+')))
        ++end;
    while (end < v.size() && v[end].isDigit())
        ++end;
    // A digit run too long for int also makes toInt fail, which gives the fallback.
    bool ok = false;
    const int n = v.left(end).toInt(&ok);
    return ok ? n : fallback;
}

bool isPercent(const StartTag &tag, QStringView name)
{
    return tag.value(name).trimmed().endsWith(QLatin1Char('%'));
}

QColor color(const StartTag &tag, QStringView name, const QColor &fallback)
{
    const TagAttribute *a = tag.attribute(name);
    if (!a)
        return fallback;
    // A value Colors::fromCss cannot read gives an invalid colour, and so the fallback.
    const QColor c = Colors::fromCss(a->value);
    return c.isValid() ? c : fallback;
}

QString text(const StartTag &tag, QStringView name, const QString &fallback)
{
    const TagAttribute *a = tag.attribute(name);
    // Unlike number and color, a present but empty attribute returns its empty value, not the
    // fallback.
    return a ? a->value : fallback;
}

} // namespace TagValues

QString patchedTagText(const QString &text, const StartTag &tag, const QList<AttributeChange> &changes)
{
    // The tag's text is cut from the page by its offset and length, so tag must have been found in
    // this very text.
    const QString old = text.mid(tag.offset, tag.length);
    // The page kind is judged from the whole text, not from the tag alone.
    if (pageKind(text) == PageKind::Html5)
        return patchStartTag(old, tag, Html5TagEdit::modernChanges(tag, changes));
    return patchStartTag(old, tag, changes);
}

TextReplacement patchedTag(const QString &text, const StartTag &tag, const QList<AttributeChange> &changes)
{
    return {tag.offset, tag.length, patchedTagText(text, tag, changes)};
}

QStringList contentLines(QStringView content)
{
    QStringList lines;
    // Splits on LF only; trimming also drops a CR left at a line's end, so CR LF content gives the
    // same lines.
    for (QStringView line : content.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed().toString();
    return lines;
}

QString contentFromLines(const QStringList &lines, bool leadingBreak)
{
    // With leadingBreak, ["a", "b"] gives "\r\na\r\nb\r\n". An empty list gives just "\r\n", or an
    // empty string without leadingBreak.
    QString text = leadingBreak ? QStringLiteral("\r\n") : QString();
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
