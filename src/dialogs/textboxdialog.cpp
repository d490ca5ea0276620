/*
 * Dialog for a one-line text box or password box: a two-button type choice plus name, default
 * text, maximum length and width. fields() and setFields() map the widgets to TextBoxFields, the
 * second radio button standing for a password box. runTextBoxDialog writes the resulting fragment
 * over the selection on OK.
 */
#include "dialogs/textboxdialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

TextBoxDialog::TextBoxDialog(QWidget *parent)
    : ElementDialog(tr("Textbox and password box"), QStringLiteral("textbox.htm"), parent)
{
    const TextBoxFields d;
    form()->addRow(explanation(
        tr("Use textbox if you only need one line of text. Password box hides text (ex: ****).")));
    form()->addRow(radioGroup(tr("Box type"),
                              {{"RadioButton1", tr("Te&xtbox")}, {"RadioButton2", tr("&Password box")}},
                              &m_types, Qt::Horizontal));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Box name:"), m_name), m_name);
    m_text = named(new QLineEdit, "edit2");
    form()->addRow(label(tr("&Default text:"), m_text), m_text);
    // Both spin boxes accept 1 to 1000 and start at the values of a default TextBoxFields.
    m_maxLength = named(new SpinEdit(1, 1000, d.maxLength), "SpinEdit1");
    form()->addRow(label(tr("&Max text length:"), m_maxLength), m_maxLength);
    m_width = named(new SpinEdit(1, 1000, d.width), "SpinEdit2");
    form()->addRow(label(tr("Box &width:"), m_width), m_width);
}

TextBoxFields TextBoxDialog::fields() const
{
    // The password flag is read from the second button alone; with that button unchecked the
    // result is a plain text box.
    return {m_types[1]->isChecked(), m_name->text(), m_text->text(), m_maxLength->value(), m_width->value()};
}

void runTextBoxDialog(ActiveDocument &doc)
{
    TextBoxDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(textBoxFragment(dlg.fields(), doc.pageKind()));
}

void TextBoxDialog::setFields(const TextBoxFields &f)
{
    // Uses the same index mapping that fields() reads back: 1 for password, 0 for text.
    m_types[f.password ? 1 : 0]->setChecked(true);
    m_name->setText(f.name);
    m_text->setText(f.defaultText);
    m_maxLength->setValue(f.maxLength);
    m_width->setValue(f.width);
}
