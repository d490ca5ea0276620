#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCommandLineParser;

// A file named at start-up and the line to put the caret on (1-based; 0 leaves the caret at
// the start).
struct FileToOpen
{
    QString path;
    int line = 0;

    bool operator==(const FileToOpen &other) const { return path == other.path && line == other.line; }
};

// What a start asks for, decided from the arguments alone.
struct CommandLinePlan
{
    enum class Action { Start, ShowHelp, ShowVersion, Fail };

    Action action = Action::Start;
    QList<FileToOpen> files; // in the order given; the last one ends up active
    bool newInstance = false;  // run on its own, never handing over to a running instance
    QString error;             // with Fail: what was wrong, one sentence
};

// Decides what the command line asks for. The arguments exclude the program's own path.
//
// - The historical switch "-edit" (any case, anywhere before a "--") opens the first argument,
//   whatever it is, and nothing else before the "--" counts but --new-instance.
// - Otherwise the arguments go through the options of the program (--help, --version,
//   --new-instance); the toolkit's own options (-platform xcb, -style=...) are left to it.
//   An unknown option fails. "+N" puts the caret of the next file on line N, and so does a
//   ":N" ending a file's name, unless exists() says the whole argument names a file.
// - Each argument after the first "--" is a plain path (a desktop launcher's "-- %F"); a "+N"
//   still waiting applies to the first of them.
CommandLinePlan planCommandLine(const QStringList &arguments,
                                const std::function<bool(const QString &)> &exists = {});

// The parser behind planCommandLine, for the help text (which needs an application object).
void addCommandLineOptions(QCommandLineParser &parser);
