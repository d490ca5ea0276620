/*
 * Drives a document window's preview tab end to end through DocFixture: each test loads or edits
 * text, calls showPreviewPage, and checks three things. These are the preview file written into
 * the page's folder, the WebPageView the window makes on first use, and the prompts, errors and
 * launcher calls the fixture records. Page loads are asynchronous, so checks on url, title and
 * scroll position poll with QTRY_* and long timeouts instead of comparing once. Some cases call
 * static helpers directly: PreviewFile::pathBeside, which picks a preview name that collides with
 * no open document, and PageViews::engineBlocker, which decides when the browser engine must not
 * start. Tests that swap the engine loader or the host reader put the default back afterwards so
 * later cases see the normal setup.
 */
#include "core/commands.h"
#include "document/pageview.h"
#include "document/previewfile.h"
#include "framefixture.h"
#include "preview/webpageview.h"
#include "shell/previewengine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEnginePage>

namespace
{

// The exact wording the untitled test expects as the one question asked; QCOMPARE checks the whole
// list, so any change to the program's text must be copied here.
const char SaveQuestion[] =
    "You need to save your file a first time before you can preview it. Would you like to save it now?";

// Yields null both when the window has no page view yet and when its page view is some other kind,
// since dynamic_cast then returns null; callers QVERIFY the result before use.
WebPageView *browser(DocumentWindow *doc)
{
    return doc->pageView() ? dynamic_cast<WebPageView *>(doc->pageView()) : nullptr;
}

// Runs a script in the shown page and waits for its result.
QVariant evaluate(WebPageView *view, const QString &script)
{
    // runJavaScript answers later through the event loop, so the callback writes into these locals
    // by reference and the flag tells the wait below when it has run.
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

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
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
    void previewFileBeside_data();
    void previewFileBeside();
    void previewNeverWritesOverAnOpenDocument_data();
    void previewNeverWritesOverAnOpenDocument();
    void engineBlocker_data();
    void engineBlocker();
    void engineThatCannotStartOffersTheExternalBrowser();
    void showingThePreviewAlwaysReloads();
};

// The preview shows the editor's unsaved text, written over an older HTMLtmp.htm in the page's own
// folder so that relative resources such as js/title.js resolve.
void TestPreviewTab::showsWrittenFileWithResourcesBesideIt()
{
    DocFixture f;
    // The script appends to the title, so the final title proves it was found relative to the
    // preview file and ran.
    f.env.writeFile(QStringLiteral("site/js/title.js"), "document.title = document.title + ' and script';");
    // A stale preview file is placed first; the byte comparison below shows it is replaced by the
    // new text.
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
    // Byte-exact check: \xe9 is é as a single 8-bit byte, and the markup keeps its case and
    // quoting exactly as typed in the editor.
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))),
             QByteArray("<HTML><HEAD><TITLE>Caf\xe9</TITLE><SCRIPT "
                        "SRC=\"js/title.js\"></SCRIPT></HEAD><BODY>edited</BODY></HTML>"));
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    // The object name is part of what is checked, so renaming the view breaks this test.
    QCOMPARE(view->objectName(), QStringLiteral("WebBrowser1"));
    // The view must load the preview file's URL, not page.htm; loading is asynchronous, hence the
    // 30 s poll.
    QTRY_COMPARE_WITH_TIMEOUT(view->url(),
                              QUrl::fromLocalFile(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), 30000);
    // The accent survives the page's 8-bit encoding, and the script beside the page ran.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString::fromUtf8("Café and script"), 30000);
    // A titled document needs no question, and writing the preview raised no error.
    QVERIFY(f.env.prompts.errors.isEmpty());
    QCOMPARE(f.env.prompts.questions, QStringList());

    // Back and forth keeps the one browser.
    f.doc->showEditPage();
    QVERIFY(!f.doc->previewShown());
    f.doc->showPreviewPage();
    // The same pointer after leaving and re-entering the preview: the view is made once and then
    // reused.
    QCOMPARE(browser(f.doc), view);
}

// An edit made while the preview shows reloads it, and the reload returns to the earlier scroll
// offset instead of the top.
void TestPreviewTab::followsEditsAndKeepsScrollPosition()
{
    DocFixture f;
    QString body;
    // 300 paragraphs make the page far taller than the 400-pixel-high view, so a scroll to 1500 px
    // has room to happen.
    for (int i = 0; i < 300; ++i)
        body += QStringLiteral("<P>paragraph %1</P>\r\n").arg(i);
    // The file holds a single byte; only the editor's text reaches the preview.
    const QString page = f.env.writeFile(QStringLiteral("long.htm"), "x");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.ed->selectAll(true);
    f.ed->replaceSelection(QStringLiteral("<HTML><HEAD><TITLE>one</TITLE></HEAD><BODY>") + body +
                           QStringLiteral("</BODY></HTML>"));
    f.doc->showPreviewPage();
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    // The view gets a fixed size before scrolling so the scroll range does not depend on the
    // default window size.
    view->resize(600, 400);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("one"), 30000);
    evaluate(view, QStringLiteral("window.scrollTo(0, 1500);"));
    // The scroll is polled rather than read once, and the threshold is 1000 rather than exactly
    // 1500 to leave slack.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toDouble() > 1000, 10000);

    // An edit made while the preview shows (a toolbar command, say) reaches it after a pause.
    f.ed->setCaretOffset(int(QStringLiteral("<HTML><HEAD><TITLE>").size()));
    // The caret sits just after <TITLE> at offset 19 (6 + 6 + 7 characters), so selecting three
    // characters covers "one" and the replacement makes it "two".
    f.ed->setSelectionLength(3);
    f.ed->replaceSelection(QStringLiteral("two"));
    // The new title shows the reload happened; the following poll shows the scroll offset survived
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("two"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toDouble() > 1000, 10000);
    // The reload went through the same preview file on disk, now holding the edited title.
    QVERIFY(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))).contains("<TITLE>two</TITLE>"));
}

// Three paths through the save-first question for an untitled document: declining, agreeing and
// then cancelling the save dialog, and agreeing and saving to site/new.htm.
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
    // One answer is queued for the one question expected.
    f.env.prompts.questionAnswers << (answerYes ? QMessageBox::Yes : QMessageBox::No);
    const QString target = f.env.path(QStringLiteral("site/new.htm"));
    // The folder must exist for the save into it to succeed and for HTMLtmp.htm to be written
    // beside new.htm.
    QDir().mkpath(f.env.path(QStringLiteral("site")));
    if (answerYes)
        f.env.prompts.saveAnswers << (saveCancelled ? QString() : target);
    f.doc->showPreviewPage();
    QCOMPARE(f.env.prompts.questions, QStringList{QLatin1String(SaveQuestion)});
    // Expected outcomes: No keeps the edit page with nothing written; Yes then cancel shows the
    // preview page with no view and no file; Yes then save gives a titled document, a written
    // preview file and a view.
    const bool saved = answerYes && !saveCancelled;
    QCOMPARE(f.doc->isUntitled(), !saved);
    QCOMPARE(QFile::exists(f.env.path(QStringLiteral("site/HTMLtmp.htm"))), saved);
    QCOMPARE(f.doc->previewShown(), answerYes);
    QCOMPARE(f.doc->pageView() != nullptr, saved);
    QCOMPARE(f.env.prompts.unexpected, 0);
    // Only after a real save is there a view whose URL can become valid.
    if (saved)
        QTRY_VERIFY_WITH_TIMEOUT(browser(f.doc)->url().isValid(), 10000);
}

// After one successful preview, the preview file is made read-only; the next preview reports that
// it cannot be written and leaves the browser on the page it had.
void TestPreviewTab::previewFileThatCannotBeCreated()
{
    DocFixture f;
    // locked/ is only a folder name here; the read-only bit is applied to the preview file further
    // down.
    const QString page = f.env.writeFile(QStringLiteral("locked/a.htm"), "<TITLE>first</TITLE>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.doc->showPreviewPage();
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("first"), 30000);
    // Leaving the preview first means the next showPreviewPage writes the file again and meets the
    // read-only bit.
    f.doc->showEditPage();
    // A read-only preview file is refused, as a read-only folder would be.
    QFile::setPermissions(f.env.path(QStringLiteral("locked/HTMLtmp.htm")), QFileDevice::ReadOwner);
    f.doc->showPreviewPage();
    // The message gives the path in native separators, with the reason on a second line.
    QCOMPARE(
        f.env.prompts.errors,
        QStringList{QStringLiteral("Cannot create file %1\nThe file is read-only.")
                        .arg(QDir::toNativeSeparators(f.env.path(QStringLiteral("locked/HTMLtmp.htm"))))});
    // The browser keeps the page it had.
    QCOMPARE(view->title(), QStringLiteral("first"));
}

// Two runs with different engine loaders: one pointed at a folder with no module, one at the build
// folder that holds it.
void TestPreviewTab::programOpensEngineModuleAtFirstPreview()
{
    {
        // No module where the program looks: the tab says so instead of showing a page.
        installPreviewEngineLoader(QStringLiteral("/nonexistent"));
        DocFixture f;
        QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("a.htm"), "<P>x</P>"), nullptr));
        f.doc->showPreviewPage();
        // When the module cannot be loaded no page view is made; a child named previewnotice
        // carries the explanation instead, and nothing is reported as an error.
        QVERIFY(!f.doc->pageView());
        QWidget *notice = f.doc->findChild<QWidget *>(QStringLiteral("previewnotice"));
        QVERIFY(notice);
        QCOMPARE(notice->findChild<QLabel *>()->text(),
                 QStringLiteral("No browser engine is available to show the preview."));
        QVERIFY(f.env.prompts.errors.isEmpty());
    }
    {
        // The build folder holds the module, so the view is loaded at this first preview.
        installPreviewEngineLoader(QStringLiteral(QUILLMERE_BINARY_DIR));
        DocFixture f;
        QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("b.htm"), "<TITLE>module</TITLE>"), nullptr));
        f.doc->showPreviewPage();
        QVERIFY(f.doc->pageView());
        // The view is reached through widget() and checked by class name and by its title property
        // rather than through the WebPageView type, since it comes from the loaded module.
        QWidget *view = f.doc->pageView()->widget();
        QCOMPARE(view->metaObject()->className(), "WebPageView");
        QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QStringLiteral("module"), 30000);
    }
    // Restores the in-process view factory that main installed, so later tests get WebPageView
    // directly again.
    installWebPageViews();
}

// The preview goes into the document's folder as HTMLtmp.htm unless that path is the document
// itself or an open document; then -2, -3 and so on are tried in turn.
void TestPreviewTab::previewFileBeside_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("open"); // the workspace's documents, the previewed one included
    QTest::addColumn<QString>("preview");
    QTest::newRow("beside the page") << "/s/page.htm" << QStringList{"/s/page.htm"} << "/s/HTMLtmp.htm";
    QTest::newRow("the page is named like the preview file")
        << "/s/HTMLtmp.htm" << QStringList{"/s/HTMLtmp.htm"} << "/s/HTMLtmp-2.htm";
    // The document's own path blocks the name even when the open list leaves it out.
    QTest::newRow("the page, not counted among the open ones")
        << "/s/HTMLtmp.htm" << QStringList() << "/s/HTMLtmp-2.htm";
    QTest::newRow("another open page has the name")
        << "/s/page.htm" << QStringList{"/s/page.htm", "/s/HTMLtmp.htm"} << "/s/HTMLtmp-2.htm";
    // HTMLtmp.htm and HTMLtmp-2.htm are both taken, so the search goes on to -3.
    QTest::newRow("the next name is open too")
        << "/s/HTMLtmp.htm" << QStringList{"/s/HTMLtmp-2.htm", "/s/HTMLtmp.htm"} << "/s/HTMLtmp-3.htm";
    QTest::newRow("the same name in another folder does not count")
        << "/s/page.htm" << QStringList{"/t/HTMLtmp.htm"} << "/s/HTMLtmp.htm";
    QTest::newRow("the same file spelt another way")
        << "/s/page.htm" << QStringList{"/s/sub/../HTMLtmp.htm"} << "/s/HTMLtmp-2.htm";
    // A name that differs only in case does not collide.
    QTest::newRow("case differs: another file here")
        << "/s/page.htm" << QStringList{"/s/htmltmp.htm"} << "/s/HTMLtmp.htm";
}

void TestPreviewTab::previewFileBeside()
{
    QFETCH(QString, document);
    QFETCH(QStringList, open);
    QFETCH(QString, preview);
    // pathBeside works from the two arguments alone, so this case needs no fixture.
    QCOMPARE(PreviewFile::pathBeside(document, open), preview);
}

// The same collision rules on real files: a symbolic link counts as the file it points to, and
// only a preview file that nobody has open may be overwritten.
void TestPreviewTab::previewNeverWritesOverAnOpenDocument_data()
{
    QTest::addColumn<QString>("page");    // the previewed document, in site/
    QTest::addColumn<QString>("linkTo");  // when set, page is a symbolic link to this file in site/
    QTest::addColumn<QString>("other");   // another open document in site/, or none
    QTest::addColumn<QString>("preview"); // the file the preview writes and shows

    QTest::newRow("page saved under the preview file's name") << "HTMLtmp.htm"
                                                              << ""
                                                              << ""
                                                              << "HTMLtmp-2.htm";
    QTest::newRow("another open page has the name") << "page.htm"
                                                    << ""
                                                    << "HTMLtmp.htm"
                                                    << "HTMLtmp-2.htm";
    // page.htm is a link to HTMLtmp.htm, so writing HTMLtmp.htm would overwrite the page through
    // the link; the preview moves to -2.
    QTest::newRow("page opened through a link to that name") << "page.htm"
                                                             << "HTMLtmp.htm"
                                                             << ""
                                                             << "HTMLtmp-2.htm";
    // HTMLtmp.htm exists but is not open, so the preview reuses it.
    QTest::newRow("an unopened file of that name is the preview's") << "page.htm"
                                                                    << ""
                                                                    << ""
                                                                    << "HTMLtmp.htm";
}

void TestPreviewTab::previewNeverWritesOverAnOpenDocument()
{
    QFETCH(QString, page);
    QFETCH(QString, linkTo);
    QFETCH(QString, other);
    QFETCH(QString, preview);
    DocFixture f;
    const QByteArray saved("<TITLE>saved</TITLE>");
    // An earlier preview file nobody has open is the preview's to overwrite.
    const QString tmp = f.env.writeFile(QStringLiteral("site/HTMLtmp.htm"), saved);
    // With linkTo set, the page is a symbolic link to the HTMLtmp.htm written above; otherwise the
    // page gets its own file, unless it is that HTMLtmp.htm already.
    QString pagePath = f.env.path(QStringLiteral("site/") + page);
    if (!linkTo.isEmpty())
        QVERIFY(QFile::link(f.env.path(QStringLiteral("site/") + linkTo), pagePath));
    else if (page != QLatin1String("HTMLtmp.htm"))
        f.env.writeFile(QStringLiteral("site/") + page, saved);
    if (!other.isEmpty())
        QVERIFY(f.frame->openDocument(f.env.path(QStringLiteral("site/") + other)));
    DocumentWindow *doc = f.frame->openDocument(pagePath);
    QVERIFY(doc);
    // Files that must still hold the saved text at the end: always the page, and HTMLtmp.htm too
    // whenever the preview went to another name.
    const QStringList protectedFiles =
        preview == QLatin1String("HTMLtmp.htm") ? QStringList{pagePath} : QStringList{tmp, pagePath};

    doc->editor()->selectAll(true);
    doc->editor()->replaceSelection(QStringLiteral("<TITLE>edited</TITLE>"));
    doc->showPreviewPage();
    const QString previewPath = f.env.path(QStringLiteral("site/") + preview);
    QCOMPARE(f.env.readFile(previewPath), QByteArray("<TITLE>edited</TITLE>"));
    WebPageView *view = browser(doc);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("edited"), 30000);
    QCOMPARE(view->url(), QUrl::fromLocalFile(previewPath));

    // The live preview after a key, and the external preview, write the same file.
    doc->editor()->setCaretOffset(int(QStringLiteral("<TITLE>").size()));
    // Inserted at offset 7, just after <TITLE>, giving "reedited".
    doc->editor()->replaceSelection(QStringLiteral("re"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("reedited"), 30000);
    // The external-browser command must open the same preview file's URL and leave it holding the
    // latest text.
    f.trigger(Cmd::PreviewInBrowserButton);
    QCOMPARE(f.env.launcher.opened, QStringList{QUrl::fromLocalFile(previewPath).toString()});
    QCOMPARE(f.env.readFile(previewPath), QByteArray("<TITLE>reedited</TITLE>"));
    // In the link case pagePath is read through the link, so this also shows the link's target was
    // left alone.
    for (const QString &path : protectedFiles)
        QCOMPARE(f.env.readFile(path), saved);
    QVERIFY(f.env.prompts.errors.isEmpty());
}

// The columns fill EngineHost: user id, the engine flags variable's value, and whether the
// engine's own sandbox-disabling variable is set. Only uid 0 is ever blocked, and it goes free
// when --no-sandbox stands as a whole switch or that variable is set.
void TestPreviewTab::engineBlocker_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("disableSet");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("a normal user") << 1000u << QByteArray() << false << false;
    QTest::newRow("root, nothing set") << 0u << QByteArray() << false << true;
    QTest::newRow("root, other switches") << 0u << QByteArray("--disable-gpu") << false << true;
    QTest::newRow("root, the switch alone") << 0u << QByteArray("--no-sandbox") << false << false;
    // Spaces and tabs both separate switches, and leading or trailing blanks do not matter.
    QTest::newRow("root, the switch among others")
        << 0u << QByteArray("  --disable-gpu\t--no-sandbox ") << false << false;
    // Matching is by whole switch: a longer word, or a switch whose value merely contains the
    // text, does not count.
    QTest::newRow("root, a longer switch is not it") << 0u << QByteArray("--no-sandboxes") << false << true;
    QTest::newRow("root, a switch that only contains it")
        << 0u << QByteArray("--foo=--no-sandbox") << false << true;
    QTest::newRow("root, the engine's own variable set") << 0u << QByteArray() << true << false;
}

void TestPreviewTab::engineBlocker()
{
    QFETCH(uint, uid);
    QFETCH(QByteArray, flags);
    QFETCH(bool, disableSet);
    QFETCH(bool, blocked);
    // An empty string means the engine may start; any text is the reason it may not.
    const QString why = PageViews::engineBlocker({uid, flags, disableSet});
    QCOMPARE(!why.isEmpty(), blocked);
    // The user is told what to do about it.
    if (blocked)
        QVERIFY2(why.contains(QLatin1String("QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox")), qPrintable(why));
}

// A uid-0 host without the switch leaves no view; the tab shows a visible notice with the blocker
// text and a button that writes the unsaved text to the preview file and hands its URL to the
// external launcher.
void TestPreviewTab::engineThatCannotStartOffersTheExternalBrowser()
{
    // Root without the switch: the engine would end the whole program at its first page.
    PageViews::setHostReader([] { return PageViews::EngineHost{0, QByteArray("--disable-gpu"), false}; });
    DocFixture f;
    const QString page = f.env.writeFile(QStringLiteral("site/page.htm"), "<P>x</P>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.ed->selectAll(true);
    f.ed->replaceSelection(QStringLiteral("<P>unsaved</P>"));
    f.doc->showPreviewPage();
    PageViews::setHostReader({});
    QVERIFY(!f.doc->pageView());
    // The tab still counts as showing the preview even though no view exists.
    QVERIFY(f.doc->previewShown());
    QWidget *notice = f.doc->findChild<QWidget *>(QStringLiteral("previewnotice"));
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    // The expected text is built with empty flags, while the host had --disable-gpu set, so the
    // message must not depend on the other switches.
    QCOMPARE(notice->findChild<QLabel *>()->text(), PageViews::engineBlocker({0, QByteArray(), false}));
    auto *external = notice->findChild<QPushButton *>(QStringLiteral("previewexternal"));
    QVERIFY(external);
    external->click();
    const QString previewPath = f.env.path(QStringLiteral("site/HTMLtmp.htm"));
    QCOMPARE(f.env.launcher.opened, QStringList{QUrl::fromLocalFile(previewPath).toString()});
    QCOMPARE(f.env.readFile(previewPath), QByteArray("<P>unsaved</P>"));
    QVERIFY(f.env.prompts.errors.isEmpty());
    // The text is untouched and still editable.
    QVERIFY(f.ed->hasUnsavedChanges());
    f.doc->showEditPage();
    QCOMPARE(f.ed->wholeText(), QStringLiteral("<P>unsaved</P>"));
}

// Re-entering the preview, and pressing F5 inside it, reload the page even when the editor text is
// unchanged, so a changed resource beside it is picked up.
void TestPreviewTab::showingThePreviewAlwaysReloads()
{
    DocFixture f;
    f.env.writeFile(QStringLiteral("site/t.js"), "document.title = 'one';");
    const QString page = f.env.writeFile(QStringLiteral("site/page.htm"),
                                         "<HTML><HEAD><SCRIPT SRC=\"t.js\"></SCRIPT></HEAD></HTML>");
    QVERIFY(f.doc->loadFile(page, nullptr));
    f.doc->showPreviewPage();
    WebPageView *view = browser(f.doc);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("one"), 30000);
    // A script beside the page changed; the page's text did not.
    f.doc->showEditPage();
    f.env.writeFile(QStringLiteral("site/t.js"), "document.title = 'two';");
    f.doc->showPreviewPage();
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("two"), 30000);
    // F5 in the preview loads it again too.
    f.env.writeFile(QStringLiteral("site/t.js"), "document.title = 'three';");
    // F5 must reach the web view or a widget inside it; the focus check allows for the view
    // handing focus to a proxy or a child.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus() || (view->focusProxy() && view->focusProxy()->hasFocus()) ||
                view->isAncestorOf(QApplication::focusWidget()));
    // The key goes to whichever widget has focus, which the poll above tied to the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("three"), 30000);
}

// A custom main instead of QTEST_MAIN: Qt WebEngine needs AA_ShareOpenGLContexts set before the
// QApplication exists, and the page-view factory is installed once before any test runs.
int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installWebPageViews();
    TestPreviewTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewtab.moc"
