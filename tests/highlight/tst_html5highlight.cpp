/*
 * Checks that the scanner's element lookup knows the newer element names, and that it resolves
 * each one to the table index of a classic element with the same behaviour. modernElements
 * compares findElement on the new name with findElement on the classic twin, and expects -1 where
 * a row gives no twin. sameColoursAsTheirClassicTwin scans a line using a new name and the same
 * line with a classic name of equal length, and expects the same category for every byte. It also
 * checks that the one-pass scan and the reference scan end in the same state with the same number
 * of marks.
 */
#include "highlight/htmlscanner.h"

#include <QTest>

using namespace HtmlScan;

// The living standard's elements are known elements in every page, coloured as the classic
// element they behave like.
class TestHtml5Highlight : public QObject
{
    Q_OBJECT

  private slots:
    void modernElements_data();
    void modernElements();
    void sameColoursAsTheirClassicTwin_data();
    void sameColoursAsTheirClassicTwin();
};

void TestHtml5Highlight::modernElements_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QByteArray>("like"); // "" when not an element

    QTest::newRow("section") << QByteArray("section") << false << QByteArray("DIV");
    QTest::newRow("closing NAV") << QByteArray("NAV") << true << QByteArray("DIV");
    // The lookup ignores case, so the mixed-case FigCaption still resolves.
    QTest::newRow("figcaption, ten letters") << QByteArray("FigCaption") << false << QByteArray("DIV");
    QTest::newRow("video") << QByteArray("video") << true << QByteArray("DIV");
    // source resolves like IMG only as an opening tag; its closing form is not found and gives -1.
    QTest::newRow("source is void") << QByteArray("source") << false << QByteArray("IMG");
    QTest::newRow("closing source") << QByteArray("source") << true << QByteArray();
    QTest::newRow("track") << QByteArray("track") << false << QByteArray("IMG");
    QTest::newRow("template") << QByteArray("template") << false << QByteArray("DIV");
    QTest::newRow("svg") << QByteArray("svg") << false << QByteArray("DIV");
    QTest::newRow("pre, missing from the classic list") << QByteArray("pre") << true << QByteArray("DIV");
    // A name must match in full: a prefix of an element's name, or the name with more letters
    // after it, gives -1.
    QTest::newRow("prefix of section") << QByteArray("sect") << false << QByteArray();
    QTest::newRow("section and more") << QByteArray("sections") << false << QByteArray();
    QTest::newRow("classic names unchanged") << QByteArray("div") << false << QByteArray("DIV");
}

void TestHtml5Highlight::modernElements()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, closing);
    QFETCH(QByteArray, like);
    const int found = findElement(name.constData(), int(name.size()), closing);
    // The expected index comes from looking up the classic name as an opening tag, so the rows
    // hold names rather than table positions. A closing modern tag is therefore expected to reach
    // the same index as the classic opening tag.
    const int expected = like.isEmpty() ? -1 : findElement(like.constData(), int(like.size()), false);
    QCOMPARE(found, expected);
}

void TestHtml5Highlight::sameColoursAsTheirClassicTwin_data()
{
    QTest::addColumn<QByteArray>("modern");
    QTest::addColumn<QByteArray>("classic"); // the same line with a classic element of the same length

    QTest::newRow("nav with attributes") << QByteArray("<nav class=\"top\">x</nav>")
                                         << QByteArray("<DIV class=\"top\">x</DIV>");
    QTest::newRow("main in text") << QByteArray("a <main id=m>b</main> c") << QByteArray("a <SPAN id=m>b</SPAN> c");
    QTest::newRow("track, void") << QByteArray("<track src=\"a.vtt\"></track>") << QByteArray("<INPUT src=\"a.vtt\"></INPUT>");
}

void TestHtml5Highlight::sameColoursAsTheirClassicTwin()
{
    QFETCH(QByteArray, modern);
    QFETCH(QByteArray, classic);
    std::vector<quint8> a, b;
    categorize(modern.constData(), int(modern.size()), State(), a);
    categorize(classic.constData(), int(classic.size()), State(), b);
    // The category vectors are compared byte for byte. That is why each twin has the modern name's
    // exact length: nav and DIV, main and SPAN, track and INPUT.
    QCOMPARE(a, b);
    // One forward pass and the step-by-step reference agree on the modern names.
    std::vector<Mark> fast, reference;
    const State s1 = scanParagraph(modern.constData(), int(modern.size()), State(), fast);
    const State s2 = scanParagraphReference(modern.constData(), int(modern.size()), State(), reference);
    QCOMPARE(s1, s2);
    // Only the mark counts are compared here; the scanner's tests compare positions and packed
    // states mark by mark.
    QCOMPARE(fast.size(), reference.size());
}

QTEST_APPLESS_MAIN(TestHtml5Highlight)
#include "tst_html5highlight.moc"
