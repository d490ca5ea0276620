// The one safe writer that documents and the settings file share: what it leaves beside a file
// and what it clears away, and how a file with several names is written.
#include "core/safefile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// A file that cannot be opened reads as "(unreadable)", so a vanished file never compares equal to
// expected content, not even to the empty text.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Fails the running test when the file cannot be created or is written short.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// lstat describes a symbolic link itself rather than its target. The callers read the inode, link
// count and permission bits from it.
struct stat statOf(const QString &path)
{
    struct stat st {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Hidden and system entries are listed so that dot-named leftovers, pipes and links show up. Names
// are sorted, to match the sorted expected lists.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

  private slots:
    void leftoversOfKilledSavesGo_data();
    void leftoversOfKilledSavesGo();
    void linkedFileIsWrittenInPlace_data();
    void linkedFileIsWrittenInPlace();
    void killedInPlaceWriteKeepsTheOldText_data();
    void killedInPlaceWriteKeepsTheOldText();
};

// Only a regular file named "." + page name + ".quillmere-" + exactly six letters or digits counts
// as a killed save's leftover. The near-miss names are plain files, and the other kinds reuse the
// valid name.
void TestSafeFile::leftoversOfKilledSavesGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, locked (a save in progress holds it), folder, link, pipe
    QTest::addColumn<bool>("removed");

    QTest::newRow("a killed save's file") << ".page.html.quillmere-Ab12Cd"
                                          << "file" << true;
    QTest::newRow("a live save's file") << ".page.html.quillmere-Ab12Cd"
                                        << "locked" << false;
    QTest::newRow("five random characters") << ".page.html.quillmere-Ab12C"
                                            << "file" << false;
    QTest::newRow("seven random characters") << ".page.html.quillmere-Ab12Cde"
                                             << "file" << false;
    QTest::newRow("not a letter or digit") << ".page.html.quillmere-Ab-2Cd"
                                           << "file" << false;
    QTest::newRow("another page's") << ".other.html.quillmere-Ab12Cd"
                                    << "file" << false;
    QTest::newRow("a page whose name ends like ours") << ".xpage.html.quillmere-Ab12Cd"
                                                      << "file" << false;
    QTest::newRow("not hidden") << "page.html.quillmere-Ab12Cd"
                                << "file" << false;
    QTest::newRow("an in-place write's copy") << ".page.html.quillmere-backup-Ab12Cd"
                                              << "file" << false;
    QTest::newRow("a folder of that name") << ".page.html.quillmere-Ab12Cd"
                                           << "folder" << false;
    QTest::newRow("a symbolic link of that name") << ".page.html.quillmere-Ab12Cd"
                                                  << "link" << false;
    QTest::newRow("a named pipe of that name") << ".page.html.quillmere-Ab12Cd"
                                               << "pipe" << false;
}

// Both a successful save and removeStaleTemporaries() alone clear exactly what a killed save
// of that page left, and nothing else.
void TestSafeFile::leftoversOfKilledSavesGo()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    // Each row runs twice in a fresh directory. The first pass calls removeStaleTemporaries alone
    // and the second does a real save, and both must leave the same entries.
    for (const bool bySave : {false, true}) {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.html"));
        const QString other = dir.filePath(QStringLiteral("elsewhere.txt"));
        writeAll(page, "old");
        writeAll(other, "someone else's");
        const QString leftover = dir.filePath(name);
        const QByteArray native = QFile::encodeName(leftover);
        // -1 means no descriptor is held, so there is nothing to close afterwards.
        int holder = -1;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(leftover));
        } else if (kind == QLatin1String("link")) {
            QCOMPARE(::symlink("elsewhere.txt", native.constData()), 0);
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else {
            writeAll(leftover, "half a page");
            if (kind == QLatin1String("locked")) {
                // A lock belongs to one opening of the file: another process's save holds it
                // as this descriptor does.
                holder = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
                // LOCK_NB makes a failed lock fail the test instead of blocking it. The lock stays
                // held through the save or cleanup below and is dropped only after it.
                QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
            }
        }

        if (bySave) {
            QString reason;
            QVERIFY2(SafeFile::replace(page, "new", &reason), qPrintable(reason));
            QCOMPARE(readAll(page), QByteArray("new"));
        } else {
            // The return value counts the entries removed: 1 for the rows that expect removal,
            // otherwise 0.
            QCOMPARE(SafeFile::removeStaleTemporaries(page), removed ? 1 : 0);
        }
        if (holder >= 0)
            ::close(holder);

        // The page and the other file always remain, and the leftover remains only when it must
        // not go. Since the save run compares against the same list, the save leaves no temporary
        // of its own either.
        QStringList expected{QStringLiteral("elsewhere.txt"), QStringLiteral("page.html")};
        if (!removed)
            expected << name;
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        // The other file stays intact even in the link row, where the leftover link points at it.
        QCOMPARE(readAll(other), QByteArray("someone else's"));
    }
}

void TestSafeFile::linkedFileIsWrittenInPlace_data()
{
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("room"); // bytes any file may grow to while writing; 0: no limit
    QTest::addColumn<bool>("written");

    const QByteArray old = QByteArray("<P>") + QByteArray(3000, 'o') + "</P>\r\n";
    const QByteArray longer = QByteArray("<H1>") + QByteArray(6000, 'n') + "</H1>\r\n";
    QTest::newRow("longer text") << longer << 0 << true;
    QTest::newRow("shorter text") << QByteArray("<P>short</P>") << 0 << true;
    QTest::newRow("empty text") << QByteArray() << 0 << true;
    // old is 3 + 3000 + 4 + 2 = 3009 bytes, so a 100-byte limit stops the copy of the old content
    // before any overwriting starts.
    QTest::newRow("no room for the copy") << old + "more" << 100 << false;
    // The copy fits and the old content is overwritten until the disk is full: it goes back.
    QTest::newRow("full half-way through the new text") << longer << int(old.size() + 500) << false;
}

void TestSafeFile::linkedFileIsWrittenInPlace()
{
    QFETCH(QByteArray, replacement);
    QFETCH(int, room);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("site")));
    const QByteArray old = QByteArray("<P>") + QByteArray(3000, 'o') + "</P>\r\n";
    const QString page = dir.filePath(QStringLiteral("site/page.html"));
    const QString alias = dir.filePath(QStringLiteral("alias.html"));
    writeAll(page, old);
    QCOMPARE(::chmod(QFile::encodeName(page).constData(), 0640), 0);
    // A hard link gives the page a second name. Both names must show the same result, and the
    // inode must not change.
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(alias).constData()), 0);
    const struct stat before = statOf(page);

    QString reason;
    bool ok = false;
    if (room > 0) {
        // The limit object lives only inside this block, around the one replace call.
        FileSizeLimit limit{rlim_t(room)};
        ok = SafeFile::replace(page, replacement, &reason);
    } else {
        ok = SafeFile::replace(page, replacement, &reason);
    }
    QCOMPARE(ok, written);
    // The reported reason is the system's message for a file that grew too large.
    if (!written)
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(EFBIG)));

    // On failure both names show the old content again, so the overwritten part was restored.
    const QByteArray expected = written ? replacement : old;
    QCOMPARE(readAll(page), expected);
    QCOMPARE(readAll(alias), expected);
    const struct stat after = statOf(page);
    QCOMPARE(after.st_ino, before.st_ino); // still the one file behind both names
    // Besides the two names and the 0640 mode, the site folder must hold nothing but the page, so
    // no copy or temporary is left there either way.
    QCOMPARE(after.st_nlink, nlink_t(2));
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
    QCOMPARE(entries(dir.filePath(QStringLiteral("site"))), QStringList{QStringLiteral("page.html")});
}

void TestSafeFile::killedInPlaceWriteKeepsTheOldText_data()
{
    // The limit of 1000 is below the 3009 bytes of old, so the copy dies. The limit of 4000 lets
    // the copy through, but the 6011-byte new text passes it while the page is being overwritten.
    QTest::addColumn<int>("room");     // where the system kills the writer (SIGXFSZ)
    QTest::addColumn<QString>("left"); // what stands beside the page afterwards
    QTest::addColumn<bool>("torn");
    // Killed while copying: the half copy is an ordinary temporary file, cleared like any.
    QTest::newRow("killed while copying the old content") << 1000 << "quillmere-[A-Za-z0-9]{6}" << false;
    // Killed while overwriting: the page is torn and its whole old content kept, never cleared.
    QTest::newRow("killed while overwriting the page") << 4000 << "quillmere-backup-[A-Za-z0-9]{6}" << true;
}

void TestSafeFile::killedInPlaceWriteKeepsTheOldText()
{
    QFETCH(int, room);
    QFETCH(QString, left);
    QFETCH(bool, torn);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QString alias = dir.filePath(QStringLiteral("alias.html"));
    const QByteArray old = QByteArray("<P>") + QByteArray(3000, 'o') + "</P>\r\n";
    const QByteArray replacement = QByteArray("<H1>") + QByteArray(6000, 'n') + "</H1>\r\n";
    writeAll(page, old);
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(alias).constData()), 0);

    // The kill must strike a child process, not the test runner.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Core dumps are switched off so the kill leaves no core file behind.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        // Soft and hard file-size limits both equal room. SIGXFSZ is reset to its default action,
        // so the first write past the limit terminates the child.
        rlimit small{rlim_t(room), rlim_t(room)};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        QString reason;
        // Should replace return without being killed, the child exits normally, and the
        // WIFSIGNALED check below fails.
        SafeFile::replace(page, replacement, &reason);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

    // The leftover starts with "." and sorts first, alias.html sorts second and page.html last.
    QStringList beside = entries(dir.path());
    QCOMPARE(beside.size(), 3);
    QCOMPARE(beside.at(2), QStringLiteral("page.html"));
    const QString leftover = beside.at(0);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.page\\.html\\.") + left + QLatin1Char('$'))
                 .match(leftover)
                 .hasMatch(),
             qPrintable(leftover));
    // alias is the same file as page, so it must match page whether the page was torn or not.
    QCOMPARE(readAll(page) == old, !torn);
    QCOMPARE(readAll(alias), readAll(page));
    if (torn)
        QCOMPARE(readAll(dir.filePath(leftover)), old);

    // Cleanup removes the ordinary half copy, leaving two entries. It keeps the backup, which
    // holds the page's whole old text, leaving three.
    QCOMPARE(SafeFile::removeStaleTemporaries(page), torn ? 0 : 1);
    QCOMPARE(entries(dir.path()).size(), torn ? 3 : 2);
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
