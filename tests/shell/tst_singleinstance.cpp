/*
 * Checks the single-instance hand-over, in which a start that finds a running program sends it its
 * files and then leaves. The InstanceMessage tests encode an OpenRequest, decode it whole and from
 * every shorter prefix, and feed hand-built frames to the decoder: length, header, file count,
 * each path with its line, then a token. socketPlace checks where instanceSocketPath puts the
 * socket and when it refuses a folder. The other tests start the real program through
 * ProgramWorld, which gives it a private home and runtime folder, and then read its instance
 * messages on standard error. handedFilesOpenInTheFrame instead makes this process the listener
 * through SingleInstance and receiveHandOvers.
 */
#include "framefixture.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <climits>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Lets QTest keep a Status in a data column, as brokenMessages_data does.
Q_DECLARE_METATYPE(InstanceMessage::Status)

namespace
{

QByteArray number(quint32 n)
{
    QByteArray out(4, '\0');
    // Four bytes, most significant first: number(18) is 00 00 00 12.
    qToBigEndian(n, out.data());
    return out;
}

// A whole message around a body written by hand.
QByteArray framed(const QByteArray &body)
{
    // The leading length counts the body only, not its own four bytes; for the smallest whole
    // message, a 14-byte body, the frame is 18 bytes.
    return number(quint32(body.size())) + body;
}

// A four-byte magic value followed by a two-byte big-endian version, 6 bytes in all; by default
// the version is the decoder's own, while header(2) gives one it reports as OtherVersion.
QByteArray header(quint16 version = InstanceMessage::Version)
{
    QByteArray out = number(0x514D494E);
    QByteArray v(2, '\0');
    qToBigEndian(version, v.data());
    return out + v;
}

// A private world for real programs: their own settings, runtime folder and log of the
// instance socket, on the offscreen platform with the hand-over turned on.
struct ProgramWorld {
    QTemporaryDir home;
    // QTemporaryDir creates its folder with mode 0700.
    QTemporaryDir runtime; // made private (0700), as XDG_RUNTIME_DIR must be

    QProcessEnvironment environment() const
    {
        // HOME and the XDG config, data and cache folders are all pointed inside home, so the
        // program uses none of the settings of whoever runs the test. Debug output is off except
        // for the instance category's info messages, which the tests search on standard error. The
        // startup report variable is removed so that only start() can turn it on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(QLatin1String(var), home.filePath(QLatin1String(var)));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLMERE_SINGLE_INSTANCE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;quillmere.instance.info=true"));
        env.remove(QStringLiteral("QUILLMERE_STARTUP_REPORT"));
        return env;
    }
    // The socket the programs use: the same display (offscreen) as this test.
    QString socketPath() const { return instanceSocketPath(runtime.path(), QDir::tempPath(), currentDisplayKey()); }
    // Returns the file's full name, or an empty string when the file cannot be opened or fully
    // written; a subfolder must exist first, as sub does in handOverBetweenTwoPrograms.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(home.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return f.fileName();
    }
    // reportFirstPaint turns on the report whose "first paint: " line the tests read from standard
    // output; the working directory is home, so relative names such as a.html resolve there.
    void start(QProcess &p, const QStringList &arguments, bool reportFirstPaint = false) const
    {
        QProcessEnvironment env = environment();
        if (reportFirstPaint)
            env.insert(QStringLiteral("QUILLMERE_STARTUP_REPORT"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(QStringLiteral(QUILLMERE_PROGRAM), arguments);
    }
};

// A socket file that nobody listens to, as a program killed while running leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Because address is zeroed, a name shorter than sun_path keeps a closing zero byte; longer
    // names are refused.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Binding creates the socket file; closing without listening leaves that file with no
    // listener, so connections to it are refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

  private slots:
    void messageRoundTrip_data();
    void messageRoundTrip();
    void brokenMessages_data();
    void brokenMessages();
    void socketPlace();
    void handOverBetweenTwoPrograms();
    void handedFilesOpenInTheFrame();
    void staleSocketIsTakenOver();
    void silentProgramDoesNotBlockAStart();
};

void TestSingleInstance::messageRoundTrip_data()
{
    QTest::addColumn<OpenRequest>("request");
    // An empty request, with no files and no token, must still round-trip.
    QTest::newRow("nothing: bring the window up") << OpenRequest{};
    QTest::newRow("files and lines") << OpenRequest{
        {{QStringLiteral("/home/u/a.html"), 0}, {QStringLiteral("/home/u/b c.htm"), 12}, {QStringLiteral("/x"), INT_MAX}},
        QByteArray("launcher-token_123")};
    // Accented letters and a character outside the Basic Multilingual Plane must come back
    // unchanged.
    QTest::newRow("names beyond ASCII") << OpenRequest{
        {{QStringLiteral("/tmp/modèles/été ✓.html"), 3}, {QStringLiteral("/tmp/\U0001F600.html"), 1}}, {}};
}

void TestSingleInstance::messageRoundTrip()
{
    QFETCH(OpenRequest, request);
    // encode gives the whole frame, length included, which decode takes back in one call.
    const QByteArray message = InstanceMessage::encode(request);
    OpenRequest read;
    // Every prefix from empty up to one byte short is Incomplete rather than Invalid, so a reader
    // can call decode again as more bytes arrive.
    QCOMPARE(InstanceMessage::decode(message, &read), InstanceMessage::Status::Complete);
    QCOMPARE(read, request);
    // Arriving in pieces: every shorter prefix waits for the rest.
    for (qsizetype n = 0; n < message.size(); ++n)
        QCOMPARE(InstanceMessage::decode(message.left(n), &read), InstanceMessage::Status::Incomplete);
}

void TestSingleInstance::brokenMessages_data()
{
    using S = InstanceMessage::Status;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<S>("status");

    // A file count of 0 followed by a token length of 0, the least a body can carry after the
    // header.
    const QByteArray noFiles = number(0) + number(0);
    QTest::newRow("smallest whole message") << framed(header() + noFiles) << S::Complete;
    // The magic value differs; the version bytes are 01 01.
    QTest::newRow("other magic") << framed(number(0x12345678) + QByteArray(2, '\1') + noFiles) << S::Invalid;
    // A different version is reported before the body is read, so text that is no valid body still
    // gives OtherVersion.
    QTest::newRow("later version") << framed(header(2) + QByteArray("anything")) << S::OtherVersion;
    // Only the four length bytes are given: a length one past MaxBytes is Invalid at once, without
    // waiting for a body.
    QTest::newRow("length over the limit") << number(InstanceMessage::MaxBytes + 1) << S::Invalid;
    // The length says the body is whole at 5 bytes, one short of a header, so the result is
    // Invalid rather than Incomplete.
    QTest::newRow("body ends inside the header") << framed(header().left(5)) << S::Invalid;
    QTest::newRow("more files than it holds") << framed(header() + number(3) + number(1) + "a" + number(0))
                                              << S::Invalid;
    QTest::newRow("count over the limit") << framed(header() + number(0xFFFFFFFF)) << S::Invalid;
    QTest::newRow("path longer than the body") << framed(header() + number(1) + number(1000) + "abc") << S::Invalid;
    QTest::newRow("empty path") << framed(header() + number(1) + number(0) + number(4) + number(0)) << S::Invalid;
    // 0x80000000 is one past INT_MAX.
    QTest::newRow("line beyond int") << framed(header() + number(1) + number(1) + "a" + number(0x80000000) + number(0))
                                     << S::Invalid;
    QTest::newRow("token longer than the body") << framed(header() + number(0) + number(9) + "abc") << S::Invalid;
    // One byte after an otherwise whole body.
    QTest::newRow("bytes after the token") << framed(header() + noFiles + "x") << S::Invalid;
}

void TestSingleInstance::brokenMessages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(InstanceMessage::Status, status);
    // read starts out non-empty, so a decode that fails or waits can be seen to leave it
    // unchanged.
    OpenRequest read{{{QStringLiteral("untouched"), 1}}, {}};
    const OpenRequest before = read;
    QCOMPARE(InstanceMessage::decode(bytes, &read), status);
    if (status != InstanceMessage::Status::Complete)
        QCOMPARE(read, before);
}

void TestSingleInstance::socketPlace()
{
    QTemporaryDir runtime, temp;
    // The fallback folder lives under the temp path and is named with the effective uid.
    const QString uidFolder = temp.filePath(QStringLiteral("quillmere-%1").arg(::geteuid()));
    const QString key = QStringLiteral("xcb|:0");

    // In the runtime folder; one name per display, the same for the same display.
    const QString inRuntime = instanceSocketPath(runtime.path(), temp.path(), key);
    // The QTemporaryDir runtime folder is 0700, so it is used directly and the fallback folder is
    // never made.
    QCOMPARE(QFileInfo(inRuntime).absolutePath(), runtime.path());
    QVERIFY(QFileInfo(inRuntime).fileName().startsWith(QLatin1String("quillmere-")));
    QCOMPARE(instanceSocketPath(runtime.path(), temp.path(), key), inRuntime);
    QVERIFY(instanceSocketPath(runtime.path(), temp.path(), QStringLiteral("xcb|:1")) != inRuntime);
    QVERIFY(instanceSocketPath(runtime.path(), temp.path(), QStringLiteral("wayland|wayland-0")) != inRuntime);
    QVERIFY(!QFileInfo::exists(uidFolder));

    // Without a runtime folder, or with one others may enter: a private folder of our own.
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
    // An empty runtime path, the runtime folder now at 0755, and a missing one all fall back to
    // the per-user folder. That folder is created 0700, and the socket keeps the file name it
    // would have in the runtime folder.
    for (const QString &runtimeDir : {QString(), runtime.path(), runtime.filePath(QStringLiteral("missing"))}) {
        const QString path = instanceSocketPath(runtimeDir, temp.path(), key);
        QCOMPARE(QFileInfo(path).absolutePath(), uidFolder);
        QCOMPARE(QFileInfo(path).fileName(), QFileInfo(inRuntime).fileName());
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(uidFolder).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
    }

    // That folder opened to others, or a link put in its place, is never used.
    QVERIFY(::chmod(QFile::encodeName(uidFolder).constData(), 0777) == 0);
    // Once the fallback folder is open to everyone, an empty path is returned instead of a socket
    // there.
    QCOMPARE(instanceSocketPath(QString(), temp.path(), key), QString());
    QVERIFY(QDir(uidFolder).removeRecursively());
    QVERIFY(QFile::link(runtime.path(), uidFolder));
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    // A symbolic link standing as the fallback folder is refused even though the folder it points
    // to is now 0700.
    QCOMPARE(instanceSocketPath(QString(), temp.path(), key), QString());
}

void TestSingleInstance::handOverBetweenTwoPrograms()
{
    ProgramWorld world;
    QVERIFY(world.home.isValid() && world.runtime.isValid());
    const QString first = world.write(QStringLiteral("first.html"), "<P>one</P>\n");
    QVERIFY(QDir(world.home.path()).mkdir(QStringLiteral("sub")));
    const QString second = world.write(QStringLiteral("sub/second.html"), "1\n2\n3\n4\n");
    const QString third = world.write(QStringLiteral("third.html"), "x\n");

    QProcess running;
    world.start(running, {first});
    QByteArray log;
    // Standard error is read as it arrives; keeping it in log lets each wait search everything
    // seen so far, including text read during an earlier wait.
    auto grow = [&] {
        log += running.readAllStandardError();
        return log;
    };
    // The first program must be listening and ready for handed files before the second starts.
    QTRY_VERIFY_WITH_TIMEOUT(grow().contains("listening on " + QFile::encodeName(world.socketPath())), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(grow().contains("handed files open in the frame from now on"), 60000);

    // The second start names a file relative to its own folder and a line: it leaves at once,
    // and the running program opens that file.
    QProcess starter;
    QProcessEnvironment env = world.environment();
    starter.setProcessEnvironment(env);
    starter.setWorkingDirectory(world.home.filePath(QStringLiteral("sub")));
    starter.start(QStringLiteral(QUILLMERE_PROGRAM), {QStringLiteral("+3"), QStringLiteral("second.html")});
    QVERIFY2(starter.waitForFinished(30000), "the second start kept running");
    QCOMPARE(starter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(starter.exitCode(), 0);
    QVERIFY2(starter.readAllStandardError().contains("handed 1 files over"), "the second start did not hand over");
    QTRY_VERIFY_WITH_TIMEOUT(grow().contains("received " + QFile::encodeName(second) + ", line 3"), 30000);

    // --new-instance starts a program of its own (it reports its first paint and leaves), and
    // the running one gets nothing.
    QProcess separate;
    world.start(separate, {QStringLiteral("--new-instance"), third}, true);
    QVERIFY(separate.waitForFinished(60000));
    QCOMPARE(separate.exitCode(), 0);
    QVERIFY(separate.readAllStandardOutput().startsWith("first paint: "));
    // The pause gives a stray hand-over time to reach the running program's log before the check
    // that third.html never shows up.
    QTest::qWait(200);
    QVERIFY(!grow().contains("third.html"));

    // The first program must still be running after all this; kill ends it, since it never leaves
    // on its own.
    QCOMPARE(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished();
}

void TestSingleInstance::handedFilesOpenInTheFrame()
{
    // This process is the running program; a real start hands it two files, one with a line.
    FrameFixture f;
    ProgramWorld world;
    const QString a = world.write(QStringLiteral("a.html"), "l1\nl2\nl3\nl4\nl5\n");
    const QString b = world.write(QStringLiteral("b.html"), "<P>b</P>\n");
    // A new document first, so the two handed files land at positions 1 and 2.
    f.frame->newDocument();
    SingleInstance instance;
    // Listening means no other program held the socket, so this process receives the starts.
    QCOMPARE(instance.start(world.socketPath(), {}), SingleInstance::Outcome::Listening);
    receiveHandOvers(instance, f.frame);

    QProcess starter;
    QSignalSpy finished(&starter, &QProcess::finished);
    world.start(starter, {QStringLiteral("a.html:4"), QStringLiteral("b.html")});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(starter.exitCode(), 0);

    QTRY_COMPARE(f.frame->documentCount(), 3);
    const QList<DocumentWindow *> docs = f.frame->documents();
    QCOMPARE(docs.at(1)->fileName(), a);
    QCOMPARE(docs.at(1)->editor()->caretLine(), 3);
    QCOMPARE(docs.at(2)->fileName(), b);
    QCOMPARE(docs.at(2)->editor()->caretLine(), 0);
    // The last handed file becomes the active document.
    QCOMPARE(f.frame->activeDocument(), docs.at(2));
    QVERIFY(f.env.prompts.errors.isEmpty());

    // A file that cannot be read is reported by the running program; the start still leaves.
    QProcess another;
    // The starter still exits with 0; the error appears among this process's prompts, and no
    // document is added.
    world.start(another, {QStringLiteral("missing.html")});
    QTRY_COMPARE_WITH_TIMEOUT(another.state(), QProcess::NotRunning, 30000);
    QCOMPARE(another.exitCode(), 0);
    QTRY_COMPARE(f.env.prompts.errors.size(), 1);
    QCOMPARE(f.frame->documentCount(), 3);

    // Once the frame is gone nobody listens any more.
    delete f.frame.data();
    QVERIFY(!QFileInfo::exists(world.socketPath()));
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    ProgramWorld world;
    // A leftover socket file with no listener does not stop the start: the program logs that it
    // listens on that same path, then paints.
    QVERIFY(makeStaleSocket(world.socketPath()));
    QProcess p;
    world.start(p, {}, true);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains("listening on " + QFile::encodeName(world.socketPath())), err.constData());
    QVERIFY(p.readAllStandardOutput().startsWith("first paint: "));
}

void TestSingleInstance::silentProgramDoesNotBlockAStart()
{
    // Something listens on the socket and never answers, as a program that hangs: the start
    // waits for its time-out, then runs on its own without taking the socket.
    ProgramWorld world;
    // This server listens but never reads or answers.
    QLocalServer silent;
    QVERIFY(silent.listen(world.socketPath()));
    QProcess p;
    world.start(p, {}, true);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains("did not take the files: starting on its own"), err.constData());
    // The start neither removes nor replaces the socket: it never logs listening, and this server
    // still listens afterwards.
    QVERIFY(!err.contains("listening on"));
    QVERIFY(p.readAllStandardOutput().startsWith("first paint: "));
    QVERIFY(silent.isListening());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
