// The crash journal's cost per key: keys typed at the end of a 1 MB and a 50 MB document in a
// real document window offscreen, with the journal on and off, the journal's writes included
// (flushed as often as its timer would at a fast typist's pace); then the first key, which
// starts a journal and copies the base on a helper thread, and the journal's size after
// 10,000 keys.
#include "core/memorypolicy.h"
#include "document/documentwindow.h"
#include "document/recoveryjournal.h"
#include "document/sourceeditor.h"
#include "shell/mainframe.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <cstdio>

namespace
{

QByteArray generatePage(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    out += "<HTML>\r\n<HEAD><TITLE>Essai</TITLE></HEAD>\r\n<BODY>\r\n";
    int n = 0;
    while (out.size() < bytes) {
        out += "<P CLASS=\"para\">Voil\xc3\xa0 un d\xc3\xa9j\xc3\xa0-vu, ligne ";
        out += QByteArray::number(++n);
        out += " <A HREF=\"page.html#s\">lien</A></P>\r\n";
    }
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

void key(SourceEditor *editor, int i)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(QChar('a' + i % 26)));
    QApplication::sendEvent(editor, &press);
}

// Milliseconds per key over n keys, with a journal flush every 30 keys (300 ms of typing at
// 100 keys a second, the journal timer's interval).
double typeKeys(DocumentWindow *doc, int n)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        key(doc->editor(), i);
        if (i % 30 == 29)
            doc->journal()->flush();
    }
    doc->journal()->flush();
    return t.nsecsElapsed() / 1e6 / n;
}

} // namespace

int main(int argc, char *argv[])
{
    keepFreedMemoryForReuse(); // as the program does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    MainFrame frame;
    frame.show();
    QApplication::processEvents();

    std::printf("%-8s %14s %14s %10s %18s\n", "document", "journal off", "journal on", "added",
                "first key (start)");
    for (int megabytes : {1, 50}) {
        const QString path = env.writeFile(QStringLiteral("page%1.html").arg(megabytes),
                                           generatePage(qint64(megabytes) * 1024 * 1024));
        DocumentWindow *doc = frame.openDocument(path);
        SourceEditor *editor = doc->editor();
        editor->setCaretOffset(editor->textLength());
        // Journal off and on by turns, each round on a line of its own, so neither mode types
        // into a longer line than the other.
        const int rounds = 5;
        const int keys = 400;
        doc->journal()->setSuspended(true);
        typeKeys(doc, 100); // warm up
        QElapsedTimer t;
        t.start();
        const QByteArray copy = editor->utf8Text();
        const double textCopy = t.nsecsElapsed() / 1e6;
        doc->journal()->setSuspended(false);
        t.restart();
        key(editor, 0); // starts the journal
        const double first = t.nsecsElapsed() / 1e6;
        doc->journal()->flush(); // waits for the base copy
        double off = 0;
        double on = 0;
        for (int r = 0; r < rounds; ++r) {
            for (bool journal : {false, true}) {
                doc->journal()->setSuspended(!journal);
                QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(editor, &ret);
                (journal ? on : off) += typeKeys(doc, keys) / rounds;
            }
        }
        doc->journal()->setSuspended(false);
        std::printf("%5d MB %11.4f ms %11.4f ms %7.4f ms %15.2f ms  (of which copying the text: %.2f ms)\n",
                    megabytes, off, on, on - off, first, textCopy);
        editor->setModified(false);
        doc->closeWindow();
        QApplication::processEvents();
    }

    // Size after 10,000 keys in a small document.
    DocumentWindow *doc = frame.newDocument();
    doc->editor()->setCaretOffset(doc->editor()->textLength());
    typeKeys(doc, 10000);
    const qint64 journalSize = QFileInfo(doc->journal()->journalPath()).size();
    const qint64 baseSize = QFileInfo(doc->journal()->basePath()).size();
    std::printf("after 10,000 keys: journal %lld bytes (%.1f bytes a key), base copy %lld bytes\n",
                static_cast<long long>(journalSize), journalSize / 10000.0, static_cast<long long>(baseSize));
    doc->editor()->setModified(false);
    return 0;
}
