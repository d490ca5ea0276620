/*
 * Tests fold levels in two steps. HtmlFolding::lineDelta turns one line's scan, meaning its text,
 * its marks and its start and end states, into the net change in fold depth. The lexer attached to
 * a QsciScintilla editor then stores a level for each line as it styles. The lineDelta rows start
 * either in the default state or inside a comment state built by hand. levelsInAnEditor styles a
 * short page, reads SCI_GETFOLDLEVEL for each line, then inserts text above and checks that the
 * levels of later lines follow.
 */
#include "highlight/htmlfolding.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTest>

// Fold levels from the scanner's view of each line, and what the lexer makes of them.
class TestHtmlFolding : public QObject
{
    Q_OBJECT

    using SB = QsciScintillaBase;

  private slots:
    void lineDelta_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("startsInComment");
        QTest::addColumn<int>("delta");
        QTest::newRow("start tag") << QByteArray("<div>") << false << 1;
        QTest::newRow("end tag") << QByteArray("</div>") << false << -1;
        // An opening and a closing tag cancel out: +1 then -1 gives 0.
        QTest::newRow("both on one line") << QByteArray("<div>a</div>") << false << 0;
        QTest::newRow("attributes") << QByteArray("<TABLE BORDER=\"1\" WIDTH=\"100%\">") << false << 1;
        QTest::newRow("unknown elements fold too") << QByteArray("<section><article>") << false << 2;
        // Void elements and self-closed tags open nothing, so neither adds a level.
        QTest::newRow("void element") << QByteArray("<br><img src=a.gif><hr>") << false << 0;
        QTest::newRow("self-closed") << QByteArray("<x-icon name=\"a\"/>") << false << 0;
        QTest::newRow("optional end tags never fold") << QByteArray("<p><li><td><tr>") << false << 0;
        QTest::newRow("their ends neither") << QByteArray("</p></li>") << false << 0;
        // A start tag still open at the end of the line already counts +1.
        QTest::newRow("start tag running on") << QByteArray("<div class=\"a\"") << false << 1;
        QTest::newRow("comment opens") << QByteArray("<!-- a") << false << 1;
        QTest::newRow("comment closes") << QByteArray("a -->") << true << -1;
        QTest::newRow("comment on one line") << QByteArray("<!-- <div> -->") << false << 0;
        // Inside an open comment, tags are text and change nothing.
        QTest::newRow("tags in an open comment") << QByteArray("<div>") << true << 0;
        QTest::newRow("script opens") << QByteArray("<script type=\"text/javascript\">") << false << 1;
        QTest::newRow("script on one line") << QByteArray("<script>x()</script>") << false << 0;
        QTest::newRow("less-than in text") << QByteArray("a < b") << false << 0;
    }
    void lineDelta()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, startsInComment);
        QFETCH(int, delta);
        // The comment state is built by hand with the code, context and depth that the scanner's
        // tests expect at the end of "<!--".
        HtmlScan::State start;
        if (startsInComment) {
            start.code = HtmlScan::Comment;
            start.context = HtmlScan::CommentContext;
            start.depth = 0;
        }
        std::vector<HtmlScan::Mark> marks;
        const HtmlScan::State end = HtmlScan::scanParagraph(line.constData(), int(line.size()), start, marks);
        QCOMPARE(HtmlFolding::lineDelta(line.constData(), int(line.size()), marks, start, end), delta);
    }

    // The lexer gives each line its level as it styles; a header where a fold starts.
    void levelsInAnEditor()
    {
        HtmlHighlighter highlighter;
        QsciScintilla editor;
        editor.setEolMode(QsciScintilla::EolWindows);
        attachHtmlHighlighter(&editor, &highlighter);
        editor.setText(QStringLiteral("<html>\r\n<body>\r\n<!-- a\r\nb -->\r\n<p>x\r\n</body>\r\n</html>\r\n"));
        // Styles the whole text at once, so that every line has its level before any is read.
        editor.SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
        auto level = [&](int line) { return int(editor.SendScintilla(SB::SCI_GETFOLDLEVEL, line)); };
        const int base = SB::SC_FOLDLEVELBASE, header = SB::SC_FOLDLEVELHEADERFLAG;
        // A line's level is the base plus its depth at the start of the line, with the header flag
        // where the line opens more than it closes. "b -->" starts three deep, "<p>x" adds
        // nothing, and "</body>" still shows the depth it starts at, base + 2.
        const QList<int> expected = {base | header, (base + 1) | header, (base + 2) | header, base + 3,
                                     base + 2,      base + 2,            base + 1,            base};
        for (int line = 0; line < expected.size(); ++line)
            QCOMPARE(level(line), expected[line]);

        // An edit above restyles what follows: the levels below follow it.
        editor.insertAt(QStringLiteral("<div>"), 1, 0);
        editor.SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
        // The mask drops the header flag. "<div><body>" still starts one deep, the next line is
        // now three deep, and the last line stays one deep because the div is never closed.
        QCOMPARE(level(1) & SB::SC_FOLDLEVELNUMBERMASK, base + 1);
        QCOMPARE(level(2) & SB::SC_FOLDLEVELNUMBERMASK, base + 3);
        QCOMPARE(level(7) & SB::SC_FOLDLEVELNUMBERMASK, base + 1);
    }
};

QTEST_MAIN(TestHtmlFolding)
#include "tst_htmlfolding.moc"
