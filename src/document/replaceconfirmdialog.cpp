#include "document/replaceconfirmdialog.h"

#include "findreplace.h"
#include "document/documentwindow.h"
#include "document/workspace.h"

#include <QLabel>
#include <QPushButton>

ReplaceConfirmDialog::ReplaceConfirmDialog(DocumentWindow *owner) : QDialog(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("replacefrm"));
    setWindowTitle(tr("Confirmation"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    Label1 = new QLabel(tr("Do you want to replace this occurence?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Label1->setPalette(pal);
    Label1->move(48, 16);
    Label1->adjustSize();

    Button1 = new QPushButton(tr("Replace"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 48, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Replace all"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(96, 48, 89, 25);
    Button3 = new QPushButton(tr("Cancel"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(192, 48, 75, 25);

    // A larger system font must not cut the question off.
    setFixedSize(qMax(285, Label1->x() + Label1->width() + 16), 86);

    connect(Button1, &QPushButton::clicked, this, &ReplaceConfirmDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ReplaceConfirmDialog::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &ReplaceConfirmDialog::Button3Click);
}

DocumentWindow *ReplaceConfirmDialog::target() const
{
    DocumentWindow *active = m_owner->workspace().activeDocument();
    return active ? active : m_owner;
}

void ReplaceConfirmDialog::Button1Click()
{
    target()->findReplace()->DoReplace();
    accept();
}

void ReplaceConfirmDialog::Button2Click()
{
    target()->findReplace()->DoReplaceAll();
    accept();
}

void ReplaceConfirmDialog::Button3Click()
{
    reject();
}
