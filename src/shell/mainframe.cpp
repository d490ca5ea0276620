/*
 * Builds and runs the application's main window. The constructor makes the frame's named actions,
 * then the menus and toolbars that show them, the status bar panels, and the Problems and search
 * docks; only then does it read the stored view options, since restoring the layout needs every
 * toolbar and dock to exist. Each open document is a DocumentWindow inside a QMdiArea sub-window,
 * tracked in m_documents and, in tab-bar order, in m_tabDocuments; activating a sub-window or
 * choosing a tab keeps the other in step. The menu bar is rebuilt around the active document's own
 * File, Edit and View menus. Actions are found by object name through action(), so names link
 * tables, menus and commands.
 */
#include "shell/mainframe.h"

#include "core/appinfo.h"
#include "core/commands.h"
#include "core/services.h"
#include "dialogs/dialogcommands.h"
#include "dialogs/elementedit.h"
#include "document/activedocument.h"
#include "document/documentwindow.h"
#include "document/spelldictionary.h"
#include "document/spelling.h"
#include "document/sourceeditor.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"
#include "highlight/htmlpalettes.h"
#include "library/librarycommands.h"
#include "newdoc/newdoccommands.h"
#include "preferences/preferencescommands.h"
#include "settings/settings.h"
#include "settings/useroptions.h"
#include "shell/buttonicons.h"
#include "shell/documentcommands.h"
#include "shell/editingoptions.h"
#include "shell/elementtoolbars.h"
#include "shell/fileexplorerdock.h"
#include "shell/openfiledialog.h"
#include "shell/problemsdock.h"
#include "shell/shellfilelist.h"
#include "site/findinfilesdialog.h"
#include "site/searchresultsdock.h"
#include "site/sitecheckrunner.h"
#include "shell/toolbarlayout.h"
#include "shell/toolcommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedPointer>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

// A caret panel: its designed width, wider when its text needs it, and never narrowed below
// that by the status bar's layout (the other panels give way first).
class CaretPanel : public QLabel
{
  public:
    // The Minimum horizontal policy lets the panel grow beyond its hint but not shrink below it.
    CaretPanel(int designedWidth, QWidget *parent) : QLabel(parent), m_designedWidth(designedWidth)
    {
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    // The hint is the label's own hint, widened to the designed width. For example, with a
    // designed width of 90, text needing 120 pixels gives 120 and text needing 40 gives 90; the
    // height is the label's own.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(m_designedWidth, 0)); }
    // Equal to the hint, so the status bar's layout cannot squeeze the panel below it; the other
    // panels give way first.
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    // Width in pixels given by createStatusBar: 90 for panel 0 and 140 for panel 1.
    int m_designedWidth;
};

using ButtonIcons::buttonIcon;

// One entry of an Insert submenu. A nullptr name adds a separator. The caption is untranslated
// here and goes through tr when the item is made.
struct MenuItem {
    const char *name; // nullptr for a separator
    const char *caption;
};

} // namespace

MainFrame::MainFrame(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frameform"));
    resize(778, 577);

    // The highlighter is handed to every DocumentWindow created later, so its stored values are
    // loaded before any document exists.
    m_highlighter = new HtmlHighlighter(this);
    m_highlighter->loadStoredValues();

    // The recent-files list is read as the frame is loaded, before its creation runs.
    {
        // The registry handle is deleted at the end of this block, once the list is read.
        QScopedPointer<QSettings> reg(Settings::openRegistry());
        m_recentFiles.load(*reg);
    }

    // The order matters. createMenus and createMainToolbar fetch by name the actions createActions
    // made; the Problems dock and site commands add to the Tools menu and main toolbar; and
    // DocumentCommands needs the panels that createStatusBar fills.
    createActions();
    createMenus();
    createMainToolbar();
    // The enabling order is copied so the document commands can switch the element buttons
    // together with the frame's own.
    m_elementToolbars = new ElementToolbars(this);
    m_elementButtons = m_elementToolbars->enablingOrder();
    // The layout object gets the nine element toolbars, which it later stores and restores through
    // load() and store().
    m_toolbarLayout = new ToolbarLayout(this, m_elementToolbars->toolbars());
    createStatusBar();
    createProblemsDock();
    createSiteCommands();
    {
        // whileOpen lists the actions enabled only while a document is open: the element buttons
        // plus these editing, window and preview commands. Save, cut, copy, undo and redo are
        // passed singly, apart from that list.
        DocumentCommands::Actions a;
        a.whileOpen = m_elementButtons;
        for (const char *name : {Cmd::AutoIndent, Cmd::BackIndent, Cmd::WordWrap, Cmd::CodeCompletion,
                                 Cmd::CloseButton, Cmd::PasteButton, Cmd::SaveAllButton, Cmd::CloseAllButton,
                                 Cmd::PreviewInBrowserButton, Cmd::CheckPage, Cmd::PreviewBeside})
            a.whileOpen << action(QLatin1String(name));
        a.save = action(QLatin1String(Cmd::SaveButton));
        a.cut = action(QLatin1String(Cmd::CutButton));
        a.copy = action(QLatin1String(Cmd::CopyButton));
        a.undo = action(QLatin1String(Cmd::UndoButton));
        a.redo = action(QLatin1String(Cmd::RedoButton));
        // m_panels is passed after createStatusBar has filled it with its eight labels.
        m_commands = new DocumentCommands(a, m_panels, this);
        m_commands->addFormatPanels(statusBar());
        // The page's kind, at the right end of the status bar.
        auto *kind = new QLabel(statusBar());
        kind->setObjectName(QStringLiteral("StatusPageKind"));
        // As narrow as its word, and narrower in a small window: the caret panels come first.
        kind->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        kind->setAlignment(Qt::AlignCenter);
        kind->setContentsMargins(2, 0, 2, 0);
        kind->setMinimumWidth(24);
        statusBar()->addPermanentWidget(kind);
        m_commands->setPageKindLabel(kind);
        // Each classic-only command gets its reason, translated in the DocumentCommands context
        // where the text is marked.
        for (const DocumentCommands::ClassicOnly &c : DocumentCommands::classicOnlyCommands())
            m_commands->addClassicOnly(action(QLatin1String(c.name)), DocumentCommands::tr(c.reason));
    }
    // The four command tables are wired alike: each entry's button and menu item run the same
    // function on an ActiveDocument.
    for (const QList<DialogCommand> *commands :
         {&dialogCommands(), &newDocumentCommands(), &libraryCommands(), &preferencesCommands()})
        connectDialogCommands(*commands);

    // The tab panel sits above the MDI area with no margins or spacing, and the area takes all the
    // remaining height through stretch 1.
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_documentTabsPanel = new QWidget(central);
    m_documentTabsPanel->setObjectName(QStringLiteral("NavPanel"));
    auto *navLayout = new QVBoxLayout(m_documentTabsPanel);
    navLayout->setContentsMargins(0, 0, 0, 0);
    m_documentTabs = new QTabBar(m_documentTabsPanel);
    m_documentTabs->setObjectName(QStringLiteral("MDINav"));
    m_documentTabs->setExpanding(false);
    m_documentTabs->setDrawBase(true);
    navLayout->addWidget(m_documentTabs);
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(QColor(128, 128, 128));
    // Activation history order, which documentsByFocus also reads through subWindowList.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(m_documentTabsPanel);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    // This connection is made first, so the frame has updated menus, tabs and commands before the
    // later handlers run.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainFrame::subWindowActivated);
    // After the frame's own handling, so the active document is already the new one.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, &events(), &WorkspaceEvents::activeDocumentChanged);
    // Queued: the frame has settled which document is active by then.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, m_problems, &ProblemsDock::followActiveDocument,
            Qt::QueuedConnection);
    // Choosing a tab activates its window through tabChosen. m_syncingTabs stops the reverse path,
    // from window to tab, from coming back here.
    connect(m_documentTabs, &QTabBar::currentChanged, this, &MainFrame::tabChosen);

    // Last of all: the options need the explorer, toolbars and docks built above. updateMenuBar
    // then lays out the menu bar for no document, and the Reopen menu is filled from the list read
    // earlier.
    readViewOptions();
    updateMenuBar();
    rebuildReopenMenu();
}

MainFrame::~MainFrame()
{
    // Documents go first, the most recently created first; each named one enters the
    // recent-files list as it goes.
    while (!m_documents.isEmpty()) {
        // Taken from the end of the list, so the newest window goes first.
        DocumentWindow *doc = m_documents.last();
        QMdiSubWindow *sub = doc->subWindow();
        doc->acceptClose(); // takes it off the list
        // removeAll again makes sure the loop shrinks the list on every pass, whatever acceptClose
        // did.
        m_documents.removeAll(doc);
        // The document is the sub-window's widget, so deleting the sub-window deletes the document
        // with it. A document without a sub-window is deleted on its own.
        if (sub)
            delete sub;
        else
            delete doc;
    }
    // Written after every document has gone. writeViewOptions writes only once, even if it was
    // called earlier.
    writeViewOptions();
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    // The recent list is stored after the loop, so the files closed just above are in it.
    // m_explorer is a guarded pointer; data() is null when the explorer is already gone, and
    // deleting a null pointer does nothing.
    m_recentFiles.store(*reg);
    // Going with the frame at exit writes nothing more.
    delete m_explorer.data();
}

void MainFrame::connectDialogCommands(const QList<DialogCommand> &commands)
{
    for (const DialogCommand &command : commands) {
        // run is copied out of the entry, so each lambda holds its own copy of the function.
        auto run = command.run;
        for (const char *name : {command.button, command.menuItem}) {
            QAction *a = name ? action(QLatin1String(name)) : nullptr;
            // A named item must exist. A nullptr name, for a command with only a button or only a
            // menu item, is skipped.
            Q_ASSERT(!name || a);
            if (a)
                connect(a, &QAction::triggered, this, [this, run] {
                    // A new ActiveDocument is made on each trigger, so the command sees whichever
                    // document is active at the time of the click.
                    ActiveDocument doc(*this);
                    run(doc);
                });
        }
    }
}

QWidget *MainFrame::dialogParent() const
{
    // The member is const, but dialogs need a non-const parent widget; the frame itself is
    // returned.
    return const_cast<MainFrame *>(this);
}

void MainFrame::saveAll()
{
    // The window that has waited longest for the focus first.
    const QList<DocumentWindow *> docs = documentsByFocus();
    // documentsByFocus reverses the area's activation-history list, and walking it backwards
    // restores that list's order. For example, a history list [A, B, C] becomes [C, B, A], and the
    // documents are saved A, B, C.
    for (auto it = docs.crbegin(); it != docs.crend(); ++it)
        (*it)->save();
}

void MainFrame::closeAll()
{
    // Same order as saveAll. The loop walks the copy taken here, so documents leaving m_documents
    // as they close do not disturb it.
    const QList<DocumentWindow *> docs = documentsByFocus();
    for (auto it = docs.crbegin(); it != docs.crend(); ++it)
        (*it)->closeWindow();
}

void MainFrame::setEditorOptions(const EditorOptions &options)
{
    // The previous options are kept, so each document can compare the old values with the new ones
    // in changeOptions.
    const EditorOptions old = m_options;
    m_options = options;
    for (DocumentWindow *doc : std::as_const(m_documents))
        doc->changeOptions(old, options);
}

QAction *MainFrame::makeAction(const char *name, const QString &caption, const QKeySequence &shortcut,
                               const QString &hint)
{
    // Delegates to the free makeAction with the frame as its first argument. action() later finds
    // only the frame's direct child actions.
    return ::makeAction(this, name, caption, shortcut, hint);
}

QAction *MainFrame::action(const QString &name) const
{
    // Searches only direct children, so an action parented to a menu or a toolbar is not found;
    // this is why every named action here and in ElementToolbars is parented to the frame. An
    // unknown name gives nullptr.
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void MainFrame::createActions()
{
    QAction *newItem = makeAction(Cmd::New, tr("&New ..."), QKeySequence(QStringLiteral("Ctrl+N")),
                                  tr("Create a new document"));
    makeAction(Cmd::Wizard, tr("Wizard ..."));
    QAction *newStandard =
        makeAction(Cmd::NewStandard, tr("New (standard)"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                   tr("Create a standard document"));
    QAction *open = makeAction(Cmd::Open, tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
                               tr("Open an existing file"));
    QAction *quitItem =
        makeAction(Cmd::Quit, tr("&Quit"), QKeySequence(QStringLiteral("Alt+F4")), tr("Quit application"));
    connect(newStandard, &QAction::triggered, this, &MainFrame::newStandardDocument);
    connect(open, &QAction::triggered, this, &MainFrame::showOpenFileDialog);
    connect(quitItem, &QAction::triggered, this, &MainFrame::quit);

    makeAction(Cmd::Preferences, tr("Preferences..."));
    QAction *mainBar = makeAction(Cmd::ShowMainToolBar, tr("Main", "the main toolbar"),
                                  QKeySequence(QStringLiteral("Ctrl+F9")));
    QAction *statusItem = makeAction(Cmd::ShowStatusBar, tr("Show status bar"));
    QAction *tabsItem = makeAction(Cmd::ShowDocumentTabs, tr("Show navigation toolbar"));
    QAction *explorerItem = makeAction(Cmd::ShowExplorer, tr("Show file explorer"));
    QAction *wrapItem = makeAction(Cmd::WordWrap, tr("Word wrap"));
    QAction *indentItem = makeAction(Cmd::AutoIndent, tr("Indent"));
    QAction *backIndentItem = makeAction(Cmd::BackIndent, tr("Back indent"));
    QAction *completionItem = makeAction(Cmd::CodeCompletion, tr("Code completion"));
    // All view and editor items start checkable and checked. The explorer and word wrap marks are
    // then cleared, and the four editor items stay disabled until the document commands enable
    // them through whileOpen.
    for (QAction *a : {mainBar, statusItem, tabsItem, explorerItem, wrapItem, indentItem, backIndentItem,
                       completionItem}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    explorerItem->setChecked(false);
    wrapItem->setChecked(false);
    for (QAction *a : {wrapItem, indentItem, backIndentItem, completionItem})
        a->setEnabled(false);

    // Show or hide by what is visible now, not by the check mark.
    connect(mainBar, &QAction::triggered, this, [this, mainBar] {
        // Triggering has already flipped the check mark, so the mark is set again from the new
        // visibility. isVisibleTo ignores whether the frame itself is on screen yet.
        const bool show = !m_mainToolBar->isVisibleTo(this);
        m_mainToolBar->setVisible(show);
        mainBar->setChecked(show);
    });
    connect(statusItem, &QAction::triggered, this, [this, statusItem] {
        const bool show = !statusBar()->isVisibleTo(this);
        statusBar()->setVisible(show);
        statusItem->setChecked(show);
    });
    connect(explorerItem, &QAction::triggered, this, &MainFrame::toggleExplorer);
    connect(tabsItem, &QAction::triggered, this, [this, tabsItem] {
        // The document tabs are shown or hidden through their panel, not the tab bar, so the
        // panel's visibility is what gets stored.
        const bool show = !m_documentTabsPanel->isVisibleTo(this);
        m_documentTabsPanel->setVisible(show);
        tabsItem->setChecked(show);
    });
    // Word wrap follows the active editor; the other options are the frame's values.
    connect(wrapItem, &QAction::triggered, this, [this] {
        DocumentWindow *active = activeDocument();
        EditorOptions o = m_options;
        // Example: the active editor wraps and the frame's option is false, so o.wordWrap becomes
        // false and every editor stops wrapping. With no document, the frame's own value is
        // inverted.
        o.wordWrap = active ? !active->editor()->wordWrap() : !m_options.wordWrap;
        setEditorOptions(o);
        // Every window takes it, also one whose own wrapping differed.
        for (DocumentWindow *doc : std::as_const(m_documents))
            doc->editor()->setWordWrap(o.wordWrap);
        syncOptionChecks();
    });
    // One handler shape for the three bool options, chosen by member pointer. checked is the new
    // check state that triggered passes.
    auto optionToggle = [this](QAction *item, bool EditorOptions::*field) {
        connect(item, &QAction::triggered, this, [this, field](bool checked) {
            EditorOptions o = m_options;
            o.*field = checked;
            setEditorOptions(o);
            syncOptionChecks();
        });
    };
    optionToggle(indentItem, &EditorOptions::autoIndent);
    optionToggle(backIndentItem, &EditorOptions::backIndent);
    optionToggle(completionItem, &EditorOptions::completion);

    // The main toolbar's buttons. New and Open re-trigger the File menu items, so both paths run
    // the same slot.
    QAction *newButton = makeAction(Cmd::NewButton, tr("New"), QKeySequence(), tr("New"));
    QAction *openButton = makeAction(Cmd::OpenButton, tr("Open"), QKeySequence(), tr("Open"));
    QAction *saveButton = makeAction(Cmd::SaveButton, tr("Save"), QKeySequence(), tr("Save"));
    QAction *saveAllButton = makeAction(Cmd::SaveAllButton, tr("Save all"), QKeySequence(), tr("Save all"));
    QAction *closeButton = makeAction(Cmd::CloseButton, tr("Close"), QKeySequence(), tr("Close"));
    QAction *closeAllButton =
        makeAction(Cmd::CloseAllButton, tr("Close all"), QKeySequence(), tr("Close all"));
    QAction *cutButton = makeAction(Cmd::CutButton, tr("Cut"), QKeySequence(), tr("Cut"));
    QAction *copyButton = makeAction(Cmd::CopyButton, tr("Copy"), QKeySequence(), tr("Copy"));
    QAction *pasteButton = makeAction(Cmd::PasteButton, tr("Paste"), QKeySequence(), tr("Paste"));
    QAction *undoButton = makeAction(Cmd::UndoButton, tr("Cancel", "undo the last change"), QKeySequence(),
                                     tr("Cancel", "undo the last change"));
    QAction *redoButton = makeAction(Cmd::RedoButton, tr("Redo"), QKeySequence(), tr("Redo"));
    QAction *previewButton = makeAction(Cmd::PreviewInBrowserButton, tr("Preview with Netscape Navigator"),
                                        QKeySequence(), tr("Preview with Netscape Navigator"));
    // The document buttons start disabled; DocumentCommands switches them through the lists given
    // in the constructor.
    for (QAction *a : {saveButton, saveAllButton, closeButton, closeAllButton, cutButton, copyButton,
                       pasteButton, undoButton, redoButton, previewButton})
        a->setEnabled(false);

    connect(newButton, &QAction::triggered, newItem, &QAction::trigger);
    connect(openButton, &QAction::triggered, open, &QAction::trigger);
    // Calls a DocumentWindow member function through a member pointer on the active document. With
    // no document open, the click does nothing.
    auto forward = [this](QAction *button, auto handler) {
        connect(button, &QAction::triggered, this, [this, handler] {
            if (DocumentWindow *doc = activeDocument())
                (doc->*handler)();
        });
    };
    forward(saveButton, &DocumentWindow::save);
    forward(closeButton, &DocumentWindow::closeWindow);
    forward(cutButton, &DocumentWindow::cut);
    forward(copyButton, &DocumentWindow::copy);
    forward(pasteButton, &DocumentWindow::paste);
    forward(undoButton, &DocumentWindow::undo);
    forward(redoButton, &DocumentWindow::redo);
    connect(saveAllButton, &QAction::triggered, this, &MainFrame::saveAll);
    connect(closeAllButton, &QAction::triggered, this, &MainFrame::closeAll);
}

void MainFrame::createMenus()
{
    // The frame's own File menu, shown only while no document is open; updateMenuBar swaps in the
    // document's File menu otherwise.
    m_fileMenu = new QMenu(tr("&File"), this);
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    m_fileMenu->addActions({action(QLatin1String(Cmd::New)), action(QLatin1String(Cmd::Wizard)),
                            action(QLatin1String(Cmd::NewStandard)), action(QLatin1String(Cmd::Open))});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(QLatin1String(Cmd::Quit)));

    m_reopenMenu = new QMenu(tr("Reopen"), this);
    m_reopenMenu->setObjectName(QStringLiteral("mrumenu"));

    m_optionsMenu = new QMenu(tr("Options"), this);
    m_optionsMenu->setObjectName(QStringLiteral("Options2"));
    m_optionsMenu->addAction(action(QLatin1String(Cmd::Preferences)));
    m_optionsMenu->addSeparator();
    QMenu *showToolbar = m_optionsMenu->addMenu(tr("Show toolbar"));
    showToolbar->setObjectName(QStringLiteral("Afficherbarredoutils1"));
    // The Show toolbar items in menu order with their keys. The null row places the existing Main
    // item, with its key Ctrl+F9, between the Ctrl+F8 and Ctrl+F10 items.
    const struct {
        const char *name;
        const char *caption;
        const char *key;
    } toolbarItems[] = {
        {"Cadres1", QT_TR_NOOP("Frames"), "Ctrl+F2"},
        {"Formattexte1", QT_TR_NOOP("Text format"), "Ctrl+F3"},
        {"Formulaires1", QT_TR_NOOP("Forms"), "Ctrl+F4"},
        {"Images1", QT_TR_NOOP("Multimedia"), "Ctrl+F5"},
        {"Liens1", QT_TR_NOOP("Links"), "Ctrl+F6"},
        {"Listes1", QT_TR_NOOP("Lists"), "Ctrl+F7"},
        {"Polices1", QT_TR_NOOP("Font"), "Ctrl+F8"},
        {nullptr, nullptr, nullptr}, // "Main" sits here
        {"Propritsdudocument1", QT_TR_NOOP("Document properties"), "Ctrl+F10"},
        {"Tableaux1", QT_TR_NOOP("Tables"), "Ctrl+F11"},
    };
    for (const auto &item : toolbarItems) {
        if (!item.name) {
            showToolbar->addAction(action(QLatin1String(Cmd::ShowMainToolBar)));
            continue;
        }
        // Each item is made checkable and checked, as the toolbars start shown.
        QAction *a = makeAction(item.name, tr(item.caption), QKeySequence(QLatin1String(item.key)));
        a->setCheckable(true);
        a->setChecked(true);
        showToolbar->addAction(a);
    }
    m_optionsMenu->addSeparator();
    m_optionsMenu->addActions({action(QLatin1String(Cmd::ShowStatusBar)),
                               action(QLatin1String(Cmd::ShowDocumentTabs)),
                               action(QLatin1String(Cmd::ShowExplorer))});
    m_optionsMenu->addSeparator();
    m_optionsMenu->addActions({action(QLatin1String(Cmd::WordWrap)), action(QLatin1String(Cmd::AutoIndent)),
                               action(QLatin1String(Cmd::BackIndent))});
    m_optionsMenu->addSeparator();
    m_optionsMenu->addAction(action(QLatin1String(Cmd::CodeCompletion)));
    m_optionsMenu->addSeparator();
    // EditingOptions adds its check items here, between the editor items and the colouring item.
    EditingOptions::addTo(*this, m_optionsMenu);
    {
        // CSS and JavaScript inside pages in colours of their own; remembered across runs.
        HtmlLexer::setEmbeddedColouring(UserOptions::read(UserOptions::EmbeddedCodeColours));
        // The stored choice is applied to the lexer before this item exists, so the mark starts
        // from it. toggled is connected after setChecked, so this start-up setting writes nothing
        // back.
        QAction *embedded = makeAction(Cmd::EmbeddedCodeColours, tr("Colour embedded CSS and JavaScript"));
        embedded->setCheckable(true);
        embedded->setChecked(HtmlLexer::embeddedColouring());
        connect(embedded, &QAction::toggled, this, [this](bool on) {
            UserOptions::write(UserOptions::EmbeddedCodeColours, on);
            HtmlLexer::setEmbeddedColouring(on);
            // Every open document re-reads its look and is highlighted again, so the change shows
            // at once.
            applyLookToAllDocuments();
        });
        m_optionsMenu->addAction(embedded);
    }
    // Marks are refreshed each time the menu opens, since toolbars, panels and options can also
    // change elsewhere.
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &MainFrame::syncOptionChecks);
    // Needs m_optionsMenu, made above, for its separator, check item and language submenu.
    createSpellingItems();

    createInsertMenu();

    m_toolsMenu = new QMenu(tr("&Tools"), this);
    m_toolsMenu->setObjectName(QStringLiteral("Options1"));
    m_toolsMenu->addAction(
        makeAction(Cmd::FtpClient, tr("FTP Skiff Freeware ..."), QKeySequence(QStringLiteral("Ctrl+T"))));

    m_windowMenu = new QMenu(tr("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("WindowMenu"));
    QAction *tile = makeAction("WindowTileItem", tr("&Mosaic"), QKeySequence(), tr("Mosaic"));
    QAction *cascade = makeAction("WindowCascadeItem", tr("&Cascade"), QKeySequence(), tr("Cascade"));
    connect(tile, &QAction::triggered, this, &MainFrame::tileWindows);
    connect(cascade, &QAction::triggered, this, &MainFrame::cascadeWindows);
    QAction *beside = makeAction(Cmd::PreviewBeside, tr("&Preview beside the text"),
                                 QKeySequence(Qt::Key_F12), tr("Show the preview beside the text"));
    beside->setCheckable(true);
    beside->setEnabled(false);
    // The mark comes from setPreviewBeside's result, not from the requested state, so it stays on
    // only when the active document accepts the preview; with no document it is cleared.
    connect(beside, &QAction::triggered, this, [this, beside](bool on) {
        DocumentWindow *doc = activeDocument();
        beside->setChecked(doc && doc->setPreviewBeside(on));
    });
    m_windowMenu->addAction(beside);
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({tile, cascade});
    // rebuildWindowList starts its list of open windows after this separator and replaces
    // everything after it each time the menu opens.
    m_windowSeparator = m_windowMenu->addSeparator();
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainFrame::rebuildWindowList);

    m_helpMenu = new QMenu(tr("Help"), this);
    m_helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    m_helpMenu->addAction(
        makeAction(Cmd::HelpIndex, tr("Index"), QKeySequence(Qt::Key_F1), tr("Show help index")));
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(
        makeAction(Cmd::HtmlGuide, tr("HTML guide and reference"), QKeySequence(Qt::Key_F2)));
    m_helpMenu->addAction(makeAction(Cmd::CssGuide, tr("CSS guide and reference"), QKeySequence(Qt::Key_F3)));
    m_helpMenu->addAction(makeAction(Cmd::AppletHelp, tr("Java applets help"), QKeySequence(Qt::Key_F4)));
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(makeAction(Cmd::Tips, tr("Tips and trics"), QKeySequence(Qt::Key_F5)));
    m_helpMenu->addAction(
        makeAction(Cmd::LinksPage, tr("HTML, DHTML and Javascript links"), QKeySequence(Qt::Key_F6)));
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(makeAction(Cmd::About, tr("Ab&out ..."), QKeySequence(Qt::Key_F10)));
    // Runs once every Tools and Help item above has been made.
    ToolCommands::connectToFrame(*this);
}

void MainFrame::createInsertMenu()
{
    // Every item is a frame action made through makeAction, so ElementToolbars can join menu items
    // such as Couleur1 to the same handlers as their buttons.
    m_insertMenu = new QMenu(tr("Insert"), this);
    m_insertMenu->setObjectName(QStringLiteral("Insertion1"));
    // Before showing, syncInsertMenu enables or disables every top-level entry of the menu
    // together.
    connect(m_insertMenu, &QMenu::aboutToShow, this, &MainFrame::syncInsertMenu);

    // Returns the new submenu, so callers can nest more menus in it, as with Size inside Font and
    // Heading inside Text format.
    auto submenu = [this](QMenu *parent, const char *name, const QString &caption,
                          std::initializer_list<MenuItem> items) {
        QMenu *m = parent->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        for (const MenuItem &item : items) {
            if (!item.name)
                m->addSeparator();
            else
                m->addAction(makeAction(item.name, tr(item.caption)));
        }
        return m;
    };

    submenu(m_insertMenu, "Modles1", tr("Templates"),
            {{"Cadres3", QT_TR_NOOP("Frames ...")}, {"Tableaux4", QT_TR_NOOP("Tables ...")}});
    QMenu *font = submenu(m_insertMenu, "Police1", tr("Font"),
                          {{"Police2", QT_TR_NOOP("Font ...")},
                           {"Couleur1", QT_TR_NOOP("Color...")},
                           {"Caractresspciaux1", QT_TR_NOOP("Special characters ...")},
                           {nullptr, nullptr},
                           {"Gras1", QT_TR_NOOP("Bold")},
                           {"Italique1", QT_TR_NOOP("Italic")},
                           {"Soulign1", QT_TR_NOOP("Underline")},
                           //: struck-through text (the STRIKE element)
                           {"Barr1", QT_TR_NOOP("Strike")},
                           {"Clignotant1", QT_TR_NOOP("Blink")}});
    // The size captions are signs and numbers, passed to tr as they are.
    submenu(font, "Taille1", tr("Size"),
            {{"N51", "+5"},
             {"N41", "+4"},
             {"N31", "+3"},
             {"N21", "+2"},
             {"N18", "+1"},
             {"N19", "-1"},
             {"N22", "-2"},
             {"N32", "-3"},
             {"N42", "-4"},
             {"N52", "-5"}});
    QMenu *format = submenu(m_insertMenu, "Formatdutexte1", tr("Text format"),
                            {{"Alignergauche1", QT_TR_NOOP("Alignment: left")},
                             {"Centrer1", QT_TR_NOOP("Center")},
                             {"Alignerdroite1", QT_TR_NOOP("Alignment: right")},
                             {nullptr, nullptr},
                             {"Paragraphe1", QT_TR_NOOP("Paragraph")},
                             {"Retourdechariot1", QT_TR_NOOP("New line")},
                             {"Prformat1", QT_TR_NOOP("Preformated")},
                             {"Blocdecitation1", QT_TR_NOOP("Blockquote")}});
    submenu(format, "Titre2", tr("Heading"),
            {{"H11", "H1"}, {"H21", "H2"}, {"H31", "H3"}, {"H41", "H4"}, {"H51", "H5"}, {"H61", "H6"}});
    // Items after the Heading submenu are added directly, so they follow it in the Text format
    // menu.
    format->addSeparator();
    format->addAction(makeAction("Exposant1", tr("Supscript")));
    format->addAction(makeAction("Indice1", tr("Subscript")));
    format->addSeparator();
    format->addAction(makeAction("Barrehorizontale1", tr("Horizontal rule ...")));
    format->addAction(makeAction("Droulementdetexte1", tr("Text scrolling ...")));
    submenu(m_insertMenu, "Cadres2", tr("Frames"),
            {{"Frameset1", QT_TR_NOOP("Frameset ...")},
             {"Cadre1", QT_TR_NOOP("Frame ...")},
             {"Modles2", QT_TR_NOOP("Templates ...")}});
    submenu(m_insertMenu, "Proprits1", tr("Document properties"),
            {{"Metainformations1", QT_TR_NOOP("Metatags ...")},
             {"Feuilledestyle1", QT_TR_NOOP("Style sheet ...")},
             {"Corpsdudocument1", QT_TR_NOOP("Body ...")},
             {"Commentaires1", QT_TR_NOOP("Comment ...")},
             {nullptr, nullptr},
             //: the page's HEAD element
             {"Entte1", QT_TR_NOOP("Head")},
             //: the page's TITLE element, not a heading
             {"Titre1", QT_TR_NOOP("Title")}});
    submenu(m_insertMenu, "Tableaux2", tr("Tables"),
            {{"Tableaux3", QT_TR_NOOP("Tables ...")},
             {"Modles3", QT_TR_NOOP("Templates ...")},
             {nullptr, nullptr},
             //: a table row (TR)
             {"Range1", QT_TR_NOOP("Row")},
             //: a table cell (TD)
             {"Cellule1", QT_TR_NOOP("Cell")},
             {"Celluledentte1", QT_TR_NOOP("Heading cell")}});
    submenu(m_insertMenu, "Liens2", tr("Links"),
            {{"Lienexterne1", QT_TR_NOOP("Link ...")},
             {"Lieninterne1", QT_TR_NOOP("Internal link ...")},
             {"Ancre1", QT_TR_NOOP("Anchor ...")},
             {"Imageencoordonnes1", QT_TR_NOOP("Image map ...")}});
    submenu(m_insertMenu, "Listes2", tr("Lists"),
            {{"Listes3", QT_TR_NOOP("Lists ...")},
             {nullptr, nullptr},
             {"Nouvellment1", QT_TR_NOOP("New item")},
             {"Nouvellmentetdfinition1", QT_TR_NOOP("New item (definition)")}});
    submenu(m_insertMenu, "Formulaires2", tr("Forms"),
            {{"Formulaires3", QT_TR_NOOP("Forms ...")},
             {nullptr, nullptr},
             {"Botelistedroulante1", QT_TR_NOOP("Scrolling listbox  ...")},
             {"Boteliste1", QT_TR_NOOP("Listbox ...")},
             {"Boutonradio1", QT_TR_NOOP("Radio button ...")},
             {"Casecocher1", QT_TR_NOOP("Checkbox ...")},
             {"Entrecache1", QT_TR_NOOP("Hidden ...")},
             {"Botedeslectiondefichier1", QT_TR_NOOP("Select filebox ...")},
             {"Botetexteetbotemotdepasse1", QT_TR_NOOP("Textbox and password box ...")},
             {"Botetextemultiligne1", QT_TR_NOOP("Multiline textbox ...")},
             {"Boutonenvoyeretboutonrecommencer1", QT_TR_NOOP("Send button and reset button ...")},
             {"Imagedeformulaire1", QT_TR_NOOP("Form image ...")}});
    submenu(m_insertMenu, "Multimedia1", tr("Multimedia"),
            {{"Image1", QT_TR_NOOP("Image ...")},
             {"Appletjava1", QT_TR_NOOP("JAVA applet ...")},
             {"Appletjavaprdfini1", QT_TR_NOOP("Predefined JAVA applet ...")},
             {"Moduleenchass1", QT_TR_NOOP("Embed ...")},
             {"Javascripts1", QT_TR_NOOP("Javascripts ...")}});
}

void MainFrame::createMainToolbar()
{
    // A fixed vertical bar at the left edge. Its toggle-view action is hidden, so the Options
    // menu's Main item is the only switch for it.
    m_mainToolBar = new QToolBar(tr("Main", "the main toolbar"), this);
    m_mainToolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_mainToolBar->setOrientation(Qt::Vertical);
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setFloatable(false);
    m_mainToolBar->setIconSize(QSize(20, 20));
    m_mainToolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::LeftToolBarArea, m_mainToolBar);

    // Per button: a theme icon name, a standard style pixmap and an optional glyph, all handed to
    // buttonIcon. A null glyph is passed as an empty string.
    const struct {
        const char *name;
        const char *theme;
        QStyle::StandardPixmap standard;
        const char *glyph;
    } buttons[] = {
        {Cmd::NewButton, "document-new", QStyle::SP_FileIcon, nullptr},
        {Cmd::OpenButton, "document-open", QStyle::SP_DialogOpenButton, nullptr},
        {Cmd::SaveButton, "document-save", QStyle::SP_DialogSaveButton, nullptr},
        {Cmd::SaveAllButton, "document-save-all", QStyle::SP_DialogSaveButton, "S*"},
        {Cmd::CloseButton, "document-close", QStyle::SP_DialogCloseButton, nullptr},
        {Cmd::CloseAllButton, "window-close", QStyle::SP_DialogCloseButton, "X*"},
        {Cmd::CutButton, "edit-cut", QStyle::SP_CustomBase, "\u2702"},
        {Cmd::CopyButton, "edit-copy", QStyle::SP_CustomBase, "Cp"},
        {Cmd::PasteButton, "edit-paste", QStyle::SP_CustomBase, "Ps"},
        {Cmd::UndoButton, "edit-undo", QStyle::SP_ArrowBack, nullptr},
        {Cmd::RedoButton, "edit-redo", QStyle::SP_ArrowForward, nullptr},
        {Cmd::PreviewInBrowserButton, "document-print-preview", QStyle::SP_ComputerIcon, nullptr},
    };
    for (const auto &b : buttons) {
        // The actions were made in createActions; this only gives them pictures and places them,
        // in table order.
        QAction *a = action(QLatin1String(b.name));
        a->setIcon(buttonIcon(b.theme, b.standard, b.glyph ? QString::fromUtf8(b.glyph) : QString()));
        m_mainToolBar->addAction(a);
    }
}

void MainFrame::createStatusBar()
{
    // Eight panels stored in m_panels in order, so setStatusPanel and statusPanel address them by
    // index.
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    // Widths in pixels. The unbevelled 10-pixel panels sit as gaps between the bevelled ones.
    const struct {
        int width;
        bool bevel;
    } panels[] = {
        {90, true}, {140, true}, {10, false}, {60, true}, {10, false}, {70, true}, {10, false}, {50, true},
    };
    for (int i = 0; i < 8; ++i) {
        // Panels 0 and 1 are CaretPanels, which grow with their text; panels 2 to 6 get fixed
        // widths.
        auto *label = i < 2 ? new CaretPanel(panels[i].width, bar) : new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (panels[i].bevel)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 7) {
            // The caret's place in a page of hundreds of megabytes needs more digits than the
            // width holds: the offset and line panels grow to fit rather than cut it off.
            if (i >= 2)
                label->setFixedWidth(panels[i].width);
            label->setAlignment(Qt::AlignCenter);
            bar->addWidget(label);
        } else {
            // The last panel alone gets stretch factor 1, so it takes the spare width; 50 is only
            // its minimum, and its text is left-aligned.
            label->setMinimumWidth(panels[i].width);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            bar->addWidget(label, 1);
        }
        m_panels.append(label);
    }
}

void MainFrame::createProblemsDock()
{
    // Made before the stored layout is restored, which puts it back where it was, open or closed.
    m_problems = new ProblemsDock(*this, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_problems);
    m_problems->hide();
    QAction *check = makeAction(Cmd::CheckPage, tr("Check page"), QKeySequence(Qt::Key_F7),
                                tr("Check the page for problems"));
    check->setIcon(
        buttonIcon("tools-check-spelling", QStyle::SP_DialogApplyButton, QStringLiteral("\u2713")));
    // F7, the Tools item and the main toolbar button all run the dock's check of the active
    // document.
    connect(check, &QAction::triggered, m_problems, &ProblemsDock::checkActiveDocument);
    m_toolsMenu->addAction(check);
    m_mainToolBar->addAction(check);
}

void MainFrame::createSiteCommands()
{
    // Made before the stored layout is restored, as the Problems panel is.
    m_searchResults = new SearchResultsDock(*this, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_searchResults);
    m_searchResults->hide();
    // The key texts go through tr, so a translation can change the key as well as the caption.
    QAction *find = makeAction(Cmd::FindInFiles, tr("Find in fi&les..."), QKeySequence(tr("Ctrl+Shift+F")),
                               tr("Find a text in every file of a folder"));
    QAction *replace = makeAction(Cmd::ReplaceInFiles, tr("Replace in f&iles..."), QKeySequence(tr("Ctrl+Shift+H")),
                                  tr("Replace a text in every file of a folder, after a preview"));
    QAction *site = makeAction(Cmd::CheckSite, tr("Check site..."), QKeySequence(),
                               tr("Check every page and link of a folder"));
    // Called with no folder, findInFiles and checkSite fall back to defaultSiteFolder.
    connect(find, &QAction::triggered, this, [this] { findInFiles(); });
    connect(replace, &QAction::triggered, this, [this] { findInFiles(QString(), true); });
    connect(site, &QAction::triggered, this, [this] { checkSite(); });
    // The keys work while no document (and so no Edit menu) is open.
    addActions({find, replace});
    // Only the site check goes into the Tools menu; find and replace reach a document's Edit menu
    // through createDocumentWindow.
    m_toolsMenu->addAction(site);
}

QString MainFrame::defaultSiteFolder() const
{
    // Order of choice: the explorer's current folder when one is set, then the folder of the
    // active document's file when it has a name, then the home folder. Example: no explorer and an
    // active /site/a.html give /site.
    if (m_explorer && !m_explorer->fileList()->folder().isEmpty())
        return m_explorer->fileList()->folder();
    if (DocumentWindow *doc = activeDocument(); doc && !doc->isUntitled())
        return QFileInfo(doc->fileName()).absolutePath();
    return QDir::homePath();
}

void MainFrame::findInFiles(const QString &folder, bool replace)
{
    FindInFilesFields fields;
    // The remembered dialog fields are loaded first; the mode, folder, text and replacement set
    // here then override them.
    FindInFilesDialog::loadRemembered(&fields);
    fields.replace = replace;
    fields.folder = QDir::toNativeSeparators(folder.isEmpty() ? defaultSiteFolder() : folder);
    // The selected text, when it is one line, is what the user looks for; else the last search's.
    fields.text = m_lastSiteSearch;
    fields.replacement = m_lastSiteReplacement;
    if (DocumentWindow *doc = activeDocument()) {
        const QString selected = doc->editor()->selectionText();
        // Example: selecting foo fills the field with foo, while a selection spanning two lines
        // keeps the last search's text.
        if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) && !selected.contains(QLatin1Char('\r')))
            fields.text = selected;
    }
    FindInFilesDialog dialog(fields, this);
    // Cancelling leaves the last search and replacement as they were.
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    FindInFilesFields chosen = dialog.fields();
    m_lastSiteSearch = chosen.text;
    // A plain search leaves the last replacement untouched, so a later replace still offers it.
    if (chosen.replace)
        m_lastSiteReplacement = chosen.replacement;
    chosen.folder = QDir::fromNativeSeparators(chosen.folder);
    m_searchResults->startSearch(chosen);
}

void MainFrame::checkSite(const QString &folder)
{
    // An empty folder argument means the default folder is offered.
    CheckSiteDialog dialog(folder.isEmpty() ? defaultSiteFolder() : folder, this);
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    // The Problems dock checks the folder chosen in the dialog, which may differ from the one
    // offered.
    m_problems->checkSite(dialog.folder());
}

void MainFrame::applyDefaultPalette()
{
    // Fills the shared highlighter only; open documents take it when applyLookToAllDocuments runs.
    HtmlPalettes::readdefaulthtml(*m_highlighter);
}

void MainFrame::applyCustomPalette()
{
    HtmlPalettes::readcustomizedhtml(*m_highlighter);
}

void MainFrame::applyLookToAllDocuments()
{
    // Last to first, as the highlighting modes are applied.
    for (auto it = m_documents.crbegin(); it != m_documents.crend(); ++it)
        (*it)->readLook();
    // The editors are collected in list order and handed to the palette code together.
    QList<QsciScintilla *> editors;
    for (DocumentWindow *doc : std::as_const(m_documents))
        editors << doc->editor();
    HtmlPalettes::applyHighlightModeToAll(editors, *m_highlighter);
}

void MainFrame::readViewOptions()
{
    const IniFile ini = Settings::file();
    const bool maintoolbar = Settings::read(ini, Settings::MainToolbar);
    const bool statusbar = Settings::read(ini, Settings::StatusBar);
    const bool mdibar = Settings::read(ini, Settings::MdiBar);
    const bool explorer = Settings::read(ini, Settings::Explorer);
    // The editor options are read before any document exists, so each new window is made with
    // them.
    m_options = readEditorOptions(ini);

    // Created only when the settings say the explorer was open; its constructor docks or floats it
    // and marks it open in the frame.
    if (explorer)
        m_explorer = new FileExplorerDock(this);
    m_mainToolBar->setVisible(maintoolbar);
    statusBar()->setVisible(statusbar);
    m_documentTabsPanel->setVisible(mdibar);
    syncOptionChecks();

    // Taken before load(), which restores the whole window's layout and may move the explorer.
    const bool explorerInDock = m_explorer && !m_explorer->isFloating();
    m_toolbarLayout->load();
    // The stored layout covers the whole window; the main toolbar and the explorer keep the
    // places the settings file gave them.
    m_mainToolBar->setVisible(maintoolbar);
    if (m_explorer) {
        // place puts the explorer back where it was before load(): docked at its designed width,
        // or floating.
        m_explorer->place(explorerInDock);
        // Closed in the stored layout but open by the settings file: open it is.
        if (m_explorer->isHidden() && m_explorer->testAttribute(Qt::WA_WState_ExplicitShowHide))
            m_explorer->show();
    }
    // The window title is set from the application's name and version.
    setWindowTitle(QLatin1String(AppInfo::NameAndVersion));
}

void MainFrame::writeViewOptions()
{
    // Only the first call writes; any later call returns at once.
    if (m_viewOptionsWritten)
        return;
    m_viewOptionsWritten = true;
    // The toolbar layout is stored before the settings file is written.
    m_toolbarLayout->store();
    IniFile ini = Settings::file();
    // The first write the system refuses is reported and the rest are not attempted.
    const bool ok = Settings::write(ini, Settings::MainToolbar, !m_mainToolBar->isHidden()) &&
                    Settings::write(ini, Settings::StatusBar, !statusBar()->isHidden()) &&
                    Settings::write(ini, Settings::MdiBar, !m_documentTabsPanel->isHidden()) &&
                    Settings::write(ini, Settings::Explorer, m_explorerOpen) &&
                    writeEditorOptions(ini, m_options) &&
                    Settings::write(ini, Settings::ExplorerDock, explorerDocked());
    // ini.errorString() reports the write that failed.
    if (!ok)
        Services::prompts().error(this, ini.errorString());
}

bool MainFrame::event(QEvent *e)
{
    // Handled only on the first paint.
    if (e->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // Once the whole window is painted: its children paint after the frame itself.
        QTimer::singleShot(0, this, &MainFrame::firstPainted);
    }
    if (e->type() == QEvent::StatusTip) {
        // Status tips go to the hint panel instead of the status bar's temporary message.
        // Returning true ends the event, so QMainWindow does not show the tip as well.
        setStatusPanel(int(StatusPanel::Hint), static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void MainFrame::closeEvent(QCloseEvent *e)
{
    // Every document may refuse; one refusal stops the shut-down.
    for (DocumentWindow *doc : documentsByFocus()) {
        // Asked in documentsByFocus order. Documents before the refusing one have already
        // answered, and nothing is closed.
        if (!doc->queryClose()) {
            e->ignore();
            return;
        }
    }
    // The windows go later: the click that asked to quit may still be running inside one of
    // their menus.
    while (!m_documents.isEmpty()) {
        DocumentWindow *doc = m_documents.last();
        // Closing is accepted, and each window is hidden now and deleted by deleteLater.
        doc->acceptClose(); // takes it off the list
        m_documents.removeAll(doc);
        if (QMdiSubWindow *sub = doc->subWindow()) {
            sub->hide();
            sub->deleteLater();
        }
    }
    // With the documents gone, the frame's own close goes ahead.
    e->accept();
}

void MainFrame::setStatusPanel(int panel, const QString &text)
{
    // An index outside the panels is ignored; statusPanel returns an empty string for one.
    if (panel >= 0 && panel < m_panels.size())
        m_panels.at(panel)->setText(text);
}

QString MainFrame::statusPanel(int panel) const
{
    return (panel >= 0 && panel < m_panels.size()) ? m_panels.at(panel)->text() : QString();
}

DocumentWindow *MainFrame::activeDocument() const
{
    // No current sub-window means no document.
    QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
    if (!sub)
        return nullptr;
    auto *doc = qobject_cast<DocumentWindow *>(sub->widget());
    // A sub-window whose document has left m_documents, such as one being closed or discarded,
    // counts as none.
    return m_documents.contains(doc) ? doc : nullptr;
}

QList<DocumentWindow *> MainFrame::documentsByFocus() const
{
    QList<DocumentWindow *> result;
    // The area's own activation-history list, which this function reverses.
    const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        auto *doc = qobject_cast<DocumentWindow *>((*it)->widget());
        // Only documents still in m_documents are kept.
        if (doc && m_documents.contains(doc))
            result.append(doc);
    }
    return result;
}

DocumentWindow *MainFrame::createDocumentWindow()
{
    // documentCount() is read before the append, so with documentCount() at 2 the new window gets
    // 3.
    auto *doc = new DocumentWindow(*this, *m_highlighter, m_options, documentCount() + 1);
    m_documents.append(doc);
    // The document's own File items that are the frame's commands.
    const struct {
        const char *own;
        const char *frame;
    } forwarded[] = {{Cmd::DocNew, Cmd::New},
                     {Cmd::DocWizard, Cmd::Wizard},
                     {Cmd::DocNewStandard, Cmd::NewStandard},
                     {Cmd::DocOpen, Cmd::Open},
                     {Cmd::DocQuit, Cmd::Quit}};
    // The document's own New, Wizard, Open and Quit items re-trigger the frame's actions, so both
    // File menus behave alike.
    for (const auto &f : forwarded)
        connect(doc->action(f.own), &QAction::triggered, action(QLatin1String(f.frame)), &QAction::trigger);
    // Closing the document runs documentClosed, which updates the recent list, the tabs and the
    // commands.
    connect(doc, &DocumentWindow::closeAccepted, this, &MainFrame::documentClosed);
    connect(doc, &DocumentWindow::previewInBrowserWanted, this,
            [this, doc] { ToolCommands::previewInBrowser(*doc, this); });
    // Each document gets the frame's tag edit command.
    doc->setTagEditCommand(tagEditCommand());
    // Searching the document's folder belongs in its Edit menu too.
    doc->editMenu()->addSeparator();
    doc->editMenu()->addActions(
        {action(QLatin1String(Cmd::FindInFiles)), action(QLatin1String(Cmd::ReplaceInFiles))});
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(doc);
    // Closing the sub-window deletes it and the document inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The sub-window's own menu keys (Ctrl+F4, Ctrl+W for Close) would clash with the Forms
    // toolbar's Ctrl+F4 and the document's own Close item.
    if (QMenu *system = sub->systemMenu())
        for (QAction *a : system->actions())
            a->setShortcuts({});
    // The document keeps its sub-window, which activateDocument, discardDocumentWindow and the
    // destructor use.
    doc->setSubWindow(sub);
    // Shown maximized and made active, which reaches subWindowActivated and rebuilds the menu bar
    // for this document.
    sub->showMaximized();
    m_mdiArea->setActiveSubWindow(sub);
    return doc;
}

void MainFrame::discardDocumentWindow(DocumentWindow *doc)
{
    // A window whose file could not be read goes away without a trace: no recent-files
    // entry, no tab.
    doc->forgetFile();
    // It leaves the list before the sub-window is deleted.
    m_documents.removeAll(doc);
    QMdiSubWindow *sub = doc->subWindow();
    // Deleting the sub-window deletes the document inside it; no tab was ever made for it.
    delete sub;
    // The commands and the menu bar follow whichever window is active now.
    m_commands->setActiveDocument(activeDocument());
    updateMenuBar();
}

DocumentWindow *MainFrame::newDocument()
{
    // Every new document gets a tab.
    DocumentWindow *doc = createDocumentWindow();
    addToTabBar(doc);
    return doc;
}

DocumentWindow *MainFrame::openDocument(const QString &path)
{
    // The window is made before loading, so it must be discarded again when loading fails.
    DocumentWindow *doc = createDocumentWindow();
    QString error;
    if (!doc->loadFile(path, &error)) {
        if (!error.isEmpty()) // empty when the user cancelled the load
            Services::prompts().error(this, error);
        // No tab is added for a failed load, and nullptr tells the caller that nothing opened.
        discardDocumentWindow(doc);
        return nullptr;
    }
    addToTabBar(doc);
    return doc;
}

void MainFrame::addToTabBar(DocumentWindow *doc)
{
    // The guard keeps tabChosen from acting on the currentChanged signals of addTab and
    // setCurrentIndex. The tab's index equals the document's index in m_tabDocuments.
    m_syncingTabs = true;
    m_tabDocuments.append(doc);
    const int index = m_documentTabs->addTab(doc->windowTitle());
    m_documentTabs->setCurrentIndex(index);
    m_syncingTabs = false;
}

void MainFrame::activateDocument(DocumentWindow *doc)
{
    // A document without a sub-window is ignored. Activating the sub-window fires
    // subWindowActivated, which updates the menus, the tab and the commands.
    if (doc && doc->subWindow())
        m_mdiArea->setActiveSubWindow(doc->subWindow());
}

void MainFrame::documentClosed(DocumentWindow *doc)
{
    // Only a named file goes into the recent list.
    if (!doc->isUntitled())
        addRecentFile(doc->fileName());
    m_documents.removeAll(doc);
    // Tab indexes match m_tabDocuments, so removing the same index from both keeps them aligned.
    const int tab = m_tabDocuments.indexOf(doc);
    if (tab >= 0) {
        m_syncingTabs = true;
        m_tabDocuments.removeAt(tab);
        m_documentTabs->removeTab(tab);
        m_syncingTabs = false;
    }
    // A window closed in the background leaves the active one as it was; the commands
    // follow whichever document is active now.
    DocumentWindow *active = activeDocument();
    // When the closing window is itself still the active one, the commands get no document rather
    // than the one going away.
    m_commands->setActiveDocument(active == doc ? nullptr : active);
    // The menu bar is rebuilt here only when no document remains; otherwise the next activation
    // rebuilds it.
    if (m_documents.isEmpty())
        updateMenuBar();
}

void MainFrame::subWindowActivated(QMdiSubWindow *sub)
{
    // The area reports no window while the whole frame is inactive; the current one stays.
    if (!sub)
        sub = m_mdiArea->currentSubWindow();
    // A window not in m_documents counts as none.
    auto *doc = sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
    if (doc && !m_documents.contains(doc))
        doc = nullptr;
    // Rebuilt before the early return, so a frame with no document gets its own File menu back.
    updateMenuBar();
    if (!doc)
        return;
    const int tab = m_tabDocuments.indexOf(doc);
    // The tab follows the window, under the guard, without re-entering tabChosen.
    if (tab >= 0 && m_documentTabs->currentIndex() != tab) {
        m_syncingTabs = true;
        m_documentTabs->setCurrentIndex(tab);
        m_syncingTabs = false;
    }
    m_commands->setActiveDocument(doc);
    // The Preview beside mark follows the newly active document.
    action(QLatin1String(Cmd::PreviewBeside))->setChecked(doc->previewBeside());
    // Focus goes to the editor, so typing reaches the page at once.
    doc->editor()->setFocus(Qt::ActiveWindowFocusReason);
}

void MainFrame::tabChosen(int index)
{
    // Ignored while the frame itself moves the tab bar, and for an index with no document.
    if (m_syncingTabs || index < 0 || index >= m_tabDocuments.size())
        return;
    activateDocument(m_tabDocuments.at(index));
}

void MainFrame::updateMenuBar()
{
    DocumentWindow *doc = activeDocument();
    QMenuBar *bar = menuBar();
    // clear only removes the menus from the bar; the menus themselves stay with the frame or their
    // documents.
    bar->clear();
    // A document's own File menu replaces the frame's while a document is active.
    bar->addMenu(doc ? doc->fileMenu() : m_fileMenu);
    bar->addMenu(m_reopenMenu);
    if (doc)
        bar->addMenu(doc->editMenu());
    if (doc && doc->viewMenu())
        bar->addMenu(doc->viewMenu());
    for (QMenu *m : {m_optionsMenu, m_insertMenu, m_toolsMenu, m_windowMenu, m_helpMenu})
        bar->addMenu(m);
    // "Find again" of a document's Edit menu and the CSS guide of Help share F3. The Edit
    // menu comes first in the bar, so the key is the document's while one is open (Qt would
    // otherwise run neither of the two).
    if (QAction *css = action(QLatin1String(Cmd::CssGuide)))
        css->setShortcut(doc ? QKeySequence() : QKeySequence(Qt::Key_F3));
}

void MainFrame::rebuildReopenMenu()
{
    // The first separator is always there; a second one and the numbered items follow only when
    // the list has entries.
    m_reopenMenu->clear();
    m_reopenMenu->addSeparator();
    const QStringList &items = m_recentFiles.items();
    if (items.isEmpty())
        return;
    m_reopenMenu->addSeparator();
    const QFontMetrics fm(m_reopenMenu->font());
    for (int i = 0; i < items.size(); ++i) {
        // The native path, shortened in the middle to 200 pixels in the menu's font.
        const QString shown = fm.elidedText(QDir::toNativeSeparators(items.at(i)), Qt::ElideMiddle, 200);
        // Example: the third entry reads &3 followed by the shortened path; the status tip holds
        // the full path.
        QAction *a = m_reopenMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setObjectName(QStringLiteral("mruitem%1").arg(i));
        a->setStatusTip(items.at(i));
        // The index is captured, not the path; the menu is rebuilt every time the list changes, so
        // indexes stay current.
        connect(a, &QAction::triggered, this, [this, i] { reopenRecent(i); });
    }
}

void MainFrame::addRecentFile(const QString &path)
{
    m_recentFiles.add(path);
    rebuildReopenMenu();
}

void MainFrame::reopenRecent(int index)
{
    // An index outside the list does nothing.
    if (index < 0 || index >= m_recentFiles.items().size())
        return;
    const QString path = m_recentFiles.items().at(index);
    // The entry leaves the list before the open. If the open fails it stays out; when the document
    // later closes, documentClosed adds it again.
    m_recentFiles.removeAt(index);
    rebuildReopenMenu();
    openDocument(path);
}

void MainFrame::rebuildWindowList()
{
    const QList<QAction *> actions = m_windowMenu->actions();
    // Every action after the separator is an old window item, which is removed and deleted.
    const int first = actions.indexOf(m_windowSeparator) + 1;
    for (int i = first; i < actions.size(); ++i) {
        m_windowMenu->removeAction(actions.at(i));
        delete actions.at(i);
    }
    // The separator is hidden while no document is open.
    m_windowSeparator->setVisible(!m_documents.isEmpty());
    DocumentWindow *active = activeDocument();
    int n = 0;
    for (DocumentWindow *doc : std::as_const(m_documents)) {
        // Numbered from 1 in m_documents order; the active document's item is checked.
        QAction *a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(doc->windowTitle()));
        a->setCheckable(true);
        a->setChecked(doc == active);
        // A guarded pointer, so an item whose window has closed meanwhile does nothing.
        QPointer<DocumentWindow> target(doc);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                activateDocument(target);
        });
    }
}

void MainFrame::newStandardDocument()
{
    DocumentWindow *doc = newDocument();
    // Any other stored value leaves the new document as newDocument made it.
    if (UserOptions::read(UserOptions::StandardNewDocument) == QLatin1String("html5"))
        doc->startWithStandardText(PageKind::Html5);
}

void MainFrame::showOpenFileDialog()
{
    OpenFileDialog dlg(this);
    // Modal; the dialog does its own opening.
    dlg.exec();
}

bool MainFrame::explorerDocked() const
{
    // True only when the explorer exists, is shown, is not floating and sits in the right dock
    // area.
    return m_explorer && !m_explorer->isHidden() && !m_explorer->isFloating() &&
           dockWidgetArea(m_explorer) == Qt::RightDockWidgetArea;
}

void MainFrame::toggleExplorer()
{
    // The item's check mark, as the Options menu last set it, decides; triggering has
    // already flipped it.
    const bool wasChecked = !action(QLatin1String(Cmd::ShowExplorer))->isChecked();
    // Closing runs the explorer's closeEvent, which stores its place and folder and clears the
    // open flag. Opening always builds a new explorer, deleting any hidden one first.
    if (wasChecked) {
        if (m_explorer)
            m_explorer->close();
    } else {
        delete m_explorer.data();
        m_explorer = new FileExplorerDock(this);
        m_explorer->show();
    }
}

void MainFrame::quit()
{
    // close() runs closeEvent, where any document can stop the shut-down.
    close();
}

void MainFrame::tileWindows()
{
    // Each window spans the full width, stacked one above another.
    const QList<QMdiSubWindow *> subs = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    // No windows, nothing to arrange.
    if (subs.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    // Example: a 400-pixel viewport and 3 windows give a height of 133 each, at y = 0, 133 and
    // 266. qMax keeps the height at 1 when there are more windows than pixels.
    const int height = qMax(1, area.height() / int(subs.size()));
    int y = 0;
    for (QMdiSubWindow *sub : subs) {
        // showNormal first, so a maximized window takes the new geometry.
        sub->showNormal();
        sub->setGeometry(0, y, area.width(), height);
        y += height;
    }
}

void MainFrame::cascadeWindows()
{
    // Every window is restored from maximized or minimized before the area cascades them.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        sub->showNormal();
    m_mdiArea->cascadeSubWindows();
}

void MainFrame::syncInsertMenu()
{
    // The Bold action stands for the whole menu. When the document commands have enabled it, every
    // Insert submenu is enabled, and otherwise every one is disabled.
    const bool enabled = action(QLatin1String(Cmd::Bold))->isEnabled();
    for (QAction *a : m_insertMenu->actions())
        a->setEnabled(enabled);
}

void MainFrame::createSpellingItems()
{
    Spelling &spelling = Spelling::instance();
    QAction *check = makeAction(Cmd::CheckSpelling, tr("Check spelling"), QKeySequence(),
                                tr("Underline the misspelled words of the page's text"));
    check->setCheckable(true);
    check->setChecked(spelling.isEnabled());
    // The check item sets the spelling switch, and Spelling's changed signal sets the mark back,
    // so a change made elsewhere also shows.
    connect(check, &QAction::triggered, this, [](bool on) { Spelling::instance().setEnabled(on); });
    connect(&spelling, &Spelling::changed, check, [check] { check->setChecked(Spelling::instance().isEnabled()); });
    // Spelling notices go to the hint panel, like status tips.
    connect(&spelling, &Spelling::notice, this,
            [this](const QString &text) { setStatusPanel(int(StatusPanel::Hint), text); });

    auto *languages = new QMenu(tr("Spelling language"), this);
    languages->setObjectName(QLatin1String(Cmd::SpellingLanguage));
    // The language list is rebuilt each time the menu opens, so it shows the dictionaries
    // installed at that moment.
    connect(languages, &QMenu::aboutToShow, this, [languages] {
        languages->clear();
        auto *group = new QActionGroup(languages);
        Spelling &spelling = Spelling::instance();
        auto add = [&](const QString &caption, const QString &code) {
            QAction *a = languages->addAction(caption);
            // An empty code, meaning the page's own language, gets the object name
            // spelllanguage_auto.
            a->setObjectName(QStringLiteral("spelllanguage_") + (code.isEmpty() ? QStringLiteral("auto") : code));
            a->setCheckable(true);
            // The check mark follows the current choice, and the action group makes the items
            // exclusive.
            a->setChecked(spelling.languageChoice() == code);
            group->addAction(a);
            QObject::connect(a, &QAction::triggered, languages, [code] { Spelling::instance().setLanguageChoice(code); });
        };
        add(tr("The page's language"), QString());
        languages->addSeparator();
        const QList<SpellDictionary::Installed> installed = SpellDictionary::installed();
        for (const SpellDictionary::Installed &d : installed)
            add(SpellDictionary::displayName(d.code), d.code);
        // When no dictionary is installed, a disabled line says so under the page's-language item.
        if (installed.isEmpty())
            languages->addAction(tr("(No dictionary is installed)"))->setEnabled(false);
    });
    m_optionsMenu->addSeparator();
    m_optionsMenu->addAction(check);
    m_optionsMenu->addMenu(languages);
}

void MainFrame::syncOptionChecks()
{
    // Each mark is set from the actual state or the stored options, not from the previous mark, so
    // a mark flipped by triggering is corrected. The toolbar layout then refreshes the marks of
    // its own items.
    action(QLatin1String(Cmd::ShowMainToolBar))->setChecked(m_mainToolBar->isVisibleTo(this));
    action(QLatin1String(Cmd::ShowStatusBar))->setChecked(statusBar()->isVisibleTo(this));
    action(QLatin1String(Cmd::ShowDocumentTabs))->setChecked(m_documentTabsPanel->isVisibleTo(this));
    action(QLatin1String(Cmd::ShowExplorer))->setChecked(m_explorerOpen);
    action(QLatin1String(Cmd::WordWrap))->setChecked(m_options.wordWrap);
    action(QLatin1String(Cmd::AutoIndent))->setChecked(m_options.autoIndent);
    action(QLatin1String(Cmd::BackIndent))->setChecked(m_options.backIndent);
    action(QLatin1String(Cmd::CodeCompletion))->setChecked(m_options.completion);
    m_toolbarLayout->updateCheckMarks();
}
