#pragma once

#include "document/tagatcaret.h"

class ActiveDocument;

// "Edit tag": the elements that have a dialog and the function that opens it on what was found
// at the caret. The dialogs folder provides it; the frame gives it to each document window.
struct TagEditCommand {
    bool (*hasDialog)(const StartTag &tag) = nullptr;
    void (*run)(ActiveDocument &document, const TagAtCaret &found) = nullptr;
};
