// A page that is one long line (10 MB unless given in MB; "plain" after it opens it uncoloured):
// opens it in a real document window offscreen and prints, wall-clock and CPU time, how long the
// first paint, moving to the end of the line, a key typed there, a key typed in the middle and
// the moves back take, each with the repaint it causes; then the mean of a few keys and
// backspaces in the middle, of keys inside a tag there, a click, keys typed on a short line above the long
// one (the long line still on screen), and the memory the run holds at its end.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdio>
#include <ctime>

namespace
{

using namespace BenchKit;

// Minified markup: no line break at all, and no two stretches alike.
QByteArray oneLinePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 256);
    out += "<HTML><HEAD><TITLE>Essai</TITLE></HEAD><BODY>";
    for (int n = 1; out.size() < bytes; ++n) {
        out += "<P CLASS=\"p";
        out += QByteArray::number(n % 97);
        out += "\">Voil\xc3\xa0 le paragraphe ";
        out += QByteArray::number(n);
        out += " <A HREF=\"page";
        out += QByteArray::number(n * 7);
        out += ".html\">lien</A><!-- ";
        out += QByteArray::number(n * 13);
        out += " --></P>";
    }
    out += "</BODY></HTML>";
    return out;
}

double cpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

struct Timing {
    QElapsedTimer wall;
    double cpu0 = 0;
    void start()
    {
        wall.restart();
        cpu0 = cpuMs();
    }
    void print(const char *what) const { print(what, 1); }
    // The mean of so many repeats.
    void print(const char *what, int repeats) const
    {
        std::printf("%-44s %9.1f ms wall %9.1f ms CPU\n", what, ms(wall) / repeats,
                    (cpuMs() - cpu0) / repeats);
        std::fflush(stdout);
    }
};

void key(QWidget *w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

void click(QWidget *w, const QPoint &at)
{
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    // "plain": the page opens uncoloured, to tell the highlighter's share from the editor's.
    if (argc > 2 && QByteArray(argv[2]) == "plain")
        SourceEditor::setColourLimit(1);

    TestEnv env;
    const QString path = env.path(QStringLiteral("oneline.html"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(oneLinePage(qint64(megabytes) * 1024 * 1024));
    }

    MainFrame frame;
    frame.resize(1200, 800);
    frame.show();
    QApplication::processEvents();

    Timing t;
    t.start();
    DocumentWindow *doc = frame.openDocument(path);
    if (!doc) {
        std::fprintf(stderr, "cannot open the page\n");
        return 1;
    }
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    // What a key or a click leaves to do: the events it posted, and the repaint.
    auto settle = [ed] {
        QApplication::processEvents();
        ed->viewport()->repaint();
    };
    // The mean of typing a key several times, each with its repaint.
    constexpr int Repeats = 5;
    auto timedKeys = [&](const char *label, int k, const QString &text) {
        t.start();
        for (int i = 0; i < Repeats; ++i) {
            key(ed, k, Qt::NoModifier, text);
            settle();
        }
        t.print(label, Repeats);
    };
    t.print("open");
    t.start();
    settle();
    t.print("first paint");

    t.start();
    key(ed, Qt::Key_End);
    ed->viewport()->repaint();
    t.print("End (to the end of the line) + repaint");

    t.start();
    key(ed, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    settle();
    t.print("key typed at the end + repaint");

    t.start();
    key(ed, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    settle();
    t.print("second key at the end + repaint");

    t.start();
    key(ed, Qt::Key_Left);
    ed->viewport()->repaint();
    t.print("Left + repaint");

    t.start();
    ed->setCaretOffset(ed->textLength() / 2);
    ed->scrollToCaret();
    settle();
    t.print("caret to the middle + repaint");

    t.start();
    key(ed, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    settle();
    t.print("key typed in the middle + repaint");

    t.start();
    key(ed, Qt::Key_Home);
    ed->viewport()->repaint();
    t.print("Home + repaint");

    // Steady typing in the middle: the figure to watch.
    ed->setCaretOffset(ed->textLength() / 2);
    ed->scrollToCaret();
    settle();
    timedKeys("one key in the middle + repaint (mean of 5)", Qt::Key_D, QStringLiteral("d"));
    timedKeys("Backspace in the middle + repaint (mean of 5)", Qt::Key_Backspace, QString());

    // The same inside a tag, where the letter typed takes a colour of its own.
    ed->findText(QStringLiteral("HREF"), true, true, false);
    ed->setCaretOffset(ed->caretOffset() - 2);
    ed->scrollToCaret();
    settle();
    timedKeys("one key inside a tag + repaint (mean of 5)", Qt::Key_R, QStringLiteral("R"));

    const QPoint caret = ed->caretPoint();
    t.start();
    click(ed->viewport(), caret + QPoint(60, ed->LineHeight() / 2));
    settle();
    t.print("click a little after the caret + repaint");

    // A short line above the long one, the caret on it: the long line stays on screen and is
    // painted again with every full repaint.
    key(ed, Qt::Key_Home);
    key(ed, Qt::Key_Return);
    key(ed, Qt::Key_Up);
    settle();
    timedKeys("key on a short line above + repaint (mean of 5)", Qt::Key_E, QStringLiteral("e"));

    std::printf("memory held at the end (private):            %9.1f MB\n", privateKiB() / 1024.0);
    ed->setModified(false);
    return 0;
}
