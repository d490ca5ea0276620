/*
 * Moves the editor's options and look between the settings file and the structs the editor uses.
 * The option flags and the highlighting mode word go through Settings key descriptors, which
 * supply their sections and defaults. The font and the colours are read key by key from the editor
 * section, each over the fallback's value.
 */
#include "settings/editorsettings.h"

#include "core/colors.h"
#include "settings/settings.h"

EditorOptions readEditorOptions(const IniFile &ini)
{
    EditorOptions o;
    o.wordWrap = Settings::read(ini, Settings::WordWrap);
    o.autoIndent = Settings::read(ini, Settings::AutoIndent);
    o.backIndent = Settings::read(ini, Settings::BackIndent);
    o.completion = Settings::read(ini, Settings::Completion);
    return o;
}

bool writeEditorOptions(IniFile &ini, const EditorOptions &o)
{
    return Settings::write(ini, Settings::WordWrap, o.wordWrap) &&
           Settings::write(ini, Settings::AutoIndent, o.autoIndent) &&
           Settings::write(ini, Settings::BackIndent, o.backIndent) &&
           Settings::write(ini, Settings::Completion, o.completion);
}

EditorLook defaultEditorLook()
{
    EditorLook look;
    look.font = QFont(QStringLiteral("Courier New"), 9);
    // The style hint lets Qt pick another monospace family when Courier New is not installed.
    look.font.setStyleHint(QFont::TypeWriter);
    look.font.setFixedPitch(true);
    return look;
}

EditorLook readEditorLook(const IniFile &ini, const EditorLook &fallback)
{
    EditorLook look = fallback;
    const QString section = QLatin1String(Settings::EditorSection);
    look.font.setFamily(ini.readString(section, QLatin1String(Settings::FontNameKey), look.font.family()));
    const int size = ini.readInteger(section, QLatin1String(Settings::FontSizeKey), look.font.pointSize());
    // A size of zero, a negative one or one above MaxFontSize keeps the fallback's size: 2000
    // leaves a fallback of 9 at 9.
    if (size > 0 && size <= MaxFontSize)
        look.font.setPointSize(size);
    // The existence check comes first because the integer default is the fallback converted by
    // Colors::fromQColor. A value that is present but does not parse still gives that fallback
    // colour.
    if (ini.valueExists(section, QLatin1String(Settings::FontColorKey)))
        look.text = Colors::toQColor(
            ini.readInteger(section, QLatin1String(Settings::FontColorKey), Colors::fromQColor(look.text)));
    if (ini.valueExists(section, QLatin1String(Settings::BackColorKey)))
        look.background = Colors::toQColor(ini.readInteger(section, QLatin1String(Settings::BackColorKey),
                                                           Colors::fromQColor(look.background)));
    look.highlightMode = Settings::read(ini, Settings::Colorer);
    return look;
}
