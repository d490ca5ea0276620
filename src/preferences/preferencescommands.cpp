#include "preferences/preferencescommands.h"

const QList<DialogCommand> &preferencesCommands()
{
    static const QList<DialogCommand> commands = {
    };
    return commands;
}
