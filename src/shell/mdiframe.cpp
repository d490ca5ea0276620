/*
 * Builds the main window and keeps its open document windows in step with the tab bar, the menu
 * bar and the toolbar buttons. The constructor creates the actions, the menus, a vertical main
 * toolbar, the element toolbars and an eight-panel status bar, then stacks a tab bar above an MDI
 * area. Each TEditForm is tracked twice: in m_documents in creation order and in m_tabDocuments in
 * tab order. Activation comes either from the MDI area through subWindowActivated or from the tab
 * bar through tabChosen, and m_syncingTabs stops each path from setting off the other. FormCreate
 * reads the view options from the settings file during construction, and FormDestroy writes them
 * back once; the recent-files list is loaded from the registry before them and stored after them.
 */
#include "mdiframe.h"

#include "document/mdiedit.h"
#include "document/tplusmemo.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmlpalettes.h"
#include "settings/settings.h"
#include "shell/buttonicons.h"
#include "shell/elementtoolbars.h"
#include "shell/actions.h"
#include "shell/mdiexplorer.h"
#include "shell/openfiledlg.h"
#include "shell/services.h"
#include "shell/toolbarlayout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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
#include <QToolBar>
#include <QVBoxLayout>

// Global pointer to the frame. The constructor sets it, and the destructor clears it only while it
// still points at that frame.
Tframeform *frameform = nullptr;

const QString Tframeform::ApplicationTitle = QStringLiteral("HTML Quillmere 2.2.1");

namespace {

using ButtonIcons::buttonIcon;

// One row of an Insert submenu table: the action's object name and its untranslated caption
// (marked with QT_TR_NOOP and translated when the action is made). A null name means a separator.
struct MenuItem
{
    const char *name;    // nullptr for a separator
    const char *caption;
};

} // namespace

// Order matters. The action pointers must exist before the menus and the main toolbar use them.
// grasbutton is looked up only after the element toolbars exist, because createActions does not
// make it. FormCreate needs ToolBar1, NavPanel, the status bar and m_toolbarLayout. The reopen
// menu is built last, from the list loaded here.
Tframeform::Tframeform(QWidget *parent) : QMainWindow(parent)
{
    frameform = this;
    setObjectName(QStringLiteral("frameform"));
    resize(778, 577);

    htmlcoder = new THtmlHighlighter(this);
    htmlcoder->loadStoredValues();

    // The recent-files list is read as the frame is loaded, before its creation runs.
    {
        // The scoped pointer deletes the QSettings at the end of this block, so the registry is
        // not held open for the rest of construction.
        QScopedPointer<QSettings> reg(Settings::openRegistry());
        MRUFileList1.load(*reg);
    }

    createActions();
    createMenus();
    createMainToolbar();
    m_elementToolbars = new ElementToolbars(this);
    // setDocumentCommandsEnabled later walks this copied list to enable or disable every element
    // button together.
    m_elementButtons = m_elementToolbars->enablingOrder();
    grasbutton = action(QStringLiteral("grasbutton"));
    m_toolbarLayout = new ToolbarLayout(this, m_elementToolbars->toolbars());
    createStatusBar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    NavPanel = new QWidget(central);
    NavPanel->setObjectName(QStringLiteral("NavPanel"));
    auto *navLayout = new QVBoxLayout(NavPanel);
    navLayout->setContentsMargins(0, 0, 0, 0);
    MDINav = new QTabBar(NavPanel);
    MDINav->setObjectName(QStringLiteral("MDINav"));
    MDINav->setExpanding(false);
    MDINav->setDrawBase(true);
    navLayout->addWidget(MDINav);
    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(128, 128, 128));
    // With history order, subWindowList() without an argument, as used by the cascade command,
    // lists windows in the order they were activated.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(NavPanel);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(central);

    connect(mdiArea, &QMdiArea::subWindowActivated, this, &Tframeform::subWindowActivated);
    connect(MDINav, &QTabBar::currentChanged, this, &Tframeform::tabChosen);

    FormCreate();
    updateMenuBar();
    rebuildReopenMenu();
}

// Deleting a subwindow also deletes the document it holds as its widget. A document that has no
// subwindow is deleted directly. The recent-files list is stored only after this loop, so entries
// that the documents add as they go are saved as well.
Tframeform::~Tframeform()
{
    // Documents go first, the most recently created first; each named one enters the
    // recent-files list as it goes.
    while (!m_documents.isEmpty()) {
        TEditForm *doc = m_documents.takeLast();
        QMdiSubWindow *sub = doc->subWindow();
        doc->FormDestroy();
        if (sub)
            delete sub;
        else
            delete doc;
    }
    // FormDestroy is guarded by m_destroyed, so the settings are written here only if nothing has
    // written them already.
    FormDestroy();
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    MRUFileList1.store(*reg);
    // A newer frame may have replaced the global pointer; in that case it is left alone.
    if (frameform == this)
        frameform = nullptr;
}

QAction *Tframeform::makeAction(const char *name, const QString &caption, const QKeySequence &shortcut,
                                const QString &hint)
{
    // Forwards to the free makeAction and passes this frame as the first argument.
    return ::makeAction(this, name, caption, shortcut, hint);
}

QAction *Tframeform::action(const QString &name) const
{
    // Only QActions that are direct children of the frame are searched. The result is nullptr when
    // none has the given object name.
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void Tframeform::createActions()
{
    FileNewItem = makeAction("FileNewItem", tr("&New ..."), QKeySequence(QStringLiteral("Ctrl+N")),
                             tr("Create a new document"));
    Assistant1 = makeAction("Assistant1", tr("Wizard ..."));
    newsitem = makeAction("newsitem", tr("New (standard)"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                          tr("Create a standard document"));
    FileOpenItem = makeAction("FileOpenItem", tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
                              tr("Open an existing file"));
    FileExitItem = makeAction("FileExitItem", tr("&Quit"), QKeySequence(QStringLiteral("Alt+F4")),
                              tr("Quit application"));
    connect(newsitem, &QAction::triggered, this, &Tframeform::newsitemClick);
    connect(FileOpenItem, &QAction::triggered, this, &Tframeform::FileOpenItemClick);
    connect(FileExitItem, &QAction::triggered, this, &Tframeform::FileExitItemClick);

    Prfrences1 = makeAction("Prfrences1", tr("Preferences..."));
    ptoolb = makeAction("ptoolb", tr("Main"), QKeySequence(QStringLiteral("Ctrl+F9")));
    statutitem = makeAction("statutitem", tr("Show status bar"));
    mdibaritem = makeAction("mdibaritem", tr("Show navigation toolbar"));
    exploreritem = makeAction("exploreritem", tr("Show file explorer"));
    wordwrapitem = makeAction("wordwrapitem", tr("Word wrap"));
    autoindentitem = makeAction("autoindentitem", tr("Indent"));
    backindentitem = makeAction("backindentitem", tr("Back indent"));
    codeitem = makeAction("codeitem", tr("Code completion"));
    // Every toggle starts checked. The explorer and word wrap are then unchecked, and the editor
    // options stay disabled until setDocumentCommandsEnabled(true) turns them on. FormCreate later
    // overwrites these marks from the settings file.
    for (QAction *a : {ptoolb, statutitem, mdibaritem, exploreritem, wordwrapitem, autoindentitem, backindentitem,
                       codeitem}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    exploreritem->setChecked(false);
    wordwrapitem->setChecked(false);
    for (QAction *a : {wordwrapitem, autoindentitem, backindentitem, codeitem})
        a->setEnabled(false);

    // Show or hide by what is visible now, not by the check mark.
    connect(ptoolb, &QAction::triggered, this, [this] {
        // isVisibleTo(this) reports the widget's own state even while the frame is not shown yet,
        // so the toggle works before the first paint.
        const bool show = !ToolBar1->isVisibleTo(this);
        ToolBar1->setVisible(show);
        ptoolb->setChecked(show);
    });
    connect(statutitem, &QAction::triggered, this, [this] {
        const bool show = !statusBar()->isVisibleTo(this);
        statusBar()->setVisible(show);
        statutitem->setChecked(show);
    });
    connect(exploreritem, &QAction::triggered, this, &Tframeform::exploreritemClick);
    connect(mdibaritem, &QAction::triggered, this, [this] {
        const bool show = !NavPanel->isVisibleTo(this);
        NavPanel->setVisible(show);
        mdibaritem->setChecked(show);
    });
    // Word wrap follows the active editor; the indent options follow their check marks.
    connect(wordwrapitem, &QAction::triggered, this, [this] {
        // With an active document, the new state is the opposite of that editor's current wrap,
        // whatever the check mark says. Without one, the check mark that triggering has just
        // flipped decides. For example, if the active editor wraps, on becomes false and every
        // document stops wrapping.
        TEditForm *active = activeDocument();
        const bool on = active ? !active->Editor->WordWrap() : wordwrapitem->isChecked();
        wordwrapitem->setChecked(on);
        for (TEditForm *doc : std::as_const(m_documents))
            doc->Editor->setWordWrap(on);
    });
    // Each document keeps its other option flags; only the given flag is set to the new checked
    // state that triggered carries.
    auto optionToggle = [this](QAction *item, TPlusMemo::Option option) {
        connect(item, &QAction::triggered, this, [this, item, option](bool checked) {
            for (TEditForm *doc : std::as_const(m_documents)) {
                TPlusMemo::Options o = doc->Editor->options();
                o.setFlag(option, checked);
                doc->Editor->setOptions(o);
            }
            item->setChecked(checked);
        });
    };
    optionToggle(autoindentitem, TPlusMemo::pmoAutoIndent);
    optionToggle(backindentitem, TPlusMemo::pmoBackIndent);

    newbutton = makeAction("newbutton", tr("New"), QKeySequence(), tr("New"));
    openbutton = makeAction("openbutton", tr("Open"), QKeySequence(), tr("Open"));
    savebutton = makeAction("savebutton", tr("Save"), QKeySequence(), tr("Save"));
    saveallbutton = makeAction("saveallbutton", tr("Save all"), QKeySequence(), tr("Save all"));
    closebutton = makeAction("closebutton", tr("Close"), QKeySequence(), tr("Close"));
    closeallbutton = makeAction("closeallbutton", tr("Close all"), QKeySequence(), tr("Close all"));
    copybutton = makeAction("copybutton", tr("Cut"), QKeySequence(), tr("Cut"));
    cutbutton = makeAction("cutbutton", tr("Copy"), QKeySequence(), tr("Copy"));
    pastebutton = makeAction("pastebutton", tr("Paste"), QKeySequence(), tr("Paste"));
    undobutton = makeAction("undobutton", tr("Cancel"), QKeySequence(), tr("Cancel"));
    redobtn = makeAction("redobtn", tr("Redo"), QKeySequence(), tr("Redo"));
    dnetbutton = makeAction("dnetbutton", tr("Preview with Netscape Navigator"), QKeySequence(),
                            tr("Preview with Netscape Navigator"));
    // Everything except New and Open starts disabled, because these buttons act on an active
    // document.
    for (QAction *a : {savebutton, saveallbutton, closebutton, closeallbutton, copybutton, cutbutton, pastebutton,
                       undobutton, redobtn, dnetbutton})
        a->setEnabled(false);

    // New and Open trigger the File menu actions, so the toolbar and the menu run the same
    // handler.
    connect(newbutton, &QAction::triggered, FileNewItem, &QAction::trigger);
    connect(openbutton, &QAction::triggered, FileOpenItem, &QAction::trigger);
    // handler is a pointer to a TEditForm member function, captured by value. The slot calls it on
    // whichever document is active when the button fires, and does nothing when none is.
    auto forward = [this](QAction *button, auto handler) {
        connect(button, &QAction::triggered, this, [this, handler] {
            if (TEditForm *doc = activeDocument())
                (doc->*handler)();
        });
    };
    forward(savebutton, &TEditForm::FileSaveItemClick);
    forward(saveallbutton, &TEditForm::Sauvegardertout1Click);
    forward(closebutton, &TEditForm::Fermer1Click);
    forward(closeallbutton, &TEditForm::Fermertout1Click);
    forward(copybutton, &TEditForm::EditCutItemClick);
    forward(cutbutton, &TEditForm::EditCopyItemClick);
    forward(pastebutton, &TEditForm::EditPasteItemClick);
    forward(undobutton, &TEditForm::EditUndoItemClick);
    forward(redobtn, &TEditForm::redoitemClick);
}

void Tframeform::createMenus()
{
    // The menus built here are not put in the menu bar; updateMenuBar does that, and
    // rebuildReopenMenu fills mrumenu.
    FileMenu = new QMenu(tr("&File"), this);
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->addActions({FileNewItem, Assistant1, newsitem, FileOpenItem});
    FileMenu->addSeparator();
    FileMenu->addAction(FileExitItem);

    mrumenu = new QMenu(tr("Reopen"), this);
    mrumenu->setObjectName(QStringLiteral("mrumenu"));

    Options2 = new QMenu(tr("Options"), this);
    Options2->setObjectName(QStringLiteral("Options2"));
    Options2->addAction(Prfrences1);
    Options2->addSeparator();
    QMenu *showToolbar = Options2->addMenu(tr("Show toolbar"));
    showToolbar->setObjectName(QStringLiteral("Afficherbarredoutils1"));
    // The null row puts the existing ptoolb action (Ctrl+F9) between the Ctrl+F8 and Ctrl+F10
    // entries, so the shortcuts in the submenu run in order. All the other rows become new
    // checkable actions that start checked.
    const struct { const char *name; const char *caption; const char *key; } toolbarItems[] = {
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
            showToolbar->addAction(ptoolb);
            continue;
        }
        QAction *a = makeAction(item.name, tr(item.caption), QKeySequence(QLatin1String(item.key)));
        a->setCheckable(true);
        a->setChecked(true);
        showToolbar->addAction(a);
    }
    Options2->addSeparator();
    Options2->addActions({statutitem, mdibaritem, exploreritem});
    Options2->addSeparator();
    Options2->addActions({wordwrapitem, autoindentitem, backindentitem});
    Options2->addSeparator();
    Options2->addAction(codeitem);
    // Each time the Options menu is about to open, Options2Click resyncs its check marks with what
    // is actually shown.
    connect(Options2, &QMenu::aboutToShow, this, &Tframeform::Options2Click);

    createInsertMenu();

    Options1 = new QMenu(tr("&Tools"), this);
    Options1->setObjectName(QStringLiteral("Options1"));
    Options1->addAction(makeAction("FTPSkiff1", tr("FTP Skiff Freeware ..."), QKeySequence(QStringLiteral("Ctrl+T"))));

    WindowMenu = new QMenu(tr("&Window"), this);
    WindowMenu->setObjectName(QStringLiteral("WindowMenu"));
    QAction *tile = makeAction("WindowTileItem", tr("&Mosaic"), QKeySequence(), tr("Mosaic"));
    QAction *cascade = makeAction("WindowCascadeItem", tr("&Cascade"), QKeySequence(), tr("Cascade"));
    connect(tile, &QAction::triggered, this, &Tframeform::WindowTileItemClick);
    connect(cascade, &QAction::triggered, this, &Tframeform::WindowCascadeItemClick);
    WindowMenu->addActions({tile, cascade});
    // The separator marks where the window list starts; rebuildWindowList deletes every action
    // after it whenever the menu is about to open.
    m_windowSeparator = WindowMenu->addSeparator();
    connect(WindowMenu, &QMenu::aboutToShow, this, &Tframeform::rebuildWindowList);

    HelpMenu = new QMenu(tr("Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    HelpMenu->addAction(makeAction("Index1", tr("Index"), QKeySequence(Qt::Key_F1)));
    HelpMenu->addSeparator();
    HelpMenu->addAction(makeAction("HTMLguide1", tr("HTML guide and reference"), QKeySequence(Qt::Key_F2)));
    HelpMenu->addAction(makeAction("CSSguide1", tr("CSS guide and reference"), QKeySequence(Qt::Key_F3)));
    HelpMenu->addAction(makeAction("Javahelp1", tr("Java applets help"), QKeySequence(Qt::Key_F4)));
    HelpMenu->addSeparator();
    HelpMenu->addAction(makeAction("Tips1", tr("Tips and trics"), QKeySequence(Qt::Key_F5)));
    HelpMenu->addAction(makeAction("Links1", tr("HTML, DHTML and Javascript links"), QKeySequence(Qt::Key_F6)));
    HelpMenu->addSeparator();
    HelpMenu->addAction(makeAction("HelpAboutItem", tr("Ab&out ..."), QKeySequence(Qt::Key_F10)));
}

void Tframeform::createInsertMenu()
{
    Insertion1 = new QMenu(tr("Insert"), this);
    Insertion1->setObjectName(QStringLiteral("Insertion1"));
    connect(Insertion1, &QMenu::aboutToShow, this, &Tframeform::Insertion1Click);

    // Builds a named submenu under parent from a table and returns it, so it can hold nested
    // submenus. Every item goes through makeAction, which gives it an object name that action()
    // can find.
    auto submenu = [this](QMenu *parent, const char *name, const QString &caption, std::initializer_list<MenuItem> items) {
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

    submenu(Insertion1, "Modles1", tr("Templates"), {{"Cadres3", QT_TR_NOOP("Frames ...")}, {"Tableaux4", QT_TR_NOOP("Tables ...")}});
    QMenu *font = submenu(Insertion1, "Police1", tr("Font"),
                          {{"Police2", QT_TR_NOOP("Font ...")},
                           {"Couleur1", QT_TR_NOOP("Color...")},
                           {"Caractresspciaux1", QT_TR_NOOP("Special characters ...")},
                           {nullptr, nullptr},
                           {"Gras1", QT_TR_NOOP("Bold")},
                           {"Italique1", QT_TR_NOOP("Italic")},
                           {"Soulign1", QT_TR_NOOP("Underline")},
                           {"Barr1", QT_TR_NOOP("Strike")},
                           {"Clignotant1", QT_TR_NOOP("Blink")}});
    submenu(font, "Taille1", tr("Size"),
            {{"N51", "+5"}, {"N41", "+4"}, {"N31", "+3"}, {"N21", "+2"}, {"N18", "+1"},
             {"N19", "-1"}, {"N22", "-2"}, {"N32", "-3"}, {"N42", "-4"}, {"N52", "-5"}});
    QMenu *format = submenu(Insertion1, "Formatdutexte1", tr("Text format"),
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
    // The Text format submenu gets more items after its nested Heading submenu, so they are
    // appended directly rather than placed in the table.
    format->addSeparator();
    format->addAction(makeAction("Exposant1", tr("Supscript")));
    format->addAction(makeAction("Indice1", tr("Subscript")));
    format->addSeparator();
    format->addAction(makeAction("Barrehorizontale1", tr("Horizontal rule ...")));
    format->addAction(makeAction("Droulementdetexte1", tr("Text scrolling ...")));
    submenu(Insertion1, "Cadres2", tr("Frames"),
            {{"Frameset1", QT_TR_NOOP("Frameset ...")}, {"Cadre1", QT_TR_NOOP("Frame ...")},
             {"Modles2", QT_TR_NOOP("Templates ...")}});
    submenu(Insertion1, "Proprits1", tr("Document properties"),
            {{"Metainformations1", QT_TR_NOOP("Metatags ...")},
             {"Feuilledestyle1", QT_TR_NOOP("Style sheet ...")},
             {"Corpsdudocument1", QT_TR_NOOP("Body ...")},
             {"Commentaires1", QT_TR_NOOP("Comment ...")},
             {nullptr, nullptr},
             {"Entte1", QT_TR_NOOP("Head")},
             {"Titre1", QT_TR_NOOP("Title")}});
    submenu(Insertion1, "Tableaux2", tr("Tables"),
            {{"Tableaux3", QT_TR_NOOP("Tables ...")},
             {"Modles3", QT_TR_NOOP("Templates ...")},
             {nullptr, nullptr},
             {"Range1", QT_TR_NOOP("Row")},
             {"Cellule1", QT_TR_NOOP("Cell")},
             {"Celluledentte1", QT_TR_NOOP("Heading cell")}});
    submenu(Insertion1, "Liens2", tr("Links"),
            {{"Lienexterne1", QT_TR_NOOP("Link ...")},
             {"Lieninterne1", QT_TR_NOOP("Internal link ...")},
             {"Ancre1", QT_TR_NOOP("Anchor ...")},
             {"Imageencoordonnes1", QT_TR_NOOP("Image map ...")}});
    submenu(Insertion1, "Listes2", tr("Lists"),
            {{"Listes3", QT_TR_NOOP("Lists ...")},
             {nullptr, nullptr},
             {"Nouvellment1", QT_TR_NOOP("New item")},
             {"Nouvellmentetdfinition1", QT_TR_NOOP("New item (definition)")}});
    submenu(Insertion1, "Formulaires2", tr("Forms"),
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
    submenu(Insertion1, "Multimedia1", tr("Multimedia"),
            {{"Image1", QT_TR_NOOP("Image ...")},
             {"Appletjava1", QT_TR_NOOP("JAVA applet ...")},
             {"Appletjavaprdfini1", QT_TR_NOOP("Predefined JAVA applet ...")},
             {"Moduleenchass1", QT_TR_NOOP("Embed ...")},
             {"Javascripts1", QT_TR_NOOP("Javascripts ...")}});
}

void Tframeform::createMainToolbar()
{
    ToolBar1 = new QToolBar(tr("Main"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The toolbar is fixed at the left edge and vertical, and its own toggle action is hidden, so
    // ptoolb is the only way to show or hide it.
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->toggleViewAction()->setVisible(false);
    addToolBar(Qt::LeftToolBarArea, ToolBar1);

    newbutton->setIcon(buttonIcon("document-new", QStyle::SP_FileIcon));
    openbutton->setIcon(buttonIcon("document-open", QStyle::SP_DialogOpenButton));
    savebutton->setIcon(buttonIcon("document-save", QStyle::SP_DialogSaveButton));
    saveallbutton->setIcon(buttonIcon("document-save-all", QStyle::SP_DialogSaveButton, QStringLiteral("S*")));
    closebutton->setIcon(buttonIcon("document-close", QStyle::SP_DialogCloseButton));
    closeallbutton->setIcon(buttonIcon("window-close", QStyle::SP_DialogCloseButton, QStringLiteral("X*")));
    copybutton->setIcon(buttonIcon("edit-cut", QStyle::SP_CustomBase, QString(QChar(0x2702))));
    cutbutton->setIcon(buttonIcon("edit-copy", QStyle::SP_CustomBase, QStringLiteral("Cp")));
    pastebutton->setIcon(buttonIcon("edit-paste", QStyle::SP_CustomBase, QStringLiteral("Ps")));
    undobutton->setIcon(buttonIcon("edit-undo", QStyle::SP_ArrowBack));
    redobtn->setIcon(buttonIcon("edit-redo", QStyle::SP_ArrowForward));
    dnetbutton->setIcon(buttonIcon("document-print-preview", QStyle::SP_ComputerIcon));

    ToolBar1->addActions({newbutton, openbutton, savebutton, saveallbutton, closebutton, closeallbutton, copybutton,
                          cutbutton, pastebutton, undobutton, redobtn, dnetbutton});
}

void Tframeform::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    // Eight panels. The unbevelled 10-pixel ones are spacers, so the bevelled panels with text sit
    // at indices 0, 1, 3, 5 and 7.
    const struct { int width; bool bevel; } panels[] = {
        {90, true}, {140, true}, {10, false}, {60, true}, {10, false}, {70, true}, {10, false}, {50, true},
    };
    for (int i = 0; i < 8; ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (panels[i].bevel)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The first seven panels keep a fixed width and centred text. Panel 7 stretches to fill
        // the rest of the bar with left-aligned text, and event() writes status tips into it.
        if (i < 7) {
            label->setFixedWidth(panels[i].width);
            label->setAlignment(Qt::AlignCenter);
            bar->addWidget(label);
        } else {
            label->setMinimumWidth(panels[i].width);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            bar->addWidget(label, 1);
        }
        m_panels.append(label);
    }
}

void Tframeform::readdefaulthtml()
{
    // Both palette loaders act on the one highlighter that the frame owns and every document
    // shares.
    HtmlPalettes::readdefaulthtml(*htmlcoder);
}

void Tframeform::readcustomizedhtml()
{
    HtmlPalettes::readcustomizedhtml(*htmlcoder);
}

// Collects each document's editor, in creation order, and passes the list with the shared
// highlighter to HtmlPalettes.
void Tframeform::applyHighlightModeToAllDocuments()
{
    QList<QsciScintilla *> editors;
    for (TEditForm *doc : m_documents)
        editors << doc->Editor;
    HtmlPalettes::applyHighlightModeToAll(editors, *htmlcoder);
}

void Tframeform::FormCreate()
{
    const TIniFile ini = Settings::file();
    const bool wordwrap = Settings::read(ini, Settings::WordWrap);
    const bool maintoolbar = Settings::read(ini, Settings::MainToolbar);
    const bool statusbar = Settings::read(ini, Settings::StatusBar);
    const bool mdibar = Settings::read(ini, Settings::MdiBar);
    const bool autoindent = Settings::read(ini, Settings::AutoIndent);
    const bool backindent = Settings::read(ini, Settings::BackIndent);
    const bool explorer = Settings::read(ini, Settings::Explorer);
    const bool completion = Settings::read(ini, Settings::Completion);

    codeitem->setChecked(completion);
    // The explorer window is created only when the settings file says it was open.
    if (explorer)
        m_explorer = new TExplorerfrm(this);
    ToolBar1->setVisible(maintoolbar);
    statusBar()->setVisible(statusbar);
    NavPanel->setVisible(mdibar);
    wordwrapitem->setChecked(wordwrap);
    autoindentitem->setChecked(autoindent);
    backindentitem->setChecked(backindent);

    // Whether the explorer is docked is recorded before the stored toolbar layout loads, because
    // that layout may move it. place() then puts it back where the settings file had it.
    const bool explorerInDock = m_explorer && !m_explorer->isFloating();
    m_toolbarLayout->load();
    // The stored layout covers the whole window; the main toolbar and the explorer keep the
    // places the settings file gave them.
    ToolBar1->setVisible(maintoolbar);
    if (m_explorer) {
        m_explorer->place(explorerInDock);
        // Closed in the stored layout but open by the settings file: open it is.
        if (m_explorer->isHidden() && m_explorer->testAttribute(Qt::WA_WState_ExplicitShowHide))
            m_explorer->show();
    }
    setWindowTitle(ApplicationTitle);
}

void Tframeform::FormDestroy()
{
    // The settings are written at most once per frame, however many times this runs.
    if (m_destroyed)
        return;
    m_destroyed = true;
    // The toolbar layout is stored before the other view options are written.
    m_toolbarLayout->store();
    TIniFile ini = Settings::file();
    // The first write the system refuses is reported and the rest are not attempted.
    const bool ok = Settings::write(ini, Settings::MainToolbar, !ToolBar1->isHidden())
                    && Settings::write(ini, Settings::StatusBar, !statusBar()->isHidden())
                    && Settings::write(ini, Settings::MdiBar, !NavPanel->isHidden())
                    && Settings::write(ini, Settings::Explorer, m_explorerOpen)
                    && Settings::write(ini, Settings::WordWrap, wordwrapitem->isChecked())
                    && Settings::write(ini, Settings::AutoIndent, autoindentitem->isChecked())
                    && Settings::write(ini, Settings::BackIndent, backindentitem->isChecked())
                    && Settings::write(ini, Settings::Completion, codeitem->isChecked())
                    && Settings::write(ini, Settings::ExplorerDock, explorerDocked());
    if (!ok)
        Services::prompts().error(this, ini.errorString());
}

bool Tframeform::event(QEvent *e)
{
    // Status tips go to panel 7 instead of the status bar's temporary message, and an empty tip
    // clears that panel. Returning true keeps QMainWindow from handling the event as well.
    if (e->type() == QEvent::StatusTip) {
        setStatusPanel(7, static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void Tframeform::closeEvent(QCloseEvent *e)
{
    // Every document may refuse; one refusal stops the shut-down.
    for (TEditForm *doc : documentsByFocus()) {
        if (!doc->FormCloseQuery()) {
            e->ignore();
            return;
        }
    }
    // The loop ends only because FormClose takes each document off m_documents. Deleting the
    // subwindow then deletes the document inside it.
    while (!m_documents.isEmpty()) {
        TEditForm *doc = m_documents.last();
        QMdiSubWindow *sub = doc->subWindow();
        doc->FormClose(); // takes it off the list
        delete sub;
    }
    e->accept();
}

void Tframeform::setStatusPanel(int panel, const QString &text)
{
    // An index outside 0 to 7 is ignored.
    if (panel >= 0 && panel < m_panels.size())
        m_panels.at(panel)->setText(text);
}

QString Tframeform::statusPanel(int panel) const
{
    // An index outside the panels gives an empty string.
    return (panel >= 0 && panel < m_panels.size()) ? m_panels.at(panel)->text() : QString();
}

TEditForm *Tframeform::activeDocument() const
{
    QMdiSubWindow *sub = mdiArea->currentSubWindow();
    if (!sub)
        return nullptr;
    // The current subwindow may hold a widget that is not, or is no longer, in m_documents. Such a
    // widget is reported as no active document.
    auto *doc = qobject_cast<TEditForm *>(sub->widget());
    return m_documents.contains(doc) ? doc : nullptr;
}

QList<TEditForm *> Tframeform::documentsByFocus() const
{
    QList<TEditForm *> result;
    const QList<QMdiSubWindow *> subs = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The list is walked backwards so the most recently activated document comes first. Windows
    // whose widget is not a tracked TEditForm are skipped.
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        auto *doc = qobject_cast<TEditForm *>((*it)->widget());
        if (doc && m_documents.contains(doc))
            result.append(doc);
    }
    return result;
}

TEditForm *Tframeform::createDocumentWindow()
{
    auto *doc = new TEditForm(this);
    // The document joins m_documents before it gets a subwindow. The activation that adding and
    // maximising cause is then accepted by subWindowActivated, which ignores documents missing
    // from the list.
    m_documents.append(doc);
    QMdiSubWindow *sub = mdiArea->addSubWindow(doc);
    // Closing the subwindow deletes it, and the document with it. The tab is not added here;
    // newDocument and openDocument add it once the window is ready.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    doc->setSubWindow(sub);
    sub->showMaximized();
    mdiArea->setActiveSubWindow(sub);
    return doc;
}

void Tframeform::discardDocumentWindow(TEditForm *doc)
{
    // A window whose file could not be read goes away without a trace: no recent-files
    // entry, no tab.
    doc->FileName = TEditForm::Untitled;
    // The document leaves the list before the delete, so any activation that the deletion triggers
    // no longer counts it as a document.
    m_documents.removeAll(doc);
    QMdiSubWindow *sub = doc->subWindow();
    delete sub;
    if (TEditForm *next = activeDocument()) {
        next->FormActivate();
    } else {
        // With no document left, the element and editing commands are disabled, the four text
        // panels are emptied, and the menu bar goes back to the frame's own File menu.
        setDocumentCommandsEnabled(false);
        savebutton->setEnabled(false);
        for (int panel : {0, 1, 3, 5})
            setStatusPanel(panel, QString());
        updateMenuBar();
    }
}

TEditForm *Tframeform::newDocument()
{
    TEditForm *doc = createDocumentWindow();
    addToTabBar(doc);
    return doc;
}

TEditForm *Tframeform::openDocument(const QString &path)
{
    TEditForm *doc = createDocumentWindow();
    QString error;
    // On a failed read, the error text from loadFile is shown, the window is discarded and the
    // result is nullptr. The window gets a tab only after a successful load.
    if (!doc->loadFile(path, &error)) {
        Services::prompts().error(this, error);
        discardDocumentWindow(doc);
        return nullptr;
    }
    // A freshly loaded file is marked unmodified in both the editor and the window's display.
    doc->Editor->setModified(false);
    doc->setModifiedDisplay(false);
    addToTabBar(doc);
    return doc;
}

void Tframeform::addToTabBar(TEditForm *doc)
{
    // The flag makes tabChosen ignore the currentChanged signals that addTab and setCurrentIndex
    // emit. Appending to both lists keeps each tab index equal to its document's position in
    // m_tabDocuments.
    m_syncingTabs = true;
    m_tabDocuments.append(doc);
    const int index = MDINav->addTab(doc->windowTitle());
    MDINav->setCurrentIndex(index);
    m_syncingTabs = false;
}

void Tframeform::activateDocument(TEditForm *doc)
{
    // Does nothing for null or for a document without a subwindow. Otherwise the MDI area's
    // activation signal brings subWindowActivated to sync the tab and the commands.
    if (doc && doc->subWindow())
        mdiArea->setActiveSubWindow(doc->subWindow());
}

void Tframeform::documentClosed(TEditForm *doc)
{
    m_documents.removeAll(doc);
    // The tab and its list entry are removed at the same index, which keeps m_tabDocuments aligned
    // with the tab bar. The flag stops removeTab's currentChanged from re-activating another
    // document.
    const int tab = m_tabDocuments.indexOf(doc);
    if (tab >= 0) {
        m_syncingTabs = true;
        m_tabDocuments.removeAt(tab);
        MDINav->removeTab(tab);
        m_syncingTabs = false;
    }
    if (m_documents.isEmpty()) {
        updateMenuBar();
    } else if (TEditForm *active = activeDocument()) {
        // Closing a window in the background leaves the active one without a fresh
        // activation; give it its commands back.
        active->FormActivate();
    }
}

void Tframeform::subWindowActivated(QMdiSubWindow *sub)
{
    // The area reports no window while the whole frame is inactive; the current one stays.
    if (!sub)
        sub = mdiArea->currentSubWindow();
    // A widget that is not a tracked document is treated as none. The menu bar is still rebuilt,
    // so it matches whether a document is active.
    auto *doc = sub ? qobject_cast<TEditForm *>(sub->widget()) : nullptr;
    if (doc && !m_documents.contains(doc))
        doc = nullptr;
    updateMenuBar();
    if (!doc)
        return;
    const int tab = m_tabDocuments.indexOf(doc);
    // The tab follows the activation without calling tabChosen back. For example, activating the
    // third window through the Window menu moves the bar to tab 2 and then gives that document its
    // commands.
    if (tab >= 0 && MDINav->currentIndex() != tab) {
        m_syncingTabs = true;
        MDINav->setCurrentIndex(tab);
        m_syncingTabs = false;
    }
    doc->FormActivate();
}

void Tframeform::tabChosen(int index)
{
    // QTabBar reports -1 when its last tab goes. That index, changes made by the frame itself, and
    // out-of-range indices are all ignored.
    if (m_syncingTabs || index < 0 || index >= m_tabDocuments.size())
        return;
    activateDocument(m_tabDocuments.at(index));
}

void Tframeform::updateMenuBar()
{
    TEditForm *doc = activeDocument();
    QMenuBar *bar = menuBar();
    // The bar is rebuilt from scratch on every activation. While a document is active, its own
    // File menu replaces the frame's and its Edit menu follows Reopen.
    bar->clear();
    bar->addMenu(doc ? doc->FileMenu : FileMenu);
    bar->addMenu(mrumenu);
    if (doc)
        bar->addMenu(doc->EditMenu);
    for (QMenu *m : {Options2, Insertion1, Options1, WindowMenu, HelpMenu})
        bar->addMenu(m);
    // "Find again" of a document's Edit menu and the CSS guide of Help share F3. The Edit
    // menu comes first in the bar, so the key is the document's while one is open (Qt would
    // otherwise run neither of the two).
    if (QAction *css = action(QStringLiteral("CSSguide1")))
        css->setShortcut(doc ? QKeySequence() : QKeySequence(Qt::Key_F3));
}

void Tframeform::rebuildReopenMenu()
{
    // A separator is always added first; a second one, and the entries, only when the list has
    // paths.
    mrumenu->clear();
    mrumenu->addSeparator();
    const QStringList &items = MRUFileList1.items();
    if (items.isEmpty())
        return;
    mrumenu->addSeparator();
    const QFontMetrics fm(mrumenu->font());
    for (int i = 0; i < items.size(); ++i) {
        // Each entry is numbered from 1 with an accelerator, and its path is elided in the middle
        // to 200 pixels. The full path becomes the status tip that event() shows in panel 7.
        const QString shown = fm.elidedText(QDir::toNativeSeparators(items.at(i)), Qt::ElideMiddle, 200);
        QAction *a = mrumenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        a->setObjectName(QStringLiteral("mruitem%1").arg(i));
        a->setStatusTip(items.at(i));
        // The index is captured rather than the path, so the click handler looks the path up again
        // in the list as it is at that moment.
        connect(a, &QAction::triggered, this, [this, i] { MRUFileList1MRUItemClick(i); });
    }
}

void Tframeform::addRecentFile(const QString &path)
{
    MRUFileList1.add(path);
    rebuildReopenMenu();
}

void Tframeform::MRUFileList1MRUItemClick(int index)
{
    // The index is checked again because the list may have changed since the menu was built.
    if (index < 0 || index >= MRUFileList1.items().size())
        return;
    // The path is copied before removeAt takes it out of the list, and then the menu is rebuilt
    // without it.
    const QString path = MRUFileList1.items().at(index);
    MRUFileList1.removeAt(index);
    rebuildReopenMenu();
    openDocument(path);
}

void Tframeform::rebuildWindowList()
{
    // Every action after the separator is from an earlier rebuild, so it is removed and deleted.
    const QList<QAction *> actions = WindowMenu->actions();
    const int first = actions.indexOf(m_windowSeparator) + 1;
    for (int i = first; i < actions.size(); ++i) {
        WindowMenu->removeAction(actions.at(i));
        delete actions.at(i);
    }
    // The separator shows only when there are windows to list below it.
    m_windowSeparator->setVisible(!m_documents.isEmpty());
    TEditForm *active = activeDocument();
    int n = 0;
    for (TEditForm *doc : std::as_const(m_documents)) {
        QAction *a = WindowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(doc->windowTitle()));
        a->setCheckable(true);
        a->setChecked(doc == active);
        // The guarded pointer becomes null if the document is deleted, so a stale entry then does
        // nothing when chosen.
        QPointer<TEditForm> target(doc);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                activateDocument(target);
        });
    }
}

void Tframeform::newsitemClick()
{
    newDocument();
}

void Tframeform::FileOpenItemClick()
{
    // The file dialog runs modally, and this slot returns only when the dialog closes.
    TOpenfilefrm dlg(this);
    dlg.exec();
}

bool Tframeform::explorerDocked() const
{
    // Docked means the explorer exists (the guarded pointer is null once it is deleted), is not
    // hidden, is not floating, and sits in the right-hand dock area.
    return m_explorer && !m_explorer->isHidden() && !m_explorer->isFloating()
           && dockWidgetArea(m_explorer) == Qt::RightDockWidgetArea;
}

void Tframeform::exploreritemClick()
{
    // The item's check mark, as the Options menu last set it, decides; triggering has
    // already flipped it.
    const bool wasChecked = !exploreritem->isChecked();
    if (wasChecked) {
        if (m_explorer)
            m_explorer->close();
    } else {
        delete m_explorer.data();
        m_explorer = new TExplorerfrm(this);
        m_explorer->show();
    }
}

void Tframeform::FileExitItemClick()
{
    close();
}

void Tframeform::WindowTileItemClick()
{
    // Each window spans the full width, stacked one above another.
    const QList<QMdiSubWindow *> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    // With no windows there is nothing to divide.
    if (subs.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    // For example, a viewport 600 pixels tall with four windows gives each one 150 pixels, at y =
    // 0, 150, 300 and 450. qMax keeps the height at least 1 when there are more windows than
    // pixels.
    const int height = qMax(1, area.height() / int(subs.size()));
    int y = 0;
    for (QMdiSubWindow *sub : subs) {
        // A maximised subwindow is first restored to normal, so it takes the geometry set next.
        sub->showNormal();
        sub->setGeometry(0, y, area.width(), height);
        y += height;
    }
}

void Tframeform::WindowCascadeItemClick()
{
    for (QMdiSubWindow *sub : mdiArea->subWindowList())
        sub->showNormal();
    mdiArea->cascadeSubWindows();
}

void Tframeform::Insertion1Click()
{
    // grasbutton's enabled state, read each time the menu opens, decides for every top-level
    // entry. Disabling a submenu's entry disables the whole submenu.
    const bool enabled = grasbutton->isEnabled();
    for (QAction *a : Insertion1->actions())
        a->setEnabled(enabled);
}

void Tframeform::Options2Click()
{
    // Check marks are taken from what is actually shown, because the stored toolbar layout or
    // closing the explorer can change visibility without touching them. m_toolbarLayout then
    // updates the marks of the toolbar entries.
    ptoolb->setChecked(ToolBar1->isVisibleTo(this));
    statutitem->setChecked(statusBar()->isVisibleTo(this));
    mdibaritem->setChecked(NavPanel->isVisibleTo(this));
    exploreritem->setChecked(m_explorerOpen);
    m_toolbarLayout->updateCheckMarks();
}

void Tframeform::setDocumentCommandsEnabled(bool enabled)
{
    for (QAction *a : std::as_const(m_elementButtons))
        a->setEnabled(enabled);
    for (QAction *a : {autoindentitem, backindentitem, wordwrapitem, codeitem, closebutton, pastebutton, saveallbutton,
                       closeallbutton, dnetbutton})
        a->setEnabled(enabled);
    // Enabling leaves the copy, cut, undo, redo and save buttons as they are; disabling turns them
    // off too.
    if (!enabled) {
        for (QAction *a : {copybutton, cutbutton, undobutton, redobtn, savebutton})
            a->setEnabled(false);
    }
}
