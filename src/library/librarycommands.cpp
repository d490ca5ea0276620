/*
 * Pairs each library dialog's runner with the object names of its toolbar button and its menu
 * item, in a static table returned by reference.
 */
#include "library/librarycommands.h"

#include "library/appletlibrarydialog.h"
#include "library/javascriptlibrarydialog.h"

const QList<DialogCommand> &libraryCommands()
{
    // Multimedia toolbar button, Insert > Multimedia item
    static const QList<DialogCommand> commands = {
        {"scriptbutton", "Javascripts1", &runJavaScriptLibraryDialog},
        {"javabutton", "Appletjavaprdfini1", &runAppletLibraryDialog},
    };
    return commands;
}
