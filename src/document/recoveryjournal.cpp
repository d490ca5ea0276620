#include "document/recoveryjournal.h"

#include "document/documentfile.h"
#include "document/sourceeditor.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace
{

QString g_folder;

constexpr char BaseMagic[8] = {'Q', 'M', 'B', 'A', 'S', 'E', '1', '\n'};
constexpr int FormatVersion = 1;
// Anything larger is written by a helper thread so the first key of a big document stays quick.
constexpr qsizetype SyncBaseLimit = 1024 * 1024;

// CRC-32 (the zlib/PNG polynomial), eight bytes a step: the journal checks every byte it
// writes, and a Replace all over a big page writes the whole page at once.
quint32 crc32(const char *data, qsizetype size, quint32 crc = 0)
{
    static const auto tables = [] {
        std::array<std::array<quint32, 256>, 8> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int k = 1; k < 8; ++k)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    const auto *p = reinterpret_cast<const quint8 *>(data);
    crc = ~crc;
    for (; size >= 8; p += 8, size -= 8) {
        const quint32 lo =
            crc ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        const quint32 hi = quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24;
        crc = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^
              tables[4][lo >> 24] ^ tables[3][hi & 0xFF] ^ tables[2][(hi >> 8) & 0xFF] ^
              tables[1][(hi >> 16) & 0xFF] ^ tables[0][hi >> 24];
    }
    for (; size > 0; ++p, --size)
        crc = tables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putU32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putI64(QByteArray &out, qint64 v)
{
    const auto u = static_cast<quint64>(v);
    for (int i = 0; i < 8; ++i)
        out.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

quint64 getLE(const char *p, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(p[i]);
    return v;
}

// kind, payload length, payload, CRC-32 of all three before it; the payload is head then body.
// Written straight onto out, so a big insert is copied once, from the editor into the buffer.
void appendFrame(QByteArray &out, char kind, QByteArrayView head, QByteArrayView body = {})
{
    const qsizetype start = out.size();
    // Room for the whole record at once, growing as appends do: many small records between
    // two writes stay linear.
    const qsizetype needed = start + 9 + head.size() + body.size();
    if (needed > out.capacity())
        out.reserve(qMax(needed, 2 * out.capacity()));
    out.append(kind);
    putU32(out, static_cast<quint32>(head.size() + body.size()));
    out.append(head);
    out.append(body);
    putU32(out, crc32(out.constData() + start, out.size() - start));
}

QByteArray frame(char kind, const QByteArray &payload)
{
    QByteArray out;
    appendFrame(out, kind, payload);
    return out;
}

qint64 utf8Chars(const char *p, qsizetype n)
{
    qint64 chars = 0;
    for (qsizetype i = 0; i < n; ++i)
        chars += (static_cast<quint8>(p[i]) & 0xC0) != 0x80;
    return chars;
}

// The text being rebuilt. Edits cluster where the user types, so a gap at the last edit makes
// each one cost its own size, not the document's.
class GapBuffer
{
  public:
    explicit GapBuffer(const QByteArray &text) : m_data(text.begin(), text.end())
    {
        m_gapStart = m_gapEnd = m_data.size();
    }
    qint64 size() const { return static_cast<qint64>(m_data.size() - (m_gapEnd - m_gapStart)); }
    void insert(qint64 pos, const char *p, size_t n)
    {
        moveGap(static_cast<size_t>(pos));
        if (m_gapEnd - m_gapStart < n) {
            const size_t grow = std::max(n, m_data.size() / 4 + 64);
            m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(m_gapEnd), grow, '\0');
            m_gapEnd += grow;
        }
        std::memcpy(m_data.data() + m_gapStart, p, n);
        m_gapStart += n;
    }
    void remove(qint64 pos, qint64 n)
    {
        moveGap(static_cast<size_t>(pos));
        m_gapEnd += static_cast<size_t>(n);
    }
    QByteArray text() const
    {
        QByteArray out;
        out.reserve(size());
        out.append(m_data.data(), static_cast<qsizetype>(m_gapStart));
        out.append(m_data.data() + m_gapEnd, static_cast<qsizetype>(m_data.size() - m_gapEnd));
        return out;
    }

  private:
    void moveGap(size_t pos)
    {
        if (pos < m_gapStart) {
            const size_t n = m_gapStart - pos;
            std::memmove(m_data.data() + m_gapEnd - n, m_data.data() + pos, n);
            m_gapStart -= n;
            m_gapEnd -= n;
        } else if (pos > m_gapStart) {
            const size_t n = pos - m_gapStart;
            std::memmove(m_data.data() + m_gapStart, m_data.data() + m_gapEnd, n);
            m_gapStart += n;
            m_gapEnd += n;
        }
    }
    std::vector<char> m_data;
    size_t m_gapStart = 0;
    size_t m_gapEnd = 0;
};

// Written beside its name and renamed into place, so a base file that exists is whole. No
// fsync: the journal guards against a crashed or killed program, for which the page cache is
// enough, and syncing a big base would stall the disk.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString part = path + QStringLiteral(".part");
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        f.remove();
        return false;
    }
    f.close();
    QFile::remove(path);
    return QFile::rename(part, path);
}

// The base read from the file the text was loaded from or saved to, converted as a load
// converts it, and streamed to disk: no copy of the text in memory. False, with nothing left
// behind, when the file no longer gives exactly the text (its length and its digest), or when
// stop is raised.
bool writeBaseFromFile(const QString &path, const QString &source, qint64 length, const QByteArray &digest,
                       const std::atomic<bool> &stop)
{
    // Something else put at the path meanwhile (a named pipe would block the open for good).
    if (!QFileInfo(source).isFile())
        return false;
    const JournalFormat::Stamp stamp = JournalFormat::stampOf(source, &stop);
    if (stop)
        return false;
    QByteArray head = JournalFormat::baseFile(stamp, QByteArray());
    head.chop(4); // its CRC, which covers the text too
    const qsizetype lengthAt = head.size() - 8;
    for (int i = 0; i < 8; ++i)
        head[lengthAt + i] = static_cast<char>((quint64(length) >> (8 * i)) & 0xFF);
    const QString part = path + QStringLiteral(".part");
    QFile f(part);
    quint32 crc = crc32(head.constData(), head.size());
    qint64 written = 0;
    TextDigest read;
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head + QByteArray(4, '\0')) > 0;
    ok = ok && loadDocumentFile(source, [&](const char *p, qsizetype n, double) {
                   if (stop)
                       return false;
                   crc = crc32(p, n, crc);
                   read.add(p, n);
                   written += n;
                   return written <= length && f.write(p, n) == n;
               }).ok;
    QByteArray crcBytes;
    putU32(crcBytes, crc);
    // Same length is not enough: a conversion that does not give back what was saved, or
    // another program's rewrite within the file system's clock tick, keeps it.
    ok = ok && written == length && read.result() == digest && f.seek(head.size()) && f.write(crcBytes) == 4;
    f.close();
    if (!ok || f.error() != QFileDevice::NoError) {
        f.remove();
        return false;
    }
    QFile::remove(path);
    return QFile::rename(part, path);
}

#ifdef Q_OS_UNIX
bool lockFd(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}
#endif

} // namespace

namespace JournalFormat
{

Stamp stampOf(const QString &path, const std::atomic<bool> *stop)
{
    Stamp s;
    QFile f(path);
    // Only a regular file: opening a named pipe would wait for a writer for good.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return s;
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 got; (got = f.read(block.data(), block.size())) > 0;) {
        if (stop && *stop)
            return s;
        hash.addData(QByteArrayView(block.constData(), got));
    }
    if (f.error() != QFileDevice::NoError)
        return s;
    const QFileInfo info(path);
    s.present = true;
    s.size = info.size();
    s.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    s.hash = hash.result();
    return s;
}

QByteArray headerRecord(const Header &header)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint32(FormatVersion) << header.name << header.untitled
        << qint32(static_cast<int>(header.format.encoding))
        << qint32(static_cast<int>(header.format.lineBreak)) << header.created.toMSecsSinceEpoch();
    return frame(HeaderKind, payload);
}

QByteArray insertRecord(qint64 position, const QByteArray &utf8)
{
    QByteArray out;
    appendInsertRecord(out, position, utf8);
    return out;
}

void appendInsertRecord(QByteArray &out, qint64 position, QByteArrayView utf8)
{
    QByteArray head;
    putI64(head, position);
    appendFrame(out, InsertKind, head, utf8);
}

QByteArray deleteRecord(qint64 position, qint64 length, qint64 chars)
{
    QByteArray payload;
    putI64(payload, position);
    putI64(payload, length);
    putI64(payload, chars);
    return frame(DeleteKind, payload);
}

QByteArray resetRecord(const QByteArray &utf8)
{
    return frame(ResetKind, utf8);
}

QByteArray carriedRecord(qint64 edits, qint64 charsInserted, qint64 charsDeleted)
{
    QByteArray payload;
    putI64(payload, edits);
    putI64(payload, charsInserted);
    putI64(payload, charsDeleted);
    return frame(CarriedKind, payload);
}

QByteArray baseFile(const Stamp &stamp, const QByteArray &utf8)
{
    QByteArray head(BaseMagic, sizeof BaseMagic);
    head.append(stamp.present ? '\1' : '\0');
    putI64(head, stamp.size);
    putI64(head, stamp.modifiedMs);
    QByteArray hash = stamp.hash.left(16);
    hash.resize(16, '\0');
    head.append(hash);
    putI64(head, utf8.size());
    putU32(head, crc32(utf8.constData(), utf8.size(), crc32(head.constData(), head.size())));
    return head + utf8;
}

bool parseBaseFile(const QByteArray &bytes, Stamp *stamp, QByteArray *utf8)
{
    constexpr int headSize = 8 + 1 + 8 + 8 + 16 + 8;
    if (bytes.size() < headSize + 4 || std::memcmp(bytes.constData(), BaseMagic, sizeof BaseMagic) != 0)
        return false;
    const char *p = bytes.constData() + 8;
    const auto length = static_cast<qint64>(getLE(p + 1 + 8 + 8 + 16, 8));
    if (length != bytes.size() - headSize - 4)
        return false;
    const quint32 crc = crc32(bytes.constData() + headSize + 4, length, crc32(bytes.constData(), headSize));
    if (crc != getLE(bytes.constData() + headSize, 4))
        return false;
    stamp->present = p[0] != 0;
    stamp->size = static_cast<qint64>(getLE(p + 1, 8));
    stamp->modifiedMs = static_cast<qint64>(getLE(p + 9, 8));
    stamp->hash = stamp->present ? QByteArray(p + 17, 16) : QByteArray();
    if (!stamp->present) {
        stamp->size = 0;
        stamp->modifiedMs = 0;
    }
    *utf8 = bytes.mid(headSize + 4);
    return true;
}

Replay replay(const QByteArray &journal, const QByteArray &base)
{
    Replay r;
    GapBuffer text(base);
    qsizetype at = 0;
    const qsizetype end = journal.size();
    while (at < end) {
        if (end - at < 9) {
            r.damaged = true;
            break;
        }
        const char kind = journal.at(at);
        const auto length = static_cast<qint64>(getLE(journal.constData() + at + 1, 4));
        if (length > end - at - 9) {
            r.damaged = true;
            break;
        }
        const char *payload = journal.constData() + at + 5;
        if (crc32(journal.constData() + at, 5 + length) != getLE(payload + length, 4)) {
            r.damaged = true;
            break;
        }
        bool ok = true;
        if (!r.headerOk) {
            ok = kind == HeaderKind;
            if (ok) {
                QDataStream in(QByteArray::fromRawData(payload, length));
                in.setVersion(QDataStream::Qt_6_0);
                qint32 version = 0, encoding = 0, lineBreak = 0;
                qint64 created = 0;
                in >> version >> r.header.name >> r.header.untitled >> encoding >> lineBreak >> created;
                ok = in.status() == QDataStream::Ok && version == FormatVersion && encoding >= 0 &&
                     encoding <= static_cast<int>(TextEncoding::Utf32Be) && lineBreak >= 0 &&
                     lineBreak <= static_cast<int>(LineBreak::Mixed);
                r.header.format.encoding = static_cast<TextEncoding>(encoding);
                r.header.format.lineBreak = static_cast<LineBreak>(lineBreak);
                r.header.created = QDateTime::fromMSecsSinceEpoch(created);
                r.headerOk = ok;
            }
        } else if (kind == InsertKind && length >= 8) {
            const auto pos = static_cast<qint64>(getLE(payload, 8));
            ok = pos >= 0 && pos <= text.size();
            if (ok) {
                text.insert(pos, payload + 8, static_cast<size_t>(length - 8));
                r.charsInserted += utf8Chars(payload + 8, length - 8);
            }
        } else if (kind == DeleteKind && length == 24) {
            const auto pos = static_cast<qint64>(getLE(payload, 8));
            const auto n = static_cast<qint64>(getLE(payload + 8, 8));
            ok = pos >= 0 && n >= 0 && pos <= text.size() && n <= text.size() - pos;
            if (ok) {
                text.remove(pos, n);
                r.charsDeleted += static_cast<qint64>(getLE(payload + 16, 8));
            }
        } else if (kind == ResetKind) {
            text = GapBuffer(QByteArray(payload, length));
        } else if (kind == CarriedKind && length == 24) {
            r.edits += static_cast<int>(getLE(payload, 8));
            r.charsInserted += static_cast<qint64>(getLE(payload + 8, 8));
            r.charsDeleted += static_cast<qint64>(getLE(payload + 16, 8));
        } else {
            ok = false;
        }
        if (!ok) {
            r.damaged = true;
            break;
        }
        if (kind != HeaderKind && kind != CarriedKind)
            ++r.edits;
        at += 9 + length;
        r.validBytes = at;
    }
    r.text = text.text();
    return r;
}

} // namespace JournalFormat

// --- TextDigest ---

namespace
{
// Hashed a block at a time, so that the same bytes give the same value however they were cut.
constexpr qsizetype DigestBlock = qsizetype(1) << 20;
} // namespace

void TextDigest::add(const char *data, qsizetype size)
{
    if (size <= 0)
        return;
    m_length += size;
    if (!m_held.isEmpty()) {
        const qsizetype take = qMin(size, DigestBlock - m_held.size());
        m_held.append(data, take);
        data += take;
        size -= take;
        if (m_held.size() < DigestBlock)
            return;
        mix(m_held.constData(), m_held.size());
        m_held.resize(0);
    }
    for (; size >= DigestBlock; data += DigestBlock, size -= DigestBlock)
        mix(data, DigestBlock);
    m_held.append(data, size);
}

void TextDigest::mix(const char *data, qsizetype size)
{
    // Two differently seeded chains: 128 bits between a text and its look-alike.
    m_first = qHashBits(data, size_t(size), m_first);
    m_second = qHashBits(data, size_t(size), m_second ^ size_t(Q_UINT64_C(0x9E3779B97F4A7C15)));
}

QByteArray TextDigest::result() const
{
    TextDigest last = *this;
    if (!m_held.isEmpty())
        last.mix(m_held.constData(), m_held.size());
    QByteArray out;
    putI64(out, qint64(last.m_first));
    putI64(out, qint64(last.m_second));
    putI64(out, m_length);
    return out;
}

QByteArray TextDigest::of(const QByteArray &bytes)
{
    TextDigest d;
    d.add(bytes.constData(), bytes.size());
    return d.result();
}

// --- RecoveryJournal ---

RecoveryJournal::RecoveryJournal(SourceEditor *editor, std::function<Identity()> identity, QObject *parent)
    : QObject(parent), m_editor(editor), m_identity(std::move(identity))
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(FlushInterval);
    // The timer never waits for the base: a big one is read from the file meanwhile.
    connect(m_timer, &QTimer::timeout, this, [this] {
        writePending();
        baseWritten();
    });
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length) {
                textAboutToChange(position, type, text, length);
            });
    connect(editor, &SourceEditor::batchEdited, this, &RecoveryJournal::batchEdited);
    // Saved (or loaded): the file on disk holds the text, nothing is left to recover.
    connect(editor, &SourceEditor::modifiedChanged, this, [this] {
        if (!m_editor->hasUnsavedChanges())
            discard();
    });
}

RecoveryJournal::~RecoveryJournal()
{
    // A window destroyed without its close (the frame torn down) keeps its journal, as after
    // a crash: only an explicit discard deletes it.
    closeFiles(false);
}

QString RecoveryJournal::folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

void RecoveryJournal::setFolder(const QString &path)
{
    g_folder = path;
}

QString RecoveryJournal::journalPath() const
{
    return m_id.isEmpty() ? QString() : QDir(folder()).filePath(m_id + QStringLiteral(".journal"));
}

QString RecoveryJournal::basePath() const
{
    return m_id.isEmpty() ? QString() : QDir(folder()).filePath(m_id + QStringLiteral(".base"));
}

void RecoveryJournal::textAboutToChange(int position, int type, const char *, int length)
{
    // Only the "before" notices are sent (the others cost QScintilla dearly). They come while
    // the text still holds what a delete removes and what the previous insert added.
    if (m_suspended || m_dead ||
        !(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)) ||
        length <= 0)
        return;
    takePendingInsert();
    if (!m_file)
        begin();
    if (!m_file)
        return;
    if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
        m_insertAt = position;
        m_insertLength = length;
        scheduleWrite();
    } else {
        // Counted as replay counts inserted characters (the editor's own count steps a
        // character at a time, which a whole-page Replace all feels).
        append(
            JournalFormat::deleteRecord(position, length, utf8Chars(rangePointer(position, length), length)));
    }
}

const char *RecoveryJournal::rangePointer(qint64 position, qint64 length) const
{
    return reinterpret_cast<const char *>(m_editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                                  static_cast<unsigned long>(position),
                                                                  static_cast<long>(length)));
}

void RecoveryJournal::takePendingInsert()
{
    if (m_insertAt < 0)
        return;
    const qint64 at = m_insertAt;
    m_insertAt = -1;
    if (!m_editor)
        return;
    // Framed straight from the editor's buffer: no copy of a big insert on the way.
    JournalFormat::appendInsertRecord(m_pending, at,
                                      QByteArrayView(rangePointer(at, m_insertLength), m_insertLength));
    scheduleWrite();
}

void RecoveryJournal::setSuspended(bool on)
{
    if (on)
        takePendingInsert();
    m_suspended = on;
}

void RecoveryJournal::batchEdited()
{
    if (m_suspended || m_dead)
        return;
    if (!m_file) {
        // The first change was the batch itself: its result is the base.
        begin();
        return;
    }
    // The batch may have changed the text after an insert still unread: the whole text
    // stands in for both.
    m_insertAt = -1;
    append(JournalFormat::resetRecord(m_editor->utf8Text()));
}

void RecoveryJournal::startNow()
{
    if (m_dead)
        return;
    closeFiles(true);
    begin();
}

void RecoveryJournal::begin(bool copyText)
{
    const QString dir = folder();
    if (!QDir().mkpath(dir))
        return;
    const Identity who = m_identity();
    m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto file = std::make_unique<QFile>(journalPath());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_id.clear();
        return;
    }
#ifdef Q_OS_UNIX
    lockFd(file->handle());
#endif
    JournalFormat::Header header;
    header.name = who.name;
    header.untitled = who.untitled;
    header.format = who.format;
    header.created = QDateTime::currentDateTime();
    file->write(JournalFormat::headerRecord(header));
    m_file = std::move(file);

    // The text before this first edit, with the stamp of the file it came from.
    const QString source = who.untitled ? QString() : who.name;
    const QString target = basePath();
    m_baseFailed = false;
    m_baseDone = false;
    m_baseCancelled = false;
    const qint64 length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (who.textIsFile && !who.untitled && !who.textDigest.isEmpty() && !copyText && length > SyncBaseLimit) {
        startBaseWriter([this, source, target, length, digest = who.textDigest] {
            return writeBaseFromFile(target, source, length, digest, m_baseCancelled);
        });
        return;
    }
    const QByteArray text = m_editor->utf8Text();
    auto job = [text, source, target] {
        writeWhole(target, JournalFormat::baseFile(JournalFormat::stampOf(source), text));
        return true;
    };
    if (text.size() <= SyncBaseLimit && QFileInfo(source).size() <= SyncBaseLimit)
        job();
    else
        startBaseWriter(job);
}

void RecoveryJournal::startBaseWriter(std::function<bool()> job)
{
    m_baseWriter = std::thread([this, job = std::move(job)] {
        if (!job())
            m_baseFailed = true;
        m_baseDone = true;
        // Runs on the window's thread once it is free; dropped if the journal is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { baseWritten(); }, Qt::QueuedConnection);
    });
}

void RecoveryJournal::append(const QByteArray &record)
{
    m_pending.append(record);
    scheduleWrite();
}

void RecoveryJournal::scheduleWrite()
{
    if (!m_timer->isActive())
        m_timer->start();
}

void RecoveryJournal::carryOver(const JournalFormat::Replay &earlier)
{
    if (m_file && (earlier.edits || earlier.charsInserted || earlier.charsDeleted))
        append(JournalFormat::carriedRecord(earlier.edits, earlier.charsInserted, earlier.charsDeleted));
}

void RecoveryJournal::flush()
{
    writePending();
    waitForBase();
    baseWritten();
}

void RecoveryJournal::writePending()
{
    if (!m_suspended)
        takePendingInsert();
    m_timer->stop();
    if (m_file && !m_pending.isEmpty())
        m_file->write(m_pending);
    m_pending.clear();
}

void RecoveryJournal::baseWritten()
{
    if (m_baseWriter.joinable()) {
        if (!m_baseDone)
            return;
        m_baseWriter.join();
    }
    if (m_baseFailed && m_file && m_editor && !m_suspended) {
        // The file did not give the text: begin again from the text as it now stands.
        m_baseFailed = false;
        closeFiles(true);
        begin(true);
    }
}

void RecoveryJournal::waitForBase()
{
    if (m_baseWriter.joinable())
        m_baseWriter.join();
}

void RecoveryJournal::discard()
{
    closeFiles(true);
}

void RecoveryJournal::abandon()
{
    flush();
    closeFiles(false);
    m_dead = true;
}

void RecoveryJournal::closeFiles(bool remove)
{
    if (!m_file) {
        waitForBase();
        return;
    }
    if (!remove && !m_suspended)
        takePendingInsert();
    if (!remove && !m_pending.isEmpty())
        m_file->write(m_pending);
    m_pending.clear();
    m_insertAt = -1;
    m_timer->stop();
    // A base that would be deleted at once is not worth the rest of the file's reading.
    if (remove)
        m_baseCancelled = true;
    waitForBase();
    if (remove) {
        // Unlink before the lock goes, so no other instance ever sees a half-removed journal.
        QFile::remove(basePath());
        QFile::remove(journalPath());
    }
    m_file.reset();
    m_id.clear();
}

// --- Orphaned journals ---

OrphanedJournal::~OrphanedJournal()
{
#ifdef Q_OS_UNIX
    if (m_lockFd >= 0)
        ::close(m_lockFd);
#endif
}

bool OrphanedJournal::baseFileUnchanged() const
{
    if (replay.header.untitled || !baseStamp.present)
        return false;
    return JournalFormat::stampOf(replay.header.name) == baseStamp;
}

void OrphanedJournal::remove()
{
    QFile::remove(basePath + QStringLiteral(".part"));
    QFile::remove(basePath);
    QFile::remove(journalPath);
}

QList<std::shared_ptr<OrphanedJournal>> findOrphanedJournals(const QString &folder)
{
    QList<std::shared_ptr<OrphanedJournal>> found;
    const QDir dir(folder);
    // A base is written after its journal and deleted before it: one without a journal is
    // what a crash in the middle of a removal left.
    for (const QString &base :
         dir.entryList({QStringLiteral("*.base"), QStringLiteral("*.base.part")}, QDir::Files)) {
        const QString id = base.left(base.indexOf(QLatin1Char('.')));
        if (!dir.exists(id + QStringLiteral(".journal")))
            QFile::remove(dir.filePath(base));
    }
    const QFileInfoList journals = dir.entryInfoList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : journals) {
        auto orphan = std::make_shared<OrphanedJournal>();
        orphan->journalPath = info.absoluteFilePath();
        orphan->basePath = dir.filePath(info.completeBaseName() + QStringLiteral(".base"));
#ifdef Q_OS_UNIX
        orphan->m_lockFd = ::open(QFile::encodeName(orphan->journalPath).constData(), O_RDONLY | O_CLOEXEC);
        if (orphan->m_lockFd < 0)
            continue;
        if (!lockFd(orphan->m_lockFd))
            continue; // its program is still running
#endif
        // Removed while we looked: its document was saved or closed.
        if (!info.exists())
            continue;
        QFile journal(orphan->journalPath);
        QFile base(orphan->basePath);
        if (!journal.open(QIODevice::ReadOnly))
            continue;
        QByteArray baseText;
        orphan->baseReadable = base.open(QIODevice::ReadOnly) &&
                               JournalFormat::parseBaseFile(base.readAll(), &orphan->baseStamp, &baseText);
        orphan->replay = JournalFormat::replay(journal.readAll(), baseText);
        orphan->lastChanged = QFileInfo(orphan->journalPath).lastModified();
        found.append(orphan);
    }
    // In the order the documents were first changed.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a->replay.header.created < b->replay.header.created;
    });
    return found;
}
