#include "core/commands.h"
#include "document/pageview.h"
#include "framefixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

namespace
{

// Stands in for the browser (and, like it, is its own widget): records the pages it is asked to show.
class FakePageView : public QLabel, public PageView
{
  public:
    explicit FakePageView(QWidget *parent) : QLabel(parent) {}
    QWidget *widget() override { return this; }
    void showPage(const QUrl &url) override { shown << url; }

    QList<QUrl> shown;
};

QList<FakePageView *> g_views;

void installFakeViews()
{
    g_views.clear();
    PageViews::setFactory([](QWidget *parent) {
        auto *view = new FakePageView(parent);
        g_views << view;
        return view;
    });
}

QAction *besideItem(const FrameFixture &f)
{
    return f.frame->action(QLatin1String(Cmd::PreviewBeside));
}

QTabWidget *pages(DocumentWindow *doc)
{
    return doc->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
}

const char SaveQuestion[] =
    "You need to save your file a first time before you can preview it. Would you like to save it now?";

} // namespace

class TestPreviewBeside : public QObject
{
    Q_OBJECT

  private slots:
    void init() { installFakeViews(); }
    void showsBesideTextAndFollowsTyping();
    void turningOffGivesTheBrowserBackToTheTab();
    void tabPreviewFollowsTypingToo();
    void untitled_data();
    void untitled();
    void checkMarkFollowsActiveDocument();
};

void TestPreviewBeside::showsBesideTextAndFollowsTyping()
{
    DocFixture f;
    const QString page = f.env.writeFile(QStringLiteral("site/page.htm"), "<P>one</P>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    QVERIFY(!f.doc->pageView());
    QVERIFY(besideItem(f)->isEnabled());
    QVERIFY(!besideItem(f)->isChecked());

    besideItem(f)->trigger();
    QVERIFY(besideItem(f)->isChecked());
    QVERIFY(f.doc->previewBeside());
    QCOMPARE(g_views.size(), 1);
    // The browser sits in the Edit tab's splitter, beside the visible text.
    auto *split = f.doc->findChild<QSplitter *>(QStringLiteral("editsplitter"));
    QVERIFY(split);
    QVERIFY(split->isAncestorOf(g_views[0]->widget()));
    QVERIFY(g_views[0]->widget()->isVisible());
    QVERIFY(f.ed->isVisible());
    QVERIFY(!f.doc->previewShown());
    const QUrl url = QUrl::fromLocalFile(f.env.path(QStringLiteral("site/HTMLtmp.htm")));
    QCOMPARE(g_views[0]->shown, QList<QUrl>{url});
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), QByteArray("<P>one</P>"));

    // A burst of keys reloads once, after the pause, with the text as typed.
    f.ed->setCaretOffset(6);
    f.type(QStringLiteral("two"));
    QCOMPARE(g_views[0]->shown.size(), 1);
    QTRY_COMPARE(g_views[0]->shown.size(), 2);
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), QByteArray("<P>onetwo</P>"));
    QTest::qWait(600);
    QCOMPARE(g_views[0]->shown.size(), 2);
    // The keyboard stays with the text.
    QCOMPARE(QApplication::focusWidget(), f.ed);
}

void TestPreviewBeside::turningOffGivesTheBrowserBackToTheTab()
{
    DocFixture f;
    QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("a.htm"), "<P>a</P>"), nullptr));
    f.doc->showPreviewPage();
    QVERIFY(f.doc->previewShown());
    QCOMPARE(g_views.size(), 1);

    // From the Preview tab, the split takes the browser and the Edit tab comes back.
    QVERIFY(f.doc->setPreviewBeside(true));
    QVERIFY(!f.doc->previewShown());
    QVERIFY(!pages(f.doc)->isTabVisible(1));
    QVERIFY(
        f.doc->findChild<QSplitter *>(QStringLiteral("editsplitter"))->isAncestorOf(g_views[0]->widget()));

    QVERIFY(!f.doc->setPreviewBeside(false));
    QVERIFY(pages(f.doc)->isTabVisible(1));
    QVERIFY(f.doc->findChild<QWidget *>(QStringLiteral("previewtab"))->isAncestorOf(g_views[0]->widget()));
    // Hidden again: typing no longer writes or reloads.
    const int loads = g_views[0]->shown.size();
    f.type(QStringLiteral("xyz"));
    QTest::qWait(600);
    QCOMPARE(g_views[0]->shown.size(), loads);
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))), QByteArray("<P>a</P>"));

    // The tab shows the edit with the same browser.
    f.doc->showPreviewPage();
    QCOMPARE(g_views.size(), 1);
    QCOMPARE(g_views[0]->shown.size(), loads + 1);
    QVERIFY(g_views[0]->widget()->isVisible());
}

void TestPreviewBeside::tabPreviewFollowsTypingToo()
{
    DocFixture f;
    QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("b.htm"), "<P>b</P>"), nullptr));
    f.doc->showPreviewPage();
    QCOMPARE(g_views.size(), 1);
    // An edit from a command while the tab shows reaches the page after the pause.
    f.ed->setCaretOffset(3);
    f.ed->replaceSelection(QStringLiteral("c"));
    QTRY_COMPARE(g_views[0]->shown.size(), 2);
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))), QByteArray("<P>cb</P>"));
    // Back to the text unchanged and to the tab again: the page loads again all the same, since
    // a style sheet or picture beside it may have changed.
    f.doc->showEditPage();
    f.doc->showPreviewPage();
    QCOMPARE(g_views[0]->shown.size(), 3);
}

void TestPreviewBeside::untitled_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("saveCancelled");
    QTest::newRow("no") << false << false;
    QTest::newRow("yes, save cancelled") << true << true;
    QTest::newRow("yes, saved") << true << false;
}

void TestPreviewBeside::untitled()
{
    QFETCH(bool, answerYes);
    QFETCH(bool, saveCancelled);
    DocFixture f;
    f.env.prompts.questionAnswers << (answerYes ? QMessageBox::Yes : QMessageBox::No);
    QDir().mkpath(f.env.path(QStringLiteral("site")));
    if (answerYes)
        f.env.prompts.saveAnswers << (saveCancelled ? QString() : f.env.path(QStringLiteral("site/new.htm")));

    besideItem(f)->trigger();
    QCOMPARE(f.env.prompts.questions, QStringList{QLatin1String(SaveQuestion)});
    const bool saved = answerYes && !saveCancelled;
    QCOMPARE(f.doc->previewBeside(), saved);
    QCOMPARE(besideItem(f)->isChecked(), saved);
    QCOMPARE(g_views.size(), saved ? 1 : 0);
    QCOMPARE(QFile::exists(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), saved);
    QVERIFY(!f.doc->previewShown());
    QCOMPARE(f.env.prompts.unexpected, 0);
}

void TestPreviewBeside::checkMarkFollowsActiveDocument()
{
    FrameFixture f;
    QVERIFY(!besideItem(f)->isEnabled());
    DocumentWindow *first = f.frame->openDocument(f.env.writeFile(QStringLiteral("one.htm"), "1"));
    QVERIFY(first);
    besideItem(f)->trigger();
    QVERIFY(first->previewBeside());
    DocumentWindow *second = f.frame->newDocument();
    QVERIFY(!besideItem(f)->isChecked());
    QVERIFY(!second->previewBeside());
    f.frame->activateDocument(first);
    QTRY_COMPARE(f.active(), first);
    QVERIFY(besideItem(f)->isChecked());
    // The key is the command's.
    QCOMPARE(besideItem(f)->shortcut(), QKeySequence(Qt::Key_F12));
    QTest::keyClick(first->editor(), Qt::Key_F12);
    QVERIFY(!first->previewBeside());
    QVERIFY(!besideItem(f)->isChecked());
}

QTEST_MAIN(TestPreviewBeside)
#include "tst_previewbeside.moc"
