/*
 * Builds the dialog for a form's send or reset button and writes the user's choice back as markup.
 * The constructor lays out two radio buttons and a caption box. fields and setFields treat the
 * second radio button as the reset button. runFormButtonDialog replaces the selection with the
 * fragment for the page's kind, and only when the dialog is accepted.
 */
#include "dialogs/formbuttondialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

FormButtonDialog::FormButtonDialog(QWidget *parent)
    : ElementDialog(tr("Send and reset button"), QStringLiteral("button.htm"), parent)
{
    form()->addRow(
        explanation(tr("Send button allows to send the form content. Reset button erase all modifications "
                       "made to the form.")));
    form()->addRow(radioGroup(tr("Box type"),
                              {{"RadioButton1", tr("&Send button")}, {"RadioButton2", tr("&Reset button")}},
                              &m_types, Qt::Horizontal));
    m_caption = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Button caption:"), m_caption), m_caption);
}

FormButtonFields FormButtonDialog::fields() const
{
    // Index 1 is the reset button, so any other state, including neither button checked, reads as
    // a send button.
    return {m_types[1]->isChecked(), m_caption->text()};
}

void runFormButtonDialog(ActiveDocument &doc)
{
    FormButtonDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(formButtonFragment(dlg.fields(), doc.pageKind()));
}

void FormButtonDialog::setFields(const FormButtonFields &f)
{
    m_types[f.reset ? 1 : 0]->setChecked(true);
    m_caption->setText(f.caption);
}
