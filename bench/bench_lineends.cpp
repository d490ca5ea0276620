// Line ends: converting the breaks of a 50 MB text (the pure conversion, and "Line ends" on a
// document window holding a file of mixed breaks, then its save) beside a plain
// QByteArray::replace of the same breaks.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "core/textcodec.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace
{

// A page of about mb megabytes in lines of 100 bytes ending in CR LF.
QByteArray page(int mb)
{
    const QByteArray line = QByteArray("<tr><td>cell</td><td>") + QByteArray(73, 'x') + "</td></tr>\r\n";
    return line.repeated(qsizetype(mb) * 1024 * 1024 / line.size());
}

void compare(const char *what, double oursMs, double baselineMs, bool same)
{
    std::printf("  %-34s %9.1f ms  (%.1fx the baseline)%s\n", what, oursMs, oursMs / baselineMs,
                same ? "" : "  RESULT DIFFERS");
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    const int mb = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 50;
    const QByteArray crlf = page(mb);
    std::printf("%.1f MB, %lld lines\n", crlf.size() / 1048576.0, qlonglong(crlf.count('\n')));

    // CR LF to LF.
    QElapsedTimer t;
    t.start();
    QByteArray plain = crlf;
    plain.replace("\r\n", "\n");
    const double replaceMs = BenchKit::ms(t);
    t.restart();
    const QByteArray lf = convertLineBreaks(crlf, LineBreak::Lf);
    const double convertMs = BenchKit::ms(t);
    std::printf("CR LF to LF\n  %-34s %9.1f ms\n", "QByteArray::replace:", replaceMs);
    compare("convertLineBreaks:", convertMs, replaceMs, lf == plain);

    // LF to CR LF: the text grows.
    t.restart();
    QByteArray grown = lf;
    grown.replace("\n", "\r\n");
    const double growMs = BenchKit::ms(t);
    t.restart();
    const QByteArray back = convertLineBreaks(lf, LineBreak::CrLf);
    const double backMs = BenchKit::ms(t);
    std::printf("LF to CR LF\n  %-34s %9.1f ms\n", "QByteArray::replace:", growMs);
    compare("convertLineBreaks:", backMs, growMs, back == grown);

    // The command on a window: a file whose every other break is a lone LF.
    QByteArray mixed;
    mixed.reserve(crlf.size());
    int n = 0;
    for (const QByteArray &line : crlf.split('\n'))
        if (!line.isEmpty())
            mixed += (n++ & 1) ? line.chopped(1) + '\n' : line + '\n';
    const QString path = env.writeFile(QStringLiteral("mixed.html"), mixed);
    auto *frame = new MainFrame;
    frame->show();
    DocumentWindow *doc = frame->newDocument();
    QString error;
    if (!doc->loadFile(path, &error)) {
        std::printf("cannot open: %s\n", qPrintable(error));
        return 1;
    }
    QApplication::processEvents();
    t.restart();
    QByteArray plainMixed = mixed;
    plainMixed.replace("\r\n", "\n");
    const double mixedReplaceMs = BenchKit::ms(t);
    t.restart();
    doc->setLineBreaks(LineBreak::Lf);
    const double commandMs = BenchKit::ms(t);
    t.restart();
    QApplication::processEvents();
    const double paintMs = BenchKit::ms(t);
    t.restart();
    const bool saved = doc->save();
    const double saveMs = BenchKit::ms(t);
    std::printf("\"Line ends: LF\" on a window (mixed breaks)\n  %-34s %9.1f ms\n",
                "QByteArray::replace:", mixedReplaceMs);
    compare("the command (one undo step):", commandMs, mixedReplaceMs, doc->editor()->canUndo());
    std::printf("  %-34s %9.1f ms\n", "paint afterwards:", paintMs);
    compare("save with LF:", saveMs, mixedReplaceMs, saved && env.readFile(path) == plainMixed);
    doc->editor()->setModified(false);
    delete frame;
    return 0;
}
