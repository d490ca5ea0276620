#include "newdoc/newdoccommands.h"

#include "core/commands.h"
#include "newdoc/newdocumentdialog.h"
#include "newdoc/pagewizard.h"

const QList<DialogCommand> &newDocumentCommands()
{
    static const QList<DialogCommand> commands = {
        // The New button already triggers the menu item.
        {nullptr, Cmd::New, &runNewDocumentDialog},
        {nullptr, Cmd::Wizard, &runPageWizard},
    };
    return commands;
}
