// The exact markup of the link, anchor, image, image map, embed and applet dialogs.
#include "dialogs/anchordialog.h"
#include "dialogs/appletdialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"

#include <QTest>

// Checks the exact markup that the link, internal link, anchor, image, image map, embed and applet
// dialog functions build from their field structs, character for character. Each test slot has a
// matching data slot that fills a table of named rows, and the slot fetches the columns by name
// and compares one function call with the expected text. The Q_DECLARE_METATYPE lines let the
// field structs serve as table columns. Some functions return one string, while others return a
// list of pieces, so those tests also check where the text is split.
Q_DECLARE_METATYPE(LinkFields)
Q_DECLARE_METATYPE(ImageFields)
Q_DECLARE_METATYPE(EmbedFields)
Q_DECLARE_METATYPE(AppletFields)

class TestElementFragments : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test runs each slot's "_data" partner first and then runs the slot once per row, so every
    // column name used by QFETCH must match an addColumn name exactly.
    void link_data();
    void link();
    void linkProtocolPrefixes();
    void internalLink_data();
    void internalLink();
    void anchor_data();
    void anchor();
    void image_data();
    void image();
    void imageAlignments_data();
    void imageAlignments();
    void imageMap_data();
    void imageMap();
    void embed_data();
    void embed();
    void applet_data();
    void applet();
};

// Sets just the five link fields the rows vary, so each row is one readable call.
static LinkFields linkWith(const QString &address, bool frameTarget, const QString &target, bool mouseOver,
                           const QString &message)
{
    LinkFields f;
    f.address = address;
    f.frameTarget = frameTarget;
    f.target = target;
    f.mouseOver = mouseOver;
    f.message = message;
    return f;
}

void TestElementFragments::link_data()
{
    QTest::addColumn<LinkFields>("fields");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults, nothing selected") << LinkFields() << ""
                                                << "<A HREF=\"Http://\"></A>";
    QTest::newRow("encloses the selection") << linkWith("Http://example.org/", false, "", false, "") << "here"
                                            << "<A HREF=\"Http://example.org/\">here</A>";
    QTest::newRow("no address") << linkWith("", false, "", false, "") << "x"
                                << "<A HREF=\"\">x</A>";
    // The frame box alone decides whether target is written: with it on, even an empty name gives
    // target="".
    QTest::newRow("empty target") << linkWith("Http://", true, "", false, "") << ""
                                  << "<A HREF=\"Http://\" target=\"\"></A>";
    QTest::newRow("target") << linkWith("page.htm", true, "main", false, "") << "go"
                            << "<A HREF=\"page.htm\" target=\"main\">go</A>";
    QTest::newRow("status message")
        << linkWith("a.htm", false, "", true, "Hello") << "A"
        << "<A HREF=\"a.htm\" OnMouseOver=\"window.status='Hello'; return true;\" "
           "OnMouseOut=\"window.status=''\">A</A>";
    // Attributes always follow the order HREF, target, OnMouseOver, OnMouseOut, separated by
    // single spaces, with no line break inside the tag.
    QTest::newRow("target before message, one line")
        << linkWith("a.htm", true, "top", true, "Go") << "sel"
        << "<A HREF=\"a.htm\" target=\"top\" OnMouseOver=\"window.status='Go'; return true;\" "
           "OnMouseOut=\"window.status=''\">sel</A>";
    // Text typed into the target and message fields is dropped while their boxes are off, so only
    // HREF remains.
    QTest::newRow("hidden fields are not written while their box is off")
        << linkWith("a.htm", false, "top", false, "Go") << ""
        << "<A HREF=\"a.htm\"></A>";
    // The message is a script string: quotes and backslashes must not end it.
    QTest::newRow("apostrophe in the message") << linkWith("a", false, "", true, "l'été") << ""
                                               << "<A HREF=\"a\" OnMouseOver=\"window.status='l\\'été'; "
                                                  "return true;\" OnMouseOut=\"window.status=''\"></A>";
    QTest::newRow("backslash and double quote in the message")
        << linkWith("a", false, "", true, "C:\\ \"x\"") << ""
        << "<A HREF=\"a\" OnMouseOver=\"window.status='C:\\\\ &quot;x&quot;'; return true;\" "
           "OnMouseOut=\"window.status=''\"></A>";
    // The message sits in a script inside an attribute: "&" is written as the attribute's "&amp;",
    // so the script gets the "&" that was typed.
    QTest::newRow("ampersand in the message")
        << linkWith("a", false, "", true, "Tom & Jerry &amp; co") << ""
        << "<A HREF=\"a\" OnMouseOver=\"window.status='Tom &amp; Jerry &amp;amp; co'; return true;\" "
           "OnMouseOut=\"window.status=''\"></A>";
    // Every other field goes in as typed, but for a double quote, which would end the attribute.
    QTest::newRow("other fields: only the double quote escaped")
        << linkWith("a?x=1&y=\"2\"", true, "t'<\"", false, "") << "<b>&\""
        << "<A HREF=\"a?x=1&y=&quot;2&quot;\" target=\"t'<&quot;\"><b>&\"</A>";
    // The selection is copied between the tags unchanged, CRLF included, so a selection over a
    // line break gives a multi-line element.
    QTest::newRow("selection over a line break") << linkWith("Http://", false, "", false, "") << "one\r\ntwo"
                                                 << "<A HREF=\"Http://\">one\r\ntwo</A>";
}

void TestElementFragments::link()
{
    QFETCH(LinkFields, fields);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    // The selection is a separate argument, and the expected strings show it placed between the
    // tags without escaping.
    QCOMPARE(linkFragment(fields, selected), expected);
}

void TestElementFragments::linkProtocolPrefixes()
{
    // Position i in this list must match LinkProtocol(i), because the loop casts the index
    // straight to the enum. Position 0 is the empty prefix, and the seven entries cover the values
    // checked.
    const QStringList expected{"", "Http://", "mailto:", "Ftp://", "News:", "Gopher://", "Telnet://"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(linkProtocolPrefix(LinkProtocol(i)), expected.at(i));
}

void TestElementFragments::internalLink_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    // An empty page gives a same-page reference, so HREF is "#" followed by the anchor.
    QTest::newRow("same page") << ""
                               << "top"
                               << "Up"
                               << "<A HREF=\"#top\">Up</A>";
    QTest::newRow("other page") << "faq.htm"
                                << "q3"
                                << "Question 3"
                                << "<A HREF=\"faq.htm#q3\">Question 3</A>";
    // With page and anchor both empty, the "#" is still written.
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "<A HREF=\"#\"></A>";
    // Page and anchor get their double quotes escaped inside HREF, while the selected text keeps
    // its raw quotes.
    QTest::newRow("quotes in page and anchor") << "a\".htm"
                                               << "b\""
                                               << "\"x\""
                                               << "<A HREF=\"a&quot;.htm#b&quot;\">\"x\"</A>";
}

void TestElementFragments::internalLink()
{
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    // The braces fill the internal link struct with the page first and the anchor second.
    QCOMPARE(internalLinkFragment({page, anchor}, selected), expected);
}

void TestElementFragments::anchor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing selected") << "top"
                                      << ""
                                      << "<A NAME=\"top\"></A>";
    QTest::newRow("a word") << "intro"
                            << "Introduction"
                            << "<A NAME=\"intro\">Introduction</A>";
    QTest::newRow("empty name") << ""
                                << ""
                                << "<A NAME=\"\"></A>";
    // The name is an attribute value, so only its double quotes turn into &quot;.
    QTest::newRow("quote in the name") << "a \"b\""
                                       << "x"
                                       << "<A NAME=\"a &quot;b&quot;\">x</A>";
}

void TestElementFragments::anchor()
{
    QFETCH(QString, name);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    QCOMPARE(anchorFragment({name}, selected), expected);
}

void TestElementFragments::image_data()
{
    QTest::addColumn<ImageFields>("fields");
    QTest::addColumn<QStringList>("expected");
    // Even at their defaults, every numeric attribute and ALT are written, as "0" and "". The
    // first piece runs from "<IMG" through VSPACE, and the last piece is the closing ">".
    QTest::newRow("defaults")
        << ImageFields()
        << QStringList{"<IMG SRC=\"\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" ALT=\"\" HSPACE=\"0\" "
                       "VSPACE=\"0\"",
                       ">"};
    // Shows that a value of 1000000 or 1000 passes through unchanged and that a non-bottom
    // alignment adds a middle piece between the attributes and ">". Attribute order is SRC,
    // BORDER, HEIGHT, WIDTH, ALT, HSPACE, VSPACE.
    ImageFields all;
    all.source = "img/b.gif";
    all.alt = "A \"bird\"";
    all.height = 60;
    all.width = 120;
    all.border = 2;
    all.horizontalSpacing = 5;
    all.verticalSpacing = 1000;
    all.alignment = ImageAlignment::Right;
    QTest::newRow("every field, right")
        << all
        << QStringList{"<IMG SRC=\"img/b.gif\" BORDER=\"2\" HEIGHT=\"60\" WIDTH=\"120\" "
                       "ALT=\"A &quot;bird&quot;\" HSPACE=\"5\" VSPACE=\"1000\"",
                       " ALIGN=\"right\"", ">"};
}

void TestElementFragments::image()
{
    QFETCH(ImageFields, fields);
    QFETCH(QStringList, expected);
    // QStringList equality compares piece by piece, so the row fails if the text is right but
    // split differently.
    QCOMPARE(imagePieces(fields), expected);
}

void TestElementFragments::imageAlignments_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("attribute");
    // Index i must match ImageAlignment(i). Index 0 is bottom, which writes no ALIGN, so its entry
    // is empty and its row is named "bottom".
    const char *values[] = {"",          "middle",    "top",      "left",   "right",
                            "absmiddle", "absbottom", "baseline", "texttop"};
    // The loop count of 9 must equal the number of entries in values.
    for (int i = 0; i < 9; ++i)
        QTest::addRow("%s", i ? values[i] : "bottom")
            << i << (i ? QStringLiteral(" ALIGN=\"%1\"").arg(QLatin1String(values[i])) : QString());
}

void TestElementFragments::imageAlignments()
{
    QFETCH(int, alignment);
    QFETCH(QString, attribute);
    ImageFields f;
    // All other fields keep their defaults, so the head piece must equal that of a default
    // ImageFields.
    f.alignment = ImageAlignment(alignment);
    const QStringList pieces = imagePieces(f);
    QCOMPARE(imageAlignmentAttribute(f.alignment), attribute);
    // Bottom writes no attribute and so one piece less.
    QCOMPARE(pieces.size(), attribute.isEmpty() ? 2 : 3);
    // Joining the pieces must give the default head, then the alignment attribute, then ">", which
    // proves that alignment changes only the middle piece.
    QCOMPARE(pieces.join(QString()), imagePieces(ImageFields()).constFirst() + attribute + ">");
}

void TestElementFragments::imageMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<QString>("expected");
    // With no areas there is no line break, so MAP, its end tag and IMG share one line. USEMAP is
    // always "#" plus the map name.
    QTest::newRow("no areas, one line")
        << "m"
        << "map.gif" << QStringList() << "<MAP NAME=\"m\"></MAP><IMG SRC=\"map.gif\" USEMAP=\"#m\">";
    // An empty name still gives USEMAP="#".
    QTest::newRow("empty name") << ""
                                << "" << QStringList() << "<MAP NAME=\"\"></MAP><IMG SRC=\"\" USEMAP=\"#\">";
    // Each area ends with CRLF, so </MAP> starts a new line, and IMG follows </MAP> directly.
    QTest::newRow("a circle")
        << "nav"
        << "n.png" << QStringList{circleArea(10, 20, 5, "a.htm")}
        << "<MAP NAME=\"nav\"><AREA SHAPE=\"CIRCLE\" COORDS=\"10,20,5\" HREF=\"a.htm\">\r\n"
           "</MAP><IMG SRC=\"n.png\" USEMAP=\"#nav\">";
    // Traced: n areas give n+1 lines; here two areas give three lines, in the order the areas were
    // listed.
    QTest::newRow("two areas, three lines")
        << "nav"
        << "n.png" << QStringList{circleArea(10, 20, 5, "a.htm"), rectangleArea(0, 0, 50, 40, "b.htm")}
        << "<MAP NAME=\"nav\"><AREA SHAPE=\"CIRCLE\" COORDS=\"10,20,5\" HREF=\"a.htm\">\r\n"
           "<AREA SHAPE=\"RECT\" COORDS=\"0,0,50,40\" HREF=\"b.htm\">\r\n"
           "</MAP><IMG SRC=\"n.png\" USEMAP=\"#nav\">";
    // Corners are written as entered, even the wrong way round.
    QTest::newRow("rectangle unsorted")
        << "r"
        << "" << QStringList{rectangleArea(90, 80, 10, 5, "")}
        << "<MAP NAME=\"r\"><AREA SHAPE=\"RECT\" COORDS=\"90,80,10,5\" HREF=\"\">\r\n"
           "</MAP><IMG SRC=\"\" USEMAP=\"#r\">";
    // Double quotes are escaped in the name, the picture and each area address. The name's escaped
    // form also appears in USEMAP.
    QTest::newRow("quotes in name, picture and addresses")
        << "m\""
        << "a\".gif" << QStringList{circleArea(1, 2, 3, "c\".htm"), rectangleArea(1, 2, 3, 4, "r\".htm")}
        << "<MAP NAME=\"m&quot;\"><AREA SHAPE=\"CIRCLE\" COORDS=\"1,2,3\" HREF=\"c&quot;.htm\">\r\n"
           "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"r&quot;.htm\">\r\n"
           "</MAP><IMG SRC=\"a&quot;.gif\" USEMAP=\"#m&quot;\">";
    // Coordinates are written as plain decimal digits with no grouping, even at a million.
    QTest::newRow("largest values")
        << "big"
        << "x" << QStringList{circleArea(1000000, 1000000, 100000, "#")}
        << "<MAP NAME=\"big\"><AREA SHAPE=\"CIRCLE\" COORDS=\"1000000,1000000,100000\" "
           "HREF=\"#\">\r\n</MAP><IMG SRC=\"x\" USEMAP=\"#big\">";
}

void TestElementFragments::imageMap()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QStringList, areas);
    QFETCH(QString, expected);
    // The braces fill the image map struct in the order name, source, areas.
    QCOMPARE(imageMapFragment({name, source, areas}), expected);
}

static EmbedFields embedWith(const QString &file, bool loop, bool autostart, bool bigPanel, bool hidePanel)
{
    // Brace order is file, loop, autostart, bigPanel, hidePanel, matching the parameters.
    return {file, loop, autostart, bigPanel, hidePanel};
}

void TestElementFragments::embed_data()
{
    QTest::addColumn<EmbedFields>("fields");
    QTest::addColumn<QStringList>("expected");
    // Traced: the expected pieces show a default EmbedFields with loop on, autostart off, the big
    // panel and the panel shown. Each attribute is its own piece, and the panel size is one piece
    // of width, height and controls.
    QTest::newRow("defaults") << EmbedFields()
                              << QStringList{"<EMBED SRC=\"\"", " LOOP=true",
                                             " WIDTH=145 HEIGHT=60 CONTROLS=largeconsole", ">"};
    // Loop off writes no LOOP attribute at all rather than LOOP=false. Hiding the panel puts
    // HIDDEN in place of the size piece.
    QTest::newRow("once, autostart, no panel")
        << embedWith("song.mid", false, true, true, true)
        << QStringList{"<EMBED SRC=\"song.mid\"", " AUTOSTART=true", " HIDDEN=true", ">"};
    // The small panel keeps WIDTH=145 but drops HEIGHT from 60 to 16.
    QTest::newRow("small panel") << embedWith("a.wav", true, false, false, false)
                                 << QStringList{"<EMBED SRC=\"a.wav\"", " LOOP=true",
                                                " WIDTH=145 HEIGHT=16 CONTROLS=largeconsole", ">"};
    // With hidePanel on, the size piece is left out whatever bigPanel says. The piece order stays
    // LOOP, AUTOSTART, then HIDDEN or size.
    QTest::newRow("hidden panel ignores its size")
        << embedWith("a.wav", true, true, false, true)
        << QStringList{"<EMBED SRC=\"a.wav\"", " LOOP=true", " AUTOSTART=true", " HIDDEN=true", ">"};
    QTest::newRow("quote in the file")
        << embedWith("a\".wav", false, false, true, false)
        << QStringList{"<EMBED SRC=\"a&quot;.wav\"", " WIDTH=145 HEIGHT=60 CONTROLS=largeconsole", ">"};
    QTest::newRow("once, big panel") << embedWith("a.wav", false, false, true, false)
                                     << QStringList{"<EMBED SRC=\"a.wav\"",
                                                    " WIDTH=145 HEIGHT=60 CONTROLS=largeconsole", ">"};
}

void TestElementFragments::embed()
{
    QFETCH(EmbedFields, fields);
    QFETCH(QStringList, expected);
    // Compared as a list, so the boundaries between pieces are checked too.
    QCOMPARE(embedPieces(fields), expected);
}

void TestElementFragments::applet_data()
{
    QTest::addColumn<AppletFields>("fields");
    QTest::addColumn<QString>("expected");
    // CODEBASE, CODE, ALT and NAME are always written, even when empty, while HEIGHT and WIDTH at
    // their defaults write nothing. The opening tag ends with CRLF before </APPLET>.
    QTest::newRow("all empty") << AppletFields()
                               << "<APPLET CODEBASE=\"\" CODE=\"\" ALT=\"\" NAME=\"\">\r\n</APPLET>";
    AppletFields two;
    two.code = "Clock.class";
    two.height = 100;
    // Parameters are written in list order, each as one PARAM line ending with CRLF.
    two.parameters = {appletParameter("speed", "2"), appletParameter("color", "#FF0000")};
    QTest::newRow("height only, two parameters")
        << two
        << "<APPLET CODEBASE=\"\" CODE=\"Clock.class\" ALT=\"\" NAME=\"\" HEIGHT=\"100\">\r\n"
           "<PARAM NAME=\"speed\" VALUE=\"2\">\r\n<PARAM NAME=\"color\" VALUE=\"#FF0000\">\r\n</APPLET>";
    AppletFields every;
    every.code = "classes/Ticker.class";
    every.base = "http://example.org/java/";
    every.name = "ticker";
    every.alt = "A ticker";
    // A height of -5 is still written, so only the default size is left out and the sign is not
    // checked. HEIGHT precedes WIDTH.
    every.height = -5;
    every.width = 300;
    QTest::newRow("attribute order, negative size")
        << every
        << "<APPLET CODEBASE=\"http://example.org/java/\" CODE=\"classes/Ticker.class\" ALT=\"A ticker\" "
           "NAME=\"ticker\" HEIGHT=\"-5\" WIDTH=\"300\">\r\n</APPLET>";
    AppletFields widthOnly;
    widthOnly.width = 40;
    // An empty parameter still produces a PARAM line with empty NAME and VALUE.
    widthOnly.parameters = {appletParameter("", ""), appletParameter("q", "\"x\"")};
    QTest::newRow("width only, empty and quoted parameters")
        << widthOnly
        << "<APPLET CODEBASE=\"\" CODE=\"\" ALT=\"\" NAME=\"\" WIDTH=\"40\">\r\n<PARAM NAME=\"\" "
           "VALUE=\"\">\r\n"
           "<PARAM NAME=\"q\" VALUE=\"&quot;x&quot;\">\r\n</APPLET>";
    AppletFields quoted;
    quoted.code = "C\".class";
    quoted.base = "b\"";
    quoted.name = "n\"";
    // The typed "&amp;" stays "&amp;": here only double quotes are escaped, unlike the link
    // message, where "&" also becomes "&amp;".
    quoted.alt = "say \"hi\" &amp;";
    quoted.parameters = {appletParameter("p\"", "v")};
    QTest::newRow("quotes in every field")
        << quoted
        << "<APPLET CODEBASE=\"b&quot;\" CODE=\"C&quot;.class\" ALT=\"say &quot;hi&quot; &amp;\" "
           "NAME=\"n&quot;\">\r\n<PARAM NAME=\"p&quot;\" VALUE=\"v\">\r\n</APPLET>";
}

void TestElementFragments::applet()
{
    QFETCH(AppletFields, fields);
    QFETCH(QString, expected);
    // appletFragment returns one string, with line breaks embedded, rather than pieces.
    QCOMPARE(appletFragment(fields), expected);
}

// Builds main without creating a QApplication, so every function tested here runs without an
// application object.
QTEST_APPLESS_MAIN(TestElementFragments)
#include "tst_elementfragments.moc"
