#pragma once

#include "document/workspace.h"
#include "settings/editorsettings.h"
#include "settings/recentfiles.h"
#include "shell/fileexplorerdock.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QToolBar;
class DocumentCommands;
class DocumentWindow;
class ElementToolbars;
class HtmlHighlighter;
class ProblemsDock;
class SearchResultsDock;
class ToolbarLayout;
struct DialogCommand;

// The main window: menus, the main toolbar, the document tab bar, the status bar and the
// multiple-document area that holds every DocumentWindow. It hosts the documents for
// everything below it through the Workspace interface.
class MainFrame : public QMainWindow, public Workspace
{
    Q_OBJECT

  public:
    explicit MainFrame(QWidget *parent = nullptr);
    ~MainFrame() override;

    // Workspace
    DocumentWindow *activeDocument() const override;
    QList<DocumentWindow *> documentsByFocus() const override;
    DocumentWindow *newDocument() override;
    DocumentWindow *openDocument(const QString &path) override;
    void saveAll() override;
    void closeAll() override;
    void addRecentFile(const QString &path) override;
    QWidget *dialogParent() const override;

    QList<DocumentWindow *> documents() const { return m_documents; }
    int documentCount() const { return m_documents.size(); }
    void activateDocument(DocumentWindow *doc);

    QString statusPanel(int panel) const;

    const RecentFiles &recentFiles() const { return m_recentFiles; }
    void reopenRecent(int index);

    // Frame actions and element buttons by object name (the Cmd table).
    QAction *action(const QString &name) const;
    // Buttons of the element toolbars, in the order the enabling visits them.
    QList<QAction *> elementButtons() const { return m_elementButtons; }
    ElementToolbars *elementToolbars() const { return m_elementToolbars; }
    ToolbarLayout *toolbarLayout() const { return m_toolbarLayout; }
    ProblemsDock *problemsDock() const { return m_problems; }
    SearchResultsDock *searchResultsDock() const { return m_searchResults; }
    // "Find in files" / "Replace in files": the dialog for that folder (an empty one: the
    // explorer's folder, else the active document's, else the home folder), then the search.
    void findInFiles(const QString &folder = QString(), bool replace = false);
    // "Check site": the dialog for the folder, then the check in the Problems panel.
    void checkSite(const QString &folder = QString());
    // Where a search or site check starts when no folder is given.
    QString defaultSiteFolder() const;
    QToolBar *mainToolBar() const { return m_mainToolBar; }
    QTabBar *documentTabs() const { return m_documentTabs; }
    QWidget *documentTabsPanel() const { return m_documentTabsPanel; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *insertMenu() const { return m_insertMenu; }
    QMenu *reopenMenu() const { return m_reopenMenu; }

    const EditorOptions &editorOptions() const { return m_options; }
    void setEditorOptions(const EditorOptions &options);

    // The file explorer: the flag says a window is open (set by its creation, cleared by
    // its close); docked means it sits in the right-hand dock at this moment.
    bool explorerOpen() const { return m_explorerOpen; }
    void setExplorerOpen(bool open) { m_explorerOpen = open; }
    bool explorerDocked() const;
    FileExplorerDock *explorer() const { return m_explorer; }

    // The HTML highlighter shared by every document window, and its palettes.
    HtmlHighlighter *highlighter() const { return m_highlighter; }
    void applyDefaultPalette();
    void applyCustomPalette();
    // Reads the look from the settings file and applies it to every open document.
    void applyLookToAllDocuments();
    void editorSettingsChanged() override { applyLookToAllDocuments(); }

    // Whether the frame has been painted once; firstPainted() follows that first paint.
    bool painted() const { return m_painted; }

  signals:
    void firstPainted();

  public slots:
    void newStandardDocument();
    void showOpenFileDialog();
    void toggleExplorer();
    void quit();
    void tileWindows();
    void cascadeWindows();
    void syncInsertMenu();
    void syncOptionChecks();

  protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void readViewOptions();
    void writeViewOptions();
    void createActions();
    void createMenus();
    // "Check spelling" and the language menu, whose dictionaries are listed each time it opens.
    void createSpellingItems();
    void createInsertMenu();
    void createMainToolbar();
    void createStatusBar();
    void createProblemsDock();
    void createSiteCommands();
    void connectDialogCommands(const QList<DialogCommand> &commands);
    void updateMenuBar();
    void rebuildReopenMenu();
    void rebuildWindowList();
    void subWindowActivated(QMdiSubWindow *sub);
    void tabChosen(int index);
    DocumentWindow *createDocumentWindow();
    void discardDocumentWindow(DocumentWindow *doc);
    void documentClosed(DocumentWindow *doc);
    void addToTabBar(DocumentWindow *doc);
    void setStatusPanel(int panel, const QString &text);
    QAction *makeAction(const char *name, const QString &caption,
                        const QKeySequence &shortcut = QKeySequence(), const QString &hint = QString());

    HtmlHighlighter *m_highlighter = nullptr;
    EditorOptions m_options;
    DocumentCommands *m_commands = nullptr;
    QList<DocumentWindow *> m_documents;    // in creation order
    QList<DocumentWindow *> m_tabDocuments; // one per tab, in tab order
    QList<QAction *> m_elementButtons;
    ElementToolbars *m_elementToolbars = nullptr;
    ToolbarLayout *m_toolbarLayout = nullptr;
    ProblemsDock *m_problems = nullptr;
    SearchResultsDock *m_searchResults = nullptr;
    // The text and replacement of the last search in files, offered again by the next one.
    QString m_lastSiteSearch;
    QString m_lastSiteReplacement;
    QList<QLabel *> m_panels;
    QAction *m_windowSeparator = nullptr;
    RecentFiles m_recentFiles;
    QPointer<FileExplorerDock> m_explorer;
    bool m_explorerOpen = false;
    bool m_syncingTabs = false;
    bool m_viewOptionsWritten = false;
    bool m_painted = false;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_reopenMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_insertMenu = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QToolBar *m_mainToolBar = nullptr;
    QWidget *m_documentTabsPanel = nullptr;
    QTabBar *m_documentTabs = nullptr;
    QMdiArea *m_mdiArea = nullptr;
};
