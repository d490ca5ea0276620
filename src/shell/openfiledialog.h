#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ShellFileList;
class MainFrame;

// "Open file": the program's own browser for opening one or several files.
class OpenFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenFileDialog(MainFrame *frame);

    ShellFileList *PTShellList1 = nullptr;
    QComboBox *PTShellCombo1 = nullptr;
    QToolButton *uplevelbtn = nullptr;
    QToolButton *createbtn = nullptr;
    QToolButton *listbtn = nullptr;
    QToolButton *reportbtn = nullptr;
    QLineEdit *Edit1 = nullptr;
    QComboBox *FilterComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void BitBtn1Click();
    void uplevelbtnClick();
    void PTShellList1Change();
    void PTShellList1DblClickOpen(const QString &path);

    void done(int result) override;

private:
    void folderShown(const QString &path);

    MainFrame *m_frame;
};
