/*
 * Routes an existing form or form-control tag to the dialog that writes it, and turns the user's
 * edit into a text replacement. Each editor fills its dialog from the tag and compares the fields
 * before and after, so that only changed attributes are patched. The TEXTAREA and SELECT editors
 * also own their content up to the end tag, so their replacement is widened from the start tag to
 * that end tag.
 */
#include "dialogs/formedit.h"

#include "dialogs/choiceinputdialog.h"
#include "dialogs/fileboxdialog.h"
#include "dialogs/formbuttondialog.h"
#include "dialogs/formcreatordialog.h"
#include "dialogs/formimagedialog.h"
#include "dialogs/hiddenfielddialog.h"
#include "dialogs/optionlistdialog.h"
#include "dialogs/textareadialog.h"
#include "dialogs/textboxdialog.h"
#include "document/activedocument.h"
#include "document/tagatcaret.h"

namespace
{

enum class InputKind { None, TextBox, Button, Hidden, Radio, Checkbox, File, Image };

InputKind inputKind(const StartTag &tag)
{
    // A missing or blank TYPE reads as empty and so counts as a text box; case and surrounding
    // spaces are ignored.
    const QString type = tag.value(u"type").trimmed().toLower();
    if (type.isEmpty() || type == QLatin1String("text") || type == QLatin1String("password"))
        return InputKind::TextBox;
    if (type == QLatin1String("submit") || type == QLatin1String("reset"))
        return InputKind::Button;
    if (type == QLatin1String("hidden"))
        return InputKind::Hidden;
    if (type == QLatin1String("radio"))
        return InputKind::Radio;
    if (type == QLatin1String("checkbox"))
        return InputKind::Checkbox;
    if (type == QLatin1String("file"))
        return InputKind::File;
    if (type == QLatin1String("image"))
        return InputKind::Image;
    return InputKind::None;
}

// The element's content: from the start tag's end to its end tag (or the text's end).
int contentEnd(const QString &text, const StartTag &tag)
{
    const int end = findEndTag(text, tag.end(), tag.name);
    // findEndTag gives a negative offset when there is no end tag, and the content then runs to
    // the end of the text.
    return end < 0 ? int(text.size()) : end;
}

} // namespace

bool formControlHasDialog(const StartTag &tag)
{
    // Every tag other than INPUT counts as having a dialog, but an INPUT does only when inputKind
    // knows its type; for example, type="button" gives false.
    return tag.name.compare(QLatin1String("input"), Qt::CaseInsensitive) != 0 || inputKind(tag) != InputKind::None;
}

std::optional<TextReplacement> editFormTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    FormCreatorDialog dlg(doc.dialogParent());
    return editTagInDialog(dlg, text, tag, formFieldsFromTag(tag), &formTagChanges);
}

std::optional<TextReplacement> editInputTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    QWidget *parent = doc.dialogParent();
    switch (inputKind(tag)) {
    case InputKind::TextBox: {
        TextBoxDialog dlg(parent);
        return editTagInDialog(dlg, text, tag, textBoxFieldsFromTag(tag), &textBoxTagChanges);
    }
    case InputKind::Button: {
        FormButtonDialog dlg(parent);
        return editTagInDialog(dlg, text, tag, formButtonFieldsFromTag(tag), &formButtonTagChanges);
    }
    case InputKind::Hidden: {
        HiddenFieldDialog dlg(parent);
        return editTagInDialog(dlg, text, tag, hiddenFieldFieldsFromTag(tag), &hiddenFieldTagChanges);
    }
    case InputKind::Radio:
    case InputKind::Checkbox: {
        const ChoiceInputFields fields = choiceInputFieldsFromTag(tag);
        // The dialog is built for the kind read from the tag, so a checkbox opens as a checkbox
        // dialog.
        ChoiceInputDialog dlg(fields.kind, parent);
        return editTagInDialog(dlg, text, tag, fields, &choiceInputTagChanges);
    }
    case InputKind::File: {
        FileBoxDialog dlg(parent);
        return editTagInDialog(dlg, text, tag, fileBoxFieldsFromTag(tag), &fileBoxTagChanges);
    }
    case InputKind::Image: {
        FormImageDialog dlg(doc, parent);
        return editTagInDialog(dlg, text, tag, formImageFieldsFromTag(tag), &formImageTagChanges);
    }
    case InputKind::None:
        break;
    }
    // Reached only for an INPUT whose type has no dialog; the caller then gets no replacement.
    return std::nullopt;
}

std::optional<TextReplacement> editTextAreaTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    const int end = contentEnd(text, tag);
    TextAreaFields fields = textAreaFieldsFromTag(tag);
    // The default text is the raw content between the tags, taken from the document rather than
    // from any attribute.
    fields.defaultText = text.mid(tag.end(), end - tag.end());
    TextAreaDialog dlg(doc.dialogParent());
    dlg.setFields(fields);
    // Read back from the dialog rather than from fields, so a value the dialog alters on loading
    // counts as unchanged unless the user edits it.
    const TextAreaFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const TextAreaFields after = dlg.fields();
    TextReplacement r = patchedTag(text, tag, textAreaTagChanges(tag, before, after));
    // Unchanged text is put back exactly as found. Typed text has its line breaks made CRLF; for
    // example, a, LF, b becomes a, CRLF, b, and an existing CRLF is not doubled.
    if (after.defaultText == before.defaultText) {
        r.text += fields.defaultText;
    } else {
        QString typed = after.defaultText;
        r.text += typed.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    // Widens the replacement from the start tag's offset to the end tag, so the old content is
    // replaced too while the end tag itself stays.
    r.length = end - tag.offset;
    return r;
}

std::optional<TextReplacement> editSelectTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    const int end = contentEnd(text, tag);
    const QString content = text.mid(tag.end(), end - tag.end());
    OptionListFields fields = optionListFieldsFromTag(tag);
    // Each non-blank line of the content becomes one trimmed option, markup included, and blank
    // lines are dropped.
    for (const QString &line : content.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            fields.options << line.trimmed();
    OptionListDialog dlg(fields.scrolling, doc.dialogParent());
    dlg.setFields(fields);
    const OptionListFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const OptionListFields after = dlg.fields();
    TextReplacement r = patchedTag(text, tag, optionListTagChanges(tag, before, after));
    // Unchanged options keep the original content byte for byte, blank lines and spacing included.
    if (after.options == before.options) {
        r.text += content;
    } else {
        // Written as the list box dialog writes them: each option on a line of its own.
        r.text += QStringLiteral("\r\n");
        for (const QString &option : after.options)
            r.text += option + QStringLiteral("\r\n");
    }
    r.length = end - tag.offset;
    return r;
}
