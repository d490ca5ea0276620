/*
 * Feeds unusual files through a fixture frame's real document open and save. Rows that should open
 * are written to a file, opened with no error prompt and, where given, compared with the editor's
 * text. They are then saved over the deleted file and compared byte for byte with the input. Rows
 * that should be refused set up a folder, named pipe, link, device, missing or unreadable file.
 * For these rows the check is that no window appears and that the two-line error names the path
 * and the reason.
 */
#include "framefixture.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

// Odd and hostile files go through the real open and save of a document window: each opens
// and saves back byte for byte, or is refused with a message saying why. Nothing crashes
// or hangs.
class TestHostileFiles : public QObject
{
    Q_OBJECT

  private slots:
    void openAndSaveBack_data();
    void openAndSaveBack();
    void refused_data();
    void refused();
};

namespace
{

// Builds a UTF-16 file image: the byte order mark for the chosen order, then each UTF-16 code unit
// as two bytes. Characters outside the basic plane are already two units in a QString, so they
// become four bytes. 'A' is written as 41 00 little-endian and 00 41 big-endian.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        out.append(char(bigEndian ? u >> 8 : u & 0xFF));
        out.append(char(bigEndian ? u & 0xFF : u >> 8));
    }
    return out;
}

} // namespace

void TestHostileFiles::openAndSaveBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // the editor's text, when it matters; CR LF breaks

    QTest::newRow("empty file") << QByteArray() << QString();
    // The length is given explicitly because the literal holds NUL bytes and would otherwise end
    // at the first one. 13 counts every byte up to and including the final NUL.
    QTest::newRow("NUL bytes") << QByteArray("<P>a\0b</P>\r\n\0", 13)
                               << QStringLiteral("<P>a%1b</P>\r\n%1").arg(QChar(0));
    QTest::newRow("invalid UTF-8 is kept byte for byte")
        << QByteArray("caf\xc3\xa9 \xc3(\xff\xfe\r\n") << QString();
    // A lone CR is shown as a CR LF break, yet the save must still write back the single original
    // byte.
    QTest::newRow("lone CR") << QByteArray("\r") << QStringLiteral("\r\n");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd") << QString();
    const QString text = QStringLiteral("<P>caf\u00e9 \u20ac \U0001F600</P>\r\n<P>\u0394</P>\r\n");
    QTest::newRow("UTF-16 LE with mark") << utf16(text, false) << text;
    QTest::newRow("UTF-16 BE with mark") << utf16(text, true) << text;
    QTest::newRow("UTF-16 LE, LF breaks")
        << utf16(QStringLiteral("a\nb\n"), false) << QStringLiteral("a\r\nb\r\n");
    // Marked as UTF-16 but not decodable as such, these bytes must still open without error and
    // save back unchanged.
    QTest::newRow("UTF-16 mark, odd length: bytes kept") << QByteArray("\xFF\xFE<\0P\0>", 7) << QString();
    QTest::newRow("UTF-16 mark, lone surrogate: bytes kept")
        << QByteArray("\xFF\xFE\x00\xD8<\0", 6) << QString();
    QByteArray line(10 * 1024 * 1024, 'x');
    // A '<' at offsets 0, 97, 194 and so on puts tag openings all through the 10 MB line.
    for (qsizetype i = 0; i < line.size(); i += 97)
        line[i] = '<';
    QTest::newRow("10 MB on one line") << line << QString();
    QByteArray binary(256 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same 256 KB of bytes on every run, so a failing row can be repeated.
    QRandomGenerator rng(20261216);
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = char(rng.bounded(256));
    QTest::newRow("binary file") << binary << QString();
}

void TestHostileFiles::openAndSaveBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("odd.html"), bytes);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    QVERIFY(f.env.prompts.errors.isEmpty());
    QCoreApplication::processEvents(); // the window paints (and highlights) what it shows
    // A null "shown" skips the text check; several rows pass one.
    if (!shown.isNull())
        QCOMPARE(doc->editor()->wholeText(), shown);
    QVERIFY(!doc->editor()->hasUnsavedChanges());
    // The save must really write the file.
    QVERIFY(QFile::remove(path));
    QVERIFY(doc->save());
    QVERIFY(f.env.prompts.errors.isEmpty());
    QVERIFY(f.env.readFile(path) == bytes);
}

void TestHostileFiles::refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // part of the message's second line

    QTest::newRow("directory") << "folder"
                               << "It is a folder, not a file.";
    QTest::newRow("named pipe (FIFO)") << "fifo"
                                       << "It is a named pipe, not a regular file.";
    QTest::newRow("device file") << "device"
                                 << "It is a device, not a regular file.";
    QTest::newRow("link to a named pipe") << "fifolink"
                                          << "It is a named pipe, not a regular file.";
    // The missing and unreadable rows expect the system's own error text, so the check follows
    // whatever wording strerror gives.
    QTest::newRow("missing file") << "missing" << QString::fromLocal8Bit(strerror(ENOENT));
    // Root reads anything: this one runs as an unprivileged user.
    QTest::newRow("no read permission") << "unreadable" << QString::fromLocal8Bit(strerror(EACCES));
}

void TestHostileFiles::refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    FrameFixture f;
    QString path = f.env.path(QStringLiteral("odd.html"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("fifolink")) {
        const QString fifo = f.env.path(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (kind == QLatin1String("fifo"))
            path = fifo;
        else
            QCOMPARE(::symlink("pipe", QFile::encodeName(path).constData()), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    } else if (kind == QLatin1String("unreadable")) {
        // The root is opened to others with 0755 and the file made write-only for its owner with
        // 0200. The unprivileged run can therefore reach the file but not read it.
        f.env.writeFile(QStringLiteral("odd.html"), "<P>secret</P>");
        ::chmod(QFile::encodeName(f.env.root()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0200);
    }

    // Reports three newline-separated fields: opened or refused, the change in window count, and
    // the error prompts joined by '|'. Packing them as bytes lets the same checks read the outcome
    // whether open() runs directly or through runUnprivileged.
    auto open = [&] {
        const int before = f.frame->documentCount();
        DocumentWindow *doc = f.frame->openDocument(path);
        return QByteArray(doc ? "opened" : "refused") + '\n' +
               QByteArray::number(f.frame->documentCount() - before) + '\n' +
               f.env.prompts.errors.join(QLatin1Char('|')).toUtf8();
    };
    const QByteArray outcome = kind == QLatin1String("unreadable") ? runUnprivileged(open) : open();
    const QList<QByteArray> parts = outcome.split('\n');
    QCOMPARE(parts.size(), 4); // refused, no new window, the two lines of the error
    QCOMPARE(parts.at(0), QByteArray("refused"));
    QCOMPARE(parts.at(1), QByteArray("0"));
    // The first error line must name the path with native separators.
    QCOMPARE(QString::fromUtf8(parts.at(2)),
             QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path)));
    QVERIFY2(QString::fromUtf8(parts.at(3)).contains(reason), parts.at(3).constData());
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
