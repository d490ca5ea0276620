/*
 * Checks the pure text writers behind the frame dialogs: framesetFragment and frameFragment turn a
 * fields struct into markup, and frameTemplate returns a numbered template. Each slot pair
 * compares a writer's output with an exact string built from shared pieces joined by CRLF.
 * Q_DECLARE_METATYPE lets both fields structs travel as test-data columns. The application-less
 * main is enough because no widget is created.
 */
#include "dialogs/framedialog.h"
#include "dialogs/framesetdialog.h"
#include "dialogs/frametemplatesdialog.h"

#include <QTest>

Q_DECLARE_METATYPE(FramesetFields)
Q_DECLARE_METATYPE(FrameFields)

// The exact text of the frameset and frame dialogs and of the eight frame templates.
class TestFrameFragments : public QObject
{
    Q_OBJECT

  private slots:
    void frameset_data();
    void frameset();
    void frame_data();
    void frame();
    void templates_data();
    void templates();
};

namespace
{
// The default frame line inside a frameset: three spaces of indent and a trailing space, without
// its break.
const QString Frame = QStringLiteral("   <FRAME NAME=\"Nom du cadre\" SRC=\"Fichier source\"> ");
// Closes the opening FRAMESET tag, so each expected first line is the tag with its attributes
// followed by Tail.
const QString Tail = QStringLiteral("> <!-- Indiquer la grandeur de vos cadres --> ");
// Joins with CRLF; a final empty element yields the trailing break after "</FRAMESET>".
QString lines(const QStringList &l)
{
    return l.join(QStringLiteral("\r\n"));
}
} // namespace

void TestFrameFragments::frameset_data()
{
    QTest::addColumn<FramesetFields>("fields");
    QTest::addColumn<QString>("fragment");

    const QString cols = QStringLiteral("<FRAMESET COLS=\"50%,* \"") + Tail;

    // Default fields give one frame and a 50%,* column split; an empty no-frames text still writes
    // an empty BODY and a break after the end.
    QTest::newRow("defaults: empty text folds away, break after the end")
        << FramesetFields()
        << lines({cols, Frame, "<NOFRAMES>", "<BODY>", "</BODY>", "</NOFRAMES>", "</FRAMESET>", ""});

    FramesetFields f;
    f.noFramesText = QStringLiteral("Your browser shows no frames: see <A HREF=\"menu.html\">the menu</A>.");
    // A non-empty no-frames text takes its own line between the BODY tags and drops the final
    // break.
    QTest::newRow("no-frames text on its own line, no final break")
        << f
        << lines({cols, Frame, "<NOFRAMES>", "<BODY>", f.noFramesText, "</BODY>", "</NOFRAMES>",
                  "</FRAMESET>"});

    f = FramesetFields();
    // A sub-frameset leaves out the whole NOFRAMES block, even with text set, and writes Frame
    // once per frame.
    f.subFrameset = true;
    f.noFramesText = QStringLiteral("kept while hidden, not written");
    f.frames = 2;
    QTest::newRow("sub-frameset: frames then the end") << f << lines({cols, Frame, Frame, "</FRAMESET>"});

    f = FramesetFields();
    f.frames = 3;
    QTest::newRow("three frames") << f
                                  << lines({cols, Frame, Frame, Frame, "<NOFRAMES>", "<BODY>", "</BODY>",
                                            "</NOFRAMES>", "</FRAMESET>", ""});

    f = FramesetFields();
    // With rows, FRAMESPACING is written even for 0.
    f.division = FramesetFields::Division::Rows;
    f.spacing = 0;
    f.subFrameset = true;
    QTest::newRow("rows with spacing 0")
        << f << lines({"<FRAMESET ROWS=\"50%,* \" FRAMESPACING=0" + Tail, Frame, "</FRAMESET>"});

    f = FramesetFields();
    f.spacing = 40;
    f.subFrameset = true;
    // Spacing 40 with columns still writes no FRAMESPACING.
    QTest::newRow("columns never write the spacing") << f << lines({cols, Frame, "</FRAMESET>"});

    f = FramesetFields();
    f.division = FramesetFields::Division::Rows;
    f.scrolling = FrameScrolling::Yes;
    f.border = false;
    f.noResize = true;
    f.subFrameset = true;
    // Spacing left at its default shows as FRAMESPACING=2 in the full attribute order.
    QTest::newRow("every attribute, in order")
        << f
        << lines(
               {"<FRAMESET ROWS=\"50%,* \" FRAMESPACING=2 SCROLLING=\"YES\" FRAMEBORDER=0 BORDER=0 NORESIZE" +
                    Tail,
                Frame, "</FRAMESET>"});

    f = FramesetFields();
    f.scrolling = FrameScrolling::No;
    f.subFrameset = true;
    // Scrolling No writes SCROLLING="NO" with columns too.
    QTest::newRow("scrolling no") << f
                                  << lines({"<FRAMESET COLS=\"50%,* \" SCROLLING=\"NO\"" + Tail, Frame,
                                            "</FRAMESET>"});
}

void TestFrameFragments::frameset()
{
    QFETCH(FramesetFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(framesetFragment(fields), fragment);
}

void TestFrameFragments::frame_data()
{
    QTest::addColumn<FrameFields>("fields");
    QTest::addColumn<QString>("fragment");

    // A frame line is indented four spaces, one more than the frameset's Frame, with no trailing
    // space or break; empty NAME and SRC are still written.
    QTest::newRow("defaults") << FrameFields() << QStringLiteral("    <FRAME NAME=\"\" SRC=\"\">");
    FrameFields f;
    f.source = QStringLiteral("pages/menu.html");
    f.name = QStringLiteral("menu");
    f.scrolling = FrameScrolling::No;
    f.border = false;
    // After NAME and SRC, attributes come in the order SCROLLING, FRAMEBORDER and BORDER,
    // NORESIZE.
    QTest::newRow("no scrolling before no border")
        << f
        << QStringLiteral(
               "    <FRAME NAME=\"menu\" SRC=\"pages/menu.html\" SCROLLING=\"NO\" FRAMEBORDER=0 BORDER=0>");
    f = FrameFields();
    f.scrolling = FrameScrolling::Yes;
    f.noResize = true;
    f.name = QStringLiteral("main");
    QTest::newRow("yes and no resize")
        << f << QStringLiteral("    <FRAME NAME=\"main\" SRC=\"\" SCROLLING=\"YES\" NORESIZE>");
    // Border is cleared only after the row above is added, so that row has no border attributes
    // while "all three" has them; the quoted row uses its own fields.
    f.border = false;
    FrameFields quoted;
    quoted.name = QStringLiteral("a\"b");
    quoted.source = QStringLiteral("x\".html");
    QTest::newRow("quotes in name and source")
        << quoted << QStringLiteral("    <FRAME NAME=\"a&quot;b\" SRC=\"x&quot;.html\">");
    QTest::newRow("all three")
        << f
        << QStringLiteral(
               "    <FRAME NAME=\"main\" SRC=\"\" SCROLLING=\"YES\" FRAMEBORDER=0 BORDER=0 NORESIZE>");
}

void TestFrameFragments::frame()
{
    QFETCH(FrameFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(frameFragment(fields), fragment);
}

void TestFrameFragments::templates_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("head");

    const QString first = QStringLiteral("> <!-- Specify the size of your frames --> ");
    // Builds a template frame line with the given indent, the named frame and the "Src file"
    // source, ending with a space.
    auto frame = [](int indent, const char *name) {
        return QString(indent, QLatin1Char(' ')) +
               QStringLiteral("<FRAME NAME=\"%1\" SRC=\"Src file\"> ").arg(QLatin1String(name));
    };
    QTest::newRow("1") << 1
                       << QStringList{"<FRAMESET COLS=\"20%,* \"" + first, frame(3, "menu"),
                                      frame(3, "main")};
    QTest::newRow("2") << 2
                       << QStringList{"<FRAMESET ROWS=\"15%,* \" FRAMESPACING=2" + first, frame(3, "top"),
                                      frame(3, "main")};
    QTest::newRow("3") << 3
                       << QStringList{"<FRAMESET ROWS=\"85%,* \" FRAMESPACING=2" + first, frame(3, "main"),
                                      frame(3, "bottom")};
    // Template 4 nests a column frameset inside the rows, and its inner frames keep the
    // three-space indent.
    QTest::newRow("4") << 4
                       << QStringList{"<FRAMESET ROWS=\"15%,* \" FRAMESPACING=2" + first,
                                      frame(3, "top"),
                                      "   <FRAMESET COLS=\"20%,* \"" + first,
                                      frame(3, "menu"),
                                      frame(3, "main"),
                                      "   </FRAMESET>"};
    QTest::newRow("5") << 5
                       << QStringList{"<FRAMESET COLS=\"15%,*,15% \"" + first, frame(3, "left"),
                                      frame(3, "main"), frame(3, "right")};
    QTest::newRow("6") << 6
                       << QStringList{"<FRAMESET ROWS=\"15%,*,15% \"" + first, frame(3, "top"),
                                      frame(3, "main"), frame(3, "bottom")};
    // Template 7 indents its inner frames four spaces, and its inner end tag carries a trailing
    // space.
    QTest::newRow("7") << 7
                       << QStringList{"<FRAMESET ROWS=\"15%,*,15% \" FRAMESPACING=2" + first,
                                      frame(3, "top"),
                                      "   <FRAMESET COLS=\"50%,* \"" + first,
                                      frame(4, "left"),
                                      frame(4, "main"),
                                      frame(4, "right"),
                                      "   </FRAMESET> ",
                                      frame(3, "bottom")};
    // Template 8 opens the inner frameset first, indents its frames five spaces and ends with the
    // bottom frame.
    QTest::newRow("8") << 8
                       << QStringList{"<FRAMESET ROWS=\"50%,* \" FRAMESPACING=2" + first,
                                      "   <FRAMESET COLS=\"50%,* \"" + first,
                                      frame(5, "left"),
                                      frame(5, "main"),
                                      frame(5, "right"),
                                      "   </FRAMESET>",
                                      frame(3, "bottom")};
}

void TestFrameFragments::templates()
{
    QFETCH(int, number);
    QFETCH(QStringList, head);
    // Each template row ends with this same NOFRAMES block and the outer end tag.
    const QStringList tail{
        "<NOFRAMES>", "<BODY>",      "This page uses frames but your browser does not support them.",
        "</BODY>",    "</NOFRAMES>", "</FRAMESET>"};
    // Head and tail lines are joined by CRLF, and the template ends with one more CRLF.
    QCOMPARE(frameTemplate(number), (head + tail).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QTEST_APPLESS_MAIN(TestFrameFragments)
#include "tst_framefragments.moc"
