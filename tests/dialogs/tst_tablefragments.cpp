/*
 * Checks the HTML that the table builder makes from its fields and the fixed text of its numbered
 * table templates. tableFragment output is compared whole with text put together from local
 * helpers. That text has an opening TABLE line, its attributes and colours, an optional caption
 * line, then a TR block per row with one placeholder cell per column. Lines are joined by CRLF
 * with no break after the final </TABLE>. Templates are checked two ways: some in full text, the
 * rest by their row and cell outline. The tests run without an application object.
 */
#include "dialogs/tablefragments.h"

#include <QTest>

// Registered so TableFields can travel through a QTest data column.
Q_DECLARE_METATYPE(TableFields)

namespace
{

// The end of the default opening line. It begins with a quote that closes the value before it,
// then gives a white background, three silver border colours and ">". Callers therefore append it
// right after a bare number.
const QString DefaultColors = "\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" "
                              "BORDERCOLORLIGHT=\"#C0C0C0\">";

QString cell(int r, int c)
{
    // Builds a placeholder cell with an eight-space indent, numbered from 1. cell(2, 1) gives "
    // <TD><!-- Ran:2, Col:1 --></TD>".
    return QString("        <TD><!-- Ran:%1, Col:%2 --></TD>").arg(r).arg(c);
}

QString lines(const QStringList &l)
{
    // Adds no CRLF after the last line, matching the fragment, which ends without a break.
    return l.join("\r\n");
}

} // namespace

class TestTableFragments : public QObject
{
    Q_OBJECT
  private slots:
    void table_data();
    void table();
    void largestTableShape();
    void templateText_data();
    void templateText();
    void everyTemplate_data();
    void everyTemplate();
};

void TestTableFragments::table_data()
{
    QTest::addColumn<TableFields>("fields");
    QTest::addColumn<QString>("fragment");

    // The default shape is two rows of two cells, numbered by row and then column.
    const QString body = lines({"    <TR>", cell(1, 1), cell(1, 2), "    </TR>", "    <TR>", cell(2, 1),
                                cell(2, 2), "    </TR>", "</TABLE>"});
    // The TABLE line plus nine body lines gives ten lines. The default sets only WIDTH="100%"
    // ahead of the colours.
    QTest::newRow("defaults: ten lines, no break after the last")
        << TableFields{} << "<TABLE WIDTH=\"100%" + DefaultColors + "\r\n" + body;

    TableFields f;
    f.width = 50;
    f.widthPercent = false;
    // With widthPercent off the % is dropped, so the width reads "50".
    QTest::newRow("width without percent") << f << "<TABLE WIDTH=\"50" + DefaultColors + "\r\n" + body;

    f = {};
    f.height = 30;
    f.heightPercent = true;
    // HEIGHT follows WIDTH, and heightPercent adds the % sign in the same way widthPercent does.
    QTest::newRow("height in percent")
        << f << "<TABLE WIDTH=\"100%\" HEIGHT=\"30%" + DefaultColors + "\r\n" + body;
    f.heightPercent = false;
    QTest::newRow("height in pixels")
        << f << "<TABLE WIDTH=\"100%\" HEIGHT=\"30" + DefaultColors + "\r\n" + body;

    f = {};
    f.border = 0;
    f.padding = 0;
    f.spacing = 0;
    // A zero border, padding or spacing is written out, not treated as absent.
    QTest::newRow("zero border, padding and spacing are written")
        << f
        << "<TABLE WIDTH=\"100%\" BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"0" + DefaultColors + "\r\n" +
               body;

    f = {};
    f.border = 3;
    f.padding = 4;
    f.spacing = 5;
    f.height = 7;
    // Attributes come out as WIDTH, HEIGHT, BORDER, CELLPADDING, CELLSPACING, whatever order the
    // fields were set in.
    QTest::newRow("attribute order")
        << f
        << "<TABLE WIDTH=\"100%\" HEIGHT=\"7\" BORDER=\"3\" CELLPADDING=\"4\" CELLSPACING=\"5" +
               DefaultColors + "\r\n" + body;

    f = {};
    f.background = Qt::black;
    f.borderColor = QColor(0, 0, 255);
    f.darkColor = QColor(0, 0, 0x80);
    f.lightColor = QColor(0x80, 0, 0x80);
    f.backgroundImage = "../images/b.gif";
    // The colours are written in upper-case hex, and BACKGROUND comes after the four colour
    // attributes, just before ">".
    QTest::newRow("colours and background picture")
        << f
        << "<TABLE WIDTH=\"100%\" BGCOLOR=\"#000000\" BORDERCOLOR=\"#0000FF\" BORDERCOLORDARK=\"#000080\" "
           "BORDERCOLORLIGHT=\"#800080\" BACKGROUND=\"../images/b.gif\">\r\n" +
               body;

    f = {};
    f.backgroundImage = "my \"b\".gif";
    // The double quotes in the picture name become &quot;. DefaultColors without its last two
    // characters loses its closing quote and ">", so BACKGROUND can be put in before them.
    QTest::newRow("quote in the background picture")
        << f
        << "<TABLE WIDTH=\"100%" + DefaultColors.left(DefaultColors.size() - 2) +
               "\" BACKGROUND=\"my &quot;b&quot;.gif\">\r\n" + body;

    f = {};
    f.title = "Prices \"2026\" & <more>";
    // The caption sits on its own line with a two-space indent, right after the TABLE line. Its
    // text is not escaped, so quotes, & and < pass through.
    QTest::newRow("title right after the first line, as typed")
        << f
        << "<TABLE WIDTH=\"100%" + DefaultColors + "\r\n  <CAPTION>Prices \"2026\" & <more></CAPTION>\r\n" +
               body;

    f = {};
    f.rows = 1;
    f.columns = 1;
    // One row and one column give one TR block holding only cell(1, 1).
    QTest::newRow("one cell") << f
                              << "<TABLE WIDTH=\"100%" + DefaultColors + "\r\n" +
                                     lines({"    <TR>", cell(1, 1), "    </TR>", "</TABLE>"});

    f.columns = 3;
    f.headingRow = true;
    f.title = "T";
    // f still has one row here. The heading row adds a TR of three TH cells before the body, the
    // caption comes before both, and body cells still start at row 1.
    const QString th = QString::fromUtf8("        <TH><!-- En-t\xc3\xaate --></TH>");
    QTest::newRow("heading row of three, body still numbered from 1")
        << f
        << "<TABLE WIDTH=\"100%" + DefaultColors + "\r\n" +
               lines({"  <CAPTION>T</CAPTION>", "    <TR>", th, th, th, "    </TR>", "    <TR>", cell(1, 1),
                      cell(1, 2), cell(1, 3), "    </TR>", "</TABLE>"});
}

void TestTableFragments::table()
{
    QFETCH(TableFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(tableFragment(fields), fragment);
}

void TestTableFragments::largestTableShape()
{
    TableFields f;
    f.rows = 1000;
    f.columns = 1000;
    const QString text = tableFragment(f);
    // A million cell lines, two row lines per row, the first and the last line.
    QCOMPARE(text.count(QLatin1String("\r\n")), 1000 * 1000 + 2 * 1000 + 1);
    // The last row ends with cells (1000, 999) and (1000, 1000), so numbering reaches the full
    // size on both axes.
    QVERIFY(text.endsWith(cell(1000, 999) + "\r\n" + cell(1000, 1000) + "\r\n    </TR>\r\n</TABLE>"));
}

void TestTableFragments::templateText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("lines");

    // Template 3 in full: most row openings keep a trailing space after "<TR>", and spans are
    // written in lower case.
    QTest::newRow("3") << 3
                       << QStringList{"<TABLE width=\"60%\" border=\"1\" align=\"center\">",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "    <TD rowspan=\"3\" width=\"35%\">&nbsp;</TD>",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "    <TD rowspan=\"2\">&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "</TABLE>"};
    // Each of template 2's three rows repeats this four-line cell holding two empty paragraphs.
    const QStringList paragraph{"    <TD>", "      <P>&nbsp;</P>", "      <P>&nbsp;</P>", "    </TD>"};
    QTest::newRow("2") << 2
                       << QStringList{"<TABLE width=\"58%\" border=\"1\" align=\"center\">", "  <TR> ",
                                      "    <TD rowspan=\"3\" width=\"36%\">&nbsp;</TD>"} +
                              paragraph + QStringList{"  </TR>", "  <TR> "} + paragraph +
                              QStringList{"  </TR>", "  <TR> "} + paragraph +
                              QStringList{"  </TR>", "</TABLE>"};
    QTest::newRow("4") << 4
                       << QStringList{"<TABLE width=\"61%\" border=\"1\" align=\"center\" height=\"150\">",
                                      "  <TR> ",
                                      "    <TD rowspan=\"2\">&nbsp;</TD>",
                                      "    <TD colspan=\"2\">&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD rowspan=\"2\">&nbsp;</TD>",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "    <TD rowspan=\"2\">&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD colspan=\"2\">&nbsp;</TD>",
                                      "  </TR>",
                                      "</TABLE>"};
    QTest::newRow("7: second row opens without the space")
        << 7
        << QStringList{"<TABLE width=\"55%\" border=\"1\" align=\"center\">",
                       "  <TR> ",
                       "    <TD rowspan=\"3\">&nbsp;</TD>",
                       "    <TD>&nbsp;</TD>",
                       "    <TD rowspan=\"3\">&nbsp;</TD>",
                       "    <TD>&nbsp;</TD>",
                       "  </TR>",
                       "  <TR>",
                       "    <TD>&nbsp;</TD>",
                       "    <TD>&nbsp;</TD>",
                       "  </TR>",
                       "  <TR> ",
                       "    <TD>&nbsp;</TD>",
                       "    <TD>&nbsp;</TD>",
                       "  </TR>",
                       "</TABLE>"};
    QTest::newRow("8") << 8
                       << QStringList{"<TABLE width=\"49%\" border=\"1\" align=\"center\">",
                                      "  <TR> ",
                                      "    <TD colspan=\"2\" rowspan=\"2\">&nbsp;</TD>",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "  <TR> ",
                                      "    <TD>&nbsp;</TD>",
                                      "    <TD>&nbsp;</TD>",
                                      "    <TD>&nbsp;</TD>",
                                      "  </TR>",
                                      "</TABLE>"};
}

void TestTableFragments::templateText()
{
    QFETCH(int, number);
    QFETCH(QStringList, lines);
    // Unlike tableFragment, a template ends with a CRLF after </TABLE>, so one is added after
    // joining.
    QCOMPARE(tableTemplate(number), lines.join("\r\n") + "\r\n");
}

// The other templates by their outline: table line, row openings in order, cell lines.
void TestTableFragments::everyTemplate_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("tableLine");
    QTest::addColumn<QStringList>("rowOpenings");
    QTest::addColumn<QStringList>("cells"); // every line starting with "    <TD", in order

    const QString grey = "  <TR bgcolor=\"lightgrey\"> ", white = "  <TR bgcolor=\"white\"> ";
    // Template 1 has fifteen cell lines that are exactly "    <TD>", across five rows that
    // alternate grey and white.
    QStringList nine(15, "    <TD>");
    QTest::newRow("1") << 1 << "<TABLE width=\"75%\" border=\"1\" align=\"center\">"
                       << QStringList{grey, white, grey, white, grey} << nine;

    const QString plain = "    <TD>&nbsp;</TD>", h26 = "    <TD height=\"26\">&nbsp;</TD>";
    // Template 5 has five plain rows, and its last three cells carry height 26.
    QTest::newRow("5") << 5 << "<TABLE width=\"59%\" border=\"1\" align=\"center\">"
                       << QStringList(5, "  <TR> ")
                       << QStringList{"    <TD rowspan=\"2\">&nbsp;</TD>",
                                      plain,
                                      plain,
                                      plain,
                                      "    <TD colspan=\"2\" rowspan=\"3\">&nbsp;</TD>",
                                      plain,
                                      plain,
                                      plain,
                                      "    <TD rowspan=\"2\">&nbsp;</TD>",
                                      plain,
                                      h26,
                                      h26,
                                      h26};
    const QString none = "    <TD align=\"none\">&nbsp;</TD>";
    // Template 6 has one header row with align "none", then four rows in one colour where cells
    // alternate between align "none" and plain.
    QTest::newRow("6") << 6 << "<TABLE width=\"57%\" border=\"1\" align=\"center\">"
                       << (QStringList{"  <TR bgcolor=\"#DFDFFF\" align=\"none\"> "} +
                           QStringList(4, "  <TR bgcolor=\"#FFFFCA\"> "))
                       << QStringList{"    <TD colspan=\"2\" align=\"none\">&nbsp;</TD>",
                                      none,
                                      plain,
                                      none,
                                      plain,
                                      none,
                                      plain,
                                      none,
                                      plain};
    const QString red = "  <TR bgcolor=\"#FF6666\"> ", yellow = "  <TR bgcolor=\"#FFFFCC\"> ";
    // Template 9 has a centred header row, then seven rows alternating red and yellow, holding
    // forty plain cells.
    QTest::newRow("9") << 9 << "<TABLE width=\"60%\" border=\"1\" align=\"center\">"
                       << QStringList{"  <TR bgcolor=\"#0099CC\" align=\"center\"> ",
                                      red,
                                      yellow,
                                      red,
                                      yellow,
                                      red,
                                      yellow,
                                      red}
                       << QStringList(40, plain);
    const QString span4 = "    <TD rowspan=\"4\">&nbsp;</TD>";
    // Template 10 has eight plain rows, with two cells spanning four rows each.
    QTest::newRow("10") << 10 << "<TABLE width=\"64%\" border=\"1\" align=\"center\">"
                        << QStringList(8, "  <TR> ")
                        << QStringList{span4, plain, plain, plain, plain, plain, span4, plain, plain, plain};
}

void TestTableFragments::everyTemplate()
{
    QFETCH(int, number);
    QFETCH(QString, tableLine);
    QFETCH(QStringList, rowOpenings);
    QFETCH(QStringList, cells);

    const QString text = tableTemplate(number);
    QVERIFY(text.endsWith("  </TR>\r\n</TABLE>\r\n"));
    // Dropping the final CRLF before splitting avoids an empty last element, so the list starts
    // with the TABLE line and ends with "</TABLE>".
    const QStringList l = text.left(text.size() - 2).split("\r\n");
    QCOMPARE(l.first(), tableLine);
    QStringList rows, tds;
    // Only lines starting with "  <TR" count as row openings, and only lines starting with "
    // <TD" count as cells. "  </TR>" and paragraph lines match neither.
    for (const QString &line : l) {
        if (line.startsWith("  <TR"))
            rows << line;
        else if (line.startsWith("    <TD"))
            tds << line;
    }
    QCOMPARE(rows, rowOpenings);
    QCOMPARE(tds, cells);
    // Each row opening needs its own "  </TR>" line; template 9's eight openings need eight
    // closings.
    QCOMPARE(l.count("  </TR>"), rows.size());
}

// Uses a main that creates no QApplication, because no widget is built here.
QTEST_APPLESS_MAIN(TestTableFragments)
#include "tst_tablefragments.moc"
