/*
 * Exercises the file explorer dock and the open-file dialog against a folder tree that
 * FrameFixture builds for each test. Each test drives a browser's ShellFileList, then checks what
 * its model lists, which documents open and what ends up in settings. The helpers read rows from
 * the list's QFileSystemModel under the index of list->folder(). That model fills and sorts after
 * the calls return, so every test waits with waitLoaded or QTRY_COMPARE before comparing names.
 * The last folder browsed is kept under Settings::LastOpenPath: cancelling the dialog or closing
 * the explorer writes it, while a restart leaves it as it was.
 */
#include "core/commands.h"
#include "framefixture.h"
#include "settings/settings.h"
#include "shell/fileexplorerdock.h"
#include "shell/openfiledialog.h"
#include "shell/shellfilelist.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The names of the list's folder in the model's row order, which its sort settles a moment
// after the rows arrive.
QStringList rowNames(ShellFileList *list)
{
    // Only the direct children of the folder's index are walked, so a sub-folder counts as one row
    // and its contents are never listed.
    QStringList names;
    QFileSystemModel *m = list->model();
    const QModelIndex root = m->index(list->folder());
    for (int r = 0; r < m->rowCount(root); ++r) {
        const QModelIndex i = m->index(r, 0, root);
        names << m->fileName(i);
    }
    return names;
}

// The names the list shows for its folder, once the model has read it.
QStringList shownNames(ShellFileList *list)
{
    QStringList names = rowNames(list);
    // Sorting removes any dependence on the model's own order, which may still be settling. The
    // sort is case-sensitive and alphabetical, so "sub" comes after "noext", and the expected
    // lists in filters_data are written in that order.
    names.sort();
    return names;
}

// Polls until rowCount under the folder's index equals expectedRows exactly, so a partly read
// folder keeps the wait going. The count is the number left after filtering, for example 2 for
// page.html plus the inner folder.
void waitLoaded(ShellFileList *list, int expectedRows)
{
    QFileSystemModel *m = list->model();
    QTRY_COMPARE(m->rowCount(m->index(list->folder())), expectedRows);
}

// Reads the settings file on every call rather than caching, so each check sees what has been
// written up to that moment.
QString lastOpenPath()
{
    return Settings::read(Settings::file(), Settings::LastOpenPath);
}

} // namespace

class TestFileBrowsers : public QObject
{
    Q_OBJECT

  private slots:
    void filters_data();
    void filters();
    void fileNameFieldShowsSelection();
    void openButton_data();
    void openButton();
    void doubleClicks();
    void lastFolderIsShared();
    void explorerWritesNothingAtExit();
    void showFileExplorerToggles();
};

// Each row pairs an index into the explorer's filter combo with the sorted names that filter
// should leave. The folder "sub" appears in every row, so folders pass every filter, while "noext"
// appears only under index 6.
void TestFileBrowsers::filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all web files") << 0 << QStringList{"a.html", "b.htm", "d.js", "sub"};
    QTest::newRow("css only") << 4 << QStringList{"c.css", "sub"};
    QTest::newRow("text files") << 5 << QStringList{"e.txt", "sub"};
    QTest::newRow("all files") << 6
                               << QStringList{"a.html", "b.htm", "c.css", "d.js", "e.txt", "noext", "sub"};
}

void TestFileBrowsers::filters()
{
    QFETCH(int, filter);
    QFETCH(QStringList, shown);
    // Six files with distinct extensions plus one sub-folder give the expected counts, for example
    // 7 rows under index 6 and 2 under index 4.
    FrameFixture f;
    for (const char *name : {"a.html", "b.htm", "c.css", "d.js", "e.txt", "noext"})
        f.env.writeFile(QStringLiteral("site/%1").arg(QLatin1String(name)), "x");
    QDir(f.env.root()).mkpath(QStringLiteral("site/sub"));
    FileExplorerDock *ex = f.frame->explorer();
    QVERIFY(ex);
    ex->fileList()->setFolder(f.env.path(QStringLiteral("site")));
    ex->filterCombo()->setCurrentIndex(filter);
    // Ties the combo's index to the order of explorerFilters(), so reordering that list changes
    // which rows filters_data must expect.
    QCOMPARE(ex->filterCombo()->currentText(), explorerFilters().at(filter).description);
    // Waiting for the filtered row count first makes the name comparison run only once the model
    // holds the complete filtered set.
    waitLoaded(ex->fileList(), int(shown.size()));
    QCOMPARE(shownNames(ex->fileList()), shown);
}

void TestFileBrowsers::fileNameFieldShowsSelection()
{
    FrameFixture f;
    f.env.writeFile(QStringLiteral("site/one.html"), "1");
    f.env.writeFile(QStringLiteral("site/two.html"), "2");
    QDir(f.env.root()).mkpath(QStringLiteral("site/folder"));
    OpenFileDialog dlg(f.frame);
    dlg.fileList()->setFolder(f.env.path(QStringLiteral("site")));
    waitLoaded(dlg.fileList(), 3);
    // The field follows the list's order: wait for the sorted rows (a slow run sees them late).
    QTRY_COMPARE(rowNames(dlg.fileList()), (QStringList{QStringLiteral("folder"), QStringLiteral("one.html"),
                                                        QStringLiteral("two.html")}));
    // The selection is made in reverse order, but the field lists the names in list order, each in
    // double quotes and separated by a space. The QTRY_COMPARE above guarantees that order is
    // folder, one.html, two.html.
    dlg.fileList()->selectNames({QStringLiteral("two.html"), QStringLiteral("one.html")});
    QCOMPARE(dlg.fileNameEdit()->text(), QStringLiteral("\"one.html\" \"two.html\""));
    // A single selected file appears without quotes.
    dlg.fileList()->selectNames({QStringLiteral("two.html")});
    QCOMPARE(dlg.fileNameEdit()->text(), QStringLiteral("two.html"));
    // A folder alone is no file: the field keeps its text.
    dlg.fileList()->selectNames({QStringLiteral("folder")});
    QCOMPARE(dlg.fileNameEdit()->text(), QStringLiteral("two.html"));
}

// select is what gets selected in the list; opened is the titles of the windows afterwards, in
// creation order. Selecting b then a opens a then b, folders are skipped, and an empty selection
// opens nothing.
void TestFileBrowsers::openButton_data()
{
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("two files, list order")
        << QStringList{"b.html", "a.html"} << QStringList{"a.html", "b.html"};
    QTest::newRow("files and a folder") << QStringList{"a.html", "folder"} << QStringList{"a.html"};
    QTest::newRow("only a folder") << QStringList{"folder"} << QStringList();
    QTest::newRow("nothing selected") << QStringList() << QStringList();
}

void TestFileBrowsers::openButton()
{
    QFETCH(QStringList, select);
    QFETCH(QStringList, opened);
    FrameFixture f;
    f.env.writeFile(QStringLiteral("site/a.html"), "A");
    f.env.writeFile(QStringLiteral("site/b.html"), "B");
    QDir(f.env.root()).mkpath(QStringLiteral("site/folder"));
    OpenFileDialog dlg(f.frame);
    dlg.fileList()->setFolder(f.env.path(QStringLiteral("site")));
    waitLoaded(dlg.fileList(), 3);
    // Files open in the list's order: wait for the sorted rows (a slow run sees them late).
    QTRY_COMPARE(rowNames(dlg.fileList()),
                 (QStringList{QStringLiteral("folder"), QStringLiteral("a.html"), QStringLiteral("b.html")}));
    dlg.fileList()->selectNames(select);
    dlg.openButton()->click();
    // The dialog reports Accepted even when nothing or only a folder is selected, so an accept
    // does not mean a document opened.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QStringList titles;
    for (DocumentWindow *doc : f.frame->documents())
        titles << doc->windowTitle();
    QCOMPARE(titles, opened);
    // Documents opened from the dialog start unmodified.
    for (DocumentWindow *doc : f.frame->documents())
        QVERIFY(!doc->editor()->hasUnsavedChanges());
}

void TestFileBrowsers::doubleClicks()
{
    FrameFixture f;
    const QString file = f.env.writeFile(QStringLiteral("site/page.html"), "P");
    QDir(f.env.root()).mkpath(QStringLiteral("site/inner"));
    FileExplorerDock *ex = f.frame->explorer();
    ShellFileList *list = ex->fileList();
    list->setFolder(f.env.path(QStringLiteral("site")));
    waitLoaded(list, 2);
    // A file opens in a new window, even twice; the explorer stays.
    const QModelIndex fileIndex = list->model()->index(file);
    // Emitting the view's doubleClicked signal directly avoids simulating the mouse. Two
    // double-clicks on the same file give two document windows, not one reused window.
    emit list->currentView()->doubleClicked(fileIndex);
    emit list->currentView()->doubleClicked(fileIndex);
    QCOMPARE(f.frame->documentCount(), 2);
    QCOMPARE(f.active()->fileName(), file);
    QVERIFY(!ex->isHidden());
    // A folder is entered.
    emit list->currentView()->doubleClicked(list->model()->index(f.env.path(QStringLiteral("site/inner"))));
    QCOMPARE(list->folder(), f.env.path(QStringLiteral("site/inner")));
    // Entering a folder opens no document, so the count stays at 2.
    QCOMPARE(f.frame->documentCount(), 2);
}

void TestFileBrowsers::lastFolderIsShared()
{
    FrameFixture f;
    QDir(f.env.root()).mkpath(QStringLiteral("one"));
    QDir(f.env.root()).mkpath(QStringLiteral("two"));
    // syncOptionChecks refreshes the ShowExplorer check mark from the frame's state, and it is
    // called before each trigger here so the toggle starts from the current state.
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger(); // close the explorer open since start
    {
        // The inner scope destroys the dialog before lastOpenPath is read.
        OpenFileDialog dlg(f.frame);
        dlg.fileList()->setFolder(f.env.path(QStringLiteral("one")));
        dlg.cancelButton()->click(); // Cancel still remembers the folder
    }
    QCOMPARE(lastOpenPath(), f.env.path(QStringLiteral("one")));
    // The explorer shown next starts there...
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger();
    // Polled rather than compared once, because the fresh explorer's folder may be applied after
    // the trigger returns.
    QTRY_COMPARE(f.frame->explorer()->fileList()->folder(), f.env.path(QStringLiteral("one")));
    // ...and the reverse: the explorer closing in "two" sends the browser there.
    f.frame->explorer()->fileList()->setFolder(f.env.path(QStringLiteral("two")));
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger();
    // A dialog built after the explorer closed starts in the folder the explorer left. Its folder
    // is compared without waiting, so it is already set when construction ends.
    OpenFileDialog dlg(f.frame);
    QCOMPARE(dlg.fileList()->folder(), f.env.path(QStringLiteral("two")));
}

void TestFileBrowsers::explorerWritesNothingAtExit()
{
    FrameFixture f;
    QDir(f.env.root()).mkpath(QStringLiteral("kept"));
    QDir(f.env.root()).mkpath(QStringLiteral("wandered"));
    IniFile ini = Settings::file();
    // Seeds LastOpenPath directly, then moves the explorer elsewhere. If the exit wrote the
    // explorer's folder, the read after restart would give "wandered" instead of "kept".
    QVERIFY(Settings::write(ini, Settings::LastOpenPath, f.env.path(QStringLiteral("kept"))));
    f.frame->explorer()->fileList()->setFolder(f.env.path(QStringLiteral("wandered")));
    f.restart();
    QCOMPARE(lastOpenPath(), f.env.path(QStringLiteral("kept")));
    // The explorer was open at exit, so it opens again, docked, in the remembered folder.
    QVERIFY(f.frame->explorer());
    QTRY_COMPARE(f.frame->explorer()->fileList()->folder(), f.env.path(QStringLiteral("kept")));
    QVERIFY(f.frame->explorerDocked());
}

void TestFileBrowsers::showFileExplorerToggles()
{
    FrameFixture f;
    QDir(f.env.root()).mkpath(QStringLiteral("here"));
    QVERIFY(f.frame->explorerOpen());
    f.frame->syncOptionChecks();
    QVERIFY(f.frame->action(Cmd::ShowExplorer)->isChecked());
    f.frame->explorer()->fileList()->setFolder(f.env.path(QStringLiteral("here")));
    f.frame->action(Cmd::ShowExplorer)->trigger(); // closes
    QVERIFY(!f.frame->explorerOpen());
    QVERIFY(f.frame->explorer()->isHidden());
    QCOMPARE(lastOpenPath(), f.env.path(QStringLiteral("here")));
    // Closing writes ExplorerDock as well as the folder; it reads true here because the explorer
    // was docked.
    QVERIFY(Settings::read(Settings::file(), Settings::ExplorerDock));
    f.frame->syncOptionChecks();
    QVERIFY(!f.frame->action(Cmd::ShowExplorer)->isChecked());
    f.frame->action(Cmd::ShowExplorer)->trigger(); // a fresh explorer, docked again, in the same folder
    QVERIFY(f.frame->explorerOpen());
    QVERIFY(!f.frame->explorer()->isHidden());
    QVERIFY(f.frame->explorerDocked());
    QTRY_COMPARE(f.frame->explorer()->fileList()->folder(), f.env.path(QStringLiteral("here")));

    // Floating at close: the next one floats.
    f.frame->explorer()->setFloating(true);
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger();
    // Closing while floating writes ExplorerDock as false, and the next open reads that value back
    // and floats.
    QVERIFY(!Settings::read(Settings::file(), Settings::ExplorerDock));
    f.frame->syncOptionChecks();
    f.frame->action(Cmd::ShowExplorer)->trigger();
    QVERIFY(f.frame->explorer()->isFloating());
    QVERIFY(!f.frame->explorerDocked());
}

QTEST_MAIN(TestFileBrowsers)
#include "tst_filebrowsers.moc"
