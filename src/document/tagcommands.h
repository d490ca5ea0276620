#pragma once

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

// Replaces the selection by opening + selection + closing and selects the same text again
// inside the tags; with nothing selected the caret ends between the tags. One undo step.
void wrapSelection(SourceEditor &editor, const QString &opening, const QString &closing);

// The markup a caret command puts in place of the selected text.
QString caretText(CaretTag tag, const QString &selected);
// Replaces the selection with the command's markup; the caret ends after it.
void insertCaretTag(SourceEditor &editor, CaretTag tag);

// "<FONT COLOR=\"#RRGGBB\">" for a colour, digits in upper case.
QString fontColorOpening(const QColor &color);
// Asks for a colour, opening on *lastColor, and wraps the selection in a FONT COLOR pair.
// False, with nothing changed, when the question is cancelled. *lastColor keeps the choice.
bool insertFontColor(SourceEditor &editor, QWidget *dialogParent, QColor *lastColor);

} // namespace TagCommands
