// Highlighting in the real program: a new document window takes the mode of the settings
// file, and the frame re-applies it to every open document.
#include "framefixture.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"
#include "settings/inifile.h"

#include <QtTest>

using SB = QsciScintillaBase;

namespace
{

// SCI_COLOURISE from 0 to -1 styles the whole document first, so the style read reflects the lexer
// currently set rather than an earlier pass.
int styleAt(DocumentWindow *doc, long pos)
{
    doc->editor()->SendScintilla(SB::SCI_COLOURISE, 0L, -1L);
    return int(doc->editor()->SendScintilla(SB::SCI_GETSTYLEAT, pos));
}

// Writes straight into the fixture's settings file. On failure, QVERIFY returns only from this
// helper, and the test still records the failure.
void setting(FrameFixture &f, const char *section, const char *key, const QString &value)
{
    IniFile ini(f.env.settingsFile());
    QVERIFY(ini.writeString(QLatin1String(section), QLatin1String(key), value));
}

} // namespace

class TestDocumentHighlight : public QObject
{
    Q_OBJECT

  private slots:
    void newDocumentTakesTheMode_data();
    void newDocumentTakesTheMode();
    void preferencesReapplyToOpenDocuments();
    void customBaliseColoursShowOnUnknownTags();
};

void TestDocumentHighlight::newDocumentTakesTheMode_data()
{
    QTest::addColumn<QString>("mode"); // "" leaves the key out
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("missing means default") << "" << true;
    QTest::newRow("default") << "default" << true;
    QTest::newRow("custom") << "custom" << true;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("other word") << "colours" << false;
}

void TestDocumentHighlight::newDocumentTakesTheMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, highlighted);
    FrameFixture f;
    // An empty mode leaves the key absent. Per the rows, only "none" and an unrecognised word give
    // a document with no lexer.
    if (!mode.isEmpty())
        setting(f, "editeur", "colorer", mode);
    DocumentWindow *doc = f.frame->newDocument();
    QVERIFY(doc);
    QCOMPARE(htmlLexerOf(doc->editor()) != nullptr, highlighted);
    doc->editor()->loadUtf8("<HTML>");
    // Position 1 is inside the tag name; with no lexer, every byte keeps style 0.
    QCOMPARE(styleAt(doc, 1), highlighted ? int(HtmlScan::HtmlKeyword) : 0);
}

void TestDocumentHighlight::preferencesReapplyToOpenDocuments()
{
    FrameFixture f;
    setting(f, "editeur", "colorer", "none");
    DocumentWindow *first = f.frame->newDocument();
    DocumentWindow *second = f.frame->newDocument();
    first->editor()->loadUtf8("<B>x");
    second->editor()->loadUtf8("<!-- x -->");
    QCOMPARE(styleAt(first, 1), 0);

    setting(f, "editeur", "colorer", "default");
    setting(f, "editeur", "color", "4210752");
    // Re-reads the settings for documents already open; the "color" value shows as the comment
    // style's background.
    f.frame->applyLookToAllDocuments();
    QCOMPARE(styleAt(first, 1), int(HtmlScan::HtmlKeyword));
    QCOMPARE(styleAt(second, 3), int(HtmlScan::HtmlComment));
    QCOMPARE(int(second->editor()->SendScintilla(SB::SCI_STYLEGETBACK, int(HtmlScan::HtmlComment))), 4210752);

    setting(f, "editeur", "colorer", "none");
    f.frame->applyLookToAllDocuments();
    QCOMPARE(styleAt(first, 1), 0);
    QCOMPARE(styleAt(second, 3), 0);
}

void TestDocumentHighlight::customBaliseColoursShowOnUnknownTags()
{
    FrameFixture f;
    setting(f, "editeur", "colorer", "custom");
    setting(f, "customhtml", "balise color", "4227072");
    DocumentWindow *doc = f.frame->newDocument();
    doc->editor()->loadUtf8("<B><FOO>");
    QCOMPARE(styleAt(doc, 1), int(HtmlScan::HtmlKeyword));
    // Position 4 is inside "<FOO>", a tag that gets the unknown-tag style.
    QCOMPARE(styleAt(doc, 4), int(HtmlScan::UnknownTag));
    // With "custom", the "balise color" becomes the foreground of both the known-tag and the
    // unknown-tag styles.
    for (int style : {int(HtmlScan::HtmlKeyword), int(HtmlScan::UnknownTag)})
        QCOMPARE(int(doc->editor()->SendScintilla(SB::SCI_STYLEGETFORE, style)), 4227072);

    // Back to "default": unrecognised tags keep the "balise" colours until a restart.
    setting(f, "editeur", "colorer", "default");
    f.frame->applyLookToAllDocuments();
    QCOMPARE(f.frame->highlighter()->UnknownTag().Foreground(), 4227072);
    // Known tags get 8388608 back while unknown tags keep the custom colour.
    QCOMPARE(f.frame->highlighter()->HtmlKeyword().Foreground(), 8388608);
}

QTEST_MAIN(TestDocumentHighlight)
#include "tst_documenthighlight.moc"
