/*
 * Pins down, character for character, the HTML that the page-fragment builders return: a font tag
 * around enclosed text, a horizontal rule as a list of pieces, three meta lines, a comment wrapper
 * and a style sheet sample, plus the table from HTML font sizes to preview point sizes. Each
 * `_data` method builds named rows, and the slot of the same name fetches those columns and
 * compares one builder call with the expected text. No application object is created, so the
 * builders run as plain functions.
 */
#include "dialogs/commentdialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/stylesheetdialog.h"

#include <QRegularExpression>
#include <QTest>

// QTest stores data columns as QVariant, so each field struct must be registered as a metatype
// before addColumn can take it.
Q_DECLARE_METATYPE(FontFields)
Q_DECLARE_METATYPE(RuleFields)
Q_DECLARE_METATYPE(MetatagsFields)

// The exact text the font, rule, metatags, comment and style sheet dialogs insert.
class TestPageFragments : public QObject
{
    Q_OBJECT

  private slots:
    void font_data();
    void font();
    void fontPreviewSizes();
    void rule_data();
    void rule();
    void metatags_data();
    void metatags();
    void comment_data();
    void comment();
    void styleSheetSample();
};

void TestPageFragments::font_data()
{
    QTest::addColumn<FontFields>("fields");
    QTest::addColumn<QString>("enclosed");
    QTest::addColumn<QString>("fragment");

    // A default FontFields writes black, SIZE=1 and FACE "Arial"; a null enclosed string leaves
    // nothing between the tags.
    QTest::newRow("defaults, nothing selected")
        << FontFields() << QString()
        << QStringLiteral("<FONT COLOR=\"#000000\" SIZE=1 FACE=\"Arial\"></FONT>");
    FontFields f;
    f.size = 3;
    f.color = QColor(0x80, 0x00, 0x00);
    // The size is written bare and the colour as six upper-case hex digits: 0x80, 0x00, 0x00
    // becomes #800000.
    QTest::newRow("word, size unquoted")
        << f << QStringLiteral("word")
        << QStringLiteral("<FONT COLOR=\"#800000\" SIZE=3 FACE=\"Arial\">word</FONT>");
    f = FontFields();
    f.size = 7;
    f.color = QColor(0x0A, 0xBC, 0xDE);
    f.face = QStringLiteral("Georgia, \"Times\" serif");
    // Only the double quotes in the face become &quot;; the comma and spaces pass through, and the
    // enclosed CRLF is kept as it is inside the tags.
    QTest::newRow("face as typed but for its quotes, line break enclosed")
        << f << QStringLiteral("one\r\ntwo")
        << QStringLiteral(
               "<FONT COLOR=\"#0ABCDE\" SIZE=7 FACE=\"Georgia, &quot;Times&quot; serif\">one\r\ntwo</FONT>");
    f = FontFields();
    f.face.clear();
    // A cleared face still writes FACE="" rather than dropping the attribute, and enclosed markup
    // such as <B> is not escaped.
    QTest::newRow("empty face") << f << QStringLiteral("<B>x</B>")
                                << QStringLiteral("<FONT COLOR=\"#000000\" SIZE=1 FACE=\"\"><B>x</B></FONT>");
}

// The fetched names must match the addColumn names in font_data, or QFETCH fails at run time.
void TestPageFragments::font()
{
    QFETCH(FontFields, fields);
    QFETCH(QString, enclosed);
    QFETCH(QString, fragment);
    QCOMPARE(fontFragment(fields, enclosed), fragment);
    // The caret rule counts back from the end by "</FONT>" and the enclosed text.
    QVERIFY(fragment.endsWith(enclosed + QLatin1String("</FONT>")));
}

void TestPageFragments::fontPreviewSizes()
{
    // HTML sizes 1 to 7 map onto these points in order, so size 3 must give points.at(2), which is
    // 12.
    const QList<int> points{8, 10, 12, 14, 18, 24, 36};
    for (int size = 1; size <= 7; ++size)
        QCOMPARE(fontPreviewPointSize(size), points.at(size - 1));
}

void TestPageFragments::rule_data()
{
    QTest::addColumn<RuleFields>("fields");
    QTest::addColumn<QStringList>("pieces");

    // A rule comes back as pieces: the opening with width, lower-case size and colour, an optional
    // " NOSHADE", and the closing ">". The default rule is shaded, so it has two pieces.
    QTest::newRow("defaults") << RuleFields() << QStringList{"<HR WIDTH=100% size=1 COLOR=\"#000000\"", ">"};
    RuleFields r;
    r.shaded = false;
    // Turning shading off adds " NOSHADE" as its own piece between the opening and ">".
    QTest::newRow("flat writes NOSHADE")
        << r << QStringList{"<HR WIDTH=100% size=1 COLOR=\"#000000\"", " NOSHADE", ">"};
    r = RuleFields();
    r.width = 0;
    r.thickness = 10;
    r.color = QColor(0xC0, 0xC0, 0xC0);
    // A width of 0 is written as 0% instead of being dropped, thickness 10 gives size=10, and
    // silver gives #C0C0C0.
    QTest::newRow("width 0, thickest, silver")
        << r << QStringList{"<HR WIDTH=0% size=10 COLOR=\"#C0C0C0\"", ">"};
    r = RuleFields();
    r.width = 50;
    r.thickness = 3;
    r.color = QColor(0x12, 0x34, 0x56);
    r.shaded = false;
    QTest::newRow("all changed") << r
                                 << QStringList{"<HR WIDTH=50% size=3 COLOR=\"#123456\"", " NOSHADE", ">"};
}

void TestPageFragments::rule()
{
    QFETCH(RuleFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(rulePieces(fields), pieces);
}

void TestPageFragments::metatags_data()
{
    QTest::addColumn<MetatagsFields>("fields");
    QTest::addColumn<QString>("fragment");

    // The Description, Keywords and Author lines are written in that fixed order even when empty,
    // and each ends in CRLF.
    QTest::newRow("all empty: still three lines")
        << MetatagsFields()
        << QStringLiteral("<META NAME=\"Description\" CONTENT=\"\">\r\n"
                          "<META NAME=\"Keywords\" CONTENT=\"\">\r\n"
                          "<META NAME=\"Author\" CONTENT=\"\">\r\n");
    MetatagsFields m;
    m.description = QStringLiteral("Fresh bread & \"cakes\"");
    m.keywords = QStringLiteral("bread, \"cakes\"");
    m.author = QStringLiteral("Ann &quot;Baker\"");
    // Only double quotes become &quot;, while ampersands and an &quot; already present stay as
    // typed. "Ann &quot;Baker\"" therefore keeps its entity and gains a second one.
    QTest::newRow("filled, texts as typed but for their quotes")
        << m
        << QStringLiteral("<META NAME=\"Description\" CONTENT=\"Fresh bread & &quot;cakes&quot;\">\r\n"
                          "<META NAME=\"Keywords\" CONTENT=\"bread, &quot;cakes&quot;\">\r\n"
                          "<META NAME=\"Author\" CONTENT=\"Ann &quot;Baker&quot;\">\r\n");
    m = MetatagsFields();
    m.author = QStringLiteral("Only me");
    QTest::newRow("only the author") << m
                                     << QStringLiteral("<META NAME=\"Description\" CONTENT=\"\">\r\n"
                                                       "<META NAME=\"Keywords\" CONTENT=\"\">\r\n"
                                                       "<META NAME=\"Author\" CONTENT=\"Only me\">\r\n");
}

void TestPageFragments::metatags()
{
    QFETCH(MetatagsFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(metatagsFragment(fields), fragment);
}

void TestPageFragments::comment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fragment");

    // The text goes between "<!-- " and " -->" with one space on each side, so an empty text
    // leaves two spaces.
    QTest::newRow("empty") << QString() << QStringLiteral("<!--  -->");
    QTest::newRow("one line") << QStringLiteral("note") << QStringLiteral("<!-- note -->");
    QTest::newRow("line breaks kept")
        << QStringLiteral("a\r\n\r\nb\r\n") << QStringLiteral("<!-- a\r\n\r\nb\r\n -->");
    // Dashes in the text are passed through, so a "-->" that was typed ends up before the closing
    // marker.
    QTest::newRow("dashes not checked")
        << QStringLiteral("x -- y -->") << QStringLiteral("<!-- x -- y --> -->");
}

void TestPageFragments::comment()
{
    QFETCH(QString, text);
    QFETCH(QString, fragment);
    QCOMPARE(commentFragment(text), fragment);
}

void TestPageFragments::styleSheetSample()
{
    // The global builder is called with :: because this slot has the same name.
    const QString sample = ::styleSheetSample();
    // The sample has 40 lines, each followed by a break, so splitting on CRLF leaves an empty 41st
    // element.
    const QStringList lines = sample.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 41); // 40 lines, each followed by a break
    QCOMPARE(lines.last(), QString());
    // The match fails only if some line feed lacks a carriage return before it, so every break in
    // the sample must be CRLF.
    QVERIFY(!sample.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    // Because the sample opens with a break, lines.at(0) is empty and the style tag is on the
    // second line.
    QCOMPARE(sample.left(2), QStringLiteral("\r\n"));
    QCOMPARE(lines.at(1), QStringLiteral("<style type=\"text/css\">"));
    QCOMPARE(lines.at(3), QStringLiteral("<!--"));
    QCOMPARE(lines.at(5), QStringLiteral("\tBODY {font: 10pt \"ocr a extended\" \"courier\";"));
    QCOMPARE(lines.at(7), QStringLiteral("\t\tcolor: lime;"));
    // Lines are compared exactly, tabs and runs of spaces included; the closing braces at 9, 15,
    // 25 and 33 each have different indents.
    QCOMPARE(lines.at(9), QStringLiteral("      }"));
    QCOMPARE(lines.at(11), QStringLiteral("\tb {\tfont-weight: bold;"));
    QCOMPARE(lines.at(13), QStringLiteral("\t\tbackground: blue;"));
    QCOMPARE(lines.at(15), QStringLiteral("      }"));
    QCOMPARE(lines.at(19), QStringLiteral("\tH1   {font-size: 18pt/10pt;"));
    QCOMPARE(lines.at(21), QStringLiteral("\t\tcolor: white;"));
    QCOMPARE(lines.at(23), QStringLiteral("\t\ttext-align: center;"));
    QCOMPARE(lines.at(25), QStringLiteral("\t\t}"));
    QCOMPARE(lines.at(27), QStringLiteral("\tH2   {font-size:11pt;"));
    QCOMPARE(lines.at(29), QStringLiteral("\t\tcolor: white;"));
    QCOMPARE(lines.at(31), QStringLiteral("\t\ttext-align: center;"));
    QCOMPARE(lines.at(33), QStringLiteral("           }"));
    QCOMPARE(lines.at(37), QStringLiteral("-->"));
    QCOMPARE(lines.at(39), QStringLiteral("</STYLE>"));
    // Every other line is empty, and so are the two extra blank lines after each rule group.
    for (int i : {0, 2, 4, 6, 8, 10, 12, 14, 16, 17, 18, 20, 22, 24, 26, 28, 30, 32, 34, 35, 36, 38})
        QVERIFY2(lines.at(i).isEmpty(), qPrintable(QString::number(i + 1)));
}

// Uses a main that creates no QApplication, because no widget is built here.
QTEST_APPLESS_MAIN(TestPageFragments)
#include "tst_pagefragments.moc"
