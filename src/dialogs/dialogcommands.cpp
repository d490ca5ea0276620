#include "dialogs/dialogcommands.h"

#include "core/commands.h"
#include "dialogs/specialcharswindow.h"

const QList<DialogCommand> &dialogCommands()
{
    static const QList<DialogCommand> commands = {
        // Special characters: the one window that stays open beside the documents.
        {Cmd::SpecialCharacters, Cmd::MenuSpecialCharacters, &runSpecialCharsWindow},
    };
    return commands;
}
