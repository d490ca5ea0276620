// Every script of the library, pasted into a minimal page, runs in a real browser engine
// without a JavaScript error, without a deprecation warning and without asking the network.
#include "library/scriptcatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace
{

// Timers fire at once, so clocks, animations and games run many rounds within the settle time.
const char fastTimers[] = R"JS(
(() => {
  const st = window.setTimeout, si = window.setInterval;
  window.setTimeout = (f, d, ...a) => st(f, Math.min(Number(d) || 0, 15), ...a);
  window.setInterval = (f, d, ...a) => si(f, Math.max(Math.min(Number(d) || 0, 15), 4), ...a);
})();
)JS";

// What a visitor does, once for every element: fill the fields, point, click, type, leave.
const char driver[] = R"JS(
(() => {
  const mouse = (el, type, extra) => el.dispatchEvent(new MouseEvent(type, Object.assign(
      { bubbles: true, cancelable: true, view: window, clientX: 20, clientY: 20 }, extra || {})));
  const key = (el, k) => {
    el.dispatchEvent(new KeyboardEvent('keydown', { key: k, code: k, bubbles: true, cancelable: true }));
    el.dispatchEvent(new KeyboardEvent('keyup', { key: k, code: k, bubbles: true, cancelable: true }));
  };
  const skip = new Set(['SCRIPT', 'STYLE', 'TEMPLATE', 'NOSCRIPT']);
  const elements = () => Array.from(document.querySelectorAll('body *')).filter(e => !skip.has(e.tagName));
  for (const el of elements()) {
    if (el.matches('input[type=text], input[type=number], input[type=search], input:not([type]), textarea')) {
      el.focus();
      el.value = '5';
      el.dispatchEvent(new Event('input', { bubbles: true }));
      el.dispatchEvent(new Event('change', { bubbles: true }));
      key(el, 'Enter');
    } else if (el.matches('select')) {
      if (el.options.length > 1) el.selectedIndex = 1;
      el.dispatchEvent(new Event('change', { bubbles: true }));
    }
  }
  for (const el of elements()) {
    if (!el.isConnected) continue;
    mouse(el, 'mouseover'); mouse(el, 'mouseenter', { bubbles: false }); mouse(el, 'mousemove');
    mouse(el, 'mousedown'); mouse(el, 'mouseup');
    if (typeof el.click === 'function') el.click();
    mouse(el, 'contextmenu');
    mouse(el, 'mouseout'); mouse(el, 'mouseleave', { bubbles: false });
    if (typeof el.focus === 'function') { el.focus(); el.blur(); }
  }
  for (const k of ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' ', 'Enter', 'p', 'Escape'])
    key(document.activeElement || document.body, k);
  window.dispatchEvent(new Event('resize'));
  window.dispatchEvent(new Event('scroll'));
  document.dispatchEvent(new Event('visibilitychange'));
  // The mouse leaves the window through its top edge.
  document.documentElement.dispatchEvent(new MouseEvent('mouseout',
      { bubbles: true, view: window, clientX: 20, clientY: -1, relatedTarget: null }));
  return 'driven';
})();
)JS";

// Sees every request made through the profile. A scheme outside the local list is blocked and
// recorded. A file URL naming an absent file is recorded but not blocked. Records accumulate until
// takeProblems empties them.
class Interceptor : public QWebEngineUrlRequestInterceptor
{
  public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        static const QStringList local = {"file", "data", "about", "blob", "qrc", "javascript"};
        const QUrl url = info.requestUrl();
        if (!local.contains(url.scheme())) {
            info.block(true); // nothing leaves the machine
            // The mutex keeps recording here and taking in takeProblems from touching the list at
            // the same time.
            QMutexLocker lock(&mutex);
            problems << QStringLiteral("asked the network for ") + url.toString();
        } else if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
            QMutexLocker lock(&mutex);
            problems << QStringLiteral("asked for a file that is not there: ") + url.toString();
        }
    }
    QStringList takeProblems()
    {
        QMutexLocker lock(&mutex);
        // std::exchange hands back the collected list and leaves an empty one, so each run sees
        // only its own requests.
        return std::exchange(problems, {});
    }

  private:
    QMutex mutex;
    QStringList problems;
};

// A page that records console errors and deprecation messages as problems and answers dialogs
// without showing them. Once loaded is set, it refuses main-frame navigation.
class RecordingPage : public QWebEnginePage
{
  public:
    using QWebEnginePage::QWebEnginePage;
    QStringList problems;
    bool loaded = false;

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &) override
    {
        // A message counts if it is logged at error level, or at any level if it mentions
        // deprecation. "Deprecat" matches both "deprecated" and "deprecation" in any case.
        if (level == ErrorMessageLevel || message.contains(QLatin1String("Deprecat"), Qt::CaseInsensitive))
            problems << QStringLiteral("line %1: %2").arg(line).arg(message);
    }
    // The page itself loads; links, forms and scripts that would leave it stay on it.
    bool acceptNavigationRequest(const QUrl &, NavigationType, bool isMainFrame) override
    {
        // Before loaded is set, the first main-frame load goes through. After that, main-frame
        // navigation such as following the page's link is refused, while subframes may still
        // navigate.
        return !isMainFrame || !loaded;
    }
    // No real message boxes in a headless run.
    void javaScriptAlert(const QUrl &, const QString &) override {}
    // Confirm answers yes and prompt answers "5", the same value the driver types into fields, so
    // scripts that wait on the user go down the accepting path.
    bool javaScriptConfirm(const QUrl &, const QString &) override { return true; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *result) override
    {
        *result = QStringLiteral("5");
        return true;
    }
};

// Wraps the snippet in a small HTML page with text before and after it and one relative link,
// which the driver's clicks reach and acceptNavigationRequest refuses. The snippet is decoded as
// UTF-8, matching both the meta charset and the UTF-8 bytes that run writes.
QString pageAround(const QByteArray &snippet)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Test page</title>\n</head>\n<body>\n<h1>A page</h1>\n<p>Some text with "
                          "<a href=\"other.html\">a link</a>.</p>\n") +
           QString::fromUtf8(snippet) + QStringLiteral("\n<p>The end.</p>\n</body>\n</html>\n");
}

} // namespace

class TestScriptsInBrowser : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void harnessSeesProblems_data();
    void harnessSeesProblems();
    void shippedScriptRunsCleanly_data();
    void shippedScriptRunsCleanly();

  private:
    // The problems seen while the snippet loaded, was driven and settled.
    QStringList run(const QByteArray &snippet);

    // Holds the single page.html that every run overwrites.
    QTemporaryDir m_dir;
    // Parented to the test object, so it is never deleted explicitly. It carries the interceptor,
    // settings and injected timer script shared by every page.
    QWebEngineProfile *m_profile = nullptr;
    Interceptor m_interceptor;
    // One view is shown for the whole run, and each run swaps a fresh page into it.
    QWebEngineView *m_view = nullptr;
};

void TestScriptsInBrowser::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_profile = new QWebEngineProfile(this); // off the record: nothing written to the user's folders
    m_profile->setUrlRequestInterceptor(&m_interceptor);
    // Let a page from a file ask for remote addresses, so that every such request reaches the
    // interceptor (which blocks it) instead of being refused unseen.
    m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // Injected at document creation into the main world and into subframes, so the timer overrides
    // exist before any page script runs, and page scripts see them. Worked example: setTimeout
    // with 5000 ms waits 15 ms; setInterval with 1000 ms ticks every 15 ms, and with 0 ms every 4
    // ms.
    QWebEngineScript timers;
    timers.setName(QStringLiteral("fast-timers"));
    timers.setSourceCode(QLatin1String(fastTimers));
    timers.setInjectionPoint(QWebEngineScript::DocumentCreation);
    timers.setWorldId(QWebEngineScript::MainWorld);
    timers.setRunsOnSubFrames(true);
    m_profile->scripts()->insert(timers);
    // The view has no parent and is deleted in cleanupTestCase. Its fixed size gives scripts a
    // real viewport, and the driver's clientX and clientY of 20 fall inside it.
    m_view = new QWebEngineView;
    m_view->resize(1000, 700);
    m_view->show();
}

void TestScriptsInBrowser::cleanupTestCase()
{
    delete m_view;
    m_view = nullptr;
}

QStringList TestScriptsInBrowser::run(const QByteArray &snippet)
{
    // A fresh page for each script, so nothing carries over and no leave-page question is asked.
    auto *page = new RecordingPage(m_profile, m_view);
    // The page is parented to the view and deleted explicitly at the end of a completed run.
    m_view->setPage(page);
    const QString file = m_dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(file);
        // A write failure is returned as a problem instead of aborting, so the caller's check
        // fails with this text.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {QStringLiteral("cannot write the test page")};
        f.write(pageAround(snippet).toUtf8());
    }
    bool finished = false, ok = false;
    // Connected before load() is called so that the finish signal cannot be missed. The lambda
    // writes run's locals by reference.
    connect(page, &QWebEnginePage::loadFinished, page, [&](bool success) {
        finished = true;
        ok = success;
    });
    page->load(QUrl::fromLocalFile(file));
    // A timeout after 20 seconds or a failed load each returns a single problem and skips the
    // driver.
    if (!QTest::qWaitFor([&] { return finished; }, 20000))
        return {QStringLiteral("the page did not finish loading")};
    if (!ok)
        return {QStringLiteral("the page failed to load")};
    // Set only after the first load has finished, so from here on clicks on links or forms cannot
    // navigate the main frame away.
    page->loaded = true;
    QTest::qWait(300); // load-time timers and animations
    bool driven = false;
    // The callback only notes that the driver returned; the returned value itself is ignored.
    page->runJavaScript(QLatin1String(driver), [&](const QVariant &) { driven = true; });
    if (!QTest::qWaitFor([&] { return driven; }, 20000))
        page->problems << QStringLiteral("the test's driver did not finish");
    // With timers capped at 15 ms, 800 ms lets an interval run roughly fifty times, enough for
    // clocks and games to go through many rounds.
    QTest::qWait(800); // what the clicks and keys started
    QStringList problems = page->problems;
    // takeProblems also clears the interceptor's list, so requests from this page cannot leak into
    // the next run.
    problems += m_interceptor.takeProblems();
    // Detaching the page first keeps the view from holding a deleted page.
    m_view->setPage(nullptr);
    delete page;
    return problems;
}

// Each row pairs a snippet with text expected among the problems, and an empty expectation means
// no problem at all. The rows show each channel is seen: load errors, a handler error reached by
// the driver's click, and a 5000 ms timer that fires only because of the 15 ms cap. They also
// cover the top-edge mouseout with clientY -1, a rejected promise, a blocked remote request and an
// absent local file.
void TestScriptsInBrowser::harnessSeesProblems_data()
{
    QTest::addColumn<QByteArray>("snippet");
    QTest::addColumn<QString>("problem");
    QTest::newRow("clean") << QByteArray("<script>document.title = 'x';</script>") << QString();
    QTest::newRow("error at load") << QByteArray("<script>noSuchFunction();</script>") << "noSuchFunction";
    QTest::newRow("error in a click handler")
        << QByteArray("<button onclick=\"missing.call()\">Go</button>") << "missing";
    QTest::newRow("error in a timer")
        << QByteArray("<script>setTimeout(() => { null.x; }, 5000);</script>") << "null";
    QTest::newRow("error on leaving through the top")
        << QByteArray(
               "<script>document.addEventListener('mouseout', e => { if (e.clientY < 0) gone(); });</script>")
        << "gone";
    QTest::newRow("rejected promise")
        << QByteArray("<script>Promise.reject(new Error('nope'));</script>") << "nope";
    QTest::newRow("remote picture") << QByteArray("<img src=\"https://example.invalid/x.png\" alt=\"\">")
                                    << "example.invalid";
    QTest::newRow("missing local picture") << QByteArray("<img src=\"nothere.png\" alt=\"\">") << "nothere";
}

void TestScriptsInBrowser::harnessSeesProblems()
{
    QFETCH(QByteArray, snippet);
    QFETCH(QString, problem);
    const QStringList problems = run(snippet);
    // The expected text may come from any source, because it is matched as a substring of all
    // problems joined by newlines; the failure message prints them all.
    if (problem.isEmpty())
        QCOMPARE(problems, QStringList());
    else
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
}

// Rows resolve each catalogue path under the resources folder with backslashes replaced, the same
// way the content test does.
void TestScriptsInBrowser::shippedScriptRunsCleanly_data()
{
    QTest::addColumn<QString>("path");
    for (const ScriptCategory &category : scriptCatalogue())
        for (const ScriptEntry &s : category.scripts)
            QTest::newRow(s.path) << QStringLiteral(QUILLMERE_RESOURCES "/") +
                                         QString::fromLatin1(s.path).replace(QLatin1Char('\\'),
                                                                             QLatin1Char('/'));
}

void TestScriptsInBrowser::shippedScriptRunsCleanly()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    // The whole file, script tags included, is pasted as the snippet.
    const QStringList problems = run(f.readAll());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// QTEST_MAIN builds a full application object, which a web view needs, unlike the appless mains of
// the other tests.
QTEST_MAIN(TestScriptsInBrowser)
#include "tst_scriptsinbrowser.moc"
