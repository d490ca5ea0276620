/*
 * Shows the template catalogue as a tree, previews the selected template, and after OK opens it as
 * new untitled documents. The tree is built from TemplateCatalogue::nodes() in catalogue order,
 * and each item stores its catalogue index under IndexRole, so a selection maps straight back to a
 * catalogue entry. Clicking an item, or typing a printable character in the tree, runs
 * previewSelection(). The first preview creates the browser view, or a plain QTextBrowser when no
 * browser engine can be made. runNewDocumentDialog() runs the dialog and passes the selected index
 * to openTemplate(), which opens the template's files through the Workspace.
 */
#include "newdoc/newdocumentdialog.h"

#include "core/services.h"
#include "document/activedocument.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "document/pageview.h"
#include "document/sourceeditor.h"
#include "document/workspace.h"
#include "newdoc/templatecatalogue.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// A custom data role for the catalogue index. selectedIndex() reads the index from here, so it
// does not depend on the item's place in the tree.
constexpr int IndexRole = Qt::UserRole + 1;
}

NewDocumentDialog::NewDocumentDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newfrm"));
    setWindowTitle(tr("New document"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumWidth(144);
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon openGroupIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon pageIcon = style()->standardIcon(QStyle::SP_FileIcon);
    QTreeWidgetItem *group = nullptr;
    const QList<TemplateNode> &nodes = TemplateCatalogue::nodes();
    for (int i = 0; i < nodes.size(); ++i) {
        // The caption is translated here, in the "NewDocumentDialog" context, at the moment the
        // tree is built.
        const QString caption =
            QCoreApplication::translate("NewDocumentDialog", nodes.at(i).caption.toUtf8().constData());
        // Groups are always top-level items. A node that is not a group goes under the last group
        // seen, or stays top-level if no group has come yet, so the tree is at most two levels
        // deep. Example: nodes [page A, group G, page B] give A and G at the top and B under G.
        QTreeWidgetItem *item =
            nodes.at(i).group || !group ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(group);
        item->setText(0, caption);
        item->setData(0, IndexRole, i);
        if (nodes.at(i).group) {
            group = item;
            item->setIcon(0, groupIcon);
        } else {
            item->setIcon(0, pageIcon);
        }
        // m_items.at(i) is the item for catalogue index i; selectIndex() depends on this.
        m_items << item;
    }
    // expandAll() runs before the itemExpanded connection is made, so groups that are already
    // expanded do not get the open icon from that connection. The loop below sets the open icon on
    // them by hand.
    m_tree->expandAll();
    connect(m_tree, &QTreeWidget::itemExpanded, this,
            [openGroupIcon](QTreeWidgetItem *i) { i->setIcon(0, openGroupIcon); });
    for (QTreeWidgetItem *item : std::as_const(m_items))
        if (item->childCount())
            item->setIcon(0, openGroupIcon);
    connect(m_tree, &QTreeWidget::itemClicked, this, &NewDocumentDialog::previewSelection);
    // The filter sees key presses before the tree handles them; see eventFilter().
    m_tree->installEventFilter(this);

    m_previewHost = new QWidget(this);
    m_previewHost->setObjectName(QStringLiteral("WebBrowser1"));
    m_previewLayout = new QStackedLayout(m_previewHost);
    m_previewLayout->setContentsMargins(0, 0, 0, 0);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->addWidget(m_tree);
    splitter->addWidget(m_previewHost);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({170, 480});

    m_showPreview = new QCheckBox(tr("Show preview"), this);
    m_showPreview->setObjectName(QStringLiteral("CheckBox1"));
    // Preview starts on. While the box is unchecked, previewSelection() returns early, so the
    // browser engine is never created.
    m_showPreview->setChecked(true);
    m_showPreview->setStyleSheet(QStringLiteral("color: maroon"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel1"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(m_showPreview);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(bottom);
    resize(680, 460);
}

NewDocumentDialog::~NewDocumentDialog()
{
    // m_pageView is deleted here explicitly. When no preview was ever made it is null, and
    // deleting null does nothing. m_fallbackView needs no delete because m_previewHost is its
    // parent.
    delete m_pageView;
}

int NewDocumentDialog::selectedIndex() const
{
    // Only the first selected item is read; a QTreeWidget selects a single item by default.
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QTreeWidgetItem *item = selected.isEmpty() ? nullptr : selected.first();
    return item ? item->data(0, IndexRole).toInt() : -1;
}

void NewDocumentDialog::selectIndex(int index)
{
    // An index outside the catalogue is ignored. Setting the current item selects it but does not
    // start a preview.
    if (index >= 0 && index < m_items.size())
        m_tree->setCurrentItem(m_items.at(index));
}

QUrl NewDocumentDialog::previewedUrl() const
{
    return m_previewed;
}

bool NewDocumentDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A character typed in the tree moves to the matching template (the tree's own keyboard
    // search) and previews it; arrow keys only move the selection.
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Arrow and other navigation keys carry no text, and control characters are not printable,
        // so only typed characters lead here. The call waits until the next event-loop turn
        // because the filter runs before the tree's own keyboard search has moved the selection;
        // the delayed call reads the new selection.
        if (!text.isEmpty() && text.at(0).isPrint())
            QTimer::singleShot(0, this, &NewDocumentDialog::previewSelection);
    }
    return QDialog::eventFilter(watched, event);
}

void NewDocumentDialog::ensurePreviewView()
{
    // The preview view is made only once, whichever of the two kinds it turned out to be.
    if (m_pageView || m_fallbackView)
        return;
    // The browser engine is heavy: it is made when the first preview is asked for.
    m_pageView = PageViews::create(m_previewHost);
    // PageViews::create() returns null when the program has no browser engine; the plain text
    // browser takes its place.
    if (m_pageView) {
        m_previewLayout->addWidget(m_pageView->widget());
    } else {
        m_fallbackView = new QTextBrowser(m_previewHost);
        m_fallbackView->setObjectName(QStringLiteral("previewText"));
        m_fallbackView->setOpenLinks(false);
        m_previewLayout->addWidget(m_fallbackView);
    }
}

void NewDocumentDialog::previewSelection()
{
    const int index = selectedIndex();
    // Nothing is previewed for a group, for no selection (-1), or when the box is unchecked. The
    // view is not even created in these cases.
    if (!m_showPreview->isChecked() || !TemplateCatalogue::isTemplate(index))
        return;
    const QUrl url = QUrl::fromLocalFile(Services::resourcePath(TemplateCatalogue::previewPage(index)));
    ensurePreviewView();
    // The address is recorded before it is shown, so previewedUrl() returns it even when the page
    // turns out to be missing.
    m_previewed = url;
    if (m_pageView)
        m_pageView->showPage(url);
    else
        m_fallbackView->setSource(url); // a missing page just shows empty
}

void openTemplate(Workspace &workspace, int index)
{
    if (!TemplateCatalogue::isTemplate(index))
        return;
    // A template that opens the standard text gets one new window and no file is read.
    if (TemplateCatalogue::opensStandardText(index)) {
        workspace.newDocument();
        return;
    }
    for (const QString &file : TemplateCatalogue::files(index)) {
        DocumentWindow *window = workspace.newDocument();
        const LoadedDocument loaded = loadDocumentFile(Services::resourcePath(file));
        // A file that cannot be read leaves its window already open. The error is reported and the
        // remaining files are not opened.
        if (!loaded.ok) {
            // The window keeps the standard text; the rest of the template is not opened.
            Services::prompts().error(workspace.dialogParent(), loaded.error);
            return;
        }
        // newDocument() may return no window; in that case the file's text is dropped and the next
        // file is still opened.
        if (window)
            window->editor()->loadUtf8(loaded.editorUtf8); // stays untitled and modified
    }
}

void runNewDocumentDialog(ActiveDocument &doc)
{
    Workspace &workspace = doc.workspace();
    NewDocumentDialog dlg(workspace.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    // When nothing is selected the index is -1, and openTemplate() then opens nothing.
    openTemplate(workspace, dlg.selectedIndex());
}
