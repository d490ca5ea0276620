/*
 * Shows a modal dialog with a question and three buttons at fixed places, asking whether to
 * replace the occurrence that is selected. Replace and Replace all pass the request to the find
 * and replace object of the target window, then close the dialog as accepted. Cancel closes it as
 * rejected. The target window is looked up at each click, so it is whichever document is active at
 * that moment.
 */
#include "document/replaceconfirmdialog.h"

#include "document/documentwindow.h"
#include "document/workspace.h"
#include "findreplace.h"

#include <QLabel>
#include <QPushButton>

ReplaceConfirmDialog::ReplaceConfirmDialog(DocumentWindow *owner) : QDialog(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("replacefrm"));
    setWindowTitle(tr("Confirmation"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    m_questionLabel = new QLabel(tr("Do you want to replace this occurence?"), this);
    m_questionLabel->setObjectName(QStringLiteral("Label1"));
    QPalette pal = m_questionLabel->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    m_questionLabel->setPalette(pal);
    m_questionLabel->move(48, 16);
    // The label is sized to its translated text before the dialog's width is worked out from it.
    // For example, a label at x 48 that is 250 wide makes the dialog 48 + 250 + 16 = 314 wide, not
    // 285.
    m_questionLabel->adjustSize();

    m_replaceButton = new QPushButton(tr("Replace"), this);
    m_replaceButton->setObjectName(QStringLiteral("Button1"));
    m_replaceButton->setGeometry(16, 48, 75, 25);
    // Enter presses Replace.
    m_replaceButton->setDefault(true);
    m_replaceAllButton = new QPushButton(tr("Replace all"), this);
    m_replaceAllButton->setObjectName(QStringLiteral("Button2"));
    m_replaceAllButton->setGeometry(96, 48, 89, 25);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("Button3"));
    m_cancelButton->setGeometry(192, 48, 75, 25);

    // A larger system font must not cut the question off.
    setFixedSize(qMax(285, m_questionLabel->x() + m_questionLabel->width() + 16), 86);

    connect(m_replaceButton, &QPushButton::clicked, this, &ReplaceConfirmDialog::replace);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &ReplaceConfirmDialog::replaceAll);
    connect(m_cancelButton, &QPushButton::clicked, this, &ReplaceConfirmDialog::cancel);
}

DocumentWindow *ReplaceConfirmDialog::target() const
{
    // Without an active document the buttons act on the window that opened the dialog.
    DocumentWindow *active = m_owner->workspace().activeDocument();
    return active ? active : m_owner;
}

void ReplaceConfirmDialog::replace()
{
    target()->findReplace()->replaceOne();
    // A modal run of the dialog ends accepted after either kind of replace, and rejected only
    // after Cancel.
    accept();
}

void ReplaceConfirmDialog::replaceAll()
{
    target()->findReplace()->replaceAll();
    accept();
}

void ReplaceConfirmDialog::cancel()
{
    reject();
}
