#include "core/commands.h"
#include "framefixture.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A save that cannot be done says what failed and why, keeps the document modified and
// leaves every byte already on disk where it was; a save that can be done keeps the file's
// permissions and its symbolic links.
class TestSaveFaults : public QObject
{
    Q_OBJECT

  private slots:
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void saveKeepsPermissionsAndLinks_data();
    void saveKeepsPermissionsAndLinks();
};

namespace
{

const QByteArray Old = QByteArray("<HTML>\r\n") + QByteArray(4000, 'o') + "\r\n</HTML>\r\n";

// Writes beyond a few bytes fail with EFBIG while it lives, as on a full disk.
struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

} // namespace

void TestSaveFaults::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // part of the message's second line
    QTest::addColumn<bool>("oldFileStays");

    QTest::newRow("disk full") << "full" << QString::fromLocal8Bit(strerror(EFBIG)) << true;
    QTest::newRow("folder vanished") << "nofolder" << QString::fromLocal8Bit(strerror(ENOENT)) << false;
    QTest::newRow("file made read-only") << "readonly"
                                         << "The file is read-only." << true;
    QTest::newRow("file replaced by a folder") << "folder"
                                               << "It is a folder, not a file." << false;
    QTest::newRow("file replaced by a named pipe") << "fifo"
                                                   << "It is a named pipe" << false;
    // Root could write there anyway: this one runs as an unprivileged user.
    QTest::newRow("folder made read-only") << "rofolder" << QString::fromLocal8Bit(strerror(EACCES)) << true;
}

void TestSaveFaults::failedSaveLosesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(bool, oldFileStays);

    FrameFixture f;
    const QString folder = f.env.path(QStringLiteral("site"));
    const QString path = f.env.writeFile(QStringLiteral("site/page.html"), Old);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    doc->editor()->replaceSelection(QStringLiteral("new text "));
    const QByteArray newText = doc->editor()->utf8Text();

    if (fault == QLatin1String("nofolder")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (fault == QLatin1String("readonly")) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    } else if (fault == QLatin1String("fifo")) {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (fault == QLatin1String("rofolder")) {
        ::chmod(QFile::encodeName(f.env.root()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
    }

    auto save = [&] {
        const bool saved = doc->save();
        return QByteArray::number(saved) + '\n' + QByteArray::number(doc->editor()->hasUnsavedChanges()) +
               '\n' + f.env.prompts.errors.join(QLatin1Char('|')).toUtf8();
    };
    QByteArray outcome;
    if (fault == QLatin1String("full")) {
        FileSizeLimit limit(1024);
        outcome = save();
    } else if (fault == QLatin1String("rofolder")) {
        outcome = runUnprivileged(save);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    } else {
        outcome = save();
    }

    const QList<QByteArray> parts = outcome.split('\n');
    QCOMPARE(parts.size(), 4); // saved, modified, then the two lines of the one error shown
    QCOMPARE(parts.at(0), QByteArray("0"));
    QCOMPARE(parts.at(1), QByteArray("1")); // the document stays modified
    QCOMPARE(QString::fromUtf8(parts.at(2)),
             QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(path)));
    QVERIFY2(QString::fromUtf8(parts.at(3)).contains(reason), parts.at(3).constData());
    QCOMPARE(doc->editor()->utf8Text(), newText);
    QCOMPARE(doc->fileName(), path);

    // What stands at the path now is left as it is.
    if (fault == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    if (fault == QLatin1String("fifo")) {
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
    if (oldFileStays) {
        QCOMPARE(f.env.readFile(path), Old);
        // Nothing half-written is left beside it either.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("page.html")});
    }
}

void TestSaveFaults::saveKeepsPermissionsAndLinks_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("group-readable file keeps its mode") << "mode";
    QTest::newRow("link to a file in another folder") << "link";
    QTest::newRow("link to a link to a file") << "chain";
}

void TestSaveFaults::saveKeepsPermissionsAndLinks()
{
    QFETCH(QString, layout);
    FrameFixture f;
    const QString target = f.env.writeFile(QStringLiteral("real/page.html"), Old);
    ::chmod(QFile::encodeName(target).constData(), 0640);
    QString opened = target;
    QStringList links;
    if (layout == QLatin1String("link") || layout == QLatin1String("chain")) {
        QDir().mkpath(f.env.path(QStringLiteral("site")));
        links << f.env.path(QStringLiteral("site/page.html"));
        QCOMPARE(::symlink("../real/page.html", QFile::encodeName(links.last()).constData()), 0);
        if (layout == QLatin1String("chain")) {
            links << f.env.path(QStringLiteral("site/alias.html"));
            QCOMPARE(::symlink("page.html", QFile::encodeName(links.last()).constData()), 0);
        }
        opened = links.last();
    }
    DocumentWindow *doc = f.frame->openDocument(opened);
    QVERIFY(doc);
    doc->editor()->replaceSelection(QStringLiteral("new "));
    QVERIFY(doc->save());

    QCOMPARE(f.env.readFile(target), QByteArray("new ") + Old);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    for (const QString &link : std::as_const(links))
        QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
    QCOMPARE(QDir(f.env.path(QStringLiteral("real")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("page.html")});
    QVERIFY(!doc->editor()->hasUnsavedChanges());
}

QTEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
