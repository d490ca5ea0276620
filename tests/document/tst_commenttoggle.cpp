/*
 * Table-driven checks of CommentToggle::toggle for HTML, CSS and script text. Each row gives the
 * input, the syntax and the expected output. Rows marked "reverses" toggle the result once more
 * and expect the input back. Unmarked rows lose blanks or indentation on the way, so a second
 * toggle cannot restore them.
 */
#include "document/commenttoggle.h"

#include <QTest>

using CommentToggle::Syntax;

// Putting text in a comment and out again, for each kind of text.
class TestCommentToggle : public QObject
{
    Q_OBJECT

  private slots:
    void toggle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("reverses"); // toggling the result gives the text back

        // The syntax is carried as an int column and cast back to Syntax in toggle().
        const int html = int(Syntax::Html), css = int(Syntax::Css), script = int(Syntax::Script);
        QTest::newRow("html line") << "<p>a</p>" << html << "<!-- <p>a</p> -->" << true;
        QTest::newRow("html keeps indentation outside") << "  <p>a</p> " << html << "  <!-- <p>a</p> --> "
                                                        << true;
        QTest::newRow("html uncomment") << "\t<!-- <b>x</b> -->" << html << "\t<b>x</b>" << true;
        // Without the blanks, uncommenting gives "x". Commenting again would add blanks, so this
        // row does not reverse.
        QTest::newRow("html uncomment without blanks") << "<!--x-->" << html << "x" << false;
        QTest::newRow("html several lines") << "<ul>\r\n<li>a\r\n</ul>" << html
                                            << "<!-- <ul>\r\n<li>a\r\n</ul> -->" << true;
        QTest::newRow("html empty comment") << "<!---->" << html << "" << false;
        QTest::newRow("html blank line") << "" << html << "<!--  -->" << true;
        // An opener with no closer counts as plain text and is wrapped whole, its own "<!--"
        // included.
        QTest::newRow("only an opener is no comment") << "<!-- a" << html << "<!-- <!-- a -->" << true;
        QTest::newRow("css") << "color: red;" << css << "/* color: red; */" << true;
        QTest::newRow("css uncomment") << "  /* a { b: c } */" << css << "  a { b: c }" << true;
        QTest::newRow("script line") << "  x = 1;" << script << "  // x = 1;" << true;
        QTest::newRow("script lines at the smallest indent")
            << "  if (a)\r\n    b();\r\n\r\n  c();" << script << "  // if (a)\r\n  //   b();\r\n\r\n  // c();" << true;
        // Each "//" goes with at most one following blank, so "//  c" keeps one space: " c".
        QTest::newRow("script uncomment") << "// a\r\n  //b\r\n\r\n//  c" << script << "a\r\n  b\r\n\r\n c" << false;
        // One uncommented line makes the whole block count as code, so the line already commented
        // gets a second marker.
        QTest::newRow("script mixed lines all get one") << "// a\r\nb" << script << "// // a\r\n// b" << true;
        // A blank-only line gets the marker after its blanks. Toggling that does not return the
        // blanks alone, hence no reverse.
        QTest::newRow("script blank line") << "   " << script << "   // " << false;
        QTest::newRow("script tab indentation") << "\tx;\r\n\t\ty;" << script << "\t// x;\r\n\t// \ty;" << true;
    }
    void toggle()
    {
        QFETCH(QString, text);
        QFETCH(int, syntax);
        QFETCH(QString, expected);
        QFETCH(bool, reverses);
        const QString once = CommentToggle::toggle(text, Syntax(syntax));
        QCOMPARE(once, expected);
        if (reverses)
            QCOMPARE(CommentToggle::toggle(once, Syntax(syntax)), text);
    }
};

QTEST_APPLESS_MAIN(TestCommentToggle)
#include "tst_commenttoggle.moc"
