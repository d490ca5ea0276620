#include "dialogs/dialogcommands.h"

#include "dialogs/bodydialog.h"
#include "dialogs/commentdialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/framedialog.h"
#include "dialogs/framesetdialog.h"
#include "dialogs/frametemplatesdialog.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/stylesheetdialog.h"
#include "core/commands.h"
#include "dialogs/specialcharswindow.h"

const QList<DialogCommand> &dialogCommands()
{
    static const QList<DialogCommand> commands = {
        // Page body, font, rule, metatags, comment and style sheet; frames.
        {"bodybutton", "Corpsdudocument1", &runBodyDialog},
        {"policebutton", "Police2", &runFontDialog},
        {"hrbutton", "Barrehorizontale1", &runRuleDialog},
        {"metabutton", "Metainformations1", &runMetatagsDialog},
        {"commentbutton", "Commentaires1", &runCommentDialog},
        {"stylebutton", "Feuilledestyle1", &runStyleSheetDialog},
        {"cadrebutton", "Frameset1", &runFramesetDialog},
        {"framesrcbutton", "Cadre1", &runFrameDialog},
        {nullptr, "Cadres3", &runFrameTemplatesDialog},
        {nullptr, "Modles2", &runFrameTemplatesDialog},
        // Special characters: the one window that stays open beside the documents.
        {Cmd::SpecialCharacters, Cmd::MenuSpecialCharacters, &runSpecialCharsWindow},
    };
    return commands;
}
