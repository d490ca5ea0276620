#include "findreplace.h"

#include "mdiedit.h"
#include "replaceconfirm.h"
#include "shell/services.h"
#include "tplusmemo.h"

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
    explicit ChangeBatch(TPlusMemo *editor) : m_editor(editor) { m_editor->beginChangeBatch(); }
    ~ChangeBatch() { m_editor->endChangeBatch(); }

private:
    TPlusMemo *m_editor;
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

TFindDialogBase::TFindDialogBase(QWidget *parent) : QDialog(parent)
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
    connect(FindNextButton, &QPushButton::clicked, this, &TFindDialogBase::OnFind);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFindDialogBase::updateButtons()
{
    // As in the system dialogs, there is nothing to look for until something is typed.
    const bool any = !FindEdit->text().isEmpty();
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != CancelButton)
            b->setEnabled(any);
}

QString TFindDialogBase::FindText() const { return FindEdit->text(); }
void TFindDialogBase::setFindText(const QString &text) { FindEdit->setText(text); }
bool TFindDialogBase::MatchCase() const { return MatchCaseBox->isChecked(); }
void TFindDialogBase::setMatchCase(bool on) { MatchCaseBox->setChecked(on); }
bool TFindDialogBase::WholeWord() const { return WholeWordBox->isChecked(); }
void TFindDialogBase::setWholeWord(bool on) { WholeWordBox->setChecked(on); }

void TFindDialogBase::Execute()
{
    show();
    raise();
    activateWindow();
    FindEdit->setFocus(Qt::OtherFocusReason);
    FindEdit->selectAll();
}

TFindDialog::TFindDialog(QWidget *parent) : TFindDialogBase(parent)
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

bool TFindDialog::Down() const { return DownButton->isChecked(); }

void TFindDialog::setDown(bool down)
{
    (down ? DownButton : UpButton)->setChecked(true);
}

TReplaceDialog::TReplaceDialog(QWidget *parent) : TFindDialogBase(parent)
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

QString TReplaceDialog::ReplaceText() const { return ReplaceEdit->text(); }
void TReplaceDialog::setReplaceText(const QString &text) { ReplaceEdit->setText(text); }

// ---------------------------------------------------------------------------------------
// Commands

TFindReplace::TFindReplace(TEditForm *form) : QObject(form), m_form(form)
{
    FindDialog1 = new TFindDialog(form);
    ReplaceDialog1 = new TReplaceDialog(form);
    connect(FindDialog1, &TFindDialogBase::OnFind, this, &TFindReplace::FindDialog1Find);
    connect(ReplaceDialog1, &TFindDialogBase::OnFind, this, &TFindReplace::ReplaceDialog1Find);
    connect(ReplaceDialog1, &TReplaceDialog::OnReplace, this, &TFindReplace::ReplaceDialog1Replace);
    connect(form->Rechercher1, &QAction::triggered, this, &TFindReplace::Rechercher1Click);
    connect(form->Rpter1, &QAction::triggered, this, &TFindReplace::Rpter1Click);
    connect(form->Remplacer1, &QAction::triggered, this, &TFindReplace::Remplacer1Click);
    form->Rpter1->setEnabled(false);
}

QString TFindReplace::notFoundText(const QString &searchText)
{
    return tr("Can not find string \"%1\".").arg(searchText);
}

void TFindReplace::presetSearchText(TFindDialogBase *dialog)
{
    TPlusMemo *ed = m_form->Editor;
    const int length = qAbs(ed->SelLength());
    if (length == 0)
        dialog->setFindText(ed->WordAtCaret());
    else if (length < MaxPresetLength)
        dialog->setFindText(ed->SelText());
}

void TFindReplace::Rechercher1Click()
{
    presetSearchText(FindDialog1);
    FindDialog1->Execute();
}

void TFindReplace::Remplacer1Click()
{
    presetSearchText(ReplaceDialog1);
    ReplaceDialog1->Execute();
}

void TFindReplace::Rpter1Click()
{
    FindDialog1Find();
}

bool TFindReplace::search(const TFindDialogBase *dialog)
{
    return m_form->Editor->findText(dialog->FindText(), dialog->Down(), dialog->MatchCase(), dialog->WholeWord());
}

void TFindReplace::notFound(const QString &searchText)
{
    Services::prompts().showMessage(m_form, notFoundText(searchText));
}

void TFindReplace::focusDocument()
{
    m_form->activateWindow();
    m_form->Editor->setFocus(Qt::OtherFocusReason);
}

void TFindReplace::FindDialog1Find()
{
    WaitCursor wait;
    if (search(FindDialog1)) {
        m_form->Editor->scrollToCaret();
    } else {
        wait.restore();
        notFound(FindDialog1->FindText());
    }
    wait.restore();
    focusDocument();
    m_form->Rpter1->setEnabled(true);
}

void TFindReplace::ReplaceDialog1Find()
{
    WaitCursor wait;
    if (search(ReplaceDialog1)) {
        m_form->Editor->scrollToCaret();
        wait.restore();
        Treplacefrm confirm(m_form);
        Services::prompts().execDialog(&confirm);
    } else {
        wait.restore();
        notFound(ReplaceDialog1->FindText());
    }
    focusDocument();
}

void TFindReplace::ReplaceDialog1Replace(bool all)
{
    if (all)
        DoReplaceAll();
    else
        DoReplace();
}

void TFindReplace::dropForwardSelection()
{
    // A match found forward is selected with the caret at its end: go back to its start so
    // the search finds that same occurrence again.
    TPlusMemo *ed = m_form->Editor;
    if (ed->SelLength() < 0)
        ed->setSelStart(ed->SelStart() + ed->SelLength());
}

void TFindReplace::DoReplace()
{
    WaitCursor wait;
    dropForwardSelection();
    TPlusMemo *ed = m_form->Editor;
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

void TFindReplace::DoReplaceAll()
{
    WaitCursor wait;
    dropForwardSelection();
    TPlusMemo *ed = m_form->Editor;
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
