// Tags of HTML5 pages edited by the classic dialogs: the style read back as classic attribute
// values, the dialogs' changes written as HTML5, and the colours CSS writes.
#include "core/colors.h"
#include "document/html5tagedit.h"

#include <QTest>

namespace
{

StartTag tagOf(const QString &text)
{
    // Parsing starts at offset 0, so the text must begin with the tag itself.
    return readStartTag(text, 0);
}

// "name=value" for each attribute the view adds, in order; a bare one as its name.
QStringList added(const StartTag &view, const StartTag &tag)
{
    QStringList out;
    // The view keeps the tag's own attributes first and appends the derived ones after them, so
    // starting at the tag's count yields only the added ones.
    for (qsizetype i = tag.attributes.size(); i < view.attributes.size(); ++i) {
        const TagAttribute &a = view.attributes.at(i);
        // An attribute without a value is listed by name alone, as with bgproperties.
        out << (a.quoting == TagAttribute::Quoting::NoValue ? a.name : a.name + QLatin1Char('=') + a.value);
    }
    return out;
}

} // namespace

class TestHtml5TagEdit : public QObject
{
    Q_OBJECT

  private slots:
    void readsCssColours_data();
    void readsCssColours();
    void classicView_data();
    void classicView();
    void modernChanges_data();
    void modernChanges();
};

void TestHtml5TagEdit::readsCssColours_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("expected"); // "#RRGGBB", or empty for no colour

    QTest::newRow("hex") << "#ffcc00" << "#FFCC00";
    // Each digit of the short form is doubled, so fc0 reads as FFCC00.
    QTest::newRow("short hex") << "#fc0" << "#FFCC00";
    QTest::newRow("hex without #") << "FFCC00" << "#FFCC00";
    QTest::newRow("name") << " Navy " << "#000080";
    QTest::newRow("rgb with commas") << "rgb(255, 0, 128)" << "#FF0080";
    // Blank-separated arguments are accepted, and the alpha after the slash is dropped.
    QTest::newRow("rgb with blanks and alpha") << "rgb(255 0 128 / 50%)" << "#FF0080";
    QTest::newRow("rgba") << "RGBA(0,128,0,0.5)" << "#008000";
    // Percentages scale 255, so 50% gives 127.5, which rounds to 128, or 80 in hex.
    QTest::newRow("rgb percentages") << "rgb(100%, 50%, 0%)" << "#FF8000";
    // Each channel is clamped to 0 to 255, so 300 becomes 255 and -5 becomes 0.
    QTest::newRow("rgb out of range is clamped") << "rgb(300, -5, 0)" << "#FF0000";
    // With lightness 25% and full saturation, chroma is 0.5 and the base offset is 0, so green is
    // 0.5 × 255 = 127.5, which rounds to 80 in hex.
    QTest::newRow("hsl") << "hsl(120, 100%, 25%)" << "#008000";
    // The hue wraps, so -240 degrees is the same as 120, pure green at 50% lightness.
    QTest::newRow("hsl in degrees, negative hue") << "hsl(-240deg 100% 50%)" << "#00FF00";
    QTest::newRow("too few arguments") << "rgb(1, 2)" << "";
    QTest::newRow("not a number") << "rgb(a, b, c)" << "";
    QTest::newRow("unclosed") << "rgb(1, 2, 3" << "";
    QTest::newRow("unknown function") << "lab(50% 40 59)" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("nonsense") << "bluish" << "";
}

void TestHtml5TagEdit::readsCssColours()
{
    QFETCH(QString, css);
    QFETCH(QString, expected);
    const QColor c = Colors::fromCss(css);
    // An invalid QColor is turned into an empty string, to match the rows that expect no colour.
    QCOMPARE(c.isValid() ? Colors::toHtml(c) : QString(), expected);
}

void TestHtml5TagEdit::classicView_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("added");

    // float left gives align=left, the solid border's 2px gives border=2, and the equal side and
    // vertical margins give hspace=5 and vspace=0.
    QTest::newRow("picture") << "<img src=a.png style=\"border: 2px solid; margin-left: 5px; margin-right: 5px; "
                                "margin-top: 0; margin-bottom: 0; float: left\">"
                             << QStringList{"align=left", "border=2", "hspace=5", "vspace=0"};
    // A vertical-align value yields both the classic align keyword and the raw value as valign.
    QTest::newRow("picture aligned by the line") << "<img style=\"vertical-align: text-top\">"
                                                 << QStringList{"align=texttop", "valign=text-top"};
    // An attribute the tag already has is not overridden by the style.
    QTest::newRow("own attribute wins over the style") << "<img border=3 style=\"border: 2px solid\">" << QStringList();
    // Only pixel widths are read back, so a keyword such as thin adds nothing.
    QTest::newRow("border in other units is not a number") << "<img style=\"border: thin solid\">" << QStringList();
    // Both margins set to auto mean centred; a left margin of auto alone (next row) means aligned
    // right.
    QTest::newRow("centred table") << "<table style=\"margin-left: auto; margin-right: auto; width: 80%\">"
                                   << QStringList{"align=center", "width=80%"};
    QTest::newRow("table to the right") << "<table style=\"margin-left: auto\">" << QStringList{"align=right"};
    // Colour values are passed through as written, not converted to hex. The address is decoded
    // from %20 back to a blank, and a top margin of 4px fills both topmargin and vspace.
    QTest::newRow("body") << "<body style=\"background-color: #FFF; background-image: url('a%20b.png'); "
                             "color: rgb(0,0,0); background-attachment: fixed; margin-top: 4px\">"
                          << QStringList{"text=rgb(0,0,0)", "bgproperties", "topmargin=4", "vspace=4", "bgcolor=#FFF",
                                         "background=a b.png"};
    // The &quot; entities are decoded and the quotes dropped from the face list, and x-large maps
    // back to size 5.
    QTest::newRow("escaped quote in a font list") << "<font style=\"font-family: &quot;Times New Roman&quot;, serif; "
                                                     "font-size: x-large\">"
                                                  << QStringList{"size=5", "face=Times New Roman, serif"};
    // A semicolon inside a quoted name does not split the declaration.
    QTest::newRow("semicolon inside a quoted name") << "<font style=\"font-family: 'a;b'; color: red\">"
                                                    << QStringList{"color=red", "face=a;b"};
    QTest::newRow("anchor id is its name") << "<a id=top>" << QStringList{"name=top"};
    QTest::newRow("no style") << "<img src=a.png>" << QStringList();
}

void TestHtml5TagEdit::classicView()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, added);
    const StartTag t = tagOf(tag);
    QVERIFY(t.valid);
    const StartTag view = Html5TagEdit::classicView(t);
    QCOMPARE(::added(view, t), added);
    // Derived attributes have a nameOffset of -1 because they are not in the source text, which
    // keeps them apart from the tag's own attributes.
    for (qsizetype i = t.attributes.size(); i < view.attributes.size(); ++i)
        QCOMPARE(view.attributes.at(i).nameOffset, -1);
}

void TestHtml5TagEdit::modernChanges_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("changes"); // "NAME=value", "-NAME" removes, "+NAME" sets bare
    QTest::addColumn<QString>("expected");

    // The name is written in lower case and the value quoted with its ampersand escaped, while the
    // existing unquoted src stays exactly as it was.
    QTest::newRow("kept attribute lower case") << "<img src=a.png>" << QStringList{"ALT=A & B"}
                                               << "<img src=a.png alt=\"A &amp; B\">";
    QTest::newRow("address with a blank") << "<img>" << QStringList{"SRC=my pic.png"} << "<img src=\"my%20pic.png\">";
    // With no style attribute yet, the presentation changes are gathered into a new one appended
    // after the kept attributes.
    QTest::newRow("presentation into a new style") << "<img src=a.png>" << QStringList{"BORDER=2", "ALIGN=right"}
                                                   << "<img src=a.png style=\"border: 2px solid; float: right\">";
    // The border declaration is rewritten where it stands, and the declarations round it keep
    // their order.
    QTest::newRow("changed in place") << "<img style=\"color: red; border: 1px solid; float: left\">"
                                      << QStringList{"BORDER=4"}
                                      << "<img style=\"color: red; border: 4px solid; float: left\">";
    // hspace owns two declarations, and both are rewritten in place.
    QTest::newRow("two declarations replaced in place")
        << "<img style=\"margin-left: 1px; margin-right: 1px; float: left\">" << QStringList{"HSPACE=6"}
        << "<img style=\"margin-left: 6px; margin-right: 6px; float: left\">";
    // Removing the only declaration removes the style attribute as a whole.
    QTest::newRow("last declaration removed drops the style") << "<img src=a style=\"float: left\">"
                                                               << QStringList{"-ALIGN"} << "<img src=a>";
    // The obsolete attribute is removed and its value moves into the style.
    QTest::newRow("obsolete attribute replaced by style") << "<td bgcolor=red>" << QStringList{"BGCOLOR=#00FF00"}
                                                          << "<td style=\"background-color: #00FF00\">";
    QTest::newRow("flag") << "<hr>" << QStringList{"+NOSHADE"} << "<hr style=\"border-style: solid\">";
    QTest::newRow("flag off") << "<hr style=\"border-style: solid; height: 2px\">" << QStringList{"-NOSHADE"}
                              << "<hr style=\"height: 2px\">";
    QTest::newRow("renamed") << "<a name=x>" << QStringList{"NAME=y"} << "<a id=\"y\">";
    // A link colour set on the body leaves the tag unchanged.
    QTest::newRow("dropped") << "<body>" << QStringList{"LINK=#FF0000"} << "<body>";
    QTest::newRow("removing what is not there") << "<img src=a>" << QStringList{"-TITLE"} << "<img src=a>";
    // The apostrophe is escaped inside the CSS string, so the semicolon and color stay part of the
    // font name.
    QTest::newRow("font name that could end the declaration")
        << "<font>" << QStringList{"FACE=a'; color: red"} << "<font style=\"font-family: 'a\\'; color: red'\">";
}

void TestHtml5TagEdit::modernChanges()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, changes);
    QFETCH(QString, expected);
    QList<AttributeChange> list;
    for (const QString &c : changes) {
        // A leading sign selects removal or a bare flag; otherwise the text splits at the first
        // '=', and the rest, including any further '=', is the value. Double quotes become &quot;
        // before the change is made.
        if (c.startsWith(QLatin1Char('-')))
            list << AttributeChange{AttributeChange::Kind::Remove, c.mid(1), QString()};
        else if (c.startsWith(QLatin1Char('+')))
            list << AttributeChange{AttributeChange::Kind::SetNoValue, c.mid(1), QString()};
        else
            list << AttributeChange{AttributeChange::Kind::Set, c.section(QLatin1Char('='), 0, 0),
                                    c.section(QLatin1Char('='), 1).replace(QLatin1Char('"'), QLatin1String("&quot;"))};
    }
    const StartTag t = tagOf(tag);
    // patchStartTag applies the computed changes to the original text, which is why untouched
    // attributes keep their exact spelling.
    QCOMPARE(patchStartTag(tag, t, Html5TagEdit::modernChanges(t, list)), expected);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestHtml5TagEdit)
#include "tst_html5tagedit.moc"
