// Replace all of 100,000 occurrences in a 10 MB document, through the real document window
// and its replace dialog, beside a plain QString::replace of the same text; then the same with
// a regular expression and a group in the replacement, beside QString::replace with the same
// QRegularExpression.
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/findreplace.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

namespace
{

// The page opened from a file, as a user has it: the load is no edit, and the recovery journal
// takes its base from the file.
DocumentWindow *openPage(MainFrame *frame, const TestEnv &env, const QString &text)
{
    static int n = 0;
    const QString path = env.writeFile(QStringLiteral("page%1.html").arg(++n), text.toUtf8());
    DocumentWindow *doc = frame->openDocument(path);
    if (!doc)
        qFatal("cannot open %s", qPrintable(path));
    return doc;
}

// Replace all of "<td>" by "<th>" in text through the real window; prints it beside
// QString::replace and returns false when the results differ.
bool run(MainFrame *frame, const TestEnv &env, const char *name, const QString &text, int occurrences)
{
    QElapsedTimer t;
    t.start();
    QString plain = text;
    plain.replace(QLatin1String("<td>"), QLatin1String("<th>"));
    const qint64 baselineNs = t.nsecsElapsed();

    DocumentWindow *doc = openPage(frame, env, text);
    doc->editor()->setCaretOffset(0);
    ReplaceDialog *dlg = doc->findReplace()->replaceDialog();
    dlg->setFindText(QStringLiteral("<td>"));
    dlg->setReplaceText(QStringLiteral("<th>"));
    // The page is on screen before anyone can ask to replace in it.
    t.restart();
    QApplication::processEvents();
    const qint64 shownNs = t.nsecsElapsed();

    t.restart();
    dlg->replaceAllButton()->click();
    const qint64 replaceNs = t.nsecsElapsed();

    // Placing the caret and painting lay out the whole caret line: on one long line that,
    // not the search, is what the user waits for.
    t.restart();
    QApplication::processEvents();
    const qint64 paintNs = t.nsecsElapsed();

    const bool same = doc->editor()->wholeText() == plain;
    std::printf("%s: %.1f MB, %d occurrences\n", name, text.size() / 1e6, occurrences);
    std::printf("  first paint of the page: %9.1f ms\n", shownNs / 1e6);
    std::printf("  QString::replace:        %9.1f ms\n", baselineNs / 1e6);
    std::printf("  replace all (editor):    %9.1f ms  (%.1fx the baseline)%s\n", replaceNs / 1e6,
                double(replaceNs) / double(baselineNs), same ? "" : "  RESULT DIFFERS");
    std::printf("  first paint afterwards:  %9.1f ms\n", paintNs / 1e6);
    doc->editor()->setModified(false);
    return same;
}

// The same with the regular expression "<(t)d>" and the replacement "<\1h>".
bool runRegex(MainFrame *frame, const TestEnv &env, const char *name, const QString &text, int occurrences)
{
    const QString pattern = QStringLiteral("<(t)d>");
    const QString with = QStringLiteral("<\\1h>");
    QElapsedTimer t;
    t.start();
    QString plain = text;
    plain.replace(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), with);
    const qint64 baselineNs = t.nsecsElapsed();

    DocumentWindow *doc = openPage(frame, env, text);
    doc->editor()->setCaretOffset(0);
    ReplaceDialog *dlg = doc->findReplace()->replaceDialog();
    dlg->setRegularExpression(true);
    dlg->setFindText(pattern);
    dlg->setReplaceText(with);
    QApplication::processEvents();

    t.restart();
    dlg->replaceAllButton()->click();
    const qint64 replaceNs = t.nsecsElapsed();
    QApplication::processEvents();

    const bool same = doc->editor()->wholeText() == plain;
    std::printf("%s, regular expression: %.1f MB, %d occurrences\n", name, text.size() / 1e6, occurrences);
    std::printf("  QString::replace(QRegularExpression): %9.1f ms\n", baselineNs / 1e6);
    std::printf("  replace all (editor):                 %9.1f ms  (%.1fx the baseline)%s\n", replaceNs / 1e6,
                double(replaceNs) / double(baselineNs), same ? "" : "  RESULT DIFFERS");
    doc->editor()->setModified(false);
    dlg->setRegularExpression(false);
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;

    // 100,000 lines (or as many as the first argument says) of 100 characters (CR LF
    // included), each holding "<td>" once.
    const int lines = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 100000;
    QString text;
    text.reserve(lines * 100);
    const QString filler(60, QLatin1Char('x'));
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("<tr><td>%1 ").arg(i, 6, 10, QLatin1Char('0')) + filler;
        line += QString(98 - line.size(), QLatin1Char('.'));
        text += line + QLatin1String("\r\n");
    }
    // The same text as one line.
    QString oneLine = text;
    oneLine.remove(QLatin1String("\r\n"));

    auto *frame = new MainFrame;
    frame->show();
    bool ok = run(frame, env, "short lines", text, lines);
    ok = run(frame, env, "one long line", oneLine, lines) && ok;
    ok = runRegex(frame, env, "short lines", text, lines) && ok;
    ok = runRegex(frame, env, "one long line", oneLine, lines) && ok;
    delete frame;
    return ok ? 0 : 1;
}
