#pragma once

#include <QDockWidget>

class QComboBox;
class QFileSystemModel;
class QMenu;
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
    QTreeView *folderTree() const { return m_folderTree; }
    ShellFileList *fileList() const { return m_fileList; }
    QToolButton *newFolderButton() const { return m_newFolderButton; }
    QToolButton *listButton() const { return m_listButton; }
    QToolButton *detailsButton() const { return m_detailsButton; }
    QComboBox *filterCombo() const { return m_filterCombo; }
    explicit FileExplorerDock(MainFrame *frame);
    ~FileExplorerDock() override;

    // Width of the frame's right-hand dock panel while the explorer sits in it.
    static constexpr int DockedWidth = 222;

    void openFromList(const QString &path);
    // A folder's own menu in the tree: find or replace in its files, or check it as a site.
    void fillFolderMenu(QMenu *menu, const QString &folder);
    // Docked in the frame's right-hand dock panel at its designed width, or floating.
    void place(bool docked);

  protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void firstShown();
    void showFolder(const QString &path);

    MainFrame *m_frame;
    QFileSystemModel *m_treeModel = nullptr;
    bool m_shown = false;

  private:
    QTreeView *m_folderTree = nullptr;
    ShellFileList *m_fileList = nullptr;
    QToolButton *m_newFolderButton = nullptr;
    QToolButton *m_listButton = nullptr;
    QToolButton *m_detailsButton = nullptr;
    QComboBox *m_filterCombo = nullptr;
};
