#include "shell/fileexplorerdock.h"

#include "core/services.h"
#include "settings/settings.h"
#include "shell/mainframe.h"
#include "shellfilelist.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

FileExplorerDock::FileExplorerDock(MainFrame *frame) : QDockWidget(tr("File explorer"), frame), m_frame(frame)
{
    setObjectName(QStringLiteral("Explorerfrm"));
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // "Show file explorer" is the one switch: the frame's pop-up must not offer a second one
    // that bypasses the explorer's open flag.
    toggleViewAction()->setVisible(false);

    auto *body = new QWidget(this);
    auto *splitter = new QSplitter(Qt::Vertical, body);
    splitter->setObjectName(QStringLiteral("PTSplitter1"));

    auto *upper = new QWidget(splitter);
    m_treeModel = new QFileSystemModel(this);
    m_treeModel->setIconProvider(deferredFileIcons());
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The disk is read once the frame has shown itself (firstShown).
    m_folderTree = new QTreeView(upper);
    m_folderTree->setObjectName(QStringLiteral("PTShellTree1"));
    m_folderTree->setModel(m_treeModel);
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setIndentation(19);
    for (int c = 1; c < m_treeModel->columnCount(); ++c)
        m_folderTree->hideColumn(c);
    m_fileList = new ShellFileList(false, splitter, false);
    const BrowserButtons buttonSet = makeBrowserButtons(upper, m_fileList);
    m_newFolderButton = buttonSet.newFolder;
    m_listButton = buttonSet.list;
    m_detailsButton = buttonSet.details;
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_newFolderButton);
    buttons->addWidget(m_listButton);
    buttons->addWidget(m_detailsButton);
    buttons->addStretch(1);
    auto *upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(m_folderTree, 1);
    upperLayout->addLayout(buttons);

    splitter->addWidget(upper);
    splitter->addWidget(m_fileList);
    splitter->setSizes({115, 290});

    m_filterCombo = new QComboBox(body);
    m_filterCombo->setObjectName(QStringLiteral("FilterComboBox1"));
    fillFilterCombo(m_filterCombo, explorerFilters());
    // The longest filter must not hold the docked explorer wider than its dock panel; the
    // list that drops down still shows every filter whole.
    m_filterCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_filterCombo->setMinimumContentsLength(12);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_filterCombo);
    setWidget(body);

    // The tree drives the list; moving the list into a folder follows in the tree.
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { m_fileList->setFolder(m_treeModel->filePath(i)); });
    connect(m_fileList, &ShellFileList::folderChanged, this, [this](const QString &path) {
        const QModelIndex i = m_treeModel->index(path);
        if (i.isValid() && m_folderTree->currentIndex() != i) {
            m_folderTree->setCurrentIndex(i);
            m_folderTree->scrollTo(i);
        }
    });
    connect(m_fileList, &ShellFileList::fileActivated, this, &FileExplorerDock::openFromList);
    // A folder's own menu: search it, or check it as a site.
    m_folderTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_folderTree, &QTreeView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex i = m_folderTree->indexAt(at);
        if (!i.isValid())
            return;
        QMenu menu(this);
        fillFolderMenu(&menu, m_treeModel->filePath(i));
        menu.exec(m_folderTree->viewport()->mapToGlobal(at));
    });
    connect(m_filterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { m_fileList->setFilterMask(m_filterCombo->itemData(i).toString()); });

    // Creation: docked or floating as it was left, the frame told that it is open.
    const bool docked = Settings::read(Settings::file(), Settings::ExplorerDock);
    m_frame->setExplorerOpen(true);
    m_frame->addDockWidget(Qt::RightDockWidgetArea, this);
    place(docked);
    // Docked again by the user: the dock panel takes its designed width again.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (!floating)
            m_frame->resizeDocks({this}, {DockedWidth}, Qt::Horizontal);
    });
    m_fileList->setFilterMask(m_filterCombo->currentData().toString());
}

void FileExplorerDock::fillFolderMenu(QMenu *menu, const QString &folder)
{
    menu->setObjectName(QStringLiteral("FolderMenu"));
    QAction *find = menu->addAction(tr("&Find in files..."));
    find->setObjectName(QStringLiteral("FindInFolder"));
    connect(find, &QAction::triggered, this, [this, folder] { m_frame->findInFiles(folder); });
    QAction *replace = menu->addAction(tr("&Replace in files..."));
    replace->setObjectName(QStringLiteral("ReplaceInFolder"));
    connect(replace, &QAction::triggered, this, [this, folder] { m_frame->findInFiles(folder, true); });
    QAction *site = menu->addAction(tr("&Check site..."));
    site->setObjectName(QStringLiteral("CheckFolderAsSite"));
    connect(site, &QAction::triggered, this, [this, folder] { m_frame->checkSite(folder); });
}

void FileExplorerDock::place(bool docked)
{
    if (docked) {
        if (isFloating())
            setFloating(false);
        if (m_frame->dockWidgetArea(this) != Qt::RightDockWidgetArea)
            m_frame->addDockWidget(Qt::RightDockWidgetArea, this);
        m_frame->resizeDocks({this}, {DockedWidth}, Qt::Horizontal);
    } else if (!isFloating()) {
        setFloating(true);
        resize(263, 405);
    }
}

FileExplorerDock::~FileExplorerDock()
{
    // The frame deletes its explorer itself once its settings are written, so this always
    // runs while the frame is whole.
    m_frame->setExplorerOpen(false);
}

void FileExplorerDock::showEvent(QShowEvent *e)
{
    QDockWidget::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        // Reading folders and looking up every entry's type and picture is no part of the
        // frame's first picture: it starts once that is on the screen.
        if (m_frame->painted())
            firstShown();
        else
            connect(m_frame, &MainFrame::firstPainted, this, &FileExplorerDock::firstShown,
                    Qt::SingleShotConnection);
    }
}

void FileExplorerDock::firstShown()
{
    m_treeModel->setRootPath(QDir::rootPath());
    m_fileList->setFilterMask(m_filterCombo->currentData().toString());
    // A folder chosen meanwhile stays; else the remembered one, else the home folder.
    if (m_fileList->folder().isEmpty())
        showFolder(Settings::read(Settings::file(), Settings::LastOpenPath));
    m_fileList->startListing();
}

void FileExplorerDock::showFolder(const QString &path)
{
    // An empty or vanished folder leaves the list where it started; the tree follows it.
    if (!m_fileList->setFolder(path))
        m_fileList->setFolder(m_fileList->folder());
}

void FileExplorerDock::closeEvent(QCloseEvent *e)
{
    IniFile ini = Settings::file();
    const bool ok = Settings::write(ini, Settings::ExplorerDock, m_frame->explorerDocked()) &&
                    Settings::write(ini, Settings::LastOpenPath, m_fileList->folder());
    m_frame->setExplorerOpen(false);
    if (!ok)
        Services::prompts().error(this, ini.errorString());
    QDockWidget::closeEvent(e);
}

void FileExplorerDock::openFromList(const QString &path)
{
    m_frame->openDocument(path);
}
