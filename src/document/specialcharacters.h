#pragma once

#include <functional>

#include <QList>
#include <QString>

class QWidget;
class SourceEditor;

// The characters that have a named HTML entity in this program: the whole-document conversion
// of the Edit menu and the special characters window share one table.
namespace SpecialCharacters
{

struct Entry {
    QChar character;
    QLatin1String entity;
};

// The 67 entries of the special characters window, in list order: the four characters that
// mean something in HTML, the converted characters, and last the space (as "&nbsp;").
const QList<Entry> &windowEntries();
// The 62 rows of the conversion, in the order the conversion visits them: the registered and
// copyright signs and the accented Latin letters.
const QList<Entry> &conversionRows();
// The entity of the window's entry whose character is exactly text (one character, case
// counts), or a null string when no entry is.
QString windowEntity(const QString &text);
// The row of the conversion that converts c, or -1.
int conversionRow(QChar c);

// One replacement of the conversion: the character at offset (in the text before any
// replacement) becomes the entity of the conversion row.
struct Replacement {
    int offset;
    int row;
};

// Every replacement the conversion makes in text, in the order they are made: document order,
// except that the one a row-by-row conversion would make last (the last occurrence of the last
// row present) comes last, so the caret and the last undo step end on the same character.
QList<Replacement> plannedReplacements(const QString &text);

// The converted text and where the caret ends (after the last entity written; -1 when
// nothing was converted).
struct Converted {
    QString text;
    int caret = -1;
};
Converted convertText(const QString &text);

// Converts the whole text of the editor, each replacement an edit and undo step of its own;
// the caret ends after the last entity written. Nothing converted: text, caret and modified
// flag stay as they were. Returns the number of characters converted.
// progress hears how far the run has come (0 to 1); when it answers false the edits made so
// far are undone, the text is as it was, and the result is -1.
int convertDocument(SourceEditor &editor, const std::function<bool(double done)> &progress = {});

// The Edit menu's command: asks first, converts on Yes.
void askAndConvert(QWidget *parent, SourceEditor &editor);

} // namespace SpecialCharacters
