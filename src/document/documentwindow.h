#pragma once

#include "document/pagekind.h"

#include "core/textcodec.h"
#include "document/tageditcommand.h"
#include "settings/editorsettings.h"

#include <QDateTime>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QTabWidget;
class CodeCompletion;
class DiskWatch;
class EditorSpelling;
class FindReplace;
class HtmlHighlighter;
class PageView;
class QTimer;
class RecoveryJournal;
class SourceEditor;
class Workspace;

// What the frame shows of the active document: its commands' state and status panels.
struct DocumentState {
    bool modified = false;
    bool canUndo = false;
    bool canRedo = false;
    bool hasSelection = false;
    bool overwrite = false;
    int offset = 0;
    int line = 0;   // 1-based
    int column = 0; // 1-based
    TextFormat format;
    PageKind pageKind = PageKind::Classic;
};

// One open document: the editor on its "Edit" tab, its own "&File" and "E&dit" menus that
// the frame shows while this window is active, and the document's file name and format.
// It knows its host only as a Workspace and no button of the frame: it announces changes
// with stateChanged() and the frame's DocumentCommands shows them.
class DocumentWindow : public QWidget
{
    Q_OBJECT

  public:
    // The untitled marker: the file name of a document never saved.
    static const QString Untitled;

    DocumentWindow(Workspace &workspace, HtmlHighlighter &highlighter, const EditorOptions &options,
                   int untitledNumber, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    SourceEditor *editor() const { return m_editor; }
    QString fileName() const { return m_fileName; }
    bool isUntitled() const { return m_fileName == Untitled; }
    TextFormat format() const { return m_format; }
    // Classic or HTML5, from the start of the text; decided again whenever that start changes.
    PageKind pageKind() const;
    // The text a new document starts with: the classic standard text, or an HTML5 page.
    static QString standardText(PageKind kind);
    // Puts the standard text of that kind in place of the text, unmodified and with no undo.
    void startWithStandardText(PageKind kind);

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    QMenu *contextMenu() const { return m_contextMenu; }
    // Zoom and folds of this window.
    QMenu *viewMenu() const { return m_viewMenu; }
    // Gives the editor the editing aids the user's options ask for (line numbers, folds, ...).
    void applyEditingAids();
    // "Go to line ...": asks for a line (and column) and takes the caret there.
    void goToLine();
    // One of the window's own actions by its object name.
    QAction *action(const char *name) const;
    Workspace &workspace() const { return m_workspace; }
    FindReplace *findReplace() const { return m_findReplace; }
    CodeCompletion *completion() const { return m_completion; }
    EditorSpelling *spelling() const { return m_spelling; }
    // Fills the context menu for a click (or the menu key) at offset: a misspelled word there
    // puts its suggestions, "Add to dictionary" and "Ignore" before the editing items.
    void prepareContextMenu(int offset);

    // Reads the file into the editor; false (with *error set) when it cannot be read. With an
    // encoding, the file is read in it rather than the one its bytes suggest.
    bool loadFile(const QString &path, QString *error, std::optional<TextEncoding> encoding = std::nullopt);

    // "Reopen with encoding": the file read again in that encoding. Unsaved changes are lost
    // by it, so the user is asked first; false when not done.
    bool reopenWithEncoding(TextEncoding encoding);
    // "Save with encoding": saved in that encoding, or not at all when a character does not
    // fit it (the message names the first one and its line).
    bool saveWithEncoding(TextEncoding encoding);
    // "Line ends": the style the file is written with. Breaks of another kind in the text
    // become CR LF in one undo step; the document then has unsaved changes.
    void setLineBreaks(LineBreak lineBreak);
    // The submenus of those commands (the status bar's panels open them too).
    QMenu *reopenEncodingMenu() const { return m_reopenEncodingMenu; }
    QMenu *saveEncodingMenu() const { return m_saveEncodingMenu; }
    QMenu *lineEndsMenu() const { return m_lineEndsMenu; }
    // Gives the window's file name back to the untitled marker (a file that could not be read).
    void forgetFile();
    // Puts recovered text in the editor as an unsaved change, journalled from now on.
    void restoreText(const QByteArray &utf8);
    // Where the unsaved edits go on disk until they are saved.
    RecoveryJournal *journal() const { return m_journal; }

    // What "Edit tag" opens; without one the command only says that nothing can be edited.
    void setTagEditCommand(const TagEditCommand &command) { m_tagEdit = command; }
    // The element "Edit tag" would open at the caret (Kind::None when there is none); on a
    // page longer than MenuLookLimit characters it is not looked for (Kind::Broken: the
    // command stays live and tells).
    TagAtCaret tagAtCaret() const;
    // The same at any offset: the context menu's item edits the element that was clicked.
    TagAtCaret tagAt(int offset) const;
    static constexpr int MenuLookLimit = 8 * 1024 * 1024;
    // Opens the dialog of the element at the caret, or says in the status bar why not.
    void editTag();
    void editTagAt(int offset);

    // The sub-window that holds this document in the frame.
    QMdiSubWindow *subWindow() const { return m_sub; }
    void setSubWindow(QMdiSubWindow *sub) { m_sub = sub; }

    // Save; false when the document is still not written (cancelled or failed).
    bool save();
    bool saveAs();
    // The close question; true when the window may close.
    bool queryClose();
    // Closes the window through its sub-window (the close question included).
    void closeWindow();
    // The window's close went ahead: announces it once (named files go to the recent list).
    void acceptClose();

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();

    void applyOptions(const EditorOptions &options);
    // Applies only what differs between the two, so an editor keeps what it set for itself.
    void changeOptions(const EditorOptions &from, const EditorOptions &to);
    void applyLook(const EditorLook &look);
    // Reads the font, colours and highlighting mode from the settings file and applies them.
    void readLook();

    DocumentState state() const;

    // "Print": the text on the current printer, headed by the file name. "Printer setup...":
    // the system's dialog, whose choice the next Print uses.
    void print();
    void printerSetup();

    // The "Edit" and "Preview" tabs. Showing the preview writes the preview file beside the
    // document and loads it; while it shows, edits reach it after a short pause.
    void showEditPage();
    void showPreviewPage();
    bool previewShown() const;
    // The preview beside the text, in the Edit tab (a never-saved document is offered a
    // Save first): true when it shows after the call. The Preview tab steps aside meanwhile.
    bool setPreviewBeside(bool on);
    bool previewBeside() const { return m_previewBeside; }
    // The browser, made the first time the preview is shown; nullptr before.
    PageView *pageView() const { return m_pageView; }

  signals:
    // Modified flag, undo/redo, selection, caret or overwrite mode changed.
    void stateChanged();
    void closeAccepted(DocumentWindow *self);
    // The preview cannot show here and the user asked for the external browser instead.
    void previewInBrowserWanted();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createMenus();
    void createEditingAidActions();
    void createColourNote();
    void updateOwnActions();
    void editorChanged();
    // With exact, written in exactly that format or not at all.
    bool saveTo(const QString &path, const TextFormat *exact = nullptr);
    void createFormatMenus();
    void syncFormatMenus();
    bool textIsLoadedFile() const;
    void pageChosen(int index);
    void refreshPreview();
    // Writes the preview file and loads it; unless always, only when the text changed.
    void reloadPreview(bool always);
    QWidget *previewNotice(const QString &why, QWidget *parent);
    void placeBrowser();

    Workspace &m_workspace;
    HtmlHighlighter &m_highlighter;
    SourceEditor *m_editor = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_colourNote = nullptr; // shown while the text is too large to be coloured
    QWidget *m_previewPage = nullptr;
    QSplitter *m_editSplit = nullptr;
    QWidget *m_besidePane = nullptr;
    QWidget *m_browser = nullptr; // the page view's widget, or the notice without an engine
    bool m_previewBeside = false;
    PageView *m_pageView = nullptr;
    QTimer *m_previewTimer = nullptr;
    size_t m_previewedText = 0; // hash of the text the browser last loaded
    FindReplace *m_findReplace = nullptr;
    CodeCompletion *m_completion = nullptr;
    RecoveryJournal *m_journal = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    // Where the context menu was asked for (-1: at the caret, as from the Edit menu).
    int m_contextOffset = -1;
    int contextOffset() const;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_reopenEncodingMenu = nullptr;
    QMenu *m_saveEncodingMenu = nullptr;
    QMenu *m_lineEndsMenu = nullptr;
    TagEditCommand m_tagEdit;
    QString m_fileName;
    QPointer<QMdiSubWindow> m_sub;
    TextFormat m_format;
    bool m_formatFromFile = false; // read from a file or written to one
    mutable PageKind m_pageKind = PageKind::Classic;
    struct FileSeen {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest; // the TextDigest of the text read from it or written to it
    };
    FileSeen m_loadedFrom; // the file as it was when the text was read from it or saved to it
    bool m_closeAnnounced = false;
    DiskWatch *m_diskWatch = nullptr;
    EditorSpelling *m_spelling = nullptr;
    QList<QAction *> m_spellingItems; // at the head of the context menu while they apply
};
