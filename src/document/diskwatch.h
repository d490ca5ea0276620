#pragma once

#include <QObject>
#include <QString>

class DocumentWindow;
class QTimer;

// What a file looked like on disk when a window last read or wrote it. The change time is left
// out, as a chmod moves it without touching the text. The content hash is kept for small files
// only: it catches a same-size rewrite within the file system's clock tick.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    size_t hash = 0;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &o) const;
    bool operator!=(const FileStamp &o) const { return !(*this == o); }
};

// Notices when another program changes or deletes the file a document window shows, and asks
// what to do: on the window's focus, on the application's activation and, through a file
// system watcher, within a moment of the change. The window's own saves re-stamp the file
// first, so they never raise the question.
class DiskWatch : public QObject
{
    Q_OBJECT

  public:
    explicit DiskWatch(DocumentWindow *window);
    ~DiskWatch() override;

    // The window now holds this file as it is on disk (just read or written); empty: no file.
    void track(const QString &path);
    QString path() const { return m_path; }
    // Before the window writes path: true when the write may go ahead (the file is as the window
    // left it, it is gone, or the user says to write over the other program's version).
    bool confirmOverwrite(const QString &path);
    // Compares the file with its stamp and, when it changed, asks what to do.
    void check();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void scheduleCheck();
    void pathChanged(const QString &path);
    void reload();

    DocumentWindow *m_window;
    QTimer *m_delay;
    QString m_path;
    QString m_folder;
    FileStamp m_stamp;
    bool m_asking = false;
};
