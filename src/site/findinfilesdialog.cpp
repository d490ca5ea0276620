/*
 * Builds the Find in Files and Replace in Files dialog and moves its contents to and from a
 * FindInFilesFields. The constructor lays out the widgets and then fills them through setFields;
 * fields reads them back. accept runs problem on those values, shows any reason in a red label and
 * keeps the dialog open until there is none. Only an accepted dialog writes its patterns and check
 * boxes to the user options, and loadRemembered reads them back into a fields record for the next
 * dialog.
 */
#include "findinfilesdialog.h"

#include "settings/useroptions.h"
#include "site/textmatcher.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString defaultFilePatterns()
{
    return QStringLiteral("*.htm *.html *.css *.js *.php *.txt");
}

FindInFilesDialog::FindInFilesDialog(const FindInFilesFields &fields, QWidget *parent)
    : QDialog(parent), m_replace(fields.replace)
{
    setObjectName(QStringLiteral("FindInFilesDialog"));
    // The mode is fixed at construction: it decides the title, whether the replacement row is
    // shown, and the label of the OK button.
    setWindowTitle(m_replace ? tr("Replace in Files") : tr("Find in Files"));

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    // Created in both modes, so fields and setFields always have a widget to use; in find mode it
    // is hidden and left out of the form.
    m_replacement = new QLineEdit(this);
    m_replacement->setObjectName(QStringLiteral("ReplaceText"));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("Folder"));
    auto *browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("ChooseFolder"));
    browse->setText(tr("..."));
    browse->setToolTip(tr("Choose the folder"));
    connect(browse, &QToolButton::clicked, this, &FindInFilesDialog::chooseFolder);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    m_patterns = new QLineEdit(this);
    m_patterns->setObjectName(QStringLiteral("Patterns"));
    m_patterns->setToolTip(tr("File name patterns, separated by blanks; none searches every file"));

    m_subfolders = new QCheckBox(tr("Include &sub-folders"), this);
    m_subfolders->setObjectName(QStringLiteral("Subfolders"));
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_matchCase->setObjectName(QStringLiteral("MatchCase"));
    m_wholeWords = new QCheckBox(tr("&Whole words"), this);
    m_wholeWords->setObjectName(QStringLiteral("WholeWords"));
    m_regex = new QCheckBox(tr("&Regular expression"), this);
    m_regex->setObjectName(QStringLiteral("RegularExpression"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Find:"), m_text);
    if (m_replace) {
        form->addRow(tr("Replace &with:"), m_replacement);
        m_replacement->setToolTip(tr("With a regular expression, \\1 to \\9 put in what its groups found"));
    } else {
        m_replacement->hide();
    }
    auto *folderLabel = new QLabel(tr("In &folder:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);
    form->addRow(tr("File &patterns:"), m_patterns);
    auto *options = new QHBoxLayout;
    for (QCheckBox *b : {m_subfolders, m_matchCase, m_wholeWords, m_regex})
        options->addWidget(b);
    options->addStretch(1);

    // Stays hidden until accept refuses the fields.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("Problem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setWordWrap(true);
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Labelled Preview in replace mode; in both modes the button goes through accept below.
    buttons->button(QDialogButtonBox::Ok)->setText(m_replace ? tr("&Preview") : tr("&Find"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FindInFilesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FindInFilesDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    setMinimumWidth(520);
    // Filling the widgets last lets setFields select the search text once every widget exists.
    setFields(fields);
}

void FindInFilesDialog::setFields(const FindInFilesFields &f)
{
    m_text->setText(f.text);
    m_replacement->setText(f.replacement);
    m_folder->setText(f.folder);
    m_patterns->setText(f.patterns);
    m_subfolders->setChecked(f.subfolders);
    m_matchCase->setChecked(f.matchCase);
    m_wholeWords->setChecked(f.wholeWords);
    m_regex->setChecked(f.regularExpression);
    // Selected so that typing at once replaces the previous search text.
    m_text->selectAll();
}

FindInFilesFields FindInFilesDialog::fields() const
{
    FindInFilesFields f;
    // The search text is not trimmed, since leading or trailing spaces can be part of what is
    // sought; the folder and patterns are trimmed.
    f.text = m_text->text();
    f.replacement = m_replacement->text();
    f.folder = m_folder->text().trimmed();
    f.patterns = m_patterns->text().trimmed();
    f.subfolders = m_subfolders->isChecked();
    f.matchCase = m_matchCase->isChecked();
    f.wholeWords = m_wholeWords->isChecked();
    f.regularExpression = m_regex->isChecked();
    f.replace = m_replace;
    return f;
}

QString FindInFilesDialog::problem() const
{
    const FindInFilesFields f = fields();
    // The folder is tested first, so its message is the one shown even when the text is also not a
    // valid search.
    if (!QFileInfo(f.folder).isDir())
        return tr("The folder \"%1\" does not exist.").arg(f.folder);
    // In find mode the replacement stays nullopt, so the hidden field's text is never passed to
    // the matcher.
    SearchQuery q{f.text, f.matchCase, f.wholeWords, f.regularExpression, std::nullopt};
    if (f.replace)
        q.replacement = f.replacement;
    // A temporary matcher is built here only for its error text.
    return TextMatcher(q).errorText();
}

void FindInFilesDialog::accept()
{
    const QString why = problem();
    // When there is a problem the dialog stays open and nothing is remembered.
    if (!why.isEmpty()) {
        m_problem->setText(why);
        m_problem->show();
        return;
    }
    const FindInFilesFields f = fields();
    // Text, folder and replacement are not written; only the options below are kept per user.
    UserOptions::write(UserOptions::FindInFilesPatterns, f.patterns);
    UserOptions::write(UserOptions::FindInFilesSubfolders, f.subfolders);
    UserOptions::write(UserOptions::FindInFilesMatchCase, f.matchCase);
    UserOptions::write(UserOptions::FindInFilesWholeWords, f.wholeWords);
    UserOptions::write(UserOptions::FindInFilesRegularExpression, f.regularExpression);
    QDialog::accept();
}

void FindInFilesDialog::loadRemembered(FindInFilesFields *f)
{
    // Only these five fields are set; the caller's text, folder and replacement stay as they were.
    f->patterns = UserOptions::read(UserOptions::FindInFilesPatterns);
    f->subfolders = UserOptions::read(UserOptions::FindInFilesSubfolders);
    f->matchCase = UserOptions::read(UserOptions::FindInFilesMatchCase);
    f->wholeWords = UserOptions::read(UserOptions::FindInFilesWholeWords);
    f->regularExpression = UserOptions::read(UserOptions::FindInFilesRegularExpression);
}

void FindInFilesDialog::chooseFolder()
{
    // Starts at the folder typed so far; a cancelled choice returns an empty string and leaves the
    // field unchanged.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Folder to search"), m_folder->text());
    // Shown with the platform's separators, for example backslashes on Windows; QFileInfo accepts
    // either form.
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}
