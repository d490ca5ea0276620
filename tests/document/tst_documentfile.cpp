/*
 * Tests that loading a file into the editor and saving it back gives the same bytes, and that
 * encoding and line-break choices behave as the document code promises. loadDocumentFile reads a
 * path and returns a LoadedDocument holding the editor's UTF-8 text and a TextFormat. Most tests
 * then feed that text to a SourceEditor, edit it, and pass memo.utf8Text() with a pointer to the
 * format to saveDocumentFile. The save may rewrite the format, as it does when it switches to
 * UTF-8. detectFormat and fileToEditorBytes convert a whole buffer at once, and serve as the
 * reference for the piece-by-piece loads.
 */
#include "document/documentfile.h"
#include "document/sourceeditor.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Files come back byte for byte, whatever their encoding and line breaks, and a failed
// save never harms the file already on disk.
class TestDocumentFile : public QObject
{
    Q_OBJECT

  private slots:
    void roundTripIsByteExact_data();
    void roundTripIsByteExact();
    void lineBreaksInEditor_data();
    void lineBreaksInEditor();
    void editsFollowTheFileBreaks_data();
    void editsFollowTheFileBreaks();
    void charactersBeyond1252SwitchToUtf8();
    void newTextFitting1252StaysSingleByte();
    void asciiPageTakesItsDeclaredEncoding_data();
    void asciiPageTakesItsDeclaredEncoding();
    void failedSaveLeavesOldFileWhole_data();
    void failedSaveLeavesOldFileWhole();
    void unreadableFile();
    void loadInPieces_data();
    void loadInPieces();
    void tooLargeFileIsRefused();
    void cancelledLoad();
};

namespace
{
// Files whose decisions (encoding, kind of break) turn on a byte far from the start, and whose
// breaks and multibyte characters fall on every place of a small piece.
void addPieceRows()
{
    QByteArray utf8;
    for (int i = 0; i < 60; ++i)
        utf8 += QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\r\n").left(3 + i % 9) + "\r\n";
    QTest::newRow("utf-8, breaks and sequences everywhere") << utf8;
    QTest::newRow("utf-8 LF, sequences everywhere") << QByteArray(utf8).replace("\r\n", "\n");
    // Only the last byte keeps this buffer from being valid UTF-8, so an early decision on the
    // first bytes would pick the wrong encoding.
    QTest::newRow("utf-8, an invalid byte at the very end makes it 1252") << utf8 + "\xff";
    QTest::newRow("utf-8, cut in a sequence at the end") << utf8 + "\xe2\x82";
    // replace turns the 300 'a' bytes into 300 copies of "ab\r\n", 1200 bytes. The lone LF after
    // "x" comes only after all of them.
    QTest::newRow("CR LF, one lone LF far in")
        << QByteArray(300, 'a').replace('a', "ab\r\n").append("x\ny\r\n");
    // 200 copies of "a\n" make 400 bytes before the single CR LF.
    QTest::newRow("LF, one CR LF at the end") << QByteArray("a\n").repeated(200) + "b\r\n";
    QTest::newRow("CR only, long") << QByteArray("ab\r").repeated(200);
    // The one non-ASCII byte comes after 500 bytes of plain ASCII, 100 copies of "abc\r\n".
    QTest::newRow("ascii, one 1252 byte far in") << QByteArray("abc\r\n").repeated(100) + "\xe9\r\n";
    QTest::newRow("utf-8 BOM, long") << QByteArray("\xef\xbb\xbf") + utf8;
    // The mark bytes sit at offset 100, after 20 five-byte lines, not at the start, so they must
    // stay text.
    QTest::newRow("BOM bytes inside the text") << QByteArray("abc\r\n").repeated(20) + "\xef\xbb\xbf!\r\n";
}
} // namespace

// Each row is a file's exact bytes. The test expects them back unchanged after load, editor and
// save.
void TestDocumentFile::roundTripIsByteExact_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ascii CR LF with final break") << QByteArray("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
    QTest::newRow("ascii LF without final break") << QByteArray("<p>one</p>\n<p>two</p>");
    QTest::newRow("old Mac CR") << QByteArray("a\rb\rc\r");
    QTest::newRow("utf-8 without BOM") << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n\xf0\x9f\x98\x80\r\n");
    QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbf<p>\xc3\xa9t\xc3\xa9</p>\n");
    QTest::newRow("utf-8 BOM only") << QByteArray("\xef\xbb\xbf");
    QTest::newRow("utf-8 BOM twice") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf<p>\xc3\xa9</p>");
    QTest::newRow("utf-8 BOM before bytes that are not utf-8")
        << QByteArray("\xef\xbb\xbf<p>\xff\xe9</p>\r\n");
    QTest::newRow("windows-1252 accents") << QByteArray("caf\xe9 na\xefve \xe0 la cr\xe8me\r\n");
    QByteArray all1252;
    for (int b = 0x80; b <= 0xFF; ++b)
        all1252.append(char(b));
    // all1252 holds the 128 bytes 0x80 through 0xFF in order.
    QTest::newRow("windows-1252 bytes 0x80-0xFF, undefined ones too") << all1252 + "\r\n";
    // The length is given because the embedded NUL bytes would otherwise end the literal early;
    // the UTF-16 rows below do the same.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0\0c", 9);
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd\r\n");
    QTest::newRow("mixed breaks, windows-1252") << QByteArray("\xe9\n\xe8\r\n");
    // The piece rows from addPieceRows are checked for a whole-file round trip too.
    addPieceRows();
    QTest::newRow("utf-16 LE mark only") << QByteArray("\xff\xfe");
    QTest::newRow("utf-16 LE, CR LF, surrogate pair")
        << QByteArray("\xff\xfe<\0P\0>\0\xe9\0\r\0\n\0\x3d\xd8\x00\xde", 18);
    QTest::newRow("utf-16 BE, mixed breaks, NUL") << QByteArray("\xfe\xff\0a\0\r\0\n\0b\0\n\0\0\0\r", 16);
    // The text itself begins with U+FEFF after the file's mark.
    QTest::newRow("utf-16 LE mark twice") << QByteArray("\xff\xfe\xff\xfe<\0p\0>\0", 10);
    QTest::newRow("utf-16 BE mark twice, LF") << QByteArray("\xfe\xff\xfe\xff\0a\0\n", 8);
}

void TestDocumentFile::roundTripIsByteExact()
{
    // The file is written, loaded, put through a real editor and saved under a second name with
    // the loaded format, so the saved bytes come only from the editor text and the format.
    QFETCH(QByteArray, bytes);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("page.html"), bytes);
    LoadedDocument doc = loadDocumentFile(path);
    QVERIFY(doc.ok);
    SourceEditor memo;
    memo.loadUtf8(doc.editorUtf8);
    TextFormat format = doc.format;
    QString error;
    const QString out = env.path(QStringLiteral("saved.html"));
    // format is passed by pointer because the save may change it. Here it must report Saved, not
    // SavedAsUtf8, since nothing was typed.
    QCOMPARE(saveDocumentFile(out, memo.utf8Text(), &format, &error), SaveResult::Saved);
    QCOMPARE(env.readFile(out), bytes);
}

// Rows pair the file's bytes with the text the editor must show. A file with one kind of break
// shows CR LF in the editor.
void TestDocumentFile::lineBreaksInEditor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR") << QByteArray("a\rb") << QStringLiteral("a\r\nb");
    // Bytes 0x80 and 0xE9 are read as 1252 and show as U+20AC and U+00E9; the bare LF becomes CR
    // LF.
    QTest::newRow("1252") << QByteArray("\x80\xe9\n") << QStringLiteral("\u20ac\u00e9\r\n");
    // A file that mixes kinds of break keeps each one, so it can be written back as it was.
    QTest::newRow("mixed kept") << QByteArray("a\r\nb\nc") << QStringLiteral("a\r\nb\nc");
    QTest::newRow("utf-16 LE, LF") << QByteArray("\xff\xfe\xac\x20\n\0", 6) << QStringLiteral("\u20ac\r\n");
    QTest::newRow("utf-16 BE, CR") << QByteArray("\xfe\xff\0a\0\r\x03\x94", 8)
                                   << QStringLiteral("a\r\n\u0394");
}

void TestDocumentFile::lineBreaksInEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TestEnv env;
    LoadedDocument doc = loadDocumentFile(env.writeFile(QStringLiteral("f.txt"), bytes));
    QVERIFY(doc.ok);
    SourceEditor memo;
    memo.loadUtf8(doc.editorUtf8);
    // textLength must match QString::size of the expected text, so a CR LF pair counts as two.
    QCOMPARE(memo.wholeText(), text);
    QCOMPARE(memo.textLength(), int(text.size()));
}

// Each row gives the file before and after inserting "new\r\nline\n" at the start. Both the CR LF
// and the bare LF in the insert must take the file's own kind of break.
void TestDocumentFile::editsFollowTheFileBreaks_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("new\nline\na\nb\n");
    QTest::newRow("CR") << QByteArray("a\rb") << QByteArray("new\rline\ra\rb");
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArray("new\r\nline\r\na\r\nb");
    // UTF-16 stays UTF-16, with its byte order and its breaks.
    QTest::newRow("utf-16 BE, LF") << QByteArray("\xfe\xff\0a\0\n", 6)
                                   << QByteArray("\xfe\xff\0n\0e\0w\0\n\0l\0i\0n\0e\0\n\0a\0\n", 24);
}

void TestDocumentFile::editsFollowTheFileBreaks()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("f.html"), before);
    LoadedDocument doc = loadDocumentFile(path);
    SourceEditor memo;
    memo.loadUtf8(doc.editorUtf8);
    // The caret is where loadUtf8 left it; the expected bytes show the insert landing before the
    // old text.
    memo.replaceSelection(QStringLiteral("new\r\nline\n"));
    TextFormat format = doc.format;
    QString error;
    QCOMPARE(saveDocumentFile(path, memo.utf8Text(), &format, &error), SaveResult::Saved);
    QCOMPARE(env.readFile(path), after);
}

// A single-byte file gets a character 1252 cannot hold. The save switches it to UTF-8, re-encodes
// the old accent too, and reports it through the result and the format.
void TestDocumentFile::charactersBeyond1252SwitchToUtf8()
{
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("f.html"), QByteArray("caf\xe9\n"));
    LoadedDocument doc = loadDocumentFile(path);
    SourceEditor memo;
    memo.loadUtf8(doc.editorUtf8);
    memo.setCaretOffset(memo.textLength());
    memo.replaceSelection(QStringLiteral("\u0394")); // Greek capital delta has no 1252 byte
    TextFormat format = doc.format;
    QString error;
    QCOMPARE(saveDocumentFile(path, memo.utf8Text(), &format, &error), SaveResult::SavedAsUtf8);
    // saveDocumentFile wrote the new encoding back into the caller's format.
    QCOMPARE(format.encoding, TextEncoding::Utf8);
    QCOMPARE(env.readFile(path), QByteArray("caf\xc3\xa9\n\xce\x94"));
    // Once UTF-8, it stays UTF-8 and loads back the same text.
    LoadedDocument again = loadDocumentFile(path);
    QCOMPARE(again.format.encoding, TextEncoding::Utf8);
    // The reloaded LF file shows CR LF in the editor, as lineBreaksInEditor expects.
    QCOMPARE(QString::fromUtf8(again.editorUtf8), QStringLiteral("caf\u00e9\r\n\u0394"));
}

void TestDocumentFile::newTextFitting1252StaysSingleByte()
{
    TestEnv env;
    // A default TextFormat stands for a document never loaded from disk.
    TextFormat format; // a new document
    QString error;
    const QString path = env.path(QStringLiteral("new.html"));
    QCOMPARE(saveDocumentFile(path, QStringLiteral("\u00e9\u20ac\r\n").toUtf8(), &format, &error),
             SaveResult::Saved);
    // Both characters fit in 1252, so each is written as one byte and the CR LF stays as typed.
    QCOMPARE(env.readFile(path), QByteArray("\xe9\x80\r\n"));
}

// ASCII-only pages give the bytes nothing to decide on, so a charset declaration in the first 1024
// bytes picks the encoding. savedAccent is how the save must write a typed U+00E9 under that
// encoding.
void TestDocumentFile::asciiPageTakesItsDeclaredEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("savedAccent"); // what a typed "é" becomes on disk

    const QByteArray head = "<!DOCTYPE html>\n<html>\n<head>\n";
    const QByteArray body = "</head>\n<body><p>x</p></body>\n</html>\n";
    QTest::newRow("meta charset utf-8")
        << head + "<meta charset=\"utf-8\">\n" + body << TextEncoding::Utf8 << QByteArray("\xc3\xa9");
    QTest::newRow("http-equiv, upper case, unquoted")
        << head + "<META HTTP-EQUIV=Content-Type CONTENT=\"text/html; CHARSET=UTF-8\">\n" + body
        << TextEncoding::Utf8 << QByteArray("\xc3\xa9");
    // A UTF-16 declaration on a page that is plainly single-byte is expected to give UTF-8, not
    // UTF-16.
    QTest::newRow("utf-16 declared means utf-8")
        << head + "<meta charset='UTF-16LE'>" + body << TextEncoding::Utf8 << QByteArray("\xc3\xa9");
    QTest::newRow("iso-8859-15") << head + "<meta charset = 'iso-8859-15'>" + body << TextEncoding::Latin9
                                 << QByteArray("\xe9");
    QTest::newRow("windows-1252 declared")
        << head + "<meta charset=windows-1252>" + body << TextEncoding::Windows1252 << QByteArray("\xe9");
    QTest::newRow("no declaration") << head + body << TextEncoding::Windows1252 << QByteArray("\xe9");
    // The comment alone is over 1100 bytes, so the meta tag starts past byte 1024 and is ignored;
    // the page falls back to 1252 as with no declaration.
    QTest::newRow("declaration past the first 1024 bytes")
        << head + "<!--" + QByteArray(1100, '-') + "-->\n<meta charset=\"utf-8\">" + body
        << TextEncoding::Windows1252 << QByteArray("\xe9");
    // The bytes decide when they can: no byte is lost to a declaration.
    QTest::newRow("utf-8 declared over a 1252 byte")
        << head + "<meta charset=\"utf-8\">\n" + body + "caf\xe9\n"
        << TextEncoding::Windows1252 << QByteArray("\xe9");
    QTest::newRow("iso-8859-15 declared over utf-8")
        << head + "<meta charset=\"iso-8859-15\">\n" + body + "caf\xc3\xa9\n"
        << TextEncoding::Utf8 << QByteArray("\xc3\xa9");
}

void TestDocumentFile::asciiPageTakesItsDeclaredEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, savedAccent);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("page.html"), bytes);
    // The whole-buffer detection is checked first, then the streaming load must agree with it.
    QCOMPARE(detectFormat(bytes).encoding, encoding);
    // Read in small pieces, the declaration is found across them.
    for (qsizetype block : {16, 0}) {
        const LoadedDocument doc = loadDocumentFile(
            path, [](const char *, qsizetype, double) { return true; }, block);
        QCOMPARE(doc.format.encoding, encoding);
    }

    LoadedDocument doc = loadDocumentFile(path);
    SourceEditor memo;
    memo.loadUtf8(doc.editorUtf8);
    memo.setCaretOffset(memo.textLength());
    memo.replaceSelection(QStringLiteral("\u00e9"));
    TextFormat format = doc.format;
    QString error;
    QCOMPARE(saveDocumentFile(path, memo.utf8Text(), &format, &error), SaveResult::Saved);
    // The file's bytes must come back unchanged as the prefix, with only the typed character,
    // encoded as the row expects, after them.
    QVERIFY(env.readFile(path).endsWith(savedAccent));
    QVERIFY(env.readFile(path).startsWith(bytes));
}

// Each kind names a way to make the save target impossible to create.
void TestDocumentFile::failedSaveLeavesOldFileWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << QStringLiteral("readonly");
    QTest::newRow("missing folder") << QStringLiteral("nofolder");
    QTest::newRow("path is a folder") << QStringLiteral("folder");
}

void TestDocumentFile::failedSaveLeavesOldFileWhole()
{
    QFETCH(QString, kind);
    TestEnv env;
    const QByteArray old("old contents\r\n");
    QString path = env.writeFile(QStringLiteral("keep.html"), old);
    // readonly drops write permission on the file itself. nofolder aims at a file in a folder that
    // does not exist. folder aims at the test root directory.
    if (kind == QLatin1String("readonly"))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    else if (kind == QLatin1String("nofolder"))
        path = env.path(QStringLiteral("missing/keep.html"));
    else
        path = env.root();
    TextFormat format;
    QString error;
    // All three must fail with the same "Cannot create file " message.
    QCOMPARE(saveDocumentFile(path, QByteArray("new"), &format, &error), SaveResult::Failed);
    QVERIFY(error.startsWith(QStringLiteral("Cannot create file ")));
    // keep.html is read at its own path even when path was changed, so all three kinds check that
    // the original file still holds its old bytes.
    QCOMPARE(env.readFile(env.path(QStringLiteral("keep.html"))), old);
}

// The piece rows, plus an empty file and a short mixed-break 1252 file.
void TestDocumentFile::loadInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    addPieceRows();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mixed breaks, windows-1252") << QByteArray("\xe9\n\xe8\r\n");
}

// Read in pieces of every small size, a file gives the same format and the same editor text
// as when it is converted whole.
void TestDocumentFile::loadInPieces()
{
    QFETCH(QByteArray, bytes);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("page.html"), bytes);
    const TextFormat whole = detectFormat(bytes);
    // The reference is the whole buffer converted at once with its whole-buffer format.
    const QByteArray expected = fileToEditorBytes(bytes, whole);
    // Sizes 16 to 19 and 23 shift where each piece boundary falls against the breaks and multibyte
    // sequences.
    for (qsizetype block : {16, 17, 18, 19, 23, 0}) {
        QByteArray got;
        double lastDone = 0;
        const LoadedDocument doc = loadDocumentFile(
            path,
            [&](const char *p, qsizetype n, double done) {
                got.append(p, n);
                lastDone = done;
                // Returning false for a fraction outside 0 to 1 would cancel the load, so doc.ok
                // below also checks the progress range.
                return done >= 0 && done <= 1;
            },
            block);
        QVERIFY2(doc.ok, qPrintable(QString::number(block)));
        QCOMPARE(int(doc.format.encoding), int(whole.encoding));
        QCOMPARE(int(doc.format.lineBreak), int(whole.lineBreak));
        QCOMPARE(got, expected);
        // With a callback, the editor text goes only through the callback; editorUtf8 stays empty.
        QVERIFY(doc.editorUtf8.isEmpty());
        // An empty file may never report progress, so the final 1.0 is required only when there
        // were bytes.
        if (!bytes.isEmpty())
            QCOMPARE(lastDone, 1.0);
    }
}

void TestDocumentFile::tooLargeFileIsRefused()
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("huge.html"));
    {
        // Sparse: takes no room on the disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused.
        QVERIFY(f.resize(MaxDocumentBytes + 1));
    }
    bool fed = false;
    const LoadedDocument doc = loadDocumentFile(path, [&](const char *, qsizetype, double) {
        fed = true;
        return true;
    });
    QVERIFY(!doc.ok);
    // The size check must happen before any piece reaches the callback.
    QVERIFY(!fed);
    // Both figures read 1024 MB, so one extra byte does not change the whole-megabyte size in the
    // message. The path is shown with native separators.
    QCOMPARE(doc.error,
             QStringLiteral("Cannot open file %1: it holds 1024 MB, and the editor opens files of up to "
                            "1024 MB.")
                 .arg(QDir::toNativeSeparators(path)));
}

void TestDocumentFile::cancelledLoad()
{
    TestEnv env;
    // 500 bytes read in 16-byte pieces, so the callback's first false comes well before the end.
    const QString path = env.writeFile(QStringLiteral("page.html"), QByteArray("abc\r\n").repeated(100));
    const LoadedDocument doc = loadDocumentFile(
        path, [](const char *, qsizetype, double) { return false; }, 16);
    QVERIFY(!doc.ok);
    QVERIFY(doc.cancelled);
    // A cancel is not an error: cancelled is set and error stays empty.
    QVERIFY(doc.error.isEmpty());
}

void TestDocumentFile::unreadableFile()
{
    TestEnv env;
    // The path points at a file that was never written.
    LoadedDocument doc = loadDocumentFile(env.path(QStringLiteral("gone.html")));
    QVERIFY(!doc.ok);
    QVERIFY(doc.error.startsWith(QStringLiteral("Cannot open file ")));
    QVERIFY(doc.error.contains(QStringLiteral("gone.html")));
}

// QTEST_MAIN supplies main() and runs each private slot as a test. The moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
