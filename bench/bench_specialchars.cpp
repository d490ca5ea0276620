// "Convert special characters" on a 10 MB page holding 100,000 accented letters, through the
// real document window's Edit menu command, beside a single QString pass that makes the same
// replacements; then how soon the window answers a key.
#include "core/commands.h"
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/specialcharacters.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace
{
double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    // Offscreen unless a platform is named (to time it on a real display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;

    // 100,000 lines of 100 characters (CR LF included), each holding one accented letter
    // somewhere in its text.
    // Lines from the command line (e.g. 600000 for a page above the colouring limit), else 100,000.
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const QString accents = QString::fromUtf8("éèàùçÉÀüöäßñøÿ®©");
    QString text;
    text.reserve(lines * 100);
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("<P CLASS=\"c%1\">").arg(i % 7);
        line += QString(20 + i % 40, QLatin1Char('a'));
        line += accents.at(i % accents.size());
        line += QStringLiteral("</P>");
        line += QString(98 - line.size(), QLatin1Char('.'));
        text += line + QLatin1String("\r\n");
    }

    QElapsedTimer t;
    t.start();
    const SpecialCharacters::Converted plain = SpecialCharacters::convertText(text);
    const double baseline = ms(t);

    auto *frame = new MainFrame;
    frame->show();
    DocumentWindow *doc = frame->newDocument();
    SourceEditor *ed = doc->editor();
    ed->loadUtf8(text.toUtf8());
    ed->setModified(false);
    ed->setCaretOffset(0);
    QApplication::processEvents();
    ed->viewport()->repaint();

    env.prompts.questionAnswers << QMessageBox::Yes;
    t.restart();
    doc->action(Cmd::ConvertSpecialCharacters)->trigger();
    const double converted = ms(t);

    // What the user waits for next: the pending events and the repaint at the caret.
    t.restart();
    QApplication::processEvents();
    ed->viewport()->repaint();
    const double settled = ms(t);
    t.restart();
    QTest::keyClick(ed, Qt::Key_X);
    const double typed = ms(t);
    ed->viewport()->repaint();
    const double typedPainted = ms(t);

    QString expected = plain.text;
    expected.insert(plain.caret, QLatin1Char('x'));
    const bool same = ed->wholeText() == expected && ed->caretOffset() == plain.caret + 1;
    std::printf("document: %.1f MB, %d accented letters\n", text.size() / 1e6, lines);
    std::printf("single QString pass:         %9.1f ms\n", baseline);
    std::printf("convert (document window):   %9.1f ms  (%.1fx the single pass)%s\n", converted,
                converted / baseline, same ? "" : "  RESULT DIFFERS");
    std::printf("then events and repaint:     %9.1f ms\n", settled);
    std::printf("then a key typed at caret:   %9.2f ms, %.2f ms with its repaint\n", typed, typedPainted);
    delete frame;
    return same ? 0 : 1;
}
