/*
 * Builds the form creator dialog, which collects a form's destination, method and encoding, then
 * inserts a FORM element around the selected text. The radio lists are read and set by index, so
 * their order must follow the FormFields enums: GET then POST, and None, MIME, Text. runFormDialog
 * passes the selection to formPieces and inserts the resulting pieces only when the dialog is
 * accepted.
 */
#include "dialogs/formcreatordialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

FormCreatorDialog::FormCreatorDialog(QWidget *parent)
    : ElementDialog(tr("Form creator"), QStringLiteral("form.htm"), parent)
{
    form()->addRow(
        explanation(tr("Forms are used to get informations from the user. This dialog creates the method "
                       "and the action of the form. Then you'll have to add the content with the tools "
                       "on the form toolbar.")));
    // Starts from the action that a default-constructed FormFields carries.
    m_action = named(new QLineEdit(FormFields().action), "Edit1");
    form()->addRow(label(tr("Form &destination. This may be a email link, a http link, etc."), m_action));
    form()->addRow(m_action);
    auto *groups = new QHBoxLayout;
    groups->addWidget(
        radioGroup(tr("Method"), {{"RadioButton4", tr("&GET")}, {"RadioButton5", tr("&POST")}}, &m_methods));
    groups->addWidget(radioGroup(
        tr("Encoding"),
        {{"RadioButton1", tr("&None")}, {"RadioButton2", tr("&MIME")}, {"RadioButton3", tr("&Text")}},
        &m_encodings));
    form()->addRow(groups);
}

FormFields FormCreatorDialog::fields() const
{
    FormFields f;
    f.action = m_action->text();
    f.method = m_methods[1]->isChecked() ? FormFields::Method::Post : FormFields::Method::Get;
    f.encoding = m_encodings[1]->isChecked()   ? FormFields::Encoding::Mime
                 : m_encodings[2]->isChecked() ? FormFields::Encoding::Text
                                               : FormFields::Encoding::None;
    return f;
}

void FormCreatorDialog::setFields(const FormFields &f)
{
    m_action->setText(f.action);
    // The enum values serve as indexes; for example, Method::Post picks the second button, the
    // same one fields() reads as POST.
    m_methods[int(f.method)]->setChecked(true);
    m_encodings[int(f.encoding)]->setChecked(true);
}

void runFormDialog(ActiveDocument &doc)
{
    FormCreatorDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // The selected text becomes one of the pieces, so the new FORM element encloses it.
    insertPieces(doc, formPieces(dlg.fields(), doc.selectedText(), doc.pageKind()));
}
