/*
 * Checks that bodyTagPieces splits a BodyTag into a head piece, then one piece per optional
 * attribute, then a closing piece, and that bodyTagText is those pieces joined. The head always
 * holds the six colour and picture attributes. Margins and the watermark are added only when set.
 * Each row starts from a default BodyTag and changes a few fields.
 */
#include "document/bodytag.h"

#include <QTest>

// Lets BodyTag be used as a QTest data column.
Q_DECLARE_METATYPE(BodyTag)

// The BODY start tag that the body dialog and the new page wizard write, piece by piece.
class TestBodyTag : public QObject
{
    Q_OBJECT

  private slots:
    void pieces_data();
    void pieces();
};

void TestBodyTag::pieces_data()
{
    QTest::addColumn<BodyTag>("tag");
    QTest::addColumn<QStringList>("pieces");

    const QString head =
        QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                       "ALINK=\"#800080\" VLINK=\"#000080");
    const QString end = QStringLiteral("\">");

    // With defaults, no margin or watermark piece appears, only the head and the closing quote and
    // bracket.
    QTest::newRow("defaults") << BodyTag() << QStringList{head, end};

    BodyTag t;
    t.topMargin = 0;
    // Each optional piece opens by closing the previous attribute's quote, so the last piece is
    // only the final quote and ">".
    QTest::newRow("top margin 0 is written") << t << QStringList{head, "\" TOPMARGIN=\"0", end};
    t = BodyTag();
    t.leftMargin = -5;
    QTest::newRow("negative left margin keeps its sign") << t << QStringList{head, "\" LEFTMARGIN=\"-5", end};
    t = BodyTag();
    t.topMargin = 10;
    t.leftMargin = 16;
    QTest::newRow("each margin has its own default")
        << t << QStringList{head, "\" TOPMARGIN=\"10", "\" LEFTMARGIN=\"16", end};
    t = BodyTag();
    t.watermark = true;
    t.topMargin = -1;
    t.leftMargin = 0;
    QTest::newRow("watermark before the margins")
        << t << QStringList{head, "\" BGPROPERTIES=\"FIXED", "\" TOPMARGIN=\"-1", "\" LEFTMARGIN=\"0", end};

    t = BodyTag();
    t.background = QColor(0x12, 0xAB, 0xEF);
    // The "&" passes through as typed, and only the double quotes become &quot; in the written
    // attribute.
    t.backgroundImage = QStringLiteral("images/paper & \"ink\".png");
    t.text = QColor(1, 2, 3);
    t.link = QColor(0xFE, 0xDC, 0xBA);
    t.activeLink = QColor(0x0A, 0x0B, 0x0C);
    t.visitedLink = QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("colours red green blue, picture as typed but for its quotes")
        << t
        << QStringList{
               "<BODY BGCOLOR=\"#12ABEF\" BACKGROUND=\"images/paper & &quot;ink&quot;.png\" TEXT=\"#010203\" "
               "LINK=\"#FEDCBA\" ALINK=\"#0A0B0C\" VLINK=\"#C0C0C0",
               end};
}

void TestBodyTag::pieces()
{
    QFETCH(BodyTag, tag);
    QFETCH(QStringList, pieces);
    QCOMPARE(bodyTagPieces(tag), pieces);
    QCOMPARE(bodyTagText(tag), pieces.join(QString()));
}

QTEST_APPLESS_MAIN(TestBodyTag)
#include "tst_bodytag.moc"
