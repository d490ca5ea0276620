#pragma once

#include <QString>

class DocumentWindow;
class Workspace;

// Brings a file to the front, its open window if it has one, else newly opened, and selects
// length characters at a 0-based line and column (in characters). nullptr when the file could
// not be opened (the workspace has said why).
DocumentWindow *showPlace(Workspace &workspace, const QString &path, int line, int column, int length);

// The open window of a file, or nullptr.
DocumentWindow *openWindowOf(Workspace &workspace, const QString &path);
