/*
 * Converts the editor preferences to and from the settings file. read starts from the designed
 * values, takes palette colours from the highlighter when one is given, and then lets stored keys
 * override them. writes lists every key in a fixed order, and write applies that list key by key.
 * It picks the typed writer from each value's variant type and stops at the first refusal. Each
 * palette key is "<category word> <attribute>" in the custom HTML section, e.g. "balise bold".
 */
#include "preferences/editorpreferences.h"

#include "core/colors.h"
#include "highlight/htmlhighlighter.h"
#include "settings/inifile.h"
#include "settings/settings.h"

namespace
{

// Slot i holds the highlighter category for palette entry i. It must stay aligned with
// categoryWords() and with the dialog's tab rows.
const HtmlScan::Category PaletteStyles[EditorPreferences::CategoryCount] = {
    HtmlScan::Bracket,     HtmlScan::HtmlAttribute, HtmlScan::HtmlAttributeValue, HtmlScan::HtmlComment,
    HtmlScan::HtmlKeyword, HtmlScan::HtmlTag,       HtmlScan::ScriptContent,      HtmlScan::ScriptTag,
};

// Turns a Latin-1 section-name constant into a QString for the ini calls.
QString sectionOf(const char *s)
{
    return QLatin1String(s);
}

} // namespace

// Only the preview text colour needs a runtime value here. Every other field takes its member
// initialiser.
EditorPreferences::EditorPreferences() : previewText(Colors::clWindowText) {}

namespace Preferences
{

QStringList categoryWords()
{
    // Eight words, one per palette slot. Index 0 gives keys such as "bracket color" and "bracket
    // bg color".
    return {QStringLiteral("bracket"), QStringLiteral("attributs"), QStringLiteral("valeur"),
            QStringLiteral("comment"), QStringLiteral("balise"),    QStringLiteral("tag"),
            QStringLiteral("sc"),      QStringLiteral("st")};
}

// (false, any) gives "none", (true, true) gives "default" and (true, false) gives "custom". read
// parses these same three words.
QString highlightModeWord(bool highlighting, bool defaultHighlighting)
{
    if (!highlighting)
        return QStringLiteral("none");
    return defaultHighlighting ? QStringLiteral("default") : QStringLiteral("custom");
}

EditorPreferences read(const IniFile &ini, const HtmlHighlighter *highlighter,
                       const EditorPreferences &designed)
{
    // Any field that the file lacks keeps the designed value, except those overwritten without a
    // fallback below.
    EditorPreferences v = designed;
    const QString custom = sectionOf(Settings::CustomHtmlSection);
    const QStringList words = categoryWords();
    for (int i = 0; i < EditorPreferences::CategoryCount; ++i) {
        PaletteEntry &e = v.palette[i];
        // The highlighter's colours replace the designed ones before the file is read, so a stored
        // key still wins over them.
        if (highlighter) {
            e.foreground = highlighter->info(PaletteStyles[i]).Foreground();
            e.background = highlighter->info(PaletteStyles[i]).Background();
        }
        const QString w = words.at(i) + QLatin1Char(' ');
        e.foreground = ini.readInteger(custom, w + QLatin1String("color"), e.foreground);
        e.background = ini.readInteger(custom, w + QLatin1String("bg color"), e.background);
        // The style flags ignore both designed and the highlighter. A missing key gives bold true
        // and italic, underline and strike false.
        e.bold = ini.readBool(custom, w + QLatin1String("bold"), true);
        e.italic = ini.readBool(custom, w + QLatin1String("italic"), false);
        e.underline = ini.readBool(custom, w + QLatin1String("underline"), false);
        e.strike = ini.readBool(custom, w + QLatin1String("strike"), false);
    }

    const QString editor = sectionOf(Settings::EditorSection);
    v.fontName = ini.readString(editor, QLatin1String(Settings::FontNameKey), v.fontName);
    v.fontSize = ini.readInteger(editor, QLatin1String(Settings::FontSizeKey), v.fontSize);
    // previewText and textSwatch read the same key. backgroundSwatch falls back to white rather
    // than to the designed value, while previewBackground falls back to designed.
    v.previewText = ini.readInteger(editor, QLatin1String(Settings::FontColorKey), v.previewText);
    v.previewBackground = ini.readInteger(editor, QLatin1String(Settings::BackColorKey), v.previewBackground);
    v.textSwatch = ini.readInteger(editor, QLatin1String(Settings::FontColorKey), v.textSwatch);
    v.backgroundSwatch = ini.readInteger(editor, QLatin1String(Settings::BackColorKey), 0xFFFFFF);

    // Only the three exact mode words change the check boxes.
    const QString mode = Settings::read(ini, Settings::Colorer);
    if (mode == QLatin1String("default")) {
        v.highlighting = v.defaultHighlighting = true;
    } else if (mode == QLatin1String("custom")) {
        v.highlighting = true;
        v.defaultHighlighting = false;
    } else if (mode == QLatin1String("none")) {
        v.highlighting = v.defaultHighlighting = false;
    } // any other word leaves the boxes as designed

    // The browser paths take whatever Settings::read gives; the designed paths are not used as a
    // fallback.
    v.pathNetscape = Settings::read(ini, Settings::PathNetscape);
    v.pathExplorer = Settings::read(ini, Settings::PathExplorer);
    return v;
}

QList<SettingWrite> writes(const EditorPreferences &v)
{
    // Fifty-five entries: six per category for the eight categories, then seven editor, path and
    // mode keys.
    QList<SettingWrite> list;
    const QString custom = sectionOf(Settings::CustomHtmlSection);
    const QStringList words = categoryWords();
    for (int i = 0; i < EditorPreferences::CategoryCount; ++i) {
        const PaletteEntry &e = v.palette[i];
        const QString w = words.at(i) + QLatin1Char(' ');
        list << SettingWrite{custom, w + QLatin1String("color"), e.foreground}
             << SettingWrite{custom, w + QLatin1String("bg color"), e.background}
             << SettingWrite{custom, w + QLatin1String("bold"), e.bold}
             << SettingWrite{custom, w + QLatin1String("italic"), e.italic}
             << SettingWrite{custom, w + QLatin1String("underline"), e.underline}
             << SettingWrite{custom, w + QLatin1String("strike"), e.strike};
    }
    const QString editor = sectionOf(Settings::EditorSection);
    // The preview's colours are written, not the swatches'.
    list << SettingWrite{editor, QLatin1String(Settings::FontNameKey), v.fontName}
         << SettingWrite{editor, QLatin1String(Settings::FontSizeKey), v.fontSize}
         << SettingWrite{editor, QLatin1String(Settings::FontColorKey), v.previewText}
         << SettingWrite{editor, QLatin1String(Settings::BackColorKey), v.previewBackground}
         << SettingWrite{sectionOf(Settings::PathNetscape.section), QLatin1String(Settings::PathNetscape.key),
                         v.pathNetscape}
         << SettingWrite{sectionOf(Settings::PathExplorer.section), QLatin1String(Settings::PathExplorer.key),
                         v.pathExplorer}
         << SettingWrite{editor, QLatin1String(Settings::Colorer.key),
                         highlightModeWord(v.highlighting, v.defaultHighlighting)};
    return list;
}

bool write(IniFile &ini, const EditorPreferences &values)
{
    // The variant's type decides the writer: a bool uses writeBool, an int uses writeInteger, and
    // anything else, including the font name and paths, is written as a string.
    for (const SettingWrite &w : writes(values)) {
        bool ok = false;
        switch (w.value.typeId()) {
        case QMetaType::Bool:
            ok = ini.writeBool(w.section, w.key, w.value.toBool());
            break;
        case QMetaType::Int:
            ok = ini.writeInteger(w.section, w.key, w.value.toInt());
            break;
        default:
            ok = ini.writeString(w.section, w.key, w.value.toString());
            break;
        }
        // Keys written before the refused one stay written, so the file can end up partly updated.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace Preferences
