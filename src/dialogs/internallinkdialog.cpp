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
    if (!doc.isOpen())
        return;
    InternalLinkDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    doc.replaceSelection(internalLinkFragment(dlg.fields(), doc.selectedText(), doc.pageKind()));
}
