// Style records, the highlighter's two sets of values, and the two palettes read from the
// settings file.
#include "highlight/htmlhighlighter.h"
#include "highlight/htmlpalettes.h"
#include "settings/inifile.h"
#include "testenv.h"

#include <QtTest>

using namespace HtmlScan;
using FS = HighlightStyle::FontStyles;

// Registers FS with Qt's meta-type system, which any QVariant holding a FontStyles value needs.
Q_DECLARE_METATYPE(FS)

namespace
{

// Single-flag and empty style sets for the rows below; FS wraps each enum value so that they
// combine with |, as in B | I.
constexpr FS B = FS(HighlightStyle::fsBold);
constexpr FS I = FS(HighlightStyle::fsItalic);
constexpr FS N = FS();
// The two Colors values some rows expect; they are compared with Background() and Foreground() as
// plain numbers, like any other colour.
const int W = Colors::clWindow;
const int WT = Colors::clWindowText;

// One category's whole record as a test expects it: alternative-font flag, style flags, then
// background and foreground, in the order the rows list them.
struct Expected {
    Category c;
    bool alt;
    FS style;
    int back;
    int fore;
};

// Reads the record through the highlighter's info() and checks all four values. A failing check
// returns from verify only, so the caller's loop goes on to the next row. The message names the
// category number and, for a colour, the value actually found.
void verify(const HtmlHighlighter &h, const Expected &e)
{
    const HighlightStyle &r = h.info(e.c);
    const QByteArray what = "category " + QByteArray::number(int(e.c));
    QVERIFY2(r.AltFont() == e.alt, what.constData());
    QVERIFY2(r.Style() == e.style, what.constData());
    QVERIFY2(r.Background() == e.back,
             (what + " background " + QByteArray::number(r.Background())).constData());
    QVERIFY2(r.Foreground() == e.fore,
             (what + " foreground " + QByteArray::number(r.Foreground())).constData());
}

} // namespace

class TestHighlightStyles : public QObject
{
    Q_OBJECT

  private slots:
    void setterReportsOnlyRealChanges();
    void assignCopiesAllAndReportsOnce();
    void styleByte();
    void constructorAndStoredValues();
    void defaultPalette_data();
    void defaultPalette();
    void customPaletteEmptySection();
    void customPaletteKeys();
    void customPaletteTwiceIsStable();
};

// A setter calls the change callback only when the new value differs from the stored one.
void TestHighlightStyles::setterReportsOnlyRealChanges()
{
    HighlightStyle r(false, B, -1, 255);
    int calls = 0;
    r.setOnChange([&] { ++calls; });

    // These four repeat the constructor's values, so none of them may report.
    r.setAltFont(false);
    r.setStyle(B);
    r.setBackground(-1);
    r.setForeground(255);
    QCOMPARE(calls, 0);

    // Each of these differs from its field, so the count rises by one per setter, four in all.
    r.setAltFont(true);
    r.setStyle(I);
    r.setBackground(0);
    r.setForeground(32768);
    QCOMPARE(calls, 4);
    QCOMPARE(r.AltFont(), true);
    QCOMPARE(r.Style(), I);
    QCOMPARE(r.Background(), 0);
    QCOMPARE(r.Foreground(), 32768);
}

// assign runs the callback once per call, however many fields differ, and even when none do. A
// copy-constructed record takes the values but not the callback.
void TestHighlightStyles::assignCopiesAllAndReportsOnce()
{
    HighlightStyle target(false, N, -1, -1);
    int calls = 0;
    target.setOnChange([&] { ++calls; });
    const HighlightStyle source(true, B | I, 123, 456);
    // All four fields change here, but the count rises by one, not four.
    target.assign(source);
    QCOMPARE(calls, 1);
    QVERIFY(target.sameValues(source));
    target.assign(source); // same values: still one report
    QCOMPARE(calls, 2);

    // A copy carries the values but not the owner's callback.
    HighlightStyle copy(target);
    // This change would be counted if the copy had kept target's callback; the count stays at 2.
    copy.setForeground(1);
    QCOMPARE(calls, 2);
}

void TestHighlightStyles::styleByte()
{
    // The expected bytes pin how the alternative font and the style flags are packed into one
    // byte, for two mixes: alternative font with bold and strike-out gives 0x29, and italic with
    // underline and no alternative font gives 0x06. The colours take no part.
    QCOMPARE(int(HighlightStyle(true, B | FS(HighlightStyle::fsStrikeOut), -1, -1).styleByte()), 0x29);
    QCOMPARE(int(HighlightStyle(false, I | FS(HighlightStyle::fsUnderline), -1, -1).styleByte()), 0x06);
}

// Checks the records the highlighter is built with, then the values loadStoredValues puts in their
// place, then that a property setter stores its own copy.
void TestHighlightStyles::constructorAndStoredValues()
{
    HtmlHighlighter h;
    const Expected ctor[] = {
        {Bracket, false, B, -1, 16711680},
        {DefaultText, false, N, -1, WT},
        {HtmlKeyword, false, B, -1, 8388608},
        {HtmlTag, false, I, -1, 32768},
        {HtmlComment, false, I, -1, 32896},
        {HtmlAttribute, false, N, -1, 32768},
        {HtmlAttributeValue, false, N, -1, 8421504},
        {ScriptTag, false, B, W, 8388736},
        {ScriptContent, true, N, -1, WT},
        {UnknownTag, false, N, -1, 255},
    };
    for (const Expected &e : ctor)
        verify(h, e);

    QList<int> changed;
    // Connected before loading, so that every change loadStoredValues makes is recorded with its
    // category number.
    connect(&h, &HtmlHighlighter::styleChanged, this, [&](int c) { changed << c; });
    h.loadStoredValues();
    const Expected stored[] = {
        {Bracket, false, B, W, 8388608},
        {DefaultText, false, N, 16777215, WT},
        {HtmlKeyword, false, B, W, 8388608},
        {HtmlTag, false, B, 16777215, 8388608},
        {HtmlComment, false, N, 16777215, 255},
        {HtmlAttribute, false, N, 16777215, 8388608},
        {HtmlAttributeValue, false, N, 16777215, 32768},
        {ScriptTag, false, B, 16777215, 16744576},
        {ScriptContent, false, N, 16777215, 8388736},
        {UnknownTag, false, N, 16777215, 255},
    };
    for (const Expected &e : stored)
        verify(h, e);
    // Each of the ten categories ends with at least a different background than it was built with,
    // so ten signals are expected, one per changed record.
    QCOMPARE(changed.size(), 10);

    // The property setters copy: the given record stays the caller's.
    HighlightStyle mine(false, I, 1, 2);
    h.setDefaultText(mine);
    mine.setForeground(99);
    // Still 2, the value mine had when it was handed over; the later setForeground reached only
    // the caller's record.
    QCOMPARE(h.DefaultText().Foreground(), 2);
}

void TestHighlightStyles::defaultPalette_data()
{
    QTest::addColumn<QString>("colorValue"); // "" leaves the key out
    QTest::addColumn<int>("background");
    QTest::newRow("dark background") << "4210752" << 4210752;
    // The key holds text that is parsed as a number. A missing key and a non-number both fall back
    // to 16777215.
    QTest::newRow("missing key") << "" << 16777215;
    QTest::newRow("not a number") << "dark" << 16777215;
    // A large negative number still reaches the records, where it is expected as W.
    QTest::newRow("system colour") << "-2147483643" << W;
}

// Applies the default palette over the stored values. Each of the eight categories it sets takes
// the row's background. HtmlComment becomes italic, and every other style and foreground stays as
// stored.
void TestHighlightStyles::defaultPalette()
{
    QFETCH(QString, colorValue);
    QFETCH(int, background);
    TestEnv env;
    IniFile ini(env.settingsFile());
    // An empty colorValue leaves the key out of the file, which gives the missing-key row.
    if (!colorValue.isEmpty())
        QVERIFY(ini.writeString("editeur", "color", colorValue));

    HtmlHighlighter h;
    // The stored values go in first because the palette is laid over them; UnknownTag and
    // DefaultText keep what this call set.
    h.loadStoredValues();
    h.info(ScriptContent).setAltFont(true); // the palette leaves the alternative font alone
    HtmlPalettes::readdefaulthtml(h);

    const Expected after[] = {
        {Bracket, false, B, background, 8388608},
        {HtmlAttribute, false, N, background, 8388608},
        {HtmlAttributeValue, false, N, background, 32768},
        {HtmlComment, false, I, background, 255},
        {HtmlKeyword, false, B, background, 8388608},
        {HtmlTag, false, B, background, 8388608},
        {ScriptContent, true, N, background, 8388736},
        {ScriptTag, false, B, background, 16744576},
        // Not part of the palette: they keep what the frame stored.
        {UnknownTag, false, N, 16777215, 255},
        {DefaultText, false, N, 16777215, WT},
    };
    for (const Expected &e : after)
        verify(h, e);
}

// With no customhtml keys, the custom palette makes every category except DefaultText bold. It
// gives UnknownTag HtmlKeyword's stored colours, W on 8388608, and leaves the other colours as
// stored.
void TestHighlightStyles::customPaletteEmptySection()
{
    TestEnv env;
    IniFile ini(env.settingsFile());
    QVERIFY(ini.writeString("editeur", "colorer", "custom"));

    HtmlHighlighter h;
    h.loadStoredValues();
    // This italic-underline set comes out as plain bold, so the palette replaces the flags rather
    // than adding to them.
    h.info(HtmlComment).setStyle(I | FS(HighlightStyle::fsUnderline));
    HtmlPalettes::readcustomizedhtml(h);

    const Expected after[] = {
        {Bracket, false, B, W, 8388608},
        {HtmlAttribute, false, B, 16777215, 8388608},
        {HtmlAttributeValue, false, B, 16777215, 32768},
        {HtmlComment, false, B, 16777215, 255},
        {HtmlKeyword, false, B, W, 8388608},
        {UnknownTag, false, B, W, 8388608}, // the element names' colours
        {HtmlTag, false, B, 16777215, 8388608},
        {ScriptContent, false, B, 16777215, 8388736},
        {ScriptTag, false, B, 16777215, 16744576},
        {DefaultText, false, N, 16777215, WT},
    };
    for (const Expected &e : after)
        verify(h, e);
}

// Each key overrides one field. The balise keys set both HtmlKeyword and UnknownTag. The comment
// flags leave plain italic, and the tag flags add underline and strike-out to HtmlTag.
void TestHighlightStyles::customPaletteKeys()
{
    TestEnv env;
    IniFile ini(env.settingsFile());
    QVERIFY(ini.writeInteger("customhtml", "balise color", 255));
    QVERIFY(ini.writeInteger("customhtml", "balise bg color", 0));
    QVERIFY(ini.writeBool("customhtml", "comment bold", false));
    QVERIFY(ini.writeBool("customhtml", "comment italic", true));
    QVERIFY(ini.writeBool("customhtml", "tag strike", true));
    QVERIFY(ini.writeBool("customhtml", "tag underline", true));
    // Text in hex is read as a number: "0x10" becomes ScriptTag's foreground 16.
    QVERIFY(ini.writeString("customhtml", "st color", "0x10"));
    QVERIFY(ini.writeString("customhtml", "valeur color", "green")); // not a number: kept
    // Expected to come out as WT in ScriptContent's background.
    QVERIFY(ini.writeInteger("customhtml", "sc bg color", -2147483640));

    HtmlHighlighter h;
    h.loadStoredValues();
    HtmlPalettes::readcustomizedhtml(h);

    // Bold comes from the palette's default, since no key turns it off; the two keys only add
    // their flags.
    const FS tagStyle = B | FS(HighlightStyle::fsUnderline) | FS(HighlightStyle::fsStrikeOut);
    const Expected after[] = {
        {HtmlKeyword, false, B, 0, 255},        {UnknownTag, false, B, 0, 255},
        {HtmlComment, false, I, 16777215, 255}, {HtmlTag, false, tagStyle, 16777215, 8388608},
        {ScriptTag, false, B, 16777215, 16},    {HtmlAttributeValue, false, B, 16777215, 32768},
        {ScriptContent, false, B, WT, 8388736},
    };
    for (const Expected &e : after)
        verify(h, e);
}

void TestHighlightStyles::customPaletteTwiceIsStable()
{
    // Each new document applies the palette again; with the same file nothing moves.
    TestEnv env;
    IniFile ini(env.settingsFile());
    QVERIFY(ini.writeInteger("customhtml", "balise color", 4227072));
    HtmlHighlighter h;
    h.loadStoredValues();
    HtmlPalettes::readcustomizedhtml(h);
    int changes = 0;
    // Connected after the first call, so only signals from the second call are counted.
    connect(&h, &HtmlHighlighter::styleChanged, this, [&] { ++changes; });
    HtmlPalettes::readcustomizedhtml(h);
    QCOMPARE(changes, 0);
}

QTEST_MAIN(TestHighlightStyles)
#include "tst_highlightstyles.moc"
