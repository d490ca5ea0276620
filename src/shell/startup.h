#pragma once

#include "shell/commandline.h"

#include <QList>
#include <QStringList>

class DocumentWindow;
class MainFrame;
class SingleInstance;

// Answers --help, --version and a command line in error without opening a window (and so
// without a display): prints to the standard output (help, version) or error (with a hint to
// --help) and returns the exit code: 0, or 2 for an error.
int answerCommandLine(const CommandLinePlan &plan, int &argc, char **argv);

// Installs the translation of the language the user chose (Preferences, "Language"), read from
// beside the executable; returns the language in force.
QString installUserLanguage();

// Everything between creating the application object and running its event loop: the splash,
// the application title, the frame (shown maximized) and its first documents: the files given,
// each in its own window with the caret on the line asked for, or else an untitled one. The
// frame deletes itself when it closes.
MainFrame *startApplication(const QList<FileToOpen> &files, bool showSplash = true);

// Opens each file in its own window, in order, the caret on its line; returns the last window
// opened (the active one), nullptr when none could be read (each failure is reported).
DocumentWindow *openFiles(MainFrame &frame, const QList<FileToOpen> &files);

// From now on the files later starts hand over open in frame, which comes to the front.
void receiveHandOvers(SingleInstance &instance, MainFrame *frame);
