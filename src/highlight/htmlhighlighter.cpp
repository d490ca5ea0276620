/*
 * Holds the ten HTML style records, one per category other than None. The constructor sets each
 * record from a built-in table through apply. It then hooks each record's change callback to
 * styleChanged with its category number. loadStoredValues later overwrites every record from a
 * second table.
 */
#include "htmlhighlighter.h"

using HtmlScan::Category;
using FS = HighlightStyle::FontStyles;

namespace
{

// One table row. The colours are stored integers, given in the order the HighlightStyle
// constructor takes them: background, then foreground.
struct Values {
    Category category;
    bool altFont;
    FS style;
    int background;
    int foreground;
};

constexpr FS Bold = FS(HighlightStyle::fsBold);
constexpr FS Italic = FS(HighlightStyle::fsItalic);
constexpr FS NoStyle = FS();

// info maps the category to its record, and assign copies the new values into that record.
void apply(HtmlHighlighter &h, const Values &v)
{
    h.info(v.category).assign(HighlightStyle(v.altFont, v.style, v.background, v.foreground));
}

} // namespace

HtmlHighlighter::HtmlHighlighter(QObject *parent) : ContextHighlighter(parent)
{
    const Values defaults[] = {
        {HtmlScan::Bracket, false, Bold, HighlightStyle::clNone, 16711680},
        {HtmlScan::DefaultText, false, NoStyle, HighlightStyle::clNone, Colors::clWindowText},
        {HtmlScan::HtmlKeyword, false, Bold, HighlightStyle::clNone, 8388608},
        {HtmlScan::HtmlTag, false, Italic, HighlightStyle::clNone, 32768},
        {HtmlScan::HtmlComment, false, Italic, HighlightStyle::clNone, 32896},
        {HtmlScan::HtmlAttribute, false, NoStyle, HighlightStyle::clNone, 32768},
        {HtmlScan::HtmlAttributeValue, false, NoStyle, HighlightStyle::clNone, 8421504},
        {HtmlScan::ScriptTag, false, Bold, Colors::clWindow, 8388736},
        {HtmlScan::ScriptContent, true, NoStyle, HighlightStyle::clNone, Colors::clWindowText},
        {HtmlScan::UnknownTag, false, NoStyle, HighlightStyle::clNone, 255},
    };
    for (const Values &v : defaults)
        apply(*this, v);
    // The callbacks are installed after the defaults are assigned, so constructing the object
    // emits no styleChanged. The loop starts at Bracket, so None gets no callback.
    for (int c = HtmlScan::Bracket; c < HtmlScan::CategoryCount; ++c)
        info(Category(c)).setOnChange([this, c] { emit styleChanged(c); });
}

// Unlike the constructor, this runs with the callbacks in place, so its assignments go through
// them.
void HtmlHighlighter::loadStoredValues()
{
    const Values stored[] = {
        {HtmlScan::Bracket, false, Bold, Colors::clWindow, 8388608},
        {HtmlScan::DefaultText, false, NoStyle, 16777215, Colors::clWindowText},
        {HtmlScan::HtmlKeyword, false, Bold, Colors::clWindow, 8388608},
        {HtmlScan::HtmlTag, false, Bold, 16777215, 8388608},
        {HtmlScan::HtmlComment, false, NoStyle, 16777215, 255},
        {HtmlScan::HtmlAttribute, false, NoStyle, 16777215, 8388608},
        {HtmlScan::HtmlAttributeValue, false, NoStyle, 16777215, 32768},
        {HtmlScan::ScriptTag, false, Bold, 16777215, 16744576},
        {HtmlScan::ScriptContent, false, NoStyle, 16777215, 8388736},
        {HtmlScan::UnknownTag, false, NoStyle, 16777215, 255},
    };
    for (const Values &v : stored)
        apply(*this, v);
}
