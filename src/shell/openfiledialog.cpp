#include "shell/openfiledialog.h"

#include "shell/mainframe.h"
#include "settings/settings.h"
#include "core/services.h"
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

    PTShellCombo1 = new QComboBox(this);
    PTShellCombo1->setObjectName(QStringLiteral("PTShellCombo1"));
    PTShellList1 = new ShellFileList(true, this);
    uplevelbtn = makeFlatButton(this, "uplevelbtn", tr("Up level"), QStyle::SP_FileDialogToParent);
    const BrowserButtons buttonSet = makeBrowserButtons(this, PTShellList1);
    createbtn = buttonSet.createbtn;
    listbtn = buttonSet.listbtn;
    reportbtn = buttonSet.reportbtn;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true); // shows the selection; opening goes by the selection alone
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    fillFilterCombo(FilterComboBox1, openFileFilters());
    BitBtn1 = new QPushButton(tr("Open"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Look in:"), this));
    top->addWidget(PTShellCombo1, 1);
    for (QToolButton *b : {uplevelbtn, createbtn, listbtn, reportbtn})
        top->addWidget(b);
    auto *bottom = new QGridLayout;
    bottom->addWidget(new QLabel(tr("Filename:"), this), 0, 0);
    bottom->addWidget(Edit1, 0, 1);
    bottom->addWidget(BitBtn1, 0, 2);
    bottom->addWidget(new QLabel(tr("File type:"), this), 1, 0);
    bottom->addWidget(FilterComboBox1, 1, 1);
    bottom->addWidget(BitBtn2, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PTShellList1, 1);
    layout->addLayout(bottom);

    connect(PTShellList1, &ShellFileList::folderChanged, this, &OpenFileDialog::folderShown);
    connect(PTShellList1, &ShellFileList::selectionChanged, this, &OpenFileDialog::PTShellList1Change);
    connect(PTShellList1, &ShellFileList::fileActivated, this, &OpenFileDialog::PTShellList1DblClickOpen);
    connect(PTShellCombo1, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { PTShellList1->setFolder(PTShellCombo1->itemData(i).toString()); });
    connect(uplevelbtn, &QToolButton::clicked, this, &OpenFileDialog::uplevelbtnClick);
    connect(FilterComboBox1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { PTShellList1->setFilterMask(FilterComboBox1->itemData(i).toString()); });
    connect(BitBtn1, &QPushButton::clicked, this, &OpenFileDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Start where either browser was last closed.
    folderShown(PTShellList1->folder());
    PTShellList1->setFolder(Settings::read(Settings::file(), Settings::LastOpenPath));
    PTShellList1->setFilterMask(FilterComboBox1->currentData().toString());
}

void OpenFileDialog::folderShown(const QString &path)
{
    // The combo lists the folder and each of its parents.
    PTShellCombo1->clear();
    QDir dir(path);
    QStringList chain;
    do {
        chain << dir.absolutePath();
    } while (dir.cdUp());
    for (const QString &p : std::as_const(chain))
        PTShellCombo1->addItem(PTShellList1->model()->iconProvider()->icon(QFileInfo(p)), QDir::toNativeSeparators(p), p);
    PTShellCombo1->setCurrentIndex(0);
}

void OpenFileDialog::uplevelbtnClick()
{
    if (PTShellCombo1->count() > 1)
        PTShellList1->setFolder(PTShellCombo1->itemData(1).toString());
}

void OpenFileDialog::PTShellList1Change()
{
    const QStringList files = PTShellList1->selectedFiles();
    if (files.size() >= 2) {
        QStringList quoted;
        for (const QString &f : files)
            quoted << QLatin1Char('"') + QFileInfo(f).fileName() + QLatin1Char('"');
        Edit1->setText(quoted.join(QLatin1Char(' ')));
    } else if (files.size() == 1) {
        Edit1->setText(QFileInfo(files.constFirst()).fileName());
    }
}

void OpenFileDialog::PTShellList1DblClickOpen(const QString &path)
{
    m_frame->openDocument(path);
    accept();
}

void OpenFileDialog::BitBtn1Click()
{
    for (const QString &path : PTShellList1->selectedFiles()) {
        // A file that cannot be read stops the rest, as the error box tells the user.
        if (!m_frame->openDocument(path))
            break;
    }
    accept();
}

void OpenFileDialog::done(int result)
{
    IniFile ini = Settings::file();
    if (!Settings::write(ini, Settings::LastOpenPath, PTShellList1->folder()))
        Services::prompts().error(this, ini.errorString());
    QDialog::done(result);
}
