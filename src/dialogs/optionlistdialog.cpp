/*
 * Builds the list box and scrolling list box dialogs, where the user assembles OPTION lines one at
 * a time before the SELECT is inserted. addItem formats the item fields with optionLine for the
 * page kind in force at that moment, so setPageKind must come before any item is added, as run()
 * does. The Lines spin box and the multiple-selection box exist only in the plain list box.
 * Elsewhere their pointers stay null, which fields() and setFields() check.
 */
#include "dialogs/optionlistdialog.h"

#include "core/services.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace ElementParts;

OptionListDialog::OptionListDialog(bool scrolling, QWidget *parent)
    : ElementDialog(scrolling ? tr("Scrolling listbox") : tr("Listbox"),
                    scrolling ? QStringLiteral("slistbox.htm") : QStringLiteral("listbox.htm"), parent),
      m_scrolling(scrolling)
{
    form()->addRow(explanation(scrolling
                                   ? tr("A scrolling listbox allow to select an item from a scrolling list.")
                                   : tr("Allows user to select the items he wants within a list."),
                               420));
    m_name = named(new QLineEdit, "Edit1");
    form()->addRow(label(tr("&Box name:"), m_name), m_name);
    // A scrolling list box has no line count or multiple selection, so these widgets are not
    // created.
    if (!scrolling) {
        m_lines = named(new SpinEdit(1, 1000, OptionListFields().lines), "SpinEdit1");
        form()->addRow(label(tr("&Lines:"), m_lines), m_lines);
        m_multiple = named(new QCheckBox(tr("Allow &multiple selection")), "CheckBox1");
        form()->addRow(QString(), m_multiple);
    }

    // Item fields on the left, the option lines on the right.
    auto *items = new QGridLayout;
    auto *itemFields = new QFormLayout;
    m_itemName = named(new QLineEdit, "Edit2");
    itemFields->addRow(label(tr("&Item name:"), m_itemName), m_itemName);
    m_itemValue = named(new QLineEdit, "Edit3");
    itemFields->addRow(label(tr("Item val&ue:"), m_itemValue), m_itemValue);
    auto *add = named(new QPushButton(tr("&Add item ==>")), "Button1");
    // Not auto-default, so giving focus to these buttons never makes Enter press them in place of
    // the dialog's default button.
    add->setAutoDefault(false);
    itemFields->addRow(QString(), add);
    items->addLayout(itemFields, 1, 0, Qt::AlignTop);
    m_options = named(new QListWidget, "ListBox1");
    m_options->setMinimumWidth(220);
    m_options->setFixedHeight(120);
    items->addWidget(label(tr("&Options:"), m_options), 0, 1);
    items->addWidget(m_options, 1, 1);
    auto *del = named(new QPushButton(tr("&Delete item")), "Button2");
    del->setAutoDefault(false);
    items->addWidget(del, 2, 1, Qt::AlignRight);
    form()->addRow(items);

    connect(add, &QPushButton::clicked, this, &OptionListDialog::addItem);
    connect(del, &QPushButton::clicked, this, &OptionListDialog::deleteItem);
}

void OptionListDialog::addItem()
{
    // Lines already in the list are not reformatted if the page kind changes later.
    m_options->addItem(optionLine(m_itemName->text(), m_itemValue->text(), m_kind));
    m_itemName->clear();
    m_itemValue->clear();
    m_itemName->setFocus();
}

void OptionListDialog::deleteItem()
{
    const QList<QListWidgetItem *> selected = m_options->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected line is removed.
    delete selected.first();
    // The list would move the selection to the next line; another click must not delete it.
    m_options->setCurrentItem(nullptr);
    m_options->clearSelection();
}

OptionListFields OptionListDialog::fields() const
{
    OptionListFields f;
    f.scrolling = m_scrolling;
    f.name = m_name->text();
    if (m_lines)
        f.lines = m_lines->value();
    // This is false whenever the box does not exist, as in the scrolling list box.
    f.multiple = m_multiple && m_multiple->isChecked();
    // The option lines go out as the text shown, in list order.
    for (int i = 0; i < m_options->count(); ++i)
        f.options << m_options->item(i)->text();
    return f;
}

namespace
{
void run(ActiveDocument &doc, bool scrolling)
{
    OptionListDialog dlg(scrolling, doc.dialogParent());
    dlg.setPageKind(doc.pageKind());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(optionListFragment(dlg.fields(), doc.pageKind()));
}
} // namespace

void runListBoxDialog(ActiveDocument &doc)
{
    run(doc, false);
}

void runScrollingListBoxDialog(ActiveDocument &doc)
{
    run(doc, true);
}

void OptionListDialog::setFields(const OptionListFields &f)
{
    m_name->setText(f.name);
    if (m_lines)
        m_lines->setValue(f.lines);
    if (m_multiple)
        m_multiple->setChecked(f.multiple);
    // Clearing first makes the given options replace the list rather than extend it. They are
    // added as given, without passing through optionLine.
    m_options->clear();
    m_options->addItems(f.options);
}
