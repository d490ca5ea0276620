/*
 * Defines the editor's tag buttons and how they insert markup into a SourceEditor. One kind of
 * button wraps the selection in an opening and closing tag from a fixed table. Another kind
 * replaces the selection with text built by caretText. Font colour wrapping asks for a colour
 * first. Each markup string is chosen by PageKind: HTML5 pages get converted or lower-case tags,
 * while the others get the classic upper-case markup as written.
 */
#include "tagcommands.h"

#include "core/colors.h"
#include "core/services.h"
#include "document/html5markup.h"
#include "document/sourceeditor.h"

namespace TagCommands
{

const QList<WrapTag> &wrapTags()
{
    // Built once on first use. Each entry holds two identifiers and the classic upper-case opening
    // and closing markup, which openingTag and closingTag convert for HTML5 pages.
    static const QList<WrapTag> tags = {
        {"grasbutton", "Gras1", "<B>", "</B>"},
        {"italiquebutton", "Italique1", "<I>", "</I>"},
        {"soulignebutton", "Soulign1", "<U>", "</U>"},
        {"strikebutton", "Barr1", "<STRIKE>", "</STRIKE>"},
        {"blinkbutton", "Clignotant1", "<BLINK>", "</BLINK>"},
        {"Grandeur5", "N51", "<FONT SIZE=\"+5\">", "</FONT>"},
        {"Grandeur4", "N41", "<FONT SIZE=\"+4\">", "</FONT>"},
        {"Grandeur3", "N31", "<FONT SIZE=\"+3\">", "</FONT>"},
        {"Grandeur2", "N21", "<FONT SIZE=\"+2\">", "</FONT>"},
        {"Grandeur1", "N18", "<FONT SIZE=\"+1\">", "</FONT>"},
        {"Grandeur11", "N19", "<FONT SIZE=\"-1\">", "</FONT>"},
        {"Grandeur22", "N22", "<FONT SIZE=\"-2\">", "</FONT>"},
        {"Grandeur33", "N32", "<FONT SIZE=\"-3\">", "</FONT>"},
        {"Grandeur44", "N42", "<FONT SIZE=\"-4\">", "</FONT>"},
        {"Grandeur55", "N52", "<FONT SIZE=\"-5\">", "</FONT>"},
        {"alignleftbutton", "Alignergauche1", "<DIV ALIGN=\"LEFT\">", "</DIV>"},
        {"centerbutton", "Centrer1", "<CENTER>", "</CENTER>"},
        {"alignrightbutton", "Alignerdroite1", "<DIV ALIGN=\"RIGHT\">", "</DIV>"},
        {"prebutton", "Prformat1", "<PRE>", "</PRE>"},
        {"blocbutton", "Blocdecitation1", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"Styledetitre", "H11", "<H1>", "</H1>"},
        {"Styledetitre11", "H21", "<H2>", "</H2>"},
        {"Styledetitre12", "H31", "<H3>", "</H3>"},
        {"Styledetitre13", "H41", "<H4>", "</H4>"},
        {"Styledetitre51", "H51", "<H5>", "</H5>"},
        {"Styledetitre61", "H61", "<H6>", "</H6>"},
        {"supbutton", "Exposant1", "<SUP>", "</SUP>"},
        {"subbutton", "Indice1", "<SUB>", "</SUB>"},
        {"headbutton", "Entte1", "<HEAD>", "</HEAD>"},
        {"titrebutton", "Titre1", "<TITLE>", "</TITLE>"},
        {"trbutton", "Range1", "<TR>", "</TR>"},
        {"TDbutton", "Cellule1", "<TD>", "</TD>"},
        {"thbutton", "Celluledentte1", "<TH>", "</TH>"},
    };
    return tags;
}

const QList<CaretCommand> &caretCommands()
{
    // The non-breaking space entry has nullptr as its second identifier, unlike every other entry.
    static const QList<CaretCommand> commands = {
        {"prbutton", "Paragraphe1", CaretTag::Paragraph},
        {"brbutton", "Retourdechariot1", CaretTag::NewLine},
        {"nbspbutton", nullptr, CaretTag::NonBreakingSpace},
        {"libutton", "Nouvellment1", CaretTag::ListItem},
        {"dtbutton", "Nouvellmentetdfinition1", CaretTag::DefinitionItem},
    };
    return commands;
}

QString openingTag(const WrapTag &tag, PageKind kind)
{
    const QString classic = QString::fromUtf8(tag.opening);
    return kind == PageKind::Html5 ? Html5Markup::convertStartTag(classic) : classic;
}

QString closingTag(const WrapTag &tag, PageKind kind)
{
    const QString classic = QString::fromUtf8(tag.closing);
    if (kind != PageKind::Html5)
        return classic;
    // When the opening converts to nothing on an HTML5 page, the closing is dropped too, so no end
    // tag is left without its start tag.
    return openingTag(tag, kind).isEmpty() ? QString() : Html5Markup::convertEndTag(classic);
}

void wrapSelection(SourceEditor &editor, const QString &opening, const QString &closing)
{
    const int length = editor.selectionLength();
    // The selection starts where its lower end lies, whichever end the caret is at.
    const int start = length < 0 ? editor.caretOffset() + length : editor.caretOffset();
    const QString selected = editor.selectionText();
    editor.replaceSelection(opening + selected + closing);
    // Measured from what was really inserted, so the same text is selected again even if
    // the editor adjusted line breaks on the way in.
    const int innerStart = start + int(opening.size());
    // Suppose the caret lands after the inserted text. Wrapping "word" at 6 in "<B>" and "</B>"
    // puts the caret at 17, so innerStart is 9 and innerEnd is 13. The four letters are selected
    // again.
    const int innerEnd = editor.caretOffset() - int(closing.size());
    editor.setCaretOffset(innerStart);
    editor.setSelectionLength(innerEnd - innerStart);
}

// List and definition items put the selected text after the new tag, and no end tags are added.
// For Paragraph, NewLine and NonBreakingSpace the selected text is not kept.
QString caretText(CaretTag tag, const QString &selected, PageKind kind)
{
    if (kind == PageKind::Html5) {
        switch (tag) {
        case CaretTag::Paragraph:
            return QStringLiteral("<p>");
        case CaretTag::NewLine:
            return QStringLiteral("<br>");
        case CaretTag::NonBreakingSpace:
            return QStringLiteral("&nbsp;");
        case CaretTag::ListItem:
            return QStringLiteral("<li>") + selected;
        case CaretTag::DefinitionItem:
            return QStringLiteral("<dt>") + selected + QStringLiteral("<dd>");
        }
    }
    switch (tag) {
    case CaretTag::Paragraph:
        return QStringLiteral("<P>");
    case CaretTag::NewLine:
        return QStringLiteral("<BR>");
    case CaretTag::NonBreakingSpace:
        return QStringLiteral("&nbsp;");
    case CaretTag::ListItem:
        return QStringLiteral("<LI>") + selected;
    case CaretTag::DefinitionItem:
        return QStringLiteral("<DT>") + selected + QStringLiteral("<DD>");
    }
    // Reached only for a value outside the enum's cases.
    return QString();
}

void insertCaretTag(SourceEditor &editor, CaretTag tag, PageKind kind)
{
    editor.replaceSelection(caretText(tag, editor.selectionText(), kind));
}

QString fontColorOpening(const QColor &color, PageKind kind)
{
    // HTML5 pages get their font colour tag from Html5Markup::startTag with a color attribute.
    // Other pages get the classic FONT COLOR tag.
    if (kind == PageKind::Html5)
        return Html5Markup::startTag(QStringLiteral("font"), {{QStringLiteral("color"), Colors::toHtml(color)}});
    return QStringLiteral("<FONT COLOR=\"") + Colors::toHtml(color) + QStringLiteral("\">");
}

QString fontColorClosing(PageKind kind)
{
    return kind == PageKind::Html5 ? QStringLiteral("</span>") : QStringLiteral("</FONT>");
}

bool insertFontColor(SourceEditor &editor, QWidget *dialogParent, QColor *lastColor, PageKind kind)
{
    QColor chosen = *lastColor;
    // The dialog opens on the last colour chosen. On cancel, or when no valid colour results, both
    // lastColor and the editor are left as they were and false is returned.
    if (!Services::prompts().chooseColor(dialogParent, &chosen) || !chosen.isValid())
        return false;
    *lastColor = chosen;
    wrapSelection(editor, fontColorOpening(chosen, kind), fontColorClosing(kind));
    return true;
}

} // namespace TagCommands
