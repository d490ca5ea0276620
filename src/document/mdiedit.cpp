/*
 * Runs one document window: the constructor puts a TPlusMemo editor on a bottom tab, builds the
 * File, Edit and pop-up menus, loads the standard template and only then connects the editor's
 * signals, so the template is not counted as an edit. Those signals drive EditorChange,
 * EditorSelMove, EditorKeyDown and UpdateMenuItems, which keep the frame's buttons and status
 * panels (0 offset, 1 line and column, 3 modified, 5 insert mode) in step with the editor. Saving
 * goes from FileSaveItemClick, through FileSaveAsitemClick for an untitled document, to saveTo,
 * which writes with the stored m_format. Closing goes from closeEvent to FormCloseQuery, then
 * FormClose, then FormDestroy, and the destructor calls FormDestroy again, which m_destroyed turns
 * into a no-op.
 */
#include "mdiedit.h"

#include "completion.h"
#include "documentfile.h"
#include "findreplace.h"
#include "highlight/htmlpalettes.h"
#include "settings/colors.h"
#include "settings/settings.h"
#include "shell/actions.h"
#include "shell/mdiframe.h"
#include "shell/services.h"
#include "tplusmemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

// loadFile and FileSaveAsitemClick store absolute paths, so a document that was read or saved
// never has a file name equal to this marker, and isUntitled stays false for it.
const QString TEditForm::Untitled = QStringLiteral("Untitled");

namespace {

// The text every new document starts with.
QString standardTemplate()
{
    // The empty entries leave three blank lines between <BODY> and </BODY>.
    const QStringList lines = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<!-- Created with HTML Quillmere  -->"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE></TITLE>"),
        QStringLiteral("<META NAME=\"Generator\" CONTENT=\"HTML Quillmere 2.2.1\">"),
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
    // join puts CRLF only between the fifteen lines; the extra CRLF makes the text end in a line
    // break as well.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Each entry is a translated label followed by its own pattern list in parentheses, with spaces
// between patterns, as Qt's file dialog expects; the parentheses and commas inside the label are
// only text. FileSaveAsitemClick selects entry 0.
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

} // namespace

// The order matters: the menus and the template come before the signal connections, and the
// modified flag and display are reset at the end.
TEditForm::TEditForm(Tframeform *frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(QStringLiteral("Untitled"));
    resize(518, 385);

    PageControl1 = new QTabWidget(this);
    // The single "Edit" tab sits at the bottom of the window.
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setDocumentMode(true);
    Editor = new TPlusMemo;
    Editor->setObjectName(QStringLiteral("Editor"));
    PageControl1->addTab(Editor, tr("Edit"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    // Focus given to the form goes on to the editor.
    setFocusProxy(Editor);

    createMenus();
    {
        // The template is the editor's designed text, not an edit.
        const QByteArray t = standardTemplate().toUtf8();
        // This load happens before the OnChange connection below, so EditorChange does not run for
        // the template.
        Editor->loadUtf8(t);
    }

    connect(Editor, &TPlusMemo::OnChange, this, &TEditForm::EditorChange);
    connect(Editor, &TPlusMemo::OnSelMove, this, &TEditForm::EditorSelMove);
    connect(Editor, &TPlusMemo::OnKeyDown, this, &TEditForm::EditorKeyDown);
    // Key release, click and entry into the editor each refresh the selection-dependent menu
    // items.
    connect(Editor, &TPlusMemo::OnKeyUp, this, [this] { UpdateMenuItems(); });
    connect(Editor, &TPlusMemo::OnClick, this, [this] { UpdateMenuItems(); });
    connect(Editor, &TPlusMemo::OnEnter, this, [this] { UpdateMenuItems(); });
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Editor->mapToGlobal(p)); });
    FindReplace = new TFindReplace(this);
    // After the window's own key handling: completion keys come last.
    Completion = new TCodeCompletion(this);

    // Creation, in order: name, caption, clean template, editor settings, display, commands.
    FileName = Untitled;
    // The number is one more than the frame's documentCount(); for example a count of 2 gives
    // "Untitled3.html".
    setWindowTitle(QStringLiteral("Untitled%1.html").arg(m_frame->documentCount() + 1));
    // Clears any modified state left by loading the template, so a fresh document needs no save
    // question on close.
    Editor->setModified(false);
    ReadFont();
    setModifiedDisplay(false);
    enablebtns();
    // Panel 5 shows the typing mode, and a new document starts in insert mode.
    m_frame->setStatusPanel(5, tr("Insert"));
}

TEditForm::~TEditForm()
{
    // After a normal close FormClose has already run FormDestroy, so this call returns at once.
    FormDestroy();
}

// Menus are only built here; they are not added to any menu bar in this method.
void TEditForm::createMenus()
{
    FileMenu = new QMenu(tr("&File"), this);
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    Nouveau1 = makeAction(this, "Nouveau1", tr("&New ..."), QKeySequence(QStringLiteral("Ctrl+N")));
    Assistant1 = makeAction(this, "Assistant1", tr("Wizard ..."));
    Nouveaudocumentstandard1 = makeAction(this, "Nouveaudocumentstandard1", tr("Ne&w (standard)"),
                                          QKeySequence(QStringLiteral("Ctrl+Shift+N")), QStringLiteral("1"));
    Ouvrir1 = makeAction(this, "Ouvrir1", tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")));
    FileSaveItem = makeAction(this, "FileSaveItem", tr("&Save"), QKeySequence(QStringLiteral("Ctrl+S")), tr("Save file"));
    FileSaveAsitem = makeAction(this, "FileSaveAsitem", tr("S&ave as ..."),
                                QKeySequence(QStringLiteral("Ctrl+Shift+S")), tr("Save file as a new name"));
    Sauvegardertout1 = makeAction(this, "Sauvegardertout1", tr("Save a&ll"));
    Fermer1 = makeAction(this, "Fermer1", tr("&Close"), QKeySequence(), tr("Close active window"));
    Fermertout1 = makeAction(this, "Fermertout1", tr("Close all"));
    Configurerlimprimante1 = makeAction(this, "Configurerlimprimante1", tr("Printer setup..."), QKeySequence(),
                                        tr("Printer setup"));
    FilePrintSetupItem = makeAction(this, "FilePrintSetupItem", tr("Print"), QKeySequence(QStringLiteral("Ctrl+I")),
                                    tr("Print document"));
    FileExitItem = makeAction(this, "FileExitItem", tr("&Quit"), QKeySequence(QStringLiteral("Alt+F4")),
                              tr("Quit application"));
    FileMenu->addActions({Nouveau1, Assistant1, Nouveaudocumentstandard1, Ouvrir1, FileSaveItem, FileSaveAsitem,
                          Sauvegardertout1, Fermer1, Fermertout1});
    FileMenu->addSeparator();
    FileMenu->addActions({Configurerlimprimante1, FilePrintSetupItem});
    FileMenu->addSeparator();
    FileMenu->addAction(FileExitItem);

    EditMenu = new QMenu(tr("E&dit"), this);
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditUndoItem = makeAction(this, "EditUndoItem", tr("&Cancel"), QKeySequence(QStringLiteral("Ctrl+Z")),
                              tr("Undo last action"));
    redoitem = makeAction(this, "redoitem", tr("Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EditCutItem = makeAction(this, "EditCutItem", tr("Cut"), QKeySequence(QStringLiteral("Ctrl+X")),
                             tr("Cut selected text to clipboard"));
    EditCopyItem = makeAction(this, "EditCopyItem", tr("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
                              tr("Copy selected text to clipboard"));
    EditPasteItem = makeAction(this, "EditPasteItem", tr("Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
                               tr("Paste clipboard content to editor"));
    Supprimer1 = makeAction(this, "Supprimer1", tr("Delete"), QKeySequence(Qt::Key_Delete), tr("Delete selected text"));
    Slectionnertout1 = makeAction(this, "Slectionnertout1", tr("Select all"), QKeySequence(),
                                  tr("Select the complete document"));
    Rechercher1 = makeAction(this, "Rechercher1", tr("Find ..."), QKeySequence(QStringLiteral("Ctrl+F")));
    Rpter1 = makeAction(this, "Rpter1", tr("Find again"), QKeySequence(Qt::Key_F3));
    Remplacer1 = makeAction(this, "Remplacer1", tr("Replace ..."), QKeySequence(QStringLiteral("Ctrl+H")));
    rephtmlcaracitem = makeAction(this, "rephtmlcaracitem", tr("Convert special characters ..."));
    EditMenu->addActions({EditUndoItem, redoitem});
    EditMenu->addSeparator();
    EditMenu->addActions({EditCutItem, EditCopyItem, EditPasteItem});
    EditMenu->addSeparator();
    EditMenu->addActions({Supprimer1, Slectionnertout1});
    EditMenu->addSeparator();
    EditMenu->addActions({Rechercher1, Rpter1, Remplacer1, rephtmlcaracitem});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cut2 = makeAction(this, "Cut2", tr("&Cut"));
    Copy2 = makeAction(this, "Copy2", tr("Cop&y"));
    Paste2 = makeAction(this, "Paste2", tr("&Paste"));
    Supprimer2 = makeAction(this, "Supprimer2", tr("Delete"));
    Slectionnertout2 = makeAction(this, "Slectionnertout2", tr("&Select all"));
    // The pop-up shows the shortcuts of the Edit menu without owning them a second time.
    Cut2->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    Copy2->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    Paste2->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    Supprimer2->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *a : {Cut2, Copy2, Paste2, Supprimer2})
        a->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu1->addActions({Cut2, Copy2, Paste2, Supprimer2});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Slectionnertout2);

    // Designed states until the first update.
    for (QAction *a : {EditCutItem, EditCopyItem, EditPasteItem, Supprimer1, Rpter1, Cut2, Copy2, Supprimer2})
        a->setEnabled(false);

    // These run the frame's own commands of the same purpose.
    connect(Nouveau1, &QAction::triggered, m_frame->FileNewItem, &QAction::trigger);
    connect(Assistant1, &QAction::triggered, m_frame->Assistant1, &QAction::trigger);
    connect(Nouveaudocumentstandard1, &QAction::triggered, m_frame->newsitem, &QAction::trigger);
    connect(Ouvrir1, &QAction::triggered, m_frame->FileOpenItem, &QAction::trigger);
    connect(FileSaveItem, &QAction::triggered, this, &TEditForm::FileSaveItemClick);
    connect(FileSaveAsitem, &QAction::triggered, this, &TEditForm::FileSaveAsitemClick);
    connect(Sauvegardertout1, &QAction::triggered, this, &TEditForm::Sauvegardertout1Click);
    connect(Fermer1, &QAction::triggered, this, &TEditForm::Fermer1Click);
    connect(Fermertout1, &QAction::triggered, this, &TEditForm::Fermertout1Click);
    connect(FileExitItem, &QAction::triggered, m_frame->FileExitItem, &QAction::trigger);
    connect(EditUndoItem, &QAction::triggered, this, &TEditForm::EditUndoItemClick);
    connect(redoitem, &QAction::triggered, this, &TEditForm::redoitemClick);
    connect(EditCutItem, &QAction::triggered, this, &TEditForm::EditCutItemClick);
    connect(EditCopyItem, &QAction::triggered, this, &TEditForm::EditCopyItemClick);
    connect(EditPasteItem, &QAction::triggered, this, &TEditForm::EditPasteItemClick);
    connect(Supprimer1, &QAction::triggered, this, &TEditForm::Supprimer1Click);
    connect(Slectionnertout1, &QAction::triggered, this, &TEditForm::Slectionnertout1Click);
    connect(Cut2, &QAction::triggered, this, &TEditForm::EditCutItemClick);
    connect(Copy2, &QAction::triggered, this, &TEditForm::EditCopyItemClick);
    // This calls paste directly and skips EditPasteItemClick's check of the document count.
    connect(Paste2, &QAction::triggered, this, [this] { Editor->paste(); });
    connect(Supprimer2, &QAction::triggered, this, &TEditForm::Supprimer1Click);
    connect(Slectionnertout2, &QAction::triggered, this, &TEditForm::Slectionnertout1Click);
}

// Options come from the frame's checked menu items; font and colours come from the editor section
// of the settings file.
void TEditForm::ReadFont()
{
    TPlusMemo::Options opts = Editor->options();
    Editor->setWordWrap(m_frame->wordwrapitem->isChecked());
    opts.setFlag(TPlusMemo::pmoAutoIndent, m_frame->autoindentitem->isChecked());
    opts.setFlag(TPlusMemo::pmoBackIndent, m_frame->backindentitem->isChecked());
    Editor->setOptions(opts);

    const TIniFile ini = Settings::file();
    const QString section = QLatin1String(Settings::EditorSection);
    QFont font = Editor->editorFont();
    font.setFamily(ini.readString(section, QLatin1String(Settings::FontNameKey), font.family()));
    const int size = ini.readInteger(section, QLatin1String(Settings::FontSizeKey), font.pointSize());
    // A stored size of zero or less is ignored, and the editor keeps its current point size.
    if (size > 0)
        font.setPointSize(size);
    Editor->setEditorFont(font);
    // Colours are applied only when their key is present, so a settings file without them leaves
    // the editor's own colours.
    if (ini.valueExists(section, QLatin1String(Settings::FontColorKey))) {
        const int fc = ini.readInteger(section, QLatin1String(Settings::FontColorKey),
                                       Colors::fromQColor(Editor->textColor()));
        Editor->setTextColor(Colors::toQColor(fc));
    }
    if (ini.valueExists(section, QLatin1String(Settings::BackColorKey))) {
        const int bc = ini.readInteger(section, QLatin1String(Settings::BackColorKey),
                                       Colors::fromQColor(Editor->backgroundColor()));
        Editor->setBackgroundColor(Colors::toQColor(bc));
    }
    // Highlighting is applied last, after the font and colours have been set.
    HtmlPalettes::applyHighlightMode(Editor, *m_frame->htmlcoder, Settings::read(ini, Settings::Colorer));
}

bool TEditForm::loadFile(const QString &path, QString *error)
{
    // The name and title are set before the read, so on failure the form already carries the path
    // it tried.
    const QString full = QFileInfo(path).absoluteFilePath();
    FileName = full;
    setWindowTitle(QFileInfo(full).fileName());
    LoadedDocument doc = loadDocumentFile(full);
    if (!doc.ok) {
        *error = doc.error;
        return false;
    }
    // The format found on load is kept in m_format and handed to saveDocumentFile on every later
    // save.
    m_format = doc.format;
    Editor->loadUtf8(doc.editorUtf8);
    // Places the caret at the start of the text and clears the modified state that loading left.
    Editor->setSelStart(0);
    Editor->setModified(false);
    return true;
}

void TEditForm::setModifiedDisplay(bool modified)
{
    m_frame->savebutton->setEnabled(modified);
    FileSaveItem->setEnabled(modified);
    // Panel 3 reads "Modified" while there are unsaved changes and is empty otherwise.
    m_frame->setStatusPanel(3, modified ? tr("Modified") : QString());
}

bool TEditForm::saveTo(const QString &path)
{
    QString error;
    // saveDocumentFile receives m_format by pointer and may change it, so the document's format
    // can differ after a save.
    const SaveResult r = saveDocumentFile(path, Editor->utf8Text(), &m_format, &error);
    // On failure the error is shown and the modified state stays as it was, so the text can still
    // be saved later.
    if (r == SaveResult::Failed) {
        Services::prompts().error(this, error);
        return false;
    }
    Editor->setModified(false);
    setModifiedDisplay(false);
    FileSaveItem->setEnabled(false);
    m_frame->savebutton->setEnabled(false);
    // The write still succeeded here; the message only tells the user that the file's encoding
    // changed to UTF-8.
    if (r == SaveResult::SavedAsUtf8)
        Services::prompts().information(
            this, tr("%1 holds characters that its 8-bit encoding cannot store, so it was saved as UTF-8.")
                      .arg(QDir::toNativeSeparators(path)));
    return true;
}

bool TEditForm::FileSaveItemClick()
{
    // A document with no file yet has nowhere to save, so the Save As path asks for a name.
    if (isUntitled())
        return FileSaveAsitemClick();
    return saveTo(FileName);
}

bool TEditForm::FileSaveAsitemClick()
{
    UserPrompts::FileRequest req;
    req.caption = tr("Save as");
    req.fileName = FileName;
    req.filters = saveFilters();
    req.filterIndex = 0;
    req.defaultSuffix = QStringLiteral("htm");
    const QString chosen = Services::prompts().saveFileName(this, req);
    // An empty answer means the dialog was cancelled, and nothing is written.
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // An existing target is overwritten only after a Yes; any other answer aborts with false.
    if (QFileInfo::exists(path)
        && Services::prompts().question(this, tr("Would you like to save this file as %1 ?").arg(QDir::toNativeSeparators(path)),
                                        QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    // The name changes only once the file is really written, so a failed write leaves
    // the document named as it was.
    const QString oldName = FileName;
    FileName = path;
    if (!saveTo(path)) {
        FileName = oldName;
        return false;
    }
    // The title changes only after a successful write, together with the new name.
    setWindowTitle(QFileInfo(path).fileName());
    return true;
}

bool TEditForm::FormCloseQuery()
{
    // An unmodified document closes without a question.
    if (!Editor->Modified())
        return true;
    // The untitled marker is shown as it is; a real path is shown with the platform's separators.
    const QString name = isUntitled() ? FileName : QDir::toNativeSeparators(FileName);
    switch (Services::prompts().question(this, tr("Save changes to %1?").arg(name),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // A save that did not happen (cancelled or failed) keeps the window and its text.
        return FileSaveItemClick();
    case QMessageBox::No:
        return true;
    // Cancel, or closing the question box, keeps the window open.
    default:
        return false;
    }
}

void TEditForm::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        // Ignoring the event leaves the window and its text in place.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TEditForm::FormClose()
{
    setModifiedDisplay(false);
    disablebtns();
    // Clears the offset, line, modified and typing-mode panels, so they do not describe a closed
    // document.
    for (int panel : {0, 1, 3, 5})
        m_frame->setStatusPanel(panel, QString());
    // The frame is told before FormDestroy runs.
    m_frame->documentClosed(this);
    FormDestroy();
}

void TEditForm::FormDestroy()
{
    // Guards against a second run, since FormClose and the destructor both call this.
    if (m_destroyed)
        return;
    m_destroyed = true;
    // Untitled documents are never passed to addRecentFile.
    if (!isUntitled() && frameform)
        frameform->addRecentFile(FileName);
}

void TEditForm::FormActivate()
{
    // When the frame's grasbutton is disabled, the document commands are switched back on for this
    // window.
    if (!m_frame->grasbutton->isEnabled())
        enablebtns();
    const bool modified = Editor->Modified();
    setModifiedDisplay(modified);
    UpdateMenuItems();
    EditUndoItem->setEnabled(Editor->canUndo());
    redoitem->setEnabled(Editor->canRedo());
    m_frame->undobutton->setEnabled(Editor->canUndo());
    m_frame->redobtn->setEnabled(Editor->canRedo());
    m_frame->setStatusPanel(5, Editor->Overwrite() ? tr("Overwrite") : tr("Insert"));
    // Refreshes panels 0 and 1 and the selection items for this editor's caret.
    EditorSelMove();
}

void TEditForm::EditorChange()
{
    // The modified display follows the frame's active document, or this one when none is active,
    // while undo and redo follow this editor.
    TEditForm *active = m_frame->activeDocument();
    if (!active)
        active = this;
    const bool modified = active->Editor->Modified();
    setModifiedDisplay(modified);
    EditUndoItem->setEnabled(Editor->canUndo());
    m_frame->undobutton->setEnabled(Editor->canUndo());
    redoitem->setEnabled(Editor->canRedo());
    m_frame->redobtn->setEnabled(Editor->canRedo());
}

void TEditForm::EditorSelMove()
{
    UpdateMenuItems();
    m_frame->setStatusPanel(0, tr("Offset: ") + QString::number(Editor->SelStart()));
    m_frame->setStatusPanel(1, tr("Line: ") + QString::number(Editor->CaretLine() + 1) + tr("    Col: ")
                                   + QString::number(Editor->CaretColumn() + 1));
}

void TEditForm::EditorKeyDown(QKeyEvent *event)
{
    // Only a plain Insert key counts; the panel shows the opposite of Overwrite() as read at
    // key-down.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier)
        m_frame->setStatusPanel(5, Editor->Overwrite() ? tr("Insert") : tr("Overwrite"));
    UpdateMenuItems();
}

void TEditForm::UpdateMenuItems()
{
    // Copy, cut and delete in both menus follow this editor's selection.
    const bool selected = Editor->SelLength() != 0;
    for (QAction *a : {EditCopyItem, EditCutItem, Cut2, Copy2, Supprimer1, Supprimer2})
        a->setEnabled(selected);
    TEditForm *active = m_frame->activeDocument();
    // The frame's copy and cut buttons follow the active document's selection, or this editor's
    // when there is no active document.
    const bool activeSelected = active ? active->Editor->SelLength() != 0 : selected;
    m_frame->copybutton->setEnabled(activeSelected);
    m_frame->cutbutton->setEnabled(activeSelected);
}

void TEditForm::enablebtns()
{
    m_frame->setDocumentCommandsEnabled(true);
    // Paste is enabled regardless of the clipboard's contents.
    EditPasteItem->setEnabled(true);
}

void TEditForm::disablebtns()
{
    m_frame->setDocumentCommandsEnabled(false);
    for (QAction *a : {EditCopyItem, EditCutItem, Cut2, Copy2, Supprimer1, Supprimer2, EditPasteItem})
        a->setEnabled(false);
}

void TEditForm::Fermer1Click()
{
    // Closing the holding sub-window when there is one, else the form itself; either way
    // closeEvent decides.
    if (m_sub)
        m_sub->close();
    else
        close();
}

void TEditForm::Sauvegardertout1Click()
{
    const QList<TEditForm *> docs = m_frame->documentsByFocus();
    // Documents are visited in reverse focus order; each save is independent, and a cancelled one
    // does not stop the rest.
    for (auto it = docs.crbegin(); it != docs.crend(); ++it)
        (*it)->FileSaveItemClick();
}

void TEditForm::Fermertout1Click()
{
    const QList<TEditForm *> docs = m_frame->documentsByFocus();
    // Each document runs its own close question, so one that answers Cancel stays open while the
    // others may close.
    for (auto it = docs.crbegin(); it != docs.crend(); ++it)
        (*it)->Fermer1Click();
}

void TEditForm::EditUndoItemClick() { Editor->undo(); }
void TEditForm::redoitemClick() { Editor->redo(); }
void TEditForm::EditCutItemClick() { Editor->cut(); }
void TEditForm::EditCopyItemClick() { Editor->copy(); }

void TEditForm::EditPasteItemClick()
{
    // Paste acts only while the frame reports at least one document.
    if (m_frame->documentCount() > 0)
        Editor->paste();
}

void TEditForm::Supprimer1Click() { Editor->deleteSelection(); }
void TEditForm::Slectionnertout1Click() { Editor->selectAll(true); }
