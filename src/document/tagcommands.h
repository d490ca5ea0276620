#pragma once

#include "document/pagekind.h"

#include <QColor>
#include <QList>
#include <QString>

class QWidget;
class SourceEditor;

// The formatting and structure commands that write markup straight into a document,
// without a dialog. They work on an editor only, so they can be used and tested apart
// from the windows.
namespace TagCommands
{

// A command that surrounds the selection with an opening and a closing tag.
struct WrapTag {
    const char *button;   // toolbar button (or drop-down item) object name
    const char *menuItem; // "Insert" menu item object name
    const char *opening;
    const char *closing;
};

// A command that replaces the selection with fixed markup, possibly around the old text.
enum class CaretTag { Paragraph, NewLine, NonBreakingSpace, ListItem, DefinitionItem };

struct CaretCommand {
    const char *button;
    const char *menuItem; // nullptr when the command has no menu item
    CaretTag tag;
};

// Every wrap command except the font colour, which needs a colour first.
const QList<WrapTag> &wrapTags();
const QList<CaretCommand> &caretCommands();

// The tags a wrap command writes in a page of the given kind: in a classic page the table's
// own, in an HTML5 page the same element in HTML5 (font sizes and alignment in CSS). Empty in
// an HTML5 page for a command HTML5 has no element for (Blink).
QString openingTag(const WrapTag &tag, PageKind kind);
QString closingTag(const WrapTag &tag, PageKind kind);

// Replaces the selection by opening + selection + closing and selects the same text again
// inside the tags; with nothing selected the caret ends between the tags. One undo step.
void wrapSelection(SourceEditor &editor, const QString &opening, const QString &closing);

// The markup a caret command puts in place of the selected text.
QString caretText(CaretTag tag, const QString &selected, PageKind kind = PageKind::Classic);
// Replaces the selection with the command's markup; the caret ends after it.
void insertCaretTag(SourceEditor &editor, CaretTag tag, PageKind kind = PageKind::Classic);

// "<FONT COLOR=\"#RRGGBB\">" for a colour, digits in upper case; in an HTML5 page
// "<span style=\"color: #RRGGBB\">".
QString fontColorOpening(const QColor &color, PageKind kind = PageKind::Classic);
QString fontColorClosing(PageKind kind = PageKind::Classic);
// Asks for a colour, opening on *lastColor, and wraps the selection in a FONT COLOR pair.
// False, with nothing changed, when the question is cancelled. *lastColor keeps the choice.
bool insertFontColor(SourceEditor &editor, QWidget *dialogParent, QColor *lastColor,
                     PageKind kind = PageKind::Classic);

} // namespace TagCommands
