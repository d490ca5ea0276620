#pragma once

#include "dialogs/tagedits.h"
#include "document/tageditcommand.h"

#include <optional>

class ActiveDocument;

// An element's edit step: opens its dialog filled from the markup found at the caret and gives
// the replacement of the text that dialog owns, or nothing when the user cancelled.
using ElementEditFunction = std::optional<TextReplacement> (*)(ActiveDocument &document, const QString &text,
                                                               const TagAtCaret &found);

// The edit step for a start tag, or nullptr when the element has no dialog.
ElementEditFunction elementEditFunction(const StartTag &tag);
bool elementHasDialog(const StartTag &tag);

// Runs the edit step on the document; a replacement that changes nothing leaves the document
// untouched (not even marked modified); one that does is one undo step.
void runElementEdit(ActiveDocument &document, const TagAtCaret &found);

// What the frame gives each document window for "Edit tag".
TagEditCommand tagEditCommand();
