/*
 * Offers HTML completion pop-ups over a document window's source editor. Typing "<" shows tag
 * names and "=" after a colour attribute shows a colour box; both of these work only while
 * completion is enabled. Ctrl+A shows attribute names and Ctrl+R shows the colour box. The
 * editor's charTyped and keyPressed signals open the pop-ups. Each pop-up's event filter then
 * handles Enter, Escape, "/" and letter keys, and puts the chosen text into the editor through
 * replaceSelection. The pop-ups are child widgets of the window, built once on first use. The
 * three lists are refilled whenever the window's page kind differs from the kind they were last
 * filled for.
 */
#include "completion.h"

#include "core/colors.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace
{

// Entries are in alphabetical order, so the letter search in listKeyPress meets them in the order
// shown.
const char *const TagNames[] = {
    "A",        "ABBR",   "ACRONYM",    "ADDRESS",  "APPLET",   "AREA",   "B",        "BASE",     "BASEFONT",
    "BDO",      "BIG",    "BLOCKQUOTE", "BODY",     "BR",       "BUTTON", "CAPTION",  "CENTER",   "CITE",
    "CODE",     "COL",    "COLGROUP",   "DD",       "DEL",      "DFN",    "DIR",      "DIV",      "DL",
    "DT",       "EM",     "FIELDSET",   "FONT",     "FORM",     "FRAME",  "FRAMESET", "H1",       "H2",
    "H3",       "H4",     "H5",         "H6",       "HEAD",     "HR",     "HTML",     "I",        "IFRAME",
    "IMG",      "INPUT",  "INS",        "ISINDEX",  "KBD",      "LABEL",  "LEGEND",   "LI",       "LINK",
    "MAP",      "MENU ",  "META",       "NOFRAMES", "NOSCRIPT", "OBJECT", "OL",       "OPTGROUP", "OPTION",
    "P",        "PARAM",  "PRE",        "Q",        "S",        "SAMP",   "SCRIPT",   "SELECT",   "SMALL",
    "SPAN",     "STRIKE", "STRONG",     "STYLE",    "SUB",      "SUP",    "TABLE",    "TBODY",    "TD",
    "TEXTAREA", "TFOOT",  "TH",         "THEAD",    "TITLE",    "TR",     "TT",       "U",        "UL",
    "VAR",
};

// Elements that have no closing tag.
const char *const EmptyElements[] = {
    "AREA", "BASE",  "BASEFONT", "BR",   "COL",  "FRAME", "HR",
    "IMG",  "INPUT", "ISINDEX",  "LINK", "META", "PARAM",
};

// Each entry is the exact text inserted. A valued attribute ends in empty quotes and a bare one in
// a blank; listChosen then steps the caret back one place, into the quotes or before the blank.
const char *const Attributes[] = {
    "ABOVE=\"\"",
    "ACCEPT=\"\"",
    "ACCESSKEY=\"\"",
    "ACTION=\"\"",
    "ALIGN=\"\"",
    "ALINK=\"\"",
    "ALT=\"\"",
    "AUTOPLAY=\"\"",
    "AUTOSTART=\"\"",
    "BACKGROUND=\"\"",
    "BALANCE=\"\"",
    "BEHAVIOR=\"\"",
    "BELOW=\"\"",
    "BGCOLOR=\"\"",
    "BGPROPERTIES=FIXED ",
    "BORDER=\"\"",
    "BORDERCOLOR=\"\"",
    "BORDERCOLORDARK=\"\"",
    "BORDERCOLORLIGHT=\"\"",
    "CELLPADDING=\"\"",
    "CELLSPACING=\"\"",
    "CHALLENGE=\"\"",
    "CHECKED ",
    "CITE=\"\"",
    "CLASS=\"\"",
    "CLASSID=\"\"",
    "CLEAR=\"\"",
    "CLIP=\"\"",
    "CODE=\"\"",
    "CODEBASE=\"\"",
    "CODETYPE=\"\"",
    "COLOR=\"\"",
    "COLS=\"\"",
    "COLSPAN=\"\"",
    "COMPACT ",
    "CONTENT=\"\"",
    "CONTROLS=\"\"",
    "COORDS=\"\"",
    "DATA=\"\"",
    "DATAFLD=\"\"",
    "DATAFORMATAS=\"\"",
    "DATASRC=\"\"",
    "DATETIME=\"\"",
    "DIRECTION=\"\"",
    "DISABLED ",
    "DOWNLOAD=\"\"",
    "DYNSRC=\"\"",
    "ENCTYPE=\"\"",
    "EVENT=\"\"",
    "FACE=\"\"",
    "FOR=\"\"",
    "FRAMEBORDER=\"\"",
    "FRAMESPACING=\"\"",
    "GUTTER=\"\"",
    "HEIGHT=\"\"",
    "HIDDEN=\"\"",
    "HREF=\"\"",
    "HSPACE=\"\"",
    "HTTP-EQUIV=\"\"",
    "ID=\"\"",
    "IN=\"\"",
    "ISMAP=\"\"",
    "LANG=\"\"",
    "LANGUAGE=\"\"",
    "LEFT=\"\"",
    "LEFTMARGIN=\"\"",
    "LIBRARY=\"\"",
    "LINK=\"\"",
    "LOOP=\"\"",
    "LOWSRC=\"\"",
    "MARGINHEIGHT=\"\"",
    "MARGINWIDTH=\"\"",
    "MAXLENGTH=\"\"",
    "METHOD=\"\"",
    "METHODS=\"\"",
    "MULTIPLE ",
    "N=\"\"",
    "NAME=\"\"",
    "NOHREF ",
    "NORESIZE=\"\"",
    "NOSHADE ",
    "NOWRAP ",
    "OBJECT=\"\"",
    "PAGEX=\"\"",
    "PAGEY=\"\"",
    "PALETTE=\"\"",
    "PLUGINSPAGE=\"\"",
    "PROMPT=\"\"",
    "READONLY ",
    "REF=\"\"",
    "REL=\"\"",
    "REV=\"\"",
    "ROWS=\"\"",
    "ROWSPAN=\"\"",
    "RULES=\"\"",
    "SCROLL=\"\"",
    "SCROLLAMOUNT=\"\"",
    "SCROLLDELAY=\"\"",
    "SCROLLING=\"\"",
    "SHAPE=\"\"",
    "SIZE=\"\"",
    "SPAN=\"\"",
    "SRC=\"\"",
    "START=\"\"",
    "STYLE=\"\"",
    "TABINDEX=\"\"",
    "TARGET=\"\"",
    "TEXT=\"\"",
    "TEXTTOP ",
    "TITLE=\"\"",
    "TOP ",
    "TOP=\"\"",
    "TOPMARGIN=\"\"",
    "TYPE=\"\"",
    "URN=\"\"",
    "USEMAP=\"\"",
    "VALIGN=\"\"",
    "VALUE=\"\"",
    "VISIBILITY=\"\"",
    "VLINK=\"\"",
    "VOLUME=\"\"",
    "VRML=\"\"",
    "VSPACE=\"\"",
    "WIDTH=\"\"",
    "WRAP=\"\"",
    "Z-INDEX=\"\"",
};

// The living standard's elements, for HTML5 pages; and those without an end tag.
const char *const Html5TagNames[] = {
    "a",       "abbr",     "address",    "area",     "article", "aside",  "audio",    "b",        "base",
    "bdi",     "bdo",      "blockquote", "body",     "br",      "button", "canvas",   "caption",  "cite",
    "code",    "col",      "colgroup",   "data",     "datalist", "dd",    "del",      "details",  "dfn",
    "dialog",  "div",      "dl",         "dt",       "em",      "embed",  "fieldset", "figcaption", "figure",
    "footer",  "form",     "h1",         "h2",       "h3",      "h4",     "h5",       "h6",       "head",
    "header",  "hgroup",   "hr",         "html",     "i",       "iframe", "img",      "input",    "ins",
    "kbd",     "label",    "legend",     "li",       "link",    "main",   "map",      "mark",     "math",
    "menu",    "meta",     "meter",      "nav",      "noscript", "object", "ol",      "optgroup", "option",
    "output",  "p",        "picture",    "pre",      "progress", "q",     "rp",       "rt",       "ruby",
    "s",       "samp",     "script",     "search",   "section", "select", "slot",     "small",    "source",
    "span",    "strong",   "style",      "sub",      "summary", "sup",    "svg",      "table",    "tbody",
    "td",      "template", "textarea",   "tfoot",    "th",      "thead",  "time",     "title",    "tr",
    "track",   "u",        "ul",         "var",      "video",   "wbr",
};

// closingTagEntries leaves these out for HTML5 pages, since they take no end tag.
const char *const Html5EmptyElements[] = {
    "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr",
};

// Attributes of HTML5 pages; a boolean one is written bare, with a blank after it. The last two
// are prefixes the user completes.
const char *const Html5Attributes[] = {
    "accept=\"\"",      "accesskey=\"\"",    "action=\"\"",      "allow=\"\"",       "alt=\"\"",
    "async ",           "autocomplete=\"\"", "autofocus ",       "autoplay ",        "charset=\"\"",
    "checked ",         "cite=\"\"",         "class=\"\"",       "cols=\"\"",        "colspan=\"\"",
    "content=\"\"",     "contenteditable=\"\"", "controls ",     "coords=\"\"",      "crossorigin=\"\"",
    "datetime=\"\"",    "decoding=\"\"",     "default ",         "defer ",           "dir=\"\"",
    "disabled ",        "download=\"\"",     "draggable=\"\"",   "enctype=\"\"",     "enterkeyhint=\"\"",
    "for=\"\"",         "form=\"\"",         "formaction=\"\"",  "headers=\"\"",     "height=\"\"",
    "hidden ",          "high=\"\"",         "href=\"\"",        "hreflang=\"\"",    "http-equiv=\"\"",
    "id=\"\"",          "inert ",           "inputmode=\"\"",   "integrity=\"\"",   "kind=\"\"",
    "label=\"\"",       "lang=\"\"",         "list=\"\"",        "loading=\"\"",     "loop ",
    "low=\"\"",         "max=\"\"",          "maxlength=\"\"",   "media=\"\"",       "method=\"\"",
    "min=\"\"",         "minlength=\"\"",    "multiple ",        "muted ",           "name=\"\"",
    "novalidate ",      "open ",            "optimum=\"\"",     "pattern=\"\"",     "placeholder=\"\"",
    "playsinline ",     "popover ",         "poster=\"\"",      "preload=\"\"",     "readonly ",
    "referrerpolicy=\"\"", "rel=\"\"",       "required ",        "reversed ",        "role=\"\"",
    "rows=\"\"",        "rowspan=\"\"",      "sandbox=\"\"",     "scope=\"\"",       "selected ",
    "shape=\"\"",       "size=\"\"",         "sizes=\"\"",       "span=\"\"",        "spellcheck=\"\"",
    "src=\"\"",         "srcdoc=\"\"",       "srclang=\"\"",     "srcset=\"\"",      "start=\"\"",
    "step=\"\"",        "style=\"\"",        "tabindex=\"\"",    "target=\"\"",      "title=\"\"",
    "translate=\"\"",   "type=\"\"",         "usemap=\"\"",      "value=\"\"",       "width=\"\"",
    "wrap=\"\"",        "data-",            "aria-",
};

// Name and RGB value pairs, shown in this order as unlabelled swatches in the colour box.
const CodeCompletion::BoxColour Colours[] = {
    {"black", 0x000000},  {"maroon", 0x800000},  {"green", 0x008000}, {"olive", 0x808000},
    {"navy", 0x000080},   {"purple", 0x800080},  {"teal", 0x008080},  {"grey", 0x808080},
    {"silver", 0xC0C0C0}, {"red", 0xFF0000},     {"lime", 0x00FF00},  {"yellow", 0xFFFF00},
    {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF}, {"aqua", 0x00FFFF},  {"white", 0xFFFFFF},
};

// Turns one of the fixed tables above into a QStringList, reading each entry as Latin-1.
template <std::size_t N> QStringList toList(const char *const (&entries)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char *e : entries)
        list << QString::fromLatin1(e);
    return list;
}

// Offsets of a pop-up from the caret point.
constexpr int ListDx = 3;
// The vertical offsets are only lower bounds: showPopup uses the larger of the offset and the
// editor's line height plus two.
constexpr int ListDy = 25;
constexpr int ColourDx = 7;
constexpr int ColourDy = 22;

// The lists are ListWidth pixels wide, and makeList makes them ListRows rows tall plus the frame.
constexpr int ListWidth = 177;
constexpr int ListRows = 4;
constexpr int ColourBoxWidth = 145;

// The keypad modifier is masked off, so Ctrl with a keypad key still counts as Ctrl alone. Ctrl
// with Shift or Alt does not.
bool onlyCtrl(const QKeyEvent *e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool isEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

// Classic pages get the upper-case table and HTML5 pages the lower-case one.
QStringList CodeCompletion::tagEntries(PageKind kind)
{
    return kind == PageKind::Html5 ? toList(Html5TagNames) : toList(TagNames);
}

// Each tag that has an end tag becomes an entry such as "A>", which is inserted after the "</"
// already in the text. Tags with no end tag, such as BR, are left out.
QStringList CodeCompletion::closingTagEntries(PageKind kind)
{
    const QStringList empty = kind == PageKind::Html5 ? toList(Html5EmptyElements) : toList(EmptyElements);
    QStringList list;
    for (const QString &tag : tagEntries(kind))
        if (!empty.contains(tag))
            list << tag.trimmed() + QLatin1Char('>');
    return list;
}

QStringList CodeCompletion::attributeEntries(PageKind kind)
{
    return kind == PageKind::Html5 ? toList(Html5Attributes) : toList(Attributes);
}

// Builds the pop-ups first if needed. It refills the three lists only when the page kind has
// changed since they were last filled. Clearing a list also drops its selection.
void CodeCompletion::followPageKind()
{
    makePopups();
    const PageKind kind = m_form->pageKind();
    if (kind == m_listsKind)
        return;
    m_listsKind = kind;
    const QList<QPair<QListWidget *, QStringList>> lists = {{m_tagList, tagEntries(kind)},
                                                             {m_closingTagList, closingTagEntries(kind)},
                                                             {m_attributeList, attributeEntries(kind)}};
    for (const auto &[list, entries] : lists) {
        list->clear();
        list->addItems(entries);
    }
}

// Returns a copy of the Colours table in its order, which is also the colour box's item order.
QList<CodeCompletion::BoxColour> CodeCompletion::boxColours()
{
    return QList<BoxColour>(std::begin(Colours), std::end(Colours));
}

// The names are lower case because editorKeyPressed lowers the word at the caret before comparing,
// so "BGCOLOR" and "bgcolor" both open the box.
QStringList CodeCompletion::colourAttributes()
{
    return {QStringLiteral("link"),  QStringLiteral("alink"), QStringLiteral("vlink"),
            QStringLiteral("color"), QStringLiteral("text"),  QStringLiteral("bgcolor")};
}

// Quotes the colour as Colors::toHtml writes it, so a choice made right after "=" completes the
// attribute's value.
QString CodeCompletion::colourValue(const QColor &colour)
{
    return QLatin1Char('"') + Colors::toHtml(colour) + QLatin1Char('"');
}

// As a child of the window it is destroyed along with it. It listens to the editor from the start,
// although the pop-ups are built only later.
CodeCompletion::CodeCompletion(DocumentWindow *form) : QObject(form), m_form(form)
{
    connect(form->editor(), &SourceEditor::charTyped, this, &CodeCompletion::editorKeyPressed);
    connect(form->editor(), &SourceEditor::keyPressed, this, &CodeCompletion::editorKeyDown);
}

// A set m_tagList marks that the pop-ups exist, so every later call returns at once.
void CodeCompletion::makePopups() const
{
    if (m_tagList)
        return;
    const_cast<CodeCompletion *>(this)->makePopupsNow();
}

void CodeCompletion::makePopupsNow()
{
    DocumentWindow *form = m_form;
    m_tagList = makeList("taglistbox", tagEntries());
    m_closingTagList = makeList("taglistbox2", closingTagEntries());
    m_attributeList = makeList("ListBox1", attributeEntries());
    // Fixed colours keep the attribute list readable whatever palette the window uses.
    m_attributeList->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));

    m_colourBox = new QComboBox(form);
    m_colourBox->setObjectName(QStringLiteral("Colorbox"));
    // Each swatch is 40 pixels narrower than the box. The outline rectangle is shrunk by one pixel
    // so that its right and bottom edges fall inside the pixmap.
    const QSize swatch(ColourBoxWidth - 40, 12);
    m_colourBox->setIconSize(swatch);
    for (const BoxColour &c : boxColours()) {
        QPixmap pm(swatch);
        pm.fill(QColor(c.rgb));
        QPainter(&pm).drawRect(pm.rect().adjusted(0, 0, -1, -1));
        // The colour is stored as item data, which colourBoxKeyDown reads back. The name serves as
        // tooltip and accessible text because the item shows no text.
        m_colourBox->addItem(QIcon(pm), QString(), QColor(c.rgb));
        const int i = m_colourBox->count() - 1;
        m_colourBox->setItemData(i, QString::fromLatin1(c.name), Qt::ToolTipRole);
        m_colourBox->setItemData(i, QString::fromLatin1(c.name), Qt::AccessibleTextRole);
    }
    m_colourBox->setCurrentIndex(0);
    m_colourBox->resize(ColourBoxWidth, qMax(20, m_colourBox->sizeHint().height()));
    // The filter lets eventFilter take Enter and Escape before the combo box does.
    m_colourBox->installEventFilter(this);
    m_colourBox->hide();

    // A double-click on an entry does the same as Enter.
    connect(m_tagList, &QListWidget::itemDoubleClicked, this, [this] { listChosen(m_tagList); });
    connect(m_closingTagList, &QListWidget::itemDoubleClicked, this,
            [this] { listChosen(m_closingTagList); });
    connect(m_attributeList, &QListWidget::itemDoubleClicked, this, [this] { listChosen(m_attributeList); });
}

QListWidget *CodeCompletion::makeList(const char *name, const QStringList &entries)
{
    auto *list = new QListWidget(m_form);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->addItems(entries);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row is counted as at least 13 pixels, in case the first row's size hint is smaller than
    // that.
    const int row = qMax(13, list->sizeHintForRow(0));
    list->resize(ListWidth, ListRows * row + 2 * list->frameWidth());
    list->installEventFilter(this);
    list->hide();
    return list;
}

void CodeCompletion::showPopup(QWidget *popup, int dx, int dy)
{
    SourceEditor *ed = m_form->editor();
    // caretPoint is in viewport coordinates. It is mapped into the window because the pop-ups are
    // the window's children.
    const QPoint caret = ed->viewport()->mapTo(m_form, ed->caretPoint());
    // Below the caret's line whatever the font size; above it when the window has no room
    // below, so the pop-up is never cut off by the window's edge.
    int y = caret.y() + qMax(dy, ed->LineHeight() + 2);
    // Example: caret at y 540 in a window 600 high, with a list 70 high, dy 25 and line height 16.
    // Then y = 565, and 635 > 600, so the list moves above the caret to y = 540 - 70 - 2 = 468.
    if (y + popup->height() > m_form->height()) {
        const int above = caret.y() - popup->height() - 2;
        y = above >= 0 ? above : m_form->height() - popup->height();
    }
    // Keeps the right edge inside the window. The qMax(0, …) below then pins the left and top
    // edges when the pop-up is bigger than the window.
    int x = qMin(caret.x() + dx, m_form->width() - popup->width());
    popup->move(qMax(0, x), qMax(0, y));
    popup->show();
    popup->raise();
    // Focus moves to the pop-up so that its event filter receives the keys.
    popup->setFocus(Qt::OtherFocusReason);
}

void CodeCompletion::closePopup(QWidget *popup)
{
    // Focus goes back to the editor before hiding, so hiding the focused pop-up does not pass
    // focus on to some other widget of the window.
    m_form->editor()->setFocus(Qt::OtherFocusReason);
    popup->hide();
}

void CodeCompletion::showColourBox()
{
    makePopups();
    showPopup(m_colourBox, ColourDx, ColourDy);
}

void CodeCompletion::editorKeyPressed(QKeyEvent *event)
{
    makePopups();
    // This check covers typed characters only; the Ctrl+A and Ctrl+R shortcuts in editorKeyDown
    // work either way.
    if (!m_enabled)
        return;
    const QString typed = event->text();
    if (typed == QLatin1String("=")) {
        // The colour box opens only for the six colourAttributes names; any other "=" is just
        // typed.
        if (colourAttributes().contains(m_form->editor()->wordAtCaret().toLower()))
            showColourBox();
    } else if (typed == QLatin1String("<")) {
        // The page kind is checked on each "<", since it may have changed since the lists were
        // last filled.
        followPageKind();
        showPopup(m_tagList, ListDx, ListDy);
    }
}

void CodeCompletion::editorKeyDown(QKeyEvent *event)
{
    makePopups();
    if (!onlyCtrl(event))
        return;
    // These keys belong to completion: the editor's own use of them (select all) is off.
    if (event->key() == Qt::Key_A) {
        m_form->editor()->consumeKey();
        followPageKind();
        showPopup(m_attributeList, ListDx, ListDy);
    } else if (event->key() == Qt::Key_R) {
        m_form->editor()->consumeKey();
        showColourBox();
    }
}

// Returns false when nothing is selected, so Enter on a list with no selection inserts nothing and
// just closes the list.
bool CodeCompletion::insertSelectedEntry(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return false;
    m_form->editor()->replaceSelection(selected.constFirst()->text());
    return true;
}

void CodeCompletion::listChosen(QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    // Entries ending in "-" are the HTML5 prefixes "data-" and "aria-".
    const bool prefix = !chosen.isEmpty() && chosen.constFirst()->text().endsWith(QLatin1Char('-'));
    const bool inserted = insertSelectedEntry(list);
    closePopup(list);
    // Back over the closing quote or the trailing space, ready for the value. Only after
    // an insertion: with nothing chosen the caret stays where the user left it. A prefix
    // ("data-") leaves the caret after it, for the rest of the name.
    if (list == m_attributeList && inserted && !prefix) {
        SourceEditor *ed = m_form->editor();
        // Example: after inserting href="" the caret sits after the closing quote, and one step
        // back puts it between the quotes. After "checked " the step lands before the blank.
        ed->setCaretOffset(ed->caretOffset() - 1);
    }
}

// A "/" typed in the tag list is inserted and swaps that list for the closing-tag list, so an
// entry like "A>" completes "</A>". showPopup gives the new list the focus.
void CodeCompletion::tagSlashTyped()
{
    m_form->editor()->replaceSelection(QStringLiteral("/"));
    m_tagList->hide();
    showPopup(m_closingTagList, ListDx, ListDy);
}

// The colour comes from the current item's data, because the items carry no text.
void CodeCompletion::colourBoxKeyDown()
{
    const QColor colour = m_colourBox->currentData().value<QColor>();
    m_colourBox->hide();
    m_form->editor()->replaceSelection(colourValue(colour));
    m_form->editor()->setFocus(Qt::OtherFocusReason);
}

// Returns true when the key was handled, which makes eventFilter stop it. False lets QListWidget
// apply its own keys, such as paging or moving from an existing selection.
bool CodeCompletion::listKeyPress(QListWidget *list, QKeyEvent *event)
{
    if (isEnter(event)) {
        listChosen(list);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        closePopup(list);
        return true;
    }
    if (list == m_tagList && event->text() == QLatin1String("/")) {
        tagSlashTyped();
        return true;
    }
    // A typed letter moves to the next entry beginning with it, wrapping round, as list boxes
    // do; each letter is a search of its own ("T" then "E" reaches EM, not TEXTAREA).
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isSpace() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int count = list->count();
        // from is -1 when nothing is selected, so the search starts at row 0. From the last row,
        // the modulo wraps the next step back to row 0.
        const int from = list->selectedItems().isEmpty() ? -1 : list->currentRow();
        for (int step = 1; step <= count; ++step) {
            const int row = (from + step + count) % count;
            if (list->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                break;
            }
        }
        // Returns true even without a match, so a letter never reaches the list's own keyboard
        // search.
        return true;
    }
    // With nothing chosen yet, the first arrow press chooses the first entry rather than
    // skipping past it.
    if (list->selectedItems().isEmpty() && list->count() > 0 &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}

bool CodeCompletion::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = qobject_cast<QListWidget *>(watched);
    // Only the pop-ups are handled here; events of any other watched object go to the base filter.
    const bool popup = list || watched == m_colourBox;
    if (!popup)
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut) {
        // Switching to another program, or the colour box's own drop-down list taking the
        // keys, is not leaving the pop-up.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool ownDropDown = watched == m_colourBox && m_colourBox->view()->isVisible();
        // Returns false so the widget still gets its own focus-out handling after it is hidden.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !ownDropDown)
            static_cast<QWidget *>(watched)->hide();
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Enter and Escape choose and dismiss here, whatever a menu might bind them to.
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the ShortcutOverride makes the key arrive as an ordinary KeyPress to the
        // pop-up, instead of setting off a shortcut.
        if (isEnter(key) || key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (list)
        return listKeyPress(list, key);
    // In the colour box, Enter inserts the current colour and Escape closes the box.
    if (isEnter(key)) {
        colourBoxKeyDown();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        closePopup(m_colourBox);
        return true;
    }
    // Other keys go on to the combo box, which keeps its own arrow-key selection.
    return false;
}
