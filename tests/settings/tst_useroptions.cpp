#include "settings/useroptions.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Options kept beside the registry: defaults until written, written values read back across
// runs, and a hand-edited value of the wrong kind reads as the default.
class TestUserOptions : public QObject
{
    Q_OBJECT

  private slots:
    void readsWhatWasWritten()
    {
        TestEnv env;
        const UserOptions::BoolOption flag{"test/flag", true};
        const UserOptions::IntOption number{"test/number", 7};
        const UserOptions::TextOption text{"test/text", "abc"};
        QCOMPARE(UserOptions::read(flag), true);
        QCOMPARE(UserOptions::read(number), 7);
        QCOMPARE(UserOptions::read(text), QStringLiteral("abc"));
        UserOptions::write(flag, false);
        UserOptions::write(number, -3);
        UserOptions::write(text, QStringLiteral("é; x=y"));
        QCOMPARE(UserOptions::read(flag), false);
        QCOMPARE(UserOptions::read(number), -3);
        QCOMPARE(UserOptions::read(text), QStringLiteral("é; x=y"));
        // Kept in a file of its own beside the registry, not in the settings file.
        QVERIFY(QFile::exists(env.path(QStringLiteral("registry/HTML Quillmere/options.conf"))));
        QVERIFY(!env.readFile(env.settingsFile()).contains("test"));
    }

    void badValuesReadAsDefault_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("word for a flag") << QByteArray("flag=maybe");
        QTest::newRow("text for a number") << QByteArray("number=seven");
        QTest::newRow("empty") << QByteArray("number=");
    }
    void badValuesReadAsDefault()
    {
        QFETCH(QByteArray, line);
        TestEnv env;
        QDir(env.root()).mkpath(QStringLiteral("registry/HTML Quillmere"));
        env.writeFile(QStringLiteral("registry/HTML Quillmere/options.conf"), "[test]\n" + line + "\n");
        QCOMPARE(UserOptions::read(UserOptions::BoolOption{"test/flag", true}), true);
        QCOMPARE(UserOptions::read(UserOptions::IntOption{"test/number", 5}), 5);
    }
};

QTEST_MAIN(TestUserOptions)
#include "tst_useroptions.moc"
