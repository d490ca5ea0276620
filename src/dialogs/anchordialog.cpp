#include "dialogs/anchordialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

static const QLatin1String AnchorEnd("</A>");

QString anchorFragment(const AnchorFields &f, const QString &selectedText)
{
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
    doc.replaceSelection(anchorFragment(dlg.fields(), doc.selectedText()));
    doc.select(doc.caretOffset() - int(AnchorEnd.size()), 0);
}
