/*
 * Exercises IniFile, the reader and writer of the settings file data/htmle.dat, along with the
 * QSettings store from Settings::openRegistry, the editor-look reader and the recent-files list.
 * Each case builds a fresh TestEnv and writes the exact bytes of a settings file. It then checks
 * reads against their defaults and compares the whole file after a write, so any change to line
 * breaks, case, order or encoding shows. Reads ignore case in section and key, parse 32-bit
 * integers in decimal or hex, and fall back to the caller's default on anything out of range or
 * malformed. Writes change only the one line, leave the old file whole when the disk fills or when
 * the file is too large to be read in full, and report failure through errorString.
 */
#include "filesizelimit.h"
#include "settings/editorsettings.h"
#include "settings/inifile.h"
#include "settings/recentfiles.h"
#include "settings/settings.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Bytes of a literal that holds NULs.
template <size_t N> QByteArray bytes(const char (&s)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every byte, including inner NULs at which
    // a plain char-pointer constructor would stop.
    return QByteArray(s, N - 1);
}
// Gives the file's inode number, or 0 when stat fails; equal numbers for two paths show they still
// name the same file.
ino_t inode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
} // namespace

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
    void writeToLastSection_data();
    void writeToLastSection();
    void failedWrite_data();
    void failedWrite();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void damagedFile_data();
    void damagedFile();
    void hugeFileIsReadOnlyInPart();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void registryValues_data();
    void registryValues();
    void editorLook_data();
    void editorLook();
    void recentFilesRules();
    void recentFilesRegistryForm();
};

// kind picks which read method runs; expected is always a string so one column serves text, number
// and bool results.
void TestIniFile::readers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind"); // text, int or bool
    QTest::addColumn<QString>("expected");

    const QByteArray head("[editeur]\r\n");
    QTest::newRow("text") << head + "name=Courier New\r\n"
                          << "text"
                          << "Courier New";
    // The key exists only in another section, so the default DEF comes back.
    QTest::newRow("text missing gives default") << QByteArray("[other]\r\nname=x\r\n") << "text"
                                                << "DEF";
    // An empty row means no file is written at all; the read must still give the default 7.
    QTest::newRow("no file at all") << QByteArray() << "int"
                                    << "7";
    QTest::newRow("section and key ignore case") << QByteArray("[EDITEUR]\r\nNAME=Arial\r\n") << "text"
                                                 << "Arial";
    // Double quotes around a text value are removed.
    QTest::newRow("quoted text") << head + "name=\"Lucida\"\r\n"
                                 << "text"
                                 << "Lucida";
    QTest::newRow("LF file") << QByteArray("[editeur]\nname=Mono\n") << "text"
                             << "Mono";
    // Text values are capped at 2047 characters: the first 2047 of the 3000 a's come back.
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
    // Hex takes a 0x, 0X or $ prefix and digits in either case: 0XfF is 255, and $20 is 32.
    QTest::newRow("hex 0X upper") << head + "name=0XfF\r\n"
                                  << "int"
                                  << "255";
    QTest::newRow("hex dollar") << head + "name=$20\r\n"
                                << "int"
                                << "32";
    // A hex value with the top bit set is read as a 32-bit pattern: 0x80000005 is 2147483653, and
    // less 2^32 that is -2147483643.
    QTest::newRow("hex top bit is a system colour") << head + "name=0x80000005\r\n"
                                                    << "int"
                                                    << "-2147483643";
    QTest::newRow("not a number") << head + "name=abc\r\n"
                                  << "int"
                                  << "7";
    // Trailing characters make the whole value invalid; the leading 12 is not taken.
    QTest::newRow("number with junk") << head + "name=12px\r\n"
                                      << "int"
                                      << "7";
    QTest::newRow("empty value") << head + "name=\r\n"
                                 << "int"
                                 << "7";
    // readBool reads the value as an integer: 0 is false, any other integer is true, and a
    // non-number gives the default.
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
    // Decimal must fit a signed 32-bit int: both ends read, while one past either end, 4294967295
    // or twenty digits give the default.
    QTest::newRow("largest decimal") << head + "name=2147483647\r\n"
                                     << "int"
                                     << "2147483647";
    QTest::newRow("smallest decimal") << head + "name=-2147483648\r\n"
                                      << "int"
                                      << "-2147483648";
    QTest::newRow("decimal past the top") << head + "name=2147483648\r\n"
                                          << "int"
                                          << "7";
    QTest::newRow("decimal 32-bit pattern is out of range") << head + "name=4294967295\r\n"
                                                            << "int"
                                                            << "7";
    QTest::newRow("decimal below the bottom") << head + "name=-2147483649\r\n"
                                              << "int"
                                              << "7";
    QTest::newRow("twenty digits") << head + "name=99999999999999999999\r\n"
                                   << "int"
                                   << "7";
    // Unlike decimal, hex FFFFFFFF is taken as a bit pattern and reads as -1; one more digit no
    // longer fits and gives the default.
    QTest::newRow("hex all bits") << head + "name=0xFFFFFFFF\r\n"
                                  << "int"
                                  << "-1";
    QTest::newRow("hex past 32 bits") << head + "name=0x100000000\r\n"
                                      << "int"
                                      << "7";
    // No sign may follow a hex prefix, and a prefix without digits is not a number.
    QTest::newRow("sign after the hex prefix") << head + "name=0x-5\r\n"
                                               << "int"
                                               << "7";
    QTest::newRow("sign after the dollar") << head + "name=$+5\r\n"
                                           << "int"
                                           << "7";
    QTest::newRow("hex prefix alone") << head + "name=0x\r\n"
                                      << "int"
                                      << "7";
    QTest::newRow("value with escaped breaks") << head + "name=@Lines(a\\nb\\r\\nc\\\\)\r\n"
                                               << "text" << QStringLiteral("a\nb\r\nc\\");
    // An escape outside those three leaves the whole value as written, @Lines( included.
    QTest::newRow("unknown escape reads as written") << head + "name=@Lines(C:\\dir)\r\n"
                                                     << "text" << QStringLiteral("@Lines(C:\\dir)");
    // name=1 sits in [a], not [editeur], so readBool gives its default false.
    QTest::newRow("key of another section") << QByteArray("[a]\r\nname=1\r\n[editeur]\r\nx=2\r\n") << "bool"
                                            << "false";
}

void TestIniFile::readers()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    TestEnv env;
    // The path is set even when no file is written, which covers reading a file that does not
    // exist.
    const QString path = env.path(QStringLiteral("data/htmle.dat"));
    if (!file.isEmpty())
        env.writeFile(QStringLiteral("data/htmle.dat"), file);
    // The reads go through a const object; reading needs nothing writable.
    const IniFile ini(path);
    const QString s = QStringLiteral("editeur"), k = QStringLiteral("name");
    if (kind == QLatin1String("text"))
        QCOMPARE(ini.readString(s, k, QStringLiteral("DEF")), expected);
    else if (kind == QLatin1String("int"))
        QCOMPARE(QString::number(ini.readInteger(s, k, 7)), expected);
    else
        QCOMPARE(ini.readBool(s, k, false) ? QStringLiteral("true") : QStringLiteral("false"), expected);
}

// Only the one value line changes: the comment, the blank line, other keys and the header's case
// stay byte for byte, while the rewritten key takes the writer's spelling mdibar, not the file's
// MDIBAR.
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

// Starting with no file: sections appear in the order first written, a new key joins its existing
// section, sections are set apart by a blank line, and lines end in CR LF.
void TestIniFile::writeAddsSectionAndKey()
{
    TestEnv env;
    const QString path = env.path(QStringLiteral("data/htmle.dat"));
    IniFile ini(path);
    QVERIFY(ini.writeInteger(QStringLiteral("editeur"), QStringLiteral("size"), 9));
    // é is stored as the single byte E9, the 8-bit encoding that reads also accept.
    QVERIFY(ini.writeString(QStringLiteral("Working path"), QStringLiteral("lastopenpath"),
                            QStringLiteral("/home/\u00e9")));
    QVERIFY(ini.writeInteger(QStringLiteral("editeur"), QStringLiteral("color"), -2147483643));
    QCOMPARE(
        env.readFile(path),
        QByteArray(
            "[editeur]\r\nsize=9\r\ncolor=-2147483643\r\n\r\n[Working path]\r\nlastopenpath=/home/\xe9\r\n"));
    // The key is read back with other case in both section and key to show lookup ignores case.
    QCOMPARE(ini.readString(QStringLiteral("working path"), QStringLiteral("LastOpenPath"), QString()),
             QStringLiteral("/home/\u00e9"));
}

// before is the whole file, key the one written with the value 5, and after the file expected
// afterwards.
void TestIniFile::writeToLastSection_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");
    // The file's last line has no break: a key added after it still gets a line of its own.
    QTest::newRow("no final break, CR LF") << QByteArray("[editeur]\r\nname=A\r\nsize=12") << "color"
                                           << QByteArray("[editeur]\r\nname=A\r\nsize=12\r\ncolor=5\r\n");
    QTest::newRow("no final break, LF")
        << QByteArray("[editeur]\nsize=12") << "color" << QByteArray("[editeur]\nsize=12\ncolor=5\n");
    // A file using only CR gets CR for the added line too; the file's own break is reused.
    QTest::newRow("no final break, CR")
        << QByteArray("[editeur]\rsize=12") << "color" << QByteArray("[editeur]\rsize=12\rcolor=5\r");
    QTest::newRow("no final break, second of two sections")
        << QByteArray("[a]\r\nx=1\r\n\r\n[editeur]\r\nsize=12") << "color"
        << QByteArray("[a]\r\nx=1\r\n\r\n[editeur]\r\nsize=12\r\ncolor=5\r\n");
    // With only a header and no break anywhere, the added lines use CR LF.
    QTest::newRow("no final break after the section line")
        << QByteArray("[editeur]") << "color" << QByteArray("[editeur]\r\ncolor=5\r\n");
    // Replacing the value on the last line keeps that line without a break.
    QTest::newRow("no final break, the last key replaced")
        << QByteArray("[editeur]\r\nsize=12") << "size" << QByteArray("[editeur]\r\nsize=5");
    QTest::newRow("final break") << QByteArray("[editeur]\r\nsize=12\r\n") << "color"
                                 << QByteArray("[editeur]\r\nsize=12\r\ncolor=5\r\n");
}

void TestIniFile::writeToLastSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), before);
    IniFile ini(path);
    QVERIFY(ini.writeInteger(QStringLiteral("editeur"), key, 5));
    QCOMPARE(env.readFile(path), after);
    QCOMPARE(ini.readInteger(QStringLiteral("editeur"), key, 0), 5);
    // size must still read 12 when it was in the file; had the new line been joined on without a
    // break, size=12color=5 would no longer read as a number.
    if (key != QLatin1String("size"))
        QCOMPARE(ini.readInteger(QStringLiteral("editeur"), QStringLiteral("size"), 0),
                 before.contains("size") ? 12 : 0);
}

// The reader is made before either write yet sees each new value, so reads are not served from a
// copy taken when the object was built.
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

// Three ways a write cannot reach the file: its folder nodata/ does not exist, the file is
// read-only, or it is write-only and so cannot be read in order to be rewritten.
void TestIniFile::failedWrite_data()
{
    QTest::addColumn<bool>("readOnly"); // else the folder is missing
    QTest::addColumn<bool>("writeOnly");
    QTest::newRow("folder data missing") << false << false;
    QTest::newRow("file read-only") << true << false;
    QTest::newRow("file that cannot be read") << false << true;
}

void TestIniFile::failedWrite()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, writeOnly);
    TestEnv env;
    QString path = env.path(QStringLiteral("nodata/htmle.dat"));
    if (readOnly || writeOnly) {
        path = env.writeFile(QStringLiteral("data/htmle.dat"), "[a]\r\nb=1\r\n");
        QFile::setPermissions(path, readOnly ? QFileDevice::ReadOwner : QFileDevice::WriteOwner);
        // Root ignores permission bits, so the write-only file stays readable and the row is
        // skipped.
        if (writeOnly && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("permissions do not stop this user from reading (root)");
    }
    IniFile ini(path);
    QVERIFY(!ini.writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("2")));
    // The message quotes the path exactly as passed to IniFile.
    QCOMPARE(ini.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    // Read permission is given back so the file's content can be compared.
    if (writeOnly)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (readOnly || writeOnly)
        QCOMPARE(env.readFile(path), QByteArray("[a]\r\nb=1\r\n"));
    else
        QVERIFY(!QFile::exists(path));
}

// A disk that fills up while the file is written: the write is reported as failed and the
// settings already on disk stay whole, under every name the file has.
void TestIniFile::fullDiskKeepsTheOldFile_data()
{
    // room is added to the old size to form the per-file size limit: the old file passes 4000
    // bytes, so -3000 leaves room for barely a quarter of it, while 20 fits a copy of the old
    // content but not the 189 more bytes of the 200-character name that replaces Courier New.
    QTest::addColumn<int>("room");    // bytes any file may hold while writing, beyond the old size
    QTest::addColumn<bool>("linked"); // the file has a second name (a hard link)
    QTest::newRow("no room at all") << -3000 << false;
    QTest::newRow("room for the old size, not the new") << 20 << false;
    QTest::newRow("two names, no room for the copy") << -3000 << true;
    QTest::newRow("two names, room for the copy, not the new") << 20 << true;
}

void TestIniFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, room);
    QFETCH(bool, linked);
    TestEnv env;
    // Numbered filler lines grow the file past 4000 bytes, so the limits in the rows fall well
    // inside it.
    QByteArray old = "[editeur]\r\nname=Courier New\r\n[customhtml]\r\n";
    for (int i = 0; old.size() < 4000; ++i)
        old += "tag color " + QByteArray::number(i) + "=" + QByteArray::number(i * 7919) + "\r\n";
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), old);
    const QString other = env.path(QStringLiteral("htmle-link.dat"));
    // A hard link gives the same inode a second name; a write that left the two names on different
    // inodes would show in the inode check below.
    if (linked)
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    IniFile ini(path);
    bool written = true;
    {
        // FileSizeLimit holds only for this block, so the later write runs without it.
        FileSizeLimit limit(rlim_t(old.size() + room));
        written = ini.writeString(QStringLiteral("editeur"), QStringLiteral("name"),
                                  QString(200, QLatin1Char('W')));
    }
    QVERIFY(!written);
    QCOMPARE(ini.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    // The file on disk and the value read back are both still the old ones.
    QCOMPARE(env.readFile(path), old);
    QCOMPARE(ini.readString(QStringLiteral("editeur"), QStringLiteral("name"), QString()),
             QStringLiteral("Courier New"));
    if (linked) {
        QCOMPARE(env.readFile(other), old);
        QCOMPARE(inode(path), inode(other));
    }
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(env.path(QStringLiteral("data")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("htmle.dat")});

    // With room again the same write goes through, under both names.
    QVERIFY(ini.writeString(QStringLiteral("editeur"), QStringLiteral("name"), QStringLiteral("Mono")));
    // With the limit gone, the same object writes and reads the new value, so the failed write
    // left nothing stuck in it.
    QCOMPARE(ini.readString(QStringLiteral("editeur"), QStringLiteral("name"), QString()),
             QStringLiteral("Mono"));
    if (linked)
        QCOMPARE(env.readFile(other), env.readFile(path));
}

// Files cut short, holding binary bytes or mixing encodings: what can be read is read, the
// rest gives the default, and a write of another key leaves every byte of the file in place.
void TestIniFile::damagedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kind"); // text or int
    QTest::addColumn<QString>("expected");

    // A last line without a break still reads.
    QTest::newRow("cut after a value, no final break") << QByteArray("[editeur]\r\nsize=12") << "size"
                                                       << "int"
                                                       << "12";
    // The key cut to siz matches nothing, so size gives the default 7.
    QTest::newRow("cut inside a key") << QByteArray("[editeur]\r\nname=A\r\nsiz") << "size"
                                      << "int"
                                      << "7";
    // A header cut short after the key does not disturb a key read before it.
    QTest::newRow("cut inside a section line") << QByteArray("[editeur]\r\nname=A\r\n[Affich") << "name"
                                               << "text"
                                               << "A";
    // The broken multi-byte sequence sits on a later line; name still reads.
    QTest::newRow("cut inside a UTF-8 character") << QByteArray("[editeur]\r\nname=Ar\r\nx=\xc3") << "name"
                                                  << "text"
                                                  << "Ar";
    // (Not led by FF FE or FE FF: a file starting with those is read as UTF-16.)
    QTest::newRow("binary lines around the key")
        << bytes("\x01\xff\xfe\0\0\r\n[editeur]\r\n\0\x01\x02=\x9d\r\nname=Mono\r\n\x81\x8d\x8f") << "name"
        << "text"
        << "Mono";
    // A NUL inside the header means it no longer matches editeur, so the default comes back.
    QTest::newRow("NUL inside the section name") << bytes("[edit\0eur]\r\nname=X\r\n") << "name"
                                                 << "text"
                                                 << "DEF";
    // After a UTF-8 byte order mark, bytes invalid as UTF-8 on another line do not stop the key
    // from reading.
    QTest::newRow("byte order mark then bytes that are not UTF-8")
        << QByteArray("\xef\xbb\xbf[editeur]\r\nname=Arial\r\nx=\xff\xe9\r\n") << "name"
        << "text"
        << "Arial";
    QTest::newRow("two byte order marks")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[editeur]\r\nname=A\r\n") << "name"
        << "text"
        << "A";
    // Repeated marks ahead of the section, 900000 bytes of them here, are all passed over.
    QTest::newRow("300000 byte order marks")
        << QByteArray("\xef\xbb\xbf").repeated(300000) + "[editeur]\r\nname=A\r\n"
        << "name"
        << "text"
        << "A";
    // CR, LF and CR LF mixed in one file each end a line.
    QTest::newRow("every kind of break") << QByteArray("[editeur]\rname=A\n\r\nx=1\r") << "name"
                                         << "text"
                                         << "A";
    // Without a byte order mark, bytes that are not valid UTF-8 read as Windows-1252: E9 is é.
    QTest::newRow("Windows-1252 text") << QByteArray("[editeur]\r\nname=Caf\xe9\r\n") << "name"
                                       << "text" << QStringLiteral("Caf\u00e9");
    QTest::newRow("number out of range") << QByteArray("[editeur]\r\nsize=4294967295\r\n") << "size"
                                         << "int"
                                         << "7";
    QTest::newRow("text where a number belongs") << QByteArray("[editeur]\r\nsize=Arial\r\n") << "size"
                                                 << "int"
                                                 << "7";
    // A single 300000-character value with no break is cut to the 2047-character cap.
    QTest::newRow("one line of 300000 characters")
        << QByteArray("[editeur]\r\nname=") + QByteArray(300000, 'x') << "name"
        << "text" << QString(2047, QLatin1Char('x'));
}

void TestIniFile::damagedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), file);
    IniFile ini(path);
    const QString s = QStringLiteral("editeur");
    // read is run again after the write to show the damaged content still gives the same result.
    auto read = [&] {
        return kind == QLatin1String("text") ? ini.readString(s, key, QStringLiteral("DEF"))
                                             : QString::number(ini.readInteger(s, key, 7));
    };
    QCOMPARE(read(), expected);

    // A key of a new section goes after everything the file held, which stays as it was.
    QVERIFY(ini.writeString(QStringLiteral("Working path"), QStringLiteral("lastopenpath"),
                            QStringLiteral("/srv")));
    const QByteArray after = env.readFile(path);
    // The old bytes must be an exact prefix of the new file, binary junk and a missing final break
    // included; on failure the first 80 bytes are printed in hex.
    QVERIFY2(after.startsWith(file), after.left(80).toHex(' ').constData());
    // The new lines' break depends on the file, so each of the three forms is accepted.
    QVERIFY(after.endsWith("[Working path]\r\nlastopenpath=/srv\r\n") ||
            after.endsWith("[Working path]\nlastopenpath=/srv\n") ||
            after.endsWith("[Working path]\rlastopenpath=/srv\r"));
    QCOMPARE(read(), expected);
    QCOMPARE(ini.readString(QStringLiteral("working path"), QStringLiteral("lastopenpath"), QString()),
             QStringLiteral("/srv"));
}

// Only the first part of a very large settings file is read: a key at the top reads, a key far
// beyond gives the default, and writes are refused.
void TestIniFile::hugeFileIsReadOnlyInPart()
{
    TestEnv env;
    // 50 MB of bytes with a key at the top and another far beyond the part that is read.
    QByteArray file("[editeur]\r\nname=Top\r\n");
    // A 4096-byte block of varied byte values, ending in CR LF, is repeated until the file passes
    // 50 MB.
    QByteArray junk(4096, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 251);
    junk.append("\r\n");
    while (file.size() < 50 * 1024 * 1024)
        file += junk;
    file += "[editeur]\r\nsize=12\r\n";
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), file);

    IniFile ini(path);
    // Twenty reads in a row all find the key at the top.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(ini.readString(QStringLiteral("editeur"), QStringLiteral("name"), QString()),
                 QStringLiteral("Top"));
    // size lies beyond the part that is read, so the default 7 comes back.
    QCOMPARE(ini.readInteger(QStringLiteral("editeur"), QStringLiteral("size"), 7), 7);
    // Writing back the part that was read would throw the rest away: the write fails instead.
    QVERIFY(!ini.writeInteger(QStringLiteral("editeur"), QStringLiteral("size"), 9));
    QCOMPARE(ini.errorString(), QStringLiteral("Unable to write to %1").arg(path));
    // The refused write left the file at its full size.
    QCOMPARE(QFileInfo(path).size(), qint64(file.size()));
}

// Values are written so that they read back as they were; a line break in a value (a folder
// name may hold one) cannot end its line and start a key or a section.
void TestIniFile::valueRoundTrip_data()
{
    // value is what is written and read back; line is how it must appear in the file after
    // lastopenpath=.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line"); // as written in the file

    // A value with no break is written as it is, trailing backslash included.
    QTest::newRow("plain text as ever")
        << QStringLiteral("C:\\new folder\\") << QByteArray("C:\\new folder\\");
    QTest::newRow("line feed") << QStringLiteral("/home/a\nb") << QByteArray("@Lines(/home/a\\nb)");
    // The value a\, CR, LF, b\n is stored as @Lines(a\\\r\nb\\n): each backslash doubled, CR
    // written as \r and LF as \n.
    QTest::newRow("CR LF and backslashes")
        << QStringLiteral("a\\\r\nb\\n") << QByteArray("@Lines(a\\\\\\r\\nb\\\\n)");
    // Header and key lines inside the value stay on its one line, so they cannot create [editeur]
    // or colorer entries.
    QTest::newRow("a section and a key inside")
        << QStringLiteral("x\r\n[editeur]\r\ncolorer=none\r\n")
        << QByteArray("@Lines(x\\r\\n[editeur]\\r\\ncolorer=none\\r\\n)");
    // Blanks at both ends survive inside the parentheses.
    QTest::newRow("blanks around a value with a break")
        << QStringLiteral("  a\nb  ") << QByteArray("@Lines(  a\\nb  )");
    // Text that already has the escaped look is escaped again, so reading it back does not
    // unescape it.
    QTest::newRow("plain text that looks escaped")
        << QStringLiteral("@Lines(a\\nb)") << QByteArray("@Lines(@Lines(a\\\\nb))");
    // @Lines(C:\dir) holds no break and reads back literally, because \d is not one of the
    // escapes, so it is written unchanged.
    QTest::newRow("not the escaped form")
        << QStringLiteral("@Lines(C:\\dir)") << QByteArray("@Lines(C:\\dir)");
    // Written as 8-bit, these two characters would be the bytes C3 A9, which read back as UTF-8 é;
    // they are stored as UTF-8 instead so the value returns unchanged.
    QTest::newRow("8-bit text whose bytes are UTF-8")
        << QStringLiteral("\u00c3\u00a9") << QByteArray("\xc3\x83\xc2\xa9");
}

void TestIniFile::valueRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    TestEnv env;
    const QByteArray before("[Working path]\r\nlastopenpath=/old\r\n[editeur]\r\ncolorer=default\r\n");
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), before);
    IniFile ini(path);
    const QString s = QStringLiteral("Working path"), k = QStringLiteral("lastopenpath");
    QVERIFY(ini.writeString(s, k, value));
    // The whole file must equal the original with only /old replaced, so no line was added or
    // moved.
    QCOMPARE(env.readFile(path), QByteArray(before).replace("/old", line));
    QCOMPARE(ini.readString(s, k, QString()), value);
    QCOMPARE(ini.readString(QStringLiteral("editeur"), QStringLiteral("colorer"), QString()),
             QStringLiteral("default"));
    // Written again, the value is still one line.
    QVERIFY(ini.writeString(s, k, ini.readString(s, k, QString())));
    // Writing the value read back gives the same bytes again: escaping is not applied twice.
    QCOMPARE(env.readFile(path), QByteArray(before).replace("/old", line));
}

// Registry values of the wrong type, too long, or in a registry file that was cut short or
// holds binary bytes: each such value reads as missing, the others still read.
void TestIniFile::registryValues_data()
{
    // entries holds values for F0, F1 and so on; layout is the toolbar state value; recent and
    // readLayout are what must load back.
    QTest::addColumn<QVariantList>("entries"); // F0, F1, ...; an invalid variant is left out
    QTest::addColumn<QVariant>("layout");
    QTest::addColumn<QString>("damage"); // "", "cut" (last bytes gone) or "binary" (junk after)
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QByteArray>("readLayout");

    // Nine bytes including a NUL and FF, so the layout is a true byte array rather than text.
    const QByteArray state("\x00\xff layout", 9);
    QTest::newRow("text entries, byte array layout") << QVariantList{"/a.html", "/b.html"} << QVariant(state)
                                                     << "" << QStringList{"/a.html", "/b.html"} << state;
    // Only plain strings count as entries: a list, a byte array or a point in a slot is dropped
    // while the other slots still load.
    QTest::newRow("a list among the entries") << QVariantList{QStringList{"/a.html", "/b.html"}, "/c.html"}
                                              << QVariant() << "" << QStringList{"/c.html"} << QByteArray();
    QTest::newRow("a byte array among the entries")
        << QVariantList{QByteArray("/x.html"), "/c.html"} << QVariant() << "" << QStringList{"/c.html"}
        << QByteArray();
    QTest::newRow("a point among the entries") << QVariantList{QPoint(1, 2), "/c.html"} << QVariant() << ""
                                               << QStringList{"/c.html"} << QByteArray();
    // A missing F0 and an empty F1 are both skipped; loading does not stop at the gap.
    QTest::newRow("a gap and an empty entry") << QVariantList{QVariant(), "", "/c.html"} << QVariant() << ""
                                              << QStringList{"/c.html"} << QByteArray();
    // An entry of 5000 characters is dropped and the next one still loads.
    QTest::newRow("an entry too long to be a path")
        << QVariantList{QString(5000, QLatin1Char('a')), "/c.html"} << QVariant() << ""
        << QStringList{"/c.html"} << QByteArray();
    // The layout reads back only when stored as a byte array; text, a number or a list gives an
    // empty result.
    QTest::newRow("layout stored as text")
        << QVariantList{} << QVariant(QStringLiteral("abc")) << "" << QStringList{} << QByteArray();
    QTest::newRow("layout stored as a number")
        << QVariantList{} << QVariant(42) << "" << QStringList{} << QByteArray();
    QTest::newRow("layout stored as a list")
        << QVariantList{} << QVariant(QStringList{"a", "b"}) << "" << QStringList{} << QByteArray();
    // Chopping five bytes removes html and the final LF, so the last entry reads as /c.
    QTest::newRow("file cut inside the last entry")
        << QVariantList{"/a.html", "/b.html", "/c.html"} << QVariant() << "cut"
        << QStringList{"/a.html", "/b.html", "/c."} << QByteArray();
    QTest::newRow("binary junk after the entries") << QVariantList{"/a.html", "/b.html"} << QVariant(state)
                                                   << "binary" << QStringList{"/a.html", "/b.html"} << state;
}

void TestIniFile::registryValues()
{
    QFETCH(QVariantList, entries);
    QFETCH(QVariant, layout);
    QFETCH(QString, damage);
    QFETCH(QStringList, recent);
    QFETCH(QByteArray, readLayout);
    TestEnv env;
    const QString layoutKey = QLatin1String(Settings::ToolbarLayoutKey) + QStringLiteral("/state");
    QString fileName;
    {
        // The store is written, synced and closed inside this block so its file exists and is
        // complete before its bytes are changed.
        QScopedPointer<QSettings> reg(Settings::openRegistry());
        if (layout.isValid())
            reg->setValue(layoutKey, layout);
        reg->beginGroup(QLatin1String(Settings::RecentFilesKey));
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).isValid())
                reg->setValue(QStringLiteral("F%1").arg(i), entries.at(i));
        reg->endGroup();
        reg->sync();
        fileName = reg->fileName();
    }
    QByteArray text = env.readFile(fileName);
    QVERIFY(!text.isEmpty());
    if (damage == QLatin1String("cut"))
        text.chop(5); // "html\n"
    else if (damage == QLatin1String("binary"))
        text += bytes("\n\0\xff\xfe=\x01\n[\x80\n");
    // writeFile takes a path relative to the environment root, so the store's absolute file name
    // is made relative first.
    env.writeFile(QDir(env.root()).relativeFilePath(fileName), text);

    // A fresh QSettings parses the altered file; the earlier one was destroyed at the end of the
    // block.
    QScopedPointer<QSettings> reg(Settings::openRegistry());
    RecentFiles list;
    list.load(*reg);
    QCOMPARE(list.items(), recent);
    QCOMPARE(Settings::registryBytes(*reg, layoutKey), readLayout);
}

// The editor's look from section "editeur": what the file gives, else the fallback's value.
void TestIniFile::editorLook_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    const QColor fallbackText(Qt::black), fallbackBack(Qt::white);
    // fcolor 255 gives red and color $FF0000 gives blue, so a colour integer holds red in its low
    // byte and blue in its high byte.
    QTest::newRow("all given") << QByteArray("[editeur]\r\nsize=12\r\nfcolor=255\r\ncolor=$FF0000\r\n") << 12
                               << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("nothing given") << QByteArray() << 9 << fallbackText << fallbackBack;
    // A size of zero or below is rejected, and the fallback's size 9 is used.
    QTest::newRow("size zero") << QByteArray("[editeur]\r\nsize=0\r\n") << 9 << fallbackText << fallbackBack;
    QTest::newRow("size negative") << QByteArray("[editeur]\r\nsize=-4\r\n") << 9 << fallbackText
                                   << fallbackBack;
    // 1000 is accepted as is, while 2000000000 falls back to 9, and 4294967305 does not fit 32
    // bits at all.
    QTest::newRow("largest size") << QByteArray("[editeur]\r\nsize=1000\r\n") << 1000 << fallbackText
                                  << fallbackBack;
    QTest::newRow("size no font has")
        << QByteArray("[editeur]\r\nsize=2000000000\r\n") << 9 << fallbackText << fallbackBack;
    QTest::newRow("size past 32 bits")
        << QByteArray("[editeur]\r\nsize=4294967305\r\n") << 9 << fallbackText << fallbackBack;
    // A colour that is not a number, or is empty, takes the fallback colour.
    QTest::newRow("colours that are not numbers")
        << QByteArray("[editeur]\r\nfcolor=red\r\ncolor=\r\n") << 9 << fallbackText << fallbackBack;
}

void TestIniFile::editorLook()
{
    QFETCH(QByteArray, file);
    QFETCH(int, size);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    TestEnv env;
    const QString path = env.writeFile(QStringLiteral("data/htmle.dat"), file);
    // The fallback from defaultEditorLook gives size 9, black text on white, as every fallback row
    // expects.
    const EditorLook look = readEditorLook(IniFile(path), defaultEditorLook());
    QCOMPARE(look.font.pointSize(), size);
    QCOMPARE(look.text, text);
    QCOMPARE(look.background, background);
}

void TestIniFile::recentFilesRules()
{
    RecentFiles list;
    // Newest goes first and the list keeps 10: after /p/0 to /p/10, /p/0 has fallen off the end.
    for (int i = 0; i < 11; ++i)
        list.add(QStringLiteral("/p/%1").arg(i));
    QCOMPARE(list.items().size(), 10);
    QCOMPARE(list.items().constFirst(), QStringLiteral("/p/10"));
    QCOMPARE(list.items().constLast(), QStringLiteral("/p/1"));
    // Re-adding an existing entry moves it to the front without a duplicate, so the count stays
    // 10.
    list.add(QStringLiteral("/p/5"));
    QCOMPARE(list.items().mid(0, 2), (QStringList{"/p/5", "/p/10"}));
    QCOMPARE(list.items().size(), 10);
    list.removeAt(0);
    QCOMPARE(list.items().constFirst(), QStringLiteral("/p/10"));
    list.removeAt(42); // out of range: nothing happens
    // Nine, from the one real removal earlier.
    QCOMPARE(list.items().size(), 9);
}

void TestIniFile::recentFilesRegistryForm()
{
    TestEnv env;
    RecentFiles list;
    list.add(QStringLiteral("/b.html"));
    list.add(QStringLiteral("/a.html"));
    {
        // The same native-format store that list.store writes to.
        QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                      QStringLiteral("registry"));
        // A stale F5, as a longer list would have left, is planted before the store.
        reg.setValue(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F5"), QStringLiteral("/stale"));
        list.store(reg);
        // The key is written anew: values from an older, longer list are gone.
        QCOMPARE(reg.value(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F0")).toString(),
                 QStringLiteral("/a.html"));
        QCOMPARE(reg.value(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F1")).toString(),
                 QStringLiteral("/b.html"));
        QVERIFY(!reg.contains(QStringLiteral("HTML Quillmere/reopen menu/MRU Items/F5")));
    }
    // A second QSettings on the same store loads exactly the stored list, in order.
    QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                  QStringLiteral("registry"));
    RecentFiles loaded;
    loaded.load(reg);
    QCOMPARE(loaded.items(), list.items());
}

// QTEST_MAIN supplies main; these tests need no web engine setup.
QTEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
