/*
 * Data-driven checks of how Html5Markup turns classic start and end tags into HTML5 elements with
 * a style attribute, how it escapes text for attribute values, addresses and CSS strings, and how
 * it parses attribute lists. Each _data slot fills a table whose rows QTest feeds one at a time
 * into the slot of the same name, which reads them back with QFETCH. Further slots check the HTML5
 * body tag and its link-colour rules, and the TextEdit that places those rules in the head's style
 * element. The last slot checks how checkMarkup judges the same classic markup under each doctype.
 */
#include "document/bodytag.h"
#include "document/html5markup.h"
#include "document/pagecheck.h"
#include "document/tagcommands.h"

#include <QTest>

using Html5Markup::Attributes;

// Registering both types lets QTest table columns and QFETCH carry them, since addColumn and
// QFETCH need a known metatype.
Q_DECLARE_METATYPE(Attributes)
Q_DECLARE_METATYPE(BodyTag)

// The one table from classic markup to HTML5 and CSS, the escaping of typed values for a
// style declaration, and the head's single style element.
class TestHtml5Markup : public QObject
{
    Q_OBJECT

  private slots:
    void startTag_data();
    void startTag();
    void attributeValue_data();
    void attributeValue();
    void cssString_data();
    void cssString();
    void convertTags_data();
    void convertTags();
    void parseAttributes();
    void bodyTag_data();
    void bodyTag();
    void headStyleEdit_data();
    void headStyleEdit();
    void headStyleEditTwiceKeepsOneSheet();
    void pageCheckFollowsTheKind();
};

void TestHtml5Markup::startTag_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<Attributes>("attributes");
    QTest::addColumn<QString>("expected");

    // Wrapping the braced pairs in this lambda gives each row a real Attributes value to stream,
    // which a bare braced list could not be.
    auto a = [](std::initializer_list<QPair<QString, QString>> list) { return Attributes(list); };
    // The face list quotes only the first name and leaves the generic family bare, and size 3
    // becomes the keyword medium.
    QTest::newRow("font sizes and face")
        << "FONT" << a({{"size", "3"}, {"face", "Arial, sans-serif"}, {"color", "#FF0000"}})
        << "<span style=\"font-size: medium; font-family: 'Arial', sans-serif; color: #FF0000\">";
    // Sizes past 7 give the same keyword as 7, so 9 yields xxx-large.
    QTest::newRow("font size 7 and beyond")
        << "font" << a({{"size", "9"}}) << "<span style=\"font-size: xxx-large\">";
    // A signed size is relative, so -1 yields small, one step below the medium that size 3 gives.
    QTest::newRow("relative font size") << "font" << a({{"size", "-1"}}) << "<span style=\"font-size: small\">";
    QTest::newRow("centre") << "CENTER" << a({}) << "<div style=\"text-align: center\">";
    QTest::newRow("strike") << "STRIKE" << a({}) << "<s>";
    // Attribute names match in any case, and the value is lower-cased in the declaration.
    QTest::newRow("division aligned") << "div" << a({{"ALIGN", "RIGHT"}}) << "<div style=\"text-align: right\">";
    QTest::newRow("align none dropped") << "td" << a({{"align", "none"}}) << "<td>";
    // Presentation attributes become declarations, with border 2 as "2px solid" and align center
    // as automatic side margins, while bordercolordark leaves no trace. Kept attributes such as
    // summary are written before the style.
    QTest::newRow("table")
        << "table"
        << a({{"width", "75%"}, {"border", "2"}, {"align", "center"}, {"cellspacing", "0"}, {"bgcolor", "white"},
              {"bordercolordark", "#000000"}, {"summary", "kept"}})
        << "<table summary=\"kept\" style=\"width: 75%; border: 2px solid; margin-left: auto; margin-right: auto; "
           "border-spacing: 0; background-color: white\">";
    // An empty alt keeps its ="" in the output, unlike a bare attribute; hspace 3 fills both side
    // margins.
    QTest::newRow("picture")
        << "img"
        << a({{"src", "a.png"}, {"alt", ""}, {"width", "20"}, {"border", "1"}, {"hspace", "3"}, {"align", "left"}})
        << "<img src=\"a.png\" alt=\"\" width=\"20\" style=\"border: 1px solid; margin-left: 3px; margin-right: "
           "3px; float: left\">";
    QTest::newRow("picture aligned in the text")
        << "img" << a({{"align", "absmiddle"}}) << "<img style=\"vertical-align: middle\">";
    // The bare noshade becomes a solid border style, and size becomes a pixel height.
    QTest::newRow("rule without shade")
        << "hr" << a({{"size", "2"}, {"noshade", QString()}})
        << "<hr style=\"height: 2px; border-style: solid\">";
    QTest::newRow("bullets") << "ul" << a({{"type", "SQUARE"}}) << "<ul style=\"list-style-type: square\">";
    // An ol keeps type as an attribute, while ul (row above) turns it into list-style-type.
    QTest::newRow("ordered list keeps its type") << "ol" << a({{"type", "A"}}) << "<ol type=\"A\">";
    QTest::newRow("anchor name becomes id") << "A" << a({{"NAME", "top"}}) << "<a id=\"top\">";
    // A null value writes the attribute bare, as with controls here.
    QTest::newRow("boolean attribute") << "audio" << a({{"src", "s.mp3"}, {"controls", QString()}})
                                       << "<audio src=\"s.mp3\" controls>";
    QTest::newRow("quote in an attribute") << "img" << a({{"alt", "say \"hi\""}}) << "<img alt=\"say &quot;hi&quot;\">";
    // The face goes through cssString, and its double quote then becomes &quot; through attribute
    // escaping, so the value stays one quoted name.
    QTest::newRow("typed face cannot end the declaration")
        << "font" << a({{"face", "X; color: red\"}"}})
        << "<span style=\"font-family: 'X; color: red&quot;}'\">";
    // Characters that could close the declaration or the tag (; : " < >) are stripped from a
    // colour, not escaped.
    QTest::newRow("typed colour cannot end the declaration")
        << "font" << a({{"color", "red; background: url(x)\"><script>"}})
        << "<span style=\"color: red background url(x)script\">";
    // The address first has its blank encoded as %20, then is put in a single-quoted CSS string
    // where the apostrophe gets a backslash.
    QTest::newRow("background picture")
        << "body" << a({{"background", "it's here.png"}, {"bgproperties", "fixed"}})
        << "<body style=\"background-image: url('it\\'s%20here.png'); background-attachment: fixed\">";
    QTest::newRow("extra style first")
        << "td" << a({{"width", "36%"}}) << "<td style=\"border: 1px solid; width: 36%\">";
}

void TestHtml5Markup::startTag()
{
    QFETCH(QString, element);
    QFETCH(Attributes, attributes);
    QFETCH(QString, expected);
    // Only the row tagged "extra style first" passes extra declarations; every other row passes an
    // empty string, so one slot covers both forms of the call.
    const QString extra = QLatin1String(QTest::currentDataTag()) == QLatin1String("extra style first")
                              ? QStringLiteral("border: 1px solid")
                              : QString();
    QCOMPARE(Html5Markup::startTag(element, attributes, extra), expected);
}

void TestHtml5Markup::attributeValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "a b" << "a b" << "a%20b";
    QTest::newRow("quote") << "say \"hi\"" << "say &quot;hi&quot;" << "say%20&quot;hi&quot;";
    // Bare ampersands become &amp; in both forms, and urlValue also encodes each blank as %20.
    QTest::newRow("bare ampersands") << "?a=1&b=2 & c" << "?a=1&amp;b=2 &amp; c" << "?a=1&amp;b=2%20&amp;%20c";
    // Without a closing semicolon, "&lang" is not kept as a reference.
    QTest::newRow("legacy entity name without semicolon") << "x&lang=en" << "x&amp;lang=en" << "x&amp;lang=en";
    QTest::newRow("references typed stay") << "&eacute;&#233;&#xE9;" << "&eacute;&#233;&#xE9;"
                                           << "&eacute;&#233;&#xE9;";
    // A reference with no name or digits, or one starting with a digit, counts as bare text and is
    // escaped.
    QTest::newRow("unfinished references") << "&#;&#x;&;&9;" << "&amp;#;&amp;#x;&amp;;&amp;9;"
                                           << "&amp;#;&amp;#x;&amp;;&amp;9;";
    QTest::newRow("ampersand at the end") << "a&" << "a&amp;" << "a&amp;";
    // Only urlValue trims the blanks round the value; attributeValue keeps them.
    QTest::newRow("blanks round an address") << " x.htm " << " x.htm " << "x.htm";
}

void TestHtml5Markup::attributeValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, address);
    QCOMPARE(Html5Markup::attributeValue(typed), value);
    QCOMPARE(Html5Markup::urlValue(typed), address);
}

void TestHtml5Markup::cssString_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Times New Roman" << "'Times New Roman'";
    QTest::newRow("semicolon and brace stay inside") << "a;}b" << "'a;}b'";
    QTest::newRow("single quote") << "it's" << "'it\\'s'";
    QTest::newRow("backslash") << "a\\b" << "'a\\\\b'";
    // Control characters become CSS hex escapes followed by a space. For "a\nb" the result is "\a
    // b"; without the space, "\ab" would be read as the single code point 0xAB, because b is a hex
    // digit.
    QTest::newRow("line break") << "a\nb" << "'a\\a b'";
    QTest::newRow("carriage return and tab") << "a\r\tb" << "'a\\d \\9 b'";
    // A double quote stays raw in the CSS string; the attribute escaping applied afterwards turns
    // it into &quot;.
    QTest::newRow("double quote left for the attribute") << "a\"b" << "'a\"b'";
    QTest::newRow("empty") << "" << "''";
}

void TestHtml5Markup::cssString()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(Html5Markup::cssString(typed), expected);
}

void TestHtml5Markup::convertTags_data()
{
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("html5");
    QTest::newRow("font size") << "<FONT SIZE=\"+5\">" << "<span style=\"font-size: xxx-large\">";
    QTest::newRow("div align") << "<DIV ALIGN=\"LEFT\">" << "<div style=\"text-align: left\">";
    // An unquoted value is read up to the closing bracket and written back quoted.
    QTest::newRow("unquoted") << "<OL TYPE=I>" << "<ol type=\"I\">";
    // An element with no HTML5 counterpart converts to an empty string, which drops the tag.
    QTest::newRow("blink has no element") << "<BLINK>" << "";
    QTest::newRow("applet has no element") << "<APPLET CODE=\"x\">" << "";
    QTest::newRow("end of font") << "</FONT>" << "</span>";
    QTest::newRow("end of centre") << "</CENTER>" << "</div>";
    QTest::newRow("end of heading") << "</H1>" << "</h1>";
}

void TestHtml5Markup::convertTags()
{
    QFETCH(QString, classic);
    QFETCH(QString, html5);
    // A leading "</" decides which converter the row goes to, so start and end tags share one
    // table.
    if (classic.startsWith(QLatin1String("</")))
        QCOMPARE(Html5Markup::convertEndTag(classic), html5);
    else
        QCOMPARE(Html5Markup::convertStartTag(classic), html5);
}

void TestHtml5Markup::parseAttributes()
{
    // The tag name is skipped; names are lower-cased while values keep their case, and single
    // quotes let a value hold double quotes.
    const Attributes parsed =
        Html5Markup::parseAttributes(u"<TD ROWSPAN=2 width=\"36%\" nowrap Title='a \"b\"' empty=\"\">");
    const Attributes expected{{"rowspan", "2"},
                              {"width", "36%"},
                              {"nowrap", QString()},
                              {"title", "a \"b\""},
                              {"empty", ""}};
    QCOMPARE(parsed, expected);
    // Index 2 is nowrap, which has no value and so is null; index 4 is an explicit empty value,
    // which is not null. Callers use this to write one bare and the other as ="".
    QVERIFY(parsed.at(2).second.isNull());
    QVERIFY(!parsed.at(4).second.isNull());
    // Text that starts directly with an attribute parses the same way, with no tag name to skip.
    QCOMPARE(Html5Markup::parseAttributes(u"colspan=\"2\" rowspan=\"3\""),
             (Attributes{{"colspan", "2"}, {"rowspan", "3"}}));
}

void TestHtml5Markup::bodyTag_data()
{
    QTest::addColumn<BodyTag>("tag");
    QTest::addColumn<QString>("html5");
    QTest::addColumn<QStringList>("rules");
    // The default BodyTag yields white background and black text in the style, while the link
    // colours go to separate a:link, a:visited and a:active rules.
    QTest::newRow("defaults") << BodyTag() << "<body style=\"background-color: #FFFFFF; color: #000000\">"
                              << QStringList{"a:link { color: #0000FF; }", "a:visited { color: #000080; }",
                                             "a:active { color: #800080; }"};
    BodyTag t;
    t.background = QColor(0x10, 0x20, 0x30);
    t.backgroundImage = QStringLiteral("tile.gif");
    t.text = Qt::white;
    t.link = Qt::red;
    // The watermark flag becomes background-attachment fixed. A zero margin is written as a plain
    // 0, while 24 becomes 24px.
    t.watermark = true;
    t.topMargin = 0;
    t.leftMargin = 24;
    QTest::newRow("everything") << t
                                << "<body style=\"background-color: #102030; background-image: url('tile.gif'); "
                                   "color: #FFFFFF; background-attachment: fixed; margin-top: 0; margin-left: 24px\">"
                                << QStringList{"a:link { color: #FF0000; }", "a:visited { color: #000080; }",
                                               "a:active { color: #800080; }"};
}

void TestHtml5Markup::bodyTag()
{
    QFETCH(BodyTag, tag);
    QFETCH(QString, html5);
    QFETCH(QStringList, rules);
    QCOMPARE(bodyTagText(tag, PageKind::Html5), html5);
    // For an HTML5 page, bodyTagPieces returns a single piece equal to the full tag text.
    QCOMPARE(bodyTagPieces(tag, PageKind::Html5), QStringList{html5});
    // Only the link colour was changed in the second row, so only a:link differs from the
    // defaults.
    QCOMPARE(linkColourRules(tag), rules);
    // The classic tag is the classic writer's, whatever the HTML5 one does.
    QVERIFY(bodyTagText(tag).startsWith(QLatin1String("<BODY BGCOLOR=\"")));
}

void TestHtml5Markup::headStyleEdit_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // With no style element, a new one is inserted directly before </head>, with each rule
    // indented by two spaces and CRLF line ends.
    QTest::newRow("no style element: made before </head>")
        << "<html><head>\r\n<title>t</title>\r\n</head>\r\n<body>"
        << "<html><head>\r\n<title>t</title>\r\n<style>\r\n  a:link { color: #0000FF; }\r\n"
           "  a:visited { color: #000080; }\r\n</style>\r\n</head>\r\n<body>";
    // A rule whose selector matches exactly replaces the existing rule in place; rules not yet
    // present are appended before </style>, and unrelated rules such as p stay.
    QTest::newRow("rules already there are replaced, others added")
        << "<head><style>\r\n  p { margin: 0 }\r\n  a:link {color:red}\r\n</style></head>"
        << "<head><style>\r\n  p { margin: 0 }\r\n  a:link { color: #0000FF; }\r\n"
           "  a:visited { color: #000080; }\r\n</style></head>";
    QTest::newRow("a longer selector is another rule")
        << "<head><style>nav a:link { color: red }</style></head>"
        << "<head><style>nav a:link { color: red }\r\n  a:link { color: #0000FF; }\r\n"
           "  a:visited { color: #000080; }\r\n</style></head>";
    QTest::newRow("style element with attributes, upper case")
        << "<HEAD><STYLE media=\"screen\">\r\n</STYLE></HEAD>"
        << "<HEAD><STYLE media=\"screen\">\r\n  a:link { color: #0000FF; }\r\n  a:visited { color: #000080; }\r\n"
           "</STYLE></HEAD>";
    // Only a style element inside the head counts, so a new one goes before </head> and the body's
    // style element stays unchanged.
    QTest::newRow("a style element in the body is not the head's")
        << "<head></head><body><style>a:link{}</style>"
        << "<head><style>\r\n  a:link { color: #0000FF; }\r\n  a:visited { color: #000080; }\r\n</style>\r\n"
           "</head><body><style>a:link{}</style>";
    // With no </head>, the element is inserted before <body>.
    QTest::newRow("no end of head: before the body")
        << "<!DOCTYPE html><title>t</title>\r\n<body>"
        << "<!DOCTYPE html><title>t</title>\r\n<style>\r\n  a:link { color: #0000FF; }\r\n"
           "  a:visited { color: #000080; }\r\n</style>\r\n<body>";
    // With neither place found, edit.start is negative and the page stays as it is.
    QTest::newRow("neither head nor body: no change") << "<p>text" << "<p>text";
    QTest::newRow("<header> is not <head>")
        << "<header></header>" << "<header></header>";
    QTest::newRow("</header> is not </head>")
        << "<head><title>t</title><header></header><body>"
        << "<head><title>t</title><header></header><style>\r\n  a:link { color: #0000FF; }\r\n"
           "  a:visited { color: #000080; }\r\n</style>\r\n<body>";
}

void TestHtml5Markup::headStyleEdit()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    const QStringList rules{"a:link { color: #0000FF; }", "a:visited { color: #000080; }"};
    const TextEdit edit = ::headStyleEdit(page, rules);
    QString result = page;
    // A negative start means no edit; replacing with it would not leave the page unchanged.
    if (edit.start >= 0)
        result.replace(edit.start, edit.length, edit.text);
    QCOMPARE(result, expected);
}

void TestHtml5Markup::headStyleEditTwiceKeepsOneSheet()
{
    QString page = QStringLiteral("<head>\r\n</head>\r\n<body>");
    // The second pass must find the style element made by the first and replace its a:link rule,
    // rather than add a second element.
    for (const QString colour : {"#111111", "#222222"}) {
        const TextEdit edit = ::headStyleEdit(page, {QStringLiteral("a:link { color: %1; }").arg(colour)});
        // The page has a head on both passes, so start is not negative here.
        page.replace(edit.start, edit.length, edit.text);
    }
    QCOMPARE(page, QStringLiteral("<head>\r\n<style>\r\n  a:link { color: #222222; }\r\n</style>\r\n</head>\r\n<body>"));
}

void TestHtml5Markup::pageCheckFollowsTheKind()
{
    // The classic markup the commands write is HTML 4.01 Transitional: not reported in a
    // classic page, reported in an HTML5 page.
    const QString body = QStringLiteral("<html><head><title>t</title></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
                                        "<CENTER><FONT SIZE=\"+1\">x</FONT></CENTER>\r\n</body></html>\r\n");
    const QString classic =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n") + body;
    auto messages = [](const QString &page) {
        QStringList list;
        // Only the message texts are compared, so the kind of each problem does not matter here.
        for (const PageProblem &p : checkMarkup(page))
            list << p.message;
        return list;
    };
    QCOMPARE(messages(classic), QStringList());
    // Without any doctype, only the missing declaration is reported and the FONT and CENTER tags
    // pass, as in the classic page.
    QCOMPARE(messages(body), QStringList{QStringLiteral("missing <!DOCTYPE> declaration")});
    const QStringList modern = messages(QStringLiteral("<!DOCTYPE html>\r\n") + body);
    // QVERIFY2 prints the whole message list on failure, since other messages may appear beside
    // the two checked.
    QVERIFY2(modern.contains(QStringLiteral("<font> element removed from HTML5")), qPrintable(modern.join('\n')));
    QVERIFY2(modern.contains(QStringLiteral("<center> element removed from HTML5")), qPrintable(modern.join('\n')));
}

// QTEST_APPLESS_MAIN creates no application object, so every function called here must work
// without one.
QTEST_APPLESS_MAIN(TestHtml5Markup)
#include "tst_html5markup.moc"
