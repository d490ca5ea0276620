#pragma once

#include "core/services.h"
#include "document/starttag.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The attribute changes of a tag edited in its dialog: one call per field, and a change only
// where the field's value after the dialog differs from the value it opened with, so a field
// left alone never touches the tag.
class TagEdits
{
  public:
    // A text field, written as typed with a '"' escaped. removeWhenEmpty: an emptied field
    // removes the attribute instead of leaving it empty.
    void text(const QString &name, const QString &before, const QString &after, bool removeWhenEmpty = false);
    // A number field; removeWhenZero as above for 0.
    void number(const QString &name, int before, int after, bool removeWhenZero = false);
    // A colour field, written as "#RRGGBB".
    void color(const QString &name, const QColor &before, const QColor &after);
    // A check box for an attribute written without a value (CHECKED, NOSHADE ...).
    void flag(const QString &name, bool before, bool after);
    void set(const QString &name, const QString &value);
    void remove(const QString &name);

    const QList<AttributeChange> &changes() const { return m_changes; }

  private:
    QList<AttributeChange> m_changes;
};

// Reading fields from a tag's attributes.
namespace TagValues
{
// The number the value starts with ("50%" gives 50, " 7px" gives 7); fallback when there is
// no such attribute or no number.
int number(const StartTag &tag, QStringView name, int fallback);
// Whether the value ends with "%".
bool isPercent(const StartTag &tag, QStringView name);
// A colour as markup or CSS writes it (Colors::fromCss); fallback otherwise.
QColor color(const StartTag &tag, QStringView name, const QColor &fallback);
// The value, or fallback when the attribute is missing.
QString text(const StartTag &tag, QStringView name, const QString &fallback = QString());
} // namespace TagValues

// A piece of the page and the text that takes its place.
struct TextReplacement {
    int offset = 0;
    int length = 0;
    QString text;
};

// The start tag's text with the changes applied; in an HTML5 page the changes are written as
// HTML5 (presentation into the style attribute, names in lower case).
QString patchedTagText(const QString &text, const StartTag &tag, const QList<AttributeChange> &changes);
// The start tag with the changes applied, as the replacement of the tag in text.
TextReplacement patchedTag(const QString &text, const StartTag &tag, const QList<AttributeChange> &changes);

// Runs a dialog opened on a tag: fills it from fields, remembers what the fields read back
// (the widgets may round a value), and on OK patches the tag with only what the user changed.
// Nothing when cancelled.
template <class Dialog, class Fields>
std::optional<TextReplacement>
editTagInDialog(Dialog &dialog, const QString &text, const StartTag &tag, const Fields &fields,
                QList<AttributeChange> (*changes)(const StartTag &, const Fields &, const Fields &))
{
    dialog.setFields(fields);
    const Fields before = dialog.fields();
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return patchedTag(text, tag, changes(tag, before, dialog.fields()));
}

// The lines of an element's content, trimmed, empty ones left out (OPTION, PARAM, AREA lines).
QStringList contentLines(QStringView content);
// Content rebuilt from such lines as the dialogs write it: each line followed by CR LF, after a
// line break of its own when leadingBreak.
QString contentFromLines(const QStringList &lines, bool leadingBreak);
