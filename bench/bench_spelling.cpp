// The spelling check's cost: keys typed at the end and in the middle of a 50 MB page with the
// check on beside off (the check after each pause in typing counted apart and spread over the
// keys), then a scroll through a 10 MB page screen by screen, printing how long checking each
// screen took. Uses the dictionaries installed on this machine (English).
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/editorspelling.h"
#include "document/sourceeditor.h"
#include "document/spelling.h"
#include "shell/mainframe.h"
#include "benchkit.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

namespace
{

// Paragraphs of English with a misspelled word in each, attributes, entities, a comment, a
// script and a style sheet now and then.
QByteArray generatePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    out += "<html lang=\"en\">\r\n<head><title>Spelling test</title>\r\n"
           "<style>\r\nbody { colr: red; }\r\n</style>\r\n</head>\r\n<body>\r\n";
    int n = 0;
    while (out.size() < bytes) {
        ++n;
        out += "<p class=\"para\" title=\"A short note\">The quick brown fox jumps over the lazy dgo, "
               "caf&eacute; number ";
        out += QByteArray::number(n);
        out += " <a href=\"page.html#s\">link</a> <img src=\"x.png\" alt=\"A smal picture\"></p>\r\n";
        if (n % 50 == 0)
            out += "<!-- a coment\r\nover two lines -->\r\n<script>\r\nvar helo = 1;\r\n</script>\r\n";
    }
    out += "</body>\r\n</html>\r\n";
    return out;
}

// CPU time of this thread: what the check costs whatever else the machine is doing.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void summary(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t over = size_t(std::count_if(times.begin(), times.end(), [](double t) { return t >= 16; }));
    std::printf("%s: median %.2f ms, 90th percentile %.2f ms, 99th %.2f ms, slowest %.2f ms, %zu of %zu at 16 ms "
                "or more\n",
                what, times[times.size() / 2], times[times.size() * 9 / 10], times[times.size() * 99 / 100],
                times.back(), over, times.size());
}

void key(SourceEditor *editor, int i)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(QChar(i % 7 == 6 ? ' ' : 'a' + i % 26)));
    QApplication::sendEvent(editor, &press);
}

struct Typing {
    double perKey = 0;    // ms a key, its repaint included
    double cpuPerKey = 0; // the same in CPU time of this thread
    double perCheck = 0;  // ms of the check after a pause
};

// Bursts of keys, each key followed by its repaint; after each burst the pause in which the
// check runs (spelling on).
Typing typeBursts(DocumentWindow *doc, int bursts, int keysPerBurst)
{
    SourceEditor *editor = doc->editor();
    Typing t;
    QElapsedTimer clock;
    for (int b = 0; b < bursts; ++b) {
        clock.start();
        const double cpu = threadCpuMs();
        for (int i = 0; i < keysPerBurst; ++i) {
            key(editor, i);
            editor->viewport()->repaint();
        }
        t.perKey += BenchKit::ms(clock);
        t.cpuPerKey += threadCpuMs() - cpu;
        clock.start();
        doc->spelling()->checkNow();
        t.perCheck += BenchKit::ms(clock);
    }
    t.perKey /= bursts * keysPerBurst;
    t.cpuPerKey /= bursts * keysPerBurst;
    t.perCheck /= bursts;
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool everyScreen = argc > 1 && QByteArray(argv[1]) == "all";
    TestEnv env;
    MainFrame frame;
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();
    Spelling &spelling = Spelling::instance();
    spelling.reload();
    spelling.setEnabled(true);

    // Typing in a 50 MB page.
    {
        const QString path = env.writeFile(QStringLiteral("page50.html"), generatePage(50LL << 20));
        DocumentWindow *doc = frame.openDocument(path);
        SourceEditor *editor = doc->editor();
        QElapsedTimer clock;
        std::printf("typing in a 50 MB page (%d lines), bursts of 20 keys; ms a key, its repaint included\n",
                    int(editor->LineCount()));
        std::printf("%-8s %10s %10s %8s %14s %18s %12s %12s %8s\n", "where", "off", "on", "on/off",
                    "check a pause", "on, check spread", "CPU off", "CPU on", "on/off");
        // The middle first: its first check reads the state of the half above it.
        for (const char *where : {"middle", "end"}) {
            editor->setCaretOffset(where[0] == 'e' ? editor->textLength() : editor->textLength() / 2);
            editor->scrollToCaret();
            QApplication::processEvents();
            // The first check there reads the page's state down to the view.
            clock.start();
            doc->spelling()->checkNow();
            const double first = BenchKit::ms(clock);
            Typing off, on;
            const int rounds = 4;
            for (int r = 0; r < rounds; ++r) {
                for (bool checking : {false, true}) {
                    spelling.setEnabled(checking);
                    QApplication::processEvents();
                    const Typing t = typeBursts(doc, 5, 20);
                    Typing &sum = checking ? on : off;
                    sum.perKey += t.perKey / rounds;
                    sum.cpuPerKey += t.cpuPerKey / rounds;
                    sum.perCheck += t.perCheck / rounds;
                }
            }
            std::printf("%-8s %7.3f ms %7.3f ms %7.2fx %11.2f ms %15.3f ms %9.3f ms %9.3f ms %7.2fx   (first check "
                        "there: %.1f ms)\n",
                        where, off.perKey, on.perKey, on.perKey / off.perKey, on.perCheck, on.perKey + on.perCheck / 20,
                        off.cpuPerKey, on.cpuPerKey, on.cpuPerKey / off.cpuPerKey, first);
        }
        editor->setModified(false);
        doc->closeWindow();
        QApplication::processEvents();
    }

    // A scroll through a 10 MB page, screen by screen.
    {
        const QString path = env.writeFile(QStringLiteral("page10.html"), generatePage(10LL << 20));
        DocumentWindow *doc = frame.openDocument(path);
        SourceEditor *editor = doc->editor();
        spelling.setEnabled(true);
        doc->spelling()->checkNow(); // the dictionary is loaded here
        const long lines = editor->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        const long screen = qMax(1L, long(editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN)));
        std::vector<double> times;
        std::vector<double> cpu;
        QElapsedTimer clock;
        for (long first = 0; first < lines; first += screen) {
            editor->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(first));
            const double cpuBefore = threadCpuMs();
            clock.start();
            doc->spelling()->checkNow();
            times.push_back(BenchKit::ms(clock));
            cpu.push_back(threadCpuMs() - cpuBefore);
            editor->viewport()->repaint();
        }
        std::printf("\nscrolling through a 10 MB page (%ld lines, %ld a screen): ms to check each screen\n", lines,
                    screen);
        const size_t shown = everyScreen ? times.size() : std::min<size_t>(times.size(), 100);
        for (size_t i = 0; i < shown; ++i)
            std::printf("%7.2f%s", times[i], i % 10 == 9 || i + 1 == shown ? "\n" : "");
        if (shown < times.size())
            std::printf("... (the first %zu of %zu screens; \"all\" prints every one)\n", shown, times.size());
        summary("wall clock", times);
        summary("thread CPU", cpu);
        double load[3] = {};
        if (getloadavg(load, 3) > 0)
            std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
        editor->setModified(false);
    }
    return 0;
}
