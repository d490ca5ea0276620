#pragma once

#include "shell/commandline.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

#include <functional>

class QLocalServer;
class QLocalSocket;

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

// What a new start hands to the program already running for the same user and display.
struct OpenRequest
{
    QList<FileToOpen> files;    // absolute paths
    QByteArray activationToken; // the launcher's token for raising a window, when it gave one

    bool operator==(const OpenRequest &other) const
    {
        return files == other.files && activationToken == other.activationToken;
    }
};

// The message on the instance socket: a 32-bit length, then the body (a magic number, the
// version, the files with their lines, the token). The running program answers one byte.
namespace InstanceMessage
{
inline constexpr quint16 Version = 1;
inline constexpr char Accepted = 'K';       // the files will be opened
inline constexpr char NotUnderstood = 'V'; // another version: the new start runs on its own
inline constexpr int MaxBytes = 4 * 1024 * 1024;

QByteArray encode(const OpenRequest &request, quint16 version = Version);

enum class Status {
    Complete,    // request holds the message
    Incomplete,  // more bytes are needed
    OtherVersion,
    Invalid      // not a message of ours: drop the connection
};
// Reads the message at the start of bytes.
Status decode(const QByteArray &bytes, OpenRequest *request);
} // namespace InstanceMessage

// The socket's path for this user and display: in runtimeDir (XDG_RUNTIME_DIR) when it is a
// folder of this user's, else in a folder "quillmere-<uid>" under tempDir, made private to the
// user if missing. Empty when that folder is not this user's alone (nothing is shared then).
QString instanceSocketPath(const QString &runtimeDir, const QString &tempDir, const QString &displayKey);

// The running application's display: the platform and the display it talks to.
QString currentDisplayKey();

// Whether this start should look for a running program and serve later ones. Not with
// --new-instance, and not on the offscreen and minimal platforms, where nobody sees a window
// (tests and benchmarks start many programs there at once); QUILLMERE_SINGLE_INSTANCE=1 or =0
// overrides the platform.
bool singleInstanceWanted(bool newInstanceAsked);

// One running program per user and display: a start first offers its files to the running
// one, and when there is none it listens for the starts after it.
class SingleInstance : public QObject
{
    Q_OBJECT

  public:
    enum class Outcome {
        HandedOver, // the running program took the files: this one leaves
        Listening,  // none runs: this one serves the next starts
        Alone       // runs without serving (no socket place, or the running one did not answer)
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Offers the request on socketPath, waiting at most answerTimeoutMs for an answer; a socket
    // that nobody listens to is removed and taken over. The running program answers once its
    // window is up, which on a busy machine can take seconds.
    Outcome start(const QString &socketPath, const OpenRequest &request, int answerTimeoutMs = 5000);
    QString socketPath() const { return m_path; }

    // Requests go to receiver once it is set (later, from the event loop); those that came
    // before wait for it.
    void setReceiver(std::function<void(const OpenRequest &)> receiver);
    // Stops listening (the window that received the files is going away).
    void stop();

  private:
    void acceptConnections();
    void readFrom(QLocalSocket *socket);
    void deliver(const OpenRequest &request);

    QString m_path;
    QLocalServer *m_server = nullptr;
    std::function<void(const OpenRequest &)> m_receiver;
    QList<OpenRequest> m_waiting;
};
