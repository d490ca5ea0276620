/*
 * Builds the element toolbars from the static tables below. Each ToolbarDef becomes a QToolBar at
 * the top of the frame, and each ButtonDef becomes a disabled QAction that is parented to the
 * frame and named like its button, so MainFrame::action finds it by that name. The constructor
 * also makes the font size and heading drop-down menus, hangs them on their two buttons, and
 * records every button in enablingNames order for the document commands that switch them on.
 * wireTagCommands then joins each button and its matching Insert-menu item to the TagCommands
 * function that edits the active document's source. With no document open, every handler returns
 * without doing anything.
 */
#include "elementtoolbars.h"

#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/tagcommands.h"
#include "shell/buttonicons.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace
{

// One toolbar entry. The constructor tests only name: a null name makes the entry a separator, and
// its other fields are then never read.
struct ButtonDef {
    const char *name; // nullptr: a separator
    const char *hint;
    const char *caption; // text the button shows instead of its picture, or nullptr
    const char *theme;   // freedesktop icon name, or nullptr
    const char *art;     // our own picture (art/icons/<art>.svg), for a desktop without the theme's
};

// All five fields are null. Since only name is tested, any entry with a null name would act as a
// separator in the same way.
constexpr ButtonDef Separator{nullptr, nullptr, nullptr, nullptr, nullptr};

// A button shown by its caption. Its theme is left null, so themedIcon gets only the art name to
// build the picture used where the action appears with one, such as in a menu.
constexpr ButtonDef text(const char *name, const char *hint, const char *caption, const char *art)
{
    return {name, hint, caption, nullptr, art};
}

// A picture button with no caption, so the constructor leaves it in the toolbar's own style. theme
// may be nullptr where no freedesktop name is given, as for the blink, frame and form buttons;
// themedIcon then has only the art name.
constexpr ButtonDef pic(const char *name, const char *hint, const char *theme, const char *art)
{
    return {name, hint, nullptr, theme, art};
}

// One toolbar: its object name, its caption (untranslated here; the constructor passes it through
// tr) and its buttons in left-to-right order. createToolbar maps the name to a member field by
// string comparison, so a new toolbar needs a branch there as well as an entry here.
struct ToolbarDef {
    const char *name;
    const char *caption;
    std::initializer_list<ButtonDef> buttons;
};

// The toolbars in their rows: a nullptr name ends a row.
const ToolbarDef toolbarDefs[] = {
    {"fonttoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Font"),
     {pic("policebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font"), "preferences-desktop-font",
          "preferences-desktop-font"),
      pic("fontcolorbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font color"), "format-text-color",
          "format-text-color"),
      pic("fontsizebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font size"), "format-font-size-more",
          "format-font-size-more"),
      Separator,
      pic("grasbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Bold"), "format-text-bold", "format-text-bold"),
      pic("italiquebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Italic"), "format-text-italic",
          "format-text-italic"),
      pic("soulignebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Underline"), "format-text-underline",
          "format-text-underline"),
      pic("strikebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Strike"), "format-text-strikethrough",
          "format-text-strikethrough"),
      pic("blinkbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Blink (Netscape)"), nullptr, "text-blink"),
      Separator,
      pic("caracbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Special character"),
          "accessories-character-map", "accessories-character-map")}},
    {"intoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Text format"),
     {pic("alignleftbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Alignment: left"), "format-justify-left",
          "format-justify-left"),
      pic("centerbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Center"), "format-justify-center",
          "format-justify-center"),
      pic("alignrightbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Alignment: right"),
          "format-justify-right", "format-justify-right"),
      Separator,
      pic("prbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Paragraph"), nullptr, "insert-paragraph"),
      text("brbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New line"), "Br", "insert-line-break"),
      text("prebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Preformated"), "Pre", "format-preformatted"),
      pic("blocbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Blockquote"), "format-indent-more",
          "format-blockquote"),
      //: a heading of the text, H1 to H6
      text("headerbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Heading"), "H1", "format-heading"),
      Separator,
      text("supbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Supscript"), "SUP", "format-text-superscript"),
      text("subbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Subscript"), "sub", "format-text-subscript"),
      Separator,
      pic("hrbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Horizontal rule"), "insert-horizontal-rule",
          "insert-horizontal-rule"),
      Separator,
      text("nbspbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Non-breaking space"), "_",
           "insert-non-breaking-space")}},
    {nullptr, nullptr, {}},
    {"doctoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Document properties"),
     {pic("metabutton", QT_TRANSLATE_NOOP("ElementToolbars", "Metatags"), nullptr, "document-meta"),
      //: the page's TITLE element, not a heading; also the button's caption
      text("titrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Title"),
           QT_TRANSLATE_NOOP("ElementToolbars", "Title"), "document-title"),
      //: the page's HEAD element
      pic("headbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Head"), nullptr, "document-head"),
      pic("bodybutton", QT_TRANSLATE_NOOP("ElementToolbars", "Body"), nullptr, "document-body"),
      pic("commentbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Comment"), nullptr, "insert-comment"),
      Separator,
      text("stylebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Style sheet sample"), "css", "text-css")}},
    {"tabtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Tables"),
     {pic("tablobutton", QT_TRANSLATE_NOOP("ElementToolbars", "Tables"), "insert-table", "insert-table"),
      Separator, text("trbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Row"), "TR", "table-row"),
      text("TDbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Cell (column)"), "TD", "table-cell"),
      text("thbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Heading cell"), "TH", "table-header-cell")}},
    {"froolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Frames"),
     {pic("cadrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "FrameSet"), nullptr, "insert-frameset"),
      pic("framesrcbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New frame"), nullptr, "insert-frame")}},
    {"linktoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Links"),
     {pic("lienbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Link"), "insert-link", "insert-link"),
      pic("lienibutton", QT_TRANSLATE_NOOP("ElementToolbars", "Internal link"), nullptr,
          "insert-internal-link"),
      pic("ancrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Anchor (for internal links)"), nullptr,
          "insert-anchor"),
      pic("mapbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Image map"), nullptr, "insert-image-map")}},
    {nullptr, nullptr, {}},
    {"formtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Forms"),
     {pic("formbutton1", QT_TRANSLATE_NOOP("ElementToolbars", "Form creator"), nullptr, "insert-form"),
      Separator,
      pic("scrolllistbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Scrolling listbox"), nullptr,
          "form-list-scrolling"),
      pic("boxlistbutton", QT_TRANSLATE_NOOP("ElementToolbars", "List box"), nullptr, "form-list-drop-down"),
      pic("radiobutton", QT_TRANSLATE_NOOP("ElementToolbars", "Radio button"), nullptr, "form-radio-button"),
      pic("checkbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Checkbox"), nullptr, "form-check-box"),
      pic("fileboxButton", QT_TRANSLATE_NOOP("ElementToolbars", "Select filebox"), nullptr, "form-file-box"),
      pic("hiddenbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Hidden"), nullptr, "form-hidden-field"),
      pic("textboxbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Text box and password box"), nullptr,
          "form-text-box"),
      pic("btextboxbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Mutiline textbox"), nullptr,
          "form-text-area"),
      pic("buttonbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Send button and reset button"), nullptr,
          "form-push-button"),
      pic("Formpicbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Form image"), nullptr, "form-image")}},
    {"listtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Lists"),
     {pic("listbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Lists"), "format-list-unordered",
          "format-list-unordered"),
      Separator, text("libutton", QT_TRANSLATE_NOOP("ElementToolbars", "New item"), "LI", "list-item"),
      text("dtbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New item (definition)"), "DT",
           "list-definition")}},
    {"Imagetoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Multimedia"),
     {pic("imagebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Image"), "insert-image", "insert-image"),
      pic("java2button", QT_TRANSLATE_NOOP("ElementToolbars", "JAVA applet ..."), nullptr, "insert-applet"),
      pic("javabutton", QT_TRANSLATE_NOOP("ElementToolbars", "Predefined JAVA applet ..."), nullptr,
          "insert-applet-predefined"),
      pic("embedbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Embed"), "audio-x-generic", "audio-x-generic"),
      pic("scriptbutton", QT_TRANSLATE_NOOP("ElementToolbars", "JavaScripts"), nullptr, "text-javascript")}},
};

// The order in which the document commands switch the buttons on and off.
const char *const enablingNames[] = {
    "nbspbutton",       "bodybutton",     "commentbutton", "alignleftbutton", "centerbutton",
    "soulignebutton",   "embedbutton",    "policebutton",  "fontcolorbutton", "fontsizebutton",
    "grasbutton",       "italiquebutton", "strikebutton",  "blinkbutton",     "alignrightbutton",
    "imagebutton",      "javabutton",     "java2button",   "caracbutton",     "metabutton",
    "titrebutton",      "headerbutton",   "headbutton",    "prbutton",        "brbutton",
    "prebutton",        "blocbutton",     "hrbutton",      "tablobutton",     "trbutton",
    "TDbutton",         "thbutton",       "listbutton",    "dtbutton",        "libutton",
    "formbutton1",      "checkbutton",    "radiobutton",   "fileboxButton",   "boxlistbutton",
    "scrolllistbutton", "textboxbutton",  "buttonbutton",  "btextboxbutton",  "hiddenbutton",
    "Formpicbutton",    "lienbutton",     "lienibutton",   "ancrebutton",     "mapbutton",
    "scriptbutton",     "framesrcbutton", "cadrebutton",   "stylebutton",     "subbutton",
    "supbutton",
};

} // namespace

// The frame is the QObject parent, so this object goes with the frame. m_frame is kept for the
// later lookups of actions and of the active document.
ElementToolbars::ElementToolbars(MainFrame *frame) : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("ElementToolbars"));

    // The drop-down menus of the font size and heading buttons.
    m_sizeMenu = new QMenu(frame);
    // Both menus are parented to the frame and named, so they can be found among its children like
    // the buttons.
    m_sizeMenu->setObjectName(QStringLiteral("sizepopup"));
    // Ten size steps, five up and five down. Each entry's name becomes the action's object name,
    // and its hint serves as both the text and the status tip.
    const struct {
        const char *name;
        const char *hint;
    } sizes[] = {
        {"Grandeur5", QT_TR_NOOP("Size +5")},  {"Grandeur4", QT_TR_NOOP("Size +4")},
        {"Grandeur3", QT_TR_NOOP("Size +3")},  {"Grandeur2", QT_TR_NOOP("Size +2")},
        {"Grandeur1", QT_TR_NOOP("Size +1")},  {"Grandeur11", QT_TR_NOOP("Size -1")},
        {"Grandeur22", QT_TR_NOOP("Size -2")}, {"Grandeur33", QT_TR_NOOP("Size -3")},
        {"Grandeur44", QT_TR_NOOP("Size -4")}, {"Grandeur55", QT_TR_NOOP("Size -5")},
    };
    // The size actions are parented to the frame, not to the menu, as the toolbar buttons are, so
    // MainFrame::action finds them too.
    for (const auto &item : sizes) {
        auto *a = new QAction(tr(item.hint), frame);
        a->setObjectName(QLatin1String(item.name));
        a->setStatusTip(tr(item.hint));
        m_sizeMenu->addAction(a);
    }
    m_headingMenu = new QMenu(frame);
    m_headingMenu->setObjectName(QStringLiteral("headerpopup"));
    const char *const headings[] = {"Styledetitre",   "Styledetitre11", "Styledetitre12",
                                    "Styledetitre13", "Styledetitre51", "Styledetitre61"};
    // The loop bound 6 must match the length of headings. i + 1 gives the level shown, so i = 0
    // reads "Heading 1" and names its action Styledetitre.
    for (int i = 0; i < 6; ++i) {
        const QString hint = tr("Heading %1").arg(i + 1);
        auto *a = new QAction(hint, frame);
        a->setObjectName(QLatin1String(headings[i]));
        a->setStatusTip(hint);
        m_headingMenu->addAction(a);
    }

    // Bars are added at the top area in table order. A nullptr entry calls addToolBarBreak, so the
    // table's two null entries split the nine bars into three rows: font and text format;
    // document, tables, frames and links; forms, lists and multimedia.
    for (const ToolbarDef &def : toolbarDefs) {
        if (!def.name) {
            frame->addToolBarBreak(Qt::TopToolBarArea);
            continue;
        }
        // createToolbar also stores the bar in the member field matching def.name.
        QToolBar *bar = createToolbar(def.name, tr(def.caption));
        for (const ButtonDef &b : def.buttons) {
            // A null name adds a separator and makes no action.
            if (!b.name) {
                bar->addSeparator();
                continue;
            }
            // The hint is translated once and then used for the status tip, the tooltip and, for
            // picture buttons, the action's text.
            const QString hint = tr(b.hint);
            auto *a = new QAction(frame);
            a->setObjectName(QLatin1String(b.name));
            a->setStatusTip(hint);
            a->setToolTip(hint);
            // Every button waits for a document to be open.
            a->setEnabled(false);
            // A captioned button shows its caption; its picture serves where the action is
            // shown with one (a menu, a toolbar set to pictures).
            a->setIcon(ButtonIcons::themedIcon(b.theme, b.art));
            // Captions are element names ("TR", "H1"), but for the title's, which is a word.
            a->setText(b.caption ? tr(b.caption) : hint);
            // Adding the action makes the bar create a widget for it. widgetForAction returns that
            // QToolButton, and the text-only style and object name are set on the widget, not on
            // the action.
            bar->addAction(a);
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            // Only captioned buttons show text alone. For example, trbutton shows "TR" on the bar,
            // while its picture still serves wherever the action is shown with one.
            if (button && b.caption)
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // The widget gets the same name as its action, so it can be found among the bar's
            // children by the button's name.
            if (button)
                button->setObjectName(QLatin1String(b.name));
        }
    }

    // The size and heading buttons only drop down their menus.
    for (const auto &[name, popup] :
         {std::pair{"fontsizebutton", m_sizeMenu}, std::pair{"headerbutton", m_headingMenu}}) {
        // The action is looked up by name once every bar exists. setMenu attaches the popup to the
        // action itself, so every widget that shows the action can drop it down.
        QAction *a = frame->action(QLatin1String(name));
        a->setMenu(popup);
        // Every bar is asked, because only one holds the action. On the others widgetForAction
        // returns nullptr and the cast fails, so they are skipped. InstantPopup makes a click open
        // the menu at once instead of triggering the action.
        for (QToolBar *bar : toolbars()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a)))
                button->setPopupMode(QToolButton::InstantPopup);
        }
    }

    // The list follows enablingNames, not the toolbar order. Each name is looked up among the
    // frame's actions, so every name must match a ButtonDef name above.
    for (const char *name : enablingNames)
        m_enablingOrder.append(frame->action(QLatin1String(name)));

    // Wiring comes last because it looks the buttons up by name, and they exist only after the
    // loop above.
    wireTagCommands();
}

// Makes a bar with 16 by 16 pictures, adds it to the frame's top area and stores it in the member
// field matching its name. A name with no branch here still gets a bar on the frame, but no field,
// so toolbars() and the accessors will not report it.
QToolBar *ElementToolbars::createToolbar(const char *name, const QString &caption)
{
    auto *bar = new QToolBar(caption, m_frame);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(16, 16));
    m_frame->addToolBar(Qt::TopToolBarArea, bar);
    QToolBar **slot = nullptr;
    const QString n = QLatin1String(name);
    if (n == QLatin1String("fonttoolbar"))
        slot = &m_fontBar;
    else if (n == QLatin1String("intoolbar"))
        slot = &m_textFormatBar;
    else if (n == QLatin1String("doctoolbar"))
        slot = &m_documentBar;
    else if (n == QLatin1String("tabtoolbar"))
        slot = &m_tablesBar;
    else if (n == QLatin1String("froolbar"))
        slot = &m_framesBar;
    else if (n == QLatin1String("linktoolbar"))
        slot = &m_linksBar;
    else if (n == QLatin1String("formtoolbar"))
        slot = &m_formsBar;
    else if (n == QLatin1String("listtoolbar"))
        slot = &m_listsBar;
    else if (n == QLatin1String("Imagetoolbar"))
        slot = &m_multimediaBar;
    // slot stays nullptr for an unlisted name, and then only the returned pointer refers to the
    // bar.
    if (slot)
        *slot = bar;
    return bar;
}

// Fixed field order, filled in during the constructor's loop. Called before that loop ends, the
// list would hold nullptr entries for the bars not yet made.
QList<QToolBar *> ElementToolbars::toolbars() const
{
    return {m_fontBar,  m_textFormatBar, m_documentBar, m_tablesBar,    m_framesBar,
            m_linksBar, m_formsBar,      m_listsBar,    m_multimediaBar};
}

// Connects each TagCommands entry to its toolbar button and its Insert menu item, so both run the
// same handler. An entry may name only one of the two.
void ElementToolbars::wireTagCommands()
{
    // A null name is skipped. A name with no action trips the assertion in debug builds; otherwise
    // it is skipped and that item stays unconnected.
    auto connectBoth = [this](const char *button, const char *menuItem, auto handler) {
        for (const char *name : {button, menuItem}) {
            if (!name)
                continue;
            QAction *a = m_frame->action(QLatin1String(name));
            Q_ASSERT(a);
            if (a)
                connect(a, &QAction::triggered, this, handler);
        }
    };
    // The page's kind is read when the command runs: the first line may have changed since.
    for (const TagCommands::WrapTag &tag : TagCommands::wrapTags()) {
        // The lambda keeps a pointer to the list entry, not a copy. It therefore relies on the
        // list that wrapTags() returns staying alive as long as the connections do.
        const TagCommands::WrapTag *command = &tag;
        connectBoth(tag.button, tag.menuItem, [this, command] {
            DocumentWindow *doc = m_frame->activeDocument();
            if (!doc)
                return;
            // An empty opening tag means the command gives nothing for this page kind, and the
            // editor is left untouched. Otherwise the selection is wrapped in the opening tag and
            // the closing tag for the same kind.
            const PageKind kind = doc->pageKind();
            const QString opening = TagCommands::openingTag(*command, kind);
            if (!opening.isEmpty())
                TagCommands::wrapSelection(*doc->editor(), opening, TagCommands::closingTag(*command, kind));
        });
    }
    for (const TagCommands::CaretCommand &command : TagCommands::caretCommands()) {
        // The tag is copied into the lambda by value. The page kind is read at click time, as it
        // is for the wrap commands.
        const TagCommands::CaretTag tag = command.tag;
        connectBoth(command.button, command.menuItem, [this, tag] {
            if (DocumentWindow *doc = m_frame->activeDocument())
                TagCommands::insertCaretTag(*doc->editor(), tag, doc->pageKind());
        });
    }
    // The colour command is wired by hand, outside the tables, because its handler needs the frame
    // as a parent and the address of m_fontColor.
    connectBoth("fontcolorbutton", "Couleur1", [this] { fontcolorbuttonClick(); });
}

// With no active document nothing happens. Otherwise insertFontColor gets the editor, the frame,
// the address of m_fontColor (which fontColor() then reports) and the page kind read at click
// time.
void ElementToolbars::fontcolorbuttonClick()
{
    if (DocumentWindow *doc = m_frame->activeDocument())
        TagCommands::insertFontColor(*doc->editor(), m_frame, &m_fontColor, doc->pageKind());
}
