#include "newdoc/newdoccommands.h"

const QList<DialogCommand> &newDocumentCommands()
{
    static const QList<DialogCommand> commands = {
    };
    return commands;
}
