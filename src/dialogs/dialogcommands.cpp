/*
 * Lists every dialog command with the names it is known by and the function that runs it, and each
 * function takes the active document. The list is built once and handed out by reference, so all
 * callers share one table.
 */
#include "dialogs/dialogcommands.h"

#include "core/commands.h"
#include "dialogs/anchordialog.h"
#include "dialogs/appletdialog.h"
#include "dialogs/bodydialog.h"
#include "dialogs/choiceinputdialog.h"
#include "dialogs/commentdialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/fileboxdialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/formbuttondialog.h"
#include "dialogs/formcreatordialog.h"
#include "dialogs/formimagedialog.h"
#include "dialogs/framedialog.h"
#include "dialogs/framesetdialog.h"
#include "dialogs/frametemplatesdialog.h"
#include "dialogs/hiddenfielddialog.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/listdialog.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/optionlistdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/specialcharswindow.h"
#include "dialogs/stylesheetdialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tabletemplatesdialog.h"
#include "dialogs/textareadialog.h"
#include "dialogs/textboxdialog.h"

// Each row holds two names and a runner. The first name is null in four rows, and the
// frame-template and table-template runners each appear in two rows, so the same dialog opens from
// two entries. The special-characters row takes its names from Cmd constants instead of literals.
const QList<DialogCommand> &dialogCommands()
{
    // A function-local static is built on the first call, and C++ runs that initialisation exactly
    // once even when several threads reach it together.
    static const QList<DialogCommand> commands = {
        // Special characters: the one window that stays open beside the documents.
        {Cmd::SpecialCharacters, Cmd::MenuSpecialCharacters, &runSpecialCharsWindow},
        {"lienbutton", "Lienexterne1", &runLinkDialog},
        {"lienibutton", "Lieninterne1", &runInternalLinkDialog},
        {"ancrebutton", "Ancre1", &runAnchorDialog},
        {"imagebutton", "Image1", &runImageDialog},
        {"mapbutton", "Imageencoordonnes1", &runImageMapDialog},
        {"embedbutton", "Moduleenchass1", &runEmbedDialog},
        {"java2button", "Appletjava1", &runAppletDialog},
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
        // Forms, tables and lists
        {"formbutton1", "Formulaires3", &runFormDialog},
        {"scrolllistbutton", "Botelistedroulante1", &runScrollingListBoxDialog},
        {"boxlistbutton", "Boteliste1", &runListBoxDialog},
        {"radiobutton", "Boutonradio1", &runRadioButtonDialog},
        {"checkbutton", "Casecocher1", &runCheckboxDialog},
        {"hiddenbutton", "Entrecache1", &runHiddenFieldDialog},
        {"fileboxButton", "Botedeslectiondefichier1", &runFileBoxDialog},
        {"textboxbutton", "Botetexteetbotemotdepasse1", &runTextBoxDialog},
        {"btextboxbutton", "Botetextemultiligne1", &runTextAreaDialog},
        {"buttonbutton", "Boutonenvoyeretboutonrecommencer1", &runFormButtonDialog},
        {"Formpicbutton", "Imagedeformulaire1", &runFormImageDialog},
        {"tablobutton", "Tableaux3", &runTableDialog},
        {nullptr, "Tableaux4", &runTableTemplatesDialog},
        {nullptr, "Modles3", &runTableTemplatesDialog},
        {"listbutton", "Listes3", &runListDialog},
    };
    // The reference stays valid for the rest of the program, because the static list lives until
    // exit.
    return commands;
}
