// Unsaved documents survive a crash: typed into real windows, the frame torn down as a killed
// process would leave it, and brought back by the next start through the recovery dialog.
#include "core/commands.h"
#include "document/recoverydialog.h"
#include "document/recoveryjournal.h"
#include "framefixture.h"
#include "shell/startup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace
{

// The tests expect two files in this folder for each journal, whether it belongs to an open window
// or was left behind, so they compare counts against twice the number of journals.
QStringList recoveryFiles()
{
    return QDir(RecoveryJournal::folder()).entryList(QDir::Files, QDir::Name);
}

// Ends every document's journal as SIGKILL would: what was written stays, nothing is removed.
void crash(FrameFixture &fx)
{
    // Abandon must come before stop: closing a window removes its journal (see
    // journalGoesWithSaveAndClose), so tearing the frame down first would leave nothing to
    // recover.
    for (DocumentWindow *doc : fx.frame->documents())
        doc->journal()->abandon();
    fx.stop();
}

// A scripted answer that ticks the rows as given (all when empty) and presses a button.
std::function<int(QDialog *)> answer(const char *button, QList<bool> ticks = {})
{
    // Captures are copies because the lambda runs later, when the dialog opens. For button only
    // the pointer is copied, so its string must outlive that moment; dialogChoices keeps its
    // QByteArray in scope for this.
    return [button, ticks](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("recoveryList"));
        // Rows past the end of ticks keep whatever tick the dialog gave them. The list check lets
        // the answer also serve a dialog without that tree.
        for (int i = 0; i < ticks.size() && list; ++i)
            list->topLevelItem(i)->setCheckState(0, ticks.at(i) ? Qt::Checked : Qt::Unchecked);
        // A null button presses nothing and reports Rejected, as closing with Escape would;
        // dialogChoices passes null for its empty column.
        if (!button)
            return int(QDialog::Rejected);
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        // The clicked button is expected to have finished the dialog, so its result stands in for
        // what exec would return.
        return dialog->result();
    };
}

// Focus is set first so the keys land in the editor as a user's typing would.
void typeInto(DocumentWindow *doc, const QString &text)
{
    doc->editor()->setFocus();
    QTest::keyClicks(doc->editor(), text);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

  private slots:
    void crashedDocumentComesBack_data();
    void crashedDocumentComesBack();
    void dialogChoices_data();
    void dialogChoices();
    void dialogDescribesEachDocument();
    void summaryAfterASecondCrashCountsFromTheFile();
    void journalGoesWithSaveAndClose_data();
    void journalGoesWithSaveAndClose();
    void startUpOffersRecoveryInsteadOfBlankPage();
    void runningInstanceIsNotOffered();
};

void TestRecovery::crashedDocumentComesBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("untitled") << "untitled";
    QTest::newRow("file unchanged") << "file";
    QTest::newRow("file changed on disk since") << "changed";
}

// Typing, a line break, two deletions, a non-ASCII replacement, and an undo and redo all go into
// one journal, so recovery must replay every kind of edit to give back the same bytes.
void TestRecovery::crashedDocumentComesBack()
{
    QFETCH(QString, kind);
    FrameFixture fx;
    const QString path = fx.env.writeFile(QStringLiteral("page.htm"), "<P>caf\xe9</P>\r\n<P>fin</P>\r\n");
    DocumentWindow *doc =
        kind == QLatin1String("untitled") ? fx.frame->newDocument() : fx.frame->openDocument(path);
    QVERIFY(doc);
    doc->editor()->setCaretOffset(3);
    typeInto(doc, QStringLiteral("Bonjour "));
    QTest::keyClick(doc->editor(), Qt::Key_Return);
    QTest::keyClick(doc->editor(), Qt::Key_Backspace);
    QTest::keyClick(doc->editor(), Qt::Key_Backspace);
    doc->editor()->replaceSelection(QStringLiteral("d\u00e9j\u00e0 \u20ac"));
    doc->undo();
    doc->redo();
    typeInto(doc, QStringLiteral("!"));
    // These bytes are taken before the crash and are the text each recovery must reproduce
    // exactly.
    const QByteArray typed = doc->editor()->utf8Text();
    crash(fx);

    // The file is rewritten after the crash, so the recovered text cannot come from the disk.
    if (kind == QLatin1String("changed"))
        fx.env.writeFile(QStringLiteral("page.htm"), "<P>someone else</P>\r\n");
    const QByteArray onDisk = fx.env.readFile(path);
    fx.env.prompts.dialogAnswers << answer("recoverButton");
    fx.start();
    // offerRecovery returns how many documents were brought back; here the one crashed window.
    QCOMPARE(offerRecovery(*fx.frame), 1);
    QCOMPARE(fx.env.prompts.dialogs, QStringList{"RecoveryDialog"});
    DocumentWindow *back = fx.active();
    QVERIFY(back);
    QCOMPARE(back->editor()->utf8Text(), typed);
    QVERIFY(back->editor()->hasUnsavedChanges());
    QVERIFY(back->action(Cmd::Save)->isEnabled());
    QCOMPARE(fx.env.readFile(path), onDisk); // never written behind the user's back
    // Only an unchanged file comes back attached to its path. A file changed on disk since the
    // crash returns as an untitled document, like a new one.
    if (kind == QLatin1String("file")) {
        QCOMPARE(back->fileName(), path);
        QCOMPARE(fx.frame->documentTabs()->tabText(fx.frame->documentTabs()->currentIndex()),
                 QStringLiteral("page.htm"));
    } else {
        QVERIFY(back->isUntitled());
    }
    // The old journal went; the window keeps a journal of its own for the recovered text.
    QCOMPARE(recoveryFiles().size(), 2);

    // Crashing again before any further change loses nothing either.
    crash(fx);
    fx.env.prompts.dialogAnswers << answer("recoverButton");
    fx.start();
    QCOMPARE(offerRecovery(*fx.frame), 1);
    QCOMPARE(fx.active()->editor()->utf8Text(), typed);
    // One more key after a recovery must also reach the new journal and survive the next crash.
    typeInto(fx.active(), QStringLiteral("+"));
    const QByteArray more = fx.active()->editor()->utf8Text();
    crash(fx);
    fx.env.prompts.dialogAnswers << answer("recoverButton");
    fx.start();
    QCOMPARE(offerRecovery(*fx.frame), 1);
    QCOMPARE(fx.active()->editor()->utf8Text(), more);
    QCOMPARE(fx.active()->isUntitled(), kind != QLatin1String("file"));
}

void TestRecovery::dialogChoices_data()
{
    QTest::addColumn<QString>("button"); // empty: the window closed with Escape
    QTest::addColumn<QList<bool>>("ticks");
    QTest::addColumn<QStringList>("recovered");
    QTest::addColumn<int>("journalsLeft"); // orphaned journals still on disk afterwards

    // With no ticks given every row stays ticked, so both documents return and no orphaned journal
    // is left.
    QTest::newRow("recover all") << "recoverButton" << QList<bool>{} << QStringList{"one", "two"} << 0;
    QTest::newRow("recover the ticked one")
        << "recoverButton" << QList<bool>{false, true} << QStringList{"two"} << 0;
    QTest::newRow("discard all") << "discardButton" << QList<bool>{true, true} << QStringList{} << 0;
    // Escape leaves both journals on disk for a later start.
    QTest::newRow("escape decides nothing") << "" << QList<bool>{} << QStringList{} << 2;
}

void TestRecovery::dialogChoices()
{
    QFETCH(QString, button);
    QFETCH(QList<bool>, ticks);
    QFETCH(QStringList, recovered);
    QFETCH(int, journalsLeft);
    FrameFixture fx;
    // Select-all before typing replaces the new document's template, so each window's whole text
    // is just its word.
    for (const char *word : {"one", "two"}) {
        DocumentWindow *doc = fx.frame->newDocument();
        doc->editor()->selectAll();
        typeInto(doc, QLatin1String(word));
        QTest::qWait(20); // distinct modification times give the rows their order
    }
    crash(fx);
    const QByteArray name = button.toLatin1();
    // An empty button column becomes a null pointer, which answer treats as Escape.
    fx.env.prompts.dialogAnswers << answer(button.isEmpty() ? nullptr : name.constData(), ticks);
    fx.start();
    QCOMPARE(offerRecovery(*fx.frame), recovered.size());
    QStringList texts;
    for (DocumentWindow *doc : fx.frame->documents())
        texts << doc->editor()->wholeText();
    QCOMPARE(texts, recovered);
    // Flushing puts the recovered windows' own journals on disk before the files are counted.
    for (DocumentWindow *doc : fx.frame->documents())
        doc->journal()->flush();
    QCOMPARE(findOrphanedJournals().size(), journalsLeft);
    // Both orphaned and new journals take two files each; for the ticked-one row that is 2 × (0 +
    // 1) = 2.
    QCOMPARE(recoveryFiles().size(), 2 * (journalsLeft + recovered.size()));
}

void TestRecovery::dialogDescribesEachDocument()
{
    FrameFixture fx;
    const QString path = fx.env.writeFile(QStringLiteral("a.htm"), "abc\r\n");
    // Three typed letters, one inserted character (nothing is selected) and one Delete make +4 /
    // −1 in 5 edits, the first row expected below.
    typeInto(fx.frame->openDocument(path), QStringLiteral("xyz"));
    fx.active()->editor()->replaceSelection(QStringLiteral("\u00e9"));
    QTest::keyClick(fx.active()->editor(), Qt::Key_Delete);
    QTest::qWait(20);
    fx.frame->newDocument();
    // The template's length is noted because deleting all of it in one edit yields the second row,
    // +0 / −length in 1 edit.
    const int templateLength = fx.active()->editor()->textLength();
    fx.active()->editor()->selectAll();
    QTest::keyClick(fx.active()->editor(), Qt::Key_Delete);
    crash(fx);
    QStringList rows;
    fx.env.prompts.dialogAnswers << [&rows](QDialog *dialog) -> int {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("recoveryList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->topLevelItem(i);
            rows << row->text(0) + QLatin1Char('|') + row->text(2) + QLatin1Char('|') + row->text(3);
            // An empty time column adds an extra entry, so the comparison below fails.
            if (row->text(1).isEmpty())
                rows << QStringLiteral("no time given");
        }
        // Rejecting recovers nothing, so offerRecovery returns 0; the dialog serves only to read
        // its rows.
        return int(QDialog::Rejected);
    };
    fx.start();
    QCOMPARE(offerRecovery(*fx.frame), 0);
    QCOMPARE(rows,
             (QStringList{
                 QDir::toNativeSeparators(path) +
                     QString::fromUtf8("|+4 / \u22121 characters in 5 edits|The file, modified"),
                 QString::fromUtf8("Untitled2.html|+0 / \u2212%1 characters in 1 edit|New untitled document")
                     .arg(templateLength),
             }));
}

// A document recovered and lost again is summed up against the file on disk (or the new
// document), not against the text the first recovery brought back.
void TestRecovery::summaryAfterASecondCrashCountsFromTheFile()
{
    FrameFixture fx;
    const QString path = fx.env.writeFile(QStringLiteral("a.htm"), "abc\r\n");
    typeInto(fx.frame->openDocument(path), QStringLiteral("xyz"));
    QStringList summaries;
    // Notes the one row's summary, then recovers it.
    auto noteAndRecover = [&summaries](QDialog *dialog) -> int {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("recoveryList"));
        summaries << (list->topLevelItemCount() == 1 ? list->topLevelItem(0)->text(2)
                                                     : QStringLiteral("rows?"));
        dialog->findChild<QPushButton *>(QStringLiteral("recoverButton"))->click();
        return dialog->result();
    };
    const QString threeTyped = QString::fromUtf8("+3 / \u22120 characters in 3 edits");
    // Lost after the typing, then again at once after its recovery, then after a key and its
    // rubbing out, then after two letters deleted (a recovered window's caret is at the start).
    for (const char *more : {"", "", "!\b", "\x7f\x7f"}) {
        // A backspace character in the script means Backspace and a DEL character means Delete;
        // any other character is typed.
        for (const char *key = more; *key; ++key) {
            if (*key == '\b' || *key == '\x7f')
                QTest::keyClick(fx.active()->editor(), *key == '\b' ? Qt::Key_Backspace : Qt::Key_Delete);
            else
                typeInto(fx.active(), QString(QLatin1Char(*key)));
        }
        crash(fx);
        fx.env.prompts.dialogAnswers << noteAndRecover;
        fx.start();
        QCOMPARE(offerRecovery(*fx.frame), 1);
        QCOMPARE(fx.active()->fileName(), path);
    }
    // Each summary counts from the file "abc\r\n". After "!" and its backspace: 3 + 1 inserted, 1
    // removed, 5 edits. After two more Deletes at the start, which remove "x" and "y": +4 / −3 in
    // 7 edits, leaving "zabc".
    QCOMPARE(summaries,
             (QStringList{threeTyped, threeTyped, QString::fromUtf8("+4 / \u22121 characters in 5 edits"),
                          QString::fromUtf8("+4 / \u22123 characters in 7 edits")}));
    QCOMPARE(fx.active()->editor()->wholeText(), QStringLiteral("zabc\r\n"));
}

void TestRecovery::journalGoesWithSaveAndClose_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "save";
    QTest::newRow("save as") << "save as";
    QTest::newRow("close, not saved") << "close no";
    QTest::newRow("close, saved") << "close yes";
    QTest::newRow("quit, not saved") << "quit";
}

void TestRecovery::journalGoesWithSaveAndClose()
{
    QFETCH(QString, action);
    DocFixture fx;
    const QString path = fx.env.writeFile(QStringLiteral("page.htm"), "<P>x</P>\r\n");
    DocumentWindow *doc = fx.frame->openDocument(path);
    QVERIFY(recoveryFiles().isEmpty()); // opening is not a change
    typeInto(doc, QStringLiteral("edit"));
    // The flush forces the journal's two files to disk, so the count below does not depend on when
    // the journal writes.
    doc->journal()->flush();
    QCOMPARE(recoveryFiles().size(), 2);
    if (action == QLatin1String("save")) {
        QVERIFY(doc->save());
    } else if (action == QLatin1String("save as")) {
        fx.env.prompts.saveAnswers << fx.env.path(QStringLiteral("other.htm"));
        QVERIFY(doc->saveAs());
    } else if (action.startsWith(QLatin1String("close"))) {
        // Yes to the close question saves to the file's own path, and No discards the text; either
        // way the journal must go.
        fx.env.prompts.questionAnswers
            << (action.endsWith(QLatin1String("yes")) ? QMessageBox::Yes : QMessageBox::No);
        doc->closeWindow();
    } else {
        // Quitting asks about the unsaved page; No discards it, and the frame still closes.
        fx.env.prompts.questionAnswers << QMessageBox::No;
        QVERIFY(fx.frame->close());
    }
    // Whatever the action, no journal file may remain.
    QCOMPARE(recoveryFiles(), QStringList());
    QCOMPARE(fx.env.prompts.unexpected, 0);
}

void TestRecovery::startUpOffersRecoveryInsteadOfBlankPage()
{
    FrameFixture fx;
    typeInto(fx.frame->newDocument(), QStringLiteral("keep me"));
    const QByteArray typed = fx.active()->editor()->utf8Text();
    crash(fx);
    fx.env.prompts.dialogAnswers << answer("recoverButton");
    // A real start finds the orphaned journal and, with the recovery accepted, opens only the
    // recovered document, no blank page beside it.
    QPointer<MainFrame> frame = startApplication({}, false);
    QCOMPARE(frame->documentCount(), 1);
    QCOMPARE(frame->activeDocument()->editor()->utf8Text(), typed);
    QVERIFY(frame->activeDocument()->editor()->hasUnsavedChanges());
    // Through the QPointer the frame is deleted only if it still exists.
    delete frame.data();
}

void TestRecovery::runningInstanceIsNotOffered()
{
    FrameFixture fx;
    typeInto(fx.frame->newDocument(), QStringLiteral("still open"));
    fx.active()->journal()->flush();
    QCOMPARE(recoveryFiles().size(), 2);
    // A second instance starting now: the first one's journal is alive.
    MainFrame second;
    QCOMPARE(offerRecovery(second), 0);
    QCOMPARE(fx.env.prompts.dialogs, QStringList());
    QCOMPARE(recoveryFiles().size(), 2);
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
