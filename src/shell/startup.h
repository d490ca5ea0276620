#pragma once

#include <QStringList>

class MainFrame;

// Everything between creating the application object and running its event loop: the splash,
// the application title, the frame (shown maximized) and its first document. The frame
// deletes itself when it closes.
MainFrame *startApplication(const QStringList &arguments, bool showSplash = true);
