/*
 * A document window that holds an HTML editor and a preview, which sits on its own tab or beside
 * the text. Its File, Edit and View menus and its pop-up menu are actions owned by the window and
 * found by name; updateOwnActions keeps their states in step with the editor and emits
 * stateChanged for the frame. Loading, saving, reopening or saving in another encoding, and
 * changing line ends all go through m_format and m_loadedFrom. These tell the recovery journal
 * whether the file on disk still holds the text. The preview is written to a file and reloaded by
 * a single-shot timer after edits, or at once when shown or on F5.
 */
#include "document/documentwindow.h"

#include "completion.h"
#include "core/appinfo.h"
#include "core/commands.h"
#include "core/services.h"
#include "diskwatch.h"
#include "document/activedocument.h"
#include "document/busyprogress.h"
#include "document/documentprinter.h"
#include "document/editorspelling.h"
#include "document/gotolinedialog.h"
#include "document/pageview.h"
#include "document/previewfile.h"
#include "document/recoveryjournal.h"
#include "document/sourceeditor.h"
#include "document/specialcharacters.h"
#include "document/spelling.h"
#include "document/workspace.h"
#include "documentfile.h"
#include "findreplace.h"
#include "highlight/htmlpalettes.h"
#include "settings/settings.h"
#include "settings/useroptions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include <stdlib.h>
#include <unistd.h>

// The file name a window holds while no file backs it. The constructor and forgetFile set it, and
// queryClose shows it as it is, without native separators.
const QString DocumentWindow::Untitled = QStringLiteral("Untitled");

namespace
{

// The text every new document starts with.
QString standardTemplate()
{
    // The older template: upper-case tags and no charset declaration, so startWithStandardText
    // finds no declared encoding in it.
    const QStringList lines = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<!-- Created with HTML Quillmere  -->"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE></TITLE>"),
        QStringLiteral("<META NAME=\"Generator\" CONTENT=\"%1\">")
            .arg(QLatin1String(AppInfo::NameAndVersion)),
        QStringLiteral("<META NAME=\"Description\" CONTENT=\"\">"),
        QStringLiteral("<META NAME=\"Keywords\" CONTENT=\"\">"),
        QStringLiteral("<META NAME=\"Author\" CONTENT=\"\">"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    // Joined with CR LF and ended with one more, so the last line too ends in a break.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The same for an HTML5 page: the metadata an HTML5 page needs, lower case.
QString html5StandardTemplate()
{
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"en\">"),
        QStringLiteral("<!-- Created with HTML Quillmere -->"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>New page</title>"),
        QStringLiteral("<meta name=\"generator\" content=\"%1\">").arg(QLatin1String(AppInfo::NameAndVersion)),
        QStringLiteral("<meta name=\"description\" content=\"\">"),
        QStringLiteral("<meta name=\"keywords\" content=\"\">"),
        QStringLiteral("<meta name=\"author\" content=\"\">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Each entry is a translated caption followed by the pattern in parentheses that the dialog reads;
// the parentheses inside the caption are only text. saveAs starts on the first entry.
QStringList saveFilters()
{
    return {
        QObject::tr("All web files ") + QStringLiteral(" (*.html *.htm *.shtml *.js *.asp)"),
        QObject::tr("HTML files (*.html,*.htm,*.shtml)") + QStringLiteral(" (*.html *.htm *.shtml)"),
        QObject::tr("Javascript files (*.js)") + QStringLiteral(" (*.js)"),
        QObject::tr("ASP files (*.asp)") + QStringLiteral(" (*.asp)"),
        QObject::tr("CSS files (*.css)") + QStringLiteral(" (*.css)"),
        QObject::tr("Text filess (*.txt,*.doc,*.rtf)") + QStringLiteral(" (*.txt *.doc *.rtf)"),
        QObject::tr("All files (*.*)") + QStringLiteral(" (*)"),
    };
}

// The editor's text set aside while a reload puts another in its place, to be given back if the
// reload fails or is cancelled. A big text waits in a file: beside the new text in memory it
// would double what the reload takes at its peak.
class KeptText
{
  public:
    // An empty editor keeps nothing, so isEmpty holds. A text for which keepsColours holds is
    // copied into memory; any other is written to a file, and it is copied into memory only if
    // that write fails.
    explicit KeptText(SourceEditor &editor)
    {
        const qint64 length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        if (length > 0 && (SourceEditor::keepsColours(length) || !spill(editor, length)))
            m_bytes = editor.utf8Text();
    }
    // True when nothing was kept, in which case loadFile does not try to give anything back.
    bool isEmpty() const { return !m_file && m_bytes.isEmpty(); }
    // Puts the text back in the editor, which must have been emptied.
    void restore(SourceEditor &editor)
    {
        if (!m_file) {
            editor.loadUtf8(m_bytes);
            return;
        }
        const qint64 length = m_file->size();
        editor.beginLoad(length, SourceEditor::keepsColours(length));
        QByteArray block(4 << 20, Qt::Uninitialized);
        m_file->seek(0);
        for (qint64 got; (got = m_file->read(block.data(), block.size())) > 0;)
            editor.appendLoaded(block.constData(), got);
        editor.endLoad();
    }

  private:
    // Returns false on any failure, and the constructor then falls back to a copy in memory.
    bool spill(SourceEditor &editor, qint64 length)
    {
        // Beside the journals, on the disk (the temporary folder is often held in memory), and
        // nameless from the start: nothing is left behind, even by a crash.
        const QString folder = RecoveryJournal::folder();
        if (!QDir().mkpath(folder))
            return false;
        QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral("reload-XXXXXX")));
        // mkstemp replaces the XXXXXX with a unique suffix and creates the file; unlinking it at
        // once removes the name while the open descriptor keeps the data reachable.
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            return false;
        ::unlink(name.constData());
        auto file = std::make_unique<QFile>();
        // If QFile cannot take the descriptor, nothing owns it yet, so it is closed by hand.
        if (!file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        // The buffer itself, written as it is: no copy of the text in memory.
        const char *text = static_cast<const char *>(
            editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        // A short write or a failed flush drops the file: the QFile closes the descriptor when it
        // goes out of scope, because it was opened with AutoCloseHandle.
        if (file->write(text, length) != length || !file->flush())
            return false;
        m_file = std::move(file);
        return true;
    }

    // At most one of these holds the text: m_file after a successful spill, m_bytes otherwise.
    QByteArray m_bytes;
    std::unique_ptr<QFile> m_file;
};

} // namespace

// The order of steps matters. createMenus must come before createEditingAidActions, which adds to
// m_editMenu. m_completion must exist before applyOptions enables it. The template is loaded
// before the edited signal is connected, so it does not count as a change.
DocumentWindow::DocumentWindow(Workspace &workspace, HtmlHighlighter &highlighter,
                               const EditorOptions &options, int untitledNumber, QWidget *parent)
    : QWidget(parent), m_workspace(workspace), m_highlighter(highlighter)
{
    setObjectName(QStringLiteral("EditForm"));
    resize(518, 385);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setTabPosition(QTabWidget::South);
    m_pages->setDocumentMode(true);
    // The text, not the "Edit" tab, takes the keyboard when the window is activated.
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_editor = new SourceEditor;
    m_editor->setObjectName(QStringLiteral("Editor"));
    // The Edit tab holds the text and, when asked for, the preview beside it.
    m_editSplit = new QSplitter(Qt::Horizontal);
    m_editSplit->setObjectName(QStringLiteral("editsplitter"));
    m_editSplit->setChildrenCollapsible(false);
    m_editSplit->addWidget(m_editor);
    m_besidePane = new QWidget;
    m_besidePane->setObjectName(QStringLiteral("previewbeside"));
    (new QVBoxLayout(m_besidePane))->setContentsMargins(0, 0, 0, 0);
    m_editSplit->addWidget(m_besidePane);
    m_besidePane->hide();
    m_pages->addTab(m_editSplit, tr("Edit"));
    // The browser itself is made when the preview is first wanted.
    m_previewPage = new QWidget;
    m_previewPage->setObjectName(QStringLiteral("previewtab"));
    auto *previewLayout = new QVBoxLayout(m_previewPage);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_pages->addTab(m_previewPage, tr("Preview"));
    connect(m_pages, &QTabWidget::currentChanged, this, &DocumentWindow::pageChosen);
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // start() restarts a running single-shot timer, so during a burst of typing the preview
    // refreshes once, 400 ms after the last edit.
    m_previewTimer->setInterval(400);
    connect(m_previewTimer, &QTimer::timeout, this, &DocumentWindow::refreshPreview);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createColourNote();
    layout->addWidget(m_colourNote);
    layout->addWidget(m_pages);
    setFocusProxy(m_editor);

    createMenus();
    createEditingAidActions();
    // The template is the editor's designed text, not an edit.
    m_editor->loadUtf8(standardTemplate().toUtf8());

    connect(m_editor, &SourceEditor::edited, this, &DocumentWindow::editorChanged);
    // A huge file comes in a document without styles; the next small one gets its colours back.
    connect(m_editor, &SourceEditor::colouringChanged, this, [this] {
        HtmlPalettes::applyHighlightMode(m_editor, m_highlighter, HtmlPalettes::currentMode());
        m_colourNote->setVisible(!m_editor->isColoured());
    });
    connect(m_editor, &SourceEditor::modifiedChanged, this, &DocumentWindow::updateOwnActions);
    // Caret moves, Return and clicks can change the selection and the overwrite mode, which the
    // Edit actions and the status show.
    for (auto signal : {&SourceEditor::caretMoved, &SourceEditor::returnPressed, &SourceEditor::clicked})
        connect(m_editor, signal, this, &DocumentWindow::updateOwnActions);
    // After the key has done its work, so the overwrite mode shown is the one in force.
    connect(m_editor, &SourceEditor::keyReleased, this, &DocumentWindow::updateOwnActions);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The point is in the text area's coordinates, as Scintilla's are.
        const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                 static_cast<unsigned long>(qMax(0, p.x())), long(qMax(0, p.y())));
        prepareContextMenu(m_editor->posToChar(int(pos)));
        m_contextMenu->popup(m_editor->mapToGlobal(p));
    });
    // From the keyboard: the caret's word, the menu just below its line.
    connect(m_editor, &SourceEditor::menuKeyPressed, this, [this] {
        prepareContextMenu(m_editor->caretOffset());
        m_contextMenu->popup(m_editor->viewport()->mapToGlobal(m_editor->caretPoint() +
                                                                QPoint(0, m_editor->LineHeight())));
    });
    m_findReplace = new FindReplace(this);
    // After the window's own key handling: completion keys come last.
    m_completion = new CodeCompletion(this);
    m_diskWatch = new DiskWatch(this);
    m_spelling = new EditorSpelling(m_editor, Spelling::instance(), this);

    m_fileName = Untitled;
    setWindowTitle(QStringLiteral("Untitled%1.html").arg(untitledNumber));
    m_editor->setModified(false);
    // The journal asks for the window's identity each time it needs it. An untitled window is
    // known by its title, such as "Untitled3.html", and a file window by its path. The digest is
    // passed only while textIsLoadedFile holds, so the journal can read the file in place of a
    // copy.
    m_journal = new RecoveryJournal(
        m_editor,
        [this] {
            const bool fromFile = textIsLoadedFile();
            return RecoveryJournal::Identity{isUntitled() ? windowTitle() : m_fileName, isUntitled(),
                                             m_format, fromFile,
                                             fromFile ? m_loadedFrom.digest : QByteArray()};
        },
        this);
    applyOptions(options);
    applyEditingAids();
    readLook();
    // Sets the first real enabled states, replacing the designed ones set in createMenus.
    updateOwnActions();
}

DocumentWindow::~DocumentWindow() = default;

QAction *DocumentWindow::action(const char *name) const
{
    // Only direct children are searched: every action built through makeAction(this, ...) has the
    // window as its parent, and each name is used once.
    return findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The offset is kept for the pop-up's Edit tag item. Spelling items from the last pop-up are
// deleted first so they do not pile up, and without a misspelled word the menu shows only its
// editing items.
void DocumentWindow::prepareContextMenu(int offset)
{
    m_contextOffset = offset;
    qDeleteAll(m_spellingItems);
    m_spellingItems.clear();
    const EditorSpelling::Word word = m_spelling->misspelledAt(offset);
    if (!word.isValid())
        return;
    auto item = [this](const char *name, const QString &caption) {
        auto *a = new QAction(caption, m_contextMenu);
        a->setObjectName(QLatin1String(name));
        m_spellingItems << a;
        return a;
    };
    auto separator = [this] {
        auto *a = new QAction(m_contextMenu);
        a->setSeparator(true);
        m_spellingItems << a;
    };
    const QStringList suggestions = m_spelling->suggestions(word);
    for (const QString &s : suggestions) {
        QAction *a = item("spellsuggestion", s);
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
        // word and s are captured by value, so each suggestion replaces the word as it was found
        // when the menu opened.
        connect(a, &QAction::triggered, this, [this, word, s] { m_spelling->replace(word, s); });
    }
    if (suggestions.isEmpty())
        item("spellnosuggestion", tr("(No suggestions)"))->setEnabled(false);
    separator();
    const QString text = word.text;
    connect(item("spelladd", tr("Add to dictionary")), &QAction::triggered, this,
            [text] { Spelling::instance().addToPersonalList(text); });
    connect(item("spellignore", tr("Ignore")), &QAction::triggered, this,
            [text] { Spelling::instance().ignore(text); });
    separator();
    // Before the editing items.
    m_contextMenu->insertActions(m_contextMenu->actions().value(0), m_spellingItems);
}

// The note is made hidden; the colouringChanged handler shows it while the editor is uncoloured.
void DocumentWindow::createColourNote()
{
    // Not a message box: the page is open and usable, the note only says why it is plain.
    auto *note = new QFrame(this);
    m_colourNote = note;
    note->setObjectName(QStringLiteral("colournote"));
    note->setFrameShape(QFrame::StyledPanel);
    note->setAutoFillBackground(true);
    note->setBackgroundRole(QPalette::ToolTipBase);
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(6, 2, 2, 2);
    auto *text = new QLabel(tr("Colouring is off for this file: it is larger than %1 MB.")
                                .arg(qMax<qint64>(1, SourceEditor::colourLimit() >> 20)),
                            m_colourNote);
    text->setObjectName(QStringLiteral("colournotetext"));
    text->setForegroundRole(QPalette::ToolTipText);
    text->setWordWrap(true);
    auto *close = new QToolButton(m_colourNote);
    close->setObjectName(QStringLiteral("colournoteclose"));
    close->setAutoRaise(true);
    close->setText(tr("Close"));
    close->setToolTip(tr("Hide this note"));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, m_colourNote, &QWidget::hide);
    row->addWidget(text, 1);
    row->addWidget(close);
    m_colourNote->hide();
}

void DocumentWindow::createMenus()
{
    auto make = [this](const char *name, const QString &caption, const QKeySequence &key = {},
                       const QString &hint = {}) { return makeAction(this, name, caption, key, hint); };
    m_fileMenu = new QMenu(tr("&File"), this);
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction *save = make(Cmd::Save, tr("&Save"), QKeySequence(QStringLiteral("Ctrl+S")), tr("Save file"));
    QAction *saveAs = make(Cmd::SaveAs, tr("S&ave as ..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                           tr("Save file as a new name"));
    QAction *saveAll = make(Cmd::SaveAll, tr("Save a&ll"));
    // Ctrl+W closes the window; Ctrl+F4 belongs to the Forms toolbar's item.
    QAction *close =
        make(Cmd::Close, tr("&Close"), QKeySequence(QStringLiteral("Ctrl+W")), tr("Close active window"));
    QAction *closeAll = make(Cmd::CloseAll, tr("Close all"));
    m_fileMenu->addActions({make(Cmd::DocNew, tr("&New ..."), QKeySequence(QStringLiteral("Ctrl+N"))),
                            make(Cmd::DocWizard, tr("Wizard ...")),
                            make(Cmd::DocNewStandard, tr("Ne&w (standard)"),
                                 QKeySequence(QStringLiteral("Ctrl+Shift+N")), QStringLiteral("1")),
                            make(Cmd::DocOpen, tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O"))), save,
                            saveAs, saveAll, close, closeAll});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions(
        {make(Cmd::PrinterSetup, tr("Printer setup..."), {}, tr("Printer setup")),
         make(Cmd::Print, tr("Print"), QKeySequence(QStringLiteral("Ctrl+I")), tr("Print document"))});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(
        make(Cmd::DocQuit, tr("&Quit"), QKeySequence(QStringLiteral("Alt+F4")), tr("Quit application")));

    m_editMenu = new QMenu(tr("E&dit"), this);
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    QAction *undo = make(Cmd::Undo, tr("&Cancel", "undo the last change"),
                         QKeySequence(QStringLiteral("Ctrl+Z")), tr("Undo last action"));
    QAction *redo = make(Cmd::Redo, tr("Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QAction *cut = make(Cmd::Cut, tr("Cut"), QKeySequence(QStringLiteral("Ctrl+X")),
                        tr("Cut selected text to clipboard"));
    QAction *copy = make(Cmd::Copy, tr("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
                         tr("Copy selected text to clipboard"));
    QAction *paste = make(Cmd::Paste, tr("Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
                          tr("Paste clipboard content to editor"));
    QAction *del = make(Cmd::Delete, tr("Delete"), QKeySequence(Qt::Key_Delete), tr("Delete selected text"));
    QAction *selectAll = make(Cmd::SelectAll, tr("Select all"), {}, tr("Select the complete document"));
    m_editMenu->addActions({undo, redo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({cut, copy, paste});
    m_editMenu->addSeparator();
    m_editMenu->addActions({del, selectAll});
    m_editMenu->addSeparator();
    m_editMenu->addActions({make(Cmd::Find, tr("Find ..."), QKeySequence(QStringLiteral("Ctrl+F"))),
                            make(Cmd::FindAgain, tr("Find again"), QKeySequence(Qt::Key_F3)),
                            make(Cmd::Replace, tr("Replace ..."), QKeySequence(QStringLiteral("Ctrl+H"))),
                            make(Cmd::ConvertSpecialCharacters, tr("Convert special characters ..."))});
    m_editMenu->addSeparator();
    QAction *editTag = make(Cmd::EditTag, tr("Edit tag ..."), QKeySequence(QStringLiteral("Ctrl+E")),
                            tr("Edit the element at the caret in its dialog"));
    m_editMenu->addAction(editTag);

    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *cut2 = make(Cmd::PopupCut, tr("&Cut"));
    QAction *copy2 = make(Cmd::PopupCopy, tr("Cop&y"));
    QAction *paste2 = make(Cmd::PopupPaste, tr("&Paste"));
    QAction *del2 = make(Cmd::PopupDelete, tr("Delete"));
    QAction *selectAll2 = make(Cmd::PopupSelectAll, tr("&Select all"));
    // The pop-up shows the shortcuts of the Edit menu without owning them a second time.
    cut2->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    copy2->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paste2->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    del2->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *a : {cut2, copy2, paste2, del2})
        a->setShortcutContext(Qt::WidgetShortcut);
    m_contextMenu->addActions({cut2, copy2, paste2, del2});
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(selectAll2);
    m_contextMenu->addSeparator();
    QAction *editTag2 = make(Cmd::PopupEditTag, tr("Edit tag ..."));
    m_contextMenu->addAction(editTag2);

    createFormatMenus();

    // Designed states until the first update.
    for (QAction *a : {cut, copy, paste, del, action(Cmd::FindAgain), cut2, copy2, del2})
        a->setEnabled(false);

    connect(save, &QAction::triggered, this, &DocumentWindow::save);
    connect(saveAs, &QAction::triggered, this, &DocumentWindow::saveAs);
    connect(saveAll, &QAction::triggered, this, [this] { m_workspace.saveAll(); });
    connect(close, &QAction::triggered, this, &DocumentWindow::closeWindow);
    connect(closeAll, &QAction::triggered, this, [this] { m_workspace.closeAll(); });
    connect(action(Cmd::Print), &QAction::triggered, this, &DocumentWindow::print);
    connect(action(Cmd::PrinterSetup), &QAction::triggered, this, &DocumentWindow::printerSetup);
    connect(undo, &QAction::triggered, this, &DocumentWindow::undo);
    connect(redo, &QAction::triggered, this, &DocumentWindow::redo);
    for (QAction *a : {cut, cut2})
        connect(a, &QAction::triggered, this, &DocumentWindow::cut);
    for (QAction *a : {copy, copy2})
        connect(a, &QAction::triggered, this, &DocumentWindow::copy);
    for (QAction *a : {paste, paste2})
        connect(a, &QAction::triggered, this, &DocumentWindow::paste);
    for (QAction *a : {del, del2})
        connect(a, &QAction::triggered, this, &DocumentWindow::deleteSelection);
    for (QAction *a : {selectAll, selectAll2})
        connect(a, &QAction::triggered, this, &DocumentWindow::selectAll);
    connect(action(Cmd::ConvertSpecialCharacters), &QAction::triggered, this,
            [this] { SpecialCharacters::askAndConvert(this, *m_editor); });

    // The menu item is greyed while nothing can be edited; the key stays live and says why.
    connect(editTag, &QAction::triggered, this, &DocumentWindow::editTag);
    connect(editTag2, &QAction::triggered, this, [this] { editTagAt(contextOffset()); });
    // The item is enabled from the caret's tag only while the menu is open, and enabled again when
    // it closes, so Ctrl+E keeps working and editTag reports why nothing can be edited.
    connect(m_editMenu, &QMenu::aboutToShow, this,
            [this, editTag] { editTag->setEnabled(tagAtCaret().kind != TagAtCaret::Kind::None); });
    connect(m_editMenu, &QMenu::aboutToHide, this, [editTag] { editTag->setEnabled(true); });
    // The pop-up's item follows the offset that was clicked, not the caret, and names the element
    // or comment found there.
    connect(m_contextMenu, &QMenu::aboutToShow, this, [this, editTag2] {
        const TagAtCaret at = tagAt(contextOffset());
        editTag2->setEnabled(at.kind != TagAtCaret::Kind::None);
        if (at.kind == TagAtCaret::Kind::Element)
            editTag2->setText(tr("Edit <%1> ...").arg(at.tag.name));
        else if (at.kind == TagAtCaret::Kind::Comment)
            editTag2->setText(tr("Edit comment ..."));
        else
            editTag2->setText(tr("Edit tag ..."));
    });
}

TagAtCaret DocumentWindow::tagAtCaret() const
{
    return tagAt(m_editor->caretOffset());
}

// The stored offset can be stale after an edit shortens the text. An offset of 120 in a text cut
// down to 80 characters falls back to the caret.
int DocumentWindow::contextOffset() const
{
    return m_contextOffset >= 0 && m_contextOffset <= m_editor->textLength() ? m_contextOffset
                                                                             : m_editor->caretOffset();
}

// Without a tag dialog the result is a default TagAtCaret, which the menus treat as nothing to
// edit.
TagAtCaret DocumentWindow::tagAt(int offset) const
{
    if (!m_tagEdit.hasDialog)
        return {};
    // Opening a menu must stay instant: on a huge page the items stay live without a look at
    // the text, and the command itself says when there is nothing to edit.
    if (m_editor->textLength() > MenuLookLimit) {
        TagAtCaret unknown;
        unknown.kind = TagAtCaret::Kind::Broken;
        return unknown;
    }
    // The whole text is copied for each look, which is why the size limit above comes first.
    return findTagAtCaret(m_editor->wholeText(), offset, m_tagEdit.hasDialog);
}

void DocumentWindow::editTag()
{
    editTagAt(m_editor->caretOffset());
}

void DocumentWindow::editTagAt(int caret)
{
    const QString text = m_editor->wholeText();
    // Unlike tagAt, there is no size limit here: the command always looks at the text.
    const TagAtCaret at = m_tagEdit.hasDialog ? findTagAtCaret(text, caret, m_tagEdit.hasDialog) : TagAtCaret();
    QString why;
    if (at.kind == TagAtCaret::Kind::None) {
        why = tr("No element with a dialog at the caret");
    } else if (at.kind == TagAtCaret::Kind::Broken) {
        const int breaks = qBound(0, at.tag.errorOffset, int(text.size()));
        const int lineStart = int(text.lastIndexOf(QLatin1Char('\n'), breaks - 1)) + 1;
        const int line = int(QStringView(text).left(breaks).count(QLatin1Char('\n'))) + 1;
        why = tr("The <%1> tag cannot be read at line %2, column %3: %4")
                  .arg(at.tag.name)
                  .arg(line)
                  .arg(breaks - lineStart + 1)
                  .arg(at.tag.error);
    } else {
        // Only the active document runs the dialog, through an ActiveDocument view of the
        // workspace.
        if (m_workspace.activeDocument() != this)
            return;
        ActiveDocument document(m_workspace);
        m_tagEdit.run(document, at);
        return;
    }
    // Sent as an event, the status tip goes up the parent chain, where a main window shows it in
    // its status bar.
    QStatusTipEvent tip(why);
    QCoreApplication::sendEvent(this, &tip);
}

// Sets every option from scratch and keeps any other flags the editor already had.
void DocumentWindow::applyOptions(const EditorOptions &options)
{
    SourceEditor::Options opts = m_editor->options();
    m_editor->setWordWrap(options.wordWrap);
    opts.setFlag(SourceEditor::Option::AutoIndent, options.autoIndent);
    opts.setFlag(SourceEditor::Option::BackIndent, options.backIndent);
    m_editor->setOptions(opts);
    m_completion->setEnabled(options.completion);
}

// Only settings that differ between from and to are written, so an editor setting whose old and
// new values are equal is left as it is. Completion is always set.
void DocumentWindow::changeOptions(const EditorOptions &from, const EditorOptions &to)
{
    if (from.wordWrap != to.wordWrap)
        m_editor->setWordWrap(to.wordWrap);
    SourceEditor::Options opts = m_editor->options();
    if (from.autoIndent != to.autoIndent)
        opts.setFlag(SourceEditor::Option::AutoIndent, to.autoIndent);
    if (from.backIndent != to.backIndent)
        opts.setFlag(SourceEditor::Option::BackIndent, to.backIndent);
    m_editor->setOptions(opts);
    m_completion->setEnabled(to.completion);
}

void DocumentWindow::applyLook(const EditorLook &look)
{
    m_editor->setEditorFont(look.font);
    m_editor->setTextColor(look.text);
    m_editor->setBackgroundColor(look.background);
    HtmlPalettes::applyHighlightMode(m_editor, m_highlighter, look.highlightMode);
}

void DocumentWindow::readLook()
{
    // The editor's present font and colours are the defaults for any entry the settings file
    // lacks.
    EditorLook current;
    current.font = m_editor->editorFont();
    current.text = m_editor->textColor();
    current.background = m_editor->backgroundColor();
    applyLook(readEditorLook(Settings::file(), current));
}

bool DocumentWindow::loadFile(const QString &path, QString *error, std::optional<TextEncoding> encoding)
{
    // The name and title change before the load, and m_loadedFrom is cleared, so during the load
    // no file is said to hold the text.
    const QString full = QFileInfo(path).absoluteFilePath();
    m_loadedFrom = {};
    m_fileName = full;
    setWindowTitle(QFileInfo(full).fileName());
    // A reload that fails or is cancelled gives back the text the window held.
    KeptText previous(*m_editor);
    // The modified flag is taken before the load replaces it, so a restore can put it back.
    const bool wasModified = m_editor->hasUnsavedChanges();
    // Straight into the editor's buffer, piece by piece.
    BusyProgress busy(this, tr("Opening %1").arg(QFileInfo(full).fileName()));
    m_journal->setSuspended(true); // a load is not an edit
    // The progress window lets events through: the half-loaded text is not drawn meanwhile
    // (a long line would be laid out again at each look).
    m_editor->setUpdatesEnabled(false);
    // Reserved size 0 here; the reserve callback below sizes the buffer once the file's byte count
    // is known. Colouring is chosen from the file's size on disk.
    m_editor->beginLoad(0, SourceEditor::keepsColours(QFileInfo(full).size()));
    TextDigest digest; // for the journal, which may read the file again in place of a copy
    const LoadedDocument doc = loadDocumentFile(
        full,
        [&](const char *utf8, qsizetype size, double done) {
            m_editor->appendLoaded(utf8, size);
            digest.add(utf8, size);
            return busy.update(done);
        },
        0, [this](qint64 bytes) { m_editor->reserveText(bytes); }, encoding);
    m_editor->endLoad();
    // The kept text comes back only when something was kept; the journal is still suspended, so
    // the restore is not logged as an edit.
    if (!doc.ok && !previous.isEmpty()) {
        previous.restore(*m_editor);
        m_editor->setModified(wasModified);
    }
    m_journal->setSuspended(false);
    m_editor->setUpdatesEnabled(true);
    busy.finish();
    if (!doc.ok) {
        // A cancelled load needs no message: the user asked for it.
        *error = doc.cancelled ? QString() : doc.error;
        return false;
    }
    // The format is taken from the file and marked as read from it, so later saves keep this
    // encoding instead of the declared one.
    m_format = doc.format; // the caret is at the start since endLoad
    m_formatFromFile = true;
    m_editor->setModified(false);
    const QFileInfo read(full);
    // Path, size, time and digest of what was read. textIsLoadedFile compares these with the file
    // as it is now.
    m_loadedFrom = {full, read.size(), read.lastModified(), digest.result()};
    m_diskWatch->track(full);
    updateOwnActions();
    return true;
}

// Every one of these must hold: the window has a name, it has no unsaved edits, its name is the
// path that was read or written, and a digest exists.
bool DocumentWindow::textIsLoadedFile() const
{
    // Unchanged here since the load or the save, and the file unchanged too: reading it again
    // gives the text. (The journal checks the digest of what it reads before it trusts it.)
    if (isUntitled() || m_editor->hasUnsavedChanges() || m_loadedFrom.path != m_fileName ||
        m_loadedFrom.digest.isEmpty())
        return false;
    const QFileInfo now(m_fileName);
    // A size and modification time equal to those recorded are taken to mean the file still holds
    // the text.
    return now.size() == m_loadedFrom.size && now.lastModified() == m_loadedFrom.modified;
}

// The window keeps its text but is untitled again, and the disk watch stops following any file.
void DocumentWindow::forgetFile()
{
    m_loadedFrom = {};
    m_fileName = Untitled;
    m_diskWatch->track(QString());
}

// Takes text back from a recovery. The load is hidden from the journal, and startNow begins a
// fresh journal on the recovered text.
void DocumentWindow::restoreText(const QByteArray &utf8)
{
    m_loadedFrom = {};
    m_journal->setSuspended(true);
    m_editor->loadUtf8(utf8); // leaves the document modified
    m_journal->setSuspended(false);
    m_journal->startNow();
    updateOwnActions();
}

QString DocumentWindow::standardText(PageKind kind)
{
    return kind == PageKind::Html5 ? html5StandardTemplate() : standardTemplate();
}

void DocumentWindow::startWithStandardText(PageKind kind)
{
    const QByteArray text = standardText(kind).toUtf8();
    m_editor->loadUtf8(text);
    // A text that declares no encoding gets Windows1252, as value_or chooses: the older template
    // declares none, while the HTML5 one declares UTF-8.
    m_format.encoding = declaredEncoding(text.constData(), text.size()).value_or(TextEncoding::Windows1252);
    m_editor->setModified(false);
    updateOwnActions();
}

PageKind DocumentWindow::pageKind() const
{
    // The kind is cached in m_pageKind and worked out again only when takeStartEdited reports that
    // the leading text changed; only the first StartBytes are read.
    if (m_editor->takeStartEdited())
        m_pageKind = ::pageKind(m_editor->leadingText(SourceEditor::StartBytes));
    return m_pageKind;
}

DocumentState DocumentWindow::state() const
{
    DocumentState s;
    s.pageKind = pageKind();
    s.modified = m_editor->hasUnsavedChanges();
    s.canUndo = m_editor->canUndo();
    s.canRedo = m_editor->canRedo();
    s.hasSelection = m_editor->selectionLength() != 0;
    s.overwrite = m_editor->overwrite();
    s.offset = m_editor->caretOffset();
    // Line and column are shown from 1, while the editor counts from 0.
    s.line = m_editor->caretLine() + 1;
    s.column = m_editor->caretColumn() + 1;
    s.format = m_format;
    return s;
}

void DocumentWindow::updateOwnActions()
{
    const DocumentState s = state();
    for (const char *name :
         {Cmd::Copy, Cmd::Cut, Cmd::PopupCut, Cmd::PopupCopy, Cmd::Delete, Cmd::PopupDelete})
        action(name)->setEnabled(s.hasSelection);
    action(Cmd::Paste)->setEnabled(true);
    action(Cmd::Save)->setEnabled(s.modified);
    action(Cmd::Undo)->setEnabled(s.canUndo);
    action(Cmd::Redo)->setEnabled(s.canRedo);
    // The frame updates its menus and status from state() when it receives this.
    emit stateChanged();
}

void DocumentWindow::editorChanged()
{
    updateOwnActions();
    // Without a visible preview, edits start no timer.
    if (previewShown() || m_previewBeside)
        m_previewTimer->start();
}

void DocumentWindow::print()
{
    QPrinter &printer = DocumentPrinter::currentPrinter();
    // The file name heads every page; an untitled window prints "Untitled".
    if (!DocumentPrinter::print(printer, m_fileName, m_editor->wholeText(), m_editor->editorFont()))
        Services::prompts().error(this,
                                  tr("The printer could not be started. Choose one with Printer setup."));
}

void DocumentWindow::printerSetup()
{
    DocumentPrinter::setup(this);
}

void DocumentWindow::showEditPage()
{
    m_pages->setCurrentIndex(0);
}

void DocumentWindow::showPreviewPage()
{
    // Beside the text, the preview already shows.
    if (!m_previewBeside)
        m_pages->setCurrentWidget(m_previewPage);
}

bool DocumentWindow::previewShown() const
{
    return m_pages->currentWidget() == m_previewPage;
}

// An application-wide filter, installed when the browser is first made. It handles only F5 without
// modifiers aimed at the visible browser or a widget inside it.
bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    auto *target = qobject_cast<QWidget *>(watched);
    if (key->key() != Qt::Key_F5 || key->modifiers() != Qt::NoModifier || !target || !m_browser ||
        !m_browser->isVisible() || !(m_browser == target || m_browser->isAncestorOf(target)))
        return QWidget::eventFilter(watched, event);
    // Both event types are swallowed, but only ShortcutOverride reloads, so one key press gives
    // one reload and no shortcut or widget sees it.
    if (event->type() == QEvent::ShortcutOverride)
        reloadPreview(true);
    event->accept();
    return true;
}

// Returns the state in force afterwards. Turning the preview on fails, and returns false, unless
// the file is saved first.
bool DocumentWindow::setPreviewBeside(bool on)
{
    if (on == m_previewBeside)
        return on;
    if (on && PreviewFile::ensureSaved(*this) != PreviewFile::SaveFirst::Saved)
        return false;
    m_previewBeside = on;
    // One browser, shown in one place: beside the text, or on the Preview tab.
    m_pages->setTabVisible(m_pages->indexOf(m_previewPage), !on);
    if (on) {
        showEditPage();
        // Both sides get half the splitter: at a width of 800 the sizes are 400 and 400.
        const int half = qMax(1, m_editSplit->width() / 2);
        m_editSplit->setSizes({half, half});
    }
    m_besidePane->setVisible(on);
    placeBrowser();
    if (on)
        reloadPreview(true);
    else if (!previewShown())
        m_previewTimer->stop();
    return on;
}

void DocumentWindow::pageChosen(int)
{
    // Leaving the preview tab stops pending refreshes unless the preview is also beside the text.
    if (!previewShown()) {
        if (!m_previewBeside)
            m_previewTimer->stop();
        return;
    }
    // "No" goes back to the text; a save that did not happen leaves things as they are.
    const PreviewFile::SaveFirst answer = PreviewFile::ensureSaved(*this);
    if (answer == PreviewFile::SaveFirst::Declined)
        showEditPage();
    if (answer != PreviewFile::SaveFirst::Saved)
        return;
    reloadPreview(true);
}

// Moves an existing browser into the layout where it belongs now; addWidget reparents it.
void DocumentWindow::placeBrowser()
{
    QWidget *home = m_previewBeside ? m_besidePane : m_previewPage;
    if (m_browser && m_browser->parentWidget() != home) {
        home->layout()->addWidget(m_browser);
        m_browser->show();
    }
}

QWidget *DocumentWindow::previewNotice(const QString &why, QWidget *parent)
{
    auto *notice = new QWidget(parent);
    notice->setObjectName(QStringLiteral("previewnotice"));
    auto *column = new QVBoxLayout(notice);
    column->addStretch(1);
    auto *text = new QLabel(why, notice);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    auto *external = new QPushButton(tr("Preview in the external browser"), notice);
    external->setObjectName(QStringLiteral("previewexternal"));
    connect(external, &QPushButton::clicked, this, &DocumentWindow::previewInBrowserWanted);
    column->addWidget(external, 0, Qt::AlignCenter);
    column->addStretch(1);
    return notice;
}

void DocumentWindow::refreshPreview()
{
    reloadPreview(false);
}

void DocumentWindow::reloadPreview(bool always)
{
    // There is nothing to show without a file name or a visible preview, and if the preview file
    // cannot be written the shown page is left as it is.
    if (isUntitled() || !(previewShown() || m_previewBeside) || !PreviewFile::write(*this))
        return;
    if (!m_browser) {
        QWidget *home = m_previewBeside ? m_besidePane : m_previewPage;
        QString whyNot;
        m_pageView = PageViews::create(home, &whyNot);
        // When no page view can be made, a notice with the reason and a button for the external
        // browser takes its place; the notice is never reloaded.
        m_browser = m_pageView ? m_pageView->widget() : previewNotice(whyNot, home);
        home->layout()->addWidget(m_browser);
        m_browser->show();
        // F5 in the preview loads it again. The engine's own widgets take every key, and the
        // frame has F5 for its tips, so the key is caught before either sees it.
        qApp->installEventFilter(this);
    }
    // After an edit the page loads again only when the text changed. Showing the preview (or
    // F5) always loads it: a style sheet or picture beside the page may have changed.
    const size_t shown = qHash(m_editor->utf8Text()) ^ qHash(m_fileName);
    if (m_pageView && (always || shown != m_previewedText)) {
        m_previewedText = shown;
        m_pageView->showPage(PreviewFile::url(*this));
    }
}

bool DocumentWindow::saveTo(const QString &path, const TextFormat *exact)
{
    // A refusal, such as a file changed on disk that the user will not overwrite, only refreshes
    // the frame's actions.
    if (!m_diskWatch->confirmOverwrite(path)) {
        updateOwnActions();
        return false;
    }
    QString error;
    // A big page takes a moment to reach the disk: the wait cursor says so. (A save is not
    // cancelled half-way: the old file stays whole until the new one is complete anyway.)
    BusyProgress busy(this, QString());
    // If the save fails, m_loadedFrom stays empty and the journal copies the text itself.
    m_loadedFrom = {}; // until the save is done, the file holds no known text
    const QByteArray text = m_editor->utf8Text();
    // A page that no file has held yet is written in the encoding it declares (an HTML5 page's
    // UTF-8), so that browsers read what was typed.
    if (!exact && !m_formatFromFile)
        m_format.encoding = declaredEncoding(text.constData(), text.size()).value_or(m_format.encoding);
    // exact comes from saveWithEncoding and forces that format. Otherwise saveDocumentFile may
    // fall back to UTF-8, and it writes the format used back into m_format.
    const SaveResult r = !exact ? saveDocumentFile(path, text, &m_format, &error)
                         : saveDocumentFileAs(path, text, *exact, &m_format, &error) ? SaveResult::Saved
                                                                                      : SaveResult::Failed;
    busy.finish();
    if (r == SaveResult::Failed) {
        Services::prompts().error(this, error);
        updateOwnActions();
        return false;
    }
    m_formatFromFile = true;
    m_diskWatch->track(path);
    // The file now holds the text: the journal's first key may read it back instead of copying
    // the text, once what it reads proves to be the text (an 8-bit file may read back otherwise).
    const QFileInfo written(path);
    m_loadedFrom = {path, written.size(), written.lastModified(), TextDigest::of(text)};
    m_editor->setModified(false);
    updateOwnActions();
    // The save worked, but in another encoding than the one asked for, so the user is told.
    if (r == SaveResult::SavedAsUtf8)
        Services::prompts().information(
            this, tr("%1 holds characters that its 8-bit encoding cannot store, so it was saved as UTF-8.")
                      .arg(QDir::toNativeSeparators(path)));
    return true;
}

// An untitled window goes through Save as, which asks for a name.
bool DocumentWindow::save()
{
    if (isUntitled())
        return saveAs();
    return saveTo(m_fileName);
}

bool DocumentWindow::saveAs()
{
    UserPrompts::FileRequest req;
    req.caption = tr("Save as");
    req.fileName = m_fileName;
    req.filters = saveFilters();
    req.filterIndex = 0;
    req.defaultSuffix = QStringLiteral("htm");
    const QString chosen = Services::prompts().saveFileName(this, req);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) {
        // Nothing changed, but the frame must show this window's state again (Save all
        // visits windows in the background).
        updateOwnActions();
        return false;
    }
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // The question is asked only when the file already exists; any answer but Yes stops the save.
    if (QFileInfo::exists(path) &&
        Services::prompts().question(
            this, tr("Would you like to save this file as %1 ?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        updateOwnActions();
        return false;
    }
    // The name changes only once the file is really written, so a failed write leaves
    // the document named as it was.
    const QString oldName = m_fileName;
    m_fileName = path;
    if (!saveTo(path)) {
        m_fileName = oldName;
        return false;
    }
    setWindowTitle(QFileInfo(path).fileName());
    return true;
}

bool DocumentWindow::queryClose()
{
    if (!m_editor->hasUnsavedChanges())
        return true;
    const QString name = isUntitled() ? m_fileName : QDir::toNativeSeparators(m_fileName);
    // Yes saves and closes only if the save works, No closes and drops the changes, and Cancel or
    // a closed prompt keeps the window.
    switch (Services::prompts().question(this, tr("Save changes to %1?").arg(name),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // A save that did not happen (cancelled or failed) keeps the window and its text.
        return save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    if (!queryClose()) {
        event->ignore();
        return;
    }
    // acceptClose runs after every accepted close, so the journal is discarded and closeAccepted
    // is emitted.
    acceptClose();
    event->accept();
}

void DocumentWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The reason is passed on, so the editor knows, for example, whether focus came by Tab or by a
    // click.
    m_editor->setFocus(event->reason());
}

void DocumentWindow::acceptClose()
{
    // Runs its work once: a second call, from another close path, neither discards the journal
    // again nor emits closeAccepted twice.
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    m_journal->discard();
    emit closeAccepted(this);
}

void DocumentWindow::closeWindow()
{
    // Inside an MDI sub-window it is the sub-window that is closed; its closing reaches this
    // window's closeEvent.
    if (m_sub)
        m_sub->close();
    else
        close();
}

void DocumentWindow::undo()
{
    m_editor->undo();
}
void DocumentWindow::redo()
{
    m_editor->redo();
}
void DocumentWindow::cut()
{
    m_editor->cut();
}
void DocumentWindow::copy()
{
    m_editor->copy();
}
void DocumentWindow::paste()
{
    m_editor->paste();
}
void DocumentWindow::deleteSelection()
{
    m_editor->deleteSelection();
}
void DocumentWindow::selectAll()
{
    // The true argument is passed through to the editor's selectAll.
    m_editor->selectAll(true);
}

// Must run after createMenus, because it adds to m_editMenu.
void DocumentWindow::createEditingAidActions()
{
    auto make = [this](const char *name, const QString &caption, const QKeySequence &key = {},
                       const QString &hint = {}) { return makeAction(this, name, caption, key, hint); };
    QAction *goTo = make(Cmd::GoToLine, tr("Go to line ..."), QKeySequence(QStringLiteral("Ctrl+G")),
                         tr("Move the caret to a line"));
    QAction *matching = make(Cmd::GoToMatchingTag, tr("Go to matching tag"), QKeySequence(QStringLiteral("Ctrl+M")),
                             tr("Move the caret to the partner of the tag at the caret"));
    QAction *element = make(Cmd::SelectElement, tr("Select element"), QKeySequence(QStringLiteral("Ctrl+Shift+M")),
                            tr("Select the element at the caret; again for the one around it"));
    QAction *comment = make(Cmd::ToggleComment, tr("Comment / uncomment"), QKeySequence(QStringLiteral("Ctrl+/")),
                            tr("Put the selection or the line in a comment, or take it out"));
    // Tab and Shift+Tab do the same on a block of lines; the items only show the way.
    QAction *indent = make(Cmd::IndentLines, tr("Indent lines\tTab"), {}, tr("Indent the selected lines"));
    QAction *unindent =
        make(Cmd::UnindentLines, tr("Unindent lines\tShift+Tab"), {}, tr("Unindent the selected lines"));
    m_editMenu->addSeparator();
    m_editMenu->addActions({goTo, matching, element});
    m_editMenu->addSeparator();
    m_editMenu->addActions({comment, indent, unindent});

    m_viewMenu = new QMenu(tr("&View"), this);
    m_viewMenu->setObjectName(QStringLiteral("ViewMenu"));
    QAction *zoomIn = make(Cmd::ZoomIn, tr("Zoom in"), QKeySequence(QStringLiteral("Ctrl++")),
                           tr("Larger text in this window"));
    // Ctrl+= is a second key for zoom in, beside Ctrl++.
    zoomIn->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    QAction *zoomOut = make(Cmd::ZoomOut, tr("Zoom out"), QKeySequence(QStringLiteral("Ctrl+-")),
                            tr("Smaller text in this window"));
    QAction *zoomReset = make(Cmd::ZoomReset, tr("Normal size"), QKeySequence(QStringLiteral("Ctrl+0")),
                              tr("The text at the size of the editor font"));
    QAction *foldAll = make(Cmd::FoldAll, tr("Fold all"), {}, tr("Fold every element and comment"));
    QAction *unfoldAll = make(Cmd::UnfoldAll, tr("Unfold all"), {}, tr("Open every fold"));
    m_viewMenu->addActions({zoomIn, zoomOut, zoomReset});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({foldAll, unfoldAll});

    connect(goTo, &QAction::triggered, this, &DocumentWindow::goToLine);
    // Each editing aid switches to the Edit tab first, so the change is seen.
    connect(matching, &QAction::triggered, this, [this] { showEditPage(); m_editor->goToMatchingTag(); });
    connect(element, &QAction::triggered, this, [this] { showEditPage(); m_editor->selectElement(); });
    connect(comment, &QAction::triggered, this, [this] { showEditPage(); m_editor->toggleComment(); });
    connect(indent, &QAction::triggered, this, [this] { showEditPage(); m_editor->indentLines(); });
    connect(unindent, &QAction::triggered, this, [this] { showEditPage(); m_editor->unindentLines(); });
    connect(zoomIn, &QAction::triggered, this, [this] { m_editor->setZoom(m_editor->zoom() + 1); });
    connect(zoomOut, &QAction::triggered, this, [this] { m_editor->setZoom(m_editor->zoom() - 1); });
    // Zoom 0 is the plain size of the editor font.
    connect(zoomReset, &QAction::triggered, this, [this] { m_editor->setZoom(0); });
    connect(foldAll, &QAction::triggered, this, [this] { m_editor->foldAll(); });
    connect(unfoldAll, &QAction::triggered, this, [this] { m_editor->unfoldAll(); });
}

void DocumentWindow::applyEditingAids()
{
    m_editor->setLineNumbersShown(UserOptions::read(UserOptions::LineNumbers));
    m_editor->setFoldMarginShown(UserOptions::read(UserOptions::FoldMargin));
    m_editor->setBlanksShown(UserOptions::read(UserOptions::ShowBlanks));
    m_editor->setTagMarking(UserOptions::read(UserOptions::MarkMatchingTags));
    m_editor->setAutoClose(UserOptions::read(UserOptions::AutoCloseTags));
}

void DocumentWindow::goToLine()
{
    showEditPage();
    const int lines = int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    // The dialog gets the line count and the caret's 1-based line.
    GoToLineDialog dialog(lines, m_editor->caretLine() + 1, m_workspace.dialogParent());
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    const GoToLineDialog::Target target = dialog.target();
    // A target line of 0 or below moves nothing; focus still goes back to the text.
    if (target.line > 0)
        m_editor->goToLine(target.line, target.column);
    m_editor->setFocus();
}

// ---------------------------------------------------------------------------------------
// The file's encoding and line ends

void DocumentWindow::createFormatMenus()
{
    m_reopenEncodingMenu = new QMenu(tr("Reopen with encoding"), this);
    m_reopenEncodingMenu->setObjectName(QLatin1String(Cmd::ReopenEncodingMenu));
    m_saveEncodingMenu = new QMenu(tr("Save with encoding"), this);
    m_saveEncodingMenu->setObjectName(QLatin1String(Cmd::SaveEncodingMenu));
    // Each item keeps its encoding as int data, which syncFormatMenus compares with m_format to
    // set the check marks.
    for (TextEncoding e : textEncodings()) {
        QAction *reopen = m_reopenEncodingMenu->addAction(encodingName(e));
        QAction *save = m_saveEncodingMenu->addAction(encodingName(e));
        for (QAction *a : {reopen, save}) {
            a->setData(int(e));
            a->setCheckable(true);
        }
        connect(reopen, &QAction::triggered, this, [this, e] { reopenWithEncoding(e); });
        connect(save, &QAction::triggered, this, [this, e] { saveWithEncoding(e); });
    }
    m_lineEndsMenu = new QMenu(tr("Line ends"), this);
    m_lineEndsMenu->setObjectName(QLatin1String(Cmd::LineEndsMenu));
    for (LineBreak b : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr}) {
        QAction *a = m_lineEndsMenu->addAction(lineBreakName(b));
        a->setData(int(b));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, b] { setLineBreaks(b); });
    }
    for (QMenu *m : {m_reopenEncodingMenu, m_saveEncodingMenu, m_lineEndsMenu})
        connect(m, &QMenu::aboutToShow, this, &DocumentWindow::syncFormatMenus);

    // After "Save as ..." in the File menu; the line ends after the searches in the Edit menu.
    QAction *after = action(Cmd::SaveAll);
    m_fileMenu->insertMenu(after, m_reopenEncodingMenu);
    m_fileMenu->insertMenu(after, m_saveEncodingMenu);
    m_editMenu->addSeparator();
    m_editMenu->addMenu(m_lineEndsMenu);
}

// Runs as any of the three menus is about to show, so the check marks follow the format as it is
// now.
void DocumentWindow::syncFormatMenus()
{
    // Check marks on the format in force; a file that is not there cannot be read again.
    for (QAction *a : m_reopenEncodingMenu->actions()) {
        a->setChecked(a->data().toInt() == int(m_format.encoding));
        // An untitled window has no file to read again.
        a->setEnabled(!isUntitled());
    }
    for (QAction *a : m_saveEncodingMenu->actions())
        a->setChecked(a->data().toInt() == int(m_format.encoding));
    for (QAction *a : m_lineEndsMenu->actions())
        a->setChecked(a->data().toInt() == int(m_format.lineBreak));
}

bool DocumentWindow::reopenWithEncoding(TextEncoding encoding)
{
    if (isUntitled())
        return false;
    // Unsaved changes are lost only if the user answers Yes.
    if (m_editor->hasUnsavedChanges() &&
        Services::prompts().question(this,
                                     tr("%1 has unsaved changes, which reading it again as %2 discards. "
                                        "Reopen it anyway?")
                                         .arg(QDir::toNativeSeparators(m_fileName), encodingName(encoding)),
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    const int line = m_editor->caretLine();
    QString error;
    // An empty error means the load was cancelled, so nothing is shown.
    if (!loadFile(m_fileName, &error, encoding)) {
        if (!error.isEmpty())
            Services::prompts().error(this, error);
        updateOwnActions();
        return false;
    }
    // Back near where the user was.
    m_editor->setCursorPosition(qMin(line, m_editor->LineCount() - 1), 0);
    m_editor->scrollToCaret();
    updateOwnActions();
    return true;
}

bool DocumentWindow::saveWithEncoding(TextEncoding encoding)
{
    TextFormat wanted = m_format;
    wanted.encoding = encoding;
    // A named document is written at once in exactly that format.
    if (!isUntitled())
        return saveTo(m_fileName, &wanted);
    // A new document gets its name first; it is refused before that when it cannot be stored.
    const QString refusal = unencodableMessage(m_editor->utf8Text(), encoding);
    if (!refusal.isEmpty()) {
        Services::prompts().error(this, refusal);
        return false;
    }
    const TextFormat before = m_format;
    // saveAs writes with m_format, so the wanted encoding is set first and put back if no save
    // happens.
    m_format = wanted;
    if (saveAs())
        return true;
    m_format = before;
    updateOwnActions();
    return false;
}

void DocumentWindow::setLineBreaks(LineBreak lineBreak)
{
    // Mixed is a state read from a file, never a choice.
    if (lineBreak == LineBreak::Mixed)
        return;
    const LineBreak before = m_format.lineBreak;
    m_format.lineBreak = lineBreak;
    // The text holds CR LF breaks, except those of a file of mixed breaks, kept as they were;
    // those become CR LF now, in one edit.
    const bool changed = m_editor->normalizeLineBreaks();
    // Nothing is done only when the text is unchanged and the format was already this one.
    if (!changed && before == lineBreak)
        return;
    // The document is marked modified even when only the format changed, so the new line ends get
    // saved.
    m_editor->setModified(true);
    // Begins the journal again, under the format it now has: recovered, the text is saved
    // with these line ends.
    m_journal->startNow();
    updateOwnActions();
}
