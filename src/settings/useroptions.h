#pragma once

#include <QString>

class QSettings;

// Options of this user that the settings file does not hold (it keeps the keys it has always
// had, which other copies of the program read). They live in "options.conf" beside the
// registry file, in the user's configuration folder, and are written at once.
namespace UserOptions
{

struct BoolOption {
    const char *key;
    bool def;
};
struct IntOption {
    const char *key;
    int def;
};
struct TextOption {
    const char *key;
    const char *def;
};

// Each feature adds its options here, grouped by where they show.

// Editing aids of the source editor (Options menu).
inline constexpr BoolOption LineNumbers{"editor/lineNumbers", true};
inline constexpr BoolOption FoldMargin{"editor/foldMargin", true};
inline constexpr BoolOption ShowBlanks{"editor/showBlanks", false};
inline constexpr BoolOption MarkMatchingTags{"editor/markMatchingTags", true};
inline constexpr BoolOption AutoCloseTags{"editor/autoCloseTags", false};
// Find and replace dialogs: the search text is a regular expression.
inline constexpr BoolOption FindRegularExpression{"find/regularExpression", false};

// Highlighting: CSS and JavaScript inside pages coloured as such.
inline constexpr BoolOption EmbeddedCodeColours{"highlight/embeddedCodeColours", true};
// New documents: what "New (standard)" gives, "classic" (the standard text) or "html5".
inline constexpr TextOption StandardNewDocument{"standardNewDocument", "classic"};

// Spelling (Options menu): checked or not, and the dictionary's code ("en_US"); an empty code
// takes the page's own language.
inline constexpr BoolOption CheckSpelling{"Spelling/check", true};
inline constexpr TextOption SpellingLanguage{"Spelling/language", ""};

// Language of the windows: "system" (the desktop's), "en" or "fr"; read once at start-up.
inline constexpr TextOption InterfaceLanguage{"interface/language", "system"};

// Find and replace in files: the file patterns and options of the last search.
inline constexpr TextOption FindInFilesPatterns{"findInFiles/patterns", "*.htm *.html *.css *.js *.php *.txt"};
inline constexpr BoolOption FindInFilesSubfolders{"findInFiles/subfolders", true};
inline constexpr BoolOption FindInFilesMatchCase{"findInFiles/matchCase", false};
inline constexpr BoolOption FindInFilesWholeWords{"findInFiles/wholeWords", false};
inline constexpr BoolOption FindInFilesRegularExpression{"findInFiles/regularExpression", false};

QSettings *open(); // caller owns it

bool read(const BoolOption &option);
int read(const IntOption &option);
QString read(const TextOption &option);
void write(const BoolOption &option, bool value);
void write(const IntOption &option, int value);
void write(const TextOption &option, const QString &value);

} // namespace UserOptions
