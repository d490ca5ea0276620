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
    if (!doc.isOpen())
        return;
    AnchorDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return;
    const PageKind kind = doc.pageKind();
    doc.replaceSelection(anchorFragment(dlg.fields(), doc.selectedText(), kind));
    doc.select(doc.caretOffset() - int(anchorEnd(kind).size()), 0);
}
