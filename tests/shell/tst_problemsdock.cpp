#include "core/commands.h"
#include "framefixture.h"
#include "shell/problemsdock.h"
#include "site/sitecheckrunner.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <thread>

namespace
{

// The page has one broken link (line 4), one picture without ALT (line 5) and a markup error (line 6).
const char faultyPage[] =
    "<!DOCTYPE html>\r\n<html><head><title>T</title></head>\r\n<body>\r\n"
    "<p><a href=\"gone.htm\">x</a></p>\r\n<p><img src=\"here.png\"></p>\r\n<foo>y</foo>\r\n"
    "</body></html>\r\n";
const char cleanPage[] = "<!DOCTYPE html>\r\n<html><head><title>T</title></head>\r\n<body>\r\n"
                         "<p><a href=\"here.png\">x</a></p>\r\n</body></html>\r\n";

QStringList rows(const ProblemsDock *dock)
{
    QStringList out;
    QTreeWidget *list = dock->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        out << QStringLiteral("%1|%2|%3|%4").arg(item->text(0), item->text(1), item->text(2), item->text(3));
    }
    return out;
}

} // namespace

class TestProblemsDock : public QObject
{
    Q_OBJECT

  private:
    // A frame with one saved page open.
    struct PageFixture : FrameFixture {
        DocumentWindow *doc = nullptr;
        ProblemsDock *dock = nullptr;
        explicit PageFixture(const char *text)
        {
            env.writeFile(QStringLiteral("site/here.png"), "png");
            doc = frame->openDocument(env.writeFile(QStringLiteral("site/page.htm"), text));
            dock = frame->problemsDock();
            dock->setDelay(30);
            QCoreApplication::processEvents(); // the queued activation reaches the panel
        }
        // Runs the command and waits for its results.
        bool check()
        {
            QSignalSpy spy(dock, &ProblemsDock::checked);
            frame->action(QLatin1String(Cmd::CheckPage))->trigger();
            return spy.wait(10000);
        }
        bool marked(int line, int marker) const
        {
            return doc->editor()->markersAtLine(line - 1) & (1 << marker);
        }
        int indicatorAt(int offset, int indicator) const
        {
            SourceEditor *e = doc->editor();
            return int(e->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator,
                                        static_cast<long>(e->charToPos(offset))));
        }
    };

  private slots:
    void commandIsWired()
    {
        FrameFixture f;
        QAction *check = f.frame->action(QLatin1String(Cmd::CheckPage));
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("Check page"));
        QCOMPARE(check->shortcut(), QKeySequence(Qt::Key_F7));
        // F7 belongs to this command alone.
        for (QAction *a : f.frame->findChildren<QAction *>()) {
            if (a != check)
                QVERIFY2(!a->shortcuts().contains(QKeySequence(Qt::Key_F7)), qPrintable(a->objectName()));
        }
        QVERIFY(f.frame->findChild<QMenu *>(QStringLiteral("Options1"))->actions().contains(check));
        QVERIFY(f.frame->mainToolBar()->actions().contains(check));
        // Off while no document is open.
        f.frame->newDocument();
        QVERIFY(check->isEnabled());
        f.frame->closeAll();
        QTRY_VERIFY(!check->isEnabled());
        check->trigger();
        QVERIFY(f.frame->problemsDock()->list()->topLevelItemCount() == 0);
    }

    void listsEveryKindOfProblem()
    {
        PageFixture f(faultyPage);
        const QString before = f.doc->editor()->text();
        QVERIFY(f.check());
        QVERIFY(f.dock->isVisible());
        QCOMPARE(rows(f.dock), (QStringList{
                                   QStringLiteral("4|13|error|\"gone.htm\" does not exist"),
                                   QStringLiteral("5|4|warning|<IMG> without ALT text"),
                                   QStringLiteral("6|1|error|<foo> is not recognized!"),
                                   QStringLiteral("6|1|warning|discarding unexpected <foo>"),
                                   QStringLiteral("6|7|warning|discarding unexpected </foo>"),
                               }));
        QCOMPARE(f.dock->windowTitle(), QStringLiteral("Problems - 2 errors, 3 warnings"));
        // Marks in the margin and under the text.
        QVERIFY(f.marked(4, ProblemsDock::ErrorMarker));
        QVERIFY(f.marked(5, ProblemsDock::WarningMarker));
        QVERIFY(!f.marked(3, ProblemsDock::ErrorMarker) && !f.marked(3, ProblemsDock::WarningMarker));
        const int link = int(before.indexOf(QLatin1String("gone.htm")));
        QVERIFY(f.indicatorAt(link, ProblemsDock::ErrorIndicator));
        QVERIFY(!f.indicatorAt(link - 2, ProblemsDock::ErrorIndicator));
        // The check never touches the text.
        QCOMPARE(f.doc->editor()->text(), before);
        QVERIFY(!f.doc->editor()->isModified());
    }

    void listsNoProblemsOnACleanPage()
    {
        PageFixture f(cleanPage);
        QVERIFY(f.check());
        QCOMPARE(rows(f.dock), QStringList{QStringLiteral("|||No problems found")});
        QCOMPARE(f.dock->windowTitle(), QStringLiteral("Problems - no problems"));
        // The line is not a problem: activating it goes nowhere.
        f.doc->editor()->setCaretOffset(5);
        emit f.dock->list()->itemActivated(f.dock->list()->topLevelItem(0), 0);
        QCOMPARE(f.doc->editor()->caretOffset(), 5);
    }

    void untitledPageSaysSoOnce()
    {
        FrameFixture f;
        DocumentWindow *doc = f.frame->newDocument();
        QVERIFY(doc->isUntitled());
        QCoreApplication::processEvents();
        doc->editor()->loadUtf8(
            QByteArray(faultyPage).replace("</p>\r\n<p>", "<a href=\"x.htm\">x</a></p>\r\n<p>"));
        QSignalSpy spy(f.frame->problemsDock(), &ProblemsDock::checked);
        QTest::keyClick(doc->editor(), Qt::Key_F7);
        QVERIFY(spy.wait(10000));
        const QStringList found = rows(f.frame->problemsDock());
        QCOMPARE(found.filter(QStringLiteral("not been saved")).size(), 1);
        QCOMPARE(found.filter(QStringLiteral("does not exist")).size(), 0);
    }

    void activatingARowPutsTheCaretThere_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Enter") << true;
        QTest::newRow("double-click") << false;
    }

    void activatingARowPutsTheCaretThere()
    {
        QFETCH(bool, byKey);
        PageFixture f(faultyPage);
        QVERIFY(f.check());
        QTreeWidget *list = f.dock->list();
        QTreeWidgetItem *item = list->topLevelItem(2); // <foo> on line 6
        list->setCurrentItem(item);
        if (byKey) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QPoint at = list->visualItemRect(item).center();
            // As a real double-click arrives: a click, then the double-click and its release.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        const int expected = int(f.doc->editor()->text().indexOf(QLatin1String("<foo>")));
        QCOMPARE(f.doc->editor()->caretOffset(), expected);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.doc->editor()));
    }

    void checksAgainAfterTyping()
    {
        PageFixture f(cleanPage);
        QVERIFY(f.check());
        QCOMPARE(rows(f.dock).size(), 1);
        // Break the link: the list follows by itself once typing stops.
        SourceEditor *e = f.doc->editor();
        const int at = int(e->text().indexOf(QLatin1String("here.png")));
        QSignalSpy spy(f.dock, &ProblemsDock::checked);
        e->setCaretOffset(at);
        e->replaceSelection(QStringLiteral("t"));
        e->replaceSelection(QStringLiteral("h"));
        QVERIFY(spy.wait(10000));
        QCOMPARE(rows(f.dock), QStringList{QStringLiteral("4|13|error|\"thhere.png\" does not exist")});
        QVERIFY(f.marked(4, ProblemsDock::ErrorMarker));
        // The newest text wins: two quick edits, one list, for the second.
        spy.clear();
        e->replaceSelection(QStringLiteral("x"));
        e->replaceSelection(QStringLiteral("y"));
        QVERIFY(spy.wait(10000));
        QTest::qWait(200);
        QCOMPARE(rows(f.dock), QStringList{QStringLiteral("4|13|error|\"thxyhere.png\" does not exist")});
        // A second run replaces the list rather than adding to it.
        QVERIFY(f.check());
        QCOMPARE(rows(f.dock).size(), 1);
    }

    void closedPanelLeavesNoMarksAndChecksNothing()
    {
        PageFixture f(faultyPage);
        QVERIFY(f.check());
        QVERIFY(f.marked(4, ProblemsDock::ErrorMarker));
        f.dock->close();
        QVERIFY(!f.marked(4, ProblemsDock::ErrorMarker));
        QVERIFY(!f.indicatorAt(int(f.doc->editor()->text().indexOf(QLatin1String("gone.htm"))),
                               ProblemsDock::ErrorIndicator));
        QSignalSpy spy(f.dock, &ProblemsDock::checked);
        f.doc->editor()->replaceSelection(QStringLiteral("x"));
        QTest::qWait(150);
        QCOMPARE(spy.size(), 0);
        QVERIFY(!f.dock->isChecking());
    }

    void followsTheActiveDocument()
    {
        PageFixture f(faultyPage);
        QVERIFY(f.check());
        QVERIFY(f.marked(4, ProblemsDock::ErrorMarker));
        // Another document comes to the front: its own problems are listed, the first one's marks go.
        QSignalSpy spy(f.dock, &ProblemsDock::checked);
        DocumentWindow *other =
            f.frame->openDocument(f.env.writeFile(QStringLiteral("site/clean.htm"), cleanPage));
        QVERIFY(spy.wait(10000));
        QCOMPARE(f.frame->activeDocument(), other);
        QCOMPARE(rows(f.dock), QStringList{QStringLiteral("|||No problems found")});
        QVERIFY(!f.marked(4, ProblemsDock::ErrorMarker));
    }

    // Stop ends a site check at once; the pages checked so far keep their problems, marked as
    // a part; nothing of that check comes later, and the next check runs whole.
    void stopSiteCheck()
    {
        FrameFixture f;
        ProblemsDock *dock = f.frame->problemsDock();
        const int pages = 3000;
        // Every page lacks its title and links to the next page's anchor, which is there.
        for (int i = 0; i < pages; ++i)
            f.env.writeFile(QStringLiteral("site/p%1.html").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head></head><body>\n"
                                           "<p id=\"end\"><a href=\"p%1.html#end\">next</a></p>\n"
                                           "</body></html>\n")
                                .arg((i + 1) % pages, 4, 10, QLatin1Char('0'))
                                .toUtf8());
        f.env.writeFile(QStringLiteral("site/unused.png"), "png");
        const QString site = f.env.path(QStringLiteral("site"));

        // The workers wait at the 130th page until Stop is pressed: the check cannot end first,
        // and its progress at the 60th and 120th page is still on its way to the panel.
        QSemaphore reached;
        dock->siteRunner()->setPageHook([&reached](int done, int, const std::atomic_bool &stop) {
            if (done < 130)
                return;
            reached.release();
            while (!stop.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        QVERIFY(!dock->stopButton()->isEnabled());
        QSignalSpy done(dock, &ProblemsDock::siteChecked);
        dock->checkSite(site);
        QVERIFY(dock->isCheckingSite());
        QVERIFY(dock->stopButton()->isVisible());
        QVERIFY(dock->stopButton()->isEnabled());
        QCOMPARE(dock->stopButton()->text(), QStringLiteral("&Stop"));
        QVERIFY(reached.tryAcquire(1, 20000));
        dock->stopButton()->click();

        // Over before the click returns.
        QCOMPARE(done.size(), 1);
        QVERIFY(!dock->isCheckingSite());
        QVERIFY(!dock->stopButton()->isEnabled());
        const SiteReport &report = dock->siteReport();
        QVERIFY(report.cancelled);
        QCOMPARE(report.pages, pages);
        QVERIFY2(report.pagesChecked >= 130 && report.pagesChecked < 130 + 16,
                 qPrintable(QString::number(report.pagesChecked)));
        const QString title = dock->windowTitle();
        QVERIFY2(title.startsWith(QStringLiteral("Problems - site check stopped after %1 of 3000 pages: ")
                                      .arg(report.pagesChecked)),
                 qPrintable(title));
        QVERIFY(dock->statusLabel()->text().startsWith(QLatin1String("Stopped:")));
        // One group per page checked, each with its missing title; no anchor is taken for
        // missing in a page not read, and no file for unlinked when not every page was read.
        QTreeWidget *list = dock->list();
        QCOMPARE(list->topLevelItemCount(), report.pagesChecked);
        for (const SiteProblem &p : report.problems) {
            QVERIFY2(!p.message.startsWith(QLatin1String("No anchor")), qPrintable(p.message));
            QVERIFY(p.path.endsWith(QLatin1String(".html")));
        }
        QVERIFY(report.orphans.isEmpty());

        // Nothing of the stopped check comes later.
        QTest::qWait(300);
        QCOMPARE(done.size(), 1);
        QCOMPARE(dock->windowTitle(), title);
        QCOMPARE(list->topLevelItemCount(), report.pagesChecked);

        // Checked again, the site is checked whole.
        dock->siteRunner()->setPageHook({});
        dock->checkSite(site);
        QVERIFY(dock->stopButton()->isEnabled());
        QVERIFY(done.wait(60000));
        QCOMPARE(done.size(), 2);
        QVERIFY(!dock->siteReport().cancelled);
        QCOMPARE(dock->siteReport().pagesChecked, pages);
        QCOMPARE(dock->siteReport().orphans, QStringList({f.env.path(QStringLiteral("site/unused.png"))}));
        QCOMPARE(list->topLevelItemCount(), pages + 1);
        QVERIFY2(dock->windowTitle().startsWith(QLatin1String("Problems - site of 3000 pages: ")),
                 qPrintable(dock->windowTitle()));
        QVERIFY(!dock->stopButton()->isEnabled());
        QVERIFY(!dock->statusLabel()->text().startsWith(QLatin1String("Stopped:")));

        // The page's own check takes over again, without the site's Stop.
        f.frame->openDocument(f.env.writeFile(QStringLiteral("other/page.htm"), cleanPage));
        QSignalSpy checked(dock, &ProblemsDock::checked);
        f.frame->action(QLatin1String(Cmd::CheckPage))->trigger();
        QVERIFY(checked.wait(10000));
        QVERIFY(!dock->showsSite());
        QVERIFY(!dock->stopButton()->isVisible());
        QVERIFY(dock->windowTitle().startsWith(QLatin1String("Problems - ")));
        QVERIFY(!dock->windowTitle().contains(QLatin1String("site")));
    }

    void panelStatePersists()
    {
        PageFixture f(cleanPage);
        QVERIFY(f.check());
        f.restart();
        QVERIFY(f.frame->problemsDock()->isVisible());
        f.frame->problemsDock()->close();
        f.restart();
        QVERIFY(!f.frame->problemsDock()->isVisible());
    }
};

QTEST_MAIN(TestProblemsDock)
#include "tst_problemsdock.moc"
