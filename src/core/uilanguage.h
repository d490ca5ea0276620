#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the program's windows: its own translation (quillmere_<code>.qm beside the
// executable) and Qt's (qtbase, QScintilla) for the same language. A language this program has
// no translation of gets English throughout, never Qt's texts in one language and ours in another.
namespace UiLanguage
{

// The stored choices of the "Language" preference.
inline constexpr const char *System = "system";
inline constexpr const char *English = "en";
inline constexpr const char *French = "fr";

// The language a choice gives: "en", or the code of a translation found in folder ("fr", or
// "fr_CA" when that file exists). "system" takes the first of the user's interface languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is English or has a translation; an unknown choice
// counts as "system".
QString resolve(const QString &choice, const QString &folder, const QStringList &uiLanguages);

// Resolves the choice against the system's languages, installs the translators on the
// application and remembers the language in force. Returns it.
QString install(const QString &choice, const QString &folder);

// The language in force ("en" until a translation was installed).
QString current();

// A language's name in that language, as the preference and the About box show it.
QString nativeName(const QString &code);

} // namespace UiLanguage
