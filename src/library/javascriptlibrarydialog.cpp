/*
 * Builds the script dialog: a tree of translated category and script labels beside a text box,
 * framed together, with the shared OK, Cancel and Help row below. Each tree item carries a number
 * under NumberRole: the script's catalogue number, or 0 for a category. When the current item
 * changes, itemChosen hands that number to scriptPath and loads the file at any path that is not
 * empty. chooseScript selects by number and then takes the same current-item path as a click.
 */
#include "library/javascriptlibrarydialog.h"

#include "core/services.h"
#include "document/activedocument.h"
#include "library/librarytext.h"
#include "library/scriptcatalogue.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
const QColor maroon(0x80, 0x00, 0x00);
}

JavaScriptLibraryDialog::JavaScriptLibraryDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("scriptfrm"));
    setWindowTitle(tr("Javascripts"));

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    m_tree = new QTreeWidget(bevel);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIndentation(19);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumSize(201, 300);
    m_tree->setAccessibleName(tr("Scripts"));
    QPalette treePalette = m_tree->palette();
    treePalette.setColor(QPalette::Text, maroon);
    m_tree->setPalette(treePalette);
    for (const ScriptCategory &category : scriptCatalogue()) {
        auto *categoryItem =
            new QTreeWidgetItem(m_tree, {QCoreApplication::translate("ScriptCatalogue", category.label)});
        // Categories carry 0; because chooseScript returns early on 0, it can never select a
        // category.
        categoryItem->setData(0, NumberRole, 0);
        for (const ScriptEntry &script : category.scripts) {
            auto *item = new QTreeWidgetItem(categoryItem,
                                             {QCoreApplication::translate("ScriptCatalogue", script.label)});
            item->setData(0, NumberRole, script.number);
        }
    }
    // Starts collapsed, so only the categories show until one is opened.
    m_tree->collapseAll();

    m_text = new QPlainTextEdit(bevel);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setMinimumSize(401, 345);
    m_text->setAccessibleName(tr("Script text"));

    auto *bevelLayout = new QHBoxLayout(bevel);
    bevelLayout->addWidget(m_tree);
    bevelLayout->addWidget(m_text, 1);

    QDialogButtonBox *buttons = libraryButtons(this, [this] { showHelp(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bevel, 1);
    layout->addWidget(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { itemChosen(current); });
    m_tree->setFocus();
}

QString JavaScriptLibraryDialog::scriptText() const
{
    return textWithCrLfBreaks(*m_text->document());
}

void JavaScriptLibraryDialog::chooseScript(int number)
{
    // Without this return, 0 would match the first category item, since the iterator visits it
    // first.
    if (number == 0)
        return;
    // The iterator visits every item depth first, including items under collapsed categories; the
    // first item with a matching number wins.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, NumberRole).toInt() == number) {
            // setCurrentItem emits currentItemChanged, which loads the text through itemChosen; if
            // the item is already current, nothing reloads.
            m_tree->setCurrentItem(*it);
            return;
        }
    }
}

void JavaScriptLibraryDialog::itemChosen(QTreeWidgetItem *item)
{
    // currentItemChanged can pass null when the tree has no current item.
    if (!item)
        return;
    const QString path = scriptPath(item->data(0, NumberRole).toInt());
    if (path.isEmpty())
        return; // a category: the box keeps the last script
    // The box is cleared first, so a file that fails to load leaves it empty rather than showing
    // the previous script.
    m_text->clear();
    showLibraryText(m_text, path);
}

void JavaScriptLibraryDialog::showHelp()
{
    Services::launcher().openUrl(Services::resourcePath(QStringLiteral("aide\\quillmere\\jscripts.htm")));
}

void runJavaScriptLibraryDialog(ActiveDocument &document)
{
    JavaScriptLibraryDialog dialog(document.dialogParent());
    // Cancel or closing the window leaves the document untouched.
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(dialog.scriptText());
}
