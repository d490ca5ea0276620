/*
 * Chooses the dialog that edits the start tag or comment at the caret and writes that dialog's
 * result back into the document. A fixed table pairs lower-case element names, some narrowed by a
 * predicate, with edit functions, and the lookup returns the first row that matches.
 * runElementEdit reads the text once, sends comments to the comment editor and elements to their
 * function, and gives HTML5 pages a classic view of the tag. It writes back only a replacement
 * that differs from the text it covers.
 */
#include "dialogs/elementedit.h"

#include "dialogs/anchordialog.h"
#include "dialogs/appletdialog.h"
#include "dialogs/bodydialog.h"
#include "dialogs/commentdialog.h"
#include "dialogs/embeddialog.h"
#include "dialogs/fontdialog.h"
#include "dialogs/formedit.h"
#include "dialogs/framedialog.h"
#include "dialogs/framesetdialog.h"
#include "dialogs/imagedialog.h"
#include "dialogs/imagemapdialog.h"
#include "dialogs/internallinkdialog.h"
#include "dialogs/linkdialog.h"
#include "dialogs/listdialog.h"
#include "dialogs/metatagsdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/stylesheetdialog.h"
#include "dialogs/tabledialog.h"
#include "document/activedocument.h"
#include "document/html5tagedit.h"
#include "document/pagekind.h"

namespace
{

std::optional<TextReplacement> editLinkElement(ActiveDocument &doc, const QString &text, const TagAtCaret &found)
{
    // One element, three dialogs: chosen by what the tag holds.
    const StartTag &tag = found.tag;
    // An a without href goes to the anchor dialog. With an href, isInternalLink on its value picks
    // the internal-link dialog over the general link dialog.
    if (!tag.has(u"href"))
        return editAnchorTag(doc, text, tag);
    if (isInternalLink(tag.value(u"href")))
        return editInternalLinkTag(doc, text, tag);
    return editLinkTag(doc, text, tag);
}

std::optional<TextReplacement> editImageElement(ActiveDocument &doc, const QString &text, const TagAtCaret &found)
{
    return editImageTag(doc, text, found.tag);
}

std::optional<TextReplacement> editTableElement(ActiveDocument &doc, const QString &text, const TagAtCaret &found)
{
    return editTableTag(doc, text, found.tag);
}

// The single-tag dialogs: the tag found is all they need.
template <std::optional<TextReplacement> (*edit)(ActiveDocument &, const QString &, const StartTag &)>
std::optional<TextReplacement> editTag(ActiveDocument &doc, const QString &text, const TagAtCaret &found)
{
    return edit(doc, text, found.tag);
}

struct ElementEditor {
    const char *element; // lower case
    ElementEditFunction edit;
    // When set, a tag with the right name still needs this to return true, or that row does not
    // match.
    bool (*accepts)(const StartTag &) = nullptr; // nullptr: every tag of that name
};

// Rows are searched top down and the first match wins. A span only matches when isFontSpan is
// true, and an input only when formControlHasDialog is true; otherwise that tag has no dialog.
const ElementEditor editors[] = {
    {"a", &editLinkElement},
    {"img", &editImageElement},
    {"table", &editTableElement},
    {"font", &editTag<editFontTag>},
    {"span", &editTag<editFontTag>, &isFontSpan},
    {"hr", &editTag<editRuleTag>},
    {"body", &editTag<editBodyTag>},
    {"ul", &editTag<editListTag>},
    {"ol", &editTag<editListTag>},
    {"meta", &editTag<editMetatags>, &isMetatag},
    {"style", &editTag<editStyleSheet>},
    {"form", &editTag<editFormTag>},
    {"input", &editTag<editInputTag>, &formControlHasDialog},
    {"textarea", &editTag<editTextAreaTag>},
    {"select", &editTag<editSelectTag>},
    {"map", &editTag<editImageMapTag>},
    {"embed", &editTag<editEmbedTag>},
    {"audio", &editTag<editEmbedTag>},
    {"applet", &editTag<editAppletTag>},
    {"frameset", &editTag<editFramesetTag>},
    {"frame", &editTag<editFrameTag>},
};

} // namespace

ElementEditFunction elementEditFunction(const StartTag &tag)
{
    // Names compare case-insensitively, so IMG and img reach the same row.
    for (const ElementEditor &e : editors)
        if (tag.name.compare(QLatin1String(e.element), Qt::CaseInsensitive) == 0 && (!e.accepts || e.accepts(tag)))
            return e.edit;
    return nullptr;
}

bool elementHasDialog(const StartTag &tag)
{
    return elementEditFunction(tag) != nullptr;
}

void runElementEdit(ActiveDocument &document, const TagAtCaret &found)
{
    if (!document.isOpen())
        return;
    const QString text = document.text();
    std::optional<TextReplacement> r;
    if (found.kind == TagAtCaret::Kind::Comment) {
        r = editComment(document, text, found.commentOffset, found.commentLength);
    } else if (found.kind == TagAtCaret::Kind::Element) {
        if (ElementEditFunction edit = elementEditFunction(found.tag)) {
            // The dialogs read classic attributes: in an HTML5 page they read the style's.
            TagAtCaret read = found;
            // In an HTML5 page the dialog is filled from Html5TagEdit::classicView of the tag. The
            // edit functions still get the original text to build their replacement against.
            if (pageKind(text) == PageKind::Html5)
                read.tag = Html5TagEdit::classicView(found.tag);
            r = edit(document, text, read);
        }
    }
    // Nothing is written when the dialog was cancelled or the replacement equals what it covers.
    // For example, offset 10 and length 5 with the same five characters means no replaceRange
    // call.
    if (!r || QStringView(text).mid(r->offset, r->length) == r->text)
        return;
    document.replaceRange(r->offset, r->length, r->text);
}

TagEditCommand tagEditCommand()
{
    TagEditCommand command;
    // Both members are plain function pointers to the two functions above.
    command.hasDialog = &elementHasDialog;
    command.run = &runElementEdit;
    return command;
}
