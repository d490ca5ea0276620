// HTML highlighting figures: the scanner's throughput on a generated page beside a pass that
// only counts "<" in the same buffer, and the time from opening that page in a document window
// to its first painted screen.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"
#include "highlight/htmlscanner.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

using namespace BenchKit;

QByteArray generatePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<HTML>\r\n<HEAD><TITLE>Test</TITLE>\r\n"
           "<META NAME=\"keywords\" CONTENT=\"a, b\"></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=black>\r\n";
    int n = 0;
    while (out.size() < bytes) {
        ++n;
        out += "<TABLE BORDER=1 WIDTH=\"100%\"><TR><TD ALIGN = \"left\" CLASS='c'>Cell ";
        out += QByteArray::number(n);
        out += "</TD><TD><A HREF=\"page.htm#s\" TITLE=\"a > b\">link</A> <B>bold</B></TD></TR></TABLE>\r\n";
        out += "<P>Some plain text of a paragraph, with <I>italics</I> and <FONT "
               "COLOR=red>colour</FONT>.</P>\r\n";
        if (n % 10 == 0)
            out += "<!-- a comment that runs\r\n     over two lines -->\r\n";
        if (n % 25 == 0)
            out += "<SCRIPT LANGUAGE=\"JavaScript\">\r\n  if (a < b) { document.write(\"<B>\" + n); "
                   "}\r\n</SCRIPT>\r\n";
        if (n % 40 == 0)
            out += "<% Response.Write(\"x\") %> <foo bar=\"1\">unknown</foo>\r\n";
    }
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

// A page that is mostly CSS and JavaScript: style sheets, scripts, style and event attributes.
QByteArray generateEmbeddedPage(qint64 bytes)
{
    QByteArray out = "<!DOCTYPE html>\r\n<html>\r\n<head><title>Embedded</title></head>\r\n<body>\r\n";
    int n = 0;
    while (out.size() < bytes) {
        ++n;
        const QByteArray k = QByteArray::number(n);
        out += "<style type=\"text/css\">\r\n/* block " + k +
               " */\r\n@media screen and (max-width: 600px) {\r\n"
               "  .card-" + k + " > h2, #main a:hover { color: #33aa77; margin: 0 1.5em 2px; }\r\n}\r\n"
               "body { font: 12px/1.4 \"Helvetica Neue\", sans-serif; background: url(img/bg.png) !important; }\r\n"
               "</style>\r\n";
        out += "<script>\r\n// step " + k +
               "\r\nfunction update" + k + "(items, limit) {\r\n"
               "  const re = /^[a-z]+\\d*$/i, total = items.length / 2;\r\n"
               "  for (let i = 0; i < limit; ++i) { if (re.test(items[i])) return `item ${i} of ${total}`; }\r\n"
               "  /* nothing found */ return 'none: \\'' + 0x1F + \"\";\r\n}\r\n</script>\r\n";
        out += "<div class=\"card-" + k + "\" style=\"color: red; padding: 4px 8px\" onclick=\"update" + k +
               "(this.dataset, 10); return false\">Card " + k + "</div>\r\n";
    }
    out += "</body>\r\n</html>\r\n";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    const int rounds = 3;

    const QByteArray page = generatePage(qint64(megabytes) * 1024 * 1024);
    const double mb = double(page.size()) / (1024.0 * 1024.0);
    std::printf("page: %.1f MB, %lld lines\n", mb, qlonglong(page.count('\n')));

    // Best of a few rounds for each, interleaved, so both see the same machine.
    double bestCount = 1e300, bestScan = 1e300;
    qint64 lt = 0, marks = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        qint64 count = 0;
        const char *p = page.constData();
        const qsizetype size = page.size();
        for (qsizetype i = 0; i < size; ++i)
            count += p[i] == '<';
        bestCount = qMin(bestCount, ms(t));
        lt = count;

        t.restart();
        std::vector<HtmlScan::Mark> lineMarks;
        HtmlScan::State state;
        qsizetype start = 0;
        qint64 markCount = 0;
        while (start < size) {
            const char *nl = static_cast<const char *>(std::memchr(p + start, '\n', size_t(size - start)));
            const qsizetype end = nl ? nl - p : size;
            const qsizetype len = end > start && p[end - 1] == '\r' ? end - start - 1 : end - start;
            state = HtmlScan::scanParagraph(p + start, int(len), state, lineMarks);
            markCount += qint64(lineMarks.size());
            start = end + 1;
        }
        bestScan = qMin(bestScan, ms(t));
        marks = markCount;
    }
    std::printf("count '<' baseline: %8.1f ms  %8.1f MB/s  (%lld found)\n", bestCount,
                mb / (bestCount / 1000), qlonglong(lt));
    std::printf("scanner:            %8.1f ms  %8.1f MB/s  (%lld marks)\n", bestScan, mb / (bestScan / 1000),
                qlonglong(marks));
    std::printf("scanner / baseline: %.2fx\n", bestScan / bestCount);

    // Opening the page in a real document window, up to its first painted screen.
    // A world of its own: temporary resource root and registry, as in the tests.
    TestEnv env;
    const QString path = env.path(QStringLiteral("big.html"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    auto *frame = new MainFrame;
    frame->show();
    QApplication::processEvents();

    QElapsedTimer t;
    t.start();
    DocumentWindow *doc = frame->openDocument(path);
    if (!doc) {
        std::fprintf(stderr, "cannot open the page\n");
        return 1;
    }
    const double opened = ms(t);
    doc->editor()->viewport()->repaint();
    const double painted = ms(t);
    const long styled = doc->editor()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    std::printf(
        "open in a document window: %.1f ms; first screen painted at %.1f ms (%ld bytes styled of %lld)\n",
        opened, painted, styled, qlonglong(page.size()));

    // Typing at the end: one key and the repaint it causes.
    // Jumping to the end needs the state there, so the whole page is scanned once.
    t.restart();
    doc->editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    doc->editor()->viewport()->repaint();
    std::printf("jump to the end and paint it: %.1f ms\n", ms(t));
    t.restart();
    doc->editor()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, static_cast<const char *>("<"));
    const double typed = ms(t);
    doc->editor()->viewport()->repaint();
    std::printf("typing at the end: %.2f ms for a key, %.2f ms with its repaint\n", typed, ms(t));

    // Embedded CSS and JavaScript: a 10 MB page made mostly of them, styled whole with the
    // second pass on and with it off (best of three each).
    {
        const QByteArray embedded = generateEmbeddedPage(qint64(10) * 1024 * 1024);
        DocumentWindow *e = frame->newDocument();
        e->editor()->loadUtf8(embedded);
        QApplication::processEvents();
        HtmlLexer *lexer = htmlLexerOf(e->editor());
        double best[2] = {1e18, 1e18};
        for (int round = 0; round < rounds && lexer; ++round) {
            for (int on = 0; on < 2; ++on) {
                HtmlLexer::setEmbeddedColouring(on);
                lexer->rehighlight();
                QElapsedTimer c;
                c.start();
                e->editor()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
                best[on] = qMin(best[on], ms(c));
            }
        }
        HtmlLexer::setEmbeddedColouring(true);
        std::printf("embedded CSS and JavaScript, %.1f MB styled whole:\n", embedded.size() / 1048576.0);
        std::printf("  embedded colouring off: %8.1f ms\n", best[0]);
        std::printf("  embedded colouring on:  %8.1f ms  (%.2fx)\n", best[1], best[1] / best[0]);
        e->editor()->setModified(false);
    }

    delete frame;
    return 0;
}
