/*
 * Builds and edits internal links, whose address is a page, a "#" and an anchor.
 * runInternalLinkDialog wraps the selected text in the tag internalLinkFragment builds, in HTML5
 * or classic form by page kind. For a link already in the page, internalLinkFieldsFromTag splits
 * its HREF, editTagInDialog shows the dialog, and internalLinkTagChanges turns any difference into
 * a new HREF.
 */
#include "dialogs/internallinkdialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QString internalLinkFragment(const InternalLinkFields &f, const QString &selectedText, PageKind kind)
{
    if (kind == PageKind::Html5)
        return QStringLiteral("<a href=\"") + Html5Markup::urlValue(f.page + QLatin1Char('#') + f.anchor) +
               QStringLiteral("\">") + selectedText + QStringLiteral("</a>");
    // Page "a.htm", anchor "top" and selection "Go" give <A HREF="a.htm#top">Go</A>; with both
    // fields empty the HREF is just "#".
    return QStringLiteral("<A HREF=\"") + DialogKit::attributeText(f.page + QLatin1Char('#') + f.anchor) +
           QStringLiteral("\">") + selectedText + QStringLiteral("</A>");
}

InternalLinkDialog::InternalLinkDialog(QWidget *parent)
    : ElementDialog(tr("Internal link"), QStringLiteral("ilink.htm"), parent)
{
    setObjectName(QStringLiteral("lienifrm"));
    auto *explanation =
        new QLabel(tr("Use an internal link to link to a specific place within a page. This specific "
                      "place must be identified by an anchor."),
                   this);
    explanation->setWordWrap(true);
    paintAsLabel(explanation);
    form()->addRow(explanation);

    m_page = new QLineEdit(this);
    m_page->setObjectName(QStringLiteral("Edit1"));
    m_page->setMinimumWidth(m_page->fontMetrics().averageCharWidth() * 36);
    form()->addRow(label(tr("&Web page:"), m_page), m_page);
    m_anchor = new QLineEdit(this);
    m_anchor->setObjectName(QStringLiteral("Edit2"));
    form()->addRow(label(tr("&Destination (anchor):"), m_anchor), m_anchor);
}

InternalLinkFields InternalLinkDialog::fields() const
{
    return {m_page->text(), m_anchor->text()};
}

void runInternalLinkDialog(ActiveDocument &doc)
{
    // Without an open page there is nothing to insert into, so no dialog is shown.
    if (!doc.isOpen())
        return;
    InternalLinkDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    doc.replaceSelection(internalLinkFragment(dlg.fields(), doc.selectedText(), doc.pageKind()));
}

void InternalLinkDialog::setFields(const InternalLinkFields &f)
{
    m_page->setText(f.page);
    m_anchor->setText(f.anchor);
}

bool isInternalLink(const QString &address)
{
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    return hash >= 0 && !QStringView(address).left(hash).contains(QLatin1Char(':'));
}

InternalLinkFields internalLinkFieldsFromTag(const StartTag &tag)
{
    const QString address = tag.value(u"href");
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    InternalLinkFields f;
    // Splits at the first "#": "p.htm#a#b" gives page "p.htm" and anchor "a#b". With no "#", the
    // whole address is the page.
    f.page = hash < 0 ? address : address.left(hash);
    f.anchor = hash < 0 ? QString() : address.mid(hash + 1);
    return f;
}

QList<AttributeChange> internalLinkTagChanges(const StartTag &, const InternalLinkFields &before,
                                              const InternalLinkFields &after)
{
    TagEdits edits;
    // An untouched link keeps its exact HREF text. Any change rebuilds it with the "#" always
    // present.
    if (before.page != after.page || before.anchor != after.anchor)
        edits.set(QStringLiteral("HREF"), after.page + QLatin1Char('#') + after.anchor);
    return edits.changes();
}

std::optional<TextReplacement> editInternalLinkTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    InternalLinkDialog dlg(doc.dialogParent());
    return editTagInDialog(dlg, text, tag, internalLinkFieldsFromTag(tag), &internalLinkTagChanges);
}
