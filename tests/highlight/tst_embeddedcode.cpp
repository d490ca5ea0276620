/*
 * Tests the second colouring pass, which paints JavaScript and CSS inside HTML on a buffer holding
 * one style byte per text byte. colourJs and colourCss are called directly on single lines with a
 * chosen start state. colourPage first runs HtmlScan::scanParagraph over each line and fills the
 * buffer from the scanner's marks, then lets colourLine repaint the embedded parts, carrying both
 * the scanner state and a LineState from line to line. show() turns the buffer back into letters,
 * so each expectation is a string as long as the UTF-8 text. The last test checks that every
 * LineState survives pack and unpack.
 */
#include "highlight/embeddedcode.h"
#include "highlight/htmlscanner.h"

#include <QTest>

using namespace EmbeddedCode;

namespace
{

// One letter per byte: the embedded kind (lower case on the script look, upper case on an
// attribute value's), "_" the script content's own style, "." anything else.
QString show(const std::string &styles)
{
    // Indexed by kind: the offset from FirstStyle modulo KindCount picks the letter, and offsets
    // of KindCount or more are the attribute-value set, shown upper case. Example: FirstStyle +
    // KindCount + 3 gives 'N'.
    static const char letters[] = "cstnkrepva";
    QString out;
    for (char s : styles) {
        const int style = uchar(s);
        // Checked before the embedded range, so script text the second pass left alone shows as
        // '_'.
        if (style == HtmlScan::ScriptContent) {
            out += QLatin1Char('_');
        } else if (style >= FirstStyle && style < FirstStyle + StyleCount) {
            const int e = style - FirstStyle;
            const QChar letter = QLatin1Char(letters[e % KindCount]);
            out += e >= KindCount ? letter.toUpper() : letter;
        } else {
            out += QLatin1Char('.');
        }
    }
    return out;
}

// Every line of a page through the scanner, then the second pass, as the editor's lexer does.
QStringList colourPage(const QStringList &lines, QList<LineState> *states = nullptr)
{
    QStringList out;
    HtmlScan::State scan;
    LineState embedded;
    std::vector<HtmlScan::Mark> marks;
    for (const QString &line : lines) {
        const QByteArray text = line.toUtf8();
        // colourLine needs the state the line began in, not the one the scanner hands on.
        const HtmlScan::State start = scan;
        scan = HtmlScan::scanParagraph(text.constData(), int(text.size()), scan, marks);
        // Filled from each mark up to the next, as the editor's lexer does, before colourLine
        // repaints the embedded parts in place.
        std::string styles(size_t(text.size()), char(0));
        for (size_t i = 0; i < marks.size(); ++i) {
            const int to = i + 1 < marks.size() ? marks[i + 1].pos : int(text.size());
            for (int k = marks[i].pos; k < to; ++k)
                styles[size_t(k)] = char(HtmlScan::categoryOf(marks[i].state.code));
        }
        embedded = colourLine(text.constData(), int(text.size()), start, marks, embedded, styles.data());
        out << show(styles);
        if (states)
            states->append(embedded);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(EmbeddedCode::JsState)

class TestEmbeddedCode : public QObject
{
    Q_OBJECT

  private slots:
    void javaScript_data();
    void javaScript();
    void css_data();
    void css();
    void cssAcrossLines();
    void page_data();
    void page();
    void lineStatePacks();
};

void TestEmbeddedCode::javaScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("startState");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("endState");

    // Expected strings have one letter per UTF-8 byte, and the end state is the one a following
    // line would start in.
    QTest::newRow("keyword, number") << "var x = 10;" << int(JsCode) << "kkk.....nn." << int(JsCode);
    QTest::newRow("strings, escaped quote") << "s = 'it\\'s' + \"x\";" << int(JsCode)
                                           << "....sssssss...sss." << int(JsCode);
    QTest::newRow("template literal") << "x = `a${b}`;" << int(JsCode) << "....ttttttt." << int(JsCode);
    QTest::newRow("line comment") << "f(); // done" << int(JsCode) << ".....ccccccc" << int(JsCode);
    QTest::newRow("block comment inside") << "a /* b */ c" << int(JsCode) << "..ccccccc.." << int(JsCode);
    QTest::newRow("block comment left open") << "a /* b" << int(JsCode) << "..cccc" << int(JsBlockComment);
    QTest::newRow("block comment carried in") << "b */ c" << int(JsBlockComment) << "cccc.." << int(JsCode);
    // A '/' after "return" or an opening bracket starts a regular expression, even with a '/'
    // inside a character class. After a name or a closing bracket, as in the rows below, it is
    // division.
    QTest::newRow("regex after return") << "return /a[/]b/gi;" << int(JsCode) << "kkkkkk.rrrrrrrrr." << int(JsCode);
    QTest::newRow("regex after a bracket") << "x = (/ab/).test(s)" << int(JsCode) << ".....rrrr........."
                                           << int(JsCode);
    QTest::newRow("division after a name") << "a = b / c / d;" << int(JsCode) << ".............." << int(JsCode);
    QTest::newRow("division after a bracket") << "(a) / 2 / (b)" << int(JsCode) << "......n......" << int(JsCode);
    QTest::newRow("numbers") << "1.5e-3 + 0xFF + .5" << int(JsCode) << "nnnnnn...nnnn...nn" << int(JsCode);
    QTest::newRow("property named like a keyword") << "o.default = this" << int(JsCode)
                                                   << "............kkkk" << int(JsCode);
    // An unclosed string ends with the line and hands on JsCode; only a final backslash keeps it
    // open into the next line.
    QTest::newRow("string cut by the line") << "s = 'abc" << int(JsCode) << "....ssss" << int(JsCode);
    QTest::newRow("string goes on after a backslash") << "s = 'abc\\" << int(JsCode) << "....sssss"
                                                      << int(JsSingleQuoted);
    QTest::newRow("string carried in") << "def' + 1" << int(JsSingleQuoted) << "ssss...n" << int(JsCode);
    QTest::newRow("template left open") << "t = `a" << int(JsCode) << "....tt" << int(JsTemplate);
    QTest::newRow("template carried in") << "b` + x" << int(JsTemplate) << "tt...." << int(JsCode);
    // Each é is two UTF-8 bytes, so the name takes five places: 4 + 5 + 3 + 3 + 2 gives 17 letters
    // in all.
    QTest::newRow("names beyond ascii") << "let \u00e9t\u00e9 = new X" << int(JsCode) << "kkk.........kkk.."
                                        << int(JsCode);
}

void TestEmbeddedCode::javaScript()
{
    QFETCH(QString, text);
    QFETCH(int, startState);
    QFETCH(QString, expected);
    QFETCH(int, endState);

    const QByteArray bytes = text.toUtf8();
    std::string styles(size_t(bytes.size()), char(0));
    // Colours the bytes from 0 to the end with ScriptBase as the base style, and returns the state
    // to carry on.
    const JsState end =
        colourJs(bytes.constData(), 0, int(bytes.size()), JsState(startState), ScriptBase, styles.data());
    QCOMPARE(show(styles), expected);
    QCOMPARE(int(end), endState);
}

void TestEmbeddedCode::css_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("declarationsOnly");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rule") << "p.note, #id > a:hover { color: red; margin: 0 1.5em; }" << false
                          << "eeeeee..eee...eeeeeee...ppppp..vvv..pppppp..n.nnnnn...";
    QTest::newRow("at rule, colour, important")
        << "@media screen { a { color: #fff !important } }" << false
        << "aaaaaa.eeeeee...e...ppppp..nnnn.kkkkkkkkkk....";
    QTest::newRow("comment, no blanks") << "/* c */ h1{font-size:12px}" << false << "ccccccc.ee.ppppppppp.nnnn.";
    QTest::newRow("function in a value") << "a { background: url(x.png) }" << false
                                         << "e...pppppppppp..vvv.v.vvv.."
                                            ".";
    QTest::newRow("string in a value") << "q { content: 'x' }" << false << "e...ppppppp..sss..";
    // The old "<!--" and "-->" markers inside a style block show as comment, and the rule between
    // them is still read.
    QTest::newRow("old markup comment marks") << "<!-- p { } -->" << false << "cccc.e.....ccc";
    // With declarationsOnly, the text is read as the inside of a style attribute, so it starts at
    // a property.
    QTest::newRow("declarations") << "color: red; width: 50%" << true << "ppppp..vvv..ppppp..nnn";
    QTest::newRow("percentages in keyframes") << "from { } 50% { }" << false << "eeee.....nnn...."
                                                                                "";
}

void TestEmbeddedCode::css()
{
    QFETCH(QString, text);
    QFETCH(bool, declarationsOnly);
    QFETCH(QString, expected);

    const QByteArray bytes = text.toUtf8();
    std::string styles(size_t(bytes.size()), char(0));
    // A start depth of 1 when only declarations are read puts the colourer as if already inside
    // one rule's braces.
    const CssState start{CssState::Code, quint8(declarationsOnly ? 1 : 0), false};
    colourCss(bytes.constData(), 0, int(bytes.size()), start, ScriptBase, styles.data(), declarationsOnly);
    QCOMPARE(show(styles), expected);
}

void TestEmbeddedCode::cssAcrossLines()
{
    // A rule spread over lines, a comment and a string left open: each line goes on from the
    // state the one before handed on.
    const QStringList lines = {"a {", "  color: blue; /* a", "  b */ width: 1px;", "}", "h1 {}"};
    const QStringList expected = {"e..", "..ppppp..vvvv..cccc", "cccccc.ppppp..nnn.", ".", "ee..."};
    CssState st;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray bytes = lines[i].toUtf8();
        std::string styles(size_t(bytes.size()), char(0));
        st = colourCss(bytes.constData(), 0, int(bytes.size()), st, ScriptBase, styles.data());
        QCOMPARE(show(styles), expected[i]);
    }
    // After "}" and the empty "h1 {}", every brace is closed.
    QCOMPARE(int(st.depth), 0);
}

void TestEmbeddedCode::page_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    // The end tag inside a string ends the script, as a browser reads it: the rest is markup.
    QTest::newRow("end tag inside a string")
        << QStringList{"<script>var a = '</script>';"} << QStringList{"........kkk_____s..........."};
    // The "if" after the end tag is markup again and shows as '.'.
    QTest::newRow("script over lines") << QStringList{"<script>", "if (x) { /* a", "b */ }", "</script>", "if"}
                                       << QStringList{"........", "kk_______cccc", "cccc__", ".........", ".."};
    QTest::newRow("style element") << QStringList{"<style>p { color: red }</style><p>"}
                                   << QStringList{".......e___ppppp__vvv__..........."};
    QTest::newRow("style element over lines, with attributes")
        << QStringList{"<style type=\"text/css\">", "<!--", "b { margin: 0 }", "-->", "</style>", "p { x }"}
        << QStringList{".......................", "cccc", "e___pppppp__n__", "ccc", "........", "......."};
    // A start tag broken over lines still switches to CSS after its '>', and the end tag matches
    // in any case and with a blank before '>'.
    QTest::newRow("style tag ending a line")
        << QStringList{"<style", "media=\"all\">h1 { }", "</STYLE >"}
        << QStringList{"......", "............ee____", "........."};
    // "</styles>" is no end tag: CSS (a selector) as far as a browser is concerned.
    QTest::newRow("end tag must end its name") << QStringList{"<style>a{}</styles></style>"}
                                               << QStringList{".......e__eeeeeeee_........"};
    // Only the style value and the event attribute's value get embedded styles, in the upper-case
    // attribute-value letters; the title value gets none.
    QTest::newRow("style and event attributes")
        << QStringList{"<p style=\"color: red\" onclick='go(1)' title=\"a;b\">"}
        << QStringList{"..........PPPPP..VVV..............N..............."};
    // The scanner's script look, and nothing more: the language is not known.
    QTest::newRow("server script blocks stay as they are") << QStringList{"<% if x then %>"}
                                                           << QStringList{"._____________."};
}

void TestEmbeddedCode::page()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(colourPage(lines), expected);
}

void TestEmbeddedCode::lineStatePacks()
{
    // Every state survives the editor's line state, above the scanner's 16 bits.
    for (int inStyle = 0; inStyle < 2; ++inStyle)
        for (int js = JsCode; js <= JsDoubleQuoted; ++js)
            for (int inside = 0; inside < 4; ++inside)
                for (int depth = 0; depth < 8; ++depth)
                    for (int value = 0; value < 2; ++value) {
                        LineState s;
                        s.inStyle = inStyle;
                        s.js = JsState(js);
                        s.css = CssState{quint8(inside), quint8(depth), bool(value)};
                        const int packed = s.pack();
                        // Fifteen bits at most and never negative, whichever combination is
                        // packed.
                        QVERIFY(packed >= 0 && packed < (1 << 15));
                        QVERIFY(LineState::unpack(packed) == s);
                    }
}

// No QApplication is created, since these tests only call the colouring functions.
QTEST_APPLESS_MAIN(TestEmbeddedCode)
#include "tst_embeddedcode.moc"
