/*
 * Builds and edits anchors around text. anchorFragment wraps the selected text in a classic <A
 * NAME="..."> or, in an HTML5 page, a lowercase <a> that gets an id only when a name was typed.
 * runAnchorDialog asks for the name, replaces the selection with the fragment and then moves the
 * caret back inside it. For an anchor already in the page, anchorFieldsFromTag and
 * anchorTagChanges both go through anchorNameAttribute, so the name is read from and written back
 * to the same attribute, and editAnchorTag hands the dialog and these two functions to
 * editTagInDialog.
 */
#include "dialogs/anchordialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

static const QLatin1String AnchorEnd("</A>");

QString anchorEnd(PageKind kind)
{
    // Both forms are four characters long, so the caret step in runAnchorDialog is the same for
    // either kind.
    return kind == PageKind::Html5 ? QStringLiteral("</a>") : QString(AnchorEnd);
}

QString anchorFragment(const AnchorFields &f, const QString &selectedText, PageKind kind)
{
    if (kind == PageKind::Html5) {
        // An empty id is not allowed: without a name the element stays a plain a.
        const QString id = f.name.isEmpty() ? QString()
                                            : QStringLiteral(" id=\"") + Html5Markup::attributeValue(f.name) + QLatin1Char('"');
        return QStringLiteral("<a") + id + QLatin1Char('>') + selectedText + anchorEnd(kind);
    }
    // The classic form always writes NAME, even when it is empty, for example <A NAME="">text</A>.
    return QStringLiteral("<A NAME=\"") + DialogKit::attributeText(f.name) + QStringLiteral("\">") +
           selectedText + AnchorEnd;
}

AnchorDialog::AnchorDialog(QWidget *parent) : ElementDialog(tr("Anchor"), QStringLiteral("ancre.htm"), parent)
{
    setObjectName(QStringLiteral("ancrefrm"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edit1"));
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 30);
    form()->addRow(label(tr("&Anchor name"), m_name), m_name);
}

AnchorFields AnchorDialog::fields() const
{
    return {m_name->text()};
}

void runAnchorDialog(ActiveDocument &doc)
{
    // Without an open document nothing is shown; otherwise the selected text ends up inside the
    // anchor rather than being lost.
    if (!doc.isOpen())
        return;
    AnchorDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    const PageKind kind = doc.pageKind();
    doc.replaceSelection(anchorFragment(dlg.fields(), doc.selectedText(), kind));
    // Steps back over the end tag's length with an empty selection, so the caret sits between the
    // anchored text and the end tag.
    doc.select(doc.caretOffset() - int(anchorEnd(kind).size()), 0);
}

void AnchorDialog::setFields(const AnchorFields &f)
{
    m_name->setText(f.name);
}

namespace
{

// The attribute that holds the anchor's name: the one the tag has, else the tag's style's.
QString anchorNameAttribute(const StartTag &tag)
{
    if (tag.has(u"name"))
        return QStringLiteral("NAME");
    // A tag with neither attribute follows its own case: <a href="x"> is given id, while <A
    // HREF="x"> is given NAME.
    if (tag.has(u"id") || !tag.isUpperCase())
        return QStringLiteral("id");
    return QStringLiteral("NAME");
}

} // namespace

AnchorFields anchorFieldsFromTag(const StartTag &tag)
{
    return {tag.value(anchorNameAttribute(tag))};
}

QList<AttributeChange> anchorTagChanges(const StartTag &tag, const AnchorFields &before, const AnchorFields &after)
{
    TagEdits edits;
    // Writing to the attribute the name was read from keeps an existing id as an id and an
    // existing NAME as a NAME.
    edits.text(anchorNameAttribute(tag), before.name, after.name);
    return edits.changes();
}

std::optional<TextReplacement> editAnchorTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    AnchorDialog dlg(doc.dialogParent());
    return editTagInDialog(dlg, text, tag, anchorFieldsFromTag(tag), &anchorTagChanges);
}
