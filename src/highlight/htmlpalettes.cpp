/*
 * Fills the shared highlighter's records from one of two palettes. The default palette uses fixed
 * colours plus the editor background read from settings. The custom palette reads per-category
 * keys from the custom HTML section of the settings file. A mode string chooses a palette and then
 * attaches the lexer, or detaches it for "none". applyHighlightModeToAll reads the mode once and
 * applies it to each editor in the list, last to first.
 */
#include "htmlpalettes.h"

#include "htmlhighlighter.h"
#include "htmllexer.h"
#include "settings/settings.h"

#include <Qsci/qsciscintilla.h>

using HtmlScan::Category;
using FS = HighlightStyle::FontStyles;

namespace HtmlPalettes
{

void readdefaulthtml(HtmlHighlighter &h)
{
    // Only these eight categories are set. DefaultText and UnknownTag, and every alternative-font
    // flag, keep what they had.
    const struct {
        Category category;
        int foreground;
        FS style;
    } palette[] = {
        {HtmlScan::Bracket, 8388608, FS(HighlightStyle::fsBold)},
        {HtmlScan::HtmlAttribute, 8388608, FS()},
        {HtmlScan::HtmlAttributeValue, 32768, FS()},
        {HtmlScan::HtmlComment, 255, FS(HighlightStyle::fsItalic)},
        {HtmlScan::HtmlKeyword, 8388608, FS(HighlightStyle::fsBold)},
        {HtmlScan::HtmlTag, 8388608, FS(HighlightStyle::fsBold)},
        {HtmlScan::ScriptContent, 8388736, FS()},
        {HtmlScan::ScriptTag, 16744576, FS(HighlightStyle::fsBold)},
    };
    // Read once: the value is the same for every style within one call.
    const int background = Settings::file().readInteger(QLatin1String(Settings::EditorSection),
                                                        QLatin1String(Settings::BackColorKey), 16777215);
    // setStyle replaces the whole flag set, so any underline or strike-out left over from a custom
    // palette is cleared.
    for (const auto &p : palette) {
        HighlightStyle &rec = h.info(p.category);
        rec.setForeground(p.foreground);
        rec.setStyle(p.style);
        rec.setBackground(background);
    }
}

void readcustomizedhtml(HtmlHighlighter &h)
{
    // "balise" appears twice, so HtmlKeyword and UnknownTag read the same keys. HtmlKeyword comes
    // first, so UnknownTag's fallback is HtmlKeyword's value just read.
    const struct {
        const char *word;
        Category category;
    } categories[] = {
        {"bracket", HtmlScan::Bracket},
        {"attributs", HtmlScan::HtmlAttribute},
        {"valeur", HtmlScan::HtmlAttributeValue},
        {"comment", HtmlScan::HtmlComment},
        {"balise", HtmlScan::HtmlKeyword},
        {"balise", HtmlScan::UnknownTag},
        {"tag", HtmlScan::HtmlTag},
        {"sc", HtmlScan::ScriptContent},
        {"st", HtmlScan::ScriptTag},
    };
    const IniFile ini = Settings::file();
    const QString section = QLatin1String(Settings::CustomHtmlSection);
    for (const auto &c : categories) {
        HighlightStyle &rec = h.info(c.category);
        // Unrecognised tags share the element-name keys, and their colours default to the
        // element names' colours rather than their own.
        const HighlightStyle &colourSource =
            c.category == HtmlScan::UnknownTag ? h.info(HtmlScan::HtmlKeyword) : rec;
        const QString word = QLatin1String(c.word);
        // The key is the word plus a suffix, such as "sc color" or "sc bg color". A missing key
        // keeps the source record's present colour.
        const int fore = ini.readInteger(section, word + QLatin1String(" color"), colourSource.Foreground());
        const int back =
            ini.readInteger(section, word + QLatin1String(" bg color"), colourSource.Background());
        rec.setForeground(fore);
        rec.setBackground(back);
        // The flags start empty. Bold defaults to true and the others to false, so with no keys at
        // all every listed category becomes bold.
        FS style;
        style.setFlag(HighlightStyle::fsBold, ini.readBool(section, word + QLatin1String(" bold"), true));
        style.setFlag(HighlightStyle::fsItalic,
                      ini.readBool(section, word + QLatin1String(" italic"), false));
        style.setFlag(HighlightStyle::fsUnderline,
                      ini.readBool(section, word + QLatin1String(" underline"), false));
        style.setFlag(HighlightStyle::fsStrikeOut,
                      ini.readBool(section, word + QLatin1String(" strike"), false));
        rec.setStyle(style);
    }
}

bool applyHighlightMode(QsciScintilla *editor, HtmlHighlighter &highlighter, const QString &mode)
{
    // The comparison is exact and case-sensitive.
    if (mode == QLatin1String("default") || mode == QLatin1String("custom")) {
        // The palette first, so that the styles the editor takes are the ones now in force.
        if (mode == QLatin1String("default"))
            readdefaulthtml(highlighter);
        else
            readcustomizedhtml(highlighter);
        // This restyles the editor even when it already had a lexer for this highlighter, so the
        // records just read show at once.
        attachHtmlHighlighter(editor, &highlighter);
        return true;
    }
    if (mode == QLatin1String("none")) {
        detachHtmlHighlighter(editor);
        return true;
    }
    // Any other mode leaves the editor as it was.
    return false;
}

QString currentMode()
{
    return Settings::read(Settings::file(), Settings::Colorer);
}

void applyHighlightModeToAll(const QList<QsciScintilla *> &editors, HtmlHighlighter &highlighter)
{
    const QString mode = currentMode();
    for (int i = int(editors.size()) - 1; i >= 0; --i) {
        QsciScintilla *editor = editors.at(i);
        applyHighlightMode(editor, highlighter, mode);
        // For "default" and "custom" this repeats the restyling done by attach. For an
        // unrecognised mode, it refreshes an existing lexer with the current records.
        if (HtmlLexer *lexer = htmlLexerOf(editor))
            lexer->rehighlight();
        editor->viewport()->update();
    }
}

} // namespace HtmlPalettes
