// Start-up to the first painted frame and the memory then, before and after a first preview,
// and the time a first preview of a 1 MB page takes to load, with the browser engine's module
// opened as the program opens it. bench_startup measures the program's own start-up.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/pageview.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "shell/previewengine.h"
#include "shell/startup.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include <cstdio>
#include <ctime>

namespace
{

using namespace BenchKit;

// CPU time of the process so far, in milliseconds.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Notes the first paint of the frame.
// Counts the browser's finished loads without linking the engine.
class LoadWatch : public QObject
{
    Q_OBJECT
  public:
    int finished = 0;
  public slots:
    void loaded(bool) { ++finished; }
};

class FirstPaint : public QObject
{
  public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

QByteArray generatePage(qint64 bytes)
{
    QByteArray out = "<HTML>\r\n<HEAD><TITLE>big</TITLE></HEAD>\r\n<BODY>\r\n";
    int n = 0;
    while (out.size() < bytes) {
        out += "<P CLASS=\"para\">Paragraph ";
        out += QByteArray::number(++n);
        out += " with <B>bold</B>, <A HREF=\"page.html#s\">a link</A> and <I>more</I> text.</P>\r\n";
        if (n % 40 == 0)
            out += "<TABLE BORDER=\"1\"><TR><TD>cell</TD><TD>cell</TD></TR></TABLE>\r\n";
    }
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    QElapsedTimer sinceStart;
    sinceStart.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    installPreviewEngineLoader(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const char *kind = "program (engine module)";
    TestEnv env;
    QPointer<MainFrame> frame = startApplication({}, false);
    FirstPaint paint;
    frame->installEventFilter(&paint);
    frame->update();
    while (!paint.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double startMs = ms(sinceStart);
    const double startCpuMs = cpuMs();
    const qint64 startKiB = residentKiB();
    std::printf("%-24s start-up to first painted frame: %8.1f ms (CPU %.1f ms), resident memory %7lld KiB, "
                "private %lld KiB\n",
                kind, startMs, startCpuMs, static_cast<long long>(startKiB),
                static_cast<long long>(privateKiB()));

    const QString path = env.writeFile(QStringLiteral("big.htm"), generatePage(1024 * 1024));
    DocumentWindow *doc = frame->openDocument(path);
    LoadWatch watch;
    QElapsedTimer t;
    t.start();
    doc->showPreviewPage();
    if (!doc->pageView()) {
        std::printf("the browser engine's module was not found\n");
        return 1;
    }
    QObject::connect(doc->pageView()->widget(), SIGNAL(loadFinished(bool)), &watch, SLOT(loaded(bool)));
    while (watch.finished < 1 && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("first preview of a 1 MB page: %8.1f ms to load finished\n", ms(t));
    std::printf("%-24s after the first preview:                    resident memory %7lld KiB (+%lld KiB)\n",
                kind, static_cast<long long>(residentKiB()),
                static_cast<long long>(residentKiB() - startKiB));
    // Back to the text and to the preview again, nothing edited.
    t.start();
    doc->showEditPage();
    doc->showPreviewPage();
    QCoreApplication::processEvents();
    std::printf("switch Edit -> Preview after the first time: %8.1f ms\n", ms(t));
    // One edit while the preview shows: the pause, then the page loads again.
    t.start();
    doc->editor()->setCaretOffset(0);
    doc->editor()->replaceSelection(QStringLiteral("<!-- edited -->"));
    while (watch.finished < 2 && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("an edit reaching the shown preview (pause included): %8.1f ms\n", ms(t));
    delete frame.data();
    return 0;
}

#include "bench_preview.moc"
