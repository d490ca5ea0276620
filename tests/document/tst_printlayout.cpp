/*
 * Table-driven checks of PrintLayout::plan and PrintLayout::roundEven. plan takes page geometry
 * and a line count, and yields the number of lines on each page plus the positions of the header,
 * first line, line step and bottom. Every row fixes the width at 5100 and gives both dpi axes the
 * same value.
 */
#include "document/printlayout.h"

#include <QTest>

class TestPrintLayout : public QObject
{
    Q_OBJECT

  private slots:
    void pages_data();
    void pages();
    void rounding_data();
    void rounding();
};

using Pages = QList<int>;

void TestPrintLayout::pages_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("lines");
    QTest::addColumn<Pages>("expected");
    // 600 pixels per inch: header at 300, first line at 750, step 150, foot at 5700.
    QTest::newRow("120 lines") << 600 << 6000 << 100 << 120 << Pages{34, 34, 34, 18};
    QTest::newRow("exactly one page") << 600 << 6000 << 100 << 34 << Pages{34};
    QTest::newRow("one line over") << 600 << 6000 << 100 << 35 << Pages{34, 1};
    QTest::newRow("one line") << 600 << 6000 << 100 << 1 << Pages{1};
    // No lines gives an empty list, not one empty page.
    QTest::newRow("empty document") << 600 << 6000 << 100 << 0 << Pages{};
    // A page too short for its margins still takes one line each.
    QTest::newRow("tiny page") << 600 << 800 << 100 << 3 << Pages{1, 1, 1};
    QTest::newRow("300 dpi letter") << 300 << 3300 << 50 << 100 << Pages{38, 38, 24};
}

void TestPrintLayout::pages()
{
    QFETCH(int, dpi);
    QFETCH(int, height);
    QFETCH(int, lineHeight);
    QFETCH(int, lines);
    QFETCH(Pages, expected);
    PrintLayout::Geometry g;
    g.width = 5100;
    g.height = height;
    g.dpiX = dpi;
    g.dpiY = dpi;
    g.lineHeight = lineHeight;
    const PrintLayout::Plan p = PrintLayout::plan(g, lines);
    QCOMPARE(p.linesPerPage, expected);
    // The fixed positions are checked only for the 600-dpi, 6000-high rows, the geometry the
    // comment above describes.
    if (dpi == 600 && height == 6000) {
        QCOMPARE(p.left, 750);
        QCOMPARE(p.headerY, 300);
        QCOMPARE(p.firstLineY, 750);
        QCOMPARE(p.lineStep, 150);
        QCOMPARE(p.bottom, 5700);
        QCOMPARE(p.textWidth, 5100 - 1200);
    }
}

void TestPrintLayout::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Ties go to the even neighbour: 112.5 goes down to 112, and 37.5 goes up to 38.
    QTest::newRow("half down to even") << 112.5 << 112;
    QTest::newRow("half up to even") << 37.5 << 38;
    QTest::newRow("below half") << 10.4 << 10;
    QTest::newRow("above half") << 10.6 << 11;
    QTest::newRow("whole") << 750.0 << 750;
}

void TestPrintLayout::rounding()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(PrintLayout::roundEven(value), expected);
}

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
