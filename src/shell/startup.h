#pragma once

#include <QStringList>

class Tframeform;

// Everything between creating the application object and running its event loop: the splash,
// the application title, the frame (shown maximized) and its first document. The frame
// deletes itself when it closes.
Tframeform *startApplication(const QStringList &arguments, bool showSplash = true);
