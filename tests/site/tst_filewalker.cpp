/*
 * Tests the folder walker and its name-pattern matcher. The walk helper wraps walkFiles with a
 * callback that records each visited path relative to the walked folder and always asks to go on,
 * so each case can compare an exact, ordered list. The cases build throwaway trees in temporary
 * folders and cover pattern rules, visiting order, skipped folders, symbolic links, unreadable and
 * missing folders, and stopping from the callback.
 */
#include "site/filewalker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace
{

// Creates an empty file, making its parent folders first. A failed QVERIFY here only leaves this
// helper, but it still marks the calling test as failed.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The files a walk visits, relative to its folder, in visiting order.
QStringList walk(const QString &folder, const QString &patterns, bool subfolders,
                 QList<UnreadablePath> *unreadable = nullptr)
{
    QStringList seen;
    const QDir dir(folder);
    walkFiles(
        {folder, patterns, subfolders},
        [&](const QString &path) {
            // Relative to the walked folder, so expected lists read "sub/c.html" instead of a
            // temporary path that changes each run.
            seen << dir.relativeFilePath(path);
            return true;
        },
        unreadable);
    return seen;
}

} // namespace

class TestFileWalker : public QObject
{
    Q_OBJECT

  private slots:
    // The rows set out the matching rules: letter case is ignored, a pattern must cover the whole
    // name ("*.htm" rejects "page.html", "Makefile" rejects "Makefile.am"), spaces, commas and
    // semicolons all separate patterns, "?" takes exactly one character, and a blank string
    // matches every name.
    void patterns_data()
    {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("default page") << "*.htm *.html *.css"
                                      << "index.html" << true;
        QTest::newRow("case ignored") << "*.htm *.html"
                                      << "INDEX.HTM" << true;
        QTest::newRow("other extension") << "*.htm *.html"
                                         << "style.css" << false;
        QTest::newRow("extension is the end") << "*.htm"
                                              << "page.html" << false;
        QTest::newRow("commas and semicolons") << "*.js,*.css;*.txt"
                                               << "notes.txt" << true;
        QTest::newRow("question mark") << "page?.htm"
                                       << "page1.htm" << true;
        QTest::newRow("question mark is one") << "page?.htm"
                                              << "page12.htm" << false;
        QTest::newRow("no pattern takes all") << "  "
                                              << "anything.bin" << true;
        QTest::newRow("whole name") << "Makefile"
                                    << "Makefile.am" << false;
    }
    void patterns()
    {
        QFETCH(QString, patterns);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(FileNamePatterns(patterns).matches(name), matches);
    }

    void walksInOrderWithSkips()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        // Of these, .git/x.html must not be visited while .hidden/e.html is, and pic.png and the
        // dot-named file under sub match none of the patterns.
        for (const char *f : {"b.html", "a.htm", "z.css", "pic.png", "sub/c.html", "sub/deeper/d.html",
                              ".git/x.html", "sub/.page.html.quillmere-Ab12Cd", ".hidden/e.html"})
            touch(root + QLatin1Char('/') + QLatin1String(f));
        // The expected order puts the root's own files first, by name, then each subfolder in name
        // order, with its files before its deeper folders.
        QCOMPARE(
            walk(root, QStringLiteral("*.htm *.html *.css"), true),
            QStringList({"a.htm", "b.html", "z.css", ".hidden/e.html", "sub/c.html", "sub/deeper/d.html"}));
        QCOMPARE(walk(root, QStringLiteral("*.html"), false), QStringList({"b.html"}));
    }

    void linksDoNotLoop()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        touch(root + QStringLiteral("/site/a.html"));
        touch(root + QStringLiteral("/site/sub/b.html"));
        touch(root + QStringLiteral("/other/c.html"));
        // A link back up the tree, a second link to the same folder, a link out, a broken link.
        QVERIFY(QFile::link(root + QStringLiteral("/site"), root + QStringLiteral("/site/sub/up")));
        QVERIFY(QFile::link(root + QStringLiteral("/site/sub"), root + QStringLiteral("/site/sub2")));
        QVERIFY(QFile::link(root + QStringLiteral("/other"), root + QStringLiteral("/site/other")));
        QVERIFY(QFile::link(root + QStringLiteral("/nowhere"), root + QStringLiteral("/site/broken.html")));
        QVERIFY(
            QFile::link(root + QStringLiteral("/site/a.html"), root + QStringLiteral("/site/alias.html")));
        // Each folder is walked once however many links reach it, so neither up/ nor sub2/
        // appears; the link out is followed to other/c.html, the broken link is dropped, and a
        // link to a file is listed under its own name beside a.html.
        QCOMPARE(walk(root + QStringLiteral("/site"), QStringLiteral("*.html"), true),
                 QStringList({"a.html", "alias.html", "other/c.html", "sub/b.html"}));
    }

    void unreadableFoldersAreListed()
    {
        // Root ignores permission bits, so the locked folder would be read like any other.
        if (::geteuid() == 0)
            QSKIP("root reads every folder");
        QTemporaryDir dir;
        const QString root = dir.path();
        touch(root + QStringLiteral("/a.html"));
        touch(root + QStringLiteral("/locked/b.html"));
        touch(root + QStringLiteral("/z/c.html"));
        // The owner may write but not read or enter the folder, so listing it fails.
        QFile::setPermissions(root + QStringLiteral("/locked"), QFileDevice::WriteOwner);
        QList<UnreadablePath> unreadable;
        const QStringList seen = walk(root, QStringLiteral("*.html"), true, &unreadable);
        // Permissions are put back before any comparison, since a failing QCOMPARE returns at once
        // and the temporary folder must still be removable.
        QFile::setPermissions(root + QStringLiteral("/locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(seen, QStringList({"a.html", "z/c.html"}));
        QCOMPARE(unreadable.size(), 1);
        QCOMPARE(unreadable.first().path, root + QStringLiteral("/locked"));
        QVERIFY(!unreadable.first().reason.isEmpty());
    }

    void missingFolderAndStop()
    {
        QList<UnreadablePath> unreadable;
        // A folder that does not exist yields no files and is reported as one unreadable entry.
        QVERIFY(walk(QStringLiteral("/no/such/folder"), QString(), true, &unreadable).isEmpty());
        QCOMPARE(unreadable.size(), 1);

        QTemporaryDir dir;
        for (const char *f : {"a.html", "b.html", "c.html"})
            touch(dir.path() + QLatin1Char('/') + QLatin1String(f));
        int visits = 0;
        // The callback returns true on the first visit (visits 1) and false on the second (visits
        // 2); walkFiles then returns false and makes no third visit.
        const bool whole = walkFiles(
            {dir.path(), QString(), true}, [&](const QString &) { return ++visits < 2; }, nullptr);
        QVERIFY(!whole);
        QCOMPARE(visits, 2);
    }
};

QTEST_APPLESS_MAIN(TestFileWalker)
#include "tst_filewalker.moc"
