/*
 * Builds the program's own Open file dialog around a ShellFileList, a combo of the shown folder
 * and its parents, an up button, the list's browser buttons, a read-only name field and a
 * file-type filter. The list drives the rest through signals. A folder change refills the combo, a
 * selection change rewrites the name field, and activating a file opens it at once. Open hands
 * each selected file to the main frame in turn. Every close, accepted or not, stores the list's
 * folder as the last open path, which the next dialog starts from.
 */
#include "shell/openfiledialog.h"

#include "core/services.h"
#include "settings/settings.h"
#include "shell/mainframe.h"
#include "shellfilelist.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

OpenFileDialog::OpenFileDialog(MainFrame *frame) : QDialog(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("Openfilefrm"));
    setWindowTitle(tr("Open file"));
    resize(546, 379);

    m_folderCombo = new QComboBox(this);
    m_folderCombo->setObjectName(QStringLiteral("PTShellCombo1"));
    m_fileList = new ShellFileList(true, this);
    m_upButton = makeFlatButton(this, "uplevelbtn", tr("Up level"), "go-up", QStyle::SP_FileDialogToParent);
    const BrowserButtons buttonSet = makeBrowserButtons(this, m_fileList);
    m_newFolderButton = buttonSet.newFolder;
    m_listButton = buttonSet.list;
    m_detailsButton = buttonSet.details;
    m_fileNameEdit = new QLineEdit(this);
    m_fileNameEdit->setObjectName(QStringLiteral("Edit1"));
    m_fileNameEdit->setReadOnly(true); // shows the selection; opening goes by the selection alone
    m_filterCombo = new QComboBox(this);
    m_filterCombo->setObjectName(QStringLiteral("FilterComboBox1"));
    fillFilterCombo(m_filterCombo, openFileFilters());
    m_openButton = new QPushButton(tr("Open"), this);
    m_openButton->setObjectName(QStringLiteral("BitBtn1"));
    // Default, so Enter in the dialog presses Open.
    m_openButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Look in:"), this));
    top->addWidget(m_folderCombo, 1);
    for (QToolButton *b : {m_upButton, m_newFolderButton, m_listButton, m_detailsButton})
        top->addWidget(b);
    auto *bottom = new QGridLayout;
    bottom->addWidget(new QLabel(tr("Filename:"), this), 0, 0);
    bottom->addWidget(m_fileNameEdit, 0, 1);
    bottom->addWidget(m_openButton, 0, 2);
    bottom->addWidget(new QLabel(tr("File type:"), this), 1, 0);
    bottom->addWidget(m_filterCombo, 1, 1);
    bottom->addWidget(m_cancelButton, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_fileList, 1);
    layout->addLayout(bottom);

    connect(m_fileList, &ShellFileList::folderChanged, this, &OpenFileDialog::folderShown);
    connect(m_fileList, &ShellFileList::selectionChanged, this, &OpenFileDialog::listSelectionChanged);
    connect(m_fileList, &ShellFileList::fileActivated, this, &OpenFileDialog::openFromList);
    // Item data holds the path in its plain form for setFolder; the shown text uses native
    // separators.
    connect(m_folderCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { m_fileList->setFolder(m_folderCombo->itemData(i).toString()); });
    connect(m_upButton, &QToolButton::clicked, this, &OpenFileDialog::goUp);
    connect(m_filterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { m_fileList->setFilterMask(m_filterCombo->itemData(i).toString()); });
    connect(m_openButton, &QPushButton::clicked, this, &OpenFileDialog::openChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Start where either browser was last closed.
    folderShown(m_fileList->folder());
    m_fileList->setFolder(Settings::read(Settings::file(), Settings::LastOpenPath));
    // The filter combo was filled before its signal was connected, so the first mask is applied by
    // hand here.
    m_fileList->setFilterMask(m_filterCombo->currentData().toString());
}

// Walks up with cdUp until it fails at the root, collecting absolute paths. For /home/u/docs the
// items are /home/u/docs, /home/u, /home and /, and item 0 is made current.
void OpenFileDialog::folderShown(const QString &path)
{
    // The combo lists the folder and each of its parents.
    m_folderCombo->clear();
    QDir dir(path);
    QStringList chain;
    // A do-while lists the folder itself even when it is already the root.
    do {
        chain << dir.absolutePath();
    } while (dir.cdUp());
    for (const QString &p : std::as_const(chain))
        m_folderCombo->addItem(m_fileList->model()->iconProvider()->icon(QFileInfo(p)),
                               QDir::toNativeSeparators(p), p);
    m_folderCombo->setCurrentIndex(0);
}

// Item 1 is always the parent of the shown folder; at the root the combo has one item and nothing
// happens.
void OpenFileDialog::goUp()
{
    if (m_folderCombo->count() > 1)
        m_fileList->setFolder(m_folderCombo->itemData(1).toString());
}

// Two or more files give quoted names joined by spaces, e.g. "a.htm" "b.htm"; one file gives its
// bare name; an empty selection leaves the text as it was.
void OpenFileDialog::listSelectionChanged()
{
    const QStringList files = m_fileList->selectedFiles();
    if (files.size() >= 2) {
        QStringList quoted;
        for (const QString &f : files)
            quoted << QLatin1Char('"') + QFileInfo(f).fileName() + QLatin1Char('"');
        m_fileNameEdit->setText(quoted.join(QLatin1Char(' ')));
    } else if (files.size() == 1) {
        m_fileNameEdit->setText(QFileInfo(files.constFirst()).fileName());
    }
}

// Opens just the activated path and closes the dialog whatever openDocument returns.
void OpenFileDialog::openFromList(const QString &path)
{
    m_frame->openDocument(path);
    accept();
}

// Files open in selection order and the dialog closes even after a failure; with nothing selected
// it closes having opened nothing.
void OpenFileDialog::openChosen()
{
    for (const QString &path : m_fileList->selectedFiles()) {
        // A file that cannot be read stops the rest, as the error box tells the user.
        if (!m_frame->openDocument(path))
            break;
    }
    accept();
}

// Runs on accept and reject alike; a failed write shows the error but the dialog still closes.
void OpenFileDialog::done(int result)
{
    IniFile ini = Settings::file();
    if (!Settings::write(ini, Settings::LastOpenPath, m_fileList->folder()))
        Services::prompts().error(this, ini.errorString());
    QDialog::done(result);
}
