/*
 * Builds the template picker: one radio button per table template, each showing a preview picture
 * drawn from that template's classic markup. On OK, runTableTemplatesDialog writes the chosen
 * template, in the page's own kind, over the selection. A button's index in m_choices is its
 * template number minus one, and selectedTemplate relies on that.
 */
#include "dialogs/tabletemplatesdialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"
#include "dialogs/previewpictures.h"
#include "dialogs/tablefragments.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>

using namespace ElementParts;

TableTemplatesDialog::TableTemplatesDialog(QWidget *parent)
    : ElementDialog(tr("Table templates"), QString(), parent)
{
    form()->addRow(
        explanation(tr("Please choose the template that meets your needs. Note that you change all the "
                       "parameters once inserted in the editor."),
                    420));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    auto *group = new QButtonGroup(this);
    const QSize pictureSize(112, 72);
    for (int n = 1; n <= TableTemplateCount; ++n) {
        // The picture is the button's own, so clicking the picture chooses the template.
        auto *choice = new QRadioButton;
        choice->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        choice->setIcon(QIcon(PreviewPictures::tableLayout(tableTemplate(n), pictureSize)));
        choice->setIconSize(pictureSize);
        choice->setAccessibleName(tr("Template %1").arg(n));
        group->addButton(choice, n);
        // The buttons fall into columns of 4, 3 and 3. For n = 6 that gives column 1 and row 6 - 5
        // = 1; for n = 10 it gives column 2 and row 10 - 8 = 2.
        const int column = n <= 4 ? 0 : n <= 7 ? 1 : 2;
        const int row = n <= 4 ? n - 1 : n <= 7 ? n - 5 : n - 8;
        grid->addWidget(choice, row, column);
        m_choices << choice;
    }
    // Template 1 starts checked, so the dialog opens with a choice already made.
    m_choices.first()->setChecked(true);
    form()->addRow(grid);
}

int TableTemplatesDialog::selectedTemplate() const
{
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_choices[i]->isChecked())
            return i + 1;
    // Reached only when no button is checked; template 1 is then the answer.
    return 1;
}

void runTableTemplatesDialog(ActiveDocument &doc)
{
    TableTemplatesDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(tableTemplate(dlg.selectedTemplate(), doc.pageKind()));
}
