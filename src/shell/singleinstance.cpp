/*
 * Gives each user and display one running program that takes over the files of later starts
 * through a local socket. A start derives the socket path from the display key; start() then
 * either sends an encoded OpenRequest to the listener there and waits for a one-byte answer, or
 * becomes the listener itself. The listener peeks at each connection until decode() sees a whole
 * message, answers it, and passes the request to the receiver through the event loop; requests
 * that arrive before setReceiver() wait in m_waiting. The message is a 32-bit big-endian length
 * followed by a body that Reader walks, checking every length.
 */
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

#include <climits>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// QtWarningMsg keeps the info messages below hidden unless logging rules enable this category.
Q_LOGGING_CATEGORY(lcInstance, "quillmere.instance", QtWarningMsg)

namespace
{

constexpr quint32 Magic = 0x514D494E; // "QMIN"
// The file count is checked against this before any file is read, so a large count cannot drive a
// long loop.
constexpr quint32 MaxFiles = 100000;
// A connection that never sends a whole message is dropped after this long.
constexpr int ConnectionTimeoutMs = 5000;

// Numbers are big-endian, which is what decode() reads back.
void appendNumber(QByteArray &out, quint32 n)
{
    uchar bytes[4];
    qToBigEndian(n, bytes);
    out.append(reinterpret_cast<const char *>(bytes), 4);
}

// Reads the body of a message, every length checked against what is left.
class Reader
{
  public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool number(quint32 *n)
    {
        // The subtraction cannot go negative, because m_at only moves forward after a check like
        // this one.
        if (m_bytes.size() - m_at < 4)
            return false;
        *n = qFromBigEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return true;
    }
    bool shortNumber(quint16 *n)
    {
        if (m_bytes.size() - m_at < 2)
            return false;
        *n = qFromBigEndian<quint16>(m_bytes.data() + m_at);
        m_at += 2;
        return true;
    }
    bool bytes(QByteArray *out)
    {
        quint32 length = 0;
        // The comparison is done in qsizetype, so a huge length cannot wrap. With 10 bytes left, a
        // length of 12 fails here.
        if (!number(&length) || qsizetype(length) > m_bytes.size() - m_at)
            return false;
        *out = m_bytes.sliced(m_at, length).toByteArray();
        m_at += length;
        return true;
    }
    // decode() uses this to reject bytes after the token.
    bool atEnd() const { return m_at == m_bytes.size(); }

  private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

bool isPrivateFolderOfMine(const QString &path)
{
    struct stat st;
    // lstat does not follow links, so a symbolic link to a folder fails the S_ISDIR test.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // The folder must belong to the effective user and give no rights to group or others: mode
    // 0700 passes, 0755 fails.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

namespace InstanceMessage
{

QByteArray encode(const OpenRequest &request, quint16 version)
{
    QByteArray body;
    appendNumber(body, Magic);
    uchar v[2];
    qToBigEndian(version, v);
    body.append(reinterpret_cast<const char *>(v), 2);
    appendNumber(body, quint32(request.files.size()));
    for (const FileToOpen &file : request.files) {
        const QByteArray path = file.path.toUtf8();
        appendNumber(body, quint32(path.size()));
        body.append(path);
        // Negative lines are sent as 0, which openFiles treats as no line.
        appendNumber(body, quint32(qMax(0, file.line)));
    }
    appendNumber(body, quint32(request.activationToken.size()));
    body.append(request.activationToken);
    QByteArray message;
    // The length prefix counts the body only, not itself.
    appendNumber(message, quint32(body.size()));
    return message + body;
}

Status decode(const QByteArray &bytes, OpenRequest *request)
{
    if (bytes.size() < 4)
        return Status::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    // An announced length above MaxBytes is rejected at once rather than waited for.
    if (length > quint32(MaxBytes))
        return Status::Invalid;
    // E.g. a prefix of 24 with only 20 body bytes received is Incomplete.
    if (bytes.size() - 4 < qsizetype(length))
        return Status::Incomplete;
    // Only the announced body is read, so bytes after the message do not count against it.
    Reader in(QByteArrayView(bytes).sliced(4, length));
    quint32 magic = 0;
    quint16 version = 0;
    if (!in.number(&magic) || magic != Magic || !in.shortNumber(&version))
        return Status::Invalid;
    // The magic number is checked first, so foreign data is Invalid rather than OtherVersion.
    if (version != Version)
        return Status::OtherVersion;
    quint32 count = 0;
    if (!in.number(&count) || count > MaxFiles)
        return Status::Invalid;
    OpenRequest read;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray path;
        quint32 line = 0;
        // Lines above INT_MAX are rejected because they are stored as int.
        if (!in.bytes(&path) || path.isEmpty() || !in.number(&line) || line > quint32(INT_MAX))
            return Status::Invalid;
        read.files << FileToOpen{QString::fromUtf8(path), int(line)};
    }
    // The token must end exactly at the body's end.
    if (!in.bytes(&read.activationToken) || !in.atEnd())
        return Status::Invalid;
    *request = read;
    return Status::Complete;
}

} // namespace InstanceMessage

QString instanceSocketPath(const QString &runtimeDir, const QString &tempDir, const QString &displayKey)
{
    // Takes the first 16 hex digits of the SHA-256 of the display key, so each display gets its
    // own short name.
    const QString name = QStringLiteral("quillmere-") +
                         QString::fromLatin1(
                             QCryptographicHash::hash(displayKey.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    if (isPrivateFolderOfMine(runtimeDir))
        return QDir(runtimeDir).filePath(name);
    // Without a runtime folder: a folder of our own in the shared temporary one. One that is
    // there already and not ours alone (made by someone else, or open to others) is never used.
    const QString folder = QDir(tempDir).filePath(QStringLiteral("quillmere-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (!isPrivateFolderOfMine(folder)) {
        qCWarning(lcInstance, "%s is not private to this user: every start runs on its own", qPrintable(folder));
        // An empty path makes start() return Alone.
        return QString();
    }
    return QDir(folder).filePath(name);
}

QString currentDisplayKey()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb")) {
        display = qEnvironmentVariable("DISPLAY");
        // ":0" and ":0.0" are the same display.
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    // E.g. "xcb|:0"; on platforms other than X11 and Wayland the display part is empty.
    return platform + QLatin1Char('|') + display;
}

bool singleInstanceWanted(bool newInstanceAsked)
{
    if (newInstanceAsked)
        return false;
    const QByteArray forced = qgetenv("QUILLMERE_SINGLE_INSTANCE");
    // Only exactly "0" or "1" overrides; any other value falls through to the platform check.
    if (forced == "0" || forced == "1")
        return forced == "1";
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    stop();
}

SingleInstance::Outcome SingleInstance::start(const QString &socketPath, const OpenRequest &request,
                                              int answerTimeoutMs)
{
    if (socketPath.isEmpty())
        return Outcome::Alone;
    // Two starts at the same moment: the second asks once the first listens.
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    // The lock is held until this function returns, listen included. A failed tryLock does not
    // stop the start.
    if (!lock.tryLock(answerTimeoutMs + 3000))
        qCInfo(lcInstance, "the start-up lock stays taken: going on without it");

    // One deadline bounds the writing and the waiting for the answer together.
    const QDeadlineTimer deadline(answerTimeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(answerTimeoutMs)) {
        socket.write(InstanceMessage::encode(request));
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        }
        char answer = 0;
        // Waits until a byte arrives, the peer disconnects, or the deadline passes.
        while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState &&
               socket.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        // getChar fails when nothing arrived, which also leads to Alone.
        if (socket.getChar(&answer) && answer == InstanceMessage::Accepted) {
            qCInfo(lcInstance, "handed %d files over on %s", int(request.files.size()), qPrintable(socketPath));
            return Outcome::HandedOver;
        }
        // A program that hangs or speaks another version keeps its socket; this one runs
        // beside it without serving.
        qCInfo(lcInstance, "the program on %s did not take the files: starting on its own", qPrintable(socketPath));
        return Outcome::Alone;
    }
    // Errors other than these two, such as a timeout, leave the socket where it is.
    if (socket.error() != QLocalSocket::ServerNotFoundError && socket.error() != QLocalSocket::ConnectionRefusedError) {
        qCInfo(lcInstance, "cannot reach %s (%s): starting on its own", qPrintable(socketPath),
               qPrintable(socket.errorString()));
        return Outcome::Alone;
    }

    // Nobody listens: a socket left there by a program that ended without closing it goes.
    m_server = new QLocalServer(this);
    // UserAccessOption limits access to the socket to this user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The connect attempt already found no listener, so an address in use is a stale socket: it is
    // removed and listen is tried once more.
    if (!m_server->listen(socketPath) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(socketPath);
        m_server->listen(socketPath);
    }
    if (!m_server->isListening()) {
        qCWarning(lcInstance, "cannot listen on %s: %s", qPrintable(socketPath), qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return Outcome::Alone;
    }
    // m_path is set only when listening succeeds.
    m_path = socketPath;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    qCInfo(lcInstance, "listening on %s", qPrintable(socketPath));
    return Outcome::Listening;
}

void SingleInstance::setReceiver(std::function<void(const OpenRequest &)> receiver)
{
    m_receiver = std::move(receiver);
    // m_waiting is emptied before delivering; if the new receiver is empty, deliver() queues the
    // requests again.
    const QList<OpenRequest> waiting = std::exchange(m_waiting, {});
    for (const OpenRequest &request : waiting)
        deliver(request);
}

void SingleInstance::stop()
{
    if (!m_server)
        return;
    m_server->close(); // removes the socket
    delete m_server;
    m_server = nullptr;
    // Deliveries that were already scheduled after this point land in m_waiting.
    m_receiver = nullptr;
}

void SingleInstance::acceptConnections()
{
    // Drains every pending connection. The null check covers a server that stop() has already
    // deleted.
    while (QLocalSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
        // Parented to this object, the sockets go away with the instance.
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The socket is the timer's context, so the timer is dropped if the socket is deleted
        // first.
        QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        // Data may already be buffered before readyRead is connected.
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    // The bytes read so far wait in the socket until the message is whole.
    const QByteArray bytes = socket->peek(InstanceMessage::MaxBytes + 5);
    OpenRequest request;
    switch (InstanceMessage::decode(bytes, &request)) {
    case InstanceMessage::Status::Incomplete:
        return;
    case InstanceMessage::Status::Invalid:
        qCWarning(lcInstance, "dropped a message that is not one of ours");
        socket->abort();
        return;
    case InstanceMessage::Status::OtherVersion:
        // Drains the message, then answers NotUnderstood so the sender runs on its own.
        socket->readAll();
        socket->putChar(InstanceMessage::NotUnderstood);
        socket->disconnectFromServer();
        return;
    case InstanceMessage::Status::Complete:
        break;
    }
    // Consumes the message that peek left in the socket.
    socket->readAll();
    socket->putChar(InstanceMessage::Accepted);
    // A start that gave up waiting has closed its end and opens the files itself.
    if (!socket->waitForBytesWritten(500) || socket->state() != QLocalSocket::ConnectedState) {
        qCInfo(lcInstance, "the start that sent %d files is gone", int(request.files.size()));
        socket->abort();
        return;
    }
    socket->disconnectFromServer();
    // Opening may ask questions (a file that cannot be read): not from inside the socket's signal.
    QTimer::singleShot(0, this, [this, request] { deliver(request); });
}

void SingleInstance::deliver(const OpenRequest &request)
{
    // Without a receiver, the request waits until setReceiver().
    if (m_receiver)
        m_receiver(request);
    else
        m_waiting << request;
}
