/*
 * Checks the conversion between the editor's UTF-8 text and a file's bytes in a chosen encoding
 * and line break. Line breaks are converted, characters an encoding lacks are found, and editor
 * text is written and read back. Each check is a QTest data-driven pair: the _data slot fills a
 * table of rows, and its partner fetches one row at a time and compares. Reading always yields
 * valid UTF-8, and writing fails exactly where firstUnencodable finds a character.
 */
#include "core/textcodec.h"

#include <QTest>

// Registering the two enums as metatypes lets them serve as columns of the data tables below.
Q_DECLARE_METATYPE(LineBreak)
Q_DECLARE_METATYPE(TextEncoding)

// Line-break conversion, the encodings a file can be saved in, and the refusal of a character
// an encoding cannot store.
class TestTextCodec : public QObject
{
    Q_OBJECT

  private slots:
    void convertLineBreaks_data();
    void convertLineBreaks();
    void unchangedTextIsNotCopied();
    void firstUnencodable_data();
    void firstUnencodable();
    void encodings_data();
    void encodings();
    void readAsChosenEncoding_data();
    void readAsChosenEncoding();
};

// Every break form (CR LF, lone LF, lone CR) maps to the target. CR CR LF is a lone CR followed by
// a CR LF, so it gives two breaks. LF CR likewise gives two. LineBreak::Mixed leaves every break
// as it was, and multi-byte UTF-8 passes through untouched.
void TestTextCodec::convertLineBreaks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<LineBreak>("to");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("CR LF to LF") << QByteArray("a\r\nb\r\n") << LineBreak::Lf << QByteArray("a\nb\n");
    QTest::newRow("CR LF to CR") << QByteArray("a\r\nb") << LineBreak::Cr << QByteArray("a\rb");
    QTest::newRow("LF to CR LF") << QByteArray("a\nb\n") << LineBreak::CrLf << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR to CR LF") << QByteArray("a\rb\r") << LineBreak::CrLf << QByteArray("a\r\nb\r\n");
    QTest::newRow("mixed to LF") << QByteArray("a\r\nb\nc\rd") << LineBreak::Lf << QByteArray("a\nb\nc\nd");
    QTest::newRow("mixed to CR LF") << QByteArray("a\r\nb\nc\r") << LineBreak::CrLf
                                    << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << LineBreak::Lf << QByteArray("a\n\nb");
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << LineBreak::CrLf << QByteArray("a\r\n\r\nb");
    QTest::newRow("breaks only") << QByteArray("\n\r\n\r") << LineBreak::Cr << QByteArray("\r\r\r");
    QTest::newRow("no break") << QByteArray("abc") << LineBreak::Lf << QByteArray("abc");
    QTest::newRow("empty") << QByteArray() << LineBreak::CrLf << QByteArray();
    QTest::newRow("mixed keeps them") << QByteArray("a\rb\n") << LineBreak::Mixed << QByteArray("a\rb\n");
    QTest::newRow("utf-8 untouched") << QByteArray("\xc3\xa9\n\xe2\x82\xac") << LineBreak::CrLf
                                     << QByteArray("\xc3\xa9\r\n\xe2\x82\xac");
}

void TestTextCodec::convertLineBreaks()
{
    QFETCH(QByteArray, text);
    QFETCH(LineBreak, to);
    QFETCH(QByteArray, expected);
    // Feeding the result back in must return it unchanged, so the conversion is idempotent for
    // every row.
    QCOMPARE(::convertLineBreaks(text, to), expected);
    // Converting again changes nothing.
    QCOMPARE(::convertLineBreaks(expected, to), expected);
}

// Equal data pointers mean the very same buffer came back through implicit sharing. Text already
// in the target form (1000 CR LF lines, or 1000 LF lines) is not rebuilt.
void TestTextCodec::unchangedTextIsNotCopied()
{
    const QByteArray text = QByteArray("line\r\n").repeated(1000);
    QCOMPARE(::convertLineBreaks(text, LineBreak::CrLf).constData(), text.constData());
    const QByteArray lf = QByteArray("line\n").repeated(1000);
    QCOMPARE(::convertLineBreaks(lf, LineBreak::Lf).constData(), lf.constData());
}

void TestTextCodec::firstUnencodable_data()
{
    QTest::addColumn<QString>("text"); // as the editor holds it, in UTF-8
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<uint>("character"); // 0: every character fits
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("ascii fits latin-1") << "abc\r\n<p>" << TextEncoding::Latin1 << 0u << 0 << 0;
    QTest::newRow("accents fit latin-1") << "caf\u00e9 \u00ff" << TextEncoding::Latin1 << 0u << 0 << 0;
    QTest::newRow("euro not in latin-1") << "a\r\nb\u20ac" << TextEncoding::Latin1 << 0x20acu << 2 << 2;
    QTest::newRow("euro in latin-9") << "\u20ac \u0152" << TextEncoding::Latin9 << 0u << 0 << 0;
    QTest::newRow("currency sign not in latin-9") << "x\u00a4" << TextEncoding::Latin9 << 0xa4u << 1 << 2;
    QTest::newRow("euro in windows-1252") << "\u20ac\u2026" << TextEncoding::Windows1252 << 0u << 0 << 0;
    QTest::newRow("first of several") << "ok\r\n\u00e9\u0100\u0394" << TextEncoding::Windows1252 << 0x100u << 2
                                      << 2;
    QTest::newRow("every kind of break ends a line")
        << "a\nb\rc\r\n\u0394" << TextEncoding::Latin1 << 0x394u << 4 << 1;
    QTest::newRow("columns count characters") << "\u00e9\u00e9\U0001F600" << TextEncoding::Latin1 << 0x1f600u << 1
                                              << 3;
    QTest::newRow("unicode holds everything") << "\u0394\U0001F600" << TextEncoding::Utf8 << 0u << 0 << 0;
    QTest::newRow("utf-16 holds everything") << "\u0394" << TextEncoding::Utf16Be << 0u << 0 << 0;
}

void TestTextCodec::firstUnencodable()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(uint, character);
    QFETCH(int, line);
    QFETCH(int, column);
    const Unencodable u = ::firstUnencodable(text.toUtf8(), encoding);
    QCOMPARE(u.found, character != 0);
    if (u.found) {
        QCOMPARE(uint(u.character), character);
        QCOMPARE(int(u.line), line);
        QCOMPARE(int(u.column), column);
    }
    // The same answer as trying to write it.
    QByteArray out;
    // The write attempt fails exactly when firstUnencodable finds a character, so both agree on
    // every row.
    QCOMPARE(editorToFileBytes(text.toUtf8(), {encoding, LineBreak::CrLf}, &out), !u.found);
}

// The expected file bytes show the rules of each format. UTF-16 and UTF-32 start with their
// byte-order mark, and plain UTF-8 has none. The chosen line break is applied, so the "a\r\n"
// written as UTF-16 LE with LF becomes 61 00 0A 00. U+1F600 in UTF-32 LE is 00 F6 01 00, and in
// Windows-1252 the euro is 0x80 and Ÿ is 0x9F.
void TestTextCodec::encodings_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // in the editor
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("utf-8") << TextEncoding::Utf8 << "UTF-8" << "\u20ac\r\n" << LineBreak::Lf
                           << QByteArray("\xe2\x82\xac\n");
    QTest::newRow("utf-8 with bom") << TextEncoding::Utf8Bom << "UTF-8 with BOM" << "a" << LineBreak::CrLf
                                    << QByteArray("\xef\xbb\xbf" "a");
    QTest::newRow("utf-16 le") << TextEncoding::Utf16Le << "UTF-16 LE" << "a\r\n" << LineBreak::Lf
                               << QByteArray("\xff\xfe" "a\0\n\0", 6);
    QTest::newRow("utf-16 be") << TextEncoding::Utf16Be << "UTF-16 BE" << "\u20ac" << LineBreak::CrLf
                               << QByteArray("\xfe\xff\x20\xac", 4);
    QTest::newRow("utf-32 le") << TextEncoding::Utf32Le << "UTF-32 LE" << "a\U0001F600" << LineBreak::CrLf
                               << QByteArray("\xff\xfe\0\0" "a\0\0\0" "\x00\xf6\x01\x00", 12);
    QTest::newRow("utf-32 be") << TextEncoding::Utf32Be << "UTF-32 BE" << "a" << LineBreak::CrLf
                               << QByteArray("\0\0\xfe\xff\0\0\0a", 8);
    QTest::newRow("iso-8859-1") << TextEncoding::Latin1 << "ISO-8859-1" << "\u00e9\u00a4\r\n" << LineBreak::Cr
                                << QByteArray("\xe9\xa4\r");
    QTest::newRow("iso-8859-15") << TextEncoding::Latin9 << "ISO-8859-15" << "\u00e9\u20ac\u0160\u0178"
                                 << LineBreak::CrLf << QByteArray("\xe9\xa4\xa6\xbe");
    QTest::newRow("windows-1252") << TextEncoding::Windows1252 << "Windows-1252" << "\u20ac\u0178"
                                  << LineBreak::CrLf << QByteArray("\x80\x9f");
}

void TestTextCodec::encodings()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(LineBreak, lineBreak);
    QFETCH(QByteArray, file);

    QCOMPARE(encodingName(encoding), name);
    QVERIFY(textEncodings().contains(encoding));
    QByteArray out;
    QVERIFY(editorToFileBytes(text.toUtf8(), {encoding, lineBreak}, &out));
    // Comparing spaced hex strings makes a mismatch readable byte by byte in the failure message.
    QCOMPARE(out.toHex(' '), file.toHex(' '));
    // Read back in the same format, the editor gets its text again.
    QCOMPARE(QString::fromUtf8(fileToEditorBytes(file, {encoding, lineBreak})), text);
}

// The bytes are decoded as the chosen encoding, with no guessing. 0xA4 is the euro in Latin-9 and
// the currency sign in Latin-1, and 0x80 becomes the control U+0080 in both. Bytes that do not
// decode become U+FFFD, including a lone trailing byte of UTF-16. A leading mark is not part of
// the text.
void TestTextCodec::readAsChosenEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    // The same bytes, read as the user says.
    QTest::newRow("1252 bytes as latin-9") << QByteArray("\xa4\x80") << TextEncoding::Latin9 << "\u20ac\u0080";
    QTest::newRow("1252 bytes as latin-1") << QByteArray("\xa4\x80") << TextEncoding::Latin1 << "\u00a4\u0080";
    QTest::newRow("utf-8 bytes as 1252") << QByteArray("\xc3\xa9") << TextEncoding::Windows1252 << "\u00c3\u00a9";
    QTest::newRow("bytes that are no utf-8") << QByteArray("caf\xe9!") << TextEncoding::Utf8 << "caf\ufffd!";
    QTest::newRow("utf-16 without its mark") << QByteArray("a\0b\0", 4) << TextEncoding::Utf16Le << "ab";
    QTest::newRow("utf-16 with its mark") << QByteArray("\xfe\xff\0a", 4) << TextEncoding::Utf16Be << "a";
    QTest::newRow("odd utf-16") << QByteArray("a\0b", 3) << TextEncoding::Utf16Le << "a\ufffd";
    QTest::newRow("a bom read as utf-8 without one") << QByteArray("\xef\xbb\xbf" "a") << TextEncoding::Utf8Bom
                                                     << "a";
}

void TestTextCodec::readAsChosenEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    const QByteArray editor = fileToEditorBytes(file, {encoding, LineBreak::CrLf});
    QCOMPARE(QString::fromUtf8(editor), text);
    // Even broken input must reach the editor as valid UTF-8.
    QVERIFY(isValidUtf8(editor.constData(), editor.size()));
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
