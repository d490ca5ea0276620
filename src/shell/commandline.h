#pragma once

#include <QString>
#include <QStringList>

// The file that the command line asks to open: with the switch "-edit" (any case) anywhere
// among the arguments, the first argument, whatever it is; otherwise none (empty).
// The arguments exclude the program's own path.
QString commandLineFile(const QStringList &arguments);

// Every file to open at start-up. Before a "--" the rule above holds; each argument after it
// is a plain path to open (a desktop launcher's "Open with" passes "-- file1 file2 ...").
QStringList commandLineFiles(const QStringList &arguments);
