#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractItemView;
class QComboBox;
class QFileSystemModel;
class QListView;
#include <QModelIndex>
class QStackedWidget;
class QTreeView;

// A folder's contents as the two file browsers show them: list or details view over one
// file-system model, a file-type filter that keeps folders visible, renaming in place and
// a "new folder" command.
class ShellFileList : public QWidget
{
    Q_OBJECT

  public:
    // With listNow false nothing is read from the disk until startListing() or setFolder().
    explicit ShellFileList(bool multiSelection, QWidget *parent = nullptr, bool listNow = true);

    // Reads the disk from now on; shows the home folder unless a folder is shown already.
    void startListing();

    QFileSystemModel *model() const { return m_model; }
    QString folder() const;
    // False (and nothing changes) when the path is not an existing folder.
    bool setFolder(const QString &path);
    // Patterns separated by ";", as in "*.html;*.htm".
    void setFilterMask(const QString &mask);
    void setDetails(bool details);
    bool isDetails() const;
    QAbstractItemView *currentView() const;

    // Makes a new folder in the shown folder and starts editing its name; false when it
    // cannot be made.
    bool createFolder();

    // The selected files, in list order: with several items selected, each selected item
    // that is not a folder; with one, that item unless it is a folder.
    QStringList selectedFiles() const;
    int selectedCount() const;
    QString firstSelectedPath() const;
    // Selects the named entries of the shown folder (for keyboard-free callers and tests).
    void selectNames(const QStringList &names);

  signals:
    void folderChanged(const QString &path);
    void fileActivated(const QString &path);
    void selectionChanged();

  private:
    void activated(const QModelIndex &index);
    QModelIndexList selectedRows() const;
    void watchDisk();

    QFileSystemModel *m_model;
    QStackedWidget *m_stack;
    QListView *m_list;
    QTreeView *m_details;
    bool m_watching = false;
};

class QAbstractFileIconProvider;
class QToolButton;

// File pictures for a file system model, each looked up the first time it is shown.
QAbstractFileIconProvider *deferredFileIcons();

// The flat "New folder", "List" and "Details" buttons both browsers carry; "List" and
// "Details" form one group, "List" down at start, and switch the list's view.
struct BrowserButtons {
    QToolButton *newFolder;
    QToolButton *list;
    QToolButton *details;
};
BrowserButtons makeBrowserButtons(QWidget *parent, ShellFileList *list);
// A flat button showing the theme's picture themeName, else our drawing of it, else the style's.
QToolButton *makeFlatButton(QWidget *parent, const char *name, const QString &hint, const char *themeName,
                            int standardIcon);

// The filter lists of the two browsers: description and mask pairs.
struct FileFilter {
    QString description;
    QString mask;
};
QList<FileFilter> explorerFilters();
QList<FileFilter> openFileFilters();
void fillFilterCombo(QComboBox *combo, const QList<FileFilter> &filters);
