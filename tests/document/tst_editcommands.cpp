/*
 * Drives a real MainFrame from a FrameFixture to test the editing commands of document windows and
 * when the frame's document commands are enabled. Each test gets a fresh fixture in init and drops
 * it in cleanup. Windows are made with newDocument or openDocument, and their text and selection
 * are set straight on the editor. Then a window action, frame button, menu item or key sequence is
 * triggered, and the editor text, the clipboard, the status panels and the enabled states are
 * checked. Save and close prompts are answered from queues in the fixture's env.prompts, which
 * also records every question and save request.
 */
#include "core/commands.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "framefixture.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <memory>

// The editing commands of a document window and the enabled state of every document
// command, driven through the real frame and its windows.
class TestEditCommands : public QObject
{
    Q_OBJECT

  private:
    // Owned fixture, rebuilt for every test, so no window or clipboard state leaks between tests.
    std::unique_ptr<FrameFixture> fx;
    // Borrowed from fx; only valid between init and cleanup.
    MainFrame *frame = nullptr;

    QAction *frameAction(const QString &name) const
    {
        // The action is looked up by object name. A missing one gives a warning and null, and
        // callers catch the null with QVERIFY.
        QAction *a = frame->action(name);
        if (!a)
            qWarning("no frame action %s", qPrintable(name));
        return a;
    }

    // The frame's commands that need a document, element buttons included.
    QList<QAction *> documentCommands() const
    {
        // The element buttons come first, then the named frame actions.
        QList<QAction *> list = frame->elementButtons();
        for (const char *name : {"savebutton", "saveallbutton", "closebutton", "closeallbutton", "copybutton",
                                 "cutbutton", "pastebutton", "undobutton", "redobtn", "dnetbutton",
                                 "wordwrapitem", "autoindentitem", "backindentitem", "codeitem"})
            list << frameAction(QLatin1String(name));
        return list;
    }

    static void setText(DocumentWindow *doc, const QString &text)
    {
        // setModified(false) right after loading makes the text count as saved, so later checks on
        // unsaved changes see only the test's own edits.
        doc->editor()->loadUtf8(text.toUtf8());
        doc->editor()->setModified(false);
    }

    static void select(DocumentWindow *doc, int caret, int length)
    {
        // The length is signed from the caret. For example, caret 7 with length -3 selects offsets
        // 4 to 6.
        doc->editor()->setCaretOffset(caret);
        doc->editor()->setSelectionLength(length);
    }

    void closeWindow(DocumentWindow *doc)
    {
        const int before = frame->documentCount();
        doc->closeWindow();
        // Closing may finish through the event loop, so the count is polled until it drops by one.
        QTRY_COMPARE(frame->documentCount(), before - 1);
        // Deferred deletes are flushed so the closed window is destroyed before the test goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every document command of the frame is enabled exactly as a clean document with
    // nothing selected wants it, or all off when no document is open.
    void verifyFrameState(bool documentOpen)
    {
        // These five need unsaved changes, a selection or undo history, so a clean document with
        // nothing selected keeps them off.
        const QStringList offWithDocument = {"savebutton", "copybutton", "cutbutton", "undobutton",
                                             "redobtn"};
        for (QAction *a : documentCommands()) {
            QVERIFY(a);
            const bool expected = documentOpen && !offWithDocument.contains(a->objectName());
            QVERIFY2(a->isEnabled() == expected, qPrintable(a->objectName()));
        }
        // New and Open stay enabled whether or not a document is open.
        QVERIFY(frame->action(Cmd::NewButton)->isEnabled());
        QVERIFY(frame->action(Cmd::OpenButton)->isEnabled());

        // The Insert menu is set as it opens.
        emit frame->insertMenu()->aboutToShow();
        for (QAction *a : frame->insertMenu()->actions())
            QVERIFY2(a->isEnabled() == documentOpen, qPrintable(a->text()));
    }

  private slots:
    void init();
    void cleanup();

    void commandStateFollowsDocuments_data();
    void commandStateFollowsDocuments();
    void newWindowItemStates();
    void selectionEnablesClipboardCommands();
    void frameButtonsFollowTheActiveSelection();
    void clipboardCommands_data();
    void clipboardCommands();
    void selectAll_data();
    void selectAll();
    void undoRedo_data();
    void undoRedo();
    void shortcuts_data();
    void shortcuts();
    void saveAll_data();
    void saveAll();
    void closeAll_data();
    void closeAll();
    void closeAllAsksInFocusOrder();
};

void TestEditCommands::init()
{
    fx = std::make_unique<FrameFixture>();
    frame = fx->frame;
}

void TestEditCommands::cleanup()
{
    fx.reset();
    frame = nullptr;
}

// opened is how many New commands run; the active window is always the last one opened.
void TestEditCommands::commandStateFollowsDocuments_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("closed"); // -1: none; else the index of the window closed
    QTest::addColumn<bool>("documentOpen");

    QTest::newRow("no document") << 0 << -1 << false;
    QTest::newRow("after New") << 1 << -1 << true;
    QTest::newRow("after closing the only document") << 1 << 0 << false;
    // Closing index 1 closes the active window, so the remaining window must become active.
    QTest::newRow("after closing the active one of two") << 2 << 1 << true;
    QTest::newRow("after closing the other one of two") << 2 << 0 << true;
}

void TestEditCommands::commandStateFollowsDocuments()
{
    QFETCH(int, opened);
    QFETCH(int, closed);
    QFETCH(bool, documentOpen);

    QList<DocumentWindow *> docs;
    for (int i = 0; i < opened; ++i)
        docs << frame->newDocument();
    if (closed >= 0)
        closeWindow(docs.takeAt(closed));
    verifyFrameState(documentOpen);
    if (documentOpen) {
        DocumentWindow *active = frame->activeDocument();
        QVERIFY(active);
        // After a close, docs has lost the closed window, so its last entry must be the active
        // one.
        QCOMPARE(active, docs.last());
        QVERIFY(active->action(Cmd::Paste)->isEnabled());
        QVERIFY(active->action(Cmd::PopupPaste)->isEnabled());
        for (QAction *a : {active->action(Cmd::Cut), active->action(Cmd::Copy), active->action(Cmd::Delete),
                           active->action(Cmd::PopupCut), active->action(Cmd::PopupCopy),
                           active->action(Cmd::PopupDelete), active->action(Cmd::Save)})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Panel 5 shows the insert mode while a document is open. Panels 0, 1, 3 and 5 are empty
        // with none.
        QCOMPARE(frame->statusPanel(5), QStringLiteral("Insert"));
    } else {
        for (int panel : {0, 1, 3, 5})
            QCOMPARE(frame->statusPanel(panel), QString());
    }
}

void TestEditCommands::newWindowItemStates()
{
    // Find again waits for a find; undo and redo follow the editor, which has nothing yet.
    DocumentWindow *doc = frame->newDocument();
    QVERIFY(!doc->action(Cmd::Undo)->isEnabled());
    QVERIFY(!doc->action(Cmd::Redo)->isEnabled());
    QVERIFY(doc->action(Cmd::SelectAll)->isEnabled());
    QVERIFY(doc->action(Cmd::PopupSelectAll)->isEnabled());
    QVERIFY(!doc->action(Cmd::FindAgain)->isEnabled());
    QVERIFY(doc->action(Cmd::Find)->isEnabled());
    QVERIFY(doc->action(Cmd::Paste)->isEnabled());
}

void TestEditCommands::selectionEnablesClipboardCommands()
{
    DocumentWindow *doc = frame->newDocument();
    const QList<QAction *> selectionCommands = {
        doc->action(Cmd::Cut),         doc->action(Cmd::Copy),        doc->action(Cmd::Delete),
        doc->action(Cmd::PopupCut),    doc->action(Cmd::PopupCopy),   doc->action(Cmd::PopupDelete),
        frame->action(Cmd::CutButton), frame->action(Cmd::CopyButton)};
    // Caret 2, length 1: a one-character selection must enable every selection command, including
    // the frame's Cut and Copy buttons.
    select(doc, 2, 1);
    for (QAction *a : selectionCommands)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // Setting the caret alone clears the selection.
    doc->editor()->setCaretOffset(4); // caret moves, nothing selected
    for (QAction *a : selectionCommands)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));

    // The same from the keyboard.
    doc->editor()->setFocus();
    QTest::keyClick(doc->editor(), Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right from caret 4 moves the caret to 5 and leaves the anchor behind it, so the length
    // reads -1.
    QCOMPARE(doc->editor()->selectionLength(), -1);
    for (QAction *a : selectionCommands)
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // Right without Shift drops the selection again.
    QTest::keyClick(doc->editor(), Qt::Key_Right);
    for (QAction *a : selectionCommands)
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
}

void TestEditCommands::frameButtonsFollowTheActiveSelection()
{
    DocumentWindow *first = frame->newDocument();
    // The selection belongs to the first window and must not light the frame buttons while the
    // second window is active.
    select(first, 0, 5);
    DocumentWindow *second = frame->newDocument();
    QCOMPARE(frame->activeDocument(), second);
    QVERIFY(!frame->action(Cmd::CutButton)->isEnabled());
    QVERIFY(!frame->action(Cmd::CopyButton)->isEnabled());
    // Activating the first window brings its selection back into the frame buttons.
    frame->activateDocument(first);
    QCOMPARE(frame->activeDocument(), first);
    QVERIFY(frame->action(Cmd::CutButton)->isEnabled());
    QVERIFY(frame->action(Cmd::CopyButton)->isEnabled());
    QVERIFY(first->action(Cmd::Copy)->isEnabled());
}

void TestEditCommands::clipboardCommands_data()
{
    // Window items are found by object name under the document window; frame buttons go through
    // frameAction.
    QTest::addColumn<QString>("command"); // a window item, or "frame:" and a frame button
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // The text is "abc def\r\nghi".
    QTest::newRow("Cut") << "EditCutItem" << 4 << 3 << "old"
                         << "abc \r\nghi"
                         << "def";
    QTest::newRow("Cut, pop-up") << "Cut2" << 7 << -3 << "old"
                                 << "abc \r\nghi"
                                 << "def";
    // The frame button named copybutton cuts, and cutbutton copies below; the rows expect exactly
    // this.
    QTest::newRow("frame button hinted Cut cuts") << "frame:copybutton" << 4 << 3 << "old"
                                                  << "abc \r\nghi"
                                                  << "def";
    // Caret 5, length 5 covers offsets 5 to 9, taking both halves of the CR LF.
    QTest::newRow("Cut across CR LF") << "EditCutItem" << 5 << 5 << "old"
                                      << "abc dhi"
                                      << "ef\r\ng";
    QTest::newRow("Copy") << "EditCopyItem" << 4 << 3 << "old"
                          << "abc def\r\nghi"
                          << "def";
    QTest::newRow("Copy, pop-up") << "Copy2" << 0 << 3 << "old"
                                  << "abc def\r\nghi"
                                  << "abc";
    QTest::newRow("frame button hinted Copy copies") << "frame:cutbutton" << 4 << 3 << "old"
                                                     << "abc def\r\nghi"
                                                     << "def";
    QTest::newRow("Paste over a selection") << "EditPasteItem" << 4 << 3 << "XY"
                                            << "abc XY\r\nghi"
                                            << "XY";
    QTest::newRow("Paste at the caret, pop-up") << "Paste2" << 0 << 0 << "XY"
                                                << "XYabc def\r\nghi"
                                                << "XY";
    QTest::newRow("frame Paste") << "frame:pastebutton" << 9 << 0 << "XY"
                                 << "abc def\r\nXYghi"
                                 << "XY";
    // Only the pasted text gets CR LF; the clipboard keeps its bare LF.
    QTest::newRow("Paste turns bare line feeds into CR LF") << "EditPasteItem" << 3 << 0 << "1\n2"
                                                            << "abc1\r\n2 def\r\nghi"
                                                            << "1\n2";
    // Delete removes the selection without touching the clipboard, which keeps "old". Offsets 3 to
    // 6 here are " def".
    QTest::newRow("Delete") << "Supprimer1" << 3 << 4 << "old"
                            << "abc\r\nghi"
                            << "old";
    QTest::newRow("Delete, pop-up") << "Supprimer2" << 9 << 2 << "old"
                                    << "abc def\r\ni"
                                    << "old";
}

void TestEditCommands::clipboardCommands()
{
    QFETCH(QString, command);
    QFETCH(int, caret);
    QFETCH(int, length);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    DocumentWindow *doc = frame->newDocument();
    const QString text = QStringLiteral("abc def\r\nghi");
    setText(doc, text);
    select(doc, caret, length);
    // The clipboard is set after the selection, so each row starts from a known clipboard.
    QApplication::clipboard()->setText(clipboardBefore);

    QAction *a = command.startsWith(QLatin1String("frame:")) ? frameAction(command.mid(6))
                                                             : doc->findChild<QAction *>(command);
    QVERIFY(a);
    // Each row is built so its command is enabled; a disabled action's trigger would do nothing.
    QVERIFY2(a->isEnabled(), "the command is enabled in this state");
    a->trigger();

    QCOMPARE(doc->editor()->wholeText(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // A changed text must mark the document modified and enable the frame's Save and Undo buttons;
    // an unchanged one must leave all three off.
    const bool changed = textAfter != text;
    QCOMPARE(doc->editor()->hasUnsavedChanges(), changed);
    QCOMPARE(frame->action(Cmd::SaveButton)->isEnabled(), changed);
    QCOMPARE(frame->action(Cmd::UndoButton)->isEnabled(), changed);
    if (changed) {
        // One undo step brings the text back.
        doc->editor()->undo();
        QCOMPARE(doc->editor()->wholeText(), text);
    }
}

void TestEditCommands::selectAll_data()
{
    QTest::addColumn<QString>("item");
    // Object names are used as they stand.
    QTest::newRow("Edit menu") << "Slectionnertout1";
    QTest::newRow("pop-up") << "Slectionnertout2";
}

void TestEditCommands::selectAll()
{
    QFETCH(QString, item);
    DocumentWindow *doc = frame->newDocument();
    // 21 characters: two CR LF pairs count two each, and U+00E9 counts one.
    const QString text = QStringLiteral("line one\r\nline \u00e9two\r\n");
    setText(doc, text);
    select(doc, 3, 0);
    doc->findChild<QAction *>(item)->trigger();
    const int length = int(text.size());
    QCOMPARE(doc->editor()->caretOffset(), length);
    // After select all, the caret sits at the end and the anchor at offset 0, so the length is the
    // negative text length. For this text, panel 0 reads "Offset: 21".
    QCOMPARE(doc->editor()->selectionLength(), -length);
    QCOMPARE(frame->statusPanel(0), QStringLiteral("Offset: %1").arg(length));
    QVERIFY(doc->action(Cmd::Copy)->isEnabled());
    doc->action(Cmd::Copy)->trigger();
    // Copy must take the whole text, CR LF pairs and accent included.
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void TestEditCommands::undoRedo_data()
{
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("redo");
    QTest::newRow("Edit menu") << "EditUndoItem"
                               << "redoitem";
    QTest::newRow("frame buttons") << "frame:undobutton"
                                   << "frame:redobtn";
}

void TestEditCommands::undoRedo()
{
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    DocumentWindow *doc = frame->newDocument();
    auto find = [&](const QString &name) {
        return name.startsWith(QLatin1String("frame:")) ? frameAction(name.mid(6))
                                                        : doc->findChild<QAction *>(name);
    };
    setText(doc, QStringLiteral("abc"));
    select(doc, 3, 0);
    // One typed character after the saved text "abc" gives a single undo step and no redo.
    doc->editor()->replaceSelection(QStringLiteral("d"));
    QVERIFY(frame->action(Cmd::UndoButton)->isEnabled());
    QVERIFY(!frame->action(Cmd::RedoButton)->isEnabled());
    QVERIFY(!doc->action(Cmd::Redo)->isEnabled());

    find(undo)->trigger();
    QCOMPARE(doc->editor()->wholeText(), QStringLiteral("abc"));
    QVERIFY(!frame->action(Cmd::UndoButton)->isEnabled());
    QVERIFY(!doc->action(Cmd::Undo)->isEnabled());
    QVERIFY(frame->action(Cmd::RedoButton)->isEnabled());
    QVERIFY(doc->action(Cmd::Redo)->isEnabled());
    // Back at the saved text.
    QVERIFY(!doc->editor()->hasUnsavedChanges());
    QVERIFY(!frame->action(Cmd::SaveButton)->isEnabled());

    find(redo)->trigger();
    QCOMPARE(doc->editor()->wholeText(), QStringLiteral("abcd"));
    QVERIFY(frame->action(Cmd::UndoButton)->isEnabled());
    QVERIFY(!frame->action(Cmd::RedoButton)->isEnabled());
    // Redo makes the text differ from the saved state again, so Save comes back on.
    QVERIFY(frame->action(Cmd::SaveButton)->isEnabled());
}

void TestEditCommands::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // editorFocused false moves the focus to the frame's document tab bar, so the keys do not
    // reach the editor directly.
    QTest::addColumn<bool>("editorFocused"); // else the tab bar has the focus
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    const QKeySequence del(Qt::Key_Delete);
    const QKeySequence cut(QStringLiteral("Ctrl+X"));
    const QKeySequence copy(QStringLiteral("Ctrl+C"));
    const QKeySequence paste(QStringLiteral("Ctrl+V"));
    // The text is "abc def"; the clipboard holds "clip".
    QTest::newRow("Del with nothing selected deletes the next character") << del << true << 4 << 0 << "abc ef"
                                                                          << "clip";
    QTest::newRow("Del deletes the selection") << del << true << 1 << 2 << "a def"
                                               << "clip";
    QTest::newRow("Ctrl+X") << cut << true << 4 << 3 << "abc "
                            << "def";
    QTest::newRow("Ctrl+C") << copy << true << 7 << -3 << "abc def"
                            << "def";
    QTest::newRow("Ctrl+V") << paste << true << 3 << 0 << "abcclip def"
                            << "clip";
    // Away from the editor the keys reach the Edit menu, whose items act only while enabled.
    QTest::newRow("Del, tab bar focused") << del << false << 1 << 2 << "a def"
                                          << "clip";
    QTest::newRow("Del, tab bar focused, nothing selected") << del << false << 4 << 0 << "abc def"
                                                            << "clip";
    QTest::newRow("Ctrl+X, tab bar focused") << cut << false << 4 << 3 << "abc "
                                             << "def";
    QTest::newRow("Ctrl+X, tab bar focused, nothing selected") << cut << false << 4 << 0 << "abc def"
                                                               << "clip";
    QTest::newRow("Ctrl+C, tab bar focused") << copy << false << 0 << 3 << "abc def"
                                             << "abc";
    QTest::newRow("Ctrl+V, tab bar focused") << paste << false << 7 << 0 << "abc defclip"
                                             << "clip";
}

void TestEditCommands::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, editorFocused);
    QFETCH(int, caret);
    QFETCH(int, length);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    // A second window in the background carries the same shortcuts; it must stay out of it.
    DocumentWindow *background = frame->newDocument();
    setText(background, QStringLiteral("abc def"));
    select(background, 1, 2);
    DocumentWindow *doc = frame->newDocument();
    QCOMPARE(frame->activeDocument(), doc);
    setText(doc, QStringLiteral("abc def"));
    QWidget *target = editorFocused ? static_cast<QWidget *>(doc->editor()) : frame->documentTabs();
    target->setFocus();
    // Focus changes can arrive through the event loop, so the check waits for them.
    QTRY_VERIFY(target->hasFocus());
    // The selection is set after the focus moves, so it is in place when the keys are sent.
    select(doc, caret, length);
    QApplication::clipboard()->setText(QStringLiteral("clip"));

    QTest::keySequence(target, keys);
    QCOMPARE(doc->editor()->wholeText(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // Only the active window may react to the keys.
    QCOMPARE(background->editor()->wholeText(), QStringLiteral("abc def"));
    if (textAfter != QLatin1String("abc def")) {
        QVERIFY(frame->action(Cmd::SaveButton)->isEnabled());
        doc->editor()->setFocus();
        // Ctrl+Z and Ctrl+Shift+Z must undo and redo the key's edit in one step each.
        QTest::keySequence(doc->editor(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(doc->editor()->wholeText(), QStringLiteral("abc def"));
        QTest::keySequence(doc->editor(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(doc->editor()->wholeText(), textAfter);
    }
}

void TestEditCommands::saveAll_data()
{
    // Only the second window, index 1, is active unless activate moves it.
    QTest::addColumn<int>("activate");        // index of the window made active before Save all
    QTest::addColumn<QStringList>("answers"); // file names for the save dialogs, "" for Cancel
    QTest::addColumn<QStringList>("names");   // the windows' file names afterwards, "" for untitled
    QTest::addColumn<bool>("viaFrame");

    // Save all asks the windows other than the active one first. With index 1 active, window 0
    // takes the first answer, a.htm.
    QTest::newRow("the other window first")
        << 1 << QStringList{"a.htm", "b.htm"} << QStringList{"a.htm", "b.htm"} << false;
    QTest::newRow("from the frame button")
        << 1 << QStringList{"a.htm", "b.htm"} << QStringList{"a.htm", "b.htm"} << true;
    // With window 0 active, window 1 is asked first and gets a.htm, so window 0 ends as b.htm.
    QTest::newRow("first window active")
        << 0 << QStringList{"a.htm", "b.htm"} << QStringList{"b.htm", "a.htm"} << false;
    // The first dialog, for window 0, is cancelled; window 1 must still be asked and saved.
    QTest::newRow("a cancel does not stop the second")
        << 1 << QStringList{"", "b.htm"} << QStringList{"", "b.htm"} << false;
}

void TestEditCommands::saveAll()
{
    QFETCH(int, activate);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, names);
    QFETCH(bool, viaFrame);

    QList<DocumentWindow *> docs = {frame->newDocument(), frame->newDocument()};
    frame->activateDocument(docs.at(activate));
    QCOMPARE(frame->activeDocument(), docs.at(activate));
    // Non-empty answers become absolute paths under the test folder; empty ones stay empty so the
    // prompt cancels.
    for (QString &answer : answers)
        if (!answer.isEmpty())
            answer = fx->env.path(answer);
    fx->env.prompts.saveAnswers = answers;

    if (viaFrame)
        frame->action(Cmd::SaveAllButton)->trigger();
    else
        docs.at(activate)->action(Cmd::SaveAll)->trigger();

    // Both windows are untitled, so each needs a save dialog, and each dialog starts from the
    // Untitled name.
    QCOMPARE(fx->env.prompts.saveRequests.size(), 2);
    for (const auto &request : std::as_const(fx->env.prompts.saveRequests))
        QCOMPARE(request.fileName, DocumentWindow::Untitled);
    for (int i = 0; i < 2; ++i) {
        if (names.at(i).isEmpty()) {
            QVERIFY(docs.at(i)->isUntitled());
        } else {
            QCOMPARE(docs.at(i)->fileName(), fx->env.path(names.at(i)));
            QVERIFY(QFileInfo::exists(fx->env.path(names.at(i))));
        }
    }
    // No prompt beyond the queued ones may have been shown.
    QCOMPARE(fx->env.prompts.unexpected, 0);
}

void TestEditCommands::closeAll_data()
{
    // Only this window gets an edit, so it is the only one asked about; the single queued answer
    // is Cancel.
    QTest::addColumn<int>("modified"); // the window whose question is answered Cancel
    QTest::addColumn<bool>("viaFrame");

    QTest::newRow("the oldest window kept") << 0 << false;
    QTest::newRow("a middle window kept") << 1 << false;
    QTest::newRow("the active window kept") << 2 << false;
    QTest::newRow("the active window kept, frame button") << 2 << true;
}

void TestEditCommands::closeAll()
{
    QFETCH(int, modified);
    QFETCH(bool, viaFrame);

    QList<DocumentWindow *> docs = {frame->newDocument(), frame->newDocument(), frame->newDocument()};
    // Inserting at the caret marks only this window as modified.
    docs.at(modified)->editor()->replaceSelection(QStringLiteral("x"));
    fx->env.prompts.questionAnswers = {QMessageBox::Cancel};

    if (viaFrame)
        frame->action(Cmd::CloseAllButton)->trigger();
    else
        docs.last()->action(Cmd::CloseAll)->trigger();

    // Unmodified windows close without a question, and the cancelled one stays, leaving one
    // window.
    QTRY_COMPARE(frame->documentCount(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only one question was asked, for the modified untitled window.
    QCOMPARE(fx->env.prompts.questions, QStringList{QStringLiteral("Save changes to Untitled?")});
    QCOMPARE(frame->documents().constFirst(), docs.at(modified));
    QCOMPARE(frame->activeDocument(), docs.at(modified));
    QCOMPARE(frame->documentTabs()->count(), 1);
    // The window left open keeps its commands.
    QVERIFY(frame->action(Cmd::Bold)->isEnabled());
    QVERIFY(frame->action(Cmd::CloseButton)->isEnabled());
    QVERIFY(frame->action(Cmd::SaveButton)->isEnabled());
    QVERIFY(frame->action(Cmd::UndoButton)->isEnabled());
    QCOMPARE(frame->statusPanel(3), QStringLiteral("Modified"));
}

void TestEditCommands::closeAllAsksInFocusOrder()
{
    QList<DocumentWindow *> docs;
    QStringList paths;
    for (const char *name : {"one.htm", "two.htm", "three.htm"}) {
        // Each file is written on disk and opened, so the questions carry real paths instead of
        // Untitled.
        paths << fx->env.writeFile(QLatin1String(name), "<P>");
        docs << frame->openDocument(paths.last());
        QVERIFY(docs.last());
    }
    // Focus history, oldest first: three, one, two.
    frame->activateDocument(docs.at(0));
    frame->activateDocument(docs.at(1));
    for (DocumentWindow *doc : docs)
        doc->editor()->replaceSelection(QStringLiteral("x"));
    // Three No answers close every window without saving.
    fx->env.prompts.questionAnswers = {QMessageBox::No, QMessageBox::No, QMessageBox::No};

    frame->action(Cmd::CloseAllButton)->trigger();

    QTRY_COMPARE(frame->documentCount(), 0);
    const QString question = QStringLiteral("Save changes to %1?");
    // The questions follow the focus history from oldest to newest, with paths in native
    // separators.
    QCOMPARE(fx->env.prompts.questions, (QStringList{question.arg(QDir::toNativeSeparators(paths.at(2))),
                                                     question.arg(QDir::toNativeSeparators(paths.at(0))),
                                                     question.arg(QDir::toNativeSeparators(paths.at(1)))}));
    // With every window closed, all document commands and Insert items must be off, while New and
    // Open stay on.
    verifyFrameState(false);
}

// QTEST_MAIN supplies main() for this test class. The moc include after it is needed because the
// class is declared in this .cpp.
QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
