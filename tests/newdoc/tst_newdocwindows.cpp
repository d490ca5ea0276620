/*
 * Drives the frame's new-document commands through their real dialogs and checks which document
 * windows they open, in what order and with what text. Each test queues one dialog answer in the
 * fixture's prompts. run then triggers a frame action; the queued answer shows the dialog, lets a
 * lambda act on its widgets and clicks a named button, and run checks that the queue was used up.
 * init creates a fresh fixture with one standard document and records the window count, so
 * documentTexts reports only the windows opened afterwards, oldest first. Template tests write
 * page files into the environment first; wizard tests move through its pages and read the
 * generated page.
 */
#include "core/commands.h"
#include "framefixture.h"
#include "newdoc/newdocumentdialog.h"
#include "newdoc/pagewizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>

namespace
{

// Folder, relative to the test environment, whose pages the tests write before choosing tree index
// 5; the expected window texts come from these files.
const QString Enterprise3 = QStringLiteral(u"modèles/entreprise/modèle3/");
// Expected opening order for that template; missingFileStopsThere writes every page except
// main.htm.
const QStringList Enterprise3Pages{QStringLiteral("index.htm"), QStringLiteral("coin.htm"),
                                   QStringLiteral("haut.htm"), QStringLiteral("main.htm"),
                                   QStringLiteral("menu.htm")};

QString pageText(const QString &name)
{
    // Each page's content names its own file, so comparing window texts shows which file went into
    // which window and in what order; the CRLF endings are expected back unchanged.
    return QStringLiteral("<HTML>\r\n<!-- %1 -->\r\n</HTML>\r\n").arg(name);
}

} // namespace

// The frame with its standard first document; the template dialog is run from File, "&New ...".
class TestNewDocWindows : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void okOpensEveryFileInOrder_data();
    void okOpensEveryFileInOrder();
    void missingFileStopsThere();
    void cancelOpensNothing();
    void previewFollowsClicksAndTypedCharacters();
    void newButtonRunsTheSameDialog();
    void wizardFinishWithDesignedFields();
    void wizardBackAndNextTakesTheNewTitle();
    void wizardBrowseKeepsTheFileNameOnly();
    void wizardMarginsAsTyped_data();
    void wizardMarginsAsTyped();
    void wizardCancelOpensNothing();

  private:
    // Runs the command; fill acts on the dialog, then closeWith is clicked.
    void run(const char *command, const std::function<void(QDialog *)> &fill, const char *closeWith);
    QStringList documentTexts() const;

    // Created by init and deleted by cleanup, so every test starts from a frame with exactly one
    // standard document.
    FrameFixture *f = nullptr;
    // Window count right after init, including the standard document; documentTexts skips this
    // many.
    int before = 0;
};

void TestNewDocWindows::init()
{
    f = new FrameFixture;
    f->frame->newDocument();
    before = int(f->frame->documentsByFocus().size());
}

void TestNewDocWindows::cleanup()
{
    // Untitled modified windows would ask before closing: the test answers No for each.
    for (int i = 0; i < 20; ++i)
        f->env.prompts.questionAnswers << QMessageBox::No;
    // The No answers are queued before this delete because closing the modified windows happens
    // while the fixture is destroyed; twenty covers more than the six windows any test here
    // reaches.
    delete f;
    f = nullptr;
}

// The answer is queued before the action fires so that the dialog the command shows can take it.
void TestNewDocWindows::run(const char *command, const std::function<void(QDialog *)> &fill,
                            const char *closeWith)
{
    const QString close = QLatin1String(closeWith);
    f->env.prompts.dialogAnswers << [fill, close](QDialog *dialog) {
        // show() rather than exec() keeps this synchronous: fill and the click run at once on
        // visible widgets, with no modal loop to escape.
        dialog->show();
        if (fill)
            fill(dialog);
        // If no child has that object name, nothing is clicked and the result stays Rejected (0)
        // unless fill already closed the dialog.
        if (auto *button = dialog->findChild<QAbstractButton *>(close))
            button->click();
        return dialog->result();
    };
    QAction *action = f->frame->action(QLatin1String(command));
    // QVERIFY only returns from run; the failure is recorded, but the calling test goes on.
    QVERIFY(action);
    action->trigger();
    // A non-empty queue means the command never showed a dialog, and the answer would otherwise be
    // taken by a later prompt.
    QCOMPARE(f->env.prompts.dialogAnswers.size(), 0);
}

QStringList TestNewDocWindows::documentTexts() const
{
    // Oldest first: the reverse of the focus order.
    QStringList texts;
    const QList<DocumentWindow *> docs = f->frame->documentsByFocus();
    for (auto it = docs.crbegin(); it != docs.crend(); ++it)
        texts << (*it)->editor()->wholeText();
    // With before = 1 and five template pages opened, the reversed list holds six texts, and
    // mid(1) returns the five new ones.
    return texts.mid(before);
}

// index is the tree position passed to selectIndex; windows is the number of new windows expected
// after OK.
void TestNewDocWindows::okOpensEveryFileInOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("windows");
    QTest::newRow("Enterprise, Template 3") << 5 << 5;
    // OK on a group node opens nothing.
    QTest::newRow("group node") << 2 << 0;
    // Default opens one window, expected to carry the same text as the standard document.
    QTest::newRow("Default") << 1 << 1;
}

void TestNewDocWindows::okOpensEveryFileInOrder()
{
    QFETCH(int, index);
    QFETCH(int, windows);
    for (const QString &page : Enterprise3Pages)
        f->env.writeFile(Enterprise3 + page, pageText(page).toUtf8());
    // Taken before the dialog runs, while the standard document is still the active one.
    const QString standard = f->frame->activeDocument()->editor()->wholeText();

    // BitBtn1 is the button that accepts here; cancelOpensNothing closes with BitBtn2 instead.
    run(
        Cmd::New, [index](QDialog *d) { static_cast<NewDocumentDialog *>(d)->selectIndex(index); },
        "BitBtn1");

    const QStringList texts = documentTexts();
    QCOMPARE(texts.size(), windows);
    if (index == 5) {
        for (int i = 0; i < Enterprise3Pages.size(); ++i)
            QCOMPARE(texts.at(i), pageText(Enterprise3Pages.at(i)));
        // The last page opened is the active window; it is untitled and modified, so closing it
        // prompts, which cleanup answers.
        DocumentWindow *last = f->frame->activeDocument();
        QVERIFY(last->isUntitled());
        QVERIFY(last->editor()->hasUnsavedChanges());
    } else if (index == 1) {
        QCOMPARE(texts.first(), standard);
    }
    // All five pages exist, so no error prompt is expected.
    QVERIFY(f->env.prompts.errors.isEmpty());
}

void TestNewDocWindows::missingFileStopsThere()
{
    // coin.htm and haut.htm are present, main.htm is not: menu.htm is never opened.
    for (const QString &page : {QStringLiteral("index.htm"), QStringLiteral("coin.htm"),
                                QStringLiteral("haut.htm"), QStringLiteral("menu.htm")})
        f->env.writeFile(Enterprise3 + page, pageText(page).toUtf8());
    const QString standard = f->frame->activeDocument()->editor()->wholeText();

    run(
        Cmd::New, [](QDialog *d) { static_cast<NewDocumentDialog *>(d)->selectIndex(5); }, "BitBtn1");

    const QStringList texts = documentTexts();
    // Three pages load, and a fourth window is created for main.htm before its read fails;
    // texts.at(1) is coin.htm and is not checked.
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.at(0), pageText(QStringLiteral("index.htm")));
    QCOMPARE(texts.at(2), pageText(QStringLiteral("haut.htm")));
    QCOMPARE(texts.at(3), standard); // the window being filled keeps the standard text
    // Exactly one error, made of the native-separator path of the missing file, a newline and
    // strerror(ENOENT) read in the local 8-bit encoding.
    QCOMPARE(f->env.prompts.errors,
             QStringList{QStringLiteral("Cannot open file ") +
                         QDir::toNativeSeparators(f->env.path(Enterprise3 + QStringLiteral("main.htm"))) +
                         QStringLiteral("\n") + QString::fromLocal8Bit(strerror(ENOENT))});
}

void TestNewDocWindows::cancelOpensNothing()
{
    // A template page exists on disk, so opening nothing is expected from the cancel button alone.
    f->env.writeFile(QStringLiteral(u"modèles/général/modèle1/index.htm"), "<HTML></HTML>");
    run(
        Cmd::New, [](QDialog *d) { static_cast<NewDocumentDialog *>(d)->selectIndex(7); }, "BitBtn2");
    QCOMPARE(documentTexts().size(), 0);
}

void TestNewDocWindows::previewFollowsClicksAndTypedCharacters()
{
    // Captured inside the lambda and compared only after run returns, since a failing QCOMPARE
    // inside the lambda would only leave the lambda.
    QUrl afterClick, afterClearedBox, afterArrow, afterTyping, groupClick;
    run(
        Cmd::New,
        [&](QDialog *d) {
            auto *dlg = static_cast<NewDocumentDialog *>(d);
            auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
            // Selects the item through code, then clicks its centre so that the tree's mouse
            // handling runs, which is what the preview is expected to follow.
            auto clickIndex = [&](int index) {
                dlg->selectIndex(index);
                const QRect r = tree->visualItemRect(tree->currentItem());
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
            };
            // Nothing is previewed before the first click.
            QVERIFY(dlg->previewedUrl().isEmpty());
            clickIndex(4); // Enterprise, Template 2
            afterClick = dlg->previewedUrl();
            clickIndex(2); // a group leaves the view as it is
            groupClick = dlg->previewedUrl();

            auto *show = d->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
            // With the box unticked, a click must leave the preview as it was: afterClearedBox is
            // expected to equal afterClick.
            show->setChecked(false);
            clickIndex(8);
            afterClearedBox = dlg->previewedUrl();
            // Ticked again so that the keyboard checks below can change the preview.
            show->setChecked(true);

            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Down);
            // Lets queued selection handling run; the arrow press is then expected to leave the
            // preview on Template 2.
            QCoreApplication::processEvents();
            afterArrow = dlg->previewedUrl();

            dlg->selectIndex(0);
            QTest::keyClick(tree, Qt::Key_D); // "Default", the first node starting with D
            // The update after typing may be deferred, so QTRY_VERIFY polls until the URL changes
            // before it is read.
            QTRY_VERIFY(dlg->previewedUrl() != afterArrow);
            afterTyping = dlg->previewedUrl();
        },
        "BitBtn2");
    // Builds local-file URLs inside the environment; fromUtf16 keeps the accented folder names
    // intact.
    const auto url = [this](const char16_t *rel) {
        return QUrl::fromLocalFile(f->env.path(QString::fromUtf16(rel)));
    };
    QCOMPARE(afterClick, url(u"modèles/entreprise/modèle2/index.htm"));
    QCOMPARE(groupClick, afterClick);
    QCOMPARE(afterClearedBox, afterClick);
    QCOMPARE(afterArrow, afterClick);
    QCOMPARE(afterTyping, url(u"modèles/default/standard.htm"));
}

void TestNewDocWindows::newButtonRunsTheSameDialog()
{
    run(Cmd::NewButton, {}, "BitBtn2");
    // The prompts record each dialog shown by class name; this command is expected to show the
    // same dialog as New, which BitBtn2 closes.
    QCOMPARE(f->env.prompts.dialogs, QStringList{QStringLiteral("NewDocumentDialog")});
}

void TestNewDocWindows::wizardFinishWithDesignedFields()
{
    bool secondPage = false;
    run(
        Cmd::Wizard,
        [&](QDialog *d) {
            // Button2 moves to the second page; BitBtn3 finishes the wizard.
            d->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            secondPage = static_cast<PageWizard *>(d)->onSecondPage();
        },
        "BitBtn3");
    QVERIFY(secondPage);
    const QStringList texts = documentTexts();
    QCOMPARE(texts.size(), 1);
    // With no field edited, the page must equal pageWizardText over default-constructed
    // PageWizardFields.
    QCOMPARE(texts.first(), pageWizardText(PageWizardFields()));
    // Spells out the BODY tag that the default fields produce, with colours as #RRGGBB and a CRLF
    // ending.
    QVERIFY(texts.first().contains(
        QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                       "ALINK=\"#800080\" VLINK=\"#000080\">\r\n")));
    QVERIFY(f->frame->activeDocument()->isUntitled());
    QVERIFY(f->frame->activeDocument()->editor()->hasUnsavedChanges());
}

void TestNewDocWindows::wizardBackAndNextTakesTheNewTitle()
{
    // Answers the one colour dialog opened by the background button below.
    f->env.prompts.colorAnswers << QColor(0x11, 0x22, 0x33);
    run(
        Cmd::Wizard,
        [&](QDialog *d) {
            auto *title = d->findChild<QLineEdit *>(QStringLiteral("Edit5"));
            title->setText(QStringLiteral("First"));
            d->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            d->findChild<QAbstractButton *>(QStringLiteral("Button3"))->click();
            // Next then Back must keep the typed title.
            QCOMPARE(title->text(), QStringLiteral("First"));
            title->setText(QStringLiteral("Second"));
            d->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            // The title edited after going back must be picked up by the next Next, not the one
            // typed first.
            QCOMPARE(static_cast<PageWizard *>(d)->headLines().first(),
                     QStringLiteral("<TITLE>Second</TITLE>"));
            d->findChild<QAbstractButton *>(QStringLiteral("Memo5"))->click(); // background
            // Zero differs from the designed top margin of 16, so TOPMARGIN is expected in the
            // tag.
            d->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(0);
        },
        "BitBtn3");
    const QString text = documentTexts().value(0);
    QVERIFY(text.contains(QStringLiteral("<TITLE>Second</TITLE>")));
    QVERIFY(text.contains(QStringLiteral("<BODY BGCOLOR=\"#112233\" ")));
    QVERIFY(text.contains(QStringLiteral(" TOPMARGIN=\"0\">")));
    // The colour dialog opened on the colour last chosen in it: black the first time.
    QCOMPARE(f->env.prompts.colorRequests.value(0), QColor(Qt::black));
}

void TestNewDocWindows::wizardBrowseKeepsTheFileNameOnly()
{
    f->env.writeFile(QStringLiteral(u"images/arrière-plan/tile.gif"), "GIF89a");
    // One answer per Browse click; the empty string is a cancelled file dialog.
    f->env.prompts.openAnswers << QStringLiteral("/somewhere/else/paper.jpg") << QString()
                               << QStringLiteral("/somewhere/my paper#2.jpg");
    QString afterPick, afterCancel, encoded;
    run(
        Cmd::Wizard,
        [&](QDialog *d) {
            d->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            auto *browse = d->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"));
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Edit4"));
            browse->click();
            afterPick = edit->text();
            browse->click(); // cancelled
            afterCancel = edit->text();
            browse->click();
            encoded = edit->text();
        },
        "BitBtn2");
    // Only the file name is kept, whatever directory it came from.
    QCOMPARE(afterPick, QStringLiteral("paper.jpg"));
    // Cancelling leaves the field as it was.
    QCOMPARE(afterCancel, QStringLiteral("paper.jpg"));
    // Written as an address: the space and "#" would break it.
    QCOMPARE(encoded, QStringLiteral("my%20paper%232.jpg"));
    // The file dialog is expected to start in the environment's background images folder, which
    // the written file makes exist.
    QCOMPARE(f->env.prompts.openRequests.value(0).directory,
             f->env.path(QStringLiteral(u"images/arrière-plan")));
    // BitBtn2 closes the wizard without creating a document.
    QCOMPARE(documentTexts().size(), 0);
}

void TestNewDocWindows::wizardMarginsAsTyped_data()
{
    QTest::addColumn<QString>("top"); // typed over the field's text
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("attributes"); // the end of the BODY tag
    // The designed values 16 and 10 add no margin attributes, so the tag ends right after VLINK.
    QTest::newRow("as designed") << "16"
                                 << "10"
                                 << "VLINK=\"#000080\">";
    // An emptied field is written as 0, and only the margin that changed appears.
    QTest::newRow("emptied top margin counts as 0") << ""
                                                    << "10"
                                                    << "VLINK=\"#000080\" TOPMARGIN=\"0\">";
    QTest::newRow("emptied left margin counts as 0") << "16"
                                                     << ""
                                                     << "VLINK=\"#000080\" LEFTMARGIN=\"0\">";
    // A sign alone does not parse, so both fields count as 0 and both attributes are written, top
    // before left.
    QTest::newRow("a lone sign is no number") << "-"
                                              << "+"
                                              << "VLINK=\"#000080\" TOPMARGIN=\"0\" LEFTMARGIN=\"0\">";
    // Values away from the designed ones are expected to reach the tag exactly as typed.
    QTest::newRow("negative and large margins as typed")
        << "-7"
        << "123456"
        << "VLINK=\"#000080\" TOPMARGIN=\"-7\" LEFTMARGIN=\"123456\">";
}

void TestNewDocWindows::wizardMarginsAsTyped()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, attributes);
    run(
        Cmd::Wizard,
        [&](QDialog *d) {
            d->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();
            // Each spin box's inner line edit is edited directly: select all, Backspace to empty
            // it, then type, so the field holds exactly the row's text.
            const QList<std::pair<const char *, QString>> typed{{"SpinEdit1", top}, {"SpinEdit2", left}};
            for (const auto &[name, text] : typed) {
                auto *spin = d->findChild<QSpinBox *>(QLatin1String(name));
                auto *edit = spin->findChild<QLineEdit *>();
                spin->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, text);
            }
        },
        "BitBtn3");
    const QString text = documentTexts().value(0);
    const qsizetype body = text.indexOf(QStringLiteral("<BODY "));
    QVERIFY(body >= 0);
    // Cuts the tag from "<BODY " to its first '>' and drops the first six space-separated words,
    // the tag name and five colour attributes; the designed tag leaves VLINK="#000080">.
    QCOMPARE(text.mid(body, text.indexOf(QLatin1Char('>'), body) + 1 - body).section(QLatin1Char(' '), 6),
             attributes);
}

void TestNewDocWindows::wizardCancelOpensNothing()
{
    // In the wizard BitBtn1 cancels, so no document appears.
    run(Cmd::Wizard, {}, "BitBtn1");
    QCOMPARE(documentTexts().size(), 0);
}

QTEST_MAIN(TestNewDocWindows)
#include "tst_newdocwindows.moc"
