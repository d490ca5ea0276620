/*
 * Table-driven checks of three pieces of library text handling: withCrLfBreaks line-break
 * normalisation, readLibraryText reading a file placed by TestEnv, and the AppletMenuState
 * hover-and-click model. Each _data slot lists inputs with expected results, and the matching slot
 * replays them. The read tests write files with forward slashes but read them through backslash
 * paths, so they also cover separator translation.
 */
#include "library/appletmenustate.h"
#include "library/librarytext.h"
#include "testenv.h"

#include <QDir>
#include <QTest>

class TestLibraryText : public QObject
{
    Q_OBJECT

  private slots:
    void lineBreaks_data();
    void lineBreaks();
    void readFile_data();
    void readFile();
    void readFailures_data();
    void readFailures();
    void menuState_data();
    void menuState();
};

// Every break, whether LF, lone CR or CR LF, becomes one CR LF, and an existing CR LF is not
// doubled. "LF CR" counts as two breaks, LF then CR. "CR CR LF" is a lone CR followed by a pair,
// so it also gives two breaks.
void TestLibraryText::lineBreaks_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no break") << "alert(1);"
                              << "alert(1);";
    QTest::newRow("LF only") << "a\nb\n"
                             << "a\r\nb\r\n";
    QTest::newRow("CR LF kept") << "a\r\nb\r\n"
                                << "a\r\nb\r\n";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\r\nb";
    QTest::newRow("mixed") << "a\r\nb\nc\rd"
                           << "a\r\nb\r\nc\r\nd";
    QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                         << "a\r\n\r\nb";
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\r\n\r\nb";
    QTest::newRow("blank lines kept") << "\n\n"
                                      << "\r\n\r\n";
    QTest::newRow("ends in lone CR") << "x\r"
                                     << "x\r\n";
}

void TestLibraryText::lineBreaks()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(withCrLfBreaks(in), out);
}

// Reading must normalise breaks as withCrLfBreaks does. Valid UTF-8 is decoded as such, while the
// last row's bytes are not valid UTF-8 and are expected to come back as Windows-1252, with 0x80
// read as U+20AC.
void TestLibraryText::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("LF file") << QByteArray("<script>\nx();\n</script>\n")
                             << "<script>\r\nx();\r\n</script>\r\n";
    QTest::newRow("no final break") << QByteArray("a\r\nb") << "a\r\nb";
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\xc2\xa0!\n") << QStringLiteral("caf\u00e9\u00a0!\r\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80\n") << QStringLiteral("caf\u00e9 \u20ac\r\n");
}

void TestLibraryText::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TestEnv env;
    env.writeFile(QStringLiteral("javascripts/misc/x.js"), bytes);
    const LibraryText r = readLibraryText(QStringLiteral("javascripts\\misc\\x.js"));
    // A successful read must report ok with an empty error string.
    QVERIFY(r.ok);
    QCOMPARE(r.text, text);
    QVERIFY(r.error.isEmpty());
}

void TestLibraryText::readFailures_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder at the path") << true;
}

// Both rows expect failure with empty text and an error naming the full native path. The second
// row creates a folder where the file should be, so the read must fail even though the path
// exists.
void TestLibraryText::readFailures()
{
    QFETCH(bool, folder);
    TestEnv env;
    if (folder)
        QVERIFY(QDir(env.root()).mkpath(QStringLiteral("java/flags/code.txt")));
    const LibraryText r = readLibraryText(QStringLiteral("java\\flags\\code.txt"));
    QVERIFY(!r.ok);
    QVERIFY(r.text.isEmpty());
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(env.path(QStringLiteral("java/flags/code.txt")))),
             qPrintable(r.error));
}

// Events: "a<i>" mouse over applet i, "b" over the background, "c<i>" click on i.
void TestLibraryText::menuState_data()
{
    // The rows encode the rules for a menu of 19 applets. Pointing lights a name, the background
    // puts every light out, and moving straight from name to name leaves both lit. A click records
    // the choice without lighting, a later click replaces it, and indexes outside 0 to 18 are
    // ignored.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<int>("chosen");
    QTest::newRow("start") << QStringList() << QList<int>() << -1;
    QTest::newRow("over one name") << QStringList{"a3"} << QList<int>{3} << -1;
    QTest::newRow("stays lit while resting") << QStringList{"a3", "a3", "a3"} << QList<int>{3} << -1;
    QTest::newRow("background puts it out") << QStringList{"a3", "b"} << QList<int>() << -1;
    QTest::newRow("name to name through background") << QStringList{"a0", "b", "a1"} << QList<int>{1} << -1;
    QTest::newRow("name to name without background") << QStringList{"a0", "a1"} << QList<int>{0, 1} << -1;
    QTest::newRow("background puts all out") << QStringList{"a0", "a1", "a18", "b"} << QList<int>() << -1;
    QTest::newRow("click chooses, light stays") << QStringList{"a5", "c5"} << QList<int>{5} << 5;
    QTest::newRow("choice outlives the light") << QStringList{"a5", "c5", "b", "a2"} << QList<int>{2} << 5;
    QTest::newRow("later click wins") << QStringList{"c5", "c7"} << QList<int>() << 7;
    QTest::newRow("out of range ignored") << QStringList{"a19", "a-1", "c19"} << QList<int>() << -1;
}

void TestLibraryText::menuState()
{
    QFETCH(QStringList, events);
    QFETCH(QList<int>, lit);
    QFETCH(int, chosen);
    AppletMenuState state(19);
    for (const QString &e : events) {
        // Takes the digits after the first letter: "a-1" gives -1, and for "b" the empty remainder
        // gives 0, which is not used.
        const int index = e.mid(1).toInt();
        if (e.startsWith(QLatin1Char('a')))
            state.pointAtApplet(index);
        else if (e.startsWith(QLatin1Char('c')))
            state.choose(index);
        else
            state.pointAtBackground();
    }
    QList<int> actual;
    // The scan runs one past each end, -1 and 19, so a light wrongly set on an out-of-range index
    // would show up in the list.
    for (int i = -1; i <= 19; ++i)
        if (state.isLit(i))
            actual << i;
    QCOMPARE(actual, lit);
    QCOMPARE(state.chosen(), chosen);
}

QTEST_APPLESS_MAIN(TestLibraryText)
#include "tst_librarytext.moc"
