// Saves one document through the editor's save path, for the save-kill soak
// (scripts/soak-save.sh), which kills this program at random moments of the save.
//
//   quillmere_savekill make <a> <b> <megabytes>   writes two different documents of that size
//   quillmere_savekill save <target> <a> <b>      loads target, then saves over it whichever of
//                                                 a and b it does not hold; stops itself (SIGSTOP)
//                                                 just before the save so the caller can time a kill,
//                                                 and prints how long the save took (ns)
#include "document/documentfile.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace
{

QByteArray readAll(const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray page(char mark, qint64 size)
{
    QByteArray out;
    out.reserve(size + 128);
    out += "<HTML>\r\n<BODY>\r\n";
    for (int line = 0; out.size() < size - 20; ++line)
        out += QByteArray("<P>") + mark + " line " + QByteArray::number(line) +
               " caf\xc3\xa9 &amp; more</P>\r\n";
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "make") == 0) {
        const qint64 size = QByteArray(argv[4]).toLongLong() * 1024 * 1024;
        QFile a(QString::fromLocal8Bit(argv[2])), b(QString::fromLocal8Bit(argv[3]));
        if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly))
            return 2;
        a.write(page('A', size));
        b.write(page('B', size));
        return 0;
    }
    if (argc != 5 || std::strcmp(argv[1], "save") != 0) {
        std::fprintf(stderr, "usage: %s make <a> <b> <MB> | save <target> <a> <b>\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    const LoadedDocument current = loadDocumentFile(target);
    if (!current.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(current.error));
        return 2;
    }
    const QByteArray a = readAll(argv[3]);
    const QByteArray b = readAll(argv[4]);
    const QByteArray &next = current.editorUtf8 == fileToEditorBytes(a, detectFormat(a)) ? b : a;
    const QByteArray editorText = fileToEditorBytes(next, detectFormat(next));
    TextFormat format = current.format;
    std::raise(SIGSTOP);
    QString error;
    QElapsedTimer clock;
    clock.start();
    if (saveDocumentFile(target, editorText, &format, &error) == SaveResult::Failed) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The save alone, for the caller to spread its kills over.
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed()));
    return 0;
}
