#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class HtmlHighlighter;
class IniFile;

// One category of the custom highlighting palette as the preferences show it. Colours are
// stored colour numbers (red in the lowest byte, system colours negative).
struct PaletteEntry {
    int foreground = 0x800000; // navy
    int background = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

// Everything the preferences dialog shows and writes back.
struct EditorPreferences {
    static constexpr int CategoryCount = 8;

    QString fontName = QStringLiteral("Courier New");
    int fontSize = 9;
    int previewText; // the window text colour until a colour is read or chosen
    int previewBackground = 0xFFFFFF;
    int textSwatch = 0; // black
    int backgroundSwatch = 0xFFFFFF;
    bool highlighting = true; // "Tags highlighting"
    bool defaultHighlighting = true;
    PaletteEntry palette[CategoryCount];
    QString pathNetscape;
    QString pathExplorer;

    EditorPreferences();
};

struct SettingWrite {
    QString section;
    QString key;
    QVariant value; // int, bool or QString
    bool operator==(const SettingWrite &o) const
    {
        return section == o.section && key == o.key && value == o.value;
    }
};

namespace Preferences
{

// The category words of the palette keys, in the order the dialog's tabs show them.
QStringList categoryWords();
// The mode word written for the two check boxes.
QString highlightModeWord(bool highlighting, bool defaultHighlighting);
// What the dialog shows for the stored settings: designed gives the values before reading;
// the palette's colours default to what highlighter holds (nullptr: designed's).
EditorPreferences read(const IniFile &ini, const HtmlHighlighter *highlighter,
                       const EditorPreferences &designed = EditorPreferences());
// Every key OK writes, in the order it writes them.
QList<SettingWrite> writes(const EditorPreferences &values);
// Writes them in order, stopping at the first the file refuses (false; ini.errorString() says why).
bool write(IniFile &ini, const EditorPreferences &values);

} // namespace Preferences
