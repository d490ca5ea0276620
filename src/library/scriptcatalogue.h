#pragma once

#include <QList>
#include <QString>

// The script library's tree: eight categories of ready-made scripts. Each script carries a
// number that selects its file; labels repeat ("Search engine", "Tic-Tac-Toe", "Links") and
// the numbers are not consecutive, so only the number identifies a script.
struct ScriptEntry {
    int number;
    const char *label; // untranslated; shown through tr() in the "ScriptCatalogue" context
    const char *path;  // below the resource root, backslash-separated
};

struct ScriptCategory {
    const char *label;
    QList<ScriptEntry> scripts;
};

const QList<ScriptCategory> &scriptCatalogue();

// The file of a script number, or an empty string for a category (0) or an unknown number.
QString scriptPath(int number);
