/*
 * Shows one folder's entries from a single QFileSystemModel in two stacked views, a wrapping list
 * and a sortable details tree, only one of them visible at a time. Both views share the list's
 * selection model, so a selection made in either one is the same selection. The constructor sets
 * up the model and views, but the disk is read only once watchDisk() runs, through startListing()
 * or setFolder(); setFolder() then roots both views at the chosen folder. The selection queries
 * all read the shared selection model. Free functions build the browsers' flat buttons, their
 * filter lists and an icon provider that wraps each lookup in ButtonIcons::deferredIcon.
 */
#include "shellfilelist.h"

#include "buttonicons.h"

#include "core/services.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

// File pictures are looked up when their row is painted: the model asks for one with every
// entry it reads, the root folder's included, and a lookup may read the desktop theme's index.
// The entries are read on the model's own thread; the lookup happens on the painting one.
class DeferredFileIcons : public QFileIconProvider
{
  public:
    QIcon icon(IconType type) const override
    {
        // The type is captured by value, and the actual lookup is left to the callable that
        // deferredIcon receives.
        return ButtonIcons::deferredIcon([type] { return real().icon(type); });
    }
    QIcon icon(const QFileInfo &info) const override
    {
        // The QFileInfo is copied into the callable because the callable may run after this call
        // has returned.
        return ButtonIcons::deferredIcon([info] { return real().icon(info); });
    }

  private:
    static QFileIconProvider &real()
    {
        // A function-local static is built on first use, and C++ makes that initialisation
        // thread-safe; every deferred lookup shares this one provider.
        static QFileIconProvider provider;
        return provider;
    }
};

} // namespace

QAbstractFileIconProvider *deferredFileIcons()
{
    // Every call returns the same object, which lives until the program exits, so callers must not
    // delete it.
    static DeferredFileIcons icons;
    return &icons;
}

ShellFileList::ShellFileList(bool multiSelection, QWidget *parent, bool listNow)
    : QWidget(parent), m_model(new QFileSystemModel(this)), m_stack(new QStackedWidget(this)),
      m_list(new QListView), m_details(new QTreeView)
{
    m_model->setIconProvider(deferredFileIcons());
    m_model->setReadOnly(false); // renaming in place
    // Files that do not match the name filters are hidden rather than shown greyed out.
    m_model->setNameFilterDisables(false);
    // AllDirs keeps folders out of the name filters, so a filter such as "*.css" still lists every
    // subfolder to browse into.
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);

    m_list->setObjectName(QStringLiteral("PTShellList1"));
    m_list->setModel(m_model);
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_details->setModel(m_model);
    // Because the selection model is shared, switching views keeps the selection, and the one
    // selectionChanged connection below serves both views.
    m_details->setSelectionModel(m_list->selectionModel());
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const auto mode =
        multiSelection ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    for (QAbstractItemView *v :
         {static_cast<QAbstractItemView *>(m_list), static_cast<QAbstractItemView *>(m_details)}) {
        v->setSelectionMode(mode);
        // Renaming starts with the edit key or with a click on an item that is already selected.
        // Double-click is left free for activation.
        v->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        connect(v, &QAbstractItemView::doubleClicked, this, &ShellFileList::activated);
    }
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ShellFileList::selectionChanged);
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_details);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // With listNow false, the model has no root path yet, so nothing is read until startListing()
    // or setFolder() runs.
    if (listNow)
        startListing();
}

void ShellFileList::watchDisk()
{
    // Repeated calls from startListing() and setFolder() set the root path and sorting only once.
    if (m_watching)
        return;
    m_watching = true;
    // Sorting asks the model for its root folder's entry, icon included: not before the disk is read.
    m_details->setSortingEnabled(true);
    m_details->sortByColumn(0, Qt::AscendingOrder);
    // The model is rooted at the file-system root so that any folder's index can be made; the
    // views' root index picks the folder actually shown.
    m_model->setRootPath(QDir::rootPath());
}

void ShellFileList::startListing()
{
    watchDisk();
    // Before any folder is set, the list's root index is the invalid index, whose file path is
    // empty.
    if (folder().isEmpty())
        setFolder(QDir::homePath());
}

QString ShellFileList::folder() const
{
    return m_model->filePath(m_list->rootIndex());
}

bool ShellFileList::setFolder(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    // A relative path is resolved against the working directory, e.g. "docs" becomes
    // "/home/u/docs", so the signal always carries an absolute path.
    const QString full = info.absoluteFilePath();
    watchDisk();
    const QModelIndex index = m_model->index(full);
    // If the model yields no index for the path, both views stay on their old folder.
    if (!index.isValid())
        return false;
    m_list->setRootIndex(index);
    m_details->setRootIndex(index);
    // The old selection belonged to the previous folder's rows.
    m_list->selectionModel()->clearSelection();
    emit folderChanged(full);
    return true;
}

void ShellFileList::setFilterMask(const QString &mask)
{
    // SkipEmptyParts drops stray separators: "*.html;;*.htm;" gives two patterns.
    QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "*.*" means every file, whether or not its name has a dot.
    if (patterns.contains(QStringLiteral("*.*")))
        patterns.clear();
    // An empty list shows every file.
    m_model->setNameFilters(patterns);
}

void ShellFileList::setDetails(bool details)
{
    m_stack->setCurrentWidget(details ? static_cast<QWidget *>(m_details) : m_list);
}

bool ShellFileList::isDetails() const
{
    return m_stack->currentWidget() == m_details;
}

QAbstractItemView *ShellFileList::currentView() const
{
    return isDetails() ? static_cast<QAbstractItemView *>(m_details) : m_list;
}

bool ShellFileList::createFolder()
{
    const QModelIndex parent = m_list->rootIndex();
    const QDir dir(folder());
    QString name = tr("New folder");
    // If "New folder" and "New folder (2)" both exist, the loop stops at n = 3 and picks "New
    // folder (3)".
    for (int n = 2; dir.exists(name); ++n)
        name = tr("New folder (%1)").arg(n);
    const QModelIndex created = m_model->mkdir(parent, name);
    if (!created.isValid()) {
        Services::prompts().error(
            this, tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(dir.filePath(name))));
        return false;
    }
    // The new index is made current and edited in the visible view, so the user types the name
    // straight away.
    currentView()->setCurrentIndex(created);
    currentView()->edit(created);
    return true;
}

QModelIndexList ShellFileList::selectedRows() const
{
    // In list order, whatever the order of selecting.
    QModelIndexList rows;
    const QModelIndex root = m_list->rootIndex();
    const QItemSelectionModel *sel = m_list->selectionModel();
    // In the details view a selected row contributes one index per column, and stale indexes from
    // other folders may linger.
    QModelIndexList selected = sel->selectedIndexes();
    QModelIndexList firstColumn;
    for (const QModelIndex &i : selected)
        if (i.column() == 0 && i.parent() == root)
            firstColumn << i;
    // selectedIndexes() follows the order of selecting; sorting by row gives the model's display
    // order.
    std::sort(firstColumn.begin(), firstColumn.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return firstColumn;
}

int ShellFileList::selectedCount() const
{
    return int(selectedRows().size());
}

QStringList ShellFileList::selectedFiles() const
{
    QStringList files;
    for (const QModelIndex &i : selectedRows())
        if (!m_model->isDir(i))
            files << m_model->filePath(i);
    return files;
}

QString ShellFileList::firstSelectedPath() const
{
    const QModelIndexList rows = selectedRows();
    // Returns the topmost selected row, whether it is a file or a folder.
    return rows.isEmpty() ? QString() : m_model->filePath(rows.constFirst());
}

void ShellFileList::selectNames(const QStringList &names)
{
    QItemSelectionModel *sel = m_list->selectionModel();
    sel->clearSelection();
    const QDir dir(folder());
    for (const QString &n : names) {
        // Each name is resolved inside the shown folder. QDir::filePath returns an absolute name
        // unchanged, and names the model cannot find are skipped.
        const QModelIndex i = m_model->index(dir.filePath(n));
        if (i.isValid())
            sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ShellFileList::activated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A double-click in the details view can land on the size or date column; the path is taken
    // from the name column.
    const QString path = m_model->filePath(index.siblingAtColumn(0));
    if (m_model->isDir(index))
        setFolder(path);
    else
        emit fileActivated(path);
}

QToolButton *makeFlatButton(QWidget *parent, const char *name, const QString &hint, const char *themeName,
                            int standardIcon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    // Auto-raise keeps the button flat until the pointer is over it.
    b->setAutoRaise(true);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setIcon(ButtonIcons::buttonIcon(themeName, QStyle::StandardPixmap(standardIcon)));
    return b;
}

BrowserButtons makeBrowserButtons(QWidget *parent, ShellFileList *list)
{
    BrowserButtons b;
    b.newFolder = makeFlatButton(parent, "createbtn", ShellFileList::tr("New folder"), "folder-new",
                                 QStyle::SP_FileDialogNewFolder);
    b.list = makeFlatButton(parent, "listbtn", ShellFileList::tr("List"), "view-list-text",
                            QStyle::SP_FileDialogListView);
    b.details = makeFlatButton(parent, "reportbtn", ShellFileList::tr("Details"), "view-list-details",
                               QStyle::SP_FileDialogDetailedView);
    b.list->setCheckable(true);
    b.details->setCheckable(true);
    // The constructor puts the list view first in the stack, so List starts down to match it.
    b.list->setChecked(true);
    // A QButtonGroup is exclusive by default: checking one button unchecks the other.
    auto *group = new QButtonGroup(parent);
    group->addButton(b.list);
    group->addButton(b.details);
    // The list is the connection's context, so these connections end when the list is destroyed.
    QObject::connect(b.newFolder, &QToolButton::clicked, list, &ShellFileList::createFolder);
    QObject::connect(b.list, &QToolButton::clicked, list, [list] { list->setDetails(false); });
    QObject::connect(b.details, &QToolButton::clicked, list, [list] { list->setDetails(true); });
    return b;
}

QList<FileFilter> explorerFilters()
{
    // The last entry's "*.*" mask makes setFilterMask() clear all filters.
    return {
        {QObject::tr("All web files "), QStringLiteral("*.html;*.htm;*.shtml;*.js;*.asp")},
        {QObject::tr("HTML files (*.html,*.htm,*.shtml)"), QStringLiteral("*.html;*.htm;*.shtml")},
        {QObject::tr("Javascript files (*.js)"), QStringLiteral("*.js")},
        {QObject::tr("ASP files (*.asp)"), QStringLiteral("*.asp")},
        {QObject::tr("CSS files (*.css)"), QStringLiteral("*.css")},
        {QObject::tr("Text filess (*.txt,*.doc,*.rtf)"), QStringLiteral("*.txt;*.doc;*.rtf")},
        {QObject::tr("All files (*.*)"), QStringLiteral("*.*")},
    };
}

QList<FileFilter> openFileFilters()
{
    return {
        {QObject::tr("All web files "), QStringLiteral("*.html;*.htm;*.shtml;*.js;*.asp")},
        {QObject::tr("HTML Files (*.html,*.htm,*.shtml)"), QStringLiteral("*.html;*.htm;*.shtml")},
        {QObject::tr("Javascript Filess (*.js)"), QStringLiteral("*.js")},
        {QObject::tr("ASP Files (*.asp)"), QStringLiteral("*.asp")},
        {QObject::tr("CSS Files (*.css)"), QStringLiteral("*.css")},
        {QObject::tr("Text files (*.txt,*.doc,*.rtf)"), QStringLiteral("*.txt;*.doc;*.rtf")},
        {QObject::tr("All files (*.*)"), QStringLiteral("*.*")},
    };
}

void fillFilterCombo(QComboBox *combo, const QList<FileFilter> &filters)
{
    combo->clear();
    for (const FileFilter &f : filters)
        combo->addItem(f.description, f.mask);
    // The first entry, all web files, is the starting choice.
    combo->setCurrentIndex(0);
}
