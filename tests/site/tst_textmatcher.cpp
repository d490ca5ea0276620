/*
 * Tests TextMatcher and the text and file search functions by building queries and comparing their
 * results with compact strings. Most slots pair a _data table with a slot that fetches one row,
 * builds a SearchQuery and checks isValid, findAll, searchText or searchFile through the describe
 * helpers. File rows write their bytes into a QTemporaryDir with writeFile, using utf16 for UTF-16
 * input, then compare the status and the hits. literalStart and lineSearchAgrees check that the
 * byte prefilter and line-by-line reading agree with a search of the whole decoded text.
 */
#include "site/filesearch.h"
#include "site/textmatcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace
{

// Matches written as "start+length" (and "=replacement" in a replace).
QStringList describe(const QList<TextMatcher::Match> &matches, bool replace)
{
    // A match at offset 5 of length 4 reads "5+4"; with replace set, one replacing with "new"
    // reads "0+3=new".
    QStringList out;
    for (const TextMatcher::Match &m : matches)
        out << QStringLiteral("%1+%2").arg(m.start).arg(m.length) +
                   (replace ? QLatin1Char('=') + m.replacement : QString());
    return out;
}

// Hits written as "line:column+length" per match.
QStringList describe(const QList<LineHit> &hits)
{
    QStringList out;
    // Lines and columns are zero-based in LineHit and are written one-based, so line index 2,
    // column index 1, length 1 reads "3:2+1".
    for (const LineHit &h : hits)
        for (const LineMatch &m : h.matches)
            out << QStringLiteral("%1:%2+%3").arg(h.line + 1).arg(m.column + 1).arg(m.length);
    return out;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A short write is treated as fatal, so no row can run on a truncated file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian.
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        // Each UTF-16 code unit is split into its high and low byte, and bigEndian picks their
        // order. For example, 'é' (U+00E9) becomes 00 E9 big-endian and E9 00 little-endian.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

} // namespace

class TestTextMatcher : public QObject
{
    Q_OBJECT

  private slots:
    void findAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("regex");
        // An empty cell leaves the query without a replacement, so findAll runs as a plain search.
        QTest::addColumn<QString>("replacement"); // empty: a search
        QTest::addColumn<QStringList>("expected");

        const QString none;
        QTest::newRow("literal, any case")
            << "Menu menu MENU"
            << "menu" << false << false << false << none << QStringList{"0+4", "5+4", "10+4"};
        QTest::newRow("literal, case") << "Menu menu MENU"
                                       << "menu" << true << false << false << none << QStringList{"5+4"};
        // "aaaa" with "aa" gives offsets 0 and 2, not 1, because the search resumes after the end
        // of each match.
        QTest::newRow("no overlap") << "aaaa"
                                    << "aa" << true << false << false << none << QStringList{"0+2", "2+2"};
        // "catalog" and "cat_x" are rejected, so an underscore counts as a word character; "(cat)"
        // is accepted at offset 13.
        QTest::newRow("whole words") << "cat catalog (cat) cat_x cat"
                                     << "cat" << true << true << false << none
                                     << QStringList{"0+3", "13+3", "24+3"};
        // 'é' counts as a letter, so "lan" inside "élan" is not a whole word and only offset 5
        // matches.
        QTest::newRow("whole words, accents") << "élan lan"
                                              << "lan" << true << true << false << none << QStringList{"5+3"};
        QTest::newRow("accent, any case")
            << "CAFÉ café"
            << "café" << false << false << false << none << QStringList{"0+4", "5+4"};
        QTest::newRow("regex") << "id=\"a1\" id=\"b22\""
                               << "id=\"[a-z]\\d+\"" << true << false << true << none
                               << QStringList{"0+7", "8+8"};
        // The literal start id=" also occurs at offset 15, where "b" has no digits, so the search
        // must keep going past it to offset 23.
        QTest::newRow("regex, its literal start again without a match")
            << "id=\"a1\" id=\"b\" ID=\"c3\" id=\"d4\""
            << "id=\"[a-z]\\d+\"" << true << false << true << none << QStringList{"0+7", "23+7"};
        // Without case, the literal start must still be found when the text writes it as "ID",
        // "Id" or "iD".
        QTest::newRow("regex, any case, literal start in other cases")
            << "ID=\"a1\" Id=\"b\" iD=\"c3\""
            << "id=\"[a-z]\\d+\"" << false << false << true << none << QStringList{"0+7", "15+7"};
        QTest::newRow("regex, any case")
            << "<IMG> <img>"
            << "<img>" << false << false << true << none << QStringList{"0+5", "6+5"};
        // \s+ may not cross the CR LF, so no match spans the two lines.
        QTest::newRow("regex stays in its line")
            << "ab\r\ncd"
            << "b\\s+c" << true << false << true << none << QStringList{};
        QTest::newRow("regex, whole words")
            << "row rows arrow row"
            << "row" << true << true << true << none << QStringList{"0+3", "15+3"};
        // ^ matches after an LF and after a CR LF: offsets 0, 2 and 5.
        QTest::newRow("regex line start")
            << "a\nb\r\nc"
            << "^\\w" << true << false << true << none << QStringList{"0+1", "2+1", "5+1"};
        QTest::newRow("literal replace")
            << "old old"
            << "old" << true << false << false << "new" << QStringList{"0+3=new", "4+3=new"};
        QTest::newRow("regex groups") << "img1.gif img22.gif"
                                      << "img(\\d+)\\.gif" << true << false << true << "pic\\1.png"
                                      << QStringList{"0+8=pic1.png", "9+9=pic22.png"};
        // In a regex replacement, \n becomes CR LF when findAll runs on plain text.
        QTest::newRow("regex line break in replacement") << "a,b"
                                                         << "," << true << false << true << "\\n"
                                                         << QStringList{"1+1=\r\n"};
        // A literal query keeps backslash sequences in the replacement as written.
        QTest::newRow("literal backslash kept")
            << "x"
            << "x" << true << false << false << "\\1" << QStringList{"0+1=\\1"};
    }
    void findAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(bool, regex);
        QFETCH(QString, replacement);
        QFETCH(QStringList, expected);
        // The SearchQuery fields are, in order: pattern, matchCase, wholeWords, regex and
        // replacement.
        SearchQuery q{pattern, matchCase, wholeWords, regex, std::nullopt};
        // Only a non-empty cell makes this a replace, and has_value then decides whether describe
        // appends "=replacement".
        if (!replacement.isEmpty())
            q.replacement = replacement;
        const TextMatcher m(q);
        QVERIFY2(m.isValid(), qPrintable(m.errorText()));
        QCOMPARE(describe(m.findAll(text), q.replacement.has_value()), expected);
        // The quick look at the bytes never turns away a text that holds a match.
        if (!expected.isEmpty()) {
            for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
                QByteArray bytes;
                // When the text cannot be encoded in one of the encodings, that encoding is
                // skipped for the row.
                if (encodeText(text, {e, LineBreak::CrLf}, &bytes))
                    QVERIFY(m.mayMatch(bytes.constData(), bytes.size(), {e, LineBreak::CrLf}));
            }
        }
    }

    void invalidQueries_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("empty") << "" << false << QString();
        QTest::newRow("broken expression") << "a(b" << true << QString();
        QTest::newRow("group that is not there") << "a(b)" << true << "\\2";
    }
    void invalidQueries()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, regex);
        QFETCH(QString, replacement);
        SearchQuery q{pattern, true, false, regex, std::nullopt};
        // isNull is used, not isEmpty: the first two rows pass QString() and leave the replacement
        // unset.
        if (!replacement.isNull())
            q.replacement = replacement;
        const TextMatcher m(q);
        QVERIFY(!m.isValid());
        QVERIFY(!m.errorText().isEmpty());
        // The text does contain the pattern, yet an invalid matcher still reports nothing.
        QVERIFY(m.findAll(QStringLiteral("a(b) ab")).isEmpty());
    }

    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR LF") << "x\r\n\r\nax x" << QStringList{"1:1+1", "3:2+1", "3:4+1"};
        QTest::newRow("LF") << "x\n\nax" << QStringList{"1:1+1", "3:2+1"};
        QTest::newRow("CR") << "x\r\rax" << QStringList{"1:1+1", "3:2+1"};
        QTest::newRow("mixed") << "\nx\r\n\rx" << QStringList{"2:1+1", "4:1+1"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const TextMatcher m({QStringLiteral("x"), true, false, false, std::nullopt});
        QCOMPARE(describe(searchText(text, m).hits), expected);
    }

    void longLineIsCutAroundTheMatch()
    {
        const QString text =
            QString(5000, QLatin1Char('a')) + QStringLiteral("NEEDLE") + QString(5000, QLatin1Char('b'));
        const TextMatcher m({QStringLiteral("needle"), false, false, false, std::nullopt});
        const QList<LineHit> hits = searchText(text, m).hits;
        QCOMPARE(hits.size(), 1);
        const LineHit &h = hits.first();
        // The shown text of this 10006-character line is cut to at most MaxShownLine characters.
        QVERIFY(h.text.size() <= MaxShownLine);
        QCOMPARE(h.matches.first().column, 5000);
        // textColumn is where h.text begins within the full line, so column minus textColumn finds
        // the match inside the cut text.
        QCOMPARE(h.text.mid(h.matches.first().column - h.textColumn, 6), QStringLiteral("NEEDLE"));
        // The cut starts ShownBeforeMatch characters before the match.
        QCOMPARE(h.textColumn, 5000 - ShownBeforeMatch);
    }

    // Files are read as opening them reads them; what cannot be searched says why.
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        // Statuses are kept as int because the column is declared int.
        const int searched = int(FileSearchResult::Status::Searched);
        // The two UTF-8 bytes of é count as one column, so the match length is 4.
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9\ncaf\xC3\xA9") << "café" << searched
                               << QStringList{"1:1+4", "2:1+4"};
        // The byte order mark is not part of the text, so the match still starts at column 1.
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "caf\xC3\xA9")
                                         << "CAFÉ" << searched << QStringList{"1:1+4"};
        QTest::newRow("windows-1252")
            << QByteArray("x\r\ncaf\xE9 \x80") << "café €" << searched << QStringList{"2:1+6"};
        // Column 9 is the character right after "<p>café ", with the single byte E9 counted as one
        // character.
        QTest::newRow("windows-1252, ascii text")
            << QByteArray("<p>caf\xE9 menu</p>") << "MENU" << searched << QStringList{"1:9+4"};
        QTest::newRow("utf-16le") << utf16(QStringLiteral("a\r\nthé menu"), false) << "thé" << searched
                                  << QStringList{"2:1+3"};
        QTest::newRow("utf-16be") << utf16(QStringLiteral("menu"), true) << "menu" << searched
                                  << QStringList{"1:1+4"};
        // The GIF header followed by zero bytes is reported as Binary, with no hits even though
        // "menu" follows.
        QTest::newRow("binary") << QByteArray("GIF89a\0\0menu", 12) << "menu"
                                << int(FileSearchResult::Status::Binary) << QStringList{};
        // The 2000 bytes exceed the limit of 1000 passed to searchFile, so the file is reported as
        // TooLarge.
        QTest::newRow("too large") << QByteArray(2000, 'm') << "m" << int(FileSearchResult::Status::TooLarge)
                                   << QStringList{};
        // An empty file still counts as searched and simply has no hits.
        QTest::newRow("empty") << QByteArray() << "m" << searched << QStringList{};
    }
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pattern);
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.htm"), bytes);
        const TextMatcher m({pattern, false, false, false, std::nullopt});
        // The third argument is the size limit that the "too large" row exceeds.
        const FileSearchResult r = searchFile(path, m, 1000);
        QCOMPARE(int(r.status), status);
        QCOMPARE(describe(r.hits), expected);
        QVERIFY(r.digest.isEmpty()); // kept for a replace only
    }

    void unreadableFile()
    {
        // Root passes permission checks, so Unreadable could not occur.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.htm"), "menu");
        // Only the owner's write bit is left, so opening the file for reading fails.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        const TextMatcher m({QStringLiteral("menu"), false, false, false, std::nullopt});
        const FileSearchResult r = searchFile(path, m, 1000);
        QCOMPARE(r.status, FileSearchResult::Status::Unreadable);
        QVERIFY(!r.reason.isEmpty());
    }

    void literalStart_data()
    {
        // The start is the run of bytes that every match begins with. A quantifier that allows
        // zero occurrences or a count drops the character before it, while "+" keeps it.
        // Alternation, inline options, \z, a leading anchor or a leading escape leave nothing, and
        // a non-ASCII character ends the run.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("plain run") << "id=\"p1[0-9]\"" << QByteArray("id=\"p1");
        QTest::newRow("one or more keeps") << "abc+" << QByteArray("abc");
        QTest::newRow("optional drops") << "abc?" << QByteArray("ab");
        QTest::newRow("star drops") << "abc*d" << QByteArray("ab");
        QTest::newRow("count drops") << "ab{2}" << QByteArray("a");
        QTest::newRow("alternatives") << "ab|cd" << QByteArray();
        QTest::newRow("inline options") << "(?i)abc" << QByteArray();
        QTest::newRow("end of text") << "abc\\z" << QByteArray();
        QTest::newRow("anchor first") << "^abc" << QByteArray();
        QTest::newRow("escape first") << "\\.abc" << QByteArray();
        QTest::newRow("non-ascii stops") << "h\u00e9llo" << QByteArray("h");
    }
    void literalStart()
    {
        QFETCH(QString, pattern);
        QFETCH(QByteArray, start);
        QCOMPARE(::literalStart(pattern), start);
    }

    // Reading only the lines that can hold a match finds what searching the whole text finds.
    void lineSearchAgrees_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("matchCase");
        // These are three small files: LF breaks, UTF-8 with a byte order mark and CR LF, and
        // Windows-1252 with CR LF. Each holds matches on some lines and none on others.
        const QByteArray lf("<p id=\"p12\">Menu</p>\n\nx <P ID=\"p13\"> menu menu\nlast id=\"p1\"");
        const QByteArray crlf("\xEF\xBB\xBFcaf\xC3\xA9 menu\r\n\r\n<p id=\"p19\">MENU Menu\r\n");
        const QByteArray ansi("caf\xE9 menu\r\nno\r\n\xE9t\xE9 Menu id=\"p10\"\r\n");
        for (const auto &file :
             {std::pair{"lf", lf}, std::pair{"crlf bom", crlf}, std::pair{"windows-1252", ansi}}) {
            QTest::addRow("%s, literal", file.first) << file.second << "menu" << false << false;
            QTest::addRow("%s, literal with case", file.first) << file.second << "Menu" << false << true;
            QTest::addRow("%s, expression", file.first) << file.second << "id=\"p1[0-9]\"" << true << true;
            QTest::addRow("%s, expression without case", file.first)
                << file.second << "id=\"p1\\d\"" << true << false;
            QTest::addRow("%s, word after accent", file.first) << file.second << "menu\\b" << true << false;
        }
    }
    void lineSearchAgrees()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pattern);
        QFETCH(bool, regex);
        QFETCH(bool, matchCase);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.htm"), bytes);
        const TextMatcher m({pattern, matchCase, false, regex, std::nullopt});
        // The line filter must be non-empty for this comparison to exercise reading only the
        // candidate lines.
        QVERIFY(!m.lineFilter().isEmpty());
        // A limit of 1 << 20 is far above these files' sizes, so no row becomes TooLarge.
        const FileSearchResult lines = searchFile(path, m, 1 << 20);
        // The same bytes decoded and searched as a whole give the reference result.
        const FileSearchResult whole = searchText(decodeText(bytes).text, m);
        // This keeps a row from passing only because both sides found nothing.
        QVERIFY(!whole.hits.isEmpty());
        QCOMPARE(describe(lines.hits), describe(whole.hits));
        for (int i = 0; i < whole.hits.size(); ++i)
            QCOMPARE(lines.hits.at(i).text, whole.hits.at(i).text);
    }

    // A replacement's line break takes the file's style.
    void replacementTakesTheFilesBreaks()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("f.htm"), "a,b\nc");
        const TextMatcher m({QStringLiteral(","), true, false, true, QStringLiteral("\\n")});
        const FileSearchResult r = searchFile(path, m, 1000);
        QCOMPARE(r.hits.size(), 1);
        // The file breaks its lines with LF, so the replacement's \n stays "\n" rather than the CR
        // LF that findAll gives on plain text.
        QCOMPARE(r.hits.first().matches.first().replacement, QStringLiteral("\n"));
    }
};

QTEST_APPLESS_MAIN(TestTextMatcher)
#include "tst_textmatcher.moc"
