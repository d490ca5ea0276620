#pragma once

#include "site/filesearch.h"
#include "site/filewalker.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <thread>

// One file of a search's results.
struct FoundFile {
    QString path;          // absolute
    bool inEditor = false; // searched in an open window's text rather than on disk
    FileSearchResult result;
};

struct SearchTotals {
    int filesSearched = 0;
    int filesMatched = 0;
    int matches = 0;
    int skipped = 0; // binary or over the size limit
    QList<UnreadablePath> unreadable;
    qint64 milliseconds = 0;
    bool stopped = false;
};

// Runs a search over a folder: the walk on a thread of its own, each file a task of a thread
// pool, and the files that match handed to the UI thread in batches a few times a second.
class FileSearchJob : public QObject
{
    Q_OBJECT

  public:
    // openTexts: the text of each open document by absolute path, searched in place of its file.
    FileSearchJob(const WalkOptions &where, const SearchQuery &query,
                  const QHash<QString, QString> &openTexts, QObject *parent = nullptr);
    // Stops the search and waits for its threads.
    ~FileSearchJob() override;

    // Why the query cannot run; empty when it can.
    QString errorText() const;
    void start();
    // Stops at once: nothing more is reported, finished comes now.
    void stop();
    bool isRunning() const { return m_running; }
    const SearchTotals &totals() const { return m_totals; }
    // Files larger than this are skipped (the editor's own limit unless told otherwise).
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

  signals:
    void found(const QList<FoundFile> &files);
    void finished();

  private:
    struct Shared;
    void collect();
    void finish(bool stopped);

    WalkOptions m_where;
    QHash<QString, QString> m_openTexts;
    std::shared_ptr<Shared> m_shared;
    QThreadPool m_pool;
    std::thread m_walker;
    QTimer m_batchTimer;
    QElapsedTimer m_clock;
    SearchTotals m_totals;
    qint64 m_sizeLimit;
    bool m_running = false;
};
