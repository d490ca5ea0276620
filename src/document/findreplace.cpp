#include "findreplace.h"

#include "core/commands.h"

#include "document/documentwindow.h"
#include "document/replaceconfirmdialog.h"
#include "core/services.h"
#include "document/sourceeditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A selection this long or longer is not taken as the search text.
constexpr int MaxPresetLength = 64;

// The hourglass for the length of a search. It is put back before any box is shown, so
// the user never answers a question under a busy cursor.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (m_on) {
            m_on = false;
            QApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_on = true;
};

// Holds back the editor's change and caret notices over a run of edits.
class ChangeBatch
{
public:
    explicit ChangeBatch(SourceEditor *editor) : m_editor(editor) { m_editor->beginChangeBatch(); }
    ~ChangeBatch() { m_editor->endChangeBatch(); }

private:
    SourceEditor *m_editor;
};

void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Dialogs

FindDialogBase::FindDialogBase(QWidget *parent) : QDialog(parent)
{
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setMinimumWidth(220);
    WholeWordBox = new QCheckBox(tr("Match &whole word only"), this);
    WholeWordBox->setObjectName(QStringLiteral("WholeWordBox"));
    MatchCaseBox = new QCheckBox(tr("Match &case"), this);
    MatchCaseBox->setObjectName(QStringLiteral("MatchCaseBox"));
    FindNextButton = new QPushButton(tr("&Find Next"), this);
    FindNextButton->setObjectName(QStringLiteral("FindNextButton"));
    FindNextButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    connect(FindEdit, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    connect(FindNextButton, &QPushButton::clicked, this, &FindDialogBase::OnFind);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialogBase::updateButtons()
{
    // As in the system dialogs, there is nothing to look for until something is typed.
    const bool any = !FindEdit->text().isEmpty();
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != CancelButton)
            b->setEnabled(any);
}

QString FindDialogBase::FindText() const { return FindEdit->text(); }
void FindDialogBase::setFindText(const QString &text) { FindEdit->setText(text); }
bool FindDialogBase::MatchCase() const { return MatchCaseBox->isChecked(); }
void FindDialogBase::setMatchCase(bool on) { MatchCaseBox->setChecked(on); }
bool FindDialogBase::WholeWord() const { return WholeWordBox->isChecked(); }
void FindDialogBase::setWholeWord(bool on) { WholeWordBox->setChecked(on); }

void FindDialogBase::Execute()
{
    show();
    raise();
    activateWindow();
    FindEdit->setFocus(Qt::OtherFocusReason);
    FindEdit->selectAll();
}

FindDialog::FindDialog(QWidget *parent) : FindDialogBase(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(tr("Find"));
    auto *label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(FindEdit);

    auto *direction = new QGroupBox(tr("Direction"), this);
    UpButton = new QRadioButton(tr("&Up"), direction);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    DownButton = new QRadioButton(tr("&Down"), direction);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    DownButton->setChecked(true);
    auto *dirLayout = new QHBoxLayout(direction);
    dirLayout->addWidget(UpButton);
    dirLayout->addWidget(DownButton);

    auto *options = new QVBoxLayout;
    options->addWidget(WholeWordBox);
    options->addWidget(MatchCaseBox);
    options->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FindNextButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(FindEdit, 0, 1, 1, 2);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);

    auto *top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    chainTabOrder({FindEdit, WholeWordBox, MatchCaseBox, UpButton, DownButton, FindNextButton, CancelButton});
    updateButtons();
    setFixedSize(sizeHint());
}

bool FindDialog::Down() const { return DownButton->isChecked(); }

void FindDialog::setDown(bool down)
{
    (down ? DownButton : UpButton)->setChecked(true);
}

ReplaceDialog::ReplaceDialog(QWidget *parent) : FindDialogBase(parent)
{
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setWindowTitle(tr("Replace"));
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(FindEdit);
    ReplaceEdit = new QLineEdit(this);
    ReplaceEdit->setObjectName(QStringLiteral("ReplaceEdit"));
    auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setBuddy(ReplaceEdit);
    ReplaceButton = new QPushButton(tr("&Replace"), this);
    ReplaceButton->setObjectName(QStringLiteral("ReplaceButton"));
    ReplaceAllButton = new QPushButton(tr("Replace &All"), this);
    ReplaceAllButton->setObjectName(QStringLiteral("ReplaceAllButton"));

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindEdit, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(ReplaceEdit, 1, 1);
    auto *options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(WholeWordBox);
    options->addWidget(MatchCaseBox);
    grid->addLayout(options, 2, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FindNextButton);
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(ReplaceAllButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();

    auto *top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);

    chainTabOrder({FindEdit, ReplaceEdit, WholeWordBox, MatchCaseBox, FindNextButton, ReplaceButton, ReplaceAllButton,
                   CancelButton});
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { emit OnReplace(false); });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { emit OnReplace(true); });
    updateButtons();
    setFixedSize(sizeHint());
}

QString ReplaceDialog::ReplaceText() const { return ReplaceEdit->text(); }
void ReplaceDialog::setReplaceText(const QString &text) { ReplaceEdit->setText(text); }

// ---------------------------------------------------------------------------------------
// Commands

FindReplace::FindReplace(DocumentWindow *form) : QObject(form), m_form(form)
{
    FindDialog1 = new FindDialog(form);
    ReplaceDialog1 = new ReplaceDialog(form);
    connect(FindDialog1, &FindDialogBase::OnFind, this, &FindReplace::FindDialog1Find);
    connect(ReplaceDialog1, &FindDialogBase::OnFind, this, &FindReplace::ReplaceDialog1Find);
    connect(ReplaceDialog1, &ReplaceDialog::OnReplace, this, &FindReplace::ReplaceDialog1Replace);
    connect(form->action(Cmd::Find), &QAction::triggered, this, &FindReplace::Rechercher1Click);
    connect(form->action(Cmd::FindAgain), &QAction::triggered, this, &FindReplace::Rpter1Click);
    connect(form->action(Cmd::Replace), &QAction::triggered, this, &FindReplace::Remplacer1Click);
    form->action(Cmd::FindAgain)->setEnabled(false);
}

QString FindReplace::notFoundText(const QString &searchText)
{
    return tr("Can not find string \"%1\".").arg(searchText);
}

void FindReplace::presetSearchText(FindDialogBase *dialog)
{
    SourceEditor *ed = m_form->editor();
    const int length = qAbs(ed->selectionLength());
    if (length == 0)
        dialog->setFindText(ed->wordAtCaret());
    else if (length < MaxPresetLength)
        dialog->setFindText(ed->selectionText());
}

void FindReplace::Rechercher1Click()
{
    presetSearchText(FindDialog1);
    FindDialog1->Execute();
}

void FindReplace::Remplacer1Click()
{
    presetSearchText(ReplaceDialog1);
    ReplaceDialog1->Execute();
}

void FindReplace::Rpter1Click()
{
    FindDialog1Find();
}

bool FindReplace::search(const FindDialogBase *dialog)
{
    return m_form->editor()->findText(dialog->FindText(), dialog->Down(), dialog->MatchCase(), dialog->WholeWord());
}

void FindReplace::notFound(const QString &searchText)
{
    Services::prompts().showMessage(m_form, notFoundText(searchText));
}

void FindReplace::focusDocument()
{
    m_form->activateWindow();
    m_form->editor()->setFocus(Qt::OtherFocusReason);
}

void FindReplace::FindDialog1Find()
{
    WaitCursor wait;
    if (search(FindDialog1)) {
        m_form->editor()->scrollToCaret();
    } else {
        wait.restore();
        notFound(FindDialog1->FindText());
    }
    wait.restore();
    focusDocument();
    m_form->action(Cmd::FindAgain)->setEnabled(true);
}

void FindReplace::ReplaceDialog1Find()
{
    WaitCursor wait;
    if (search(ReplaceDialog1)) {
        m_form->editor()->scrollToCaret();
        wait.restore();
        ReplaceConfirmDialog confirm(m_form);
        Services::prompts().execDialog(&confirm);
    } else {
        wait.restore();
        notFound(ReplaceDialog1->FindText());
    }
    focusDocument();
}

void FindReplace::ReplaceDialog1Replace(bool all)
{
    if (all)
        DoReplaceAll();
    else
        DoReplace();
}

void FindReplace::dropForwardSelection()
{
    // A match found forward is selected with the caret at its end: go back to its start so
    // the search finds that same occurrence again.
    SourceEditor *ed = m_form->editor();
    if (ed->selectionLength() < 0)
        ed->setCaretOffset(ed->caretOffset() + ed->selectionLength());
}

void FindReplace::DoReplace()
{
    WaitCursor wait;
    dropForwardSelection();
    SourceEditor *ed = m_form->editor();
    if (search(ReplaceDialog1)) {
        ed->scrollToCaret();
        ed->replaceSelection(ReplaceDialog1->ReplaceText());
    } else {
        wait.restore();
        notFound(ReplaceDialog1->FindText());
    }
    wait.restore();
    focusDocument();
}

void FindReplace::DoReplaceAll()
{
    WaitCursor wait;
    dropForwardSelection();
    SourceEditor *ed = m_form->editor();
    const QString replacement = ReplaceDialog1->ReplaceText();
    {
        // Each replacement is its own edit and undo step; the window's displays follow the
        // final state once the run is over instead of after every one of them.
        ChangeBatch batch(ed);
        // Every search starts at the caret, which stands after the previous replacement,
        // so the replacement text is never searched again and the loop ends.
        while (search(ReplaceDialog1)) {
            ed->scrollToCaret();
            ed->replaceSelection(replacement);
        }
    }
    // The loop ended on a search that found nothing from the caret to the end, and
    // searching again from the same caret finds nothing either: always the message.
    wait.restore();
    notFound(ReplaceDialog1->FindText());
    focusDocument();
}
