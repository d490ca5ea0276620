#pragma once

class MainFrame;
class QMenu;

// The Options menu's check items for the source editor's aids (line numbers, fold margin,
// blanks, tag marks, auto-close). Each is read from the user's options when the frame is
// made; a change is stored at once and reaches every open document.
namespace EditingOptions
{
void addTo(MainFrame &frame, QMenu *menu);
}
