#include "dialogs/dialogcommands.h"

const QList<DialogCommand> &dialogCommands()
{
    static const QList<DialogCommand> commands = {
    };
    return commands;
}
