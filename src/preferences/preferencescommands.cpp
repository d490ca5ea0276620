/*
 * Registers the Preferences command, which runs the preferences dialog; the list is built once.
 */
#include "preferences/preferencescommands.h"

#include "core/commands.h"
#include "preferences/preferencesdialog.h"

const QList<DialogCommand> &preferencesCommands()
{
    static const QList<DialogCommand> commands = {
        {nullptr, Cmd::Preferences, &runPreferencesDialog},
    };
    return commands;
}
