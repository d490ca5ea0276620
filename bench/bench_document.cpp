// Opens a generated HTML file in a real document window offscreen and prints how long loading
// and saving take and how much memory the window adds, beside the cost of just reading the
// file and decoding it to a QString in the same run; then the first key after the save (which
// starts the crash journal) with the longest pause of the window in the second after it, and
// the peak memory of reloading the file once it changed on disk.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/recoveryjournal.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace
{

using namespace BenchKit;

// CPU time of this (the window's) thread alone: helper threads are not counted.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

QByteArray generatePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    out += "<HTML>\r\n<HEAD><TITLE>Essai</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    int n = 0;
    while (out.size() < bytes) {
        out +=
            "<P CLASS=\"para\">Voil\xc3\xa0 un d\xc3\xa9j\xc3\xa0-vu \xc3\xa9t\xc3\xa9 na\xc3\xafve, ligne ";
        out += QByteArray::number(++n);
        out += " <A HREF=\"page.html#s\">lien</A> <!-- note --></P>\r\n";
        if (n % 50 == 0)
            out += "<SCRIPT>var x = \"<B>\" + 1;</SCRIPT>\r\n";
    }
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

void typeKey(SourceEditor *editor, Qt::Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
}

// The longest time the event loop was held in one go over the next ms milliseconds: what the
// user sees as a frozen window (the journal's timer fires in there).
double longestPause(int ms)
{
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (total.elapsed() < ms) {
        QElapsedTimer t;
        t.start();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = qMax(longest, BenchKit::ms(t));
        QThread::msleep(1);
    }
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 50;

    // A world of its own: temporary resource root and registry, as in the tests.
    TestEnv env;

    const QString path = env.path(QStringLiteral("big.html"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(generatePage(qint64(megabytes) * 1024 * 1024));
    }
    const qint64 fileSize = QFileInfo(path).size();

    // Baseline: read the file and decode it.
    QElapsedTimer t;
    t.start();
    qsizetype decodedLength = 0;
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(f.readAll());
        decodedLength = text.size();
    }
    const double baseline = ms(t);

    MainFrame frame;
    frame.show();
    QApplication::processEvents();
    const qint64 rssBefore = residentKiB();
    resetPeak();
    t.restart();
    DocumentWindow *doc = frame.openDocument(path);
    const double load = ms(t);
    const qint64 rssAfter = residentKiB();
    const qint64 rssPeak = peakKiB();
    if (!doc || doc->editor()->textLength() != decodedLength) {
        std::fprintf(stderr, "document did not load as expected\n");
        return 1;
    }
    t.restart();
    QApplication::processEvents(); // first paint
    const double paint = ms(t);

    // Typing at the end of the text, one key at a time as the keyboard delivers it. The first
    // key starts the crash journal: timed on its own, up to its repaint, beside the CPU time.
    doc->editor()->setCaretOffset(doc->editor()->textLength());
    doc->editor()->scrollToCaret();
    QApplication::processEvents();
    doc->editor()->viewport()->repaint();
    t.restart();
    const double cpuBefore = cpuMs();
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(doc->editor(), &press);
        doc->editor()->viewport()->repaint();
    }
    const double firstKey = ms(t);
    const double firstKeyCpu = cpuMs() - cpuBefore;
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(doc->editor(), &press);
    }
    const int keys = 50;
    t.restart();
    for (int i = 0; i < keys; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(doc->editor(), &press);
    }
    const double typing = ms(t) / keys;
    t.restart();
    for (int i = 0; i < keys; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(doc->editor(), &press);
    }
    const double backspace = ms(t) / keys;

    // Find with nothing to find: the whole text passed over, beside a plain byte search.
    QByteArray fileBytes;
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        fileBytes = f.readAll();
    }
    t.restart();
    const qsizetype plainAt = fileBytes.indexOf("<zq-nowhere>");
    const double plainFind = ms(t);
    fileBytes = QByteArray();
    doc->editor()->setCaretOffset(0);
    t.restart();
    const bool found = doc->editor()->findText(QStringLiteral("<zq-nowhere>"), true, true, false);
    const double findCase = ms(t);
    t.restart();
    doc->editor()->findText(QStringLiteral("<zq-nowhere>"), true, false, false);
    const double findNoCase = ms(t);
    if (found || plainAt >= 0)
        std::fprintf(stderr, "the missing text was found\n");

    doc->editor()->setModified(true);
    t.restart();
    doc->save();
    const double save = ms(t);
    bool same = false;
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // The typed keys were all taken back: the file must come back byte for byte.
        same = f.readAll() == generatePage(qint64(megabytes) * 1024 * 1024);
    }

    // The first key after the save, at the end of the text, and the second after it.
    SourceEditor *ed = doc->editor();
    ed->setCaretOffset(ed->textLength());
    ed->scrollToCaret();
    QApplication::processEvents();
    t.restart();
    const double cpuSaved = cpuMs();
    typeKey(ed, Qt::Key_A, QStringLiteral("a"));
    ed->viewport()->repaint();
    const double keyAfterSave = ms(t);
    const double keyAfterSaveCpu = cpuMs() - cpuSaved;
    const double pauseAfterSave = longestPause(1000);
    doc->journal()->flush();
    typeKey(ed, Qt::Key_Backspace);
    ed->setModified(false);

    // Reload: the file changed on disk (one more line), with an unsaved change in the window.
    const QByteArray extra = "<P>written by another program</P>\r\n";
    {
        QFile f(path);
        f.open(QIODevice::Append);
        f.write(extra);
    }
    typeKey(ed, Qt::Key_B, QStringLiteral("b"));
    doc->journal()->flush();
    const qint64 rssBeforeReload = residentKiB();
    resetPeak();
    t.restart();
    QString reloadError;
    const bool reloaded = doc->loadFile(path, &reloadError);
    const double reload = ms(t);
    const qint64 reloadPeak = peakKiB();
    if (!reloaded || ed->hasUnsavedChanges() || ed->textLength() != decodedLength + extra.size()) {
        std::fprintf(stderr, "the reload went wrong: %s\n", qPrintable(reloadError));
        return 1;
    }
    ed->setCaretOffset(ed->textLength());
    QApplication::processEvents();
    t.restart();
    typeKey(ed, Qt::Key_A, QStringLiteral("a"));
    ed->viewport()->repaint();
    const double keyAfterReload = ms(t);
    const double pauseAfterReload = longestPause(1000);
    doc->journal()->flush();

    std::printf("file: %.1f MB (%lld bytes)\n", fileSize / 1048576.0, static_cast<long long>(fileSize));
    std::printf("baseline read + decode to QString: %8.1f ms\n", baseline);
    std::printf("load into document window:         %8.1f ms  (%.2f x baseline)\n", load, load / baseline);
    std::printf("first paint after load:            %8.1f ms\n", paint);
    std::printf("save:                              %8.1f ms  (%.2f x baseline)%s\n", save, save / baseline,
                same ? "" : "  FILE DIFFERS");
    std::printf("find, nothing found, match case:   %8.1f ms  (%.2f x QByteArray::indexOf, %.1f ms)\n",
                findCase, findCase / plainFind, plainFind);
    std::printf("find, nothing found, any case:     %8.1f ms  (%.2f x QByteArray::indexOf)\n", findNoCase,
                findNoCase / plainFind);
    std::printf("first key at the end, with repaint:%8.2f ms  (%.2f ms CPU of the window thread)\n", firstKey,
                firstKeyCpu);
    std::printf("one key typed at the end:          %8.2f ms\n", typing);
    std::printf("one backspace at the end:          %8.2f ms\n", backspace);
    std::printf("memory added by the window:        %8.1f MB  (%.2f x file size)\n",
                (rssAfter - rssBefore) / 1024.0, (rssAfter - rssBefore) * 1024.0 / fileSize);
    std::printf("peak memory while opening:         %8.1f MB  (%.2f x file size above the empty program)\n",
                (rssPeak - rssBefore) / 1024.0, (rssPeak - rssBefore) * 1024.0 / fileSize);
    std::printf("first key after the save:          %8.2f ms  (%.2f ms CPU), longest pause in the second "
                "after: %.1f ms\n",
                keyAfterSave, keyAfterSaveCpu, pauseAfterSave);
    std::printf("reload after a change on disk:     %8.1f ms\n", reload);
    std::printf("peak memory while reloading:       %8.1f MB  (%.2f x file size above the empty program; "
                "%.1f MB held before)\n",
                (reloadPeak - rssBefore) / 1024.0, (reloadPeak - rssBefore) * 1024.0 / fileSize,
                (rssBeforeReload - rssBefore) / 1024.0);
    std::printf("first key after the reload:        %8.2f ms, longest pause in the second after: %.1f ms\n",
                keyAfterReload, pauseAfterReload);
    frame.documents().constFirst()->editor()->setModified(false);
    return 0;
}
