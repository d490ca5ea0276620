#include "dialogs/dialogcommands.h"

#include "dialogs/choiceinputdialog.h"
#include "dialogs/fileboxdialog.h"
#include "dialogs/formbuttondialog.h"
#include "dialogs/formcreatordialog.h"
#include "dialogs/formimagedialog.h"
#include "dialogs/hiddenfielddialog.h"
#include "dialogs/listdialog.h"
#include "dialogs/optionlistdialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tabletemplatesdialog.h"
#include "dialogs/textareadialog.h"
#include "dialogs/textboxdialog.h"

const QList<DialogCommand> &dialogCommands()
{
    static const QList<DialogCommand> commands = {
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
    return commands;
}
