/*
 * Tests the main frame's document handling from start-up to shut-down: command-line start,
 * untitled numbering, saving, close questions, status panels, menu merging, tabs, the recent-file
 * list and settings kept across restarts. Most tests build a FrameFixture whose env records each
 * prompt and answers it from queued lists. A test therefore pushes onto questionAnswers or
 * saveAnswers before the action that asks, then checks what was asked. The command-line tests
 * build a TestEnv, call startApplication themselves and delete the frame at the end. Status panels
 * are read by index through panel(n): 0 is the offset, 1 line and column, 3 the modified mark, 5
 * insert or overwrite, and 7 hints.
 */
#include "core/commands.h"
#include "framefixture.h"
#include "shell/commandline.h"
#include "shell/startup.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <cerrno>
#include <cstring>

namespace
{

// The titles keep their mnemonic ampersands, so expected titles must be written as "&File", not
// "File".
QStringList menuBarTitles(MainFrame *frame)
{
    QStringList titles;
    for (QAction *a : frame->menuBar()->actions())
        titles << a->text();
    return titles;
}

// Separators become "-" so their positions can be compared. An empty list leaves a single
// separator, and with entries two separators come first.
QStringList reopenCaptions(MainFrame *frame)
{
    QStringList captions;
    for (QAction *a : frame->reopenMenu()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

// Sends real key events to the editor, so its modified state, undo and the status panels update as
// they do for typed input.
void typeText(DocumentWindow *doc, const QString &text)
{
    QTest::keyClicks(doc->editor(), text);
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

  private slots:
    void commandLine_data();
    void commandLine();
    void commandLineFilesAndLines();
    void untitledNumbering();
    void modifiedDisplayFollowsTypingAndSaving();
    void saveUntitledAsksForName();
    void saveAsOntoExistingFileAnsweredNo();
    void saveAsChangesCaptionButNotTab();
    void failedSaveKeepsDocumentModified();
    void textBeyondEightBitsIsSavedAsUtf8WithNotice();
    void closeQuestion_data();
    void closeQuestion();
    void closeUntitledYesThenCancelKeepsWindow();
    void shutDownStopsAtOneCancel();
    void statusPanels();
    void insertKeyTogglesPanel();
    void menuBarMerging();
    void tabsFollowWindows();
    void insertMenuFollowsDocuments();
    void recentFiles();
    void reopenUnreadableFileLeavesNoWindow();
    void viewSettingsSurviveRestart();
    void settingsWriteFailureIsReported();
    void hintsGoToLastPanel();
};

// $F is replaced by the written page.html and $M by a path that is never created. caption is the
// title of the single window, and errorShown says whether exactly one error prompt appeared.
void TestFrame::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // "$F" stands for the existing file
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("errorShown");

    QTest::newRow("no arguments") << QStringList() << "Untitled1.html" << false;
    QTest::newRow("file then -EDIT") << QStringList{"$F", "-EDIT"} << "page.html" << false;
    QTest::newRow("file then -edit") << QStringList{"$F", "-edit"} << "page.html" << false;
    QTest::newRow("file alone") << QStringList{"$F"} << "page.html" << false;
    // "/edit" is read as a second file path, which does not exist, so one error is shown while
    // page.html still opens.
    QTest::newRow("slash prefix is no switch: a second file") << QStringList{"$F", "/edit"} << "page.html" << true;
    // With the switch first, page.html does not open: the only window is a new untitled document,
    // and one error is reported.
    QTest::newRow("switch first opens the switch") << QStringList{"-edit", "$F"} << "Untitled1.html" << true;
    QTest::newRow("missing file") << QStringList{"$M", "-Edit"} << "Untitled1.html" << true;
    // A desktop launcher passes plain paths after "--".
    QTest::newRow("desktop launch with a file") << QStringList{"--", "$F"} << "page.html" << false;
    QTest::newRow("desktop launch without files") << QStringList{"--"} << "Untitled1.html" << false;
    QTest::newRow("desktop launch, missing file") << QStringList{"--", "$M"} << "Untitled1.html" << true;
}

void TestFrame::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    QFETCH(bool, errorShown);
    TestEnv env;
    const QString file = env.writeFile(QStringLiteral("page.html"), "<P>hello</P>\r\n");
    for (QString &a : arguments) {
        a.replace(QStringLiteral("$F"), file);
        a.replace(QStringLiteral("$M"), env.path(QStringLiteral("missing.html")));
    }
    // Only the files of the plan are passed to startApplication.
    QPointer<MainFrame> frame = startApplication(planCommandLine(arguments).files, false);
    // Every row ends with exactly one window; when the named file cannot be opened, that window is
    // a new untitled document.
    QCOMPARE(frame->documentCount(), 1);
    DocumentWindow *doc = frame->documents().constFirst();
    QCOMPARE(doc->windowTitle(), caption);
    QCOMPARE(frame->documentTabs()->count(), 1);
    QCOMPARE(frame->documentTabs()->tabText(0), caption);
    QCOMPARE(env.prompts.errors.size(), errorShown ? 1 : 0);
    if (caption == QLatin1String("page.html")) {
        QCOMPARE(doc->editor()->wholeText(), QStringLiteral("<P>hello</P>\r\n"));
        QCOMPARE(doc->fileName(), file);
    } else {
        QVERIFY(doc->isUntitled());
        QCOMPARE(doc->editor()->LineCount(), 16); // 15 template lines and the final break
        QVERIFY(doc->editor()->wholeText().startsWith(
            QStringLiteral("<HTML>\r\n<!-- Created with HTML Quillmere ")));
        QVERIFY(doc->editor()->wholeText().endsWith(
            QStringLiteral("<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n")));
    }
    QVERIFY(!doc->editor()->hasUnsavedChanges());
    QVERIFY(!frame->action(Cmd::SaveButton)->isEnabled());
    // Panel 3 is empty, so a fresh window starts unmodified, whether it holds a loaded file or the
    // template.
    QCOMPARE(frame->statusPanel(3), QString());
    // A maximized document adds its caption in brackets, as in any multiple-document frame.
    QVERIFY(frame->windowTitle().startsWith(QStringLiteral("HTML Quillmere 2.2.1")));
    // The QPointer turns null if the frame is destroyed elsewhere, and the explicit delete ends
    // the frame within this data row.
    delete frame.data();
}

void TestFrame::commandLineFilesAndLines()
{
    // Each file in its own window, the last one active; the caret on the line asked for, the
    // last line for a line past the end; a file that cannot be read is reported and skipped.
    TestEnv env;
    const QString a = env.writeFile(QStringLiteral("a.html"), "one\r\ntwo\r\nthree\r\nfour\r\n");
    const QString b = env.writeFile(QStringLiteral("b.html"), "<P>b</P>\r\n<P>c</P>");
    const CommandLinePlan plan = planCommandLine(
        {QStringLiteral("+3"), a, env.path(QStringLiteral("missing.html")), b + QStringLiteral(":40")});
    QPointer<MainFrame> frame = startApplication(plan.files, false);
    QCOMPARE(frame->documentCount(), 2);
    QCOMPARE(env.prompts.errors.size(), 1);
    const QList<DocumentWindow *> docs = frame->documents();
    QCOMPARE(docs.at(0)->fileName(), a);
    QCOMPARE(docs.at(0)->editor()->caretLine(), 2);
    QCOMPARE(docs.at(0)->editor()->caretColumn(), 0);
    QCOMPARE(docs.at(1)->fileName(), b);
    QCOMPARE(docs.at(1)->editor()->caretLine(), 1);
    QCOMPARE(frame->activeDocument(), docs.at(1));
    QCOMPARE(frame->documentTabs()->currentIndex(), 1);
    QVERIFY(!docs.at(0)->editor()->hasUnsavedChanges());
    delete frame.data();
}

void TestFrame::untitledNumbering()
{
    FrameFixture f;
    DocumentWindow *one = f.frame->newDocument();
    DocumentWindow *two = f.frame->newDocument();
    QCOMPARE(one->windowTitle(), QStringLiteral("Untitled1.html"));
    QCOMPARE(two->windowTitle(), QStringLiteral("Untitled2.html"));
    one->closeWindow();
    QCOMPARE(f.frame->documentCount(), 1);
    // With one document left, the new one takes number 2 although a window already shows
    // Untitled2.html. At each step here the number equals one more than the count of open
    // documents.
    DocumentWindow *again = f.frame->newDocument();
    QCOMPARE(again->windowTitle(), QStringLiteral("Untitled2.html"));
    f.frame->action(Cmd::NewStandard)->trigger();
    QCOMPARE(f.active()->windowTitle(), QStringLiteral("Untitled3.html"));
}

void TestFrame::modifiedDisplayFollowsTypingAndSaving()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("a.html"), "abc\r\n");
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    QCOMPARE(f.panel(3), QString());
    QVERIFY(!f.frame->action(Cmd::SaveButton)->isEnabled());
    QVERIFY(!doc->action(Cmd::Save)->isEnabled());

    // The caret starts at offset 0, so "x" lands in front of "abc", as the saved bytes confirm.
    // That one keystroke turns on panel 3, both save actions and undo.
    typeText(doc, QStringLiteral("x"));
    QCOMPARE(f.panel(3), QStringLiteral("Modified"));
    QVERIFY(f.frame->action(Cmd::SaveButton)->isEnabled());
    QVERIFY(doc->action(Cmd::Save)->isEnabled());
    QVERIFY(f.frame->action(Cmd::UndoButton)->isEnabled());

    f.frame->action(Cmd::SaveButton)->trigger();
    QCOMPARE(f.env.readFile(path), QByteArray("xabc\r\n"));
    QCOMPARE(f.panel(3), QString());
    QVERIFY(!f.frame->action(Cmd::SaveButton)->isEnabled());
    QVERIFY(!doc->action(Cmd::Save)->isEnabled());
    // Saving a named file under its own name raises no prompt the fixture counts as unexpected.
    QCOMPARE(f.env.prompts.unexpected, 0);
}

void TestFrame::saveUntitledAsksForName()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    typeText(doc, QStringLiteral("y"));
    const QString target = f.env.path(QStringLiteral("new.htm"));
    // The first Save takes the empty answer and behaves as a cancelled dialog; the second Save
    // takes target. The request suggests "Untitled", with neither number nor suffix, and a default
    // suffix of htm.
    f.env.prompts.saveAnswers << QString() << target;
    doc->action(Cmd::Save)->trigger(); // cancelled
    QCOMPARE(f.env.prompts.saveRequests.size(), 1);
    QCOMPARE(f.env.prompts.saveRequests.at(0).fileName, QStringLiteral("Untitled"));
    QCOMPARE(f.env.prompts.saveRequests.at(0).defaultSuffix, QStringLiteral("htm"));
    QVERIFY(doc->isUntitled());
    QVERIFY(doc->editor()->hasUnsavedChanges());

    doc->action(Cmd::Save)->trigger();
    QCOMPARE(doc->fileName(), target);
    QCOMPARE(doc->windowTitle(), QStringLiteral("new.htm"));
    // The typed "y" goes in front of the template's first line, so the file starts with y<HTML>.
    QVERIFY(f.env.readFile(target).startsWith("y<HTML>\r\n"));
    QVERIFY(!doc->editor()->hasUnsavedChanges());
}

void TestFrame::saveAsOntoExistingFileAnsweredNo()
{
    FrameFixture f;
    const QString existing = f.env.writeFile(QStringLiteral("taken.html"), "keep me");
    DocumentWindow *doc = f.frame->newDocument();
    typeText(doc, QStringLiteral("z"));
    f.env.prompts.saveAnswers << existing;
    // The overwrite question comes only because the chosen path already exists. Answering No
    // leaves the file's bytes alone and the document untitled and modified.
    f.env.prompts.questionAnswers << QMessageBox::No;
    doc->action(Cmd::SaveAs)->trigger();
    QCOMPARE(f.env.prompts.questions,
             QStringList{QStringLiteral("Would you like to save this file as %1 ?").arg(existing)});
    QCOMPARE(f.env.readFile(existing), QByteArray("keep me"));
    QVERIFY(doc->isUntitled());
    QCOMPARE(doc->windowTitle(), QStringLiteral("Untitled1.html"));
    QVERIFY(doc->editor()->hasUnsavedChanges());

    f.env.prompts.saveAnswers << existing;
    // Answering Yes overwrites the existing file and renames the document to it.
    f.env.prompts.questionAnswers << QMessageBox::Yes;
    doc->action(Cmd::SaveAs)->trigger();
    QVERIFY(f.env.readFile(existing).startsWith("z<HTML>"));
    QCOMPARE(doc->fileName(), existing);
}

void TestFrame::saveAsChangesCaptionButNotTab()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    f.env.prompts.saveAnswers << f.env.path(QStringLiteral("renamed.html"));
    doc->action(Cmd::SaveAs)->trigger();
    QCOMPARE(doc->windowTitle(), QStringLiteral("renamed.html"));
    // The tab keeps the text it was created with; only the window title follows the new name.
    QCOMPARE(f.frame->documentTabs()->tabText(0), QStringLiteral("Untitled1.html"));
}

void TestFrame::failedSaveKeepsDocumentModified()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("ro.html"), "original");
    DocumentWindow *doc = f.frame->openDocument(path);
    // Permissions are dropped after the open succeeds, so only the save meets the read-only file.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    typeText(doc, QStringLiteral("q"));
    doc->save();
    // The error names the path with a read-only reason. After the failure the file's bytes, the
    // document's name, its modified flag, panel 3 and the Save button all stay as they were before
    // the save.
    QCOMPARE(f.env.prompts.errors,
             QStringList{QStringLiteral("Cannot create file %1\nThe file is read-only.").arg(path)});
    QCOMPARE(f.env.readFile(path), QByteArray("original"));
    QCOMPARE(doc->fileName(), path);
    QVERIFY(doc->editor()->hasUnsavedChanges());
    QCOMPARE(f.panel(3), QStringLiteral("Modified"));
    QVERIFY(f.frame->action(Cmd::SaveButton)->isEnabled());
}

void TestFrame::textBeyondEightBitsIsSavedAsUtf8WithNotice()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("latin.html"), "caf\xe9");
    DocumentWindow *doc = f.frame->openDocument(path);
    // The inserted character has no eight-bit code, so the save switches the whole file to UTF-8.
    // The original high byte comes back as a two-byte sequence, and exactly one information prompt
    // mentions UTF-8.
    doc->editor()->replaceSelection(QStringLiteral("\u03a9 "));
    QVERIFY(doc->save());
    QCOMPARE(f.env.prompts.informations.size(), 1);
    QVERIFY(f.env.prompts.informations.at(0).contains(QStringLiteral("UTF-8")));
    QCOMPARE(f.env.readFile(path), QByteArray("\xce\xa9 caf\xc3\xa9"));
    // Saved once as UTF-8, it is not announced again.
    doc->editor()->replaceSelection(QStringLiteral("x"));
    QVERIFY(doc->save());
    QCOMPARE(f.env.prompts.informations.size(), 1);
}

// fileAfter is the file's bytes after the answer: the typed "w" is saved only on Yes, which gives
// "wabc".
void TestFrame::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("Yes saves and closes") << int(QMessageBox::Yes) << true << QByteArray("wabc");
    QTest::newRow("No closes without saving") << int(QMessageBox::No) << true << QByteArray("abc");
    QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false << QByteArray("abc");
}

void TestFrame::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, fileAfter);
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("c.html"), "abc");
    DocumentWindow *doc = f.frame->openDocument(path);
    QPointer<QMdiSubWindow> sub = doc->subWindow();
    typeText(doc, QStringLiteral("w"));
    // The queued answer is used by the single "Save changes" question that closeWindow asks
    // because the document was modified.
    f.env.prompts.questionAnswers << QMessageBox::StandardButton(answer);
    doc->closeWindow();
    QCOMPARE(f.env.prompts.questions, QStringList{QStringLiteral("Save changes to %1?").arg(path)});
    QCOMPARE(f.frame->documentCount(), closed ? 0 : 1);
    QCOMPARE(f.env.readFile(path), fileAfter);
    if (closed) {
        // The QPointer turns null only once the sub-window object is destroyed, which can happen
        // after closeWindow returns, so this is polled.
        QTRY_VERIFY(!sub);
        QCOMPARE(f.frame->documentTabs()->count(), 0);
        // The last window's close switches the document commands off and empties the panels.
        QVERIFY(!f.frame->action(Cmd::CloseButton)->isEnabled());
        QVERIFY(!f.frame->action(Cmd::SaveButton)->isEnabled());
        QCOMPARE(f.panel(0), QString());
        QCOMPARE(f.panel(5), QString());
    } else {
        QVERIFY(doc->editor()->hasUnsavedChanges());
    }
}

void TestFrame::closeUntitledYesThenCancelKeepsWindow()
{
    // Answering Yes and then cancelling the file name must not throw the text away.
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    typeText(doc, QStringLiteral("precious"));
    f.env.prompts.questionAnswers << QMessageBox::Yes;
    f.env.prompts.saveAnswers << QString();
    doc->closeWindow();
    // For an untitled document the question says "Untitled", with no number or suffix, as the save
    // request does.
    QCOMPARE(f.env.prompts.questions, QStringList{QStringLiteral("Save changes to Untitled?")});
    QCOMPARE(f.frame->documentCount(), 1);
    QVERIFY(doc->editor()->wholeText().startsWith(QStringLiteral("precious")));
}

void TestFrame::shutDownStopsAtOneCancel()
{
    FrameFixture f;
    const QString p1 = f.env.writeFile(QStringLiteral("one.html"), "1");
    const QString p2 = f.env.writeFile(QStringLiteral("two.html"), "2");
    DocumentWindow *d1 = f.frame->openDocument(p1);
    typeText(d1, QStringLiteral("a"));
    DocumentWindow *d2 = f.frame->openDocument(p2);
    typeText(d2, QStringLiteral("b"));
    // The active document is asked first.
    f.env.prompts.questionAnswers << QMessageBox::Yes << QMessageBox::Cancel;
    // d2 is active and is answered Yes, so two.html is saved with its typed "b". d1's Cancel then
    // makes close() return false and keeps both windows, including the one already saved.
    QVERIFY(!f.frame->close());
    QCOMPARE(f.env.prompts.questions.size(), 2);
    QCOMPARE(f.frame->documentCount(), 2);
    QVERIFY(f.frame->isVisible());
    QCOMPARE(f.env.readFile(p2), QByteArray("b2"));
    QCOMPARE(f.env.readFile(p1), QByteArray("1"));

    // Only one more question is asked, three in all: d2 was saved and closes without asking, and
    // No leaves one.html as it was.
    f.env.prompts.questionAnswers << QMessageBox::No;
    QVERIFY(f.frame->close());
    QCOMPARE(f.env.prompts.questions.size(), 3);
    QCOMPARE(f.frame->documentCount(), 0);
    // Destroyed most recently created first, so the older file ends on top.
    QCOMPARE(f.frame->recentFiles().items(), (QStringList{p1, p2}));
}

void TestFrame::statusPanels()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    QCOMPARE(f.panel(5), QStringLiteral("Insert"));
    // Line 3, column 5: "<HTML>\r\n" is 8, line 2 is 37 + 2.
    const int offset = doc->editor()->wholeText().indexOf(QStringLiteral("<HEAD>")) + 4;
    QCOMPARE(offset, 51);
    doc->editor()->setCaretOffset(offset);
    QCOMPARE(f.panel(0), QStringLiteral("Offset: 51"));
    QCOMPARE(f.panel(1), QStringLiteral("Line: 3    Col: 5"));
    QTest::keyClick(doc->editor(), Qt::Key_Right);
    QCOMPARE(f.panel(0), QStringLiteral("Offset: 52"));
    QTest::keyClick(doc->editor(), Qt::Key_Down);
    QCOMPARE(f.panel(1), QStringLiteral("Line: 4    Col: 6"));
    // The designed widths, and room for the numbers of a page of a gigabyte.
    auto *offsetPanel = f.frame->findChild<QLabel *>(QStringLiteral("StatusPanel0"));
    auto *linePanel = f.frame->findChild<QLabel *>(QStringLiteral("StatusPanel1"));
    QVERIFY(offsetPanel && linePanel);
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame));
    // Widths are checked only once the window is exposed; 90 and 140 are the panels' starting
    // widths.
    QCOMPARE(offsetPanel->width(), 90);
    QCOMPARE(linePanel->width(), 140);
    offsetPanel->setText(QStringLiteral("Offset: 1012036123"));
    linePanel->setText(QStringLiteral("Line: 104857600    Col: 1048576"));
    // After long text is set, each panel must grow to at least its size hint. This is polled
    // because the layout catches up later.
    QTRY_VERIFY(offsetPanel->width() >= offsetPanel->sizeHint().width());
    QTRY_VERIFY(linePanel->width() >= linePanel->sizeHint().width());
    QVERIFY(offsetPanel->width() >
            offsetPanel->fontMetrics().horizontalAdvance(QStringLiteral("Offset: 1012036123")));
}

void TestFrame::insertKeyTogglesPanel()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    // Each Insert key press flips both the editor's overwrite flag and panel 5.
    QTest::keyClick(doc->editor(), Qt::Key_Insert);
    QCOMPARE(f.panel(5), QStringLiteral("Overwrite"));
    QVERIFY(doc->editor()->overwrite());
    QTest::keyClick(doc->editor(), Qt::Key_Insert);
    QCOMPARE(f.panel(5), QStringLiteral("Insert"));
    QVERIFY(!doc->editor()->overwrite());
}

void TestFrame::menuBarMerging()
{
    FrameFixture f;
    const QStringList without = {"&File", "Reopen", "Options", "Insert", "&Tools", "&Window", "Help"};
    QCOMPARE(menuBarTitles(f.frame), without);
    QVERIFY(f.frame->menuBar()->actions().constFirst()->menu() == f.frame->fileMenu());
    // With a document open, its own File menu replaces the frame's at the front, and its Edit and
    // View menus are inserted after Reopen. Closing it restores the seven frame titles.
    DocumentWindow *doc = f.frame->newDocument();
    QCOMPARE(menuBarTitles(f.frame),
             (QStringList{"&File", "Reopen", "E&dit", "&View", "Options", "Insert", "&Tools", "&Window", "Help"}));
    QVERIFY(f.frame->menuBar()->actions().constFirst()->menu() == doc->fileMenu());
    // The document's View menu (zoom, folds) follows its Edit menu.
    QVERIFY(f.frame->menuBar()->actions().at(3)->menu() == doc->viewMenu());
    doc->closeWindow();
    QCOMPARE(menuBarTitles(f.frame), without);
}

void TestFrame::tabsFollowWindows()
{
    FrameFixture f;
    DocumentWindow *a = f.frame->newDocument();
    DocumentWindow *b = f.frame->newDocument();
    QCOMPARE(f.frame->documentTabs()->currentIndex(), 1);
    // Tab and active document follow each other both ways: choosing a tab activates its window,
    // and activating a window moves the current tab.
    f.frame->documentTabs()->setCurrentIndex(0);
    QCOMPARE(f.active(), a);
    f.frame->activateDocument(b);
    QCOMPARE(f.frame->documentTabs()->currentIndex(), 1);
    a->closeWindow();
    QCOMPARE(f.frame->documentTabs()->count(), 1);
    // The remaining tab keeps Untitled2.html, so closing a window does not renumber the others.
    QCOMPARE(f.frame->documentTabs()->tabText(0), QStringLiteral("Untitled2.html"));
    // Closing one of two leaves the other's commands on once it is active.
    QTRY_VERIFY(f.frame->action(Cmd::CloseButton)->isEnabled());
}

void TestFrame::insertMenuFollowsDocuments()
{
    FrameFixture f;
    // syncInsertMenu is called before each check. The Insert actions are all off with no document
    // and all on once one exists.
    f.frame->syncInsertMenu();
    for (QAction *a : f.frame->insertMenu()->actions())
        QVERIFY(!a->isEnabled());
    f.frame->newDocument();
    f.frame->syncInsertMenu();
    for (QAction *a : f.frame->insertMenu()->actions())
        QVERIFY(a->isEnabled());
}

void TestFrame::recentFiles()
{
    FrameFixture f;
    QStringList paths;
    // Twelve files, two more than the ten the list keeps, so the oldest two are pushed out.
    for (int i = 0; i < 12; ++i)
        paths << f.env.writeFile(QStringLiteral("f%1.html").arg(i), "x");

    // Closing named documents fills the list; an untitled one is never added.
    f.frame->newDocument()->closeWindow();
    QCOMPARE(f.frame->recentFiles().items(), QStringList());
    QCOMPARE(reopenCaptions(f.frame), QStringList{"-"});
    for (const QString &p : paths)
        f.frame->openDocument(p)->closeWindow();
    // The files are closed from f0 to f11, newest on top: f11 comes first, f2 last, and f0 and f1
    // are dropped.
    QCOMPARE(f.frame->recentFiles().items().size(), 10);
    QCOMPARE(f.frame->recentFiles().items().constFirst(), paths.at(11));
    QCOMPARE(f.frame->recentFiles().items().constLast(), paths.at(2));
    QStringList captions = reopenCaptions(f.frame);
    QCOMPARE(captions.size(), 12);
    // Two separators lead the Reopen menu, so entry i of items() is action 2 + i. The captions
    // carry mnemonics &1 to &10.
    QCOMPARE(captions.mid(0, 2), (QStringList{"-", "-"}));
    QVERIFY(captions.at(2).startsWith(QStringLiteral("&1 ")));
    QVERIFY(captions.at(11).startsWith(QStringLiteral("&10 ")));

    // An entry already listed moves to the top.
    f.frame->openDocument(paths.at(5))->closeWindow();
    QCOMPARE(f.frame->recentFiles().items().constFirst(), paths.at(5));
    QCOMPARE(f.frame->recentFiles().items().count(paths.at(5)), 1);

    // Choosing an entry opens a new window even if the file is open, and the entry
    // leaves the list until that window closes.
    DocumentWindow *open = f.frame->openDocument(paths.at(7));
    QVERIFY(open);
    const int index = f.frame->recentFiles().items().indexOf(paths.at(7));
    QVERIFY(index >= 0);
    f.frame->reopenMenu()->actions().at(2 + index)->trigger();
    QCOMPARE(f.frame->documentCount(), 2);
    QCOMPARE(f.active()->fileName(), paths.at(7));
    QVERIFY(!f.frame->recentFiles().items().contains(paths.at(7)));
    f.active()->closeWindow();
    QCOMPARE(f.frame->recentFiles().items().constFirst(), paths.at(7));

    // The list survives a restart through the registry.
    const QStringList before = f.frame->recentFiles().items();
    // At restart the frame still holds the window opened at the start of the previous block, and
    // its path goes to the top. mid(0, 10) applies the ten-entry cap to the reloaded list.
    f.restart();
    QStringList expected = before;
    expected.removeAll(paths.at(7));
    expected.prepend(paths.at(7)); // the window still open when the frame went
    QCOMPARE(f.frame->recentFiles().items(), expected.mid(0, 10));
}

void TestFrame::reopenUnreadableFileLeavesNoWindow()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("gone.html"), "x");
    f.frame->openDocument(path)->closeWindow();
    QFile::remove(path);
    f.frame->newDocument();
    // Action 2 is the first entry after the two separators, the removed gone.html. The error
    // quotes the path together with the system text for ENOENT. The untitled window stays active
    // and the failed entry leaves the list, which ends up empty.
    f.frame->reopenMenu()->actions().at(2)->trigger();
    QCOMPARE(
        f.env.prompts.errors,
        QStringList{
            QStringLiteral("Cannot open file %1\n%2").arg(path, QString::fromLocal8Bit(strerror(ENOENT)))});
    QCOMPARE(f.frame->documentCount(), 1);
    QCOMPARE(f.frame->documentTabs()->count(), 1);
    QVERIFY(f.active()->isUntitled());
    QVERIFY(f.frame->recentFiles().items().isEmpty());
    QVERIFY(f.frame->action(Cmd::CloseButton)->isEnabled());
}

void TestFrame::viewSettingsSurviveRestart()
{
    FrameFixture f;
    // No settings file exists before the first start, so every check below reads a default.
    QVERIFY(!QFile::exists(f.env.settingsFile()));
    // First start: every default.
    QVERIFY(!f.frame->statusBar()->isHidden());
    QVERIFY(!f.frame->documentTabsPanel()->isHidden());
    QVERIFY(!f.frame->mainToolBar()->isHidden());
    QVERIFY(!f.frame->action(Cmd::WordWrap)->isChecked());
    QVERIFY(f.frame->action(Cmd::AutoIndent)->isChecked());
    QVERIFY(f.frame->action(Cmd::BackIndent)->isChecked());
    QVERIFY(f.frame->action(Cmd::CodeCompletion)->isChecked());

    // Hides the status bar and main toolbar, switches word wrap on and auto-indent off. After the
    // restart the settings file holds these as 0 or 1 values, and the untouched tab panel is still
    // shown.
    f.frame->action(Cmd::ShowStatusBar)->trigger();
    f.frame->action(Cmd::ShowMainToolBar)->trigger();
    f.frame->newDocument();
    f.frame->action(Cmd::WordWrap)->trigger();
    f.frame->action(Cmd::AutoIndent)->trigger();
    QVERIFY(f.frame->documents().constFirst()->editor()->wordWrap());
    f.restart();
    QVERIFY(f.frame->statusBar()->isHidden());
    QVERIFY(f.frame->mainToolBar()->isHidden());
    QVERIFY(!f.frame->documentTabsPanel()->isHidden());
    QVERIFY(f.frame->action(Cmd::WordWrap)->isChecked());
    QVERIFY(!f.frame->action(Cmd::AutoIndent)->isChecked());
    const QByteArray ini = f.env.readFile(f.env.settingsFile());
    QVERIFY(ini.contains("[Affichage]"));
    QVERIFY(ini.contains("statusbar=0"));
    QVERIFY(ini.contains("mdibar=1"));
    QVERIFY(ini.contains("wordwrap=1"));
    // A new document follows the check marks.
    DocumentWindow *doc = f.frame->newDocument();
    QVERIFY(doc->editor()->wordWrap());
    QVERIFY(!doc->editor()->options().testFlag(SourceEditor::Option::AutoIndent));
    // Back-indent keeps its default of on, because only auto-indent was switched off.
    QVERIFY(doc->editor()->options().testFlag(SourceEditor::Option::BackIndent));
}

void TestFrame::settingsWriteFailureIsReported()
{
    FrameFixture f;
    // rmdir removes only an empty directory. Removing the fixture's data directory makes the
    // settings write at stop() fail, which is reported as a single error naming the settings file.
    QDir(f.env.root()).rmdir(QStringLiteral("data"));
    f.stop();
    QCOMPARE(f.env.prompts.errors,
             QStringList{QStringLiteral("Unable to write to %1").arg(f.env.settingsFile())});
}

void TestFrame::hintsGoToLastPanel()
{
    FrameFixture f;
    // A QStatusTipEvent sent to the frame and an action's showStatusText both put their text in
    // panel 7.
    QStatusTipEvent tip(QStringLiteral("Create a standard document"));
    QApplication::sendEvent(f.frame, &tip);
    QCOMPARE(f.panel(7), QStringLiteral("Create a standard document"));
    f.frame->action(Cmd::NewStandard)->showStatusText(f.frame);
    QCOMPARE(f.panel(7), f.frame->action(Cmd::NewStandard)->statusTip());
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
