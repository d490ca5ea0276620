// The dialogs' shared text rules: relative link paths, the fragment buffer, colour values.
#include "dialogs/dialogkit.h"
#include "document/markuptext.h"

#include <QTest>

// Each slot below pairs a `_data` table with a test that fetches and checks one row.
// QTEST_APPLESS_MAIN creates no QApplication, so these tests must not create widgets.
class TestDialogKit : public QObject
{
    Q_OBJECT
  private slots:
    void relativeLinkPath_data();
    void relativeLinkPath();
    void fragmentBuffer_data();
    void fragmentBuffer();
    void htmlColor_data();
    void htmlColor();
    void filtersOfferEveryPictureFormat();
    void attributeText_data();
    void attributeText();
    void browsedAddress_data();
    void browsedAddress();
};

// Each row gives the document's path, the linked file's path and the expected link. All paths are
// absolute POSIX paths, so the result does not depend on the working directory or on drive
// letters.
void TestDialogKit::relativeLinkPath_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // The classic examples, on POSIX paths.
    QTest::newRow("sibling folder") << "/site/pages/a.html"
                                    << "/site/images/b.gif"
                                    << "../images/b.gif";
    // When both files share the document's folder, nothing is climbed and only the file name is
    // left.
    QTest::newRow("same folder") << "/site/pages/a.html"
                                 << "/site/pages/b.gif"
                                 << "b.gif";
    QTest::newRow("subfolder") << "/site/pages/a.html"
                               << "/site/pages/img/b.gif"
                               << "img/b.gif";
    // With no drives, a file elsewhere on the disk is a climb to the root.
    QTest::newRow("shares only the root") << "/site/pages/a.html"
                                          << "/pics/b.gif"
                                          << "../../pics/b.gif";
    // A document at the root needs no "../"; the link starts directly with the file's path below
    // the root.
    QTest::newRow("document at the root") << "/a.html"
                                          << "/img/b.gif"
                                          << "img/b.gif";
    // A file at the root seen from one folder down takes exactly one climb.
    QTest::newRow("file at the root") << "/site/a.html"
                                      << "/b.gif"
                                      << "../b.gif";
    // Descending needs no climb, however many folders lie between the document and the file.
    QTest::newRow("deeper below") << "/s/a.html"
                                  << "/s/x/y/z/b.gif"
                                  << "x/y/z/b.gif";
    // Worked example: the common part is /s. The document's folder p/q lies two levels below it,
    // so the link gives two "../", then r/t/b.gif.
    QTest::newRow("climb and descend") << "/s/p/q/a.html"
                                       << "/s/r/t/b.gif"
                                       << "../../r/t/b.gif";
    // Components, not string prefixes, are compared.
    QTest::newRow("name prefix is not a folder") << "/site/page/a.html"
                                                 << "/site/pages/b.gif"
                                                 << "../pages/b.gif";
    // The file system tells "Site" from "site".
    QTest::newRow("case-sensitive") << "/Site/pages/a.html"
                                    << "/site/pages/b.gif"
                                    << "../../site/pages/b.gif";
    // Empty components from "//" and "." components must be dropped before comparing. Both paths
    // then reduce to the folder /site/pages, which leaves only "b.gif".
    QTest::newRow("doubled and dot separators") << "/site//pages/./a.html"
                                                << "/site/pages//b.gif"
                                                << "b.gif";
    // Spaces and letters beyond ASCII pass through unchanged; this helper does no address
    // encoding.
    QTest::newRow("spaces and accents kept") << "/mes sites/été/a.html"
                                             << "/mes sites/images/b c.png"
                                             << "../images/b c.png";
    // A link from the page to itself is its bare file name, not an empty string.
    QTest::newRow("the document itself") << "/site/a.html"
                                         << "/site/a.html"
                                         << "a.html";
}

// The comparison is exact, so separators, case and any trailing slash all count.
void TestDialogKit::relativeLinkPath()
{
    QFETCH(QString, document);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(DialogKit::relativeLinkPath(document, file), expected);
}

// Each step is a string; its first two characters pick the operation and the rest is the text.
void TestDialogKit::fragmentBuffer_data()
{
    // Each step is "a:text" (append) or "l:text" (add a line).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QStringList() << "";
    // A line added to an empty buffer ends with a CRLF break.
    QTest::newRow("one added line ends with a break") << QStringList{"l:one"} << "one\r\n";
    QTest::newRow("added lines each end with a break")
        << QStringList{"l:one", "l:two", "l:three"} << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("appends continue the line") << QStringList{"a:<A", "a: x=\"1\"", "a:>"} << "<A x=\"1\">";
    // After appended text, each added line is separated by a break, and the last line is left
    // without one. Compare with rows that only add lines, where each line ends with a break.
    QTest::newRow("after appended text, lines are separated, no final break")
        << QStringList{"a:<TABLE>", "l:<TR>", "l:</TR>"} << "<TABLE>\r\n<TR>\r\n</TR>";
    // An empty added line only breaks the open appended line; it does not add a blank line.
    QTest::newRow("an empty line after text only breaks it")
        << QStringList{"a:<APPLET>", "l:"} << "<APPLET>\r\n";
    // The empty line's break is not doubled by the lines added after it. The result has no blank
    // line, and the last line keeps its break.
    QTest::newRow("the next line takes the empty line's place")
        << QStringList{"a:<APPLET>", "l:", "l:<PARAM>", "l:<PARAM2>"}
        << "<APPLET>\r\n<PARAM>\r\n<PARAM2>\r\n";
    QTest::newRow("append after an added line starts the new line")
        << QStringList{"l:one", "a:two"} << "one\r\ntwo";
    // An empty line is still a break. The buffer is then not empty, and its text is "\r\n", not
    // "".
    QTest::newRow("empty line into an empty buffer") << QStringList{"l:"} << "\r\n";
    QTest::newRow("empty line where the last line is empty") << QStringList{"l:one", "l:"} << "one\r\n\r\n";
    // Text added as a line that already ends in CRLF gets no second break. Because of this, the
    // closing append follows it directly.
    QTest::newRow("applet shape") << QStringList{"a:<APPLET>", "l:<PARAM A>\r\n<PARAM B>\r\n", "a:</APPLET>"}
                                  << "<APPLET>\r\n<PARAM A>\r\n<PARAM B>\r\n</APPLET>";
}

void TestDialogKit::fragmentBuffer()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    // Each step that does not start with "a:" goes to addLine, whatever its prefix.
    FragmentBuffer buffer;
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("a:")))
            buffer.append(step.mid(2));
        else
            buffer.addLine(step.mid(2));
    }
    QCOMPARE(buffer.text(), expected);
    // isEmpty must agree with the text. In these rows, only "nothing" has an empty expected
    // string.
    QCOMPARE(buffer.isEmpty(), expected.isEmpty());
}

// The expected form is "#RRGGBB": uppercase hexadecimal, two digits per channel, with red first.
void TestDialogKit::htmlColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    QTest::newRow("black") << QColor(Qt::black) << "#000000";
    QTest::newRow("blue") << QColor(0, 0, 255) << "#0000FF";
    QTest::newRow("navy") << QColor(0, 0, 128) << "#000080";
    QTest::newRow("purple") << QColor(128, 0, 128) << "#800080";
    QTest::newRow("silver") << QColor(192, 192, 192) << "#C0C0C0";
    QTest::newRow("white") << QColor(Qt::white) << "#FFFFFF";
    // Red first: a colour stored with red in the low byte must not come out reversed.
    QTest::newRow("red first") << QColor(0x12, 0x34, 0xAB) << "#1234AB";
    // Each channel is padded to two digits: 1, 2 and 3 become 01, 02 and 03.
    QTest::newRow("single digits padded") << QColor(1, 2, 3) << "#010203";
    // A colour built from HSV (hue 0, full saturation and value) must come out as pure red. The
    // helper therefore has to read the RGB components, not the colour's internal storage.
    QTest::newRow("held as HSV") << QColor::fromHsv(0, 255, 255) << "#FF0000";
    // Worked example: 10, 20 and 30 are 0A, 14 and 1E in hexadecimal. The alpha of 40 has no place
    // in the six digits and is dropped.
    QTest::newRow("alpha is dropped") << QColor(10, 20, 30, 40) << "#0A141E";
}

void TestDialogKit::htmlColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(DialogKit::htmlColor(color), expected);
}

// The first filter must be a combined entry listing every pattern. Each pattern must also have its
// own later entry ending in "(pattern)".
void TestDialogKit::filtersOfferEveryPictureFormat()
{
    const QStringList filters = DialogKit::pictureFilters();
    const QString all = filters.constFirst();
    for (const char *pattern : {"*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.png", "*.webp", "*.svg"}) {
        QVERIFY2(all.contains(QLatin1String(pattern)), pattern);
        bool ownEntry = false;
        // mid(1) skips the combined entry, so the combined entry cannot satisfy the check for a
        // pattern's own entry.
        for (const QString &f : filters.mid(1))
            ownEntry = ownEntry || f.endsWith(QStringLiteral("(%1)").arg(QLatin1String(pattern)));
        QVERIFY2(ownEntry, pattern);
    }
    // Qt reads the patterns between the last parentheses, separated by spaces.
    for (const QString &f : filters + DialogKit::htmlFilters() + DialogKit::soundFilters())
        QVERIFY2(!f.contains(QLatin1Char(';')) && f.endsWith(QLatin1Char(')')), qPrintable(f));
}

// Only double quotes become &quot;. The user's own entities are not escaped again.
void TestDialogKit::attributeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "a.htm"
                           << "a.htm";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("double quotes") << "say \"hi\""
                                   << "say &quot;hi&quot;";
    QTest::newRow("only quotes") << "\"\""
                                 << "&quot;&quot;";
    // Everything else stays as typed: the user's own entities, ampersands, angle brackets.
    QTest::newRow("entities and the rest kept") << "&quot;&amp; & <b> 'x' \u00a0"
                                                << "&quot;&amp; & <b> 'x' \u00a0";
}

// DialogKit and MarkupText must give the same text for every row.
void TestDialogKit::attributeText()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(DialogKit::attributeText(typed), written);
    QCOMPARE(MarkupText::attributeText(typed), written);
}

// browsedAddress percent-encodes the characters that would end an address or change its meaning,
// and keeps every other character.
void TestDialogKit::browsedAddress_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "../img/b.gif"
                           << "../img/b.gif";
    QTest::newRow("space") << "my pics/a b.gif"
                           << "my%20pics/a%20b.gif";
    // "#" and "?" would start a fragment or a query, so they become %23 and %3F.
    QTest::newRow("fragment and query marks") << "a#1?x.gif"
                                              << "a%231%3Fx.gif";
    // Worked example: the "%" becomes "%25", so "50%25" turns into "50%2525". An existing escape
    // is never decoded.
    QTest::newRow("percent is encoded, not taken as an escape") << "50%25.gif"
                                                                << "50%2525.gif";
    QTest::newRow("double quote") << "\"q\".gif"
                                  << "%22q%22.gif";
    QTest::newRow("ampersand and backslash") << "a&copy\\b.gif"
                                             << "a%26copy%5Cb.gif";
    // QStringLiteral keeps the tab, the newline and the 0x7F character as single characters. Each
    // one is encoded as "%" followed by two uppercase hexadecimal digits.
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc\x7f.gif") << "a%09b%0Ac%7F.gif";
    // Apostrophes, brackets and the listed punctuation are written as they are, as are letters
    // beyond ASCII.
    QTest::newRow("accents, apostrophe and brackets kept") << "été/l'(1)[2]~+,;=@.gif"
                                                           << "été/l'(1)[2]~+,;=@.gif";
}

void TestDialogKit::browsedAddress()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    QCOMPARE(MarkupText::browsedAddress(path), address);
}

QTEST_APPLESS_MAIN(TestDialogKit)
#include "tst_dialogkit.moc"
