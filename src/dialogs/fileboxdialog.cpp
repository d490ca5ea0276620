/*
 * Shows the name, default text, maximum length and width of a form's file selection box.
 * runFileBoxDialog replaces the selection with fileBoxFragment of the accepted fields for the
 * page's kind.
 */
#include "dialogs/fileboxdialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace ElementParts;

FileBoxDialog::FileBoxDialog(QWidget *parent)
    : ElementDialog(tr("File box"), QStringLiteral("filebox.htm"), parent)
{
    const FileBoxFields d;
    form()->addRow(explanation(tr("This box allows user to select a file.")));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Box name:"), m_name), m_name);
    m_text = named(new QLineEdit, "edit2");
    form()->addRow(label(tr("&Default text:"), m_text), m_text);
    // The spin boxes take values from 1 to 1000 and start at FileBoxFields' defaults.
    m_maxLength = named(new SpinEdit(1, 1000, d.maxLength), "SpinEdit3");
    form()->addRow(label(tr("&Max text length:"), m_maxLength), m_maxLength);
    m_width = named(new SpinEdit(1, 1000, d.width), "SpinEdit2");
    form()->addRow(label(tr("Box &with:"), m_width), m_width);
}

FileBoxFields FileBoxDialog::fields() const
{
    // Aggregate initialisation, so the order must follow FileBoxFields' members: name, default
    // text, maximum length, width.
    return {m_name->text(), m_text->text(), m_maxLength->value(), m_width->value()};
}

void runFileBoxDialog(ActiveDocument &doc)
{
    FileBoxDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(fileBoxFragment(dlg.fields(), doc.pageKind()));
}

void FileBoxDialog::setFields(const FileBoxFields &f)
{
    m_name->setText(f.name);
    m_text->setText(f.defaultText);
    m_maxLength->setValue(f.maxLength);
    m_width->setValue(f.width);
}
