#pragma once

#include <QList>
#include <QString>

// The predefined applets, in the order of the applet column, under their headings. Each
// applet's two texts lie in a folder of its own below "java" beside the executable.
struct AppletEntry {
    const char *objectName; // of its label in the column
    const char *name;       // shown as "- " and the name
    const char *folder;     // below "java"
};

struct AppletHeading {
    const char *objectName;
    const char *caption; // untranslated; shown through tr() in the "AppletCatalogue" context
    QList<AppletEntry> applets;
};

const QList<AppletHeading> &appletCatalogue();

// "java\\<folder>\\readme.txt" (the description) and "java\\<folder>\\code.txt" (the markup).
QString appletReadmePath(const AppletEntry &applet);
QString appletCodePath(const AppletEntry &applet);
