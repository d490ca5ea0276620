#include "dialogs/dialogcommands.h"

#include "core/commands.h"
#include "dialogs/anchordialog.h"
#include "dialogs/appletdialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/specialcharswindow.h"

const QList<DialogCommand> &dialogCommands()
{
    static const QList<DialogCommand> commands = {
        {"lienbutton", "Lienexterne1", &runLinkDialog},
        {"lienibutton", "Lieninterne1", &runInternalLinkDialog},
        {"ancrebutton", "Ancre1", &runAnchorDialog},
        {"imagebutton", "Image1", &runImageDialog},
        {"mapbutton", "Imageencoordonnes1", &runImageMapDialog},
        {"embedbutton", "Moduleenchass1", &runEmbedDialog},
        {"java2button", "Appletjava1", &runAppletDialog},
        // Special characters: the one window that stays open beside the documents.
        {Cmd::SpecialCharacters, Cmd::MenuSpecialCharacters, &runSpecialCharsWindow},
    };
    return commands;
}
