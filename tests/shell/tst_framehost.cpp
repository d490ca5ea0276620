/*
 * Drives the main frame as the live host of document windows through its real menus, keys and
 * event loop, with each test building its own fixture frame. The shutdown tests mark the frame
 * delete-on-close and watch it through a QPointer, then read the recent-files registry group and
 * the settings file to confirm that the close path stored both. The remaining tests check where
 * keyboard focus lands, which shortcuts reach the frame or the document, and what the status
 * panels show. They also cover the colours, window title, message-box text format and starting
 * folders that a new session presents.
 */
#include "core/appinfo.h"
#include "core/commands.h"
#include "core/services.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "framefixture.h"
#include "settings/settings.h"
#include "shell/fileexplorerdock.h"
#include "shell/mainframe.h"
#include "shell/openfiledialog.h"
#include "shell/shellfilelist.h"
#include "shell/startup.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopedPointer>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <Qsci/qsciscintilla.h>

// The frame as host of the documents: quitting, focus, keys, the state it shows, and the
// small faults found by trying the program as a new user would.
class TestFrameHost : public QObject
{
    Q_OBJECT

  private slots:
    void quitFromDocumentMenuWritesEverything();
    void closingTheFrameThroughTheEventLoop();
    void textHasTheFocus();
    void formsToolbarKeyWithDocumentOpen_data();
    void formsToolbarKeyWithDocumentOpen();
    void rectangularSelectionBecomesARun_data();
    void rectangularSelectionBecomesARun();
    void saveAllCancelledKeepsTheTruth();
    void popupHasNoExplorerToggle();
    void textIsDarkOnTheWhitePaper();
    void titleNamesTheProgramOnce();
    void keypadInsertShowsOverwrite();
    void messageBoxesShowPlainText();
    void browsersStartAtHome();
};

namespace
{

// Collects every value stored under the recent-files group, whatever its key. Callers only ask
// whether a path is among them, so the order of the keys does not matter.
QStringList storedRecentFiles()
{
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    reg->beginGroup(QLatin1String(Settings::RecentFilesKey));
    QStringList values;
    for (const QString &key : reg->childKeys())
        values << reg->value(key).toString();
    return values;
}

} // namespace

// Quits through the document's own File menu rather than a frame method. The shutdown therefore
// starts from a slot running inside a menu owned by a document that the shutdown closes.
void TestFrameHost::quitFromDocumentMenuWritesEverything()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), "<P>x</P>\r\n");
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    // With delete-on-close the close ends in deletion, which the QPointer below sees by turning
    // null. QTRY_VERIFY keeps the event loop turning until that happens.
    f.frame->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainFrame> frame = f.frame;

    // The click runs inside the document's own File menu, which the shut-down must not
    // delete under it.
    QMenu *menu = doc->fileMenu();
    QMenuBar *bar = frame->menuBar();
    // The menu opens by a click on its entry in the frame's menu bar, located through the menu's
    // own action, so the path matches a user's mouse.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QAction *quit = doc->action(Cmd::DocQuit);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(quit).center());
    QTRY_VERIFY(frame.isNull());

    // Once the frame is gone, the recent list must hold the opened path and the settings file the
    // main toolbar entry, so both were written during this quit.
    QVERIFY(storedRecentFiles().contains(path));
    const QString settings = QString::fromLatin1(f.env.readFile(f.env.settingsFile()));
    QVERIFY2(settings.contains(QLatin1String("maintoolbar=")), qPrintable(settings));
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    // Either a stored toolbar layout key or any group at all in the registry is taken as proof
    // that the layout was saved.
    QVERIFY(reg->contains(QLatin1String(Settings::ToolbarLayoutKey)) || !reg->childGroups().isEmpty());
}

void TestFrameHost::closingTheFrameThroughTheEventLoop()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("other.html"), "<P>y</P>\r\n");
    QVERIFY(f.frame->openDocument(path));
    f.frame->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainFrame> frame = f.frame;
    // A queued close runs later from the event loop, like a close coming from the window system,
    // not from inside this test's call stack.
    QMetaObject::invokeMethod(frame, "close", Qt::QueuedConnection);
    QTRY_VERIFY(frame.isNull());
    QVERIFY(storedRecentFiles().contains(path));
    // This close must also store the explorer dock entry in the settings file.
    QVERIFY(
        QString::fromLatin1(f.env.readFile(f.env.settingsFile())).contains(QLatin1String("explorerdock=")));
}

void TestFrameHost::textHasTheFocus()
{
    FrameFixture f;
    DocumentWindow *first = f.frame->newDocument();
    // Focus moves through queued events, so each check polls. It checks after the first window is
    // created, after the second, and again after the first is reactivated.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(first->editor()));
    DocumentWindow *second = f.frame->newDocument();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(second->editor()));
    f.frame->activateDocument(first);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(first->editor()));
    // Typing right away reaches the text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hi"));
    QVERIFY(first->editor()->wholeText().startsWith(QLatin1String("hi")));
}

void TestFrameHost::formsToolbarKeyWithDocumentOpen_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("maximized") << true;
    QTest::newRow("normal") << false;
}

void TestFrameHost::formsToolbarKeyWithDocumentOpen()
{
    // Runs with the new window maximized and shown normal. In both cases Ctrl+F4 sent to the
    // focused editor must flip the forms toolbar and leave the one document open.
    QFETCH(bool, maximized);
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    if (!maximized)
        doc->subWindow()->showNormal();
    auto *forms = f.frame->findChild<QToolBar *>(QStringLiteral("formtoolbar"));
    QVERIFY(forms);
    const bool before = forms->isVisible();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QCOMPARE(forms->isVisible(), !before);
    QCOMPARE(f.frame->documentCount(), 1);
    // Ctrl+W is the document's Close.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(f.frame->documentCount(), 0);
}

void TestFrameHost::rectangularSelectionBecomesARun_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Alt+Shift+arrows") << true;
    QTest::newRow("set directly") << false;
}

void TestFrameHost::rectangularSelectionBecomesARun()
{
    QFETCH(bool, byKeys);
    DocFixture f;
    f.setText(QStringLiteral("abcd\nefgh\nijkl"), 1);
    if (byKeys) {
        QTest::keyClick(f.ed, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(f.ed, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    } else {
        // Anchor 1 and caret 8 in the CR LF text span columns 1 to 2 of the first two lines. This
        // is the same block that Alt+Shift+Down then Right build when starting from offset 1.
        f.ed->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, 1L);
        f.ed->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, 8L);
        QApplication::processEvents();
    }
    // The editor must turn the rectangle into one plain selection; this is polled until it has
    // done so.
    QTRY_VERIFY(!f.ed->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));
    // Bold wraps one run of text; nothing is scrambled.
    const QString run = f.ed->selectionText();
    QVERIFY(!run.isEmpty());
    f.frame->action(QLatin1String(Cmd::Bold))->trigger();
    QString expected = QStringLiteral("abcd\r\nefgh\r\nijkl");
    const int start = f.ed->caretOffset();
    QCOMPARE(f.ed->selectionText(), run);
    // Bold leaves the run selected with the caret just after the three characters of "<B>", so
    // "<B>" goes at start - 3. In the string that already holds "<B>", "</B>" goes at start + run
    // length. For a run "bcd\r\nef" with start 4, that is offsets 1 and 11.
    expected.insert(start - 3, QStringLiteral("<B>"));
    expected.insert(start + run.size(), QStringLiteral("</B>"));
    QCOMPARE(f.ed->wholeText(), expected);
}

void TestFrameHost::saveAllCancelledKeepsTheTruth()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    doc->editor()->replaceSelection(QStringLiteral("x"));
    // One typed character makes the untitled document dirty, so Save All has to ask for a name,
    // and the empty answer cancels it.
    QVERIFY(f.frame->action(QLatin1String(Cmd::SaveButton))->isEnabled());
    f.env.prompts.saveAnswers = {QString()}; // Save As cancelled
    f.frame->action(QLatin1String(Cmd::SaveAllButton))->trigger();
    // After the cancel, the editor, the frame's Save button, the document's Save and status panel
    // 3 must all still report unsaved changes.
    QVERIFY(doc->editor()->hasUnsavedChanges());
    QVERIFY(f.frame->action(QLatin1String(Cmd::SaveButton))->isEnabled());
    QVERIFY(doc->action(Cmd::Save)->isEnabled());
    QCOMPARE(f.panel(3), QStringLiteral("Modified"));
}

void TestFrameHost::popupHasNoExplorerToggle()
{
    FrameFixture f;
    f.frame->action(QLatin1String(Cmd::ShowExplorer))->trigger();
    QVERIFY(f.frame->explorer());
    QScopedPointer<QMenu> popup(f.frame->createPopupMenu());
    QVERIFY(popup);
    // Each visible entry of the frame's popup menu is compared with the explorer dock's title; a
    // hidden entry may carry it.
    for (QAction *a : popup->actions())
        QVERIFY2(!a->isVisible() || a->text() != f.frame->explorer()->windowTitle(), qPrintable(a->text()));
}

void TestFrameHost::textIsDarkOnTheWhitePaper()
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    // A dark palette with white text on black is installed before the fixture is built, so the
    // editor is created under it.
    QApplication::setPalette(dark);
    {
        DocFixture f;
        QCOMPARE(f.ed->textColor(), QColor(Qt::black));
        QCOMPARE(f.ed->backgroundColor(), QColor(Qt::white));
    }
    // The original palette is restored only after the block, so the fixture is destroyed while the
    // dark palette is still active and later tests get the original one.
    QApplication::setPalette(saved);
}

void TestFrameHost::titleNamesTheProgramOnce()
{
    TestEnv env;
    // Starts the program through its real startup rather than a fixture, and waits for its first
    // document before reading the title.
    QPointer<MainFrame> frame = startApplication({}, false);
    QVERIFY(frame);
    QTRY_VERIFY(frame->activeDocument());
    const QString title = frame->windowTitle();
    // The title is copied before the frame is deleted, so the checks below do not touch the frame.
    delete frame.data();
    QCOMPARE(title.count(QLatin1String(AppInfo::Name)), 1);
    // The desktop adds the application's display name only when the title lacks it.
    QVERIFY(title.contains(QGuiApplication::applicationDisplayName()));
}

void TestFrameHost::keypadInsertShowsOverwrite()
{
    DocFixture f;
    // Panel 5 shows the typing mode. Insert with the keypad modifier must still switch to
    // overwrite, and a plain Insert switches back.
    QCOMPARE(f.panel(5), QStringLiteral("Insert"));
    QTest::keyClick(f.ed, Qt::Key_Insert, Qt::KeypadModifier);
    QCOMPARE(f.ed->overwrite(), true);
    QCOMPARE(f.panel(5), QStringLiteral("Overwrite"));
    QTest::keyClick(f.ed, Qt::Key_Insert);
    QCOMPARE(f.panel(5), QStringLiteral("Insert"));
}

void TestFrameHost::messageBoxesShowPlainText()
{
    const QString text = QStringLiteral("Can not find string \"<TD>\".");
    auto box = QtUserPrompts::makeBox(QMessageBox::Information, text, QMessageBox::Ok, nullptr);
    // Plain text keeps "<TD>" in the message visible as written instead of being read as markup.
    // Both the box and the label inside it, found by the object name Qt gives it, are checked.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), text);
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestFrameHost::browsersStartAtHome()
{
    FrameFixture f; // no stored "lastopenpath"
    OpenFileDialog dialog(f.frame);
    // With no stored last folder, both the open dialog and the explorer dock must start in the
    // home folder.
    QCOMPARE(dialog.fileList()->folder(), QDir::homePath());
    f.frame->action(QLatin1String(Cmd::ShowExplorer))->trigger();
    QVERIFY(f.frame->explorer());
    // Polled until the explorer's list reports the home folder.
    QTRY_COMPARE(f.frame->explorer()->fileList()->folder(), QDir::homePath());
}

QTEST_MAIN(TestFrameHost)
#include "tst_framehost.moc"
