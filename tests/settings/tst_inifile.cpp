#include "settings/inifile.h"
#include "settings/recentfiles.h"
#include "testenv.h"

#include <QFile>
#include <QSettings>
#include <QTest>

// The settings file as every reader and writer of the program sees it.
class TestIniFile : public QObject
{
    Q_OBJECT

  private slots:
    void readers_data();
    void readers();
    void writeKeepsOtherLines();
    void writeAddsSectionAndKey();
    void writeIsSeenByNextReader();
    void failedWrite_data();
    void failedWrite();
    void recentFilesRules();
    void recentFilesRegistryForm();
};

void TestIniFile::readers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind"); // text, int or bool
    QTest::addColumn<QString>("expected");

    const QByteArray head("[editeur]\r\n");
    QTest::newRow("text") << head + "name=Courier New\r\n"
                          << "text"
                          << "Courier New";
    QTest::newRow("text missing gives default") << QByteArray("[other]\r\nname=x\r\n") << "text"
                                                << "DEF";
    QTest::newRow("no file at all") << QByteArray() << "int"
                                    << "7";
    QTest::newRow("section and key ignore case") << QByteArray("[EDITEUR]\r\nNAME=Arial\r\n") << "text"
                                                 << "Arial";
    QTest::newRow("quoted text") << head + "name=\"Lucida\"\r\n"
                                 << "text"
                                 << "Lucida";
    QTest::newRow("LF file") << QByteArray("[editeur]\nname=Mono\n") << "text"
                             << "Mono";
    QTest::newRow("long text cut to 2047") << head + "name=" + QByteArray(3000, 'a') + "\r\n"
                                           << "text" << QString(2047, QLatin1Char('a'));
    QTest::newRow("integer") << head + "name=9\r\n"
                             << "int"
                             << "9";
    QTest::newRow("negative integer") << head + "name=-2147483643\r\n"
                                      << "int"
                                      << "-2147483643";
    QTest::newRow("hex 0x") << head + "name=0x10\r\n"
                            << "int"
                            << "16";
    QTest::newRow("hex 0X upper") << head + "name=0XfF\r\n"
                                  << "int"
                                  << "255";
    QTest::newRow("hex dollar") << head + "name=$20\r\n"
                                << "int"
                                << "32";
    QTest::newRow("hex top bit is a system colour") << head + "name=0x80000005\r\n"
                                                    << "int"
                                                    << "-2147483643";
    QTest::newRow("not a number") << head + "name=abc\r\n"
                                  << "int"
                                  << "7";
    QTest::newRow("number with junk") << head + "name=12px\r\n"
                                      << "int"
                                      << "7";
    QTest::newRow("empty value") << head + "name=\r\n"
                                 << "int"
                                 << "7";
    QTest::newRow("bool 1") << head + "name=1\r\n"
                            << "bool"
                            << "true";
    QTest::newRow("bool 0") << head + "name=0\r\n"
                            << "bool"
                            << "false";
    QTest::newRow("bool any other integer") << head + "name=-3\r\n"
                                            << "bool"
                                            << "true";
    QTest::newRow("bool not a number") << head + "name=yes\r\n"
                                       << "bool"
                                       << "false";
    QTest::newRow("key of another section") << QByteArray("[a]\r\nname=1\r\n[editeur]\r\nx=2\r\n") << "bool"
                                            << "false";
}

void TestIniFile::readers()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    TestEnv env;
    const QString path = env.path(QStringLiteral("data/htmle.dat"));
    if (!file.isEmpty())
        env.writeFile(QStringLiteral("data/htmle.dat"), file);
    const IniFile ini(path);
    const QString s = QStringLiteral("editeur"), k = QStringLiteral("name");
    if (kind == QLatin1String("text"))
        QCOMPARE(ini.readString(s, k, QStringLiteral("DEF")), expected);
    else if (kind == QLatin1String("int"))
        QCOMPARE(QString::number(ini.readInteger(s, k, 7)), expected);
    else
        QCOMPARE(ini.readBool(s, k, false) ? QStringLiteral("true") : QStringLiteral("false"), expected);
}

void TestIniFile::writeKeepsOtherLines()
{
    TestEnv env;
    const QByteArray before =
        "; written by hand\r\n[Affichage]\r\nstatusbar=1\r\nMDIBAR=1\r\n\r\n[editeur]\r\nname=Arial\r\n";
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), before);
    IniFile ini(path);
    QVERIFY(ini.writeBool(QStringLiteral("affichage"), QStringLiteral("mdibar"), false));
    QCOMPARE(env.readFile(path),
             QByteArray("; written by "
                        "hand\r\n[Affichage]\r\nstatusbar=1\r\nmdibar=0\r\n\r\n[editeur]\r\nname=Arial\r\n"));
}

void TestIniFile::writeAddsSectionAndKey()
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("data/htmle.dat"));
    IniFile ini(path);
    QVERIFY(ini.writeInteger(QStringLiteral("editeur"), QStringLiteral("size"), 9));
    QVERIFY(ini.writeString(QStringLiteral("Working path"), QStringLiteral("lastopenpath"),
                            QStringLiteral("/home/\u00e9")));
    QVERIFY(ini.writeInteger(QStringLiteral("editeur"), QStringLiteral("color"), -2147483643));
    QCOMPARE(
        env.readFile(path),
        QByteArray(
            "[editeur]\r\nsize=9\r\ncolor=-2147483643\r\n\r\n[Working path]\r\nlastopenpath=/home/\xe9\r\n"));
    QCOMPARE(ini.readString(QStringLiteral("working path"), QStringLiteral("LastOpenPath"), QString()),
             QStringLiteral("/home/\u00e9"));
}

void TestIniFile::writeIsSeenByNextReader()
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("data/htmle.dat"));
    IniFile writer(path);
    const IniFile reader(path);
    QVERIFY(writer.writeBool(QStringLiteral("editeur"), QStringLiteral("wordwrap"), true));
    QCOMPARE(reader.readBool(QStringLiteral("editeur"), QStringLiteral("wordwrap"), false), true);
    QVERIFY(writer.writeBool(QStringLiteral("editeur"), QStringLiteral("wordwrap"), false));
    QCOMPARE(reader.readBool(QStringLiteral("editeur"), QStringLiteral("wordwrap"), true), false);
}

void TestIniFile::failedWrite_data()
{
    QTest::addColumn<bool>("readOnly"); // else the folder is missing
    QTest::newRow("folder data missing") << false;
    QTest::newRow("file read-only") << true;
}

void TestIniFile::failedWrite()
{
    QFETCH(bool, readOnly);
    TestEnv env;
    QString path = env.path(QStringLiteral("nodata/htmle.dat"));
    if (readOnly) {
        path = env.writeFile(QStringLiteral("data/htmle.dat"), "[a]\r\nb=1\r\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner);
    }
    IniFile ini(path);
    QVERIFY(!ini.writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("2")));
    QCOMPARE(ini.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    if (readOnly)
        QCOMPARE(env.readFile(path), QByteArray("[a]\r\nb=1\r\n"));
    else
        QVERIFY(!QFile::exists(path));
}

void TestIniFile::recentFilesRules()
{
    RecentFiles list;
    for (int i = 0; i < 11; ++i)
        list.add(QStringLiteral("/p/%1").arg(i));
    QCOMPARE(list.items().size(), 10);
    QCOMPARE(list.items().constFirst(), QStringLiteral("/p/10"));
    QCOMPARE(list.items().constLast(), QStringLiteral("/p/1"));
    list.add(QStringLiteral("/p/5"));
    QCOMPARE(list.items().mid(0, 2), (QStringList{"/p/5", "/p/10"}));
    QCOMPARE(list.items().size(), 10);
    list.removeAt(0);
    QCOMPARE(list.items().constFirst(), QStringLiteral("/p/10"));
    list.removeAt(42); // out of range: nothing happens
    QCOMPARE(list.items().size(), 9);
}

void TestIniFile::recentFilesRegistryForm()
{
    TestEnv env;
    RecentFiles list;
    list.add(QStringLiteral("/b.html"));
    list.add(QStringLiteral("/a.html"));
    {
        QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                      QStringLiteral("registry"));
        reg.setValue(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F5"), QStringLiteral("/stale"));
        list.store(reg);
        // The key is written anew: values from an older, longer list are gone.
        QCOMPARE(reg.value(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F0")).toString(),
                 QStringLiteral("/a.html"));
        QCOMPARE(reg.value(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F1")).toString(),
                 QStringLiteral("/b.html"));
        QVERIFY(!reg.contains(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F5")));
    }
    QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                  QStringLiteral("registry"));
    RecentFiles loaded;
    loaded.load(reg);
    QCOMPARE(loaded.items(), list.items());
}

QTEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
