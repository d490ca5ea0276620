// The editing aids on big pages: the cost of a caret move at the end of a 50 MB page (uncoloured)
// and of a 20 MB page (coloured, so folds are computed as it is styled) with tag marks, line
// numbers and the fold margin on, beside the same moves with all of them off; then Fold all and
// Select element on the coloured page.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/tagmarks.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{

using namespace BenchKit;

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Nested sections of paragraphs, lists and tables, a comment and a script now and then:
// every caret position near the end sits in or beside tags whose partners lie far or near.
QByteArray generatePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    out += "<!DOCTYPE html>\r\n<html>\r\n<head><title>Big</title></head>\r\n<body>\r\n<div class=\"main\">\r\n";
    int n = 0;
    while (out.size() < bytes) {
        ++n;
        out += "<section id=\"s";
        out += QByteArray::number(n);
        out += "\">\r\n  <h2>Part ";
        out += QByteArray::number(n);
        out += "</h2>\r\n  <p>Some text with <a href=\"#x\">a link</a> and <b>bold</b><br>\r\n  more text.</p>\r\n"
               "  <ul>\r\n    <li>one\r\n    <li>two</li>\r\n  </ul>\r\n"
               "  <table><tr><td>a</td><td>b</td></tr></table>\r\n";
        if (n % 10 == 0)
            out += "  <!-- a comment\r\n       over lines -->\r\n";
        if (n % 25 == 0)
            out += "  <script>\r\n    if (a < b) { x = \"</div>\"; }\r\n  </script>\r\n";
        out += "</section>\r\n";
    }
    out += "</div>\r\n</body>\r\n</html>\r\n";
    return out;
}

void setAids(SourceEditor *ed, bool on)
{
    ed->setTagMarking(on);
    ed->setLineNumbersShown(on);
    ed->setFoldMarginShown(on);
}

struct Moves {
    double wall = 0; // median per move, up to its repaint
    double cpu = 0;
};

// Caret moves one character left and right over the last lines, each with its repaint and the
// tag marks that follow it.
Moves caretMoves(SourceEditor *ed, int count)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < count; ++i) {
        const Qt::Key key = (i / 40) % 2 ? Qt::Key_Right : Qt::Key_Left;
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ed, &press);
        QApplication::processEvents(); // the marks' turn comes after the key
        ed->viewport()->repaint();
        wall.push_back(ms(t));
        cpu.push_back(cpuMs() - c0);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void measure(MainFrame &frame, const QString &path, const char *label)
{
    DocumentWindow *doc = frame.openDocument(path);
    if (!doc) {
        std::fprintf(stderr, "could not open %s\n", qPrintable(path));
        std::exit(1);
    }
    SourceEditor *ed = doc->editor();
    QApplication::processEvents();
    // At the end, in the last tags ("</section>", "</div>", "</body>", "</html>").
    ed->setCaretOffset(ed->textLength() - 30);
    ed->scrollToCaret();
    QApplication::processEvents();
    ed->viewport()->repaint();
    const double mb = double(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)) / (1024.0 * 1024.0);
    std::printf("%s page: %.1f MB, %s\n", label, mb, ed->isColoured() ? "coloured" : "uncoloured");

    // Interleaved rounds, so that both see the same machine.
    Moves best[2] = {{1e300, 1e300}, {1e300, 1e300}};
    for (int round = 0; round < 3; ++round) {
        for (int on = 0; on < 2; ++on) {
            setAids(ed, on);
            QApplication::processEvents();
            const Moves m = caretMoves(ed, 160);
            best[on].wall = qMin(best[on].wall, m.wall);
            best[on].cpu = qMin(best[on].cpu, m.cpu);
        }
    }
    std::printf("  caret move at the end, aids off:  %.3f ms (cpu %.3f ms)\n", best[0].wall, best[0].cpu);
    std::printf("  caret move at the end, aids on:   %.3f ms (cpu %.3f ms)\n", best[1].wall, best[1].cpu);
    std::printf("  ratio on/off: %.2f, in CPU time %.2f (goal: at most 1.5)\n", best[1].wall / qMax(1e-9, best[0].wall),
                best[1].cpu / qMax(1e-9, best[0].cpu));

    // A single mark computed alone, at the worst place: a tag whose partner is the whole page away.
    setAids(ed, true);
    ed->setCaretOffset(ed->textLength() - 9); // in "</html>"
    QElapsedTimer t;
    t.start();
    ed->tagMarks()->update();
    std::printf("  tag mark for \"</html>\" (partner out of the window): %.3f ms\n", ms(t));

    if (ed->isColoured()) {
        t.restart();
        ed->foldAll();
        std::printf("  fold all (styles the whole page first): %.0f ms\n", ms(t));
        t.restart();
        ed->unfoldAll();
        std::printf("  unfold all: %.0f ms\n", ms(t));
    }
    ed->setCaretOffset(ed->textLength() - 60);
    t.restart();
    const bool selected = ed->selectElement();
    std::printf("  select element at the end (whole text searched): %.0f ms%s\n", ms(t),
                selected ? "" : " (none found)");
    ed->setModified(false);
    doc->closeWindow();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int bigMB = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    const int colouredMB = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    TestEnv env;
    const QString big = env.path(QStringLiteral("big.html"));
    const QString coloured = env.path(QStringLiteral("coloured.html"));
    for (const auto &[path, mb] : {std::pair{big, bigMB}, std::pair{coloured, colouredMB}}) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(generatePage(qint64(mb) * 1024 * 1024)) < 0)
            return 1;
    }
    MainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
    measure(frame, big, "big");
    measure(frame, coloured, "coloured");
    return 0;
}
