#pragma once

#include "core/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QTimer;
class SourceEditor;

// A document's unsaved edits, kept on disk so that a crash or a kill loses at most the last
// fraction of a second of typing.
//
// Each journal is two files in the recovery folder: "<id>.base", the editor's text when the
// journal began (written once, atomically by rename), and "<id>.journal", an append-only run of
// framed records: a header naming the document, then one record per insert or delete in the
// editor's byte positions. Every record carries its own CRC-32, so a torn or damaged tail is
// found and replay stops just before it. The journal file is held with an exclusive flock()
// while its document is open; the kernel drops that lock when the process dies, however it
// dies, which is how a running instance's journals are told from a crashed one's.

namespace JournalFormat
{

enum RecordKind : char {
    HeaderKind = 'H',
    InsertKind = 'I',
    DeleteKind = 'D',
    // The whole text again, after edits the editor made without per-edit notices (a batch).
    ResetKind = 'R',
    // The counts of an earlier journal whose recovered text this one began from.
    CarriedKind = 'C',
};

struct Header {
    QString name; // the file's path, or the untitled window's title
    bool untitled = true;
    TextFormat format;
    QDateTime created;
};

// The base file on disk when the journal began, to tell whether it changed since.
struct Stamp {
    bool present = false; // false for untitled documents and vanished files
    qint64 size = 0;
    qint64 modifiedMs = 0;
    QByteArray hash;
    bool operator==(const Stamp &o) const
    {
        return present == o.present && size == o.size && modifiedMs == o.modifiedMs && hash == o.hash;
    }
    bool operator!=(const Stamp &o) const { return !(*this == o); }
};

// stop: raised by another thread to give up (the stamp then has present false).
Stamp stampOf(const QString &path, const std::atomic<bool> *stop = nullptr);

QByteArray headerRecord(const Header &header);
QByteArray insertRecord(qint64 position, const QByteArray &utf8);
// The same record, appended to out.
void appendInsertRecord(QByteArray &out, qint64 position, QByteArrayView utf8);
// chars: how many characters the deleted bytes held (for the summary shown to the user).
QByteArray deleteRecord(qint64 position, qint64 length, qint64 chars);
QByteArray resetRecord(const QByteArray &utf8);
QByteArray carriedRecord(qint64 edits, qint64 charsInserted, qint64 charsDeleted);

QByteArray baseFile(const Stamp &stamp, const QByteArray &utf8);
// False when the bytes are not a whole base file.
bool parseBaseFile(const QByteArray &bytes, Stamp *stamp, QByteArray *utf8);

struct Replay {
    bool headerOk = false;
    Header header;
    QByteArray text; // the base with every intact edit applied
    // Counted since the file on disk (or the new document): edits carried from the journals
    // of earlier crashes whose recovered text was this one's base are included.
    int edits = 0;
    qint64 charsInserted = 0;
    qint64 charsDeleted = 0;
    bool damaged = false;  // replay stopped at a record that was torn, corrupt or impossible
    qint64 validBytes = 0; // length of the intact prefix of the journal
};

// Reads the header, then applies records to base until the end or the first bad record.
Replay replay(const QByteArray &journal, const QByteArray &base);

} // namespace JournalFormat

// A fingerprint of the editor's bytes that does not depend on how they were cut into pieces.
// Not a cryptographic hash: it tells a text from another that a program or a conversion made,
// at memory speed, so that reading a file back can be checked against the text it stands for.
class TextDigest
{
  public:
    void add(const char *data, qsizetype size);
    // The bytes added so far, as an opaque value; never empty.
    QByteArray result() const;
    static QByteArray of(const QByteArray &bytes);

  private:
    void mix(const char *data, qsizetype size);
    QByteArray m_held; // the start of a block not complete yet
    size_t m_first = 0x243F6A8885A308D3u;
    size_t m_second = 0x13198A2E03707344u;
    qint64 m_length = 0;
};

class RecoveryJournal : public QObject
{
    Q_OBJECT

  public:
    struct Identity {
        QString name;
        bool untitled = true;
        TextFormat format;
        // The text is what reading the named file gives (loaded or saved, unchanged since on
        // both sides): the base is then read from the file by the helper thread, and the first
        // key does not wait for a copy of the whole text.
        bool textIsFile = false;
        // The TextDigest of the text: what the file read back must give, or the base is copied
        // from the editor after all. Without it the text is always copied.
        QByteArray textDigest = {};
    };

    // Journals the editor's edits from the next one on; identity is asked when a journal begins.
    RecoveryJournal(SourceEditor *editor, std::function<Identity()> identity, QObject *parent = nullptr);
    ~RecoveryJournal() override;

    // The folder that holds every journal: "recovery" in the user's local application data.
    static QString folder();
    // Tests point it elsewhere; an empty path restores the default.
    static void setFolder(const QString &path);

    // While suspended, edits are the document's designed text (a load), not changes.
    void setSuspended(bool on);
    // Begins a journal now, against the editor's current text, even before any edit.
    void startNow();
    // Counts the edits of a crashed run's journal, whose recovered text this journal began
    // from, as this one's own: a summary then still tells every change since the file on disk.
    void carryOver(const JournalFormat::Replay &earlier);
    // Writes what is buffered; waits for the base file (the journal's own timer does not).
    void flush();
    // Deletes the journal: the text is saved, or the user did not want it.
    void discard();
    // Stops as a killed process would: files stay on disk, the lock goes. Tests use it.
    void abandon();

    bool isActive() const { return m_file != nullptr; }
    QString journalPath() const;
    QString basePath() const;
    // Milliseconds between flushes of buffered edits.
    static constexpr int FlushInterval = 300;

  private:
    void textAboutToChange(int position, int type, const char *text, int length);
    void batchEdited();
    // copyText: the base is the editor's text even where the file could give it.
    void begin(bool copyText = false);
    // Writes the base on the helper thread; job answers false when the base could not be made.
    void startBaseWriter(std::function<bool()> job);
    void append(const QByteArray &record);
    // What is pending goes to disk within FlushInterval.
    void scheduleWrite();
    void takePendingInsert();
    // The editor's bytes in place, valid until its next change.
    const char *rangePointer(qint64 position, qint64 length) const;
    void writePending();
    // The helper thread is done (or nothing runs): a base it could not read from the file is
    // made again from the text.
    void baseWritten();
    void waitForBase();
    void closeFiles(bool remove);

    QPointer<SourceEditor> m_editor; // the window may take it down before its journal
    std::function<Identity()> m_identity;
    QTimer *m_timer = nullptr;
    std::unique_ptr<QFile> m_file;
    QString m_id;
    QByteArray m_pending;
    // The "before insert" notice brings no text: the insert is read back from the editor at
    // the next notice, before anything else can change the text.
    qint64 m_insertAt = -1;
    qint64 m_insertLength = 0;
    std::thread m_baseWriter;
    std::atomic<bool> m_baseFailed{false}; // the base read from the file did not match
    std::atomic<bool> m_baseDone{false};
    std::atomic<bool> m_baseCancelled{false}; // the journal goes: stop reading the file
    bool m_suspended = false;
    bool m_dead = false;
};

// A journal left by a process that is gone, held locked while the user decides on it.
class OrphanedJournal
{
  public:
    ~OrphanedJournal();
    QString journalPath;
    QString basePath;
    JournalFormat::Replay replay;
    JournalFormat::Stamp baseStamp;
    QDateTime lastChanged;
    bool baseReadable = false;
    // The file still is what the journal began from (always false for untitled documents).
    bool baseFileUnchanged() const;
    // Deletes both files.
    void remove();

  private:
    friend QList<std::shared_ptr<OrphanedJournal>> findOrphanedJournals(const QString &folder);
    int m_lockFd = -1;
};

// Journals in the folder that no running process holds, in the order they began; each stays locked
// (so another instance starting now does not offer it too) until it is destroyed.
QList<std::shared_ptr<OrphanedJournal>>
findOrphanedJournals(const QString &folder = RecoveryJournal::folder());
