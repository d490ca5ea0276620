#include "library/librarycommands.h"

const QList<DialogCommand> &libraryCommands()
{
    static const QList<DialogCommand> commands = {
    };
    return commands;
}
