/*
 * Runs a folder search across three kinds of thread. A walker thread lists the matching files, a
 * pool task searches each one (in the open document's text when its path is in openTexts,
 * otherwise on disk), and the UI thread gathers the results in collect. All state the threads
 * share sits in Shared behind its mutex, held by a shared_ptr that every lambda copies. collect
 * runs every 50 ms, and once more when the last file is done; it emits found for each batch and
 * finished at the end.
 */
#include "filesearchjob.h"

#include "document/documentfile.h"

#include <QDir>
#include <QMutex>

// Everything the worker threads and the UI thread exchange; the fields from pending to walkDone
// are read and written only with the mutex held.
struct FileSearchJob::Shared {
    explicit Shared(const SearchQuery &query) : matcher(query) {}
    TextMatcher matcher;
    std::atomic_bool cancel{false};
    QMutex mutex;
    QList<FoundFile> pending;
    int searched = 0;
    int skipped = 0;
    QList<UnreadablePath> unreadable;
    int outstanding = 0;
    bool walkDone = false;
    FileSearchJob *job = nullptr; // outlives every thread: its destructor waits for them

    // Called with the mutex held: once the walk is over and the last file is searched, the
    // job hears at once instead of at its next look.
    void noteProgress()
    {
        if (walkDone && outstanding == 0)
            QMetaObject::invokeMethod(job, &FileSearchJob::collect, Qt::QueuedConnection);
    }
};

FileSearchJob::FileSearchJob(const WalkOptions &where, const SearchQuery &query,
                             const QHash<QString, QString> &openTexts, QObject *parent)
    : QObject(parent), m_where(where), m_openTexts(openTexts), m_shared(std::make_shared<Shared>(query)),
      m_sizeLimit(MaxDocumentBytes)
{
    m_shared->job = this;
    // 50 ms gives up to twenty batches a second, so the list grows steadily without a signal for
    // every file.
    m_batchTimer.setInterval(50);
    connect(&m_batchTimer, &QTimer::timeout, this, &FileSearchJob::collect);
}

FileSearchJob::~FileSearchJob()
{
    // Cancel comes first so the walk and the tasks stop early. The walker is joined before the
    // pool is waited on: once it is gone no new task can start, so waitForDone covers every task.
    m_shared->cancel = true;
    if (m_walker.joinable())
        m_walker.join();
    m_pool.waitForDone();
}

QString FileSearchJob::errorText() const
{
    return m_shared->matcher.errorText();
}

void FileSearchJob::start()
{
    // A second start while running, or a query the matcher rejects (see errorText), does nothing,
    // and finished is not emitted.
    if (m_running || !m_shared->matcher.isValid())
        return;
    m_running = true;
    m_clock.start();
    m_batchTimer.start();
    // The walker gets copies of what it needs rather than this, so it reads no member the UI
    // thread can change; the pool pointer stays valid because the destructor joins and waits
    // before m_pool is destroyed.
    std::shared_ptr<Shared> shared = m_shared;
    QThreadPool *pool = &m_pool;
    const QHash<QString, QString> openTexts = m_openTexts;
    const qint64 limit = m_sizeLimit;
    m_walker = std::thread([shared, pool, openTexts, limit, where = m_where] {
        QList<UnreadablePath> unreadable;
        walkFiles(
            where,
            [&](const QString &path) {
                {
                    // Counted before the task is queued, so outstanding cannot reach zero while a
                    // file still waits in the pool; the search cannot be taken as finished too
                    // early.
                    QMutexLocker lock(&shared->mutex);
                    ++shared->outstanding;
                }
                const auto open = openTexts.constFind(path);
                const bool inEditor = open != openTexts.constEnd();
                const QString text = inEditor ? *open : QString();
                pool->start([shared, path, inEditor, text, limit] {
                    FoundFile f;
                    f.path = path;
                    f.inEditor = inEditor;
                    // A file reached after cancel keeps the default result, Searched with no hits,
                    // so it only adds to the searched count.
                    if (!shared->cancel)
                        f.result = inEditor ? searchText(text, shared->matcher, &shared->cancel)
                                            : searchFile(path, shared->matcher, limit, &shared->cancel);
                    QMutexLocker lock(&shared->mutex);
                    --shared->outstanding;
                    switch (f.result.status) {
                    case FileSearchResult::Status::Searched:
                        ++shared->searched;
                        if (!f.result.hits.isEmpty())
                            shared->pending.append(std::move(f));
                        break;
                    case FileSearchResult::Status::Binary:
                    case FileSearchResult::Status::TooLarge:
                        ++shared->skipped;
                        break;
                    case FileSearchResult::Status::Unreadable:
                        shared->unreadable.append({path, f.result.reason});
                        break;
                    }
                    shared->noteProgress();
                });
                return !shared->cancel;
            },
            &unreadable, &shared->cancel);
        QMutexLocker lock(&shared->mutex);
        // The walk's own problems, such as missing or unreadable folders, go before those of
        // single files.
        shared->unreadable = unreadable + shared->unreadable;
        shared->walkDone = true;
        shared->noteProgress();
    });
}

void FileSearchJob::collect()
{
    if (!m_running)
        return;
    QList<FoundFile> batch;
    bool done = false;
    {
        QMutexLocker lock(&m_shared->mutex);
        // Swapping under the lock leaves pending empty for the tasks and keeps the lock short; the
        // counts are copied at the same moment, so they agree with the batch.
        batch.swap(m_shared->pending);
        m_totals.filesSearched = m_shared->searched;
        m_totals.skipped = m_shared->skipped;
        m_totals.unreadable = m_shared->unreadable;
        // Example: three files visited, two finished, walk over: outstanding is 1, so done stays
        // false until the last task's noteProgress queues another collect.
        done = m_shared->walkDone && m_shared->outstanding == 0;
    }
    for (const FoundFile &f : std::as_const(batch)) {
        ++m_totals.filesMatched;
        m_totals.matches += f.result.matchCount();
    }
    m_totals.milliseconds = m_clock.elapsed();
    if (!batch.isEmpty())
        emit found(batch);
    if (done)
        finish(false);
}

void FileSearchJob::stop()
{
    if (!m_running)
        return;
    // Files still in pending are never reported: finish clears m_running, so any later collect
    // returns at once.
    m_shared->cancel = true;
    finish(true);
}

void FileSearchJob::finish(bool stopped)
{
    m_running = false;
    m_batchTimer.stop();
    m_totals.stopped = stopped;
    m_totals.milliseconds = m_clock.elapsed();
    emit finished();
}
