#pragma once

#include <QString>
#include <QStringList>

// The file that the command line asks to open: with the switch "-edit" (any case) anywhere
// among the arguments, the first argument, whatever it is; otherwise none (empty).
// The arguments exclude the program's own path.
QString commandLineFile(const QStringList &arguments);
