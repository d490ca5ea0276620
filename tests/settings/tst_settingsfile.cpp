/*
 * Checks where Settings keeps its file and that a user copy is made from the installed file. HOME
 * points at a temporary folder for the whole run and is emptied after each test function, so every
 * test starts with no user copy. location runs five cases that combine an installed file being
 * present, a read-only file and a read-only folder. It compares Settings::filePath() with either
 * the user file or the installed path, then writes a value and reads it back. The second test
 * makes the user copy, replaces the installed file, and checks that the user's value survives.
 */
#include "settings/settings.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Where the settings file lives: beside the program while the user may write there, else in
// the user's own folder, made from the installed file.
class TestSettingsFile : public QObject
{
    Q_OBJECT

  private:
    // Its path becomes HOME in initTestCase, so every user copy lands under it.
    QTemporaryDir m_home;
    // HOME as it was before the run, put back by cleanupTestCase.
    QByteArray m_oldHome;

    QString userFile() const
    {
        // AppConfigLocation is resolved under the temporary HOME, so this is only meaningful after
        // initTestCase has run.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("htmle.dat"));
    }

  private slots:
    void initTestCase()
    {
        // The user's folder goes to a temporary home, never the real one.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }
    void cleanupTestCase() { qputenv("HOME", m_oldHome); }
    void cleanup()
    {
        // removeRecursively also deletes the folder itself, so the next line recreates it;
        // otherwise a user copy left by one test would be found by the next.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    void location_data();
    void location();
    void userCopyIsMadeOnceAndKeepsTheUsersChanges();
};

void TestSettingsFile::location_data()
{
    // The first three columns set up the case; userCopy says whether Settings must choose the file
    // under HOME over the installed one.
    QTest::addColumn<bool>("installedFile");
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<bool>("userCopy");

    // A user copy is expected exactly when the folder or the file is read-only; a missing file in
    // a writable folder still stays beside the program.
    QTest::newRow("build tree, no file yet") << false << false << false << false;
    QTest::newRow("portable copy with its file") << true << false << false << false;
    QTest::newRow("installed, read-only folder") << true << true << true << true;
    QTest::newRow("installed, read-only folder, no file") << false << false << true << true;
    QTest::newRow("read-only file in a writable folder") << true << true << false << true;
}

void TestSettingsFile::location()
{
    QFETCH(bool, installedFile);
    QFETCH(bool, fileReadOnly);
    QFETCH(bool, folderReadOnly);
    QFETCH(bool, userCopy);
    TestEnv env;
    // wordwrap=1 makes reading WordWrap true only when this file was installed.
    const QByteArray defaults = "[editeur]\r\nwordwrap=1\r\n";
    const QString installed = env.path(QStringLiteral("data/htmle.dat"));
    if (installedFile)
        env.writeFile(QStringLiteral("data/htmle.dat"), defaults);
    const QFile::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (fileReadOnly)
        QFile::setPermissions(installed, readOnly);
    const QString data = env.path(QStringLiteral("data"));
    // Saved so the scope guard can give the folder back its rights on every exit, including the
    // early return of a failed QCOMPARE.
    const QFile::Permissions folderWas = QFile::permissions(data);
    // The execute bits are kept so the folder can still be entered and its file read; only writing
    // is taken away.
    if (folderReadOnly)
        QFile::setPermissions(data, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                        QFileDevice::ExeOther);
    auto restore = qScopeGuard([&] { QFile::setPermissions(data, folderWas); });

    QCOMPARE(Settings::installedFilePath(), installed);
    QCOMPARE(Settings::filePath(), userCopy ? userFile() : installed);
    // What was installed is what the user starts from.
    QCOMPARE(Settings::read(Settings::file(), Settings::WordWrap), installedFile);

    // Written through one IniFile and read through a fresh Settings::file(), so the value must
    // have reached the chosen file.
    IniFile ini = Settings::file();
    QVERIFY(Settings::write(ini, Settings::Colorer, QStringLiteral("none")));
    QCOMPARE(Settings::read(Settings::file(), Settings::Colorer), QStringLiteral("none"));
    // With a user copy, the installed file keeps its bytes, or stays absent when none was
    // installed.
    if (userCopy) {
        // The installed file is left as it came.
        QCOMPARE(env.readFile(installed), installedFile ? defaults : QByteArray());
        QVERIFY(!QFileInfo::exists(installed) || installedFile);
    }
}

void TestSettingsFile::userCopyIsMadeOnceAndKeepsTheUsersChanges()
{
    TestEnv env;
    const QString installed =
        env.writeFile(QStringLiteral("data/htmle.dat"), "[editeur]\r\ncolorer=custom\r\n");
    const QString data = env.path(QStringLiteral("data"));
    const QFile::Permissions folderWas = QFile::permissions(data);
    // Owner read only on both file and folder, with the folder still enterable, forces a user
    // copy.
    QFile::setPermissions(installed, QFileDevice::ReadOwner);
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto restore = qScopeGuard([&] { QFile::setPermissions(data, folderWas); });

    IniFile ini = Settings::file();
    // The user copy starts from the installed "custom" value.
    QCOMPARE(Settings::read(ini, Settings::Colorer), QStringLiteral("custom"));
    QVERIFY(Settings::write(ini, Settings::Colorer, QStringLiteral("default")));
    // A new version installed later does not overwrite what the user chose.
    QFile::setPermissions(data, folderWas);
    QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    env.writeFile(QStringLiteral("data/htmle.dat"), "[editeur]\r\ncolorer=none\r\n");
    QFile::setPermissions(installed, QFileDevice::ReadOwner);
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // "default" rather than "none": the existing user copy is not rebuilt from the newer installed
    // file.
    QCOMPARE(Settings::read(Settings::file(), Settings::Colorer), QStringLiteral("default"));
    QCOMPARE(Settings::filePath(), userFile());
}

// Runs under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
