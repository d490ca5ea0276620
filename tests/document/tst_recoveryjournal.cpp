// The crash journal of one editor: what it writes is enough to rebuild the text exactly, a torn
// or corrupt tail costs only the records from the damage on, and a journal still held by a
// living editor is never taken for a crashed one.
#include "document/recoveryjournal.h"
#include "document/sourceeditor.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace
{

// A file that cannot be opened reads as empty, so a missing journal or base file reaches replay as
// empty input rather than as an error.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "\n" in table rows stands for the document's CR LF.
QByteArray crlf(QByteArray s)
{
    // The argument is taken by value, so replace works on the copy made from the caller's literal.
    return s.replace("\n", "\r\n");
}

// An editor with its journal attached. editor is declared first, so it is destroyed after the
// journal that holds a pointer to it.
struct Editing {
    SourceEditor editor;
    std::unique_ptr<RecoveryJournal> journal;
    explicit Editing(const QByteArray &initial, const QString &name = QStringLiteral("Untitled1.html"),
                     bool untitled = true)
    {
        editor.loadUtf8(initial);
        // The text is loaded and the modified flag cleared before the journal is attached, so the
        // starting text counts as unmodified.
        editor.setModified(false);
        // The identity callback captures name and untitled by value and always reports UTF-8 with
        // LF breaks. Its name is what replayRebuildsTheText expects back in the header.
        journal = std::make_unique<RecoveryJournal>(&editor, [name, untitled] {
            return RecoveryJournal::Identity{name, untitled, TextFormat{TextEncoding::Utf8, LineBreak::Lf}};
        });
    }
    JournalFormat::Replay replay(const QByteArray &journalBytes) const
    {
        JournalFormat::Stamp stamp;
        QByteArray base;
        // The base file holds the text the journal's records apply to. If it fails to parse, the
        // result is a default Replay.
        if (!JournalFormat::parseBaseFile(readAll(journal->basePath()), &stamp, &base))
            return {};
        return JournalFormat::replay(journalBytes, base);
    }
    QByteArray journalBytes() const
    {
        // Flush first so that edits still buffered in memory are in the file read next.
        journal->flush();
        return readAll(journal->journalPath());
    }
    // One step of a small editing language: "at N", "type TEXT", "sel N LEN", "back", "del",
    // "key CHARS" (real key presses), "undo", "redo", "batch N LEN TEXT" (a replace inside a
    // change batch).
    void run(const QString &step)
    {
        // op is the first word and rest is everything after the first space, spaces kept, so "type
        // world" types " world" with its leading space.
        const QString op = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        // Turns the two characters backslash and n into CR LF, the document's line break.
        auto unescape = [](QString s) { return s.replace(QLatin1String("\\n"), QLatin1String("\r\n")); };
        if (op == QLatin1String("at")) {
            editor.setCaretOffset(rest.toInt());
        } else if (op == QLatin1String("type")) {
            editor.replaceSelection(unescape(rest));
        } else if (op == QLatin1String("sel")) {
            // "sel N LEN" puts the caret at N and then sets a selection of length LEN from there.
            editor.setCaretOffset(rest.section(QLatin1Char(' '), 0, 0).toInt());
            editor.setSelectionLength(rest.section(QLatin1Char(' '), 1, 1).toInt());
        } else if (op == QLatin1String("back")) {
            // back, del and key go through real key events rather than through editor calls.
            QTest::keyClick(&editor, Qt::Key_Backspace);
        } else if (op == QLatin1String("del")) {
            QTest::keyClick(&editor, Qt::Key_Delete);
        } else if (op == QLatin1String("key")) {
            QTest::keyClicks(&editor, rest);
        } else if (op == QLatin1String("undo")) {
            editor.undo();
        } else if (op == QLatin1String("redo")) {
            editor.redo();
        } else if (op == QLatin1String("batch")) {
            // Splits rest into offset, length, then the whole remainder as text. For example,
            // "batch 0 6 <html>" replaces the first six characters, "<HTML>" in the page row, with
            // "<html>".
            editor.beginChangeBatch();
            editor.replaceRange(rest.section(QLatin1Char(' '), 0, 0).toInt(),
                                rest.section(QLatin1Char(' '), 1, 1).toInt(),
                                unescape(rest.section(QLatin1Char(' '), 2)));
            editor.endChangeBatch();
        } else {
            // QFAIL returns from run and marks the current test as failed.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
};

} // namespace

class TestRecoveryJournal : public QObject
{
    Q_OBJECT

  private slots:
    void folderIsInTheUsersStateLocation();
    void replayRebuildsTheText_data();
    void replayRebuildsTheText();
    void damagedJournalRecoversUpToTheDamage();
    void firstRecordMustBeTheHeader();
    void insertRecordLayout_data();
    void insertRecordLayout();
    void baseFileRejectsDamage();
    void loadAndSaveAreNotJournalled();
    void editsReachTheDiskWithinASecond();
    void liveJournalIsNotOrphaned();
    void stampSeesChangedFile();
    void strayBaseFilesAreCleared();
};

// TestEnv points the folder at its own directory. setFolder with an empty string goes back to the
// default under the app's local data location.
void TestRecoveryJournal::folderIsInTheUsersStateLocation()
{
    TestEnv env;
    QCOMPARE(RecoveryJournal::folder(), env.path(QStringLiteral("recovery")));
    RecoveryJournal::setFolder(QString());
    // Test mode (set by TestEnv) keeps the default away from the user's real folder too.
    const QString state = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(state.contains(QLatin1String(".qttest")));
    QCOMPARE(RecoveryJournal::folder(), QDir(state).filePath(QStringLiteral("recovery")));
}

void TestRecoveryJournal::replayRebuildsTheText_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QStringList>("steps");

    // 36 characters: 8 for each of the first two lines, 2 for the blank one and 9 for each closing
    // line. So "sel 0 36" selects it all, and "at 14" is just after "<BODY>".
    const QByteArray page = crlf("<HTML>\n<BODY>\n\n</BODY>\n</HTML>\n");
    QTest::newRow("typing in the middle") << page << QStringList{"at 14", "key Hello", "type  world"};
    QTest::newRow("insert at start and end")
        << page << QStringList{"at 0", "type <!-- a -->", "at 44", "type tail"};
    QTest::newRow("empty document") << QByteArray() << QStringList{"key abc", "back", "type d"};
    QTest::newRow("multibyte inserted and deleted")
        << page << QStringList{"at 14", "type d\u00e9j\u00e0 \u20ac \U0001F600!",
                               "back",  "back",
                               "back",  "at 15",
                               "del",   "del"};
    QTest::newRow("selection over multibyte replaced")
        << crlf("caf\u00e9 cr\u00e8me\n").append("\xF0\x9F\x98\x80 end") << QStringList{"sel 2 12", "type X"};
    QTest::newRow("line breaks typed and deleted")
        << page << QStringList{"at 14", "type a\\nb\\n", "back", "at 8", "del", "type \\n"};
    QTest::newRow("undo and redo") << page << QStringList{"at 14", "type one", "type two",   "undo",
                                                          "undo",  "redo",     "type three", "undo",
                                                          "undo",  "redo",     "redo"};
    QTest::newRow("undo of a selection replace")
        << page << QStringList{"sel 0 6", "type <html lang=\"fr\">", "undo", "redo", "undo"};
    QTest::newRow("batch replace then typing")
        << page
        << QStringList{"at 14", "type abc", "batch 0 6 <html>", "at 3", "type Z", "batch 2 1 \u00e9\u00e9"};
    // Offset 8 and length 6 cover "<BODY>", so the first edit is a batch replace of that tag.
    QTest::newRow("batch first") << page << QStringList{"batch 8 6 <BODY BGCOLOR=\"#FFFFFF\">", "type !"};
    QTest::newRow("delete everything") << page << QStringList{"sel 0 36", "del", "type x"};
}

void TestRecoveryJournal::replayRebuildsTheText()
{
    QFETCH(QByteArray, initial);
    QFETCH(QStringList, steps);
    TestEnv env;
    Editing e(initial);
    for (const QString &step : steps)
        e.run(step);
    // Every row must leave records. Replaying them over the base must give the editor's UTF-8 text
    // exactly, with no damage and every byte counted as valid.
    const QByteArray journal = e.journalBytes();
    QVERIFY(!journal.isEmpty());
    const JournalFormat::Replay r = e.replay(journal);
    QVERIFY(r.headerOk);
    QVERIFY(!r.damaged);
    QCOMPARE(r.validBytes, journal.size());
    // The header name and untitled flag come from the identity callback in Editing.
    QCOMPARE(r.header.name, QStringLiteral("Untitled1.html"));
    QVERIFY(r.header.untitled);
    QCOMPARE(r.text, e.editor.utf8Text());
}

void TestRecoveryJournal::damagedJournalRecoversUpToTheDamage()
{
    TestEnv env;
    Editing e(crlf("<P>\n</P>\n"));
    e.run(QStringLiteral("at 3"));
    e.run(QStringLiteral("type first \u00e9dit"));
    e.run(QStringLiteral("sel 0 3"));
    e.run(QStringLiteral("del"));
    // before and textBefore are the checkpoint. The one step after it only appends bytes, as the
    // startsWith check below confirms.
    const QByteArray before = e.journalBytes();
    const QByteArray textBefore = e.editor.utf8Text();
    e.run(QStringLiteral("type last \u20ac"));
    const QByteArray whole = e.journalBytes();
    QVERIFY(whole.size() > before.size());
    QVERIFY(whole.startsWith(before));
    QCOMPARE(e.replay(whole).text, e.editor.utf8Text());

    // Torn at every byte of the last record: everything before it comes back.
    for (qsizetype cut = before.size(); cut < whole.size(); ++cut) {
        const JournalFormat::Replay r = e.replay(whole.left(cut));
        QCOMPARE(r.text, textBefore);
        QCOMPARE(r.damaged, cut > before.size());
        QCOMPARE(r.validBytes, before.size());
    }
    // A flipped bit anywhere in the last record, or garbage after it.
    for (qsizetype at = before.size(); at < whole.size(); ++at) {
        QByteArray bad = whole;
        // XOR with 0x10 flips one bit. The record must then be rejected, and only the earlier text
        // comes back.
        bad[at] = static_cast<char>(bad.at(at) ^ 0x10);
        const JournalFormat::Replay r = e.replay(bad);
        QCOMPARE(r.text, textBefore);
        QVERIFY(r.damaged);
    }
    // Ten zero bytes after complete records: the replay reports damage yet keeps every record
    // before it, so the text is the editor's current one.
    const JournalFormat::Replay trailing = e.replay(whole + QByteArray("\0\0\0\0\0\0\0\0\0\0", 10));
    QVERIFY(trailing.damaged);
    QCOMPARE(trailing.text, e.editor.utf8Text());
}

void TestRecoveryJournal::firstRecordMustBeTheHeader()
{
    // With no header record first, nothing is applied: headerOk is false, the replay is damaged
    // and the base comes back untouched.
    const QByteArray edit = JournalFormat::insertRecord(0, "x");
    JournalFormat::Replay r = JournalFormat::replay(edit, "base");
    QVERIFY(!r.headerOk);
    QVERIFY(r.damaged);
    QCOMPARE(r.text, QByteArray("base"));

    // An edit that does not fit the text is damage too, not a crash.
    JournalFormat::Header h;
    h.name = QStringLiteral("/tmp/a.htm");
    h.untitled = false;
    // Inserting "y" at 2 gives "bayse". The insert at 99 lies past the end and counts as damage,
    // so the insert of "w" after it is never applied and the text stays "bayse".
    r = JournalFormat::replay(JournalFormat::headerRecord(h) + JournalFormat::insertRecord(2, "y") +
                                  JournalFormat::insertRecord(99, "z") + JournalFormat::insertRecord(0, "w"),
                              "base");
    QVERIFY(r.headerOk);
    QVERIFY(r.damaged);
    QCOMPARE(r.text, QByteArray("bayse"));
    // A delete that does not fit "base" leaves the text unchanged and marks damage.
    r = JournalFormat::replay(JournalFormat::headerRecord(h) + JournalFormat::deleteRecord(3, 2, 2), "base");
    QVERIFY(r.damaged);
    QCOMPARE(r.text, QByteArray("base"));
}

void TestRecoveryJournal::insertRecordLayout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("check value") << QByteArray("123456789");
    QTest::newRow("multibyte, odd length") << QByteArray("\xc3\xa9t\xc3\xa9 \xe2\x82\xac!");
    // 4099 bytes, more than 4096, each built from i * 7 plus i / 256 cast to char.
    QTest::newRow("long, all byte values") << [] {
        QByteArray b;
        for (int i = 0; i < 4099; ++i)
            b.append(static_cast<char>(i * 7 + i / 256));
        return b;
    }();
}

// The bytes of a record are a file format: journals left by an earlier run are read by this
// one. Kind, little-endian length, position, text, and the standard CRC-32 (zlib's) of it all.
void TestRecoveryJournal::insertRecordLayout()
{
    QFETCH(QByteArray, text);
    // Bitwise reflected CRC-32 with polynomial 0xEDB88320, an initial value of all ones and a
    // final complement. 0xCBF43926 is its known check value for "123456789", asserted next.
    const auto referenceCrc = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char ch : bytes) {
            crc ^= static_cast<quint8>(ch);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    };
    QCOMPARE(referenceCrc("123456789"), 0xCBF43926u);
    // The value needs more than 32 bits, so a field narrower than eight bytes could not carry it.
    const qint64 position = 0x0102030405LL;
    QByteArray expected("I");
    // The length counts the 8 position bytes and the text only, not the kind byte, the length
    // itself or the CRC: "x" gives 9.
    const quint32 length = 8 + text.size();
    for (int i = 0; i < 4; ++i)
        expected.append(static_cast<char>(length >> (8 * i)));
    for (int i = 0; i < 8; ++i)
        expected.append(static_cast<char>(position >> (8 * i)));
    expected.append(text);
    // The CRC covers everything before it: kind, length, position and text.
    const quint32 crc = referenceCrc(expected);
    for (int i = 0; i < 4; ++i)
        expected.append(static_cast<char>(crc >> (8 * i)));
    QCOMPARE(JournalFormat::insertRecord(position, text), expected);

    QByteArray appended("prefix");
    // The appending form must add the same bytes after whatever the buffer already holds.
    JournalFormat::appendInsertRecord(appended, position, text);
    QCOMPARE(appended, "prefix" + expected);
}

void TestRecoveryJournal::baseFileRejectsDamage()
{
    JournalFormat::Stamp stamp;
    stamp.present = true;
    stamp.size = 12;
    stamp.modifiedMs = 1234567;
    stamp.hash = QByteArray(16, '\x5a');
    const QByteArray file = JournalFormat::baseFile(stamp, "text \xc3\xa9");
    JournalFormat::Stamp readStamp;
    QByteArray text;
    QVERIFY(JournalFormat::parseBaseFile(file, &readStamp, &text));
    QVERIFY(readStamp == stamp);
    QCOMPARE(text, QByteArray("text \xc3\xa9"));
    // Every single-bit flip at every offset, and every truncation from empty up to one byte short,
    // must make parsing fail. The failing offset is printed.
    for (qsizetype at = 0; at < file.size(); ++at) {
        QByteArray bad = file;
        bad[at] = static_cast<char>(bad.at(at) ^ 0x01);
        QVERIFY2(!JournalFormat::parseBaseFile(bad, &readStamp, &text), qPrintable(QString::number(at)));
        QVERIFY(!JournalFormat::parseBaseFile(file.left(at), &readStamp, &text));
    }
}

void TestRecoveryJournal::loadAndSaveAreNotJournalled()
{
    TestEnv env;
    Editing e("<P>");
    // Suspended while the document's designed text goes in.
    e.journal->setSuspended(true);
    e.editor.loadUtf8("<P>loaded</P>");
    e.journal->setSuspended(false);
    // Loading while suspended is not an edit, so the journal stays inactive until the first typed
    // change.
    QVERIFY(!e.journal->isActive());
    e.run(QStringLiteral("type x"));
    QVERIFY(e.journal->isActive());
    const QString journal = e.journal->journalPath();
    const QString base = e.journal->basePath();
    e.journal->flush();
    QVERIFY(QFile::exists(journal));
    QVERIFY(QFile::exists(base));
    // The caret sits at 0 after the load, so "x" lands in front of the loaded text.
    QCOMPARE(e.replay(readAll(journal)).text, QByteArray("x<P>loaded</P>"));
    // Saved: the modified flag goes, and the journal with it.
    e.editor.setModified(false);
    QVERIFY(!e.journal->isActive());
    QVERIFY(!QFile::exists(journal));
    QVERIFY(!QFile::exists(base));
    // The recovery folder holds no files at all afterwards.
    QCOMPARE(QDir(RecoveryJournal::folder()).entryList(QDir::Files), QStringList());
    // The next edit starts afresh from the saved text.
    e.run(QStringLiteral("type y"));
    // A fresh journal gets a new path, and its base is the saved text with "x" already in it.
    QVERIFY(e.journal->journalPath() != journal);
    QCOMPARE(e.replay(e.journalBytes()).text, QByteArray("xy<P>loaded</P>"));
}

void TestRecoveryJournal::editsReachTheDiskWithinASecond()
{
    TestEnv env;
    Editing e("<P>");
    QTest::keyClicks(&e.editor, QStringLiteral("abc"));
    // No flush asked for: the journal's own timer writes.
    const QString path = e.journal->journalPath();
    // QTRY_VERIFY_WITH_TIMEOUT re-evaluates the lambda until it returns true or 1000 ms pass.
    // Meanwhile the file may be missing or only partly written.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) && e.replay(f.readAll()).text == "abc<P>";
        }(),
        1000);
}

void TestRecoveryJournal::liveJournalIsNotOrphaned()
{
    TestEnv env;
    Editing live("one");
    live.run(QStringLiteral("type 1"));
    live.journal->flush();
    // abandon leaves the files on disk as a crash would, while the live editor's journal stays
    // held.
    Editing crashed("two");
    crashed.run(QStringLiteral("type 2"));
    crashed.journal->abandon();
    {
        // Only the abandoned journal is offered. Its text is "2" typed in front of "two".
        const auto orphans = findOrphanedJournals();
        QCOMPARE(orphans.size(), 1);
        QCOMPARE(orphans.first()->replay.text, QByteArray("2two"));
        // While one scan holds it, a second instance's scan does not offer it as well.
        QCOMPARE(findOrphanedJournals().size(), 0);
    }
    // Released again once the first scan let it go.
    QCOMPARE(findOrphanedJournals().size(), 1);
    // An abandoned journal writes nothing more.
    crashed.run(QStringLiteral("type more"));
    // Flushing after the abandon must not change what a later scan replays.
    crashed.journal->flush();
    QCOMPARE(findOrphanedJournals().first()->replay.text, QByteArray("2two"));
}

void TestRecoveryJournal::stampSeesChangedFile()
{
    TestEnv env;
    // stampOf records presence, size, modification time in ms and a content hash.
    const QString path = env.writeFile(QStringLiteral("page.htm"), "<P>one</P>");
    const JournalFormat::Stamp first = JournalFormat::stampOf(path);
    QVERIFY(first.present);
    QVERIFY(JournalFormat::stampOf(path) == first);
    // Same size, same second: the content hash still tells them apart.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.write("<P>two</P>");
    // The file is closed before the time is set, so the write is on disk before the modification
    // time goes back to the first value.
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(
        f.setFileTime(QDateTime::fromMSecsSinceEpoch(first.modifiedMs), QFileDevice::FileModificationTime));
    f.close();
    // "<P>two</P>" has the same 10 bytes and the same time, so only the hash can differ.
    QVERIFY(JournalFormat::stampOf(path) != first);
    // A missing file gives a stamp with present false.
    QVERIFY(!JournalFormat::stampOf(env.path(QStringLiteral("gone.htm"))).present);
}

void TestRecoveryJournal::strayBaseFilesAreCleared()
{
    TestEnv env;
    Editing live("one");
    live.run(QStringLiteral("type 1"));
    live.journal->flush();
    const QString folder = RecoveryJournal::folder();
    // A base with no journal and a leftover .base.part: the scan returns no orphans and removes
    // both, leaving only the live editor's two files.
    env.writeFile(QStringLiteral("recovery/0a1b.base"), "left by a removal cut short");
    env.writeFile(QStringLiteral("recovery/2c3d.base.part"), "left by a crash while starting");
    QVERIFY(findOrphanedJournals().isEmpty());
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    QStringList expected{QFileInfo(live.journal->basePath()).fileName(),
                         QFileInfo(live.journal->journalPath()).fileName()};
    expected.sort();
    QCOMPARE(left, expected);
}

QTEST_MAIN(TestRecoveryJournal)
#include "tst_recoveryjournal.moc"
