#include "htmlhighlighter.h"

using HtmlScan::Category;
using FS = THighlightInfo::FontStyles;

namespace {

struct Values
{
    Category category;
    bool altFont;
    FS style;
    int background;
    int foreground;
};

constexpr FS Bold = FS(THighlightInfo::fsBold);
constexpr FS Italic = FS(THighlightInfo::fsItalic);
constexpr FS NoStyle = FS();

void apply(THtmlHighlighter &h, const Values &v)
{
    h.info(v.category).Assign(THighlightInfo(v.altFont, v.style, v.background, v.foreground));
}

} // namespace

THtmlHighlighter::THtmlHighlighter(QObject *parent) : TCustomExtHighlighter(parent)
{
    const Values defaults[] = {
        {HtmlScan::Bracket, false, Bold, THighlightInfo::clNone, 16711680},
        {HtmlScan::DefaultText, false, NoStyle, THighlightInfo::clNone, Colors::clWindowText},
        {HtmlScan::HtmlKeyword, false, Bold, THighlightInfo::clNone, 8388608},
        {HtmlScan::HtmlTag, false, Italic, THighlightInfo::clNone, 32768},
        {HtmlScan::HtmlComment, false, Italic, THighlightInfo::clNone, 32896},
        {HtmlScan::HtmlAttribute, false, NoStyle, THighlightInfo::clNone, 32768},
        {HtmlScan::HtmlAttributeValue, false, NoStyle, THighlightInfo::clNone, 8421504},
        {HtmlScan::ScriptTag, false, Bold, Colors::clWindow, 8388736},
        {HtmlScan::ScriptContent, true, NoStyle, THighlightInfo::clNone, Colors::clWindowText},
        {HtmlScan::UnknownTag, false, NoStyle, THighlightInfo::clNone, 255},
    };
    for (const Values &v : defaults)
        apply(*this, v);
    for (int c = HtmlScan::Bracket; c < HtmlScan::CategoryCount; ++c)
        info(Category(c)).setOnChange([this, c] { emit styleChanged(c); });
}

void THtmlHighlighter::loadStoredValues()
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
