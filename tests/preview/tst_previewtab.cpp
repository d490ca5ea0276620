#include "document/pageview.h"
#include "framefixture.h"
#include "preview/webpageview.h"
#include "shell/previewengine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEnginePage>

namespace
{

const char SaveQuestion[] =
    "You need to save your file a first time before you can preview it. Would you like to save it now?";

WebPageView *browser(DocumentWindow *doc)
{
    return doc->pageView() ? dynamic_cast<WebPageView *>(doc->pageView()) : nullptr;
}

// Runs a script in the shown page and waits for its result.
QVariant evaluate(WebPageView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QVariant();
    return result;
}

} // namespace

class TestPreviewTab : public QObject
{
    Q_OBJECT

  private slots:
    void showsWrittenFileWithResourcesBesideIt();
    void followsEditsAndKeepsScrollPosition();
    void untitled_data();
    void untitled();
    void previewFileThatCannotBeCreated();
    void programOpensEngineModuleAtFirstPreview();
};

void TestPreviewTab::showsWrittenFileWithResourcesBesideIt()
{
    DocFixture f;
    f.env.writeFile(QStringLiteral("site/js/title.js"), "document.title = document.title + ' and script';");
    f.env.writeFile(QStringLiteral("site/HTMLtmp.htm"), "an old preview");
    const QString page = f.env.writeFile(QStringLiteral("site/page.htm"), "<P>saved</P>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.ed->selectAll(true);
    f.ed->replaceSelection(
        QStringLiteral("<HTML><HEAD><TITLE>Caf\u00e9</TITLE><SCRIPT SRC=\"js/title.js\"></SCRIPT>"
                       "</HEAD><BODY>edited</BODY></HTML>"));
    // Nothing is made for a preview nobody asked for.
    QVERIFY(!f.doc->pageView());

    f.doc->showPreviewPage();
    QVERIFY(f.doc->previewShown());
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))),
             QByteArray("<HTML><HEAD><TITLE>Caf\xe9</TITLE><SCRIPT "
                        "SRC=\"js/title.js\"></SCRIPT></HEAD><BODY>edited</BODY></HTML>"));
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("WebBrowser1"));
    QTRY_COMPARE_WITH_TIMEOUT(view->url(),
                              QUrl::fromLocalFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), 30000);
    // The accent survives the page's 8-bit encoding, and the script beside the page ran.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString::fromUtf8("Café and script"), 30000);
    QVERIFY(f.env.prompts.errors.isEmpty());
    QCOMPARE(f.env.prompts.questions, QStringList());

    // Back and forth keeps the one browser.
    f.doc->showEditPage();
    QVERIFY(!f.doc->previewShown());
    f.doc->showPreviewPage();
    QCOMPARE(browser(f.doc), view);
}

void TestPreviewTab::followsEditsAndKeepsScrollPosition()
{
    DocFixture f;
    QString body;
    for (int i = 0; i < 300; ++i)
        body += QStringLiteral("<P>paragraph %1</P>\r\n").arg(i);
    const QString page = f.env.writeFile(QStringLiteral("long.htm"), "x");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.ed->selectAll(true);
    f.ed->replaceSelection(QStringLiteral("<HTML><HEAD><TITLE>one</TITLE></HEAD><BODY>") + body +
                           QStringLiteral("</BODY></HTML>"));
    f.doc->showPreviewPage();
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    view->resize(600, 400);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("one"), 30000);
    evaluate(view, QStringLiteral("window.scrollTo(0, 1500);"));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toDouble() > 1000, 10000);

    // An edit made while the preview shows (a toolbar command, say) reaches it after a pause.
    f.ed->setCaretOffset(int(QStringLiteral("<HTML><HEAD><TITLE>").size()));
    f.ed->setSelectionLength(3);
    f.ed->replaceSelection(QStringLiteral("two"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("two"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toDouble() > 1000, 10000);
    QVERIFY(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))).contains("<TITLE>two</TITLE>"));
}

void TestPreviewTab::untitled_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("saveCancelled");
    QTest::newRow("no goes back to the text") << false << false;
    QTest::newRow("yes, save cancelled") << true << true;
    QTest::newRow("yes, saved") << true << false;
}

void TestPreviewTab::untitled()
{
    QFETCH(bool, answerYes);
    QFETCH(bool, saveCancelled);
    DocFixture f;
    f.env.prompts.questionAnswers << (answerYes ? QMessageBox::Yes : QMessageBox::No);
    const QString target = f.env.path(QStringLiteral("site/new.htm"));
    QDir().mkpath(f.env.path(QStringLiteral("site")));
    if (answerYes)
        f.env.prompts.saveAnswers << (saveCancelled ? QString() : target);
    f.doc->showPreviewPage();
    QCOMPARE(f.env.prompts.questions, QStringList{QLatin1String(SaveQuestion)});
    const bool saved = answerYes && !saveCancelled;
    QCOMPARE(f.doc->isUntitled(), !saved);
    QCOMPARE(QFile::exists(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), saved);
    QCOMPARE(f.doc->previewShown(), answerYes);
    QCOMPARE(f.doc->pageView() != nullptr, saved);
    QCOMPARE(f.env.prompts.unexpected, 0);
    if (saved)
        QTRY_VERIFY_WITH_TIMEOUT(browser(f.doc)->url().isValid(), 10000);
}

void TestPreviewTab::previewFileThatCannotBeCreated()
{
    DocFixture f;
    const QString page = f.env.writeFile(QStringLiteral("locked/a.htm"), "<TITLE>first</TITLE>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.doc->showPreviewPage();
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("first"), 30000);
    f.doc->showEditPage();
    // A read-only preview file is refused, as a read-only folder would be.
    QFile::setPermissions(f.env.path(QStringLiteral("locked/HTMLtmp.htm")), QFileDevice::ReadOwner);
    f.doc->showPreviewPage();
    QCOMPARE(
        f.env.prompts.errors,
        QStringList{QStringLiteral("Cannot create file %1\nThe file is read-only.")
                        .arg(QDir::toNativeSeparators(f.env.path(QStringLiteral("locked/HTMLtmp.htm"))))});
    // The browser keeps the page it had.
    QCOMPARE(view->title(), QStringLiteral("first"));
}

void TestPreviewTab::programOpensEngineModuleAtFirstPreview()
{
    {
        // No module where the program looks: the tab says so instead of showing a page.
        installPreviewEngineLoader(QStringLiteral("/nonexistent"));
        DocFixture f;
        QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("a.htm"), "<P>x</P>"), nullptr));
        f.doc->showPreviewPage();
        QVERIFY(!f.doc->pageView());
        QLabel *notice = f.doc->findChild<QLabel *>();
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("No browser engine is available to show the preview."));
        QVERIFY(f.env.prompts.errors.isEmpty());
    }
    {
        installPreviewEngineLoader(QStringLiteral(QUILLMERE_BINARY_DIR));
        DocFixture f;
        QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("b.htm"), "<TITLE>module</TITLE>"), nullptr));
        f.doc->showPreviewPage();
        QVERIFY(f.doc->pageView());
        QWidget *view = f.doc->pageView()->widget();
        QCOMPARE(view->metaObject()->className(), "WebPageView");
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QStringLiteral("module"), 30000);
    }
    installWebPageViews();
}

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installWebPageViews();
    TestPreviewTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewtab.moc"
