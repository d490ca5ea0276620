/*
 * Asks for the name and value of a hidden form field and puts the fragment that
 * hiddenFieldFragment builds for the document's page kind in place of the selection. setFields
 * loads both edits from existing values.
 */
#include "dialogs/hiddenfielddialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

HiddenFieldDialog::HiddenFieldDialog(QWidget *parent)
    : ElementDialog(tr("Hidden"), QStringLiteral("hidden.htm"), parent)
{
    form()->addRow(explanation(tr("Allows to include an hidden value in the form."), 260));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Name:"), m_name), m_name);
    m_value = named(new QLineEdit, "Edit2");
    form()->addRow(label(tr("&Value:"), m_value), m_value);
}

HiddenFieldFields HiddenFieldDialog::fields() const
{
    return {m_name->text(), m_value->text()};
}

void runHiddenFieldDialog(ActiveDocument &doc)
{
    HiddenFieldDialog dlg(doc.dialogParent());
    // Nothing is inserted unless the dialog is accepted; the fragment depends on the page kind of
    // the document.
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(hiddenFieldFragment(dlg.fields(), doc.pageKind()));
}

void HiddenFieldDialog::setFields(const HiddenFieldFields &f)
{
    m_name->setText(f.name);
    m_value->setText(f.value);
}
