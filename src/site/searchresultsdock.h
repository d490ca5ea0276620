#pragma once

#include "site/filesearchjob.h"
#include "site/findinfilesdialog.h"

#include <QDockWidget>
#include <QHash>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;
class SearchResultsModel;
class Workspace;

// What a replace did.
struct ReplaceSummary {
    int matches = 0;
    int files = 0;
    QStringList skipped;  // "path: why"
    bool stopped = false; // cancelled part way
    QString text() const;
};

// "Search results" below the documents: the files and lines a search in files finds, coming
// in while it runs; double-click or Enter opens the place. For a replace it shows the preview
// with a check box per file and line, and "Replace" makes the checked changes.
class SearchResultsDock : public QDockWidget
{
    Q_OBJECT

  public:
    explicit SearchResultsDock(Workspace &workspace, QWidget *parent = nullptr);
    ~SearchResultsDock() override;

    // Starts a search in place of the results shown. False, with nothing started, when the
    // fields cannot search (the reason then goes to the user).
    bool startSearch(const FindInFilesFields &fields);
    void stop();
    bool isSearching() const;
    const SearchTotals &totals() const;

    // Makes the checked changes of the replace preview: open documents in their windows (one
    // undo step each, left unsaved), other files on disk as Save writes them. A file or window
    // that changed since the preview is skipped. The results go: they are out of date.
    ReplaceSummary replaceChecked();

    SearchResultsModel *model() const { return m_model; }
    QTreeView *view() const { return m_view; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *replaceButton() const { return m_replace; }
    QLabel *statusLabel() const { return m_status; }

    // Files over this many bytes are skipped (tests make it small).
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

  signals:
    void searchFinished();

  private:
    void addFound(const QList<FoundFile> &files);
    void jobFinished();
    void openResult(const QModelIndex &index);
    void replaceClicked();
    void updateTitle();
    void fitLineColumn();
    void showUnreadable();

    Workspace &m_workspace;
    SearchResultsModel *m_model = nullptr;
    QTreeView *m_view = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_replace = nullptr;
    QListWidget *m_unreadableView = nullptr;
    FileSearchJob *m_job = nullptr;
    FindInFilesFields m_fields;
    QHash<QString, QByteArray> m_openDigests; // the text of each searched window, at the search
    qint64 m_sizeLimit = 0;
    int m_expanded = 0; // files opened up by themselves
};
