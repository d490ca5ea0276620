/*
 * Declares the Open file dialog, with accessors to each child widget, the handlers its constructor
 * connects to them, and a done override that saves the folder on every close.
 */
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
    ShellFileList *fileList() const { return m_fileList; }
    QComboBox *folderCombo() const { return m_folderCombo; }
    QToolButton *upButton() const { return m_upButton; }
    QToolButton *newFolderButton() const { return m_newFolderButton; }
    QToolButton *listButton() const { return m_listButton; }
    QToolButton *detailsButton() const { return m_detailsButton; }
    QLineEdit *fileNameEdit() const { return m_fileNameEdit; }
    QComboBox *filterCombo() const { return m_filterCombo; }
    QPushButton *openButton() const { return m_openButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    explicit OpenFileDialog(MainFrame *frame);

    void openChosen();
    void goUp();
    void listSelectionChanged();
    void openFromList(const QString &path);

    void done(int result) override;

  private:
    void folderShown(const QString &path);

    // The frame that opens chosen files and also parents the dialog; it is used without a check,
    // so it must not be null.
    MainFrame *m_frame;

  private:
    ShellFileList *m_fileList = nullptr;
    QComboBox *m_folderCombo = nullptr;
    QToolButton *m_upButton = nullptr;
    QToolButton *m_newFolderButton = nullptr;
    QToolButton *m_listButton = nullptr;
    QToolButton *m_detailsButton = nullptr;
    QLineEdit *m_fileNameEdit = nullptr;
    QComboBox *m_filterCombo = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
