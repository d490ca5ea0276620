#pragma once

#include "settings/mrufilelist.h"
#include "shell/mdiexplorer.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class ElementToolbars;
class ToolbarLayout;
class QToolBar;
class TEditForm;
class THtmlHighlighter;


// The main window: menus, the main toolbar, the document tab bar, the status bar and the
// multiple-document area that holds every TEditForm.
class Tframeform : public QMainWindow
{
    Q_OBJECT

public:
    static const QString ApplicationTitle;

    explicit Tframeform(QWidget *parent = nullptr);
    ~Tframeform() override;

    // Documents
    TEditForm *activeDocument() const;
    QList<TEditForm *> documents() const { return m_documents; }
    // Most recently focused first.
    QList<TEditForm *> documentsByFocus() const;
    int documentCount() const { return m_documents.size(); }
    TEditForm *newDocument();
    // The open-document steps; nullptr when the file could not be read (the error was shown).
    TEditForm *openDocument(const QString &path);
    void addToTabBar(TEditForm *doc);
    void activateDocument(TEditForm *doc);
    void documentClosed(TEditForm *doc);

    void setStatusPanel(int panel, const QString &text);
    QString statusPanel(int panel) const;

    void addRecentFile(const QString &path);
    const TMruFileList &recentFiles() const { return MRUFileList1; }
    void MRUFileList1MRUItemClick(int index);

    // The frame's half of enabling and disabling the document commands.
    void setDocumentCommandsEnabled(bool enabled);
    // Buttons of the element toolbars, in the order the enabling visits them.
    QList<QAction *> elementButtons() const { return m_elementButtons; }
    // The nine element toolbars and the tag commands behind their buttons.
    ElementToolbars *elementToolbars() const { return m_elementToolbars; }
    // Their "Show toolbar" items, floating captions and stored layout.
    ToolbarLayout *toolbarLayout() const { return m_toolbarLayout; }

    QAction *action(const QString &name) const;

    // The file explorer: the flag says a window is open (set by its creation, cleared by
    // its close); docked means it sits in the right-hand dock at this moment.
    bool explorerOpen() const { return m_explorerOpen; }
    void setExplorerOpen(bool open) { m_explorerOpen = open; }
    bool explorerDocked() const;
    TExplorerfrm *explorer() const { return m_explorer; }

    // The HTML highlighter shared by every document window, and the palettes applied to it.
    THtmlHighlighter *htmlcoder = nullptr;
    void readdefaulthtml();
    void readcustomizedhtml();
    // Reads the highlighting mode and applies it to every open document, recoloured at once.
    void applyHighlightModeToAllDocuments();

    // File
    QAction *FileNewItem = nullptr;
    QAction *Assistant1 = nullptr;
    QAction *newsitem = nullptr;
    QAction *FileOpenItem = nullptr;
    QAction *FileExitItem = nullptr;
    // Options
    QAction *Prfrences1 = nullptr;
    QAction *ptoolb = nullptr;
    QAction *statutitem = nullptr;
    QAction *mdibaritem = nullptr;
    QAction *exploreritem = nullptr;
    QAction *wordwrapitem = nullptr;
    QAction *autoindentitem = nullptr;
    QAction *backindentitem = nullptr;
    QAction *codeitem = nullptr;
    // Main toolbar
    QAction *newbutton = nullptr;
    QAction *openbutton = nullptr;
    QAction *savebutton = nullptr;
    QAction *saveallbutton = nullptr;
    QAction *closebutton = nullptr;
    QAction *closeallbutton = nullptr;
    QAction *copybutton = nullptr; // "Cut"
    QAction *cutbutton = nullptr;  // "Copy"
    QAction *pastebutton = nullptr;
    QAction *undobutton = nullptr;
    QAction *redobtn = nullptr;
    QAction *dnetbutton = nullptr;
    // Bold, on the font toolbar: enabled exactly while the document commands are.
    QAction *grasbutton = nullptr;

    QMenu *FileMenu = nullptr;
    QMenu *mrumenu = nullptr;
    QMenu *Options2 = nullptr;
    QMenu *Insertion1 = nullptr;
    QMenu *Options1 = nullptr; // "&Tools"
    QMenu *WindowMenu = nullptr;
    QMenu *HelpMenu = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QWidget *NavPanel = nullptr;
    QTabBar *MDINav = nullptr;
    QMdiArea *mdiArea = nullptr;

public slots:
    void newsitemClick();
    void FileOpenItemClick();
    void exploreritemClick();
    void FileExitItemClick();
    void WindowTileItemClick();
    void WindowCascadeItemClick();
    void Insertion1Click();
    void Options2Click();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void FormDestroy();
    void createActions();
    void createMenus();
    void createInsertMenu();
    void createMainToolbar();
    void createStatusBar();
    void updateMenuBar();
    void rebuildReopenMenu();
    void rebuildWindowList();
    void subWindowActivated(QMdiSubWindow *sub);
    void tabChosen(int index);
    TEditForm *createDocumentWindow();
    void discardDocumentWindow(TEditForm *doc);
    QAction *makeAction(const char *name, const QString &caption, const QKeySequence &shortcut = QKeySequence(),
                        const QString &hint = QString());

    QList<TEditForm *> m_documents;   // in creation order
    QList<TEditForm *> m_tabDocuments; // one per tab, in tab order
    QList<QAction *> m_elementButtons;
    ElementToolbars *m_elementToolbars = nullptr;
    ToolbarLayout *m_toolbarLayout = nullptr;
    QList<QLabel *> m_panels;
    QAction *m_windowSeparator = nullptr;
    TMruFileList MRUFileList1;
    QPointer<TExplorerfrm> m_explorer;
    bool m_explorerOpen = false;
    bool m_syncingTabs = false;
    bool m_destroyed = false;
};

// The one frame of the program.
extern Tframeform *frameform;
