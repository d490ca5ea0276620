/*
 * Tests how an open document window reacts when its file is rewritten, replaced, deleted or turned
 * into a pipe by another process, and when the window saves it itself. Each test writes a file
 * through the FrameFixture environment, opens it, changes it behind the window's back, then waits
 * for the prompt it expects. Answers are queued in prompts.questionAnswers before the change, and
 * the shown questions, informations and errors are read back as lists. A wait with timeout finds
 * the first prompt, then settle() and a recount show no second one follows. Checks cover editor
 * text, the unsaved flag, status panel 3 and the bytes left on disk.
 */
#include "framefixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

// A file changed or deleted by another program while a window shows it: the window notices
// by itself, asks what to do and never loses text without asking. The window's own saves
// raise no question.
class TestDiskChanges : public QObject
{
    Q_OBJECT

  private slots:
    void changedFileAsks_data();
    void changedFileAsks();
    void everyLaterReplaceIsNoticed();
    void deletedFileKeepsTheText();
    void failedReloadKeepsTheText();
    void ownSavesAskNothing();
    void savingOverAChangedFileAsks_data();
    void savingOverAChangedFileAsks();
};

namespace
{

// Every test starts from these bytes, with a CRLF ending; savingOverAChangedFileAsks expects
// exactly "mine " followed by them after a save.
const QByteArray Original("<P>one</P>\r\n");

QString changedText(const QString &path)
{
    // The exact question expected when a change is noticed; the path goes through
    // toNativeSeparators, the same way the window must show it.
    return QStringLiteral("%1 has been changed by another program.\nReload it from disk? No keeps the "
                          "version shown here.")
        .arg(QDir::toNativeSeparators(path));
}

// Another program's write: in place, or a new file renamed over the old one.
void writeBehind(const QString &path, const QByteArray &bytes, bool byRename)
{
    // For a rename the bytes go to a sibling ".tmp" first and ::rename then puts a new file at the
    // path, so the path names another file rather than changed contents of the old one.
    const QString into = byRename ? path + QStringLiteral(".tmp") : path;
    QFile f(into);
    // On failure these macros return from this helper only; the failure is still recorded for the
    // calling test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    if (byRename)
        QCOMPARE(::rename(QFile::encodeName(into).constData(), QFile::encodeName(path).constData()), 0);
}

// Any answer other than "yes" maps to No.
QMessageBox::StandardButton button(const QString &answer)
{
    return answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No;
}

// Long enough for the watcher's events and the window's pause after them.
void settle()
{
    // A fixed wait, used after a prompt to show that no further prompt follows.
    QTest::qWait(800);
}

} // namespace

// editedFirst types "mine " before the change; change picks "inplace", "rename" or "samesize";
// answers are queued in order; reloaded says whether the window should end up with the other
// program's text.
void TestDiskChanges::changedFileAsks_data()
{
    QTest::addColumn<bool>("editedFirst");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("reloaded");

    const QStringList yes{QStringLiteral("yes")}, no{QStringLiteral("no")};
    const QStringList yesYes{QStringLiteral("yes"), QStringLiteral("yes")};
    const QStringList yesNo{QStringLiteral("yes"), QStringLiteral("no")};
    QTest::newRow("clean, written in place, reload") << false << "inplace" << yes << true;
    QTest::newRow("clean, written in place, keep") << false << "inplace" << no << false;
    QTest::newRow("clean, replaced by a rename, reload") << false << "rename" << yes << true;
    // "<P>two</P>\r\n" has the same 12 bytes as Original and is written right after opening, so
    // the file's size is unchanged, yet the window must still ask.
    QTest::newRow("clean, same size rewritten at once, reload") << false << "samesize" << yes << true;
    // With unsaved edits a Yes to reloading brings a second question about losing them, and the
    // second answer decides.
    QTest::newRow("unsaved changes, reload, confirmed") << true << "inplace" << yesYes << true;
    QTest::newRow("unsaved changes, reload, then not") << true << "inplace" << yesNo << false;
    QTest::newRow("unsaved changes, keep") << true << "rename" << no << false;
}

void TestDiskChanges::changedFileAsks()
{
    QFETCH(bool, editedFirst);
    QFETCH(QString, change);
    QFETCH(QStringList, answers);
    QFETCH(bool, reloaded);

    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    if (editedFirst)
        doc->editor()->replaceSelection(QStringLiteral("mine "));
    const QString before = doc->editor()->wholeText();
    for (const QString &a : std::as_const(answers))
        f.env.prompts.questionAnswers << button(a);

    // Except for "samesize", the new text has an LF ending and a different length from Original.
    const QByteArray theirs = change == QLatin1String("samesize") ? QByteArray("<P>two</P>\r\n")
                                                                  : QByteArray("<P>their text</P>\n");
    writeBehind(path, theirs, change == QLatin1String("rename"));
    // Waits up to 5000 ms for one question per queued answer; the recount after settle() catches a
    // repeated question.
    QTRY_COMPARE_WITH_TIMEOUT(f.env.prompts.questions.size(), int(answers.size()), 5000);
    settle();
    QCOMPARE(f.env.prompts.questions.size(), int(answers.size())); // asked once, not again
    QCOMPARE(f.env.prompts.questions.first(), changedText(path));
    if (answers.size() == 2)
        QCOMPARE(f.env.prompts.questions.at(1),
                 QStringLiteral("%1 holds changes that are not saved. Reloading loses them.\nReload anyway?")
                     .arg(QDir::toNativeSeparators(path)));

    if (reloaded) {
        QString expected = QString::fromUtf8(theirs);
        // The reload is expected to give CRLF endings: "<P>their text</P>\n" must read back as
        // "<P>their text</P>\r\n", while the samesize bytes already hold CRLF and are compared as
        // written.
        if (!expected.contains(QLatin1String("\r\n")))
            expected.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        QCOMPARE(doc->editor()->wholeText(), expected);
        QVERIFY(!doc->editor()->hasUnsavedChanges());
        // An empty panel 3 means not modified; the kept case below expects "Modified".
        QCOMPARE(f.panel(3), QString());
        return;
    }
    // The kept version is the window's own: it can be saved, without being asked again.
    QCOMPARE(doc->editor()->wholeText(), before);
    // Even the clean "keep" row ends up unsaved, since the disk no longer matches the shown text.
    QVERIFY(doc->editor()->hasUnsavedChanges());
    QCOMPARE(f.panel(3), QStringLiteral("Modified"));
    QVERIFY(doc->save());
    // The save writes over the other program's version without a further question, and the disk
    // then holds exactly the kept text.
    QCOMPARE(f.env.prompts.questions.size(), int(answers.size()));
    QCOMPARE(f.env.readFile(path), before.toUtf8());
}

void TestDiskChanges::everyLaterReplaceIsNoticed()
{
    // Each rename puts a new file at the path; the watch must follow it every time.
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    // The answer is queued before each write, so after round n exactly n questions have been asked
    // and the editor holds that round's raw bytes.
    for (int round = 1; round <= 3; ++round) {
        f.env.prompts.questionAnswers << QMessageBox::Yes;
        const QByteArray theirs = "<P>version " + QByteArray::number(round) + "</P>\r\n";
        writeBehind(path, theirs, true);
        QTRY_COMPARE_WITH_TIMEOUT(f.env.prompts.questions.size(), round, 5000);
        QCOMPARE(doc->editor()->utf8Text(), theirs);
    }
    QCOMPARE(f.env.prompts.unexpected, 0);
}

void TestDiskChanges::deletedFileKeepsTheText()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    // A deletion brings an information, not a question, and the text stays as it was.
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE_WITH_TIMEOUT(f.env.prompts.informations.size(), 1, 5000);
    QCOMPARE(f.env.prompts.informations.first(),
             QStringLiteral("%1 has been deleted or moved by another program.\nIts text stays open here; "
                            "Save writes the file again.")
                 .arg(QDir::toNativeSeparators(path)));
    settle();
    QCOMPARE(f.env.prompts.informations.size(), 1); // said once
    QVERIFY(f.env.prompts.questions.isEmpty());
    QCOMPARE(doc->editor()->utf8Text(), Original);
    // The text no longer exists on disk, so it counts as unsaved and panel 3 shows "Modified".
    QVERIFY(doc->editor()->hasUnsavedChanges());
    QCOMPARE(f.panel(3), QStringLiteral("Modified"));

    // Saving recreates the file with the same bytes; after settle() this write of the window's own
    // raises no question and no second information.
    QVERIFY(doc->save());
    QCOMPARE(f.env.readFile(path), Original);
    settle();
    QVERIFY(f.env.prompts.questions.isEmpty());
    QCOMPARE(f.env.prompts.informations.size(), 1);
}

void TestDiskChanges::failedReloadKeepsTheText()
{
    // The file becomes something that cannot be read (a named pipe) and the user asks to
    // reload: the error is shown and the window keeps every character it held.
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    doc->editor()->replaceSelection(QStringLiteral("mine "));
    const QByteArray before = doc->editor()->utf8Text();
    // Two Yes answers: one to reload, one to confirm losing the typed "mine ".
    f.env.prompts.questionAnswers << QMessageBox::Yes << QMessageBox::Yes;

    QVERIFY(QFile::remove(path));
    // The file is replaced by a named pipe with mode 0644; only the start of the error text is
    // checked, and the editor must keep its bytes and its unsaved flag.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.env.prompts.errors.size(), 1, 5000);
    QVERIFY(f.env.prompts.errors.first().startsWith(
        QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path))));
    QCOMPARE(doc->editor()->utf8Text(), before);
    QVERIFY(doc->editor()->hasUnsavedChanges());
}

void TestDiskChanges::ownSavesAskNothing()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    // Three edit-and-save cycles 50 ms apart; none of these writes of the window's own may raise a
    // question or an information.
    for (int i = 0; i < 3; ++i) {
        doc->editor()->replaceSelection(QStringLiteral("x"));
        QVERIFY(doc->save());
        QTest::qWait(50);
    }
    settle();
    QVERIFY(f.env.prompts.questions.isEmpty());
    QVERIFY(f.env.prompts.informations.isEmpty());

    // After Save As the window watches the new file, not the old one.
    const QString other = f.env.path(QStringLiteral("other.html"));
    // Supplies the file name the Save As dialog returns.
    f.env.prompts.saveAnswers << other;
    QVERIFY(doc->saveAs());
    // After Save As a write to the old path raises nothing, while a write to the new one raises
    // exactly the changed-file question for it; No keeps the window's text.
    writeBehind(path, "<P>old name</P>", false);
    settle();
    QVERIFY(f.env.prompts.questions.isEmpty());
    f.env.prompts.questionAnswers << QMessageBox::No;
    writeBehind(other, "<P>new name, their text</P>", false);
    QTRY_COMPARE_WITH_TIMEOUT(f.env.prompts.questions, QStringList{changedText(other)}, 5000);
}

void TestDiskChanges::savingOverAChangedFileAsks_data()
{
    // "yes" writes over the other program's version, anything else leaves it.
    QTest::addColumn<QString>("answer");
    QTest::newRow("write over it") << "yes";
    QTest::newRow("leave it") << "no";
}

void TestDiskChanges::savingOverAChangedFileAsks()
{
    QFETCH(QString, answer);
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.html"), Original);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    doc->editor()->replaceSelection(QStringLiteral("mine "));
    // Changed and saved at once, before the window has looked.
    writeBehind(path, "<P>theirs</P>", false);
    f.env.prompts.questionAnswers << button(answer);
    const bool saved = doc->save();
    QCOMPARE(f.env.prompts.questions,
             QStringList{QStringLiteral("%1 has been changed by another program since it was opened or last "
                                        "saved.\nSave over it anyway?")
                             .arg(QDir::toNativeSeparators(path))});
    QCOMPARE(saved, answer == QLatin1String("yes"));
    // Yes: the file holds "mine " + Original and nothing is left unsaved; No: the other program's
    // bytes stay and the text stays unsaved; neither case shows an error.
    QCOMPARE(f.env.readFile(path), saved ? QByteArray("mine ") + Original : QByteArray("<P>theirs</P>"));
    QCOMPARE(doc->editor()->hasUnsavedChanges(), !saved);
    QVERIFY(f.env.prompts.errors.isEmpty());
}

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
