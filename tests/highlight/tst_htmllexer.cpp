// The highlighter applied to a real editor: styles per byte, lines restyled after an edit,
// lazy styling of big documents, and the highlighting modes.
#include "document/sourceeditor.h"
#include "highlight/embeddedcode.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"
#include "highlight/htmlpalettes.h"
#include "settings/inifile.h"
#include "testenv.h"

#include <QtTest>

using namespace HtmlScan;
using SB = QsciScintillaBase;

namespace
{

// Maps a style number to its letter by position in the table. sizeof counts the trailing nul,
// hence the - 1, which leaves styles 0 to 10. Any other style, such as a twin style or an
// embedded-code style, shows as '!'.
char letter(int style)
{
    static const char letters[] = ".b?ktcavpsu"; // by category number
    return style >= 0 && style < int(sizeof letters) - 1 ? letters[style] : '!';
}

// Styles the whole text now and returns one letter per byte, line breaks as "\n".
QByteArray styles(SourceEditor &memo)
{
    // The length is read before colouring; styling does not change the text.
    const long len = memo.SendScintilla(SB::SCI_GETLENGTH);
    memo.SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
    QByteArray out;
    for (long i = 0; i < len; ++i) {
        const char ch = char(memo.SendScintilla(SB::SCI_GETCHARAT, i));
        // CR bytes are skipped so that a CRLF document compares with "\n"-joined expected strings.
        // Every other byte gives one letter, so a two-byte UTF-8 character gives two.
        if (ch == '\r')
            continue;
        out += ch == '\n' ? '\n' : letter(int(memo.SendScintilla(SB::SCI_GETSTYLEAT, i)));
    }
    return out;
}

// Reads the colour the editor holds for a style slot, which is what it draws, not the
// highlighter's record.
int styleFore(SourceEditor &memo, int style)
{
    return int(memo.SendScintilla(SB::SCI_STYLEGETFORE, style));
}

int styleBack(SourceEditor &memo, int style)
{
    return int(memo.SendScintilla(SB::SCI_STYLEGETBACK, style));
}

// A frame's worth of setup: a highlighter with the stored values and an editor with text.
struct Fixture {
    // Declared first, so it is built before the highlighter and editor and destroyed after them.
    TestEnv env;
    HtmlHighlighter coder;
    SourceEditor memo;
    explicit Fixture(const QByteArray &text)
    {
        // The categories get their stored colours, as the highlighter records test expects.
        coder.loadStoredValues();
        // A fixed size, so the amount one screen shows does not depend on the default size.
        memo.resize(600, 400);
        memo.loadUtf8(text);
    }
    // Writes the mode to the settings file. applyHighlightModeToAll takes no mode argument, so the
    // test sets one here before calling it.
    void setColorer(const QString &mode)
    {
        IniFile ini(env.settingsFile());
        QVERIFY(ini.writeString("editeur", "colorer", mode));
    }
};

} // namespace

class TestHtmlLexer : public QObject
{
    Q_OBJECT

  private slots:
    void stylesEveryByte();
    void longLineInShortRuns();
    void editRecoloursFollowingLines();
    void bigDocumentStyledLazily();
    void paletteChangeShowsOnRehighlight();
    void embeddedCode();
    void modes_data();
    void modes();
    void noneThenDefaultForAllDocuments();
    void strikeOutDrawnWithIndicator();
};

void TestHtmlLexer::stylesEveryByte()
{
    // Traced through the expected letters: the closing "</A>" is bracket, keyword, keyword,
    // bracket. Inside the script, "x<y" stays script text. All nine bytes of "</SCRIPT>" are
    // bracket. In "<% q %>" only the two brackets differ from the script text.
    Fixture f("<A HREF=\"x\">t</A>\r\n<!-- a\r\nb -->\r\n<script>\r\nx<y\r\n</SCRIPT><% q %>");
    attachHtmlHighlighter(&f.memo, &f.coder);
    QCOMPARE(styles(f.memo), QByteArray("bktaaaaavvvb.bkkb\n"
                                        "cccccc\n"
                                        "ccccc\n"
                                        "bkkkkkkb\n"
                                        "sss\n"
                                        "bbbbbbbbbbsssssb"));
}

void TestHtmlLexer::longLineInShortRuns()
{
    // A line of 100 KB: its runs come in pieces short enough for the editor to remember their
    // widths, alternately in a style and its twin, which looks the same; no piece splits a
    // character, and a short line keeps its plain styles.
    QByteArray line = "<P CLASS=\"x\">";
    // Grows the line past 100 KiB. The accented letters and the euro sign are multi-byte in UTF-8,
    // so a piece boundary could land inside a character.
    while (line.size() < 100 * 1024)
        line += "Une \xc3\xa9t\xc3\xa9 tr\xc3\xa8s longue phrase sans balise aucune, "
                "encore et encore, \xe2\x82\xac"
                " au bout <B>gras</B> ";
    Fixture f(line + "\r\n<B>court et simple, sans pi\xc3\xa8"
                     "ces du tout ni rien</B>");
    attachHtmlHighlighter(&f.memo, &f.coder);
    f.memo.SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
    const long lineEnd = f.memo.SendScintilla(SB::SCI_GETLINEENDPOSITION, 0L);
    const long length = f.memo.SendScintilla(SB::SCI_GETLENGTH);
    long runStart = 0;
    bool sawTwin = false;
    // p runs one past the last byte, where style is -1, so the final run also ends and is checked.
    for (long p = 1; p <= length; ++p) {
        const int style = p < length ? int(f.memo.SendScintilla(SB::SCI_GETSTYLEAT, p)) : -1;
        const int before = int(f.memo.SendScintilla(SB::SCI_GETSTYLEAT, p - 1));
        if (style == before)
            continue;
        // A run ends at p.
        const uchar next = p < length ? uchar(f.memo.SendScintilla(SB::SCI_GETCHARAT, p)) : 0;
        // A UTF-8 continuation byte has 10 in its top two bits, so a run ending just before one
        // would split a character.
        QVERIFY2((next & 0xC0) != 0x80, qPrintable(QStringLiteral("a character split at %1").arg(p)));
        // The 30-byte limit applies only to runs on the long first line, up to its line end.
        if (p <= lineEnd)
            QVERIFY2(p - runStart < 30, qPrintable(QStringLiteral("run %1-%2").arg(runStart).arg(p)));
        // Styles from TwinStyle up are twins. Neighbouring pieces in one style would read back as
        // one run, which is why pieces alternate. A twin run may end no later than the CR LF after
        // the long line.
        if (before >= HtmlLexer::TwinStyle) {
            QVERIFY(p <= lineEnd + 2);
            sawTwin = true;
            // The twin must look the same as its base style: the same colours, bold, italic and
            // size.
            QCOMPARE(styleFore(f.memo, before), styleFore(f.memo, before - HtmlLexer::TwinStyle));
            QCOMPARE(styleBack(f.memo, before), styleBack(f.memo, before - HtmlLexer::TwinStyle));
            for (int query :
                 {int(SB::SCI_STYLEGETBOLD), int(SB::SCI_STYLEGETITALIC), int(SB::SCI_STYLEGETSIZE)})
                QCOMPARE(f.memo.SendScintilla(query, before),
                         f.memo.SendScintilla(query, before - HtmlLexer::TwinStyle));
        }
        runStart = p;
    }
    QVERIFY(sawTwin);
    // The short line: its plain styles, as everywhere else.
    const QByteArray all = styles(f.memo);
    // The short line begins with "<B>", giving bracket, keyword, bracket.
    QCOMPARE(all.mid(all.lastIndexOf('\n') + 1, 3), QByteArray("bkb"));
    // No '!' on the short line means no twin style or other out-of-table style was used there.
    QVERIFY(!all.mid(all.lastIndexOf('\n') + 1).contains('!'));
}

void TestHtmlLexer::editRecoloursFollowingLines()
{
    Fixture f("a\r\n<B>\r\nc");
    attachHtmlHighlighter(&f.memo, &f.coder);
    // The first and last lines are plain text and the middle line is the tag.
    QCOMPARE(styles(f.memo), QByteArray(".\nbkb\n."));

    f.memo.SendScintilla(SB::SCI_INSERTTEXT, 0UL, static_cast<const char *>("<!--"));
    // "<!--a" opens a comment that the lexer carries into both following lines, which are restyled
    // though they were not edited.
    QCOMPARE(styles(f.memo), QByteArray("ccccc\nccc\nc"));

    // Deleting the four bytes brings back the plain end state, and the later lines return to their
    // earlier styles.
    f.memo.SendScintilla(SB::SCI_DELETERANGE, 0L, 4L);
    QCOMPARE(styles(f.memo), QByteArray(".\nbkb\n."));

    // An edit that leaves the line's end state alone.
    f.memo.SendScintilla(SB::SCI_INSERTTEXT, 0UL, static_cast<const char *>("<I>"));
    // "<I>a" still ends plain, so the following lines keep their styles.
    QCOMPARE(styles(f.memo), QByteArray("bkb.\nbkb\n."));
}

void TestHtmlLexer::bigDocumentStyledLazily()
{
    QByteArray page;
    // About 2 MiB of identical rows, each starting with "<TR>".
    while (page.size() < 2 * 1024 * 1024)
        page += "<TR><TD CLASS=\"c\">cell</TD><!-- note --></TR>\r\n";
    Fixture f(page);
    // The window must really be shown and exposed for the repaint below to paint anything.
    f.memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.memo));

    attachHtmlHighlighter(&f.memo, &f.coder);
    // Nothing is scanned until something is shown...
    QCOMPARE(f.memo.SendScintilla(SB::SCI_GETENDSTYLED), 0L);
    // ...and a paint scans the first screen, not the document.
    f.memo.viewport()->repaint();
    // Only the first screen is styled: more than nothing, far less than the document.
    const long styled = f.memo.SendScintilla(SB::SCI_GETENDSTYLED);
    QVERIFY2(styled > 0, "the first screen was painted unstyled");
    QVERIFY2(styled < 100000, QByteArray::number(qlonglong(styled)).constData());
    // Byte 1 is the T of the first "<TR>".
    QCOMPARE(letter(int(f.memo.SendScintilla(SB::SCI_GETSTYLEAT, 1L))), 'k');

    // Typing at the end styles from the end, not from the top.
    f.memo.SendScintilla(SB::SCI_DOCUMENTEND);
    f.memo.SendScintilla(SB::SCI_ADDTEXT, 3UL, static_cast<const char *>("<B>"));
    f.memo.viewport()->repaint();
    const long len = f.memo.SendScintilla(SB::SCI_GETLENGTH);
    // len - 2 is the B of the "<B>" just typed.
    QCOMPARE(letter(int(f.memo.SendScintilla(SB::SCI_GETSTYLEAT, len - 2))), 'k');
}

void TestHtmlLexer::paletteChangeShowsOnRehighlight()
{
    Fixture f("<!-- x -->");
    HtmlLexer *lexer = attachHtmlHighlighter(&f.memo, &f.coder);
    // The lexer copies the record's foreground into the editor's style slot when it is attached.
    QCOMPARE(styleFore(f.memo, HtmlComment), 255);

    f.coder.info(HtmlComment).setForeground(32768);
    QCOMPARE(styleFore(f.memo, HtmlComment), 255); // marks keep the colours they were made with

    lexer->rehighlight();
    // rehighlight copies the record again; the categories themselves do not change.
    QCOMPARE(styleFore(f.memo, HtmlComment), 32768);
    QCOMPARE(styles(f.memo), QByteArray("cccccccccc"));
}

void TestHtmlLexer::embeddedCode()
{
    using namespace EmbeddedCode;
    const QByteArray text = "<script>\r\nvar a = 1; /* x\r\ny */ b\r\n</script>\r\n<p style=\"color: red\">";
    Fixture f(text);
    attachHtmlHighlighter(&f.memo, &f.coder);
    // Styles everything again and looks the piece up in the current text, because edits below move
    // the offsets.
    auto styleAt = [&](const char *piece) {
        f.memo.SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
        const QByteArray now = f.memo.utf8Text();
        return int(f.memo.SendScintilla(SB::SCI_GETSTYLEAT, long(now.indexOf(piece))));
    };
    QCOMPARE(styleAt("var"), styleOf(ScriptBase, Keyword));
    QCOMPARE(styleAt("1;"), styleOf(ScriptBase, Number));
    // The block comment opened on the line before carries into this line.
    QCOMPARE(styleAt("y */"), styleOf(ScriptBase, EmbeddedCode::Comment)); // carried from the line before
    // After the comment, the identifier b keeps the scanner's own ScriptContent style.
    QCOMPARE(styleAt("b\r"), int(ScriptContent));
    QCOMPARE(styleAt("color"), styleOf(AttributeBase, Property));
    QCOMPARE(styleAt("red"), styleOf(AttributeBase, Value));

    // Closing the comment on its own line recolours the line after it.
    f.memo.setCaretOffset(int(text.indexOf("/* x")));
    f.memo.setSelectionLength(2);
    f.memo.replaceSelection(QStringLiteral("//"));
    QCOMPARE(styleAt("y */"), int(ScriptContent));
    QCOMPARE(styleAt("// x"), styleOf(ScriptBase, EmbeddedCode::Comment));

    // The looks: the script content's background, and the colour of the category the palette
    // gives the kind, where it gives one.
    f.coder.info(HtmlKeyword).setForeground(0x0000FF);
    // A script keyword takes HtmlKeyword's foreground after rehighlight. The backgrounds come from
    // ScriptContent and HtmlAttributeValue.
    htmlLexerOf(&f.memo)->rehighlight();
    QCOMPARE(styleFore(f.memo, styleOf(ScriptBase, Keyword)), 0x0000FF);
    QCOMPARE(styleBack(f.memo, styleOf(ScriptBase, Keyword)), styleBack(f.memo, ScriptContent));
    QCOMPARE(styleBack(f.memo, styleOf(AttributeBase, Value)), styleBack(f.memo, HtmlAttributeValue));

    // Switched off, the scanner's styles alone.
    HtmlLexer::setEmbeddedColouring(false);
    htmlLexerOf(&f.memo)->rehighlight();
    QCOMPARE(styleAt("var"), int(ScriptContent));
    QCOMPARE(styleAt("red"), int(HtmlAttributeValue));
    HtmlLexer::setEmbeddedColouring(true);
    htmlLexerOf(&f.memo)->rehighlight();
    QCOMPARE(styleAt("var"), styleOf(ScriptBase, Keyword));
}

void TestHtmlLexer::modes_data()
{
    QTest::addColumn<QString>("firstMode");
    QTest::addColumn<QString>("secondMode");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QByteArray>("expected");

    // Each row applies a first mode, or none when empty, then a second mode. It expects whether a
    // lexer is attached and the letters for "<B>x".
    QTest::newRow("default") << ""
                             << "default" << true << QByteArray("bkb.");
    QTest::newRow("custom") << ""
                            << "custom" << true << QByteArray("bkb.");
    QTest::newRow("none") << "default"
                          << "none" << false << QByteArray("....");
    // An unknown word leaves the current highlighting as it is. "Default" with a capital letter
    // counts as unknown, so after "none" the text stays plain.
    QTest::newRow("unknown word keeps a highlighter") << "default"
                                                      << "colour" << true << QByteArray("bkb.");
    QTest::newRow("unknown word adds none") << "none"
                                            << "Default" << false << QByteArray("....");
    QTest::newRow("none then custom") << "none"
                                      << "custom" << true << QByteArray("bkb.");
}

void TestHtmlLexer::modes()
{
    QFETCH(QString, firstMode);
    QFETCH(QString, secondMode);
    QFETCH(bool, highlighted);
    QFETCH(QByteArray, expected);

    Fixture f("<B>x");
    if (!firstMode.isEmpty())
        HtmlPalettes::applyHighlightMode(&f.memo, f.coder, firstMode);
    HtmlPalettes::applyHighlightMode(&f.memo, f.coder, secondMode);
    QCOMPARE(htmlLexerOf(&f.memo) != nullptr, highlighted);
    QCOMPARE(styles(f.memo), expected);
    if (!highlighted) {
        // Plain text in the editor's own colours.
        const QColor back = f.memo.backgroundColor();
        // Without a highlighter, style 0 uses the editor's own background. It is packed as red |
        // green << 8 | blue << 16; pure red, 255,0,0, gives 255.
        QCOMPARE(styleBack(f.memo, 0), int(back.red() | back.green() << 8 | back.blue() << 16));
    }
}

void TestHtmlLexer::noneThenDefaultForAllDocuments()
{
    Fixture f("<B>x");
    SourceEditor second;
    second.loadUtf8("<!--");
    f.setColorer("none");
    // With the mode "none" in settings, both editors lose highlighting, including the second,
    // which never had a Fixture.
    HtmlPalettes::applyHighlightModeToAll({&f.memo, &second}, f.coder);
    QCOMPARE(styles(f.memo), QByteArray("...."));
    QCOMPARE(styles(second), QByteArray("...."));

    IniFile ini(f.env.settingsFile());
    QVERIFY(ini.writeInteger("editeur", "color", 4210752));
    f.setColorer("default");
    HtmlPalettes::applyHighlightModeToAll({&f.memo, &second}, f.coder);
    QCOMPARE(styles(f.memo), QByteArray("bkb."));
    // "<!--" in the second editor is all comment.
    QCOMPARE(styles(second), QByteArray("cccc"));
    // The new palette shows at once: the dark background behind every category.
    QCOMPARE(styleBack(f.memo, Bracket), 4210752);
    QCOMPARE(styleBack(second, HtmlComment), 4210752);
    QCOMPARE(styleFore(second, HtmlComment), 255);
}

void TestHtmlLexer::strikeOutDrawnWithIndicator()
{
    Fixture f("<P A=1>x");
    IniFile ini(f.env.settingsFile());
    QVERIFY(ini.writeBool("customhtml", "valeur strike", true));
    HtmlPalettes::applyHighlightMode(&f.memo, f.coder, "custom");
    QCOMPARE(styles(f.memo), QByteArray("bktaavb."));
    // One strike indicator per category, counted from FirstStrikeIndicator for category 1.
    const int ind = HtmlLexer::FirstStrikeIndicator + HtmlAttributeValue - 1;
    // Offset 5 is the value "1" and carries the indicator. Offset 4, the '=', is attribute, and
    // offset 7, the 'x', is text; neither carries it.
    QCOMPARE(f.memo.SendScintilla(SB::SCI_INDICATORVALUEAT, ind, 5L), 1L);
    QCOMPARE(f.memo.SendScintilla(SB::SCI_INDICATORVALUEAT, ind, 4L), 0L);
    QCOMPARE(f.memo.SendScintilla(SB::SCI_INDICATORVALUEAT, ind, 7L), 0L);

    HtmlPalettes::applyHighlightMode(&f.memo, f.coder, "none");
    // Switching to "none" clears the indicator along with the styles.
    QCOMPARE(f.memo.SendScintilla(SB::SCI_INDICATORVALUEAT, ind, 5L), 0L);
}

QTEST_MAIN(TestHtmlLexer)
#include "tst_htmllexer.moc"
