// Replace all of 100,000 occurrences in a 10 MB document, through the real document window
// and its replace dialog, beside a plain QString::replace of the same text.
#include "document/documentwindow.h"
#include "document/findreplace.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;

    // 100,000 lines of 100 characters (CR LF included), each holding "<td>" once.
    const int lines = 100000;
    QString text;
    text.reserve(lines * 100);
    const QString filler(60, QLatin1Char('x'));
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("<tr><td>%1 ").arg(i, 6, 10, QLatin1Char('0')) + filler;
        line += QString(98 - line.size(), QLatin1Char('.'));
        text += line + QLatin1String("\r\n");
    }

    QElapsedTimer t;
    t.start();
    QString plain = text;
    plain.replace(QLatin1String("<td>"), QLatin1String("<th>"));
    const qint64 baselineNs = t.nsecsElapsed();

    auto *frame = new MainFrame;
    frame->show();
    DocumentWindow *doc = frame->newDocument();
    doc->editor()->loadUtf8(text.toUtf8());
    doc->editor()->setCaretOffset(0);
    ReplaceDialog *dlg = doc->findReplace()->replaceDialog();
    dlg->setFindText(QStringLiteral("<td>"));
    dlg->setReplaceText(QStringLiteral("<th>"));

    t.restart();
    dlg->replaceAllButton()->click();
    const qint64 replaceNs = t.nsecsElapsed();

    const bool same = doc->editor()->wholeText() == plain;
    std::printf("document: %.1f MB, %d occurrences\n", text.size() / 1e6, lines);
    std::printf("QString::replace:        %9.1f ms\n", baselineNs / 1e6);
    std::printf("replace all (editor):    %9.1f ms  (%.1fx the baseline)%s\n", replaceNs / 1e6,
                double(replaceNs) / double(baselineNs), same ? "" : "  RESULT DIFFERS");
    delete frame;
    return same ? 0 : 1;
}
