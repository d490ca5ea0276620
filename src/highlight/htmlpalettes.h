#pragma once

#include <QList>
#include <QString>

class QsciScintilla;
class HtmlHighlighter;

// The highlighting palettes and modes: how the settings file turns into the styles of the
// shared highlighter, and how a document's editor gets or loses it.
namespace HtmlPalettes
{

// The built-in palette: eight styles with fixed colours and font styles, their background
// the editor background of section "editeur" ("color", white when missing).
void readdefaulthtml(HtmlHighlighter &highlighter);

// The palette of section "customhtml"; missing keys keep the colours the styles hold, bold
// defaults to on and the other font styles to off. UnknownTag takes the "balise" keys.
void readcustomizedhtml(HtmlHighlighter &highlighter);

// Applies a mode word to one editor: "default" and "custom" attach the highlighter and apply
// their palette, "none" removes it; any other word changes nothing (and returns false).
bool applyHighlightMode(QsciScintilla *editor, HtmlHighlighter &highlighter, const QString &mode);

// Reads "colorer" once and applies it to every editor, from the last in the list to the
// first, each highlighted again from the top and repainted.
void applyHighlightModeToAll(const QList<QsciScintilla *> &editors, HtmlHighlighter &highlighter);

// The mode word of the settings file ("colorer", "default" when missing).
QString currentMode();

} // namespace HtmlPalettes
