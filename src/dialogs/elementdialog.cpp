/*
 * Builds the common frame of the element dialogs: a vertical layout holding a form, any extra
 * content and a button row that stays the last item. The constructor creates the buttons before a
 * subclass adds its fields, so setVisible reorders the tab chain and the first focus when the
 * dialog goes from hidden to shown. accept commits text still being typed into each SpinEdit
 * before QDialog closes. The fixed size constraint makes the window take its layout's size hint.
 */
#include "dialogs/elementdialog.h"

#include "dialogs/dialogkit.h"
#include "dialogs/spinedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ElementDialog::ElementDialog(const QString &caption, const QString &helpPage, QWidget *parent)
    : QDialog(parent), m_helpPage(helpPage)
{
    setWindowTitle(caption);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_main = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_main->addLayout(m_form);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Help exists only for a non-empty page, so m_help can stay null; setVisible skips it then.
    // The lambda reads m_helpPage when clicked.
    if (!helpPage.isEmpty()) {
        m_help = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
        m_help->setObjectName(QStringLiteral("helpButton"));
        m_help->setShortcut(QKeySequence::HelpContents);
        connect(m_help, &QPushButton::clicked, this, [this] { DialogKit::openHelp(m_helpPage); });
    }
    // accept is virtual, so the box's accepted signal reaches the override below that commits the
    // number fields.
    connect(buttons, &QDialogButtonBox::accepted, this, &ElementDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ElementDialog::reject);
    // Only OK may answer Enter: the other buttons must not become default when focused.
    for (QAbstractButton *b : buttons->buttons())
        if (auto *pb = qobject_cast<QPushButton *>(b); pb && pb != m_ok)
            pb->setAutoDefault(false);
    m_main->addWidget(buttons);
    m_buttonBox = buttons;
    // SetFixedSize ties the window to the layout's size hint, so the user cannot resize it.
    m_main->setSizeConstraint(QLayout::SetFixedSize);
}

QColor ElementDialog::labelColor()
{
    return QColor(0x80, 0x00, 0x00);
}

void ElementDialog::paintAsLabel(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, labelColor());
    widget->setPalette(pal);
}

QLabel *ElementDialog::label(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text, this);
    paintAsLabel(l);
    l->setBuddy(buddy);
    return l;
}

void ElementDialog::setContent(QLayout *layout)
{
    // Below the form, above the button row (always the last item).
    m_main->insertLayout(m_main->count() - 1, layout);
}

void ElementDialog::setVisible(bool visible)
{
    // Runs only on the hidden-to-shown change; hiding, or showing an already visible dialog, goes
    // straight to QDialog.
    if (visible && !isVisible()) {
        // The buttons are made before the fields that subclasses add, so they would lead the
        // tab order and take the first focus: put them after the last field.
        QList<QWidget *> fields;
        // The focus chain is circular, so the walk ends on coming back to the dialog. It keeps
        // only tab-focusable widgets of this window that are outside the button box.
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && !m_buttonBox->isAncestorOf(w))
                fields << w;
        QWidget *previous = fields.isEmpty() ? nullptr : fields.constLast();
        for (QWidget *b : {static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel),
                           static_cast<QWidget *>(m_help)}) {
            if (!b)
                continue;
            if (previous)
                setTabOrder(previous, b);
            previous = b;
        }
        QWidget *focused = focusWidget();
        // The first field gets focus only when nothing has focus yet or a button took it. A field
        // that a subclass focused keeps it.
        if (!fields.isEmpty() && (!focused || m_buttonBox->isAncestorOf(focused)))
            fields.constFirst()->setFocus();
    }
    QDialog::setVisible(visible);
}

void ElementDialog::accept()
{
    // interpretText turns typed but not yet committed text into the value, so fields() sees what
    // the user typed.
    for (SpinEdit *spin : findChildren<SpinEdit *>())
        spin->interpretText();
    QDialog::accept();
}
