#include "diskwatch.h"

#include "core/services.h"
#include "documentwindow.h"
#include "sourceeditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <sys/stat.h>

namespace
{

// Files up to this size are hashed as well; bigger ones are judged by their metadata alone.
constexpr qint64 HashLimit = 1 << 20;

// One watcher for every window (each QFileSystemWatcher costs an inotify instance, of which a
// user gets few); paths are counted, as several windows may show the same file or folder.
class SharedWatcher : public QObject
{
  public:
    static SharedWatcher &instance()
    {
        static QPointer<SharedWatcher> shared;
        if (!shared)
            shared = new SharedWatcher(QCoreApplication::instance());
        return *shared;
    }

    QFileSystemWatcher watcher;

    void add(const QString &path)
    {
        if (path.isEmpty())
            return;
        ++m_count[path];
        rearm(path);
    }
    void remove(const QString &path)
    {
        auto it = m_count.find(path);
        if (it == m_count.end())
            return;
        if (--it.value() == 0) {
            m_count.erase(it);
            watcher.removePath(path);
        }
    }
    // A file replaced by a rename or deleted and made again is no longer watched: watch it anew.
    void rearm(const QString &path)
    {
        if (m_count.contains(path) && !watcher.files().contains(path) &&
            !watcher.directories().contains(path) && QFileInfo::exists(path))
            watcher.addPath(path);
    }

  private:
    explicit SharedWatcher(QObject *parent) : QObject(parent) {}
    QHash<QString, int> m_count;
};

qint64 nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    FileStamp s;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    s.mtimeNs = nanoseconds(st.st_mtim);
    s.inode = st.st_ino;
    s.device = st.st_dev;
    if (S_ISREG(st.st_mode) && st.st_size <= HashLimit) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.hash = qHash(f.readAll());
    }
    return s;
}

bool FileStamp::operator==(const FileStamp &o) const
{
    if (!exists || !o.exists)
        return exists == o.exists;
    return size == o.size && mtimeNs == o.mtimeNs && inode == o.inode && device == o.device && hash == o.hash;
}

DiskWatch::DiskWatch(DocumentWindow *window) : QObject(window), m_window(window), m_delay(new QTimer(this))
{
    // A save by another program comes as several events (a write, a rename); one look after
    // they settle is enough.
    m_delay->setSingleShot(true);
    m_delay->setInterval(250);
    connect(m_delay, &QTimer::timeout, this, &DiskWatch::check);
    QFileSystemWatcher *watcher = &SharedWatcher::instance().watcher;
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatch::pathChanged);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::pathChanged);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            scheduleCheck();
    });
    window->installEventFilter(this);
    window->editor()->installEventFilter(this);
}

DiskWatch::~DiskWatch()
{
    track(QString());
}

void DiskWatch::track(const QString &path)
{
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    SharedWatcher &shared = SharedWatcher::instance();
    if (path != m_path) {
        shared.remove(m_path);
        shared.remove(m_folder);
        shared.add(path);
        shared.add(folder);
        m_path = path;
        m_folder = folder;
    } else {
        shared.rearm(path);
    }
    m_stamp = FileStamp::of(path);
}

void DiskWatch::pathChanged(const QString &path)
{
    if (!m_path.isEmpty() && (path == m_path || path == m_folder))
        scheduleCheck();
}

void DiskWatch::scheduleCheck()
{
    if (!m_path.isEmpty())
        m_delay->start();
}

bool DiskWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::WindowActivate)
        scheduleCheck();
    return QObject::eventFilter(watched, event);
}

void DiskWatch::check()
{
    if (m_path.isEmpty() || m_asking)
        return;
    // A question asked while the user works in another program waits for the return.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
        return;
    }
    SharedWatcher::instance().rearm(m_path);
    const FileStamp now = FileStamp::of(m_path);
    if (now == m_stamp)
        return;

    m_asking = true;
    const auto done = qScopeGuard([this] { m_asking = false; });
    const QString name = QDir::toNativeSeparators(m_path);
    UserPrompts &prompts = Services::prompts();
    SourceEditor *editor = m_window->editor();
    if (!now.exists) {
        m_stamp = now;
        prompts.information(
            m_window, tr("%1 has been deleted or moved by another program.\nIts text stays open here; Save "
                         "writes the file again.")
                          .arg(name));
        editor->setModified(true);
        return;
    }
    bool reloadIt = prompts.question(m_window,
                                     tr("%1 has been changed by another program.\nReload it from disk? "
                                        "No keeps the version shown here.")
                                         .arg(name),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (reloadIt && editor->hasUnsavedChanges())
        reloadIt = prompts.question(m_window,
                                    tr("%1 holds changes that are not saved. Reloading loses them.\nReload "
                                       "anyway?")
                                        .arg(name),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (reloadIt) {
        reload();
        return;
    }
    // The window's text is now a version of its own: Save must be able to write it.
    m_stamp = now;
    editor->setModified(true);
}

void DiskWatch::reload()
{
    SourceEditor *editor = m_window->editor();
    const int caret = editor->caretOffset();
    QString error;
    if (!m_window->loadFile(m_path, &error)) {
        m_stamp = FileStamp::of(m_path);
        if (!error.isEmpty()) // empty when the user cancelled the reload
            Services::prompts().error(m_window, error);
        return;
    }
    editor->setCaretOffset(qMin(caret, editor->textLength()));
}

bool DiskWatch::confirmOverwrite(const QString &path)
{
    if (path != m_path)
        return true;
    // Something that is no longer a file (a folder, a pipe) is left to the save to refuse.
    const FileStamp now = FileStamp::of(path);
    if (!now.exists || now == m_stamp || !QFileInfo(path).isFile())
        return true;
    m_asking = true;
    const auto done = qScopeGuard([this] { m_asking = false; });
    return Services::prompts().question(m_window,
                                        tr("%1 has been changed by another program since it was opened or "
                                           "last saved.\nSave over it anyway?")
                                            .arg(QDir::toNativeSeparators(path)),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
