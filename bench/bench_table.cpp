// The largest table the table dialog allows (1000 rows by 1000 columns: a million cell lines),
// generated and inserted into a document window offscreen through the real command. Prints
// the times beside a plain QString build of the same text, the memory the document adds, and
// how soon the window answers a key again.
#include "benchkit.h"
#include "core/memorypolicy.h"
#include "dialogs/tablefragments.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstdio>

namespace
{

using namespace BenchKit;

// The same text as the dialog writes for all defaults but the size, built as simply as can be.
QString plainBuild(int rows, int columns)
{
    QString s;
    s.reserve(qsizetype(rows) * columns * 40 + rows * 30 + 200);
    s += QStringLiteral("<TABLE WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" "
                        "BORDERCOLORDARK=\"#C0C0C0\" BORDERCOLORLIGHT=\"#C0C0C0\">");
    for (int r = 1; r <= rows; ++r) {
        s += QLatin1String("\r\n    <TR>");
        for (int c = 1; c <= columns; ++c) {
            s += QLatin1String("\r\n        <TD><!-- Ran:");
            s += QString::number(r);
            s += QLatin1String(", Col:");
            s += QString::number(c);
            s += QLatin1String(" --></TD>");
        }
        s += QLatin1String("\r\n    </TR>");
    }
    s += QLatin1String("\r\n</TABLE>");
    return s;
}

void setNumber(QDialog *d, const char *name, int value)
{
    d->findChild<QSpinBox *>(QLatin1String(name))->setValue(value);
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int columns = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;

    TestEnv env;
    QElapsedTimer t;

    t.start();
    const QString plain = plainBuild(rows, columns);
    const double plainMs = ms(t);

    TableFields fields;
    fields.rows = rows;
    fields.columns = columns;
    t.restart();
    const QString built = tableFragment(fields);
    const double buildMs = ms(t);
    if (built != plain) {
        std::fprintf(stderr, "the table fragment differs from the plain build\n");
        return 1;
    }
    const qsizetype chars = built.size();
    const qsizetype utf8Bytes = built.toUtf8().size();

    MainFrame frame;
    frame.show();
    DocumentWindow *doc = frame.newDocument();
    doc->editor()->loadUtf8(QByteArray());
    QApplication::processEvents();

    // The whole command: the dialog (answered at once), the build, the insertion.
    env.prompts.dialogAnswers << [rows, columns](QDialog *d) {
        setNumber(d, "SpinEdit1", rows);
        setNumber(d, "SpinEdit2", columns);
        d->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        return d->result();
    };
    const qint64 rssBefore = residentKiB();
    t.restart();
    frame.action(QStringLiteral("tablobutton"))->trigger();
    const double commandMs = ms(t);
    const qint64 rssAfter = residentKiB();
    if (doc->editor()->textLength() != chars) {
        std::fprintf(stderr, "the table did not reach the document\n");
        return 1;
    }

    // Answering again: the first paint, then one key.
    t.restart();
    QApplication::processEvents();
    const double paintMs = ms(t);
    t.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(doc->editor(), &press);
    QApplication::processEvents();
    const double keyMs = ms(t);

    // The insertion alone, into a second empty document.
    DocumentWindow *second = frame.newDocument();
    second->editor()->loadUtf8(QByteArray());
    t.restart();
    second->editor()->replaceSelection(built);
    const double insertMs = ms(t);

    std::printf("table: %d rows x %d columns, %lld characters (%.1f MB as UTF-8)\n", rows, columns,
                static_cast<long long>(chars), utf8Bytes / 1048576.0);
    std::printf("plain QString build:                %8.1f ms\n", plainMs);
    std::printf("table fragment build:               %8.1f ms  (%.2f x plain)\n", buildMs, buildMs / plainMs);
    std::printf("insertion alone (replace selection): %7.1f ms  (%.2f x plain)\n", insertMs,
                insertMs / plainMs);
    std::printf("whole command (dialog, build, insert): %5.1f ms  (%.2f x plain, goal <= 5)\n", commandMs,
                commandMs / plainMs);
    std::printf(
        "memory added by the command:        %8.1f MB  (%.2f x the fragment's UTF-8 size, goal <= 3)\n",
        (rssAfter - rssBefore) / 1024.0, (rssAfter - rssBefore) * 1024.0 / utf8Bytes);
    std::printf("first paint afterwards:             %8.1f ms\n", paintMs);
    std::printf("one key afterwards:                 %8.1f ms\n", keyMs);
    return 0;
}
