/*
 * Runs real saves through a FrameFixture frame under broken conditions and checks what the user
 * and the disk see afterwards. failedSaveLosesNothing sets up one broken condition per data row: a
 * file size limit, a removed folder, changed permissions, a folder or named pipe in the file's
 * place, or a hard link. It then saves and packs the result, the modified flag and the error
 * prompts into one QByteArray, the same form runUnprivileged hands back.
 * saveKeepsPermissionsAndLinks checks a save that works through symbolic and hard links.
 * killedSaveLeavesNothingBehind kills a save in a forked child and checks that the hidden file it
 * leaves behind is cleared later.
 */
#include "core/commands.h"
#include "document/documentfile.h"
#include "filesizelimit.h"
#include "framefixture.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A save that cannot be done says what failed and why, keeps the document modified and
// leaves every byte already on disk where it was; a save that can be done keeps the file's
// permissions and its symbolic links.
class TestSaveFaults : public QObject
{
    Q_OBJECT

  private slots:
    // QTest runs each of these slots once per row added by its _data slot.
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void saveKeepsPermissionsAndLinks_data();
    void saveKeepsPermissionsAndLinks();
    void killedSaveLeavesNothingBehind_data();
    void killedSaveLeavesNothingBehind();
};

namespace
{

// Old is 8 + 4000 + 11 = 4019 bytes, well beyond the 1024-byte file size limits used below, so
// writing it or anything longer is cut off by them; its CRLF line ends must come back byte for
// byte in every comparison.
const QByteArray Old = QByteArray("<HTML>\r\n") + QByteArray(4000, 'o') + "\r\n</HTML>\r\n";

// Saves text over path in a child process that the system kills part-way through writing
// (beyond 1 KB a write raises SIGXFSZ, whose default ends the process), as a crash would.
// True when it died that way.
bool saveKilledHalfWay(const QString &path, const QByteArray &text)
{
    // The save runs in the child and the parent only waits, so the kill ends the child and never
    // this test process.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The signal's default action may write a core; a zero core limit keeps that from
        // happening.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        // With the limit at 1024 bytes, a write that would take the file past 1024 bytes raises
        // SIGXFSZ, so saving "killed " plus Old (4026 bytes) stops part-way.
        rlimit small{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // A forked child inherits signal dispositions, so the default is set again in case this
        // process ignores or handles SIGXFSZ; only the default ends the child.
        std::signal(SIGXFSZ, SIG_DFL);
        TextFormat format;
        QString error;
        // If the save returns instead of dying, _exit(0) ends the child normally, which the parent
        // reports as false; _exit skips the atexit handlers inherited from the test process.
        saveDocumentFile(path, text, &format, &error);
        ::_exit(0);
    }
    int status = 0;
    // False when fork failed (pid -1), when waiting failed, or when the child ended any way other
    // than by SIGXFSZ.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

QStringList folderEntries(const QString &folder)
{
    // Hidden entries are included so the dot-prefixed file of a killed save shows up; sorting by
    // name puts it before page.html, because '.' sorts before letters, and the check on
    // left.first() relies on that.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void TestSaveFaults::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // part of the message's second line
    // reason is matched as a substring of the error's second line; oldFileStays is false where the
    // row removes or replaces page.html.
    QTest::addColumn<bool>("oldFileStays");

    // The size limit below makes the write fail with EFBIG, so the expected reason is the system's
    // own text for EFBIG in the local encoding.
    QTest::newRow("disk full") << "full" << QString::fromLocal8Bit(strerror(EFBIG)) << true;
    // A file with a second name is written in place, after a copy of its old content.
    QTest::newRow("disk full, file with a second name")
        << "full linked" << QString::fromLocal8Bit(strerror(EFBIG)) << true;
    // The limit for this row leaves room for a copy of Old but not for the new text, so the save
    // fails after the copy is made, while the file is being rewritten in place.
    QTest::newRow("disk full half-way, file with a second name")
        << "half linked" << QString::fromLocal8Bit(strerror(EFBIG)) << true;
    // Removing the folder removes the old file with it, hence false.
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
    // replaceSelection puts the text at the start of the freshly opened page, as
    // saveKeepsPermissionsAndLinks shows, which makes the document modified; newText is kept to
    // prove that a failed save leaves the editor's text alone.
    const QByteArray newText = doc->editor()->utf8Text();

    // alias lies outside site, so the check that site holds only page.html does not see it.
    const QString alias = f.env.path(QStringLiteral("alias.html"));
    if (fault.endsWith(QLatin1String(" linked")))
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(alias).constData()), 0);
    if (fault == QLatin1String("nofolder")) {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (fault == QLatin1String("readonly")) {
        // Owner and group may read; nobody has a write bit.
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

    // The result is the saved flag, the modified flag, then the error prompts joined by '|'; an
    // error message of two lines adds two newline-separated parts, which the size check of 4 below
    // counts. A lambda lets the rofolder row run the same save through runUnprivileged.
    auto save = [&] {
        const bool saved = doc->save();
        return QByteArray::number(saved) + '\n' + QByteArray::number(doc->editor()->hasUnsavedChanges()) +
               '\n' + f.env.prompts.errors.join(QLatin1Char('|')).toUtf8();
    };
    QByteArray outcome;
    if (fault == QLatin1String("full") || fault == QLatin1String("full linked")) {
        // Declared inside the block, so the limit object ends with the block, right after the
        // save.
        FileSizeLimit limit(1024);
        outcome = save();
    } else if (fault == QLatin1String("half linked")) {
        // With Old at 4019 bytes the limit is 4023: a copy of Old fits, but "new text " plus Old
        // (4028 bytes) does not.
        FileSizeLimit limit(rlim_t(Old.size() + 4)); // room for the copy, not for the new text
        outcome = save();
    } else if (fault == QLatin1String("rofolder")) {
        // After the unprivileged save the folder gets its 0755 mode back.
        outcome = runUnprivileged(save);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    } else {
        outcome = save();
    }

    const QList<QByteArray> parts = outcome.split('\n');
    QCOMPARE(parts.size(), 4); // saved, modified, then the two lines of the one error shown
    QCOMPARE(parts.at(0), QByteArray("0"));
    QCOMPARE(parts.at(1), QByteArray("1")); // the document stays modified
    // The first line of the one error names the path with native separators, whatever the fault.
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
    // Both the content and the folder listing are checked, so neither a cut-short page.html nor a
    // leftover temporary file can pass.
    if (oldFileStays) {
        QCOMPARE(f.env.readFile(path), Old);
        // Nothing half-written is left beside it either.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("page.html")});
    }
    // The second name must still show Old in full; an equal size shows that the failed in-place
    // write did not leave the shared file shortened or lengthened.
    if (fault.endsWith(QLatin1String(" linked"))) {
        QCOMPARE(f.env.readFile(alias), Old);
        QCOMPARE(QFileInfo(alias).size(), Old.size());
    }
}

void TestSaveFaults::saveKeepsPermissionsAndLinks_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("group-readable file keeps its mode") << "mode";
    QTest::newRow("link to a file in another folder") << "link";
    QTest::newRow("link to a link to a file") << "chain";
    // Renaming a new file into place would leave the other name with the old text.
    QTest::newRow("file with a second name (hard link)") << "hard";
}

void TestSaveFaults::saveKeepsPermissionsAndLinks()
{
    QFETCH(QString, layout);
    FrameFixture f;
    // target is the real file, given mode 0640, so a save that recreated it with a default mode
    // would fail the mode check below.
    const QString target = f.env.writeFile(QStringLiteral("real/page.html"), Old);
    ::chmod(QFile::encodeName(target).constData(), 0640);
    QString opened = target;
    QStringList links;
    if (layout == QLatin1String("link") || layout == QLatin1String("chain")) {
        QDir().mkpath(f.env.path(QStringLiteral("site")));
        links << f.env.path(QStringLiteral("site/page.html"));
        // A relative link resolved from site; the chain row adds alias.html pointing at page.html
        // in the same folder, so the opened name is two links away from target.
        QCOMPARE(::symlink("../real/page.html", QFile::encodeName(links.last()).constData()), 0);
        if (layout == QLatin1String("chain")) {
            links << f.env.path(QStringLiteral("site/alias.html"));
            QCOMPARE(::symlink("page.html", QFile::encodeName(links.last()).constData()), 0);
        }
        opened = links.last();
    }
    const QString alias = f.env.path(QStringLiteral("alias.html"));
    if (layout == QLatin1String("hard"))
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(alias).constData()), 0);
    struct stat before;
    // stat follows links, so before describes target itself; its inode is compared after the save
    // in the hard row.
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
    DocumentWindow *doc = f.frame->openDocument(opened);
    QVERIFY(doc);
    doc->editor()->replaceSelection(QStringLiteral("new "));
    QVERIFY(doc->save());

    // target, not a link, holds the new text, so the save wrote through the links.
    QCOMPARE(f.env.readFile(target), QByteArray("new ") + Old);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    // 07777 keeps the setuid, setgid and sticky bits as well as the permissions, so only exactly
    // 0640 passes.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    // Each link must still be a link; a save that put a plain file in a link's place fails here.
    for (const QString &link : std::as_const(links))
        QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
    // real holds only page.html, so no temporary file was left beside the target.
    QCOMPARE(QDir(f.env.path(QStringLiteral("real")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("page.html")});
    QVERIFY(!doc->editor()->hasUnsavedChanges());
    if (layout == QLatin1String("hard")) {
        QCOMPARE(f.env.readFile(alias), QByteArray("new ") + Old);
        // The same inode and a link count of 2 mean the file was rewritten in place rather than
        // replaced by a new file under the same name.
        QCOMPARE(st.st_ino, before.st_ino);
        QCOMPARE(st.st_nlink, nlink_t(2));
    }
}

void TestSaveFaults::killedSaveLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("bySave"); // else the next opening of the page clears it
    QTest::newRow("cleared when the page is opened") << false;
    QTest::newRow("cleared by the next save") << true;
}

void TestSaveFaults::killedSaveLeavesNothingBehind()
{
    QFETCH(bool, bySave);
    FrameFixture f;
    const QString folder = f.env.path(QStringLiteral("site"));
    const QString path = f.env.writeFile(QStringLiteral("site/page.html"), Old);
    // In the bySave row the page is open before the kill, so the leftover file already exists when
    // save runs; otherwise the page is first opened after the kill, so that opening is what must
    // clear the leftover.
    DocumentWindow *doc = bySave ? f.frame->openDocument(path) : nullptr;
    QVERIFY(saveKilledHalfWay(path, QByteArray("killed ") + Old));

    // The page is whole; beside it stands the hidden file the killed save was writing.
    QCOMPARE(f.env.readFile(path), Old);
    const QStringList left = folderEntries(folder);
    // Exactly two entries: the hidden file and page.html.
    QCOMPARE(left.size(), 2);
    // The leftover is named as a dot, the page's name, a fixed suffix, then six letters or digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.page\\.html\\.quillmere-[A-Za-z0-9]{6}$"))
                 .match(left.first())
                 .hasMatch(),
             qPrintable(left.first()));

    if (bySave) {
        doc->editor()->replaceSelection(QStringLiteral("saved "));
        QVERIFY(doc->save());
        QCOMPARE(f.env.readFile(path), QByteArray("saved ") + Old);
    } else {
        doc = f.frame->openDocument(path);
        QVERIFY(doc);
        QCOMPARE(doc->editor()->utf8Text(), Old);
    }
    // Afterwards the folder holds page.html alone and no error prompt was raised.
    QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.html")});
    QCOMPARE(f.env.prompts.errors, QStringList());
}

QTEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
