#pragma once

#include "inifile.h"

#include <QString>

class QSettings;

// Every key of the settings file with its section, type and default, in one place.
namespace Settings
{

struct BoolKey {
    const char *section;
    const char *key;
    bool def;
};
struct IntKey {
    const char *section;
    const char *key;
    int def;
};
struct TextKey {
    const char *section;
    const char *key;
    const char *def;
};

// View state, written by the frame at exit.
inline constexpr BoolKey MainToolbar{"Affichage", "maintoolbar", true};
inline constexpr BoolKey StatusBar{"Affichage", "statusbar", true};
inline constexpr BoolKey MdiBar{"Affichage", "mdibar", true};
inline constexpr BoolKey Explorer{"Affichage", "explorer", true};
inline constexpr BoolKey ExplorerDock{"Affichage", "explorerdock", true};

// Editor options, written by the frame at exit.
inline constexpr BoolKey WordWrap{"editeur", "wordwrap", false};
inline constexpr BoolKey AutoIndent{"editeur", "autoindent", true};
inline constexpr BoolKey BackIndent{"editeur", "backindent", true};
inline constexpr BoolKey Completion{"editeur", "completion", true};

// Editor font and colours; their defaults are what the reading editor holds.
inline constexpr const char *EditorSection = "editeur";
inline constexpr const char *FontNameKey = "name";
inline constexpr const char *FontSizeKey = "size";
inline constexpr const char *FontColorKey = "fcolor";
inline constexpr const char *BackColorKey = "color";
inline constexpr TextKey Colorer{"editeur", "colorer", "default"};

inline constexpr TextKey PathNetscape{"Navigateurs", "PathNetscape", ""};
inline constexpr TextKey PathExplorer{"Navigateurs", "PathExplorer", ""};
inline constexpr TextKey LastOpenPath{"Working path", "lastopenpath", ""};

inline constexpr const char *CustomHtmlSection = "customhtml";

// The settings file: "data\htmle.dat" below the resource root while this user may write there
// (a build tree, a portable copy); else, for an installed copy, "htmle.dat" in the user's own
// configuration folder, made from the installed file the first time it is wanted.
QString filePath();
// The file that comes with the program, whoever may write it.
QString installedFilePath();
IniFile file();

bool read(const IniFile &ini, const BoolKey &k);
QString read(const IniFile &ini, const TextKey &k);
bool write(IniFile &ini, const BoolKey &k, bool value);
bool write(IniFile &ini, const TextKey &k, const QString &value);

// The two keys of the user's registry, kept by QSettings in its native format.
inline constexpr const char *ToolbarLayoutKey = "SOFTWARE/HTML Quillmere/barres";
inline constexpr const char *RecentFilesKey = "HTML Quillmere/reopen menu/MRU Items";

QSettings *openRegistry(); // caller owns it

// Every registry value is read through these. A value of another type than the reader's (a
// list, a byte array where text is wanted, text where a layout is wanted) or text longer than
// maxLength reads as missing: an empty result, so that the reader's default applies.
QString registryText(const QSettings &registry, const QString &key, int maxLength);
QByteArray registryBytes(const QSettings &registry, const QString &key);

} // namespace Settings
