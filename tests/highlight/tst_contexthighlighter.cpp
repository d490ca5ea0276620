// The highlighter framework: keyword and start/stop lists, their stored form, and the marks
// they make in paragraphs.
#include "highlight/contexthighlighter.h"

#include <QtTest>

namespace
{

// Added to each item's index to form the context number that contexts() reads back, so item 0
// shows as 'A'. The same value goes to settleParagraph and markKeywords as their offset. Example:
// a mark whose topNumber is 6 is item 2 and shows as 'C'.
constexpr int Base = 4; // as if the editor had four start/stop keys of its own

// One letter per byte: "." outside any list context, "A" for item 0's context, "B" for item 1's...
QByteArray contexts(const MarkedParagraph &p)
{
    // Every byte starts as '.'. Each mark then overwrites the bytes from its own position up to
    // the next mark's, or to the paragraph's end for the last mark.
    QByteArray out(p.length(), '.');
    for (size_t i = 0; i < p.marks.size(); ++i) {
        const ContextMark &m = p.marks[i];
        const int to = i + 1 < p.marks.size() ? p.marks[i + 1].pos : p.length();
        const char c = m.isHighlighterContext() ? char('A' + m.topNumber() - Base) : '.';
        for (int k = m.pos; k < to; ++k)
            out[k] = c;
    }
    return out;
}

// Settles "\n"-separated paragraphs, each starting with the mark the previous one ended with.
QByteArray settleLines(ContextHighlighter &h, const QByteArray &input, ContextMark start = ContextMark())
{
    // QByteArray::split keeps empty pieces, so a blank line or a trailing line feed still yields a
    // paragraph. Joining with '\n' then gives a result laid out line for line like the input.
    QByteArrayList out;
    ContextMark carried = start;
    for (const QByteArray &line : input.split('\n')) {
        // Each paragraph is built on the mark the previous one ended with. Without that, a block
        // comment opened on one line would not cover the next.
        MarkedParagraph p(line, carried);
        settleParagraph(h, p, Base);
        out << contexts(p);
        carried = p.end();
    }
    return out.join('\n');
}

// Builds a start/stop record with a fixed style 0x08 and foreground 255, so tests vary only the
// options, level, line-end behaviour and context code. Derived fields such as sameStartIndex are
// left for the list to fill in.
StartStopInfo item(quint8 options, quint16 level, bool endsAtLineEnd = false, quint16 code = 0)
{
    StartStopInfo r;
    r.options = options;
    r.level = level;
    r.endsAtLineEnd = endsAtLineEnd;
    r.contextCode = code;
    r.style = 0x08;
    r.foreground = 255;
    return r;
}

// A KeywordList type of its own with nothing added, used to show that assign() from a list of
// another kind leaves the target as it was.
class OtherList : public KeywordList
{
};

} // namespace

class TestContextHighlighter : public QObject
{
    Q_OBJECT

  private slots:
    void keywordAssignRules();
    void keywordStreamRoundTrip();
    void startStopListBookkeeping();
    void startStopStreamRoundTrip();
    void brokenStreamIsRefused();
    void markKeywords_data();
    void markKeywords();
    void keywordLevels();
    void startStop_data();
    void startStop();
    void stopKeyInLookBackCloses();
    void noContextAtDepth15();
    void startEventMayRefuse();
};

// Checks that adding a keyword stores its length and that assigning an ExtKeywordList copies every
// field. It also checks that assigning a plain KeywordList replaces the entries while zeroing
// requiredContext and level.
void TestContextHighlighter::keywordAssignRules()
{
    ExtKeywordList ext;
    ExtKeywordInfo rec;
    rec.options = eoWholeWords;
    rec.style = 3;
    rec.requiredContext = 7;
    rec.level = 9;
    ext.addExtKeyword("while", rec);
    QCOMPARE(ext.info(0).length, 5);

    ExtKeywordList copy;
    copy.assign(ext);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.word(0), QString("while"));
    QCOMPARE(int(copy.info(0).requiredContext), 7);
    QCOMPARE(int(copy.info(0).level), 9);

    KeywordList plain;
    KeywordInfo prec;
    prec.style = 5;
    prec.foreground = 1234;
    plain.addKeyword("for", prec);
    // The entry copied from ext is replaced rather than added to, so count stays 1.
    copy.assign(plain);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.word(0), QString("for"));
    QCOMPARE(int(copy.info(0).style), 5);
    QCOMPARE(copy.info(0).foreground, 1234);
    QCOMPARE(copy.info(0).length, 3);
    QCOMPARE(int(copy.info(0).requiredContext), 0);
    QCOMPARE(int(copy.info(0).level), 0);

    OtherList other;
    other.addKeyword("if", prec);
    copy.assign(other);
    QCOMPARE(copy.word(0), QString("for")); // another kind of list changes nothing

    copy.removeAt(0);
    QCOMPARE(copy.count(), 0);
    ext.clear();
    QCOMPARE(ext.count(), 0);
}

// An empty list writes no bytes at all. The filled list holds a negative background, a
// requiredContext of 40000 and a 300-character word, so the stored form must keep values above
// 32767 and words longer than 255 characters.
void TestContextHighlighter::keywordStreamRoundTrip()
{
    ExtKeywordList list;
    QByteArray empty;
    list.writeStrings(empty);
    QVERIFY(empty.isEmpty());

    ExtKeywordInfo a;
    a.options = eoMatchCase | eoWholeWords;
    a.style = 0x21;
    a.contextCode = 300;
    a.pointer = 2;
    a.background = -1;
    a.foreground = 16744576;
    a.requiredContext = 40000;
    a.level = 12;
    list.addExtKeyword("Function", a);
    list.addExtKeyword(QString(300, 'x'), ExtKeywordInfo()); // a long string
    list.addExtKeyword(QString::fromUtf8("\xc3\xa9t\xc3\xa9"), a);

    QByteArray stored;
    list.writeStrings(stored);
    ExtKeywordList back;
    // A stale entry in the target checks that readStrings replaces the list's content: afterwards
    // count is 3, not 4.
    back.addExtKeyword("stale", ExtKeywordInfo());
    int offset = 0;
    QVERIFY(back.readStrings(stored, &offset));
    // The offset must stop exactly at the end of what was written, so a caller can go on reading
    // whatever follows in the same buffer.
    QCOMPARE(offset, int(stored.size()));
    QCOMPARE(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(back.word(i), list.word(i));
        const ExtKeywordInfo &x = back.info(i), &y = list.info(i);
        QCOMPARE(int(x.options), int(y.options));
        QCOMPARE(int(x.style), int(y.style));
        QCOMPARE(int(x.contextCode), int(y.contextCode));
        QCOMPARE(int(x.pointer), int(y.pointer));
        QCOMPARE(x.background, y.background);
        QCOMPARE(x.foreground, y.foreground);
        QCOMPARE(int(x.requiredContext), int(y.requiredContext));
        QCOMPARE(int(x.level), int(y.level));
        QCOMPARE(x.length, y.length);
    }
    QCOMPARE(back.info(1).length, 300);
}

void TestContextHighlighter::startStopListBookkeeping()
{
    StartStopList list;
    list.addStartStopKey("/*", "*/", item(0, 1));
    list.addStartStopKey("begin", "end", item(eoWholeWords, 1));
    list.addStartStopKey("/*", "**/", item(0, 1));
    list.addStartStopKey("/*", "x", item(eoMatchCase, 1));
    list.addStartStopKey("'", "", item(0, 1, true));

    QCOMPARE(list.item(1).startKey, QByteArray("BEGIN"));
    QCOMPARE(list.item(3).startKey, QByteArray("/*"));
    QCOMPARE(int(list.item(0).sameStartIndex), -1);
    QCOMPARE(int(list.item(2).sameStartIndex), 0);
    QCOMPARE(int(list.item(3).sameStartIndex), -1); // other options
    QCOMPARE(list.longestStart(), 5);
    QCOMPARE(list.longestStop(), 3);

    std::bitset<256> seps;
    seps.set(' ');
    list.prepare(seps);
    QVERIFY(list.item(1).startKeyBefore && list.item(1).startKeyAfter);
    QVERIFY(!list.item(0).startKeyBefore); // not whole-words-only

    StartStopList eol;
    eol.addStartStopKey("#", "", item(0, 1, true));
    QCOMPARE(eol.longestStop(), 2);

    list.removeAt(0);
    QCOMPARE(int(list.item(1).sameStartIndex), -1); // recomputed: the first "/*" is gone
}

// writeKeys and readKeys must keep the derived fields too. These include the upper-cased "REM" of
// the whole-words item and item 2's link back to item 0, which shares "<%" and options 0.
void TestContextHighlighter::startStopStreamRoundTrip()
{
    StartStopList list;
    list.addStartStopKey("<%", "%>", item(0, 2, false, 77));
    list.addStartStopKey("rem", "", item(eoWholeWords, 1, true));
    list.addStartStopKey("<%", "?>", item(0, 2));
    QByteArray stored;
    list.writeKeys(stored);
    StartStopList back;
    int offset = 0;
    QVERIFY(back.readKeys(stored, &offset));
    QCOMPARE(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(back.item(i).startKey, list.item(i).startKey);
        QCOMPARE(back.item(i).stopKey, list.item(i).stopKey);
        QCOMPARE(back.item(i).endsAtLineEnd, list.item(i).endsAtLineEnd);
        QCOMPARE(int(back.item(i).contextCode), int(list.item(i).contextCode));
        QCOMPARE(int(back.item(i).level), int(list.item(i).level));
        QCOMPARE(int(back.item(i).sameStartIndex), int(list.item(i).sameStartIndex));
        QCOMPARE(int(back.item(i).startLength), int(list.item(i).startLength));
    }
    QCOMPARE(back.item(1).startKey, QByteArray("REM"));
    QCOMPARE(int(back.item(2).sameStartIndex), 0);
}

void TestContextHighlighter::brokenStreamIsRefused()
{
    ExtKeywordList list;
    list.addExtKeyword("abc", ExtKeywordInfo());
    QByteArray stored;
    list.writeStrings(stored);
    // Every proper prefix, from zero bytes up to one short of the whole, must be refused; the
    // failure message names the cut length.
    for (int cut = 0; cut < stored.size(); ++cut) {
        ExtKeywordList back;
        int offset = 0;
        QVERIFY2(!back.readStrings(stored.left(cut), &offset), QByteArray::number(cut).constData());
    }
}

void TestContextHighlighter::markKeywords_data()
{
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected"); // letters of keyword contexts

    QTest::newRow("any case") << QByteArray("var") << 0 << QByteArray("Var x; VAR")
                              << QByteArray("AAA....AAA");
    QTest::newRow("match case") << QByteArray("var") << int(eoMatchCase) << QByteArray("Var var")
                                << QByteArray("....AAA");
    // "if" matches at 0 and at 7, with ';' and '.' counting as word edges; "iff" and the "if"
    // inside "gif" do not match.
    QTest::newRow("whole words") << QByteArray("if") << int(eoWholeWords) << QByteArray("if iff;if.gif")
                                 << QByteArray("AA.....AA....");
    QTest::newRow("inside words too") << QByteArray("if") << 0 << QByteArray("gif") << QByteArray(".AA");
    // Matching resumes after the end of a match, so "aa" in "aaa" marks only the first two bytes.
    QTest::newRow("overlapping occurrences")
        << QByteArray("aa") << 0 << QByteArray("aaa") << QByteArray("AA.");
}

void TestContextHighlighter::markKeywords()
{
    QFETCH(QByteArray, keyword);
    QFETCH(int, options);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    ContextHighlighter h;
    ExtKeywordInfo rec;
    rec.options = quint8(options);
    rec.level = 1;
    h.keywords().addExtKeyword(QString::fromLatin1(keyword), rec);
    MarkedParagraph p(text);
    h.markKeywords(p, 0, p.length(), Base);
    QCOMPARE(contexts(p), expected);
}

void TestContextHighlighter::keywordLevels()
{
    // Item 0 opens a context of level 3 with code 55; "x" applies below level 5, "y" only
    // inside code 55, "z" below level 2. Each keyword has a style bit of its own.
    ContextHighlighter h;
    h.startStopKeys().addStartStopKey("(", ")", item(0, 3, false, 55));
    ExtKeywordInfo x, y, z;
    x.level = 5;
    x.style = 0x01;
    y.requiredContext = 55;
    y.style = 0x02;
    z.level = 2;
    z.style = 0x04;
    h.keywords().addExtKeyword("x", x);
    h.keywords().addExtKeyword("y", y);
    h.keywords().addExtKeyword("z", z);

    MarkedParagraph p("xyz(xyz)xyz");
    settleParagraph(h, p, Base);
    QCOMPARE(contexts(p), QByteArray("...AAAAA..."));
    h.markKeywords(p, 0, p.length(), Base);
    QByteArray kinds;
    for (int i = 0; i < p.length(); ++i) {
        // The low four bits hold the keyword bits. The context's own style 0x08 from item() yields
        // '.', so a letter appears only where one keyword's bit alone is in force.
        const quint8 st = p.inForce(i).style & 0x0F;
        kinds += st == 0x01 ? 'x' : st == 0x02 ? 'y' : st == 0x04 ? 'z' : '.';
    }
    // Traced: outside the context, x and z show but y does not, since it needs code 55. Inside, x
    // (level 5) and y show but z (level 2) does not, and the brackets show no keyword.
    QCOMPARE(kinds, QByteArray("x.z.xy..x.z"));
}

void TestContextHighlighter::startStop_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("block on one line") << QByteArray("a/*b*/c") << QByteArray(".AAAAA.");
    QTest::newRow("block over lines") << QByteArray("a/*b\nc\nd*/e") << QByteArray(".AAA\nA\nAAA.");
    QTest::newRow("line comment ends at line end") << QByteArray("x//y\nz") << QByteArray(".BBB\n.");
    // The 'x' right before "begin" means no word edge, so no context opens and "end" has nothing
    // to close.
    QTest::newRow("whole word start") << QByteArray("xbegin y end") << QByteArray("............");
    QTest::newRow("whole word start and stop, any case")
        << QByteArray("x Begin y END z") << QByteArray("..CCCCCCCCCCC..");
    // "ends" is not the whole word "end", so the context runs on to the "end" followed by '.';
    // only that last byte lies outside.
    QTest::newRow("stop inside a word does not close")
        << QByteArray("begin ends end.") << QByteArray("CCCCCCCCCCCCCC.");
    // The quote at 1 opens and the one at 3 closes; the one at 5 opens again and runs unclosed to
    // the line's end.
    QTest::newRow("same key opens and closes") << QByteArray("a\"b\"c\"d") << QByteArray(".DDD.DD");
    QTest::newRow("nested context of a higher level") << QByteArray("/*[x]*/") << QByteArray("AAEEEAA");
    QTest::newRow("no nesting at a level too high") << QByteArray("[/*]") << QByteArray("EEEE");
}

void TestContextHighlighter::startStop()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    ContextHighlighter h;
    h.startStopKeys().addStartStopKey("/*", "*/", item(0, 1));                // A
    h.startStopKeys().addStartStopKey("//", "", item(0, 1, true));            // B
    h.startStopKeys().addStartStopKey("begin", "end", item(eoWholeWords, 1)); // C
    h.startStopKeys().addStartStopKey("\"", "\"", item(0, 1));                // D
    h.startStopKeys().addStartStopKey("[", "]", item(0, 2));                  // E
    QCOMPARE(settleLines(h, input), expected);
}

void TestContextHighlighter::stopKeyInLookBackCloses()
{
    // The inner context ends on ">", and the outer's stop key ">x" began one byte before.
    ContextHighlighter h;
    h.startStopKeys().addStartStopKey("{", ">x", item(0, 1)); // A, level 1
    h.startStopKeys().addStartStopKey("<", ">", item(0, 2));  // B, opens inside A
    MarkedParagraph p("{<a>xz");
    settleParagraph(h, p, Base);
    // '{' opens A and '<' opens B. The '>' at 3 closes B and, as the first byte of ">x", also
    // closes A, so 'z' is outside.
    QCOMPARE(contexts(p).left(3), QByteArray("ABB"));
    QCOMPARE(contexts(p).right(1), QByteArray("."));
    QCOMPARE(int(p.end().depth), -1);
}

void TestContextHighlighter::noContextAtDepth15()
{
    ContextHighlighter h;
    h.startStopKeys().addStartStopKey("(", ")", item(0, 1));
    ExtKeywordInfo kw;
    kw.level = 1;
    h.keywords().addExtKeyword("k", kw);
    ContextMark deep;
    deep.depth = 15; // another highlighter's contexts, fifteen deep
    for (auto &e : deep.stack)
        e = quint16(1 | ContextMark::HighlighterFlag);
    MarkedParagraph settled("k(k)", deep);
    settleParagraph(h, settled, Base);
    // With all fifteen slots filled, neither settleParagraph nor markKeywords adds a mark for "("
    // or "k": each paragraph keeps only the mark it started with.
    QCOMPARE(settled.marks.size(), size_t(1));
    MarkedParagraph p("k(k)", deep);
    h.markKeywords(p, 0, p.length(), Base);
    QCOMPARE(p.marks.size(), size_t(1));
}

void TestContextHighlighter::startEventMayRefuse()
{
    ContextHighlighter h;
    h.startStopKeys().addStartStopKey("/*", "*/", item(0, 1));
    QList<int> offered;
    // The handler sees each start key's position and may clear accept; the third argument is not
    // used here.
    h.setStartHandler([&](int pos, bool *accept, int) {
        offered << pos;
        *accept = pos != 0;
    });
    QCOMPARE(settleLines(h, "/**/x/*y"), QByteArray(".....AAA"));
    QCOMPARE(offered.first(), 0);
}

QTEST_MAIN(TestContextHighlighter)
#include "tst_contexthighlighter.moc"
