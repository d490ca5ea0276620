/*
 * Builds the radio-button and checkbox dialog as one class, whose kind picks the caption, help
 * page and explanation, and inserts the element the user describes. fields() returns the stored
 * kind with the name, value and checked state. The two run functions differ only in the kind they
 * pass.
 */
#include "dialogs/choiceinputdialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

namespace
{
bool isRadio(ChoiceInputFields::Kind kind)
{
    return kind == ChoiceInputFields::Kind::Radio;
}
} // namespace

ChoiceInputDialog::ChoiceInputDialog(ChoiceInputFields::Kind kind, QWidget *parent)
    : ElementDialog(isRadio(kind) ? tr("Radio button") : tr("Checkbox"),
                    isRadio(kind) ? QStringLiteral("radio.htm") : QStringLiteral("checkbox.htm"), parent),
      m_kind(kind)
{
    form()->addRow(explanation(isRadio(kind)
                                   ? tr("Allow user make one choice between a certain amount of options.")
                                   : tr("Checkbox allows to select an option or not."),
                               260));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Name:"), m_name), m_name);
    m_value = named(new QLineEdit, "Edit2");
    form()->addRow(label(tr("&Value:"), m_value), m_value);
    m_checked = named(new QCheckBox(tr("&Selected")), "Checkbox1");
    form()->addRow(QString(), m_checked);
}

ChoiceInputFields ChoiceInputDialog::fields() const
{
    // The kind comes from construction and not from any widget, so the inserted element's type
    // matches the dialog that was shown.
    return {m_kind, m_name->text(), m_value->text(), m_checked->isChecked()};
}

namespace
{
void run(ActiveDocument &doc, ChoiceInputFields::Kind kind)
{
    ChoiceInputDialog dlg(kind, doc.dialogParent());
    // Only an accepted dialog inserts anything, and the pieces depend on the page kind.
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        insertPieces(doc, choiceInputPieces(dlg.fields(), doc.pageKind()));
}
} // namespace

void runRadioButtonDialog(ActiveDocument &doc)
{
    run(doc, ChoiceInputFields::Kind::Radio);
}

void runCheckboxDialog(ActiveDocument &doc)
{
    run(doc, ChoiceInputFields::Kind::Checkbox);
}

void ChoiceInputDialog::setFields(const ChoiceInputFields &f)
{
    // setFields leaves the kind as it is.
    m_name->setText(f.name);
    m_value->setText(f.value);
    m_checked->setChecked(f.checked);
}
