// The scanner on its own: each row gives paragraphs (separated by "\n") and the expected
// category of every byte, one letter each:
//   .  editor's own colours    b  Bracket         k  HtmlKeyword   t  HtmlTag
//   c  HtmlComment             a  HtmlAttribute   v  HtmlAttributeValue
//   s  ScriptContent           u  UnknownTag
// The state is handed from one paragraph to the next through its packed integer form, as
// the editor keeps it per line.
#include "highlight/htmlscanner.h"

#include <QtTest>

using namespace HtmlScan;

namespace
{

// Letters follow the legend above; any other category shows as '?'.
char letter(quint8 category)
{
    switch (category) {
    case None:
        return '.';
    case Bracket:
        return 'b';
    case HtmlKeyword:
        return 'k';
    case HtmlTag:
        return 't';
    case HtmlComment:
        return 'c';
    case HtmlAttribute:
        return 'a';
    case HtmlAttributeValue:
        return 'v';
    case ScriptContent:
        return 's';
    case UnknownTag:
        return 'u';
    default:
        return '?';
    }
}

// Categorizes each "\n"-separated paragraph in the state the one before it left. The state is
// packed and unpacked between paragraphs, so anything lost in packing shows up in the next
// paragraph. An empty input is one empty paragraph. endState, when given, receives the state after
// the last paragraph.
QByteArray categorizeLines(const QByteArray &input, State *endState = nullptr)
{
    QByteArrayList out;
    State state;
    for (const QByteArray &line : input.split('\n')) {
        std::vector<quint8> cats;
        state = State::unpack(categorize(line.constData(), int(line.size()), state, cats).pack());
        QByteArray s;
        for (quint8 c : cats)
            s += letter(c);
        out << s;
    }
    if (endState)
        *endState = state;
    return out.join('\n');
}

} // namespace

class TestHtmlScanner : public QObject
{
    Q_OBJECT

  private slots:
    void categories_data();
    void categories();
    void marksMatchStepByStep_data();
    void marksMatchStepByStep();
    void paragraphStartsInState_data();
    void paragraphStartsInState();
    void everyElementNameInATag_data();
    void everyElementNameInATag();
    void runsOfEveryLength_data();
    void runsOfEveryLength();
    void elementTable_data();
    void elementTable();
    void stateAtParagraphEnd_data();
    void stateAtParagraphEnd();
    void foreignLineStateStartsPlain();
    void longSingleLineStaysLinear();
};

void TestHtmlScanner::categories_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // Each row is a name, the input, and one expected letter per input byte, with the same "\n"
    // breaks.
    auto row = [](const char *name, const char *in, const char *cats) {
        QTest::newRow(name) << QByteArray(in) << QByteArray(cats);
    };
    row("plain text only", "hello world", "...........");
    // Traced: '<' is b, 'A' is k, the blank is t, "HREF=" is five a, "\"x\"" is three v, '>' is b,
    // and the closing "</A>" is b, k, k, b, with the slash coloured as keyword.
    row("link with quoted value and closing tag", "<A HREF=\"x\">link</A>", "bktaaaaavvvb....bkkb");
    row("lower-case element name", "<body bgcolor=\"#FFFFFF\">", "bkkkktaaaaaaaavvvvvvvvvb");
    // After B's name, the rest of the tag is coloured as unknown rather than as attributes.
    row("element without attributes", "<B class=x>", "bkuuuuuuuub");
    row("unknown element", "<foo a=1>", "buuuuuuub");
    row("doctype takes attributes", "<!DOCTYPE HTML>", "bkkkkkkkktttttb");
    row("attribute without equals keeps tag style", "<A NAME>", "bktttttb");
    row("two attributes, unquoted last", "<IMG SRC=\"a\" ALT=b>", "bkkktaaaavvvtaaaavb");
    // The blanks before and after '=' go to the attribute and to the value: "HREF = " is six a,
    // then the blank and "\"x\"" are four v.
    row("blanks around the equals", "<A HREF = \"x\">", "bktaaaaaavvvvb");
    row("single-quoted value with blank", "<P A='x y'>", "bktaavvvvvb");
    row("unquoted value ends at >", "<P ALIGN=center>x", "bktaaaaaavvvvvvb.");
    // With '>' right after '=', no byte is a value; with a blank in between, the blank alone is
    // one.
    row("equals directly before >", "<P A=>x", "bktaab.");
    row("equals, blank, then >", "<P A= >", "bktaavb");
    row("equals inside unquoted value", "<A HREF=a=b>", "bktaaaaavvvb");
    row("attribute right after a quoted value", "<A B=\"x\"C=\"y\">", "bktaavvvaavvvb");
    row("> inside a quoted value", "<A TITLE=\"a>b\">c", "bktaaaaaavvvvvb.");
    // Only a blank after the name keeps it known; a tab makes the whole tag unknown.
    row("tab after the name makes it unknown", "<A\tHREF=\"x\">", "buuuuuuuuuub");
    row("closing tag of A", "</a>", "bkkb");
    row("closing tag of BR is unknown", "</BR>", "buuub");
    row("closing slash then blank", "</ A>", "buuub");
    row("< then blank", "a < b > c", "..buuub..");
    // An unknown tag runs on into the next paragraph until its '>'.
    row("< then blank over lines", "x < y\nz > w", "..buu\nuub..");
    row("empty brackets", "<>x", "bb.");
    row("comment", "<!-- hi -->x", "ccccccccccc.");
    // "<!-->" both opens and ends a comment.
    row("shortest comment", "<!-->x", "ccccc.");
    row("comment with hyphen then >", "<!--->x", "cccccc.");
    row("comment over lines, empty line kept", "a<!--\n\nb>\n-->c", ".cccc\n\ncc\nccc.");
    row("<!- is not a comment", "<!-x", "buuu");
    row("no tag inside a comment", "<!-- <B> -->", "cccccccccccc");
    // Inside a tag, "<!--" is tag text and does not start a comment.
    row("no comment inside a tag", "<A <!-- x>", "bktttttttb");
    row("script, end tag in mixed case", "<script>var a=\"</b>\";</ScRiPt>x",
        "bkkkkkkbsssssssssssssbbbbbbbbb.");
    // The end tag must be exactly "</script>" in any case; with a blank before '>' the script runs
    // on to the end of the paragraph.
    row("script end tag with blank does not end it", "<SCRIPT>a</SCRIPT >b", "bkkkkkkbssssssssssss");
    row("script over lines", "<SCRIPT LANGUAGE=\"js\">\nif (a<b) x();\n</script>\n<B>",
        "bkkkkkktaaaaaaaaavvvvb\nsssssssssssss\nbbbbbbbbb\nbkb");
    row("script tag whose value holds >", "<SCRIPT SRC=\"a>b\">x</SCRIPT>", "bkkkkkktaaaavvvvvbsbbbbbbbbb");
    // Outside a script, its end tag is an unknown tag.
    row("end tag of script outside a script", "</SCRIPT>", "buuuuuuub");
    row("empty server script", "<%>x", "bsb.");
    row("server script", "<% x %>y", "bsssssb.");
    row("server script over lines", "<%\na\n%>b", "bs\ns\nsb.");
    row("< at the end of a line", "x<\nA HREF=1>", ".b\nktaaaaavb");
    row("tag over lines", "<TABLE\nBORDER=1\n>", "bkkkkk\naaaaaaav\nb");
    // An unterminated quote does not carry into the next paragraph; that paragraph starts again
    // with an attribute name.
    row("unterminated double quote", "<A HREF=\"x\nTITLE=y>z", "bktaaaaavv\naaaaaavb.");
    row("utf-8 text around a tag", "\xc3\xa9<B>\xc3\xa9", "..bkb..");
}

void TestHtmlScanner::categories()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(categorizeLines(input), expected);
}

namespace
{

// The one-pass scan against the step-by-step one: the same marks in the same order, not only
// the same colours, since a mark at a position that a later one at the same position hides
// still counts for what the editor is handed. Returns the first difference, or nothing.
QByteArray differenceFromStepByStep(const QByteArray &line, State start)
{
    std::vector<Mark> fast;
    std::vector<Mark> reference;
    const State fastEnd = scanParagraph(line.constData(), int(line.size()), start, fast);
    const State referenceEnd = scanParagraphReference(line.constData(), int(line.size()), start, reference);
    auto describe = [](const std::vector<Mark> &marks) {
        QByteArray s;
        // Each mark is written as its position and its packed state. Comparing these strings
        // catches a mark that differs even where a later mark at the same position hides its
        // colour.
        for (const Mark &k : marks)
            s += QByteArray::number(k.pos) + ':' + QByteArray::number(k.state.pack()) + ' ';
        return s;
    };
    if (fastEnd != referenceEnd || describe(fast) != describe(reference))
        return "one pass: " + describe(fast) + "\nstep by step: " + describe(reference);
    return QByteArray();
}

} // namespace

void TestHtmlScanner::marksMatchStepByStep_data()
{
    // Reuses the categories rows; the expected column is not read.
    categories_data();
}

void TestHtmlScanner::marksMatchStepByStep()
{
    QFETCH(QByteArray, input);
    State state;
    for (const QByteArray &line : input.split('\n')) {
        const QByteArray diff = differenceFromStepByStep(line, state);
        QVERIFY2(diff.isEmpty(), diff.constData());
        std::vector<Mark> marks;
        // The reference scan carries the state into the next paragraph, unpacked, so each
        // paragraph is compared in the state that scan leaves.
        state = scanParagraphReference(line.constData(), int(line.size()), state, marks);
    }
}

void TestHtmlScanner::paragraphStartsInState_data()
{
    // Each paragraph is scanned in each state a previous line can leave, so that the first
    // mark (the state carried in) meets every construct that can start at position 0.
    QTest::addColumn<QByteArray>("line");

    const char *lines[] = {
        "",
        "}",
        ">",
        "%>x",
        "%x",
        "/A>",
        "/>",
        "A HREF=1>",
        "SCRIPT>x</SCRIPT>",
        "B>x",
        "IMG SRC=x>",
        "foo>",
        " A>",
        "=x>",
        "A=\"x\">",
        "-->x",
        "->x",
        "x</SCRIPT>y",
        "</SCRIPT><B>",
        "\"x\" B=y>",
        "0123456789abcdef0123456789>",
        "TABLE BORDER=1 WIDTH=\"100%\"><TR><TD ALIGN = \"left\" CLASS='c'>Cell</TD></TR>",
    };
    // Each line is also its row's name.
    for (const char *line : lines)
        QTest::newRow(line) << QByteArray(line);
}

void TestHtmlScanner::paragraphStartsInState()
{
    QFETCH(QByteArray, line);
    // The states that line ends leave, produced by scanning what leaves them.
    const char *openers[] = {"",     "<",        "<A", "<A HREF=\"x", "<B",         "<foo",
                             "<!--", "<SCRIPT>", "<%", "<SCRIPT",     "<TD ALIGN=", "<X y"};
    for (const char *opener : openers) {
        std::vector<Mark> marks;
        const State start = scanParagraphReference(opener, int(std::strlen(opener)), State(), marks);
        const QByteArray diff = differenceFromStepByStep(line, start);
        QVERIFY2(diff.isEmpty(), (QByteArray("after \"") + opener + "\": " + diff).constData());
    }
}

void TestHtmlScanner::everyElementNameInATag_data()
{
    // Every name of the table in three spellings, as opening and closing tags, and with one
    // byte changed to its neighbours outside the letters (and to bytes above 127 that equal a
    // letter in their low seven bits).
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("element"); // expected context of the name's mark; -1: unknown

    // The first byte of each pair replaces a byte that is not upper case; the second replaces an
    // upper-case letter. Only the last pair differs between the two cases.
    const char swaps[][2] = {{'@', '@'}, {'[', '['}, {'`', '`'}, {'{', '{'}, {char(0xC1), char(0xE1)}};
    for (int j = 0; j < ElementCount; ++j) {
        const QByteArray name(element(j).name);
        const QByteArray lower = name.toLower();
        // Every even position is lower case and every odd one keeps the table's spelling: a table
        // spelling BLOCKQUOTE gives bLoCkQuOtE.
        QByteArray mixed = name;
        for (int i = 0; i < mixed.size(); i += 2)
            mixed[i] = lower[i];
        for (const QByteArray &written : {name, lower, mixed}) {
            for (const char *tail : {">", " X=1>", "> and some text after it"}) {
                QTest::addRow("<%s%s", written.constData(), tail) << ("<" + written + tail) << j;
                // A closing tag is expected to resolve only for an element whose table entry has a
                // closing tag; otherwise it is unknown.
                QTest::addRow("</%s%s", written.constData(), tail)
                    << ("</" + written + tail) << (element(j).hasClosingTag ? j : -1);
            }
        }
        for (int i = 0; i < name.size(); ++i) {
            for (const auto &swap : swaps) {
                QByteArray other = name;
                other[i] = swap[name[i] == lower[i] ? 0 : 1];
                // Skips a swap that leaves the name unchanged, which would repeat a row already
                // added.
                if (other == name)
                    continue;
                // The expected index is whatever findElement gives for the changed name, so the
                // row checks that the scanner's name mark agrees with the lookup.
                const int expected = findElement(other.constData(), int(other.size()), false);
                QTest::addRow("%s with byte %d changed to %02x", name.constData(), i, quint8(other[i]))
                    << ("<" + other + " and more>") << expected;
            }
        }
    }
    QTest::newRow("longest name and one more") << QByteArray("<BLOCKQUOTEX>") << -1;
    QTest::newRow("name of sixteen bytes") << QByteArray("<BLOCKQUOTEBLOCKQ>") << -1;
    // The explicit length keeps the nul byte and the bytes after it in the line.
    QTest::newRow("name with a nul") << QByteArray("<B\0>", 5) << -1;
    QTest::newRow("name with a nul, long") << QByteArray("<BR\0 long enough to be read>", 29) << -1;
    QTest::newRow("prefix of a name") << QByteArray("<BLOCK> long enough to be read") << -1;
    QTest::newRow("closing slash alone") << QByteArray("</> long enough to be read") << -1;
}

void TestHtmlScanner::everyElementNameInATag()
{
    QFETCH(QByteArray, line);
    QFETCH(int, element);
    const QByteArray diff = differenceFromStepByStep(line, State());
    QVERIFY2(diff.isEmpty(), diff.constData());
    std::vector<Mark> marks;
    scanParagraph(line.constData(), int(line.size()), State(), marks);
    // Needs at least three marks before marks[1] is read.
    QVERIFY(marks.size() >= 3);
    QCOMPARE(marks[1].pos, 1); // the name's mark, right after the "<"
    if (element < 0) {
        // An unknown name gives a RawTag mark with the unknown-tag context. A known name gives an
        // ElementName mark whose context is the element's table index. For "</..." the mark at
        // position 1 is at the slash.
        QCOMPARE(int(marks[1].state.code), int(RawTag));
        QCOMPARE(int(marks[1].state.context), UnknownTagContext);
    } else {
        QCOMPARE(int(marks[1].state.code), int(ElementName));
        QCOMPARE(int(marks[1].state.context), element);
    }
}

void TestHtmlScanner::runsOfEveryLength_data()
{
    // A construct whose run (the "@") is every length from 0 to 70, filled by repeating a
    // pattern, so that the byte that ends the run falls at every place of a sixteen-byte block
    // and at every distance from the paragraph's end.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("pattern");

    auto row = [](const char *name, const char *line, const char *pattern) {
        QTest::newRow(name) << QByteArray(line) << QByteArray(pattern);
    };
    row("text before a tag", "@<B>y", "x");
    row("text without a tag", "@", "x");
    row("text with blanks and >", "@<A>", "a >=");
    row("quoted value", "<A HREF=\"@\">y", "x");
    row("quoted value with the other quote and >", "<A HREF='@'>y", "\">= ");
    row("unterminated quoted value", "<A HREF=\"@", "x>");
    row("unquoted value ending at >", "<A HREF=@>y", "x");
    row("unquoted value ending at a blank", "<A HREF=@ TITLE=1>", "x=");
    row("attribute name", "<A @=1>", "x");
    row("blanks before an attribute name", "<A@B=1>", " ");
    row("blanks after the equals", "<A B=@\"x\">", " ");
    row("tag name", "<@ X=1>", "B");
    row("closing tag name", "</@>y", "A");
    row("tag without attribute colouring", "<B @>y", "x=\"");
    row("unknown tag", "<foo @>y", "a=1 ");
    row("comment", "<!--@-->y", "x");
    row("comment with hyphens and >", "<!--@-->y", "->-");
    row("comment with single hyphens before >", "<!--@-->y", "x->");
    row("unterminated comment", "<!--@", "- >");
    row("script", "<SCRIPT>@</SCRIPT>y", "x");
    row("script with other end tags", "<SCRIPT>@</script>", "</SCRIPTX><");
    row("unterminated script", "<SCRIPT>@", "</SCRIPT");
    row("server script", "<%@%>y", "x");
    row("server script with % and >", "<%@%>y", "%x>");
}

void TestHtmlScanner::runsOfEveryLength()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, pattern);
    // Repeats the pattern and cuts it to length; with "a >=" and length 6 the run is "a >=a ".
    for (int length = 0; length <= 70; ++length) {
        QByteArray run;
        while (run.size() < length)
            run += pattern;
        run.truncate(length);
        QByteArray text = line;
        // Each line holds a single '@', and no pattern contains one, so exactly the run is
        // inserted.
        text.replace("@", run);
        const QByteArray diff = differenceFromStepByStep(text, State());
        QVERIFY2(diff.isEmpty(), (text + "\n" + diff).constData());
    }
}

void TestHtmlScanner::elementTable_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<int>("index");

    QTest::newRow("script is first") << QByteArray("script") << false << 0;
    QTest::newRow("script has no closing tag") << QByteArray("SCRIPT") << true << -1;
    // The table indexes run from script at 0 to !doctype at 105.
    QTest::newRow("doctype last") << QByteArray("!doctype") << false << 105;
    QTest::newRow("longest name") << QByteArray("BlockQuote") << false << 12;
    // TD has a closing tag, so the closing lookup finds its index, 93; IMG has none and gives -1.
    QTest::newRow("closing TD") << QByteArray("td") << true << 93;
    QTest::newRow("closing IMG") << QByteArray("IMG") << true << -1;
    QTest::newRow("prefix of a name") << QByteArray("BLOCK") << false << -1;
    QTest::newRow("longer than any name") << QByteArray("BLOCKQUOTES") << false << -1;
    QTest::newRow("empty") << QByteArray("") << false << -1;
}

void TestHtmlScanner::elementTable()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, closing);
    QFETCH(int, index);
    QCOMPARE(findElement(name.constData(), int(name.size()), closing), index);
}

void TestHtmlScanner::stateAtParagraphEnd_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("depth");

    // The expected depths are taken from what the scanner produces: -1 after plain text, 1 inside
    // a script opened by its tag, 0 in the other states.
    QTest::newRow("plain") << QByteArray("<B>x") << int(Plain) << 0 << -1;
    QTest::newRow("inside script") << QByteArray("<SCRIPT>") << int(Script) << 0 << 1;
    QTest::newRow("script ended") << QByteArray("<SCRIPT>\n</script>") << int(Plain) << 0 << -1;
    QTest::newRow("inside server script") << QByteArray("<%") << int(Script) << ServerScriptContext << 0;
    QTest::newRow("inside comment") << QByteArray("<!--") << int(Comment) << CommentContext << 0;
    QTest::newRow("name expected") << QByteArray("<") << int(AfterLt) << 0 << 0;
    // The context holds the element's table index: 91 after TABLE's name. After TD's unterminated
    // quote the state is back in the tag with TD's index, 93, so the quote is not carried.
    QTest::newRow("after a table name") << QByteArray("<TABLE") << int(InTag) << 91 << 0;
    QTest::newRow("inside unknown tag") << QByteArray("<X") << int(RawTag) << UnknownTagContext << 0;
    QTest::newRow("after unterminated value") << QByteArray("<TD A=\"") << int(InTag) << 93 << 0;
}

void TestHtmlScanner::stateAtParagraphEnd()
{
    QFETCH(QByteArray, input);
    QFETCH(int, code);
    QFETCH(int, context);
    QFETCH(int, depth);
    State end;
    // The end state has been through pack and unpack, so only fields that survive packing can
    // match.
    categorizeLines(input, &end);
    QCOMPARE(int(end.code), code);
    QCOMPARE(int(end.context), context);
    QCOMPARE(int(end.depth), depth);
}

void TestHtmlScanner::foreignLineStateStartsPlain()
{
    // A line state that no scan produced (another lexer's, or garbage) must not be trusted.
    const State s = State::unpack(0x7FFFFFFF);
    // A packed value that no scan produced unpacks to the default state.
    QCOMPARE(s, State());
    std::vector<quint8> cats;
    categorize("<B>", 3, s, cats);
    // The scan from that state treats "<B>" as a plain page would, with B as keyword.
    QCOMPARE(int(cats[1]), int(HtmlKeyword));
}

void TestHtmlScanner::longSingleLineStaysLinear()
{
    // A minified page is one huge paragraph; marks must not be moved around for every tag.
    QByteArray line;
    for (int i = 0; i < 200000; ++i)
        line += "<A HREF=\"x\" TITLE=y>t</A>";
    std::vector<Mark> marks;
    const State end = scanParagraph(line.constData(), int(line.size()), State(), marks);
    // The page ends plain, and the last mark sits at the paragraph's length.
    QCOMPARE(end, State());
    QCOMPARE(marks.back().pos, int(line.size()));
}

QTEST_APPLESS_MAIN(TestHtmlScanner)
#include "tst_htmlscanner.moc"
