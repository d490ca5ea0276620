/*
 * Provides the non-modal special characters window, which stays open beside the editor and inserts
 * an entity into the active document. Choosing or typing a character updates the preview. When the
 * text matches a known entry, it also updates the tag field, and Insert sends the tag text to
 * replaceSelection. The Insert button follows whether a document is open, rechecked when the
 * active document changes and when the window is activated. runSpecialCharsWindow reuses a visible
 * window under the same parent, or otherwise makes a new one that deletes itself on close.
 */
#include "dialogs/specialcharswindow.h"

#include "core/services.h"
#include "document/specialcharacters.h"
#include "document/workspace.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace
{

// The list shows the space entry by name; the field still takes the space itself.
class EntryDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // Only the display changes. The item still holds the space character, so picking it puts a
        // space in the edit field.
        if (value.toString() == QLatin1String(" "))
            return SpecialCharsWindow::tr("(space)");
        return QStyledItemDelegate::displayText(value, locale);
    }
    // Room above and below for the accents of capitals.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Adds a third of the font's line height to each row.
        return QSize(size.width(), size.height() + option.fontMetrics.height() / 3);
    }
};

// Makes dark red labels. A buddy lets the label's mnemonic move focus to its widget.
QLabel *maroonLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(p);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

SpecialCharsWindow::SpecialCharsWindow(Workspace &workspace, QWidget *parent)
    : QDialog(parent), m_document(workspace)
{
    setObjectName(QStringLiteral("Caracfrm"));
    setWindowTitle(tr("Special characters"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    const SpecialCharsFields defaults;

    m_character = new QComboBox(this);
    m_character->setObjectName(QStringLiteral("ComboBox1"));
    m_character->setEditable(true);
    // Typed text stays exactly as typed: no completion, nothing added to the list.
    m_character->setCompleter(nullptr);
    m_character->setInsertPolicy(QComboBox::NoInsert);
    m_character->setMaxVisibleItems(16);
    m_character->setItemDelegate(new EntryDelegate(m_character));
    // One item is added per entry of SpecialCharacters::windowEntries, in that order.
    for (const SpecialCharacters::Entry &e : SpecialCharacters::windowEntries())
        m_character->addItem(QString(e.character));
    m_character->setCurrentIndex(0);
    // The edit text is then set to the default character, whatever the first entry is. The preview
    // and tag are set by hand below because the signals that update them are connected only after
    // these values are in place.
    m_character->setEditText(defaults.character);

    m_preview = new QLineEdit(this);
    m_preview->setObjectName(QStringLiteral("Edit2"));
    m_preview->setReadOnly(true);
    // The preview never takes focus, so tabbing skips it and the tab order below leaves it out.
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setAlignment(Qt::AlignCenter);
    QFont big = m_preview->font();
    big.setPixelSize(32);
    m_preview->setFont(big);
    m_preview->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("WWW")));
    m_preview->setText(defaults.character);

    m_tag = new QLineEdit(this);
    m_tag->setObjectName(QStringLiteral("Edit1"));
    m_tag->setText(defaults.tag);
    // The tag field is made wide enough for a sample entity text in its font.
    m_tag->setMinimumWidth(m_tag->fontMetrics().horizontalAdvance(QStringLiteral("&Ccedil;&nbsp;MM")));

    m_insertButton = new QPushButton(tr("&Insert"), this);
    m_insertButton->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, Insert is pressed by Enter in the character or tag field.
    m_insertButton->setDefault(true);
    auto *closeButton = new QPushButton(tr("Cl&ose"), this);
    closeButton->setObjectName(QStringLiteral("Button1"));
    closeButton->setAutoDefault(false);
    auto *helpButton = new QPushButton(tr("&Help"), this);
    helpButton->setObjectName(QStringLiteral("BitBtn2"));
    helpButton->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(maroonLabel(tr("&Character"), m_character, this), 0, 0);
    grid->addWidget(m_character, 0, 1);
    grid->addWidget(maroonLabel(tr("Preview:"), nullptr, this), 1, 0);
    grid->addWidget(m_preview, 1, 1);
    grid->addWidget(maroonLabel(tr("&Tag:"), m_tag, this), 2, 0);
    grid->addWidget(m_tag, 2, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_insertButton);
    buttons->addWidget(closeButton);
    buttons->addWidget(helpButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_character, m_tag);
    setTabOrder(m_tag, m_insertButton);
    setTabOrder(m_insertButton, closeButton);
    setTabOrder(closeButton, helpButton);

    // Typing and picking both change the text; picking the entry already shown changes
    // nothing but must still give its entity back to a hand-edited tag.
    connect(m_character, &QComboBox::editTextChanged, this, &SpecialCharsWindow::characterChosen);
    connect(m_character, &QComboBox::activated, this, &SpecialCharsWindow::characterChosen);
    connect(m_insertButton, &QPushButton::clicked, this, &SpecialCharsWindow::insert);
    // Close only closes the window. With delete-on-close set, the window is then destroyed.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(helpButton, &QPushButton::clicked, this, &SpecialCharsWindow::openHelp);
    connect(&workspace.events(), &WorkspaceEvents::activeDocumentChanged, this,
            &SpecialCharsWindow::updateInsertEnabled);
    updateInsertEnabled();
    m_character->setFocus();
}

SpecialCharsFields SpecialCharsWindow::fields() const
{
    SpecialCharsFields f;
    // currentText is the edit text, so a typed character that is not in the list still counts.
    f.character = m_character->currentText();
    f.tag = m_tag->text();
    return f;
}

QString SpecialCharsWindow::preview() const
{
    return m_preview->text();
}

void SpecialCharsWindow::characterChosen()
{
    // The preview always follows the text, including text that no entry knows.
    const QString text = m_character->currentText();
    m_preview->setText(text);
    const QString entity = SpecialCharacters::windowEntity(text);
    // Text that names no entry leaves the tag as it was.
    if (!entity.isNull())
        m_tag->setText(entity);
}

void SpecialCharsWindow::insert()
{
    const QString tag = m_tag->text();
    // Nothing happens with an empty tag or no open document. The window stays open after
    // inserting.
    if (tag.isEmpty() || !m_document.isOpen())
        return;
    m_document.replaceSelection(tag);
}

void SpecialCharsWindow::openHelp()
{
    Services::launcher().openUrl(Services::resourcePath(QStringLiteral("aide\\quillmere\\carac.htm")));
}

void SpecialCharsWindow::updateInsertEnabled()
{
    // This runs at construction, on each active-document change and on each activation change.
    m_insertButton->setEnabled(m_document.isOpen());
}

void SpecialCharsWindow::changeEvent(QEvent *event)
{
    // Coming back to the window is when Insert is next wanted: show the state of that moment.
    if (event->type() == QEvent::ActivationChange)
        updateInsertEnabled();
    QDialog::changeEvent(event);
}

void runSpecialCharsWindow(ActiveDocument &document)
{
    // With no dialog parent there is nothing to search, so each call makes a new window.
    QWidget *parent = document.dialogParent();
    SpecialCharsWindow *window = nullptr;
    // A closed window lingers hidden until it is deleted; only a shown one is reused.
    if (parent) {
        // Only direct children are checked. If several are visible, the last one found is used.
        for (SpecialCharsWindow *w :
             parent->findChildren<SpecialCharsWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible())
                window = w;
        }
    }
    if (!window)
        window = new SpecialCharsWindow(document.workspace(), parent);
    // Raising and activating bring a reused window to the front and give it keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
}
