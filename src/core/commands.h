#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>

// The one table from C++ names to the object names that menus, toolbars, tests and the stored
// toolbar layout use. The object names are kept as they have always been spelled.
namespace Cmd
{

// Frame, File menu
inline constexpr char New[] = "FileNewItem";
inline constexpr char Wizard[] = "Assistant1";
inline constexpr char NewStandard[] = "newsitem";
inline constexpr char Open[] = "FileOpenItem";
inline constexpr char Quit[] = "FileExitItem";
// Frame, Options menu
inline constexpr char Preferences[] = "Prfrences1";
inline constexpr char ShowMainToolBar[] = "ptoolb";
inline constexpr char ShowStatusBar[] = "statutitem";
inline constexpr char ShowDocumentTabs[] = "mdibaritem";
inline constexpr char ShowExplorer[] = "exploreritem";
inline constexpr char WordWrap[] = "wordwrapitem";
inline constexpr char AutoIndent[] = "autoindentitem";
inline constexpr char BackIndent[] = "backindentitem";
inline constexpr char CodeCompletion[] = "codeitem";
inline constexpr char EmbeddedCodeColours[] = "EmbeddedCodeColoursItem";
inline constexpr char CheckSpelling[] = "spellcheckitem";
inline constexpr char SpellingLanguage[] = "spelllanguagemenu";
// Frame, Tools, Window and Help menus
inline constexpr char FtpClient[] = "ClientFTPHTMLQuillmere1";
inline constexpr char CheckPage[] = "CheckPageItem";
// Searching and checking a whole folder
inline constexpr char FindInFiles[] = "FindInFilesItem";
inline constexpr char ReplaceInFiles[] = "ReplaceInFilesItem";
inline constexpr char CheckSite[] = "CheckSiteItem";
inline constexpr char Tile[] = "WindowTileItem";
inline constexpr char Cascade[] = "WindowCascadeItem";
inline constexpr char PreviewBeside[] = "previewbesideitem";
inline constexpr char HelpIndex[] = "HelpContentsItem";
inline constexpr char HtmlGuide[] = "RfrenceettutorielsHTML1";
inline constexpr char CssGuide[] = "Rfrence1";
inline constexpr char AppletHelp[] = "javahelpitem";
inline constexpr char Tips[] = "Trucdutilisations1";
inline constexpr char LinksPage[] = "LiensJavascript1";
inline constexpr char About[] = "HelpAboutItem";
// Main toolbar
inline constexpr char NewButton[] = "newbutton";
inline constexpr char OpenButton[] = "openbutton";
inline constexpr char SaveButton[] = "savebutton";
inline constexpr char SaveAllButton[] = "saveallbutton";
inline constexpr char CloseButton[] = "closebutton";
inline constexpr char CloseAllButton[] = "closeallbutton";
inline constexpr char CutButton[] = "copybutton"; // historical name: this is the Cut button
inline constexpr char CopyButton[] = "cutbutton"; // historical name: this is the Copy button
inline constexpr char PasteButton[] = "pastebutton";
inline constexpr char UndoButton[] = "undobutton";
inline constexpr char RedoButton[] = "redobtn";
inline constexpr char PreviewInBrowserButton[] = "dnetbutton";
// Bold, on the font toolbar: enabled exactly while the document commands are.
inline constexpr char Bold[] = "grasbutton";
// The special characters window: Font toolbar button and Insert, Font menu item.
inline constexpr char SpecialCharacters[] = "caracbutton";
inline constexpr char MenuSpecialCharacters[] = "Caractresspciaux1";

// Document window, "&File"
inline constexpr char DocNew[] = "Nouveau1";
inline constexpr char DocWizard[] = "Assistant1";
inline constexpr char DocNewStandard[] = "Nouveaudocumentstandard1";
inline constexpr char DocOpen[] = "Ouvrir1";
inline constexpr char Save[] = "FileSaveItem";
inline constexpr char SaveAs[] = "FileSaveAsitem";
inline constexpr char SaveAll[] = "Sauvegardertout1";
inline constexpr char Close[] = "Fermer1";
inline constexpr char CloseAll[] = "Fermertout1";
inline constexpr char PrinterSetup[] = "Configurerlimprimante1";
inline constexpr char Print[] = "FilePrintSetupItem";
inline constexpr char DocQuit[] = "FileExitItem";
// Document window, "E&dit"
inline constexpr char Undo[] = "EditUndoItem";
inline constexpr char Redo[] = "redoitem";
inline constexpr char Cut[] = "EditCutItem";
inline constexpr char Copy[] = "EditCopyItem";
inline constexpr char Paste[] = "EditPasteItem";
inline constexpr char Delete[] = "Supprimer1";
inline constexpr char SelectAll[] = "Slectionnertout1";
inline constexpr char Find[] = "Rechercher1";
inline constexpr char FindAgain[] = "Rpter1";
inline constexpr char Replace[] = "Remplacer1";
inline constexpr char ConvertSpecialCharacters[] = "rephtmlcaracitem";
// Document window: the file's encoding and line ends (menus, also behind the status bar's
// encoding and line-end panels)
inline constexpr char ReopenEncodingMenu[] = "ReopenEncodingMenu";
inline constexpr char SaveEncodingMenu[] = "SaveEncodingMenu";
inline constexpr char LineEndsMenu[] = "LineEndsMenu";
inline constexpr char EncodingPanel[] = "EncodingPanel";
inline constexpr char LineEndsPanel[] = "LineEndsPanel";
// Document window, editor pop-up
inline constexpr char PopupCut[] = "Cut2";
inline constexpr char PopupCopy[] = "Copy2";
inline constexpr char PopupPaste[] = "Paste2";
inline constexpr char PopupDelete[] = "Supprimer2";
inline constexpr char PopupSelectAll[] = "Slectionnertout2";
// Document window, editing aids: "E&dit" and "&View"
inline constexpr char GoToLine[] = "gotolineitem";
inline constexpr char GoToMatchingTag[] = "matchingtagitem";
inline constexpr char SelectElement[] = "selectelementitem";
inline constexpr char ToggleComment[] = "commentitem";
inline constexpr char IndentLines[] = "indentlinesitem";
inline constexpr char UnindentLines[] = "unindentlinesitem";
inline constexpr char ZoomIn[] = "zoominitem";
inline constexpr char ZoomOut[] = "zoomoutitem";
inline constexpr char ZoomReset[] = "zoomresetitem";
inline constexpr char FoldAll[] = "foldallitem";
inline constexpr char UnfoldAll[] = "unfoldallitem";
// Frame, Options menu: editing aids, remembered per user
inline constexpr char ShowLineNumbers[] = "linenumbersitem";
inline constexpr char ShowFoldMargin[] = "foldmarginitem";
inline constexpr char ShowBlanks[] = "showblanksitem";
inline constexpr char MarkMatchingTags[] = "matchtagsitem";
inline constexpr char AutoCloseTags[] = "autocloseitem";
// Editing the element at the caret in its dialog: Edit menu and editor pop-up
inline constexpr char EditTag[] = "EditTagItem";
inline constexpr char PopupEditTag[] = "EditTag2";

} // namespace Cmd

// An action with a stable object name, so menus, toolbars and tests can find it by name.
inline QAction *makeAction(QObject *owner, const char *name, const QString &caption,
                           const QKeySequence &shortcut = QKeySequence(), const QString &hint = QString())
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    if (!hint.isEmpty())
        a->setStatusTip(hint);
    return a;
}
