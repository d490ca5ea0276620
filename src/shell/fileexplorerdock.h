#pragma once

#include <QDockWidget>

class QComboBox;
class QFileSystemModel;
class QToolButton;
class QTreeView;
class ShellFileList;
class MainFrame;

// "File explorer": a folder tree over a file list, docked at the frame's right edge or
// floating; double-clicking a file opens it in a new document window.
class FileExplorerDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit FileExplorerDock(MainFrame *frame);
    ~FileExplorerDock() override;

    QTreeView *PTShellTree1 = nullptr;
    ShellFileList *PTShellList1 = nullptr;
    QToolButton *createbtn = nullptr;
    QToolButton *listbtn = nullptr;
    QToolButton *reportbtn = nullptr;
    QComboBox *FilterComboBox1 = nullptr;

    // Width of the frame's right-hand dock panel while the explorer sits in it.
    static constexpr int DockedWidth = 222;

    void PTShellList1DblClickOpen(const QString &path);
    // Docked in the frame's right-hand dock panel at its designed width, or floating.
    void place(bool docked);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormShow();
    void showFolder(const QString &path);

    MainFrame *m_frame;
    QFileSystemModel *m_treeModel = nullptr;
    bool m_shown = false;
};
