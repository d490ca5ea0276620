/*
 * Checks spellWords, which reads UTF-8 page bytes into SpellWord items that each hold decoded text
 * plus the byte start and length of its source, against table-driven cases; each X_data slot feeds
 * rows to the slot X through QFETCH. words compares a compact string built by describe, positions
 * compares the raw offsets, and stateCarriesAcrossLines feeds one line at a time to a fresh
 * SpellWordReader, carrying its SpellState between lines as a packed 32-bit value. The remaining
 * slots check that packing round-trips, that pageLanguage picks the html element's language, and
 * that withEntities turns accented letters back into named entities.
 */
#include "document/spellwords.h"

#include <QTest>

// The words of a page that the spelling check reads: what a reader sees, entities decoded,
// with the exact source bytes of each word.
class TestSpellWords : public QObject
{
    Q_OBJECT

  private:
    // "word" when the source reads the same, else "word=source"; joined by "|".
    static QString describe(const QByteArray &utf8, const QList<SpellWord> &words)
    {
        QStringList out;
        for (const SpellWord &w : words) {
            // start and length index the UTF-8 bytes, so the source is cut from the byte array
            // before decoding; for "caf&eacute;" at 0 with length 11 the slice differs from the
            // text "café" and is shown as café=caf&eacute;.
            const QString source = QString::fromUtf8(utf8.mid(w.start, w.length));
            out << (source == w.text ? w.text : w.text + QLatin1Char('=') + source);
        }
        // An empty list gives an empty string, which is what rows expecting no words compare
        // against.
        return out.join(QLatin1Char('|'));
    }

  private slots:
    // QtTest runs each private slot as a test case and uses a slot named X_data to supply the rows
    // for X.
    void words_data();
    void words();
    void positions_data();
    void positions();
    void stateCarriesAcrossLines_data();
    void stateCarriesAcrossLines();
    void stateSurvivesPacking();
    void pageLanguage_data();
    void pageLanguage();
    void entitiesWrittenBack();
};

void TestSpellWords::words_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    QTest::newRow("element content") << "<p>Hello wrold</p>" << "Hello|wrold";
    QTest::newRow("tag and attribute names") << "<p class=\"intro\" id=\"mian\">Text</p>" << "Text";
    QTest::newRow("unknown element") << "<section data-x=\"foo bar\">Inside</section>" << "Inside";
    // The single letter A is dropped, as the digits-and-single-letters row shows, so only red and
    // ballon remain.
    QTest::newRow("alt") << "<img src=\"a.png\" alt=\"A red ballon\">" << "red|ballon";
    QTest::newRow("title") << "<abbr title=\"Hyper Text\">HTML</abbr>" << "Hyper|Text|HTML";
    QTest::newRow("title on a tag the scanner leaves uncoloured") << "<b title=\"Bold tip\">x</b>"
                                                                   << "Bold|tip";
    // Placeholder text is checked but value text is not.
    QTest::newRow("placeholder, not value") << "<input placeholder=\"Your nmae\" value=\"abc def\">"
                                            << "Your|nmae";
    QTest::newRow("label") << "<option label=\"Frist\">xy</option>" << "Frist|xy";
    QTest::newRow("attribute name in capitals") << "<IMG ALT=\"Sunset\" SRC=\"s.jpg\">" << "Sunset";
    QTest::newRow("unquoted and single-quoted") << "<img alt=Sunset><img title='Blue sky'>"
                                                << "Sunset|Blue|sky";
    QTest::newRow("blanks around the equals sign") << "<img alt = \"Sea side\">" << "Sea|side";
    QTest::newRow("other attribute values") << "<a href=\"page.html\" class=\"big red\">Link</a>" << "Link";
    // Only description and keywords contents give words, whatever the order or case of name and
    // content; the author and refresh rows below give none.
    QTest::newRow("meta description") << "<meta name=\"description\" content=\"A smal page\">"
                                      << "smal|page";
    QTest::newRow("meta keywords, content first") << "<META CONTENT=\"kw one\" NAME=\"Keywords\">"
                                                  << "kw|one";
    QTest::newRow("meta author") << "<meta name=\"author\" content=\"Jon Smiht\">" << "";
    QTest::newRow("meta refresh") << "<meta http-equiv=\"refresh\" content=\"5; url=next\">" << "";
    QTest::newRow("named entities") << "caf&eacute; cr&egrave;me" << "café=caf&eacute;|crème=cr&egrave;me";
    QTest::newRow("numeric entities") << "na&#239;ve na&#xEF;ve" << "naïve=na&#239;ve|naïve=na&#xEF;ve";
    QTest::newRow("entity in an attribute") << "<img alt=\"caf&eacute; noir\">" << "café=caf&eacute;|noir";
    // Entities that do not stand for letters split the word, the same as a blank would.
    QTest::newRow("ampersand entity separates") << "salt&amp;pepper" << "salt|pepper";
    QTest::newRow("no-break space separates") << "one&nbsp;two" << "one|two";
    QTest::newRow("unknown entity is no letters") << "ab&zzz;cd" << "ab|cd";
    QTest::newRow("bare ampersand") << "Tom & Jerry" << "Tom|Jerry";
    QTest::newRow("apostrophe entity joins") << "l&rsquo;homme" << "l’homme=l&rsquo;homme";
    QTest::newRow("comment") << "<!-- a misspeled comment --> text" << "text";
    QTest::newRow("script") << "<script>var wrold = \"helo\";</script>After" << "After";
    QTest::newRow("script in capitals") << "<SCRIPT LANGUAGE=\"JavaScript\">alert('hi')</SCRIPT>Done"
                                        << "Done";
    QTest::newRow("style") << "<style>p { colr: red }</style>Fine" << "Fine";
    QTest::newRow("style with attributes") << "<STYLE type=\"text/css\">body { margn: 0 }</STYLE>Fine"
                                           << "Fine";
    QTest::newRow("server block") << "<% Response.Write \"helo\" %>Done" << "Done";
    // Each URL, www name and mail address is skipped whole.
    QTest::newRow("addresses") << "See http://exmaple.com/pag or www.foo.org, mail me@exmple.com today"
                               << "See|or|mail|today";
    QTest::newRow("paths") << "Open images/photo.jpg now" << "Open|now";
    QTest::newRow("digits and single letters") << "mp3 2nd a I b4 ok" << "ok";
    QTest::newRow("apostrophes") << "don't 'quoted' it’s" << "don't|quoted|it’s";
    QTest::newRow("hyphens split") << "well-known" << "well|known";
    QTest::newRow("accented letters") << "Ünïcode wörd" << "Ünïcode|wörd";
    // A < opens a tag even with a blank after it, so "two" up to the > is read as tag content.
    QTest::newRow("lone less-than opens a tag") << "one < two > three" << "one|three";
    QTest::newRow("title element") << "<title>My Pgae</title>" << "My|Pgae";
    // The > inside the quoted alt does not end the tag; the alt words a and b are single letters
    // and so dropped.
    QTest::newRow("quoted greater-than inside a tag") << "<img alt=\"a > b\" src=x>after" << "after";
    QTest::newRow("doctype") << "<!DOCTYPE html><html lang=\"en\">Hi there" << "Hi|there";
    QTest::newRow("tag over lines") << "<img\nalt=\"Tw wrods\"\nsrc=x>Next" << "Tw|wrods|Next";
    QTest::newRow("comment over lines") << "a<!-- one\ntwo\nthree -->four" << "four";
    QTest::newRow("script over lines") << "<script>\nvar x;\nfunction f() {}\n</script>\nEnd" << "End";
    QTest::newRow("style over lines") << "<style>\nh1 { colr: red }\n</style>\nEnd" << "End";
    // Attribute words are still reported when the text ends before the tag closes.
    QTest::newRow("unclosed tag at the end") << "<img alt=\"Lost word" << "Lost|word";
}

void TestSpellWords::words()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // The expected string is built from the decoded QString, while spellWords reads its UTF-8
    // bytes.
    const QByteArray utf8 = html.toUtf8();
    QCOMPARE(describe(utf8, spellWords(utf8)), expected);
    // The same text with CR LF breaks gives the same words at their own places.
    QByteArray crlf = utf8;
    // Every LF becomes CR LF, so rows with no line break simply run the same check twice.
    crlf.replace("\n", "\r\n");
    QCOMPARE(describe(crlf, spellWords(crlf)), expected);
}

void TestSpellWords::positions_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<int>>("lengths");

    // The first letter takes two bytes, so the first word is five bytes long and the second starts
    // at byte 6, not 5.
    QTest::newRow("bytes, not characters") << QByteArray("\xc3\x9c" "ber alles") << QList<qint64>{0, 6}
                                           << QList<int>{5, 5};
    // The entity spelling makes the first word 11 bytes, so the blank is byte 11 and "ok" starts
    // at 12.
    QTest::newRow("entity counts whole") << QByteArray("caf&eacute; ok") << QList<qint64>{0, 12}
                                         << QList<int>{11, 2};
    // CR LF counts as two bytes: the quote sits at byte 11, "Two" covers 12 to 14 and "wrods"
    // starts at 16.
    QTest::newRow("attribute on a later line") << QByteArray("<img\r\n alt='Two wrods'>")
                                               << QList<qint64>{12, 16} << QList<int>{3, 5};
}

void TestSpellWords::positions()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<int>, lengths);
    const QList<SpellWord> words = spellWords(utf8);
    QList<qint64> gotStarts;
    QList<int> gotLengths;
    for (const SpellWord &w : words) {
        gotStarts << w.start;
        gotLengths << w.length;
    }
    QCOMPARE(gotStarts, starts);
    QCOMPARE(gotLengths, lengths);
}

void TestSpellWords::stateCarriesAcrossLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected"); // words of the last line

    QTest::newRow("in a comment") << QStringList{"<!-- begun", "still wrods --> out"} << "out";
    QTest::newRow("in a script") << QStringList{"<script>", "var helo;", "</script>Seen"} << "Seen";
    QTest::newRow("in a style sheet") << QStringList{"<style>", "p { colr: red }", "</style>Seen"} << "Seen";
    // A style sheet closed on its own line leaves the next line as plain text.
    QTest::newRow("after a style sheet") << QStringList{"<style>p{}</style>", "Plain wrods"} << "Plain|wrods";
    // The style tag is still open at the end of the second line, so the third line is read as
    // style sheet and gives no words.
    QTest::newRow("style tag over lines") << QStringList{"<style", "type=\"text/css\">", "b { colr: 0 }"} << "";
    QTest::newRow("in a server block") << QStringList{"<%", "Dim helo", "%>Seen"} << "Seen";
}

void TestSpellWords::stateCarriesAcrossLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    // Each line read by a reader of its own from the packed state the line before left.
    quint32 packed = 0;
    QList<SpellWord> words;
    // Kept outside the loop because describe cuts the last line's bytes at the reported offsets;
    // with 0 passed to readLine those offsets index into that line.
    QByteArray last;
    for (const QString &line : lines) {
        last = line.toUtf8();
        // Cleared per line so that after the loop it holds only the last line's words.
        words.clear();
        SpellWordReader reader(SpellState::unpack(packed));
        reader.readLine(last.constData(), int(last.size()), 0, &words);
        // Only the packed value crosses to the next line, so anything pack drops would be lost
        // there.
        packed = reader.state().pack();
    }
    QCOMPARE(describe(last, words), expected);
}

void TestSpellWords::stateSurvivesPacking()
{
    // Every field set here is given a value other than its default, so a field that pack loses
    // would fail the round trip.
    SpellState s;
    s.scan.code = HtmlScan::AttrValue;
    s.scan.context = 88;
    s.scan.depth = 3;
    s.inStyle = true;
    s.pending = SpellState::StyleClose;
    QCOMPARE(SpellState::unpack(s.pack()), s);
    // A scan code of AttrValue counts as inside a tag.
    QVERIFY(s.insideTag());
    QCOMPARE(SpellState().pack(), 0u);
}

void TestSpellWords::pageLanguage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lang") << "<html lang=\"fr\"><body>" << "fr";
    QTest::newRow("capitals, after a doctype") << "<!DOCTYPE html>\r\n<HTML LANG='en-GB'>" << "en-GB";
    // lang is preferred over xml:lang whichever comes first.
    QTest::newRow("lang wins over xml:lang") << "<html xml:lang=\"de\" lang=\"fr\">" << "fr";
    QTest::newRow("xml:lang alone") << "<html xmlns=\"x\" xml:lang=\"de\">" << "de";
    // Only the html element's language counts; a lang on body is ignored.
    QTest::newRow("none") << "<html><body lang=\"fr\">" << "";
    QTest::newRow("no html tag") << "<p lang=\"fr\">Bonjour</p>" << "";
    // The name must match whole: htmlx is passed over and the later html tag gives the language.
    QTest::newRow("another tag's name begins so") << "<htmlx lang=\"fr\"><html lang=\"it\">" << "it";
}

void TestSpellWords::pageLanguage()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    const QByteArray utf8 = html.toUtf8();
    // The leading :: picks the free function, since this slot has the same name.
    QCOMPARE(::pageLanguage(utf8.constData(), int(utf8.size())), expected);
}

void TestSpellWords::entitiesWrittenBack()
{
    QCOMPARE(withEntities(QStringLiteral("crème brûlée")), QStringLiteral("cr&egrave;me br&ucirc;l&eacute;e"));
    // Text with no letter that needs an entity comes back unchanged.
    QCOMPARE(withEntities(QStringLiteral("plain")), QStringLiteral("plain"));
}

// Runs without a QApplication; the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_APPLESS_MAIN(TestSpellWords)
#include "tst_spellwords.moc"
