/*
 * Provides the find and replace dialogs of a document window and the commands that drive them.
 * FindDialogBase builds the widgets both dialogs share and keeps their buttons in step with the
 * fields; FindDialog and ReplaceDialog only lay them out and add their own parts. FindReplace
 * connects the Edit menu actions and the dialogs' signals to searches run by the editor. Each
 * command first checks the fields with fieldsUsable, then opens a BusyProgress, searches or
 * replaces, finishes the progress, and only then shows any message and gives focus back to the
 * document.
 */
#include "findreplace.h"

#include "core/commands.h"

#include "core/services.h"
#include "document/busyprogress.h"
#include "document/documentwindow.h"
#include "document/regexsearch.h"
#include "document/replaceconfirmdialog.h"
#include "document/sourceeditor.h"
#include "settings/useroptions.h"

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

namespace
{

// A selection this long or longer is not taken as the search text.
constexpr int MaxPresetLength = 64;

// Links each widget to the one before it in the tab chain, so {a, b, c} gives a then b then c; the
// first widget gets no link, and an empty or one-widget list sets nothing.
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
    // Modeless, so the document can still be edited and scrolled while the dialog stays open.
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName(QStringLiteral("FindEdit"));
    m_findEdit->setMinimumWidth(220);
    m_wholeWordBox = new QCheckBox(tr("Match &whole word only"), this);
    m_wholeWordBox->setObjectName(QStringLiteral("WholeWordBox"));
    m_matchCaseBox = new QCheckBox(tr("Match &case"), this);
    m_matchCaseBox->setObjectName(QStringLiteral("MatchCaseBox"));
    m_regexBox = new QCheckBox(tr("Regular e&xpression"), this);
    m_regexBox->setObjectName(QStringLiteral("RegexBox"));
    m_regexBox->setToolTip(tr("Perl syntax; \\1 to \\9 in the replacement put in what a group took"));
    // The checkbox starts from the saved option, and each toggle writes it back, so the choice
    // carries over to the other dialog the next time it is built and to later sessions.
    m_regexBox->setChecked(UserOptions::read(UserOptions::FindRegularExpression));
    // Room for two lines of error, kept whether or not there is one, so the dialog never jumps.
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("PatternErrorLabel"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    m_errorLabel->setMinimumHeight(2 * m_errorLabel->fontMetrics().lineSpacing());
    m_errorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_findNextButton = new QPushButton(tr("&Find Next"), this);
    m_findNextButton->setObjectName(QStringLiteral("FindNextButton"));
    // As the default button, it is what Enter in the search field presses.
    m_findNextButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));

    // Each keystroke validates the fields again and enables or disables the buttons.
    connect(m_findEdit, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    connect(m_regexBox, &QCheckBox::toggled, this, [this](bool on) {
        UserOptions::write(UserOptions::FindRegularExpression, on);
        updateButtons();
    });
    connect(m_findNextButton, &QPushButton::clicked, this, &FindDialogBase::findNextClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Finds the buttons with findChildren, so the Replace and Replace All buttons of ReplaceDialog
// follow the same rule without extra code. It only reaches buttons that already exist, which is
// why both constructors call it after creating all of theirs.
void FindDialogBase::updateButtons()
{
    // As in the system dialogs, there is nothing to look for until something is typed; nor
    // while the expression cannot be searched with.
    const QString error = fieldsError();
    m_errorLabel->setText(error);
    const bool any = !m_findEdit->text().isEmpty() && error.isEmpty();
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != m_cancelButton)
            b->setEnabled(any);
}

// Only a regular expression can be invalid: plain text, or an empty field (already caught by
// updateButtons), never has an error. Whole word and separators are left off because only the
// compile error of the pattern matters here.
QString FindDialogBase::fieldsError() const
{
    if (!regularExpression() || m_findEdit->text().isEmpty())
        return QString();
    return RegexSearch(findText(), matchCase(), false, QString()).errorText();
}

bool FindDialogBase::regularExpression() const
{
    return m_regexBox->isChecked();
}

void FindDialogBase::setRegularExpression(bool on)
{
    m_regexBox->setChecked(on);
}

QString FindDialogBase::findText() const
{
    return m_findEdit->text();
}
void FindDialogBase::setFindText(const QString &text)
{
    m_findEdit->setText(text);
}
bool FindDialogBase::matchCase() const
{
    return m_matchCaseBox->isChecked();
}
void FindDialogBase::setMatchCase(bool on)
{
    m_matchCaseBox->setChecked(on);
}
bool FindDialogBase::wholeWord() const
{
    return m_wholeWordBox->isChecked();
}
void FindDialogBase::setWholeWord(bool on)
{
    m_wholeWordBox->setChecked(on);
}

// Works both for a hidden dialog and for one left behind another window. Selecting all the text
// lets the next keystroke replace the old search text.
void FindDialogBase::present()
{
    show();
    raise();
    activateWindow();
    m_findEdit->setFocus(Qt::OtherFocusReason);
    m_findEdit->selectAll();
}

FindDialog::FindDialog(QWidget *parent) : FindDialogBase(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(tr("Find"));
    auto *label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(m_findEdit);

    auto *direction = new QGroupBox(tr("Direction"), this);
    m_upButton = new QRadioButton(tr("&Up"), direction);
    m_upButton->setObjectName(QStringLiteral("UpButton"));
    m_downButton = new QRadioButton(tr("&Down"), direction);
    m_downButton->setObjectName(QStringLiteral("DownButton"));
    // A new find dialog searches down until Up is chosen.
    m_downButton->setChecked(true);
    auto *dirLayout = new QHBoxLayout(direction);
    dirLayout->addWidget(m_upButton);
    dirLayout->addWidget(m_downButton);

    auto *options = new QVBoxLayout;
    options->addWidget(m_wholeWordBox);
    options->addWidget(m_matchCaseBox);
    options->addWidget(m_regexBox);
    options->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findNextButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    // The search field spans columns 1 and 2, the direction box sits in column 2 under it, and the
    // error label spans all three columns below.
    grid->addWidget(m_findEdit, 0, 1, 1, 2);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);
    grid->addWidget(m_errorLabel, 2, 0, 1, 3);

    auto *top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    chainTabOrder({m_findEdit, m_wholeWordBox, m_matchCaseBox, m_regexBox, m_upButton, m_downButton,
                   m_findNextButton, m_cancelButton});
    updateButtons();
    // The size is fixed after the first updateButtons, so later error texts never resize the
    // dialog; they fit in the label's reserved height.
    setFixedSize(sizeHint());
}

bool FindDialog::searchDown() const
{
    return m_downButton->isChecked();
}

// Radio buttons with the same parent exclude each other, so checking one unchecks the other.
void FindDialog::setSearchDown(bool down)
{
    (down ? m_downButton : m_upButton)->setChecked(true);
}

ReplaceDialog::ReplaceDialog(QWidget *parent) : FindDialogBase(parent)
{
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setWindowTitle(tr("Replace"));
    auto *findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(m_findEdit);
    m_replaceEdit = new QLineEdit(this);
    m_replaceEdit->setObjectName(QStringLiteral("ReplaceEdit"));
    auto *replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setBuddy(m_replaceEdit);
    m_replaceButton = new QPushButton(tr("&Replace"), this);
    m_replaceButton->setObjectName(QStringLiteral("ReplaceButton"));
    m_replaceAllButton = new QPushButton(tr("Replace &All"), this);
    m_replaceAllButton->setObjectName(QStringLiteral("ReplaceAllButton"));

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(m_findEdit, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(m_replaceEdit, 1, 1);
    auto *options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(m_wholeWordBox);
    options->addWidget(m_matchCaseBox);
    options->addWidget(m_regexBox);
    grid->addLayout(options, 2, 0, 1, 2);
    grid->addWidget(m_errorLabel, 3, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findNextButton);
    buttons->addWidget(m_replaceButton);
    buttons->addWidget(m_replaceAllButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);

    chainTabOrder({m_findEdit, m_replaceEdit, m_wholeWordBox, m_matchCaseBox, m_regexBox, m_findNextButton,
                   m_replaceButton, m_replaceAllButton, m_cancelButton});
    // The replacement is validated too, since it may name a group the expression does not have.
    connect(m_replaceEdit, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    connect(m_replaceButton, &QPushButton::clicked, this, [this] { emit replaceClicked(false); });
    connect(m_replaceAllButton, &QPushButton::clicked, this, [this] { emit replaceClicked(true); });
    updateButtons();
    setFixedSize(sizeHint());
}

QString ReplaceDialog::replaceText() const
{
    return m_replaceEdit->text();
}
void ReplaceDialog::setReplaceText(const QString &text)
{
    m_replaceEdit->setText(text);
}

// Checks the expression first, because the replacement's groups can only be checked against a
// pattern that compiles; with a valid pattern of one group, a replacement naming a second group
// yields an error here.
QString ReplaceDialog::fieldsError() const
{
    if (!regularExpression() || findText().isEmpty())
        return QString();
    const RegexSearch search(findText(), matchCase(), false, QString());
    if (!search.isValid())
        return search.errorText();
    return RegexReplacement(replaceText()).errorFor(search.captureCount());
}

// ---------------------------------------------------------------------------------------
// Commands

FindReplace::FindReplace(DocumentWindow *form) : QObject(form), m_form(form)
{
    // Both dialogs are built once and parented to the window, so their text and options survive
    // being hidden and reopened.
    m_findDialog = new FindDialog(form);
    m_replaceDialog = new ReplaceDialog(form);
    connect(m_findDialog, &FindDialogBase::findNextClicked, this, &FindReplace::findNext);
    connect(m_replaceDialog, &FindDialogBase::findNextClicked, this, &FindReplace::findNextToReplace);
    connect(m_replaceDialog, &ReplaceDialog::replaceClicked, this, &FindReplace::replaceFromDialog);
    connect(form->action(Cmd::Find), &QAction::triggered, this, &FindReplace::findFromMenu);
    connect(form->action(Cmd::FindAgain), &QAction::triggered, this, &FindReplace::findAgain);
    connect(form->action(Cmd::Replace), &QAction::triggered, this, &FindReplace::replaceFromMenu);
    // Find again stays off until the first Find Next, after which findNext leaves it on.
    form->action(Cmd::FindAgain)->setEnabled(false);
}

QString FindReplace::notFoundText(const QString &searchText)
{
    return tr("Can not find string \"%1\".").arg(searchText);
}

// The selection length can be negative, for a selection made forward, hence qAbs. With no
// selection, the word at the caret is taken; a selection of 1 to 63 characters is taken whole; a
// longer one leaves the dialog's text as it was.
void FindReplace::presetSearchText(FindDialogBase *dialog)
{
    SourceEditor *ed = m_form->editor();
    const int length = qAbs(ed->selectionLength());
    if (length == 0)
        dialog->setFindText(ed->wordAtCaret());
    else if (length < MaxPresetLength)
        dialog->setFindText(ed->selectionText());
}

void FindReplace::findFromMenu()
{
    presetSearchText(m_findDialog);
    m_findDialog->present();
}

void FindReplace::replaceFromMenu()
{
    presetSearchText(m_replaceDialog);
    m_replaceDialog->present();
}

// Uses the find dialog's current fields and direction, even while the dialog is hidden.
void FindReplace::findAgain()
{
    findNext();
}

// Nothing is searched when the fields have an error; the dialog is brought forward so the user
// sees its error label.
bool FindReplace::fieldsUsable(FindDialogBase *dialog)
{
    if (dialog->fieldsError().isEmpty())
        return true;
    // Never searched with: the dialog says why.
    dialog->present();
    return false;
}

// The editor's separators decide what counts as a word boundary for whole word.
RegexSearch FindReplace::regexSearch(const FindDialogBase *dialog) const
{
    return RegexSearch(dialog->findText(), dialog->matchCase(), dialog->wholeWord(),
                       m_form->editor()->Separators());
}

// Both paths hand the editor a progress callback that returns what BusyProgress::update returns.
// The replace dialog always answers true to searchDown.
bool FindReplace::search(const FindDialogBase *dialog, BusyProgress *busy)
{
    if (dialog->regularExpression())
        return m_form->editor()->findRegex(regexSearch(dialog), dialog->searchDown(),
                                           [busy](double done) { return busy->update(done); });
    return m_form->editor()->findText(dialog->findText(), dialog->searchDown(), dialog->matchCase(),
                                      dialog->wholeWord(),
                                      [busy](double done) { return busy->update(done); });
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

QString FindReplace::searchingLabel(const QString &searchText)
{
    return tr("Searching for \"%1\"...").arg(searchText);
}

// Find again is enabled even when this search found nothing, so it can be repeated with the same
// fields.
void FindReplace::findNext()
{
    if (!fieldsUsable(m_findDialog))
        return;
    // The hourglass for the length of the search; it is put back before any box is shown, so
    // the user never answers a question under a busy cursor.
    BusyProgress busy(m_form, searchingLabel(m_findDialog->findText()));
    // The match is scrolled into view before the progress ends, and the progress ends before any
    // message, as the comment above requires.
    if (search(m_findDialog, &busy)) {
        m_form->editor()->scrollToCaret();
        busy.finish();
    } else {
        busy.finish();
        notFound(m_findDialog->findText());
    }
    focusDocument();
    m_form->action(Cmd::FindAgain)->setEnabled(true);
}

// On a match, the confirmation dialog runs modally through the prompt service; its result is not
// used here, and focus goes back to the document either way.
void FindReplace::findNextToReplace()
{
    if (!fieldsUsable(m_replaceDialog))
        return;
    BusyProgress busy(m_form, searchingLabel(m_replaceDialog->findText()));
    if (search(m_replaceDialog, &busy)) {
        m_form->editor()->scrollToCaret();
        busy.finish();
        ReplaceConfirmDialog confirm(m_form);
        Services::prompts().execDialog(&confirm);
    } else {
        busy.finish();
        notFound(m_replaceDialog->findText());
    }
    focusDocument();
}

void FindReplace::replaceFromDialog(bool all)
{
    if (all)
        replaceAll();
    else
        replaceOne();
}

// For a match at 10 to 15 found forward, the caret sits at 15 and selectionLength is -5, so the
// caret moves to 10. A selection made backward, or no selection, is left alone.
void FindReplace::dropForwardSelection()
{
    // A match found forward is selected with the caret at its end: go back to its start so
    // the search finds that same occurrence again.
    SourceEditor *ed = m_form->editor();
    if (ed->selectionLength() < 0)
        ed->setCaretOffset(ed->caretOffset() + ed->selectionLength());
}

// Always searches down from the caret. The regex path calls findRegex itself to get the match,
// which the replacement needs for \1 to \9; plain text goes through search.
void FindReplace::replaceOne()
{
    if (!fieldsUsable(m_replaceDialog))
        return;
    BusyProgress busy(m_form, searchingLabel(m_replaceDialog->findText()));
    dropForwardSelection();
    SourceEditor *ed = m_form->editor();
    QRegularExpressionMatch match;
    const bool regex = m_replaceDialog->regularExpression();
    const bool found = regex ? ed->findRegex(regexSearch(m_replaceDialog), true,
                                             [&busy](double done) { return busy.update(done); }, &match)
                             : search(m_replaceDialog, &busy);
    if (found) {
        ed->scrollToCaret();
        // The regex replacement is built from the match's groups; plain replacement text is put in
        // as typed.
        ed->replaceSelection(regex ? RegexReplacement(m_replaceDialog->replaceText()).apply(match)
                                   : m_replaceDialog->replaceText());
        busy.finish();
    } else {
        busy.finish();
        notFound(m_replaceDialog->findText());
    }
    focusDocument();
}

void FindReplace::replaceAll()
{
    if (!fieldsUsable(m_replaceDialog))
        return;
    BusyProgress busy(m_form, tr("Replacing \"%1\"...").arg(m_replaceDialog->findText()));
    dropForwardSelection();
    // One pass builds the new text, which goes in as one edit: one undo step, and a cancel
    // leaves the text as it was.
    auto progress = [&busy](double done) { return busy.update(done); };
    // Each path returns the number of replacements, and a negative number when it was cancelled.
    const int replaced =
        m_replaceDialog->regularExpression()
            ? m_form->editor()->replaceAllRegex(regexSearch(m_replaceDialog),
                                                RegexReplacement(m_replaceDialog->replaceText()), progress)
            : m_form->editor()->replaceAll(m_replaceDialog->findText(), m_replaceDialog->replaceText(),
                                           m_replaceDialog->matchCase(), m_replaceDialog->wholeWord(),
                                           progress);
    busy.finish();
    // After the last replacement nothing more is found from the caret to the end: Replace
    // all always ends with the message, unless the user cancelled it.
    if (replaced >= 0)
        notFound(m_replaceDialog->findText());
    // Focus goes back to the document whether or not anything was replaced.
    focusDocument();
}
