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

using ButtonIcons::Drawing;

namespace
{

// How a button without a theme icon is pictured.
enum class Look { Bold, Italic, Underline, Strike, Red };

struct ButtonDef {
    const char *name; // nullptr: a separator
    const char *hint;
    const char *caption; // text shown instead of a picture, or nullptr
    const char *theme;   // freedesktop icon name, or nullptr
    const char *glyph;   // fallback characters, or nullptr
    int drawing;         // fallback drawing (a Drawing), or -1
    Look look;
};

constexpr ButtonDef Separator{nullptr, nullptr, nullptr, nullptr, nullptr, -1, Look::Bold};

constexpr ButtonDef text(const char *name, const char *hint, const char *caption)
{
    return {name, hint, caption, nullptr, nullptr, -1, Look::Bold};
}

constexpr ButtonDef glyph(const char *name, const char *hint, const char *theme, const char *glyph,
                          Look look = Look::Bold)
{
    return {name, hint, nullptr, theme, glyph, -1, look};
}

constexpr ButtonDef drawn(const char *name, const char *hint, const char *theme, Drawing drawing)
{
    return {name, hint, nullptr, theme, nullptr, int(drawing), Look::Bold};
}

struct ToolbarDef {
    const char *name;
    const char *caption;
    std::initializer_list<ButtonDef> buttons;
};

// The toolbars in their rows: a nullptr name ends a row.
const ToolbarDef toolbarDefs[] = {
    {"fonttoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Font"),
     {glyph("policebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font"), "preferences-desktop-font", "Aa"),
      glyph("fontcolorbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font color"), "format-text-color", "A",
            Look::Red),
      glyph("fontsizebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Font size"), "format-font-size-more",
            "aA"),
      Separator, glyph("grasbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Bold"), "format-text-bold", "B"),
      glyph("italiquebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Italic"), "format-text-italic", "I",
            Look::Italic),
      glyph("soulignebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Underline"), "format-text-underline", "U",
            Look::Underline),
      glyph("strikebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Strike"), "format-text-strikethrough", "S",
            Look::Strike),
      glyph("blinkbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Blink (Netscape)"), nullptr, "\u2736"),
      Separator,
      glyph("caracbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Special character"),
            "accessories-character-map", "\u03a9")}},
    {"intoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Text format"),
     {drawn("alignleftbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Alignment: left"), "format-justify-left",
            Drawing::AlignLeft),
      drawn("centerbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Center"), "format-justify-center",
            Drawing::AlignCenter),
      drawn("alignrightbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Alignment: right"),
            "format-justify-right", Drawing::AlignRight),
      Separator, glyph("prbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Paragraph"), nullptr, "\u00b6"),
      text("brbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New line"), "Br"),
      text("prebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Preformated"), "Pre"),
      glyph("blocbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Blockquote"), "format-indent-more",
            "\u201c\u201d"),
      text("headerbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Heading"), "H1"), Separator,
      text("supbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Supscript"), "SUP"),
      text("subbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Subscript"), "sub"), Separator,
      drawn("hrbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Horizontal rule"), "insert-horizontal-rule",
            Drawing::Rule),
      Separator, text("nbspbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Non-breaking space"), "_")}},
    {nullptr, nullptr, {}},
    {"doctoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Document properties"),
     {glyph("metabutton", QT_TRANSLATE_NOOP("ElementToolbars", "Metatags"), nullptr, "Meta"),
      text("titrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Title"), "Title"),
      glyph("headbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Head"), nullptr, "Hd"),
      glyph("bodybutton", QT_TRANSLATE_NOOP("ElementToolbars", "Body"), nullptr, "Bd"),
      glyph("commentbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Comment"), nullptr, "<!>"), Separator,
      text("stylebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Style sheet sample"), "css")}},
    {"tabtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Tables"),
     {drawn("tablobutton", QT_TRANSLATE_NOOP("ElementToolbars", "Tables"), "insert-table", Drawing::Table),
      Separator, text("trbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Row"), "TR"),
      text("TDbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Cell (column)"), "TD"),
      text("thbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Heading cell"), "TH")}},
    {"froolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Frames"),
     {drawn("cadrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "FrameSet"), nullptr, Drawing::Frameset),
      drawn("framesrcbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New frame"), nullptr, Drawing::Frame)}},
    {"linktoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Links"),
     {glyph("lienbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Link"), "insert-link", "\u221e"),
      glyph("lienibutton", QT_TRANSLATE_NOOP("ElementToolbars", "Internal link"), nullptr, "#\u2192"),
      glyph("ancrebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Anchor (for internal links)"), nullptr,
            "\u2693"),
      drawn("mapbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Image map"), nullptr, Drawing::ImageMap)}},
    {nullptr, nullptr, {}},
    {"formtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Forms"),
     {glyph("formbutton1", QT_TRANSLATE_NOOP("ElementToolbars", "Form creator"), nullptr, "Frm"), Separator,
      glyph("scrolllistbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Scrolling listbox"), nullptr,
            "\u2261\u2195"),
      glyph("boxlistbutton", QT_TRANSLATE_NOOP("ElementToolbars", "List box"), nullptr, "\u25be"),
      glyph("radiobutton", QT_TRANSLATE_NOOP("ElementToolbars", "Radio button"), nullptr, "\u25c9"),
      glyph("checkbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Checkbox"), nullptr, "\u2611"),
      glyph("fileboxButton", QT_TRANSLATE_NOOP("ElementToolbars", "Select filebox"), nullptr, "\u2026"),
      glyph("hiddenbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Hidden"), nullptr, "\u2591"),
      glyph("textboxbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Text box and password box"), nullptr,
            "ab*"),
      glyph("btextboxbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Mutiline textbox"), nullptr, "\u2263"),
      glyph("buttonbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Send button and reset button"), nullptr,
            "OK"),
      drawn("Formpicbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Form image"), nullptr, Drawing::Image)}},
    {"listtoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Lists"),
     {glyph("listbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Lists"), "format-list-unordered",
            "\u2022\u2261"),
      Separator, text("libutton", QT_TRANSLATE_NOOP("ElementToolbars", "New item"), "LI"),
      text("dtbutton", QT_TRANSLATE_NOOP("ElementToolbars", "New item (definition)"), "DT")}},
    {"Imagetoolbar",
     QT_TRANSLATE_NOOP("ElementToolbars", "Multimedia"),
     {drawn("imagebutton", QT_TRANSLATE_NOOP("ElementToolbars", "Image"), "insert-image", Drawing::Image),
      glyph("java2button", QT_TRANSLATE_NOOP("ElementToolbars", "JAVA applet ..."), nullptr, "\u2615"),
      glyph("javabutton", QT_TRANSLATE_NOOP("ElementToolbars", "Predefined JAVA applet ..."), nullptr,
            "\u2615+"),
      glyph("embedbutton", QT_TRANSLATE_NOOP("ElementToolbars", "Embed"), "audio-x-generic", "\u266b"),
      glyph("scriptbutton", QT_TRANSLATE_NOOP("ElementToolbars", "JavaScripts"), nullptr, "JS")}},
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

QIcon fallbackIcon(const ButtonDef &def)
{
    if (def.drawing >= 0)
        return ButtonIcons::drawnIcon(Drawing(def.drawing));
    ButtonIcons::GlyphStyle style;
    switch (def.look) {
    case Look::Bold:
        break;
    case Look::Italic:
        style.italic = true;
        break;
    case Look::Underline:
        style.underline = true;
        break;
    case Look::Strike:
        style.strikeOut = true;
        break;
    case Look::Red:
        style.color = Qt::red;
        break;
    }
    return ButtonIcons::glyphIcon(QString::fromUtf8(def.glyph), style);
}

QIcon buttonPicture(const ButtonDef &def)
{
    if (def.theme) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(def.theme));
        if (!themed.isNull())
            return themed;
    }
    return fallbackIcon(def);
}

} // namespace

ElementToolbars::ElementToolbars(MainFrame *frame) : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("ElementToolbars"));

    // The drop-down menus of the font size and heading buttons.
    m_sizeMenu = new QMenu(frame);
    m_sizeMenu->setObjectName(QStringLiteral("sizepopup"));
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
    for (int i = 0; i < 6; ++i) {
        const QString hint = tr("Heading %1").arg(i + 1);
        auto *a = new QAction(hint, frame);
        a->setObjectName(QLatin1String(headings[i]));
        a->setStatusTip(hint);
        m_headingMenu->addAction(a);
    }

    for (const ToolbarDef &def : toolbarDefs) {
        if (!def.name) {
            frame->addToolBarBreak(Qt::TopToolBarArea);
            continue;
        }
        QToolBar *bar = createToolbar(def.name, tr(def.caption));
        for (const ButtonDef &b : def.buttons) {
            if (!b.name) {
                bar->addSeparator();
                continue;
            }
            const QString hint = tr(b.hint);
            auto *a = new QAction(frame);
            a->setObjectName(QLatin1String(b.name));
            a->setStatusTip(hint);
            a->setToolTip(hint);
            // Every button waits for a document to be open.
            a->setEnabled(false);
            if (b.caption) {
                a->setText(QString::fromUtf8(b.caption));
            } else {
                a->setText(hint);
                a->setIcon(buttonPicture(b));
            }
            bar->addAction(a);
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (button && b.caption)
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            if (button)
                button->setObjectName(QLatin1String(b.name));
        }
    }

    // The size and heading buttons only drop down their menus.
    for (const auto &[name, popup] :
         {std::pair{"fontsizebutton", m_sizeMenu}, std::pair{"headerbutton", m_headingMenu}}) {
        QAction *a = frame->action(QLatin1String(name));
        a->setMenu(popup);
        for (QToolBar *bar : toolbars()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a)))
                button->setPopupMode(QToolButton::InstantPopup);
        }
    }

    for (const char *name : enablingNames)
        m_enablingOrder.append(frame->action(QLatin1String(name)));

    wireTagCommands();
}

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
    if (slot)
        *slot = bar;
    return bar;
}

QList<QToolBar *> ElementToolbars::toolbars() const
{
    return {m_fontBar,  m_textFormatBar, m_documentBar, m_tablesBar,    m_framesBar,
            m_linksBar, m_formsBar,      m_listsBar,    m_multimediaBar};
}

SourceEditor *ElementToolbars::activeEditor() const
{
    DocumentWindow *doc = m_frame->activeDocument();
    return doc ? doc->editor() : nullptr;
}

void ElementToolbars::wireTagCommands()
{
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
    for (const TagCommands::WrapTag &tag : TagCommands::wrapTags()) {
        const QString opening = QString::fromUtf8(tag.opening);
        const QString closing = QString::fromUtf8(tag.closing);
        connectBoth(tag.button, tag.menuItem, [this, opening, closing] {
            if (SourceEditor *editor = activeEditor())
                TagCommands::wrapSelection(*editor, opening, closing);
        });
    }
    for (const TagCommands::CaretCommand &command : TagCommands::caretCommands()) {
        const TagCommands::CaretTag tag = command.tag;
        connectBoth(command.button, command.menuItem, [this, tag] {
            if (SourceEditor *editor = activeEditor())
                TagCommands::insertCaretTag(*editor, tag);
        });
    }
    connectBoth("fontcolorbutton", "Couleur1", [this] { fontcolorbuttonClick(); });
}

void ElementToolbars::fontcolorbuttonClick()
{
    if (SourceEditor *editor = activeEditor())
        TagCommands::insertFontColor(*editor, m_frame, &m_fontColor);
}
