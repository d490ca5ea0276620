#pragma once

class ActiveDocument;

// A command of the frame that opens a window acting on the active document: the toolbar
// button and the menu item that run it (either may be nullptr) and the function that runs it.
// Each feature folder lists its own; the frame connects them all the same way.
struct DialogCommand {
    const char *button;
    const char *menuItem;
    void (*run)(ActiveDocument &document);
};
