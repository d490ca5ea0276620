/*
 * Holds the classic and HTML5 writers of each dialog side by side. Each row of bothWriters_data
 * calls a writer twice, once without a page kind and once with H5, and stores both outputs next to
 * their expected strings. bothWriters then compares each pair. Writers that return a list of
 * pieces are concatenated with joined first. Two more slots pass whole HTML5 output through
 * tidyReports: each table template wrapped in a minimal page, and a page from the page wizard.
 */
#include "dialogs/anchordialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/formfragments.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/listfragment.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/stylesheetdialog.h"
#include "dialogs/tablefragments.h"
#include "document/pagekind.h"
#include "document/tidyreport.h"
#include "newdoc/pagewizard.h"

#include <QTest>

// Each dialog's two writers for the same fields: the classic markup, unchanged, and the HTML5
// markup with lower-case names, quoted and escaped values and presentation in CSS.
class TestHtml5Fragments : public QObject
{
    Q_OBJECT

  private slots:
    void bothWriters_data();
    void bothWriters();
    void tableTemplatesAreValidHtml5();
    void wizardPage();
};

namespace
{
constexpr PageKind H5 = PageKind::Html5;
// Concatenates a writer's pieces with no separator, giving the markup as it would be inserted.
QString joined(const QStringList &pieces)
{
    return pieces.join(QString());
}
} // namespace

void TestHtml5Fragments::bothWriters_data()
{
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("expectedClassic");
    QTest::addColumn<QString>("html5");
    QTest::addColumn<QString>("expectedHtml5");

    // The expected strings are decoded as UTF-8 so the accented placeholder text compares
    // correctly.
    auto row = [](const char *name, const QString &classic, const char *expectedClassic, const QString &html5,
                  const char *expectedHtml5) {
        QTest::newRow(name) << classic << QString::fromUtf8(expectedClassic) << html5
                            << QString::fromUtf8(expectedHtml5);
    };

    // Links and anchors
    AnchorFields anchor{QStringLiteral("top")};
    // HTML5 writes the anchor name as id.
    row("anchor", anchorFragment(anchor, "x"), "<A NAME=\"top\">x</A>", anchorFragment(anchor, "x", H5),
        "<a id=\"top\">x</a>");
    // An empty name keeps NAME="" in classic markup but drops the attribute in HTML5.
    row("anchor without a name", anchorFragment({}, "x"), "<A NAME=\"\">x</A>", anchorFragment({}, "x", H5),
        "<a>x</a>");
    InternalLinkFields internal{QStringLiteral("a \"b\".htm"), QStringLiteral("top")};
    // Both writers escape the quotes; only HTML5 also percent-encodes the space, giving a%20.
    row("internal link", internalLinkFragment(internal, "x"), "<A HREF=\"a &quot;b&quot;.htm#top\">x</A>",
        internalLinkFragment(internal, "x", H5), "<a href=\"a%20&quot;b&quot;.htm#top\">x</a>");
    LinkFields link;
    link.address = QStringLiteral("https://example.com/?a=1&b=\"2\"");
    link.frameTarget = true;
    link.target = QStringLiteral("main");
    link.mouseOver = true;
    link.message = QStringLiteral("it's");
    // Classic keeps the raw & in the address while HTML5 writes &amp;; both escape the apostrophe
    // in the status message with a backslash.
    row("link", linkFragment(link, "x"),
        "<A HREF=\"https://example.com/?a=1&b=&quot;2&quot;\" target=\"main\" OnMouseOver=\"window.status='it\\'s'; "
        "return true;\" OnMouseOut=\"window.status=''\">x</A>",
        linkFragment(link, "x", H5),
        "<a href=\"https://example.com/?a=1&amp;b=&quot;2&quot;\" target=\"main\" onmouseover=\"window.status='it\\'s'; "
        "return true;\" onmouseout=\"window.status=''\">x</a>");

    // Pictures, map, sound
    ImageFields image;
    image.source = QStringLiteral("a.png");
    // At defaults HTML5 omits the zero border, size and spacing but still writes an empty alt.
    row("picture at its defaults", joined(imagePieces(image)),
        "<IMG SRC=\"a.png\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" ALT=\"\" HSPACE=\"0\" VSPACE=\"0\">",
        joined(imagePieces(image, H5)), "<img src=\"a.png\" alt=\"\">");
    image.alt = QStringLiteral("A \"b\"");
    image.width = 20;
    image.height = 10;
    image.border = 1;
    image.horizontalSpacing = 2;
    image.verticalSpacing = 3;
    image.alignment = ImageAlignment::Middle;
    // HTML5 keeps width and height as attributes and moves the rest into style: border 1 becomes
    // "1px solid", horizontal spacing 2 becomes 2px left and right margins, vertical spacing 3
    // becomes 3px top and bottom margins, and Middle becomes vertical-align.
    row("picture with every field", joined(imagePieces(image)),
        "<IMG SRC=\"a.png\" BORDER=\"1\" HEIGHT=\"10\" WIDTH=\"20\" ALT=\"A &quot;b&quot;\" HSPACE=\"2\" VSPACE=\"3\" "
        "ALIGN=\"middle\">",
        joined(imagePieces(image, H5)),
        "<img src=\"a.png\" alt=\"A &quot;b&quot;\" width=\"20\" height=\"10\" style=\"border: 1px solid; "
        "margin-left: 2px; margin-right: 2px; margin-top: 3px; margin-bottom: 3px; vertical-align: middle\">");
    ImageMapFields map{QStringLiteral("m"), QStringLiteral("p.png"),
                       {circleArea(1, 2, 3, QStringLiteral("a.htm"))}};
    // The HTML5 map is built from areas made with H5, so the rectangle's shape is "rect" and each
    // area copies its href into alt; the picture gets an empty alt.
    ImageMapFields map5{QStringLiteral("m"), QStringLiteral("p.png"),
                        {circleArea(1, 2, 3, QStringLiteral("a.htm"), H5),
                         rectangleArea(0, 0, 4, 5, QStringLiteral("b\".htm"), H5)}};
    // Each area line ends with CRLF before the closing map tag.
    row("image map", imageMapFragment(map),
        "<MAP NAME=\"m\"><AREA SHAPE=\"CIRCLE\" COORDS=\"1,2,3\" HREF=\"a.htm\">\r\n</MAP><IMG SRC=\"p.png\" "
        "USEMAP=\"#m\">",
        imageMapFragment(map5, H5),
        "<map name=\"m\"><area shape=\"circle\" coords=\"1,2,3\" href=\"a.htm\" alt=\"a.htm\">\r\n"
        "<area shape=\"rect\" coords=\"0,0,4,5\" href=\"b&quot;.htm\" alt=\"b&quot;.htm\">\r\n"
        "</map><img src=\"p.png\" alt=\"\" usemap=\"#m\">");
    EmbedFields sound;
    sound.file = QStringLiteral("s.mp3");
    // HTML5 writes an audio element; at defaults loop is on and the panel shows, giving loop and
    // controls, while classic writes a fixed size and console.
    row("sound at its defaults", joined(embedPieces(sound)),
        "<EMBED SRC=\"s.mp3\" LOOP=true WIDTH=145 HEIGHT=60 CONTROLS=largeconsole>", joined(embedPieces(sound, H5)),
        "<audio src=\"s.mp3\" controls loop></audio>");
    sound.loop = false;
    sound.autostart = true;
    sound.hidePanel = true;
    // Hiding the panel drops controls in HTML5, and autostart becomes autoplay.
    row("hidden sound that starts by itself", joined(embedPieces(sound)),
        "<EMBED SRC=\"s.mp3\" AUTOSTART=true HIDDEN=true>", joined(embedPieces(sound, H5)),
        "<audio src=\"s.mp3\" autoplay></audio>");

    // Font, rule, metadata, style sheet
    FontFields font;
    // Size 1 maps to x-small, and the face sits in single quotes inside the style.
    row("font at its defaults", fontFragment(font, "x"), "<FONT COLOR=\"#000000\" SIZE=1 FACE=\"Arial\">x</FONT>",
        fontFragment(font, "x", H5),
        "<span style=\"font-size: x-small; font-family: 'Arial'; color: #000000\">x</span>");
    font.size = 7;
    font.face = QStringLiteral("Bad\"; } body { x");
    // Size 7 maps to xxx-large; the double quote in the face becomes &quot; in both writers, and
    // the braces stay inside the single-quoted family name.
    row("font with a hostile face", fontFragment(font, "x"),
        "<FONT COLOR=\"#000000\" SIZE=7 FACE=\"Bad&quot;; } body { x\">x</FONT>", fontFragment(font, "x", H5),
        "<span style=\"font-size: xxx-large; font-family: 'Bad&quot;; } body { x'; color: #000000\">x</span>");
    RuleFields rule;
    // HTML5 writes the rule colour as both color and background-color and the size as a height in
    // px.
    row("rule at its defaults", joined(rulePieces(rule)), "<HR WIDTH=100% size=1 COLOR=\"#000000\">",
        joined(rulePieces(rule, H5)),
        "<hr style=\"width: 100%; height: 1px; color: #000000; background-color: #000000\">");
    rule.shaded = false;
    rule.width = 0;
    // Turning shading off adds NOSHADE in classic markup and border-style: solid in HTML5; width 0
    // still writes 0%.
    row("rule without shade", joined(rulePieces(rule)), "<HR WIDTH=0% size=1 COLOR=\"#000000\" NOSHADE>",
        joined(rulePieces(rule, H5)),
        "<hr style=\"width: 0%; height: 1px; color: #000000; background-color: #000000; border-style: solid\">");
    MetatagsFields meta{QStringLiteral("A \"d\""), QStringLiteral("k"), QString()};
    // Each META line ends with CRLF; HTML5 lower-cases the names, and an empty author still writes
    // an empty content.
    row("metadata", metatagsFragment(meta),
        "<META NAME=\"Description\" CONTENT=\"A &quot;d&quot;\">\r\n<META NAME=\"Keywords\" CONTENT=\"k\">\r\n"
        "<META NAME=\"Author\" CONTENT=\"\">\r\n",
        metatagsFragment(meta, H5),
        "<meta name=\"description\" content=\"A &quot;d&quot;\">\r\n<meta name=\"keywords\" content=\"k\">\r\n"
        "<meta name=\"author\" content=\"\">\r\n");
    QVERIFY(styleSheetSample().startsWith(QLatin1String("\r\n<style type=\"text/css\">")));
    // The classic sample starts with a break and a type attribute, the HTML5 one with a bare style
    // tag.
    QVERIFY(styleSheetSample(H5).startsWith(QLatin1String("<style>\r\n  body {")));

    // Forms
    FormFields form;
    form.method = FormFields::Method::Post;
    form.encoding = FormFields::Encoding::Text;
    // HTML5 lower-cases and quotes the method.
    row("form", joined(formPieces(form, "x")),
        "<FORM ACTION=\"http://www.example.com\" METHOD=POST ENCTYPE=\"text/plain\">x</FORM>",
        joined(formPieces(form, "x", H5)),
        "<form action=\"http://www.example.com\" method=\"post\" enctype=\"text/plain\">x</form>");
    form.action.clear();
    // An empty action stays as ACTION="" in classic markup but is left out in HTML5.
    row("form without an action", joined(formPieces(form, "x")), "<FORM ACTION=\"\" METHOD=POST ENCTYPE=\"text/plain\">x</FORM>",
        joined(formPieces(form, "x", H5)), "<form method=\"post\" enctype=\"text/plain\">x</form>");
    TextBoxFields box{true, QStringLiteral("pw"), QStringLiteral("a\"b"), 8, 10};
    // The fields' 8 and 10 land as MAXLENGTH=8 and SIZE=10, which HTML5 quotes.
    row("password box", textBoxFragment(box),
        "<INPUT TYPE=\"PASSWORD\" NAME=\"pw\" SIZE=10 MAXLENGTH=8 VALUE=\"a&quot;b\">", textBoxFragment(box, H5),
        "<input type=\"password\" name=\"pw\" size=\"10\" maxlength=\"8\" value=\"a&quot;b\">");
    TextAreaFields area{QString(), 3, 20, QStringLiteral("a\n</textarea> & b")};
    // Both writers turn the newline into CRLF; only HTML5 escapes the content, writing &lt; and
    // &amp; but leaving >, and drops the empty name.
    row("text area", joined(textAreaPieces(area)),
        "<TEXTAREA NAME=\"\" COLS=20 ROWS=3>a\r\n</textarea> & b</TEXTAREA>", joined(textAreaPieces(area, H5)),
        "<textarea cols=\"20\" rows=\"3\">a\r\n&lt;/textarea> &amp; b</textarea>");
    row("reset button", formButtonFragment({true, QStringLiteral("Again")}),
        "<INPUT TYPE=\"RESET\" VALUE=\"Again\">", formButtonFragment({true, QStringLiteral("Again")}, H5),
        "<input type=\"reset\" value=\"Again\">");
    row("hidden field", hiddenFieldFragment({QStringLiteral("n"), QStringLiteral("v")}),
        "<INPUT TYPE=\"hidden\" NAME=\"n\" VALUE=\"v\">",
        hiddenFieldFragment({QStringLiteral("n"), QStringLiteral("v")}, H5),
        "<input type=\"hidden\" name=\"n\" value=\"v\">");
    ChoiceInputFields check{ChoiceInputFields::Kind::Checkbox, QStringLiteral("c"), QStringLiteral("1"), true};
    row("checked checkbox", joined(choiceInputPieces(check)),
        "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"1\" CHECKED>", joined(choiceInputPieces(check, H5)),
        "<input type=\"checkbox\" name=\"c\" value=\"1\" checked>");
    OptionListFields list;
    list.name = QStringLiteral("l");
    list.multiple = true;
    list.options = {optionLine(QStringLiteral("a"), QStringLiteral("A"))};
    OptionListFields list5 = list;
    list5.options = {optionLine(QStringLiteral("a"), QStringLiteral("A<"), H5)};
    // list5 differs only in its H5 option text "A<", which HTML5 escapes and closes with an end
    // tag; size 5 appears in both.
    row("list box", optionListFragment(list),
        "<SELECT NAME=\"l\" SIZE=5 MULTIPLE>\r\n<OPTION VALUE=\"a\">A\r\n</SELECT>", optionListFragment(list5, H5),
        "<select name=\"l\" size=\"5\" multiple>\r\n<option value=\"a\">A&lt;</option>\r\n</select>");
    FileBoxFields file{QStringLiteral("f"), QStringLiteral("x"), 30, 30};
    // HTML5 writes only type and name for a file box, leaving out size, maxlength, value and
    // ENCTYPE.
    row("file box", fileBoxFragment(file),
        "<INPUT TYPE=\"FILE\" NAME=\"f\" SIZE=30 MAXLENGTH=30 VALUE=\"x\" ENCTYPE=\"multipart/form-data\">",
        fileBoxFragment(file, H5), "<input type=\"file\" name=\"f\">");
    FormImageFields button;
    button.image = QStringLiteral("go.png");
    button.align = FormImageFields::Align::Left;
    // HTML5 fills the empty alt with "Submit" and turns Left alignment into float: left.
    row("picture button", joined(formImagePieces(button)),
        "<INPUT TYPE=\"image\" NAME=\"\" SRC=\"go.png\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" ALT=\"\" HSPACE=\"0\" "
        "VSPACE=\"0\" ALIGN=\"left\">",
        joined(formImagePieces(button, H5)), "<input type=\"image\" src=\"go.png\" alt=\"Submit\" style=\"float: left\">");

    // Tables and lists
    TableFields table;
    table.rows = 1;
    table.columns = 1;
    // HTML5 gathers the table attributes into one style and gives each cell its own border in the
    // border colour.
    row("table at its defaults, one cell", tableFragment(table),
        "<TABLE WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" "
        "BORDERCOLORLIGHT=\"#C0C0C0\">\r\n    <TR>\r\n        <TD><!-- Ran:1, Col:1 --></TD>\r\n    </TR>\r\n</TABLE>",
        tableFragment(table, H5),
        "<table style=\"width: 100%; border: 1px solid; border-color: #C0C0C0; background-color: #FFFFFF\">\r\n"
        "    <tr>\r\n        <td style=\"border: 1px solid #C0C0C0\"><!-- Ran:1, Col:1 --></td>\r\n    </tr>\r\n"
        "</table>");
    table.border = 0;
    table.padding = 4;
    table.spacing = 0;
    table.width = 300;
    table.widthPercent = false;
    table.headingRow = true;
    table.title = QStringLiteral("T");
    // Border 0 becomes "border: 0 solid", spacing 0 becomes border-spacing: 0, padding 4 moves
    // onto every cell, and the fixed width 300 is written in px; the heading row adds a TH row
    // above the data row.
    row("table without border, padded, with a heading row", tableFragment(table),
        "<TABLE WIDTH=\"300\" BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"0\" BGCOLOR=\"#FFFFFF\" "
        "BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" BORDERCOLORLIGHT=\"#C0C0C0\">\r\n  <CAPTION>T</CAPTION>\r\n"
        "    <TR>\r\n        <TH><!-- En-t\u00eate --></TH>\r\n    </TR>\r\n    <TR>\r\n"
        "        <TD><!-- Ran:1, Col:1 --></TD>\r\n    </TR>\r\n</TABLE>",
        tableFragment(table, H5),
        "<table style=\"width: 300px; border: 0 solid; border-spacing: 0; background-color: #FFFFFF\">\r\n"
        "  <caption>T</caption>\r\n    <tr>\r\n        <th style=\"padding: 4px\"><!-- En-t\u00eate --></th>\r\n"
        "    </tr>\r\n    <tr>\r\n        <td style=\"padding: 4px\"><!-- Ran:1, Col:1 --></td>\r\n    </tr>\r\n"
        "</table>");
    // Only the first three lines, sections 0 to 2 split on CRLF, are compared; HTML5 replaces
    // centring with auto margins and moves the cell width into the cell's style.
    row("table template 2", tableTemplate(2).section(QLatin1String("\r\n"), 0, 2),
        "<TABLE width=\"58%\" border=\"1\" align=\"center\">\r\n  <TR> \r\n    <TD rowspan=\"3\" width=\"36%\">&nbsp;</TD>",
        tableTemplate(2, H5).section(QLatin1String("\r\n"), 0, 2),
        "<table style=\"width: 58%; border: 1px solid; margin-left: auto; margin-right: auto\">\r\n  <tr> \r\n"
        "    <td rowspan=\"3\" style=\"border: 1px solid; width: 36%\">&nbsp;</td>");
    ListFields letters{ListFields::Kind::Letters, 2};
    // Classic list items are empty LI tags; HTML5 quotes the type and fills and closes each item
    // with placeholder text.
    row("lettered list", listFragment(letters), "<OL TYPE=A>\r\n  <LI>\r\n  <LI>\r\n</OL>\r\n",
        listFragment(letters, H5),
        "<ol type=\"A\">\r\n  <li>\u00c9l\u00e9ment</li>\r\n  <li>\u00c9l\u00e9ment</li>\r\n</ol>\r\n");
    OptionListFields empty;
    empty.scrolling = true;
    // With no options, HTML5 still writes one placeholder option while classic writes none.
    row("scrolling list without options", optionListFragment(empty), "<SELECT NAME=\"\">\r\n</SELECT>",
        optionListFragment(empty, H5), "<select>\r\n<option value=\"\">\u00c9l\u00e9ment</option>\r\n</select>");
    ListFields definitions{ListFields::Kind::Definition, 1};
    // The definition list output differs only in case.
    row("definition list", listFragment(definitions), "<DL>\r\n  <DT>\u00c9l\u00e9ment<DD>Description\r\n</DL>\r\n",
        listFragment(definitions, H5), "<dl>\r\n  <dt>\u00c9l\u00e9ment<dd>Description\r\n</dl>\r\n");
}

void TestHtml5Fragments::bothWriters()
{
    QFETCH(QString, classic);
    QFETCH(QString, expectedClassic);
    QFETCH(QString, html5);
    QFETCH(QString, expectedHtml5);
    QCOMPARE(classic, expectedClassic);
    QCOMPARE(html5, expectedHtml5);
}

void TestHtml5Fragments::tableTemplatesAreValidHtml5()
{
    // Every template in a page of its own: HTML Tidy's HTML5 check finds nothing to say.
    for (int i = 1; i <= TableTemplateCount; ++i) {
        // Each template is wrapped in a minimal HTML5 page with doctype, lang and title, so tidy's
        // findings concern the template itself.
        const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>t</title></head>"
                                            "<body>\r\n") +
                             tableTemplate(i, H5) + QStringLiteral("</body></html>\r\n");
        const QList<TidyReport> reports = tidyReports(page.toUtf8(), H5);
        // On failure, the template number and the first report's message are shown.
        QVERIFY2(reports.isEmpty(), qPrintable(QStringLiteral("template %1: %2").arg(i).arg(
                                        reports.isEmpty() ? QString() : reports.first().message)));
        // No HTML5 template may carry a bgcolor attribute.
        QVERIFY(!tableTemplate(i, H5).contains(QLatin1String("bgcolor")));
    }
}

void TestHtml5Fragments::wizardPage()
{
    PageWizardFields f;
    f.html5 = true;
    // The title and author hold characters that must be escaped in the page.
    f.title = QStringLiteral("A </title> test");
    f.author = QStringLiteral("Jo \"J\"");
    f.body.link = Qt::red;
    f.body.backgroundImage = QStringLiteral("b.gif");
    const QString page = pageWizardText(f);
    QCOMPARE(pageKind(page), PageKind::Html5);
    // The HTML5 head starts with a UTF-8 charset and a viewport meta tag.
    QVERIFY(page.contains(QLatin1String("<meta charset=\"utf-8\">\r\n<meta name=\"viewport\"")));
    // The title escapes < but leaves >, as the text area does.
    QVERIFY(page.contains(QLatin1String("<title>A &lt;/title> test</title>")));
    QVERIFY(page.contains(QLatin1String("<meta name=\"author\" content=\"Jo &quot;J&quot;\">")));
    // The red link colour ends up as #FF0000 in an a:link rule inside the style element.
    QVERIFY(page.contains(QLatin1String("<style>\r\n  a:link { color: #FF0000; }\r\n")));
    // Body colours and the background image go into one style attribute; the colours left unset
    // show as #FFFFFF and #000000.
    QVERIFY(page.contains(QLatin1String("<body style=\"background-color: #FFFFFF; background-image: url('b.gif'); "
                                        "color: #000000\">")));
    QVERIFY(page.endsWith(QLatin1String("</body>\r\n</html>\r\n")));
    // The whole page must pass tidy's HTML5 check, and it is printed on failure.
    QVERIFY2(tidyReports(page.toUtf8(), H5).isEmpty(), qPrintable(page));
    // Without the choice the wizard writes the page it always has.
    f.html5 = false;
    QVERIFY(pageWizardText(f).startsWith(QLatin1String("<!DOCTYPE HTML PUBLIC")));
    // An empty title is not allowed in HTML5: the page gets a plain one.
    f.html5 = true;
    f.title.clear();
    QVERIFY(pageWizardText(f).contains(QLatin1String("<title>New page</title>")));
}

QTEST_MAIN(TestHtml5Fragments)
#include "tst_html5fragments.moc"
