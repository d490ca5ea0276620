/*
 * Checks two parts of new-document creation. TemplateCatalogue is a flat list of group headings
 * and templates queried by index, and the page wizard generates a complete HTML 4.0 page from
 * PageWizardFields. Catalogue rows probe every heading, the first and last templates of groups,
 * and indexes outside the list. Wizard rows compare the whole generated text, built from a head
 * part and a BODY tag, against literals that use CR LF breaks.
 */
#include "newdoc/pagewizard.h"
#include "newdoc/templatecatalogue.h"

#include <QTest>

// Registering the type lets PageWizardFields serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(PageWizardFields)

class TestNewDocPages : public QObject
{
    Q_OBJECT
  private slots:
    void catalogue_data();
    void catalogue();
    void wizardPage_data();
    void wizardPage();
    void wizardHeadKeepsTypedText();
};

// Headings and templates share one list of 23 nodes, each heading followed by its templates. For
// example, Enterprise at 2 is followed by templates 3 to 5, so General's heading falls at 6.
// Preview paths join the page with a forward slash while file lists use backslashes only, and the
// rows pin that exact form.
void TestNewDocPages::catalogue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("group Standard") << 0 << false << QString() << QStringList();
    // The standard-text template has a preview but an empty file list, and it is the one index for
    // which opensStandardText is true.
    QTest::newRow("Default: standard text")
        << 1 << true << QStringLiteral(u"modèles\\default\\standard.htm") << QStringList();
    QTest::newRow("group Enterprise") << 2 << false << QString() << QStringList();
    QTest::newRow("Enterprise 1, three files")
        << 3 << true << QStringLiteral(u"modèles\\entreprise\\modèle1/index.htm")
        << QStringList{QStringLiteral(u"modèles\\entreprise\\modèle1\\index.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle1\\main.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle1\\menu.htm")};
    QTest::newRow("Enterprise 3, five files")
        << 5 << true << QStringLiteral(u"modèles\\entreprise\\modèle3/index.htm")
        << QStringList{QStringLiteral(u"modèles\\entreprise\\modèle3\\index.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle3\\coin.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle3\\haut.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle3\\main.htm"),
                       QStringLiteral(u"modèles\\entreprise\\modèle3\\menu.htm")};
    QTest::newRow("group General") << 6 << false << QString() << QStringList();
    QTest::newRow("General 1") << 7 << true << QStringLiteral(u"modèles\\général\\modèle1/index.htm")
                               << QStringList{QStringLiteral(u"modèles\\général\\modèle1\\index.htm")};
    QTest::newRow("group Personnal") << 10 << false << QString() << QStringList();
    QTest::newRow("Personnal 2") << 12 << true << QStringLiteral(u"modèles\\personnel\\modèle2/index.htm")
                                 << QStringList{QStringLiteral(u"modèles\\personnel\\modèle2\\index.htm")};
    QTest::newRow("group Professional") << 14 << false << QString() << QStringList();
    QTest::newRow("Professional 3 (last)")
        << 17 << true << QStringLiteral(u"modèles\\professionnel\\modèle3/index.htm")
        << QStringList{QStringLiteral(u"modèles\\professionnel\\modèle3\\index.htm")};
    QTest::newRow("group HTML5") << 18 << false << QString() << QStringList();
    QTest::newRow("HTML5 blank page") << 19 << true << QStringLiteral(u"modèles\\html5\\blank/index.htm")
                                      << QStringList{QStringLiteral(u"modèles\\html5\\blank\\index.htm")};
    QTest::newRow("HTML5 contact form (last)")
        << 22 << true << QStringLiteral(u"modèles\\html5\\contact/index.htm")
        << QStringList{QStringLiteral(u"modèles\\html5\\contact\\index.htm")};
    // Index 23 equals the node count and -1 means no selection. Both must answer like a heading:
    // not a template, with no preview and no files.
    QTest::newRow("past the end") << 23 << false << QString() << QStringList();
    QTest::newRow("nothing selected") << -1 << false << QString() << QStringList();
}

void TestNewDocPages::catalogue()
{
    QFETCH(int, index);
    QFETCH(bool, isTemplate);
    QFETCH(QString, preview);
    QFETCH(QStringList, files);
    QCOMPARE(TemplateCatalogue::nodes().size(), 23);
    QCOMPARE(TemplateCatalogue::isTemplate(index), isTemplate);
    QCOMPARE(TemplateCatalogue::previewPage(index), preview);
    QCOMPARE(TemplateCatalogue::files(index), files);
    // Every row also checks the node count and that only index 1 opens the standard text.
    QCOMPARE(TemplateCatalogue::opensStandardText(index), index == 1);
}

void TestNewDocPages::wizardPage_data()
{
    QTest::addColumn<PageWizardFields>("fields");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");

    // With default fields, every head tag is still written with empty content, each line ending in
    // CR LF and the head closing with </HEAD>.
    const QString emptyHead =
        QStringLiteral("<TITLE></TITLE>\r\n<META NAME=\"Description\" CONTENT=\"\">\r\n"
                       "<META NAME=\"Keywords\" CONTENT=\"\">\r\n<META NAME=\"Author\" CONTENT=\"\">\r\n"
                       "</HEAD>");
    // Defaults are a white background and black text with fixed link colours, and there is no
    // BGPROPERTIES or margin attribute.
    const QString designedBody =
        QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                       "ALINK=\"#800080\" VLINK=\"#000080\">");
    // A default PageWizardFields gives no margin attributes, while the next row writes a margin of
    // 0. So the default margin value must be something other than 0 that means unset.
    QTest::newRow("as designed") << PageWizardFields() << emptyHead << designedBody;

    // Colours become upper-case six-digit hex, so (0x12, 0x34, 0x56) gives #123456. The watermark
    // adds BGPROPERTIES="FIXED", and margins 0 and -5 are written as given after the link colours.
    // "&" and "<b>" are not escaped.
    PageWizardFields all;
    all.title = QStringLiteral("Tom & \"Jerry\"");
    all.description = QStringLiteral("A <b>page</b>");
    all.keywords = QStringLiteral("cat, mouse");
    all.author = QStringLiteral("Hanna");
    all.body.background = QColor(0x12, 0x34, 0x56);
    all.body.backgroundImage = QStringLiteral("paper.gif");
    all.body.text = QColor(0xAB, 0xCD, 0xEF);
    all.body.watermark = true;
    all.body.topMargin = 0;
    all.body.leftMargin = -5;
    QTest::newRow("every field, margins 0 and -5")
        << all
        << QStringLiteral(
               "<TITLE>Tom & \"Jerry\"</TITLE>\r\n<META NAME=\"Description\" CONTENT=\"A <b>page</b>\">\r\n"
               "<META NAME=\"Keywords\" CONTENT=\"cat, mouse\">\r\n<META NAME=\"Author\" "
               "CONTENT=\"Hanna\">\r\n</HEAD>")
        << QStringLiteral(
               "<BODY BGCOLOR=\"#123456\" BACKGROUND=\"paper.gif\" TEXT=\"#ABCDEF\" LINK=\"#0000FF\" "
               "ALINK=\"#800080\" VLINK=\"#000080\" BGPROPERTIES=\"FIXED\" TOPMARGIN=\"0\" "
               "LEFTMARGIN=\"-5\">");

    // Only LEFTMARGIN appears, so each margin is written on its own, independent of the other.
    PageWizardFields leftOnly;
    leftOnly.body.leftMargin = 11;
    QTest::newRow("only the left margin moved")
        << leftOnly << emptyHead
        << QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                          "ALINK=\"#800080\" VLINK=\"#000080\" LEFTMARGIN=\"11\">");
    // In attribute values (description, keywords, author and background image) a double quote
    // becomes &quot;, but inside TITLE it stays literal. Only the quote is replaced, so the
    // existing "&amp;" passes through unchanged.
    PageWizardFields quoted;
    quoted.title = QStringLiteral("\"T\"");
    quoted.description = QStringLiteral("5\" disks &amp; more");
    quoted.keywords = QStringLiteral("\"");
    quoted.author = QStringLiteral("A \"B\"");
    quoted.body.backgroundImage = QStringLiteral("b\".gif");
    QTest::newRow("quotes in attribute values, not in the title")
        << quoted
        << QStringLiteral(
               "<TITLE>\"T\"</TITLE>\r\n<META NAME=\"Description\" CONTENT=\"5&quot; disks &amp; more\">\r\n"
               "<META NAME=\"Keywords\" CONTENT=\"&quot;\">\r\n<META NAME=\"Author\" "
               "CONTENT=\"A &quot;B&quot;\">\r\n</HEAD>")
        << QStringLiteral(
               "<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"b&quot;.gif\" TEXT=\"#000000\" LINK=\"#0000FF\" "
               "ALINK=\"#800080\" VLINK=\"#000080\">");
    PageWizardFields topOnly;
    topOnly.body.topMargin = 17;
    QTest::newRow("only the top margin moved")
        << topOnly << emptyHead
        << QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                          "ALINK=\"#800080\" VLINK=\"#000080\" TOPMARGIN=\"17\">");
}

void TestNewDocPages::wizardPage()
{
    QFETCH(PageWizardFields, fields);
    QFETCH(QString, head);
    QFETCH(QString, body);
    // The expected page is a doctype line and a blank line, then HTML, a comment line and HEAD,
    // then the row's head and body. It ends with four lines that each hold one space, then </BODY>
    // and </HTML>, and every break, the last included, is CR LF.
    const QString expected =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                       "\r\n<HTML>\r\n<!-- Created using HTML Quillmere -->\r\n<HEAD>\r\n\r\n") +
        head + QStringLiteral("\r\n\r\n") + body +
        QStringLiteral("\r\n \r\n \r\n \r\n \r\n</BODY>\r\n</HTML>\r\n");
    QCOMPARE(pageWizardText(fields), expected);
}

// The title is not trimmed, so its surrounding spaces stay inside TITLE.
void TestNewDocPages::wizardHeadKeepsTypedText()
{
    PageWizardFields f;
    f.title = QStringLiteral("  spaced  ");
    QCOMPARE(pageWizardHeadLines(f).first(), QStringLiteral("<TITLE>  spaced  </TITLE>"));
    // pageWizardHeadLines gives the head as five separate lines, TITLE first, matching the three
    // META lines and </HEAD> in the full page.
    QCOMPARE(pageWizardHeadLines(f).size(), 5);
}

QTEST_APPLESS_MAIN(TestNewDocPages)
#include "tst_newdocpages.moc"
