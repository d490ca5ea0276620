/*
 * Drives the main frame's Find in files, Replace in files and site-check commands end to end
 * through a frame fixture whose prompt queue answers each dialog with a scripted function. Each
 * test writes files under the environment's "site" folder, runs a command, and then inspects the
 * results dock's model, totals and buttons, the disk, or open editor windows. The search helper
 * queues the dialog answer before it triggers the command, because the modal dialog takes its
 * answer as soon as it opens. The rows helper flattens the two-level results model into strings,
 * so a whole result list can be compared at once.
 */
#include "core/commands.h"
#include "framefixture.h"
#include "shell/fileexplorerdock.h"
#include "shell/problemsdock.h"
#include "site/findinfilesdialog.h"
#include "site/searchresultsdock.h"
#include "site/searchresultsmodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

namespace
{

// A scripted answer for the Find/Replace in files dialog: fills it and presses OK.
std::function<int(QDialog *)> fillFindDialog(const QString &text, const QString &folder, bool regex = false,
                                             const QString &replacement = QString())
{
    // The function captures its arguments by value, so it stays valid after the caller's strings
    // are gone. It sets every field the dialog reads, so nothing left from an earlier search leaks
    // into this one.
    return [=](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(text);
        d->findChild<QLineEdit *>(QStringLiteral("Folder"))->setText(folder);
        // The default patterns go in every time, so the set of files searched does not depend on
        // whatever the dialog showed before.
        d->findChild<QLineEdit *>(QStringLiteral("Patterns"))->setText(defaultFilePatterns());
        d->findChild<QLineEdit *>(QStringLiteral("ReplaceText"))->setText(replacement);
        auto *box = d->findChild<QCheckBox *>(QStringLiteral("RegularExpression"));
        box->setChecked(regex);
        d->findChild<QCheckBox *>(QStringLiteral("MatchCase"))->setChecked(false);
        d->findChild<QCheckBox *>(QStringLiteral("WholeWords"))->setChecked(false);
        d->findChild<QCheckBox *>(QStringLiteral("Subfolders"))->setChecked(true);
        // The dialog's own result is returned rather than a fixed Accepted, because the dialog can
        // refuse an accept, as refusedQueries shows.
        d->accept();
        return d->result();
    };
}

// "path (n)" per file ("path (n, open)" for one searched in its window), then " line: text"
// per line, in the list's order.
QStringList rows(const SearchResultsModel *m)
{
    QStringList out;
    for (int f = 0; f < m->rowCount(); ++f) {
        const QModelIndex file = m->index(f, SearchResultsModel::TextColumn);
        // Each file row must begin with its relative path. If it does not, a one-entry list naming
        // the bad row is returned, so the comparison failure shows that row instead of a
        // misleading list.
        if (!file.data().toString().startsWith(m->relativePath(f)))
            return {QStringLiteral("the row does not show its path: ") + file.data().toString()};
        // The number is the file's match count, not its line count: a.html, with three matches on
        // two lines, gives "a.html (3)".
        out << QStringLiteral("%1 (%2%3)")
                   .arg(m->relativePath(f))
                   .arg(m->file(f).result.matchCount())
                   .arg(m->file(f).inEditor ? QStringLiteral(", open") : QString());
        // Line rows are children of the file's column-0 index; each child gives its line number
        // from LineColumn and its text from TextColumn.
        for (int l = 0; l < m->rowCount(m->index(f, 0)); ++l) {
            const QModelIndex parent = m->index(f, 0);
            out << QStringLiteral(" %1: %2").arg(
                m->index(l, SearchResultsModel::LineColumn, parent).data().toString(),
                m->index(l, SearchResultsModel::TextColumn, parent).data().toString());
        }
    }
    return out;
}

// Builds UTF-16 little-endian bytes behind a leading byte order mark, low byte first for each code
// unit, to give the search a file that is not in an 8-bit encoding.
QByteArray utf16le(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        out += char(c.unicode() & 0xff);
        out += char(c.unicode() >> 8);
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as one test, and each slot builds its own fixture, so no test
// sees another's files or results.
class TestSiteSearch : public QObject
{
    Q_OBJECT

  private:
    // Adds the frame's search results dock, fetched once at construction, to the frame fixture.
    struct SearchFixture : FrameFixture {
        SearchResultsDock *dock = nullptr;
        SearchFixture() { dock = frame->searchResultsDock(); }
        // Runs Find (or Replace) in files through the frame's command and waits for the end.
        bool search(const QString &text, bool regex = false, const QString &replacement = QString())
        {
            // The answer is queued before the trigger because the modal dialog consumes it the
            // moment it opens.
            env.prompts.dialogAnswers
                << fillFindDialog(text, env.path(QStringLiteral("site")), regex, replacement);
            // The spy is made before the trigger, so a finish signal emitted while the command
            // runs is still recorded.
            QSignalSpy done(dock, &SearchResultsDock::searchFinished);
            // A null replacement selects Find in files. Any non-null string, even an empty one,
            // selects Replace in files.
            frame->action(QLatin1String(replacement.isNull() ? Cmd::FindInFiles : Cmd::ReplaceInFiles))
                ->trigger();
            // The search can finish inside trigger(), before wait() starts, and then wait() times
            // out. A signal the spy has already recorded still counts as finished.
            return done.wait(10000) || !done.isEmpty();
        }
    };

  private slots:
    // Files are read as opening reads them; what cannot be searched is counted, not fatal.
    void resultsGroupedByFile()
    {
        SearchFixture f;
        f.env.writeFile(QStringLiteral("site/a.html"),
                        "<p>Menu</p>\r\n<p>none</p>\r\n<p>menu and MENU</p>\r\n");
        f.env.writeFile(QStringLiteral("site/sub/b.htm"), "x\ny menu\n");
        f.env.writeFile(QStringLiteral("site/c.css"), "body {}\n");
        f.env.writeFile(QStringLiteral("site/old.txt"), "caf\xE9 menu\r\n"); // Windows-1252
        f.env.writeFile(QStringLiteral("site/wide.html"), utf16le(QStringLiteral("th\u00e9\r\nmenu")));
        // The explicit length of 7 keeps the zero bytes, which the literal alone would cut off at
        // the first zero.
        f.env.writeFile(QStringLiteral("site/pic.js"), QByteArray("menu\0\0\0", 7)); // binary
        f.env.writeFile(QStringLiteral("site/notes.md"), "menu\n");                  // not a pattern
        QVERIFY(f.search(QStringLiteral("menu")));
        QCOMPARE(
            rows(f.dock->model()),
            QStringList({"a.html (3)", " 1: <p>Menu</p>", " 3: <p>menu and MENU</p>", "old.txt (1)",
                         " 1: caf\u00e9 menu", "sub/b.htm (1)", " 2: y menu", "wide.html (1)", " 2: menu"}));
        // Seven files were written. notes.md is outside the patterns and pic.js is the one
        // skipped, leaving five searched: a.html, sub/b.htm, c.css, old.txt and wide.html.
        QCOMPARE(f.dock->totals().skipped, 1);
        QCOMPARE(f.dock->totals().filesSearched, 5);
        // The total of 6 is three in a.html plus one each in old.txt, sub/b.htm and wide.html; the
        // dock's title reports the same number.
        QCOMPARE(f.dock->model()->matchCount(), 6);
        QVERIFY2(f.dock->windowTitle().contains(QLatin1String("6 match")), qPrintable(f.dock->windowTitle()));
        QVERIFY(f.dock->isVisible());
        // Stop is disabled once the search has ended.
        QVERIFY(!f.dock->stopButton()->isEnabled());
        // The matches of a line are marked where they are.
        const QModelIndex parent = f.dock->model()->index(0, 0);
        const auto marks = f.dock->model()
                               ->index(1, SearchResultsModel::TextColumn, parent)
                               .data(SearchResultsModel::MarksRole)
                               .value<QList<QPoint>>();
        // In that line the two matches start at offsets 3 and 12 and are 4 characters long, which
        // is what the two points hold.
        QCOMPARE(marks, QList<QPoint>({{3, 4}, {12, 4}}));

        // A new search replaces the results.
        QVERIFY(f.search(QStringLiteral("none")));
        // Only "none" matches, and no row from the "menu" search remains.
        QCOMPARE(rows(f.dock->model()), QStringList({"a.html (1)", " 2: <p>none</p>"}));
    }

    // An open document is searched as it stands in its window, and a result opens its place.
    void openDocumentsAndGoingToAResult()
    {
        SearchFixture f;
        const QString path = f.env.writeFile(QStringLiteral("site/page.html"), "one\r\ntwo\r\n");
        f.env.writeFile(QStringLiteral("site/other.html"), "a\nb\nthe word here\n");
        DocumentWindow *doc = f.frame->openDocument(path);
        QVERIFY(doc);
        doc->editor()->setCaretOffset(10);
        doc->editor()->replaceSelection(QStringLiteral("three word\r\n"));
        QVERIFY(f.search(QStringLiteral("word")));
        // page.html's match comes from the window's text and is flagged open; that line exists
        // nowhere on disk.
        QCOMPARE(rows(f.dock->model()), QStringList({"other.html (1)", " 3: the word here",
                                                     "page.html (1, open)", " 3: three word"}));
        // Opening the other file selects its match.
        const int before = f.frame->documentCount();
        QTreeView *view = f.dock->view();
        const QModelIndex line =
            f.dock->model()->index(0, SearchResultsModel::TextColumn, f.dock->model()->index(0, 0));
        // Emitting the view's activated signal does what Enter or a double click on the row would
        // do.
        emit view->activated(line);
        QCOMPARE(f.frame->documentCount(), before + 1);
        DocumentWindow *other = f.frame->activeDocument();
        QVERIFY(other->fileName().endsWith(QLatin1String("other.html")));
        QCOMPARE(other->editor()->selectionText(), QStringLiteral("word"));
        // caretLine counts from zero, so the third line reads 2.
        QCOMPARE(other->editor()->caretLine(), 2);
        // The open one comes to the front; no second window.
        emit view->activated(
            f.dock->model()->index(0, SearchResultsModel::TextColumn, f.dock->model()->index(1, 0)));
        // Activating page.html's match reuses its existing window: the count stays at before + 1,
        // and doc becomes active with the match selected.
        QCOMPARE(f.frame->documentCount(), before + 1);
        QCOMPARE(f.frame->activeDocument(), doc);
        QCOMPARE(doc->editor()->selectionText(), QStringLiteral("word"));
    }

    // A line number is shown whole, however far down the file, with its box in a replace.
    void lineNumbersShownWhole_data()
    {
        // Each row runs the test once, as a plain search and as a replace, whose line rows also
        // carry a check box.
        QTest::addColumn<bool>("replace");
        QTest::newRow("search") << false;
        QTest::newRow("replace") << true;
    }
    void lineNumbersShownWhole()
    {
        QFETCH(bool, replace);
        SearchFixture f;
        // A fixed frame size makes the column width the dock gets independent of the default
        // window size.
        f.frame->resize(900, 700);
        f.env.writeFile(QStringLiteral("site/short.html"), "menu\n");
        QByteArray lines;
        for (int i = 1; i < 1234567; ++i)
            lines += "\n";
        f.env.writeFile(QStringLiteral("site/long.html"), lines + "menu\n");
        QVERIFY(f.search(QStringLiteral("menu"), false, replace ? QStringLiteral("list") : QString()));
        QTreeView *view = f.dock->view();
        const SearchResultsModel *m = f.dock->model();
        // long.html sorts before short.html, so it is file 0.
        QCOMPARE(m->relativePath(0), QStringLiteral("long.html"));
        const QModelIndex far = m->index(0, SearchResultsModel::LineColumn, m->index(0, 0));
        QCOMPARE(far.data().toInt(), 1234567);
        view->scrollTo(far);
        // The option is built the way the view paints this cell: the view's font, a display role,
        // and in replace mode a check indicator, so the delegate's size hint counts the box as
        // well.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.features |= QStyleOptionViewItem::HasDisplay;
        if (replace)
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const int needed = view->itemDelegateForIndex(far)->sizeHint(option, far).width();
        // The cell's visible width must be at least that hint, or the number would not fit whole.
        QVERIFY2(view->visualRect(far).width() >= needed,
                 qPrintable(QStringLiteral("%1 px for a cell that needs %2")
                                .arg(view->visualRect(far).width())
                                .arg(needed)));
    }

    // Stop ends the search at once; nothing found later comes in.
    void stopEndsAtOnce()
    {
        SearchFixture f;
        // 400 files of about 2000 bytes each keep the search running long enough to still be in
        // progress right after the trigger.
        for (int i = 0; i < 400; ++i)
            f.env.writeFile(QStringLiteral("site/p%1.html").arg(i), QByteArray(2000, 'x') + " menu\n");
        // The command is triggered here directly rather than through search(), which would wait
        // for the end.
        f.env.prompts.dialogAnswers << fillFindDialog(QStringLiteral("menu"),
                                                      f.env.path(QStringLiteral("site")));
        QSignalSpy done(f.dock, &SearchResultsDock::searchFinished);
        f.frame->action(QLatin1String(Cmd::FindInFiles))->trigger();
        QVERIFY(f.dock->isSearching());
        QVERIFY(f.dock->stopButton()->isEnabled());
        f.dock->stopButton()->click();
        // Clicking Stop emits searchFinished exactly once before click() returns, with no event
        // loop run in between.
        QCOMPARE(done.size(), 1);
        QVERIFY(!f.dock->isSearching());
        QVERIFY(f.dock->totals().stopped);
        QVERIFY2(f.dock->windowTitle().contains(QLatin1String("stopped")), qPrintable(f.dock->windowTitle()));
        const int shown = f.dock->model()->fileCount();
        QTest::qWait(300); // time for late results to arrive, were they not dropped
        QCOMPARE(f.dock->model()->fileCount(), shown);
        // Fewer than 400 files shown means the stop cut the search short.
        QVERIFY(shown < 400);
    }

    // A query the dialog refuses keeps the dialog from being accepted. The answer tries an invalid
    // regular expression first, then a missing folder, and records the Problem label's text after
    // each attempt.
    void refusedQueries()
    {
        SearchFixture f;
        f.env.writeFile(QStringLiteral("site/a.html"), "x");
        QString problem;
        f.env.prompts.dialogAnswers << [&](QDialog *d) {
            fillFindDialog(QStringLiteral("a("), f.env.path(QStringLiteral("site")), true)(d);
            problem = d->findChild<QLabel *>(QStringLiteral("Problem"))->text();
            // first holds the result of the first accept, taken before the fields are changed.
            const int first = d->result();
            // And a folder that is not there.
            d->findChild<QCheckBox *>(QStringLiteral("RegularExpression"))->setChecked(false);
            d->findChild<QLineEdit *>(QStringLiteral("Folder"))
                ->setText(f.env.path(QStringLiteral("nowhere")));
            d->accept();
            // The two messages are joined with "|" so that each can be found by the checks below.
            problem += QLatin1Char('|') + d->findChild<QLabel *>(QStringLiteral("Problem"))->text();
            // Accepted is reported if either accept went through, so a wrongly accepted query
            // would show up as a search starting.
            return first == QDialog::Accepted || d->result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                                                  : int(QDialog::Rejected);
        };
        f.frame->action(QLatin1String(Cmd::FindInFiles))->trigger();
        QVERIFY2(problem.startsWith(QLatin1String("Invalid regular expression")), qPrintable(problem));
        QVERIFY2(problem.contains(QLatin1String("does not exist")), qPrintable(problem));
        // With both queries refused, no search starts and the results dock stays hidden.
        QVERIFY(!f.dock->isSearching());
        QVERIFY(f.dock->isHidden());
    }

    // Replace: only the checked changes, only the replaced bytes, nothing changed since the preview.
    void replaceAfterPreview()
    {
        SearchFixture f;
        const QString lf =
            f.env.writeFile(QStringLiteral("site/lf.html"), "caf\xC3\xA9 old\nold\nkeep old\n");
        const QString ansi = f.env.writeFile(QStringLiteral("site/ansi.htm"), "\xE9t\xE9 old\r\n");
        const QString later = f.env.writeFile(QStringLiteral("site/later.html"), "old\n");
        const QString open = f.env.writeFile(QStringLiteral("site/open.html"), "old one\r\nold two\r\n");
        // ansi.htm gets owner read and write plus group read only, so the check after the replace
        // can see that rewriting it keeps those bits.
        QFile::setPermissions(ansi,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        // A symbolic link into the folder and a file with a second name elsewhere.
        const QString target = f.env.writeFile(QStringLiteral("elsewhere/target.html"), "old\n");
        // Replacing must write through link.html into target.html and leave link.html a link.
        // hard.html shares its data with twin.html.
        QVERIFY(QFile::link(target, f.env.path(QStringLiteral("site/link.html"))));
        const QString twin = f.env.writeFile(QStringLiteral("elsewhere/twin.html"), "old twin\n");
        // ::link makes a hard link and returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(twin).constData(),
                        QFile::encodeName(f.env.path(QStringLiteral("site/hard.html"))).constData()),
                 0);
        DocumentWindow *doc = f.frame->openDocument(open);
        QVERIFY(doc);
        // o(l)d with n\1éw turns each "old" into "nléw", with the captured group supplying the l.
        QVERIFY(f.search(QStringLiteral("o(l)d"), true, QStringLiteral("n\\1\u00e9w")));
        SearchResultsModel *m = f.dock->model();
        // Six files match: ansi.htm, hard.html, later.html, lf.html, link.html and open.html. In
        // that sorted order, lf.html sits at index 3.
        QCOMPARE(m->fileCount(), 6);
        QVERIFY(f.dock->replaceButton()->isVisible() && f.dock->replaceButton()->isEnabled());
        // The preview: before and after, each line checked.
        const QModelIndex lfFile = m->index(3, 0);
        QCOMPARE(m->relativePath(3), QStringLiteral("lf.html"));
        // AfterColumn shows the line as the replacement would leave it.
        QCOMPARE(m->index(0, SearchResultsModel::AfterColumn, lfFile).data().toString(),
                 QStringLiteral("caf\u00e9 nl\u00e9w"));
        QCOMPARE(m->index(0, 0, lfFile).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Leave the third line of lf.html as it is.
        QVERIFY(m->setData(m->index(2, 0, lfFile), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(lfFile.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
        // later.html changes on disk after the preview.
        f.env.writeFile(QStringLiteral("site/later.html"), "old!\n");

        // later.html was rewritten after the preview, so its content no longer matches what was
        // previewed. Five files change and later.html is skipped. The seven matches are one each
        // in ansi.htm, hard.html and link.html, two in lf.html (its third line is unchecked) and
        // two in open.html.
        const ReplaceSummary s = f.dock->replaceChecked();
        QCOMPARE(s.files, 5);
        QCOMPARE(s.matches, 7);
        QVERIFY(QFileInfo(f.env.path(QStringLiteral("site/link.html"))).isSymLink());
        // Plain ASCII reads as Windows-1252, as on opening, and the new letter fits it.
        QCOMPARE(f.env.readFile(target), QByteArray("nl\xE9w\n"));
        QCOMPARE(f.env.readFile(twin), QByteArray("nl\xE9w twin\n"));
        QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/hard.html"))), QByteArray("nl\xE9w twin\n"));
        QCOMPARE(s.skipped.size(), 1);
        QVERIFY(s.skipped.first().contains(QLatin1String("later.html")));
        // Each file is written back in the encoding it was read in, so the same letter takes
        // different bytes in lf.html than in ansi.htm, and "keep old" is untouched.
        QCOMPARE(f.env.readFile(lf), QByteArray("caf\xC3\xA9 nl\xC3\xA9w\nnl\xC3\xA9w\nkeep old\n"));
        QCOMPARE(f.env.readFile(ansi), QByteArray("\xE9t\xE9 nl\xE9w\r\n"));
        // Owner, group and others as they were (0x0700 is "this user", which depends on who runs).
        QCOMPARE(QFile::permissions(ansi) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        // later.html keeps the content it was given after the preview.
        QCOMPARE(f.env.readFile(later), QByteArray("old!\n"));
        // The open document changed in its window, unsaved, in one undo step.
        QCOMPARE(f.env.readFile(open), QByteArray("old one\r\nold two\r\n"));
        // The window shows both matches replaced with CRLF kept, while the file on disk stays as
        // it was.
        QCOMPARE(doc->editor()->wholeText(), QStringLiteral("nl\u00e9w one\r\nnl\u00e9w two\r\n"));
        QVERIFY(doc->editor()->hasUnsavedChanges());
        // A single undo that restores the whole text shows the two replacements were made as one
        // step.
        doc->editor()->undo();
        QCOMPARE(doc->editor()->wholeText(), QStringLiteral("old one\r\nold two\r\n"));
        // The stale preview is gone.
        QCOMPARE(m->fileCount(), 0);
        QVERIFY(!f.dock->replaceButton()->isVisible());
    }

    // The Replace button tells what happened.
    void replaceButtonReports()
    {
        SearchFixture f;
        f.env.writeFile(QStringLiteral("site/a.html"), "old\n");
        QVERIFY(f.search(QStringLiteral("old"), false, QStringLiteral("new")));
        // Clicking the button, rather than calling replaceChecked, is what brings up the
        // information prompt.
        f.dock->replaceButton()->click();
        QCOMPARE(f.env.prompts.informations.size(), 1);
        QVERIFY(f.env.prompts.informations.first().startsWith(QLatin1String("Replaced 1 match")));
        QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/a.html"))), QByteArray("new\n"));
    }

    // Both commands sit in a document window's Edit menu, and Find in files answers Ctrl+Shift+F.
    void commandsInMenus()
    {
        DocFixture f;
        QVERIFY(f.doc->editMenu()->actions().contains(f.frame->action(QLatin1String(Cmd::FindInFiles))));
        QVERIFY(f.doc->editMenu()->actions().contains(f.frame->action(QLatin1String(Cmd::ReplaceInFiles))));
        QCOMPARE(f.frame->action(QLatin1String(Cmd::FindInFiles))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+F")));
        // The key reaches the command from the editor, and with no document open too.
        QTest::keyClick(f.ed, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        // The key, pressed on the editor widget, opened the dialog, so the editor does not swallow
        // the shortcut.
        QCOMPARE(f.env.prompts.dialogs, QStringList({"FindInFilesDialog"}));
        // Being among the frame's own actions is what lets the shortcut work without a document.
        QVERIFY(f.frame->actions().contains(f.frame->action(QLatin1String(Cmd::FindInFiles))));
    }

    // The dialog offers the last search's text (and a replace's replacement) again; a
    // one-line selection in the active document goes first.
    void lastSearchOfferedAgain()
    {
        SearchFixture f;
        f.env.writeFile(QStringLiteral("site/a.html"), "<p>old menu</p>\n");
        // A regex replace followed by a plain find makes "menu" the last text. The replacement
        // "new" is kept from the replace.
        QVERIFY(f.search(QStringLiteral("o.d"), true, QStringLiteral("new")));
        QVERIFY(f.search(QStringLiteral("menu")));
        // Opens the dialog in the given mode, reads the fields it was filled with, and cancels.
        // The answer writes into shown by reference, which works because it runs inside trigger(),
        // before shownFields returns.
        const auto shownFields = [&f](bool replace) {
            FindInFilesFields shown;
            f.env.prompts.dialogAnswers << [&shown](QDialog *d) {
                shown = static_cast<FindInFilesDialog *>(d)->fields();
                return int(QDialog::Rejected);
            };
            f.frame->action(QLatin1String(replace ? Cmd::ReplaceInFiles : Cmd::FindInFiles))->trigger();
            return shown;
        };
        QCOMPARE(shownFields(false).text, QStringLiteral("menu"));
        const FindInFilesFields replace = shownFields(true);
        QCOMPARE(replace.text, QStringLiteral("menu"));
        QCOMPARE(replace.replacement, QStringLiteral("new"));
        // A cancelled dialog leaves the last search as it was.
        QCOMPARE(shownFields(false).text, QStringLiteral("menu"));

        DocumentWindow *doc = f.frame->newDocument();
        // In "<p>title</p>\r\nnext", caret offset 3 with length 5 selects "title", all on one
        // line.
        doc->editor()->loadUtf8("<p>title</p>\r\nnext");
        doc->editor()->setCaretOffset(3);
        doc->editor()->setSelectionLength(5);
        QCOMPARE(shownFields(false).text, QStringLiteral("title"));
        // A selection over a line break is no text to look for.
        doc->editor()->setCaretOffset(3);
        // Offsets 3 through 14 run across the CRLF into "next", so the selection is ignored and
        // the last search's text comes back.
        doc->editor()->setSelectionLength(12);
        QCOMPARE(shownFields(false).text, QStringLiteral("menu"));
    }

    // The explorer's menu on a folder: Find and Replace in files open the dialog on that
    // folder, in their own mode, and search it.
    void folderMenuSearches_data()
    {
        // Each row gives the folder menu entry's object name and whether it should open the dialog
        // in replace mode.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("replace");
        QTest::newRow("find") << "FindInFolder" << false;
        QTest::newRow("replace") << "ReplaceInFolder" << true;
    }

    void folderMenuSearches()
    {
        QFETCH(QString, entry);
        QFETCH(bool, replace);
        SearchFixture f;
        // One file is in the chosen folder and one in its parent; only the first may be found.
        f.env.writeFile(QStringLiteral("site/inner/a.html"), "<p>menu</p>\n");
        f.env.writeFile(QStringLiteral("site/b.html"), "<p>menu</p>\n");
        const QString folder = f.env.path(QStringLiteral("site/inner"));
        QMenu menu;
        f.frame->explorer()->fillFolderMenu(&menu, folder);
        QAction *action = menu.findChild<QAction *>(entry);
        QVERIFY(action);
        QVERIFY(menu.actions().contains(action));
        FindInFilesFields shown;
        // The answer records the fields as the menu filled them, then sets only the search and
        // replacement text, keeping the folder and the mode.
        f.env.prompts.dialogAnswers << [&](QDialog *d) {
            shown = static_cast<FindInFilesDialog *>(d)->fields();
            d->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("menu"));
            d->findChild<QLineEdit *>(QStringLiteral("ReplaceText"))->setText(QStringLiteral("list"));
            d->accept();
            return d->result();
        };
        QSignalSpy done(f.dock, &SearchResultsDock::searchFinished);
        action->trigger();
        QCOMPARE(f.env.prompts.dialogs, QStringList({"FindInFilesDialog"}));
        // The folder is shown with native separators.
        QCOMPARE(shown.folder, QDir::toNativeSeparators(folder));
        QCOMPARE(shown.replace, replace);
        // As in search(), a finish that came during the trigger counts as done.
        QVERIFY(done.wait(10000) || !done.isEmpty());
        // Only the folder's own file; a replace waits for its preview to be accepted.
        QCOMPARE(f.dock->model()->fileCount(), 1);
        QCOMPARE(f.dock->model()->relativePath(0), QStringLiteral("a.html"));
        QCOMPARE(f.dock->replaceButton()->isVisible(), replace);
        // The file is unchanged in either mode, since a replace stops at its preview.
        QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/inner/a.html"))),
                 QByteArray("<p>menu</p>\n"));
    }

    // Each entry of the folder menu is reached by a letter of its own.
    void folderMenuAccelerators()
    {
        FrameFixture f;
        QMenu menu;
        f.frame->explorer()->fillFolderMenu(&menu, f.env.path(QStringLiteral("site")));
        QSet<QChar> letters;
        for (const QAction *a : menu.actions()) {
            // Each entry must have an & followed by a character, and that character, lowercased,
            // must differ from every other entry's.
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
            const QChar letter = a->text().at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters.insert(letter);
        }
        // Three entries in all, each with its own letter.
        QCOMPARE(letters.size(), 3);
    }

    // "Check site..." on a folder asks for the site's folder with that one filled in, and checks it.
    void folderMenuChecksSite()
    {
        FrameFixture f;
        // inner/a.html links to a missing page, so it has a problem to report; b.html lies outside
        // the checked folder.
        f.env.writeFile(QStringLiteral("site/inner/a.html"), "<p><a href=\"gone.html\">x</a></p>\n");
        f.env.writeFile(QStringLiteral("site/b.html"), "<p>b</p>\n");
        const QString folder = f.env.path(QStringLiteral("site/inner"));
        QMenu menu;
        f.frame->explorer()->fillFolderMenu(&menu, folder);
        QAction *action = menu.findChild<QAction *>(QStringLiteral("CheckFolderAsSite"));
        QVERIFY(action);
        QString shown;
        f.env.prompts.dialogAnswers << [&](QDialog *d) {
            // The Folder field is read before accepting, to see what the menu filled in.
            shown = d->findChild<QLineEdit *>(QStringLiteral("Folder"))->text();
            d->accept();
            return d->result();
        };
        ProblemsDock *dock = f.frame->problemsDock();
        QSignalSpy done(dock, &ProblemsDock::siteChecked);
        action->trigger();
        QCOMPARE(f.env.prompts.dialogs, QStringList({"CheckSiteDialog"}));
        QCOMPARE(shown, QDir::toNativeSeparators(folder));
        QVERIFY(done.wait(20000));
        QCOMPARE(dock->siteReport().folder, folder);
        // Only the one page in inner is checked; b.html in the parent is not counted.
        QCOMPARE(dock->siteReport().pages, 1);
        QCOMPARE(dock->list()->topLevelItemCount(), 1);
        // a.html is listed by its path relative to the checked folder.
        QCOMPARE(dock->list()->topLevelItem(0)->text(0), QStringLiteral("a.html"));
    }

    // The site check fills the Problems panel, grouped by page; a problem opens its place.
    void checkSite()
    {
        FrameFixture f;
        // index.html links to an anchor "team" that about.html lacks, and about.html shows an
        // image, gone.png, that is not on disk.
        f.env.writeFile(QStringLiteral("site/index.html"),
                        "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Home</title></head>\n<body>\n"
                        "<p><a href=\"about.html#team\">team</a></p>\n</body></html>\n");
        f.env.writeFile(
            QStringLiteral("site/about.html"),
            "<!DOCTYPE html>\n<html lang=\"en\"><head><title>About</title></head>\n<body>\n"
            "<p><a href=\"index.html\">home</a> <img src=\"gone.png\" alt=\"x\"></p>\n</body></html>\n");
        // The answer sets only the Folder field and accepts.
        f.env.prompts.dialogAnswers << [&](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("Folder"))->setText(f.env.path(QStringLiteral("site")));
            d->accept();
            return d->result();
        };
        ProblemsDock *dock = f.frame->problemsDock();
        QSignalSpy done(dock, &ProblemsDock::siteChecked);
        f.frame->action(QLatin1String(Cmd::CheckSite))->trigger();
        QVERIFY(done.wait(20000));
        QVERIFY(dock->showsSite());
        QTreeWidget *list = dock->list();
        QStringList groups;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            groups << list->topLevelItem(i)->text(0);
        // Groups are the pages sorted by name. Column 0 holds a row's label, and column 3 a
        // problem's message.
        QCOMPARE(groups, QStringList({"about.html", "index.html"}));
        QTreeWidgetItem *about = list->topLevelItem(0);
        QTreeWidgetItem *missing = nullptr;
        // The missing image is found by its message rather than its position, so other problems on
        // the page do not matter.
        for (int i = 0; i < about->childCount(); ++i) {
            if (about->child(i)->text(3).contains(QLatin1String("gone.png")))
                missing = about->child(i);
        }
        QVERIFY(missing);
        QCOMPARE(missing->text(0), QStringLiteral("line 4"));
        QTreeWidgetItem *index = list->topLevelItem(1);
        // The missing anchor is reported under the page that holds the link, not the page the
        // anchor should be in.
        QVERIFY(index->child(0)->text(3).startsWith(QLatin1String("No anchor \"team\"")));
        // Emitting itemActivated opens about.html and selects the missing file's name, as
        // activating the row would.
        emit list->itemActivated(missing, 0);
        DocumentWindow *doc = f.frame->activeDocument();
        QVERIFY(doc && doc->fileName().endsWith(QLatin1String("about.html")));
        QCOMPARE(doc->editor()->selectionText(), QStringLiteral("gone.png"));
        // Another document coming to the front leaves the site's results alone.
        QCoreApplication::processEvents();
        // Events from the window coming to the front have now run, so the check sees whatever they
        // changed.
        QCOMPARE(list->topLevelItemCount(), 2);
        // Checking the page goes back to the page's own problems.
        f.frame->action(QLatin1String(Cmd::CheckPage))->trigger();
        // The page command switches the panel away from the site's results.
        QVERIFY(!dock->showsSite());
    }
};

QTEST_MAIN(TestSiteSearch)
#include "tst_sitesearch.moc"
