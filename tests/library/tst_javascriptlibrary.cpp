/*
 * Drives the JavaScript library dialog through the menu item "Javascripts1". The dialog's tree
 * holds categories at the top level and scripts beneath them; each item stores a number under
 * JavaScriptLibraryDialog::NumberRole. Choosing a script loads a file from javascripts/<folder>
 * under the test root into the memo, and OK inserts the memo text at the caret, replacing any
 * selection, with CR LF breaks. Tests find items by that number, click them as a user would, and
 * then check the memo, the document, caret, undo, and the errors and help pages the test world
 * records. Unreadable scripts are reported while the dialog stays open.
 */
#include "dialogfixture.h"
#include "library/javascriptlibrarydialog.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace
{

// Both scripts already hold CR LF breaks; the memo shows them with "\n", and crlf returns them
// unchanged for comparison with the document.
const QByteArray welcome = "<script>\r\nalert('Welcome!');\r\n</script>\r\n";
const QByteArray poker = "<script>\r\n// poker\r\n</script>\r\n";

QTreeWidget *tree(QDialog *d)
{
    return d->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
}
QPlainTextEdit *memo(QDialog *d)
{
    return d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
}

// Walks the whole tree depth first. An item without NumberRole data reads as 0, so a lookup for 0
// is limited to top-level items; otherwise any untagged child could match.
QTreeWidgetItem *itemOf(QDialog *d, int number)
{
    for (QTreeWidgetItemIterator it(tree(d)); *it; ++it)
        if ((*it)->data(0, JavaScriptLibraryDialog::NumberRole).toInt() == number &&
            (number || !(*it)->parent()))
            return *it;
    return nullptr;
}

// Matches only top-level text exactly, returning null if no category has that label.
QTreeWidgetItem *categoryOf(QDialog *d, const QString &label)
{
    for (int i = 0; i < tree(d)->topLevelItemCount(); ++i)
        if (tree(d)->topLevelItem(i)->text(0) == label)
            return tree(d)->topLevelItem(i);
    return nullptr;
}

// A click as the user makes it: the category is opened first so the item can be seen.
void clickItem(QDialog *d, QTreeWidgetItem *item)
{
    QVERIFY(item);
    // A child of a collapsed category has no visible rectangle, so without expanding it the click
    // position would be meaningless.
    if (item->parent())
        item->parent()->setExpanded(true);
    tree(d)->scrollToItem(item);
    QTest::mouseClick(tree(d)->viewport(), Qt::LeftButton, {}, tree(d)->visualItemRect(item).center());
}

// Only decodes UTF-8 and converts no line breaks, so it suits only inputs that already hold CR LF.
QString crlf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

class TestJavaScriptLibrary : public QObject
{
    Q_OBJECT

  private slots:
    void treeStartsCollapsedWithTheCatalogue();
    void welcomeMessageReplacesSelection();
    void keyboardAloneChoosesAndInserts();
    void okBeforeAnyChoiceRemovesSelection();
    void categoryAfterScriptKeepsText();
    void sameLabelsLoadTheirOwnFiles();
    void lineFeedFileInsertedWithCrLf();
    void editedTextIsInserted();
    void unreadableScript_data();
    void unreadableScript();
    void cancelLeavesDocument();
    void helpOpensPageAndStaysOpen();
    void toolbarButtonOpensTheSameDialog();
};

void TestJavaScriptLibrary::treeStartsCollapsedWithTheCatalogue()
{
    DialogFixture f;
    QStringList categories;
    int scripts = 0;
    bool anyExpanded = false;
    f.act("Javascripts1", [&](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Javascripts"));
        QVERIFY(memo(d)->toPlainText().isEmpty());
        // Counts categories and their direct children only; the catalogue must give 8 categories,
        // 39 scripts, and none expanded at the start.
        for (int i = 0; i < tree(d)->topLevelItemCount(); ++i) {
            QTreeWidgetItem *c = tree(d)->topLevelItem(i);
            categories << c->text(0);
            scripts += c->childCount();
            anyExpanded |= c->isExpanded();
        }
        QCOMPARE(itemOf(d, 140)->text(0), QStringLiteral("Tic-Tac-Toe"));
        QCOMPARE(itemOf(d, 140)->parent()->text(0), QStringLiteral("DHTML scripts"));
        QCOMPARE(itemOf(d, 910)->text(0), QStringLiteral("Hidden message"));
        DialogDriver::click(d, "BitBtn2");
    });
    QCOMPARE(categories, (QStringList{"Excellent and useful scripts", "Alerts", "Games", "Image", "Clock",
                                      "Links", "Other", "DHTML scripts"}));
    QCOMPARE(scripts, 39);
    QVERIFY(!anyExpanded);
}

void TestJavaScriptLibrary::welcomeMessageReplacesSelection()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/alertes/alert1.js"), welcome);
    // "<BODY>" is 6 characters plus CR LF makes 8, so offset 8 with length 8 selects exactly "old
    // text".
    f.setText(QStringLiteral("<BODY>\nold text\n</BODY>"), 8, 8); // "old text" selected
    f.act("Javascripts1", [&](QDialog *d) {
        clickItem(d, itemOf(d, 11));
        QCOMPARE(itemOf(d, 11)->text(0), QStringLiteral("Welcome message"));
        QCOMPARE(memo(d)->toPlainText(), QStringLiteral("<script>\nalert('Welcome!');\n</script>\n"));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(), QStringLiteral("<BODY>\r\n") + crlf(welcome) + QStringLiteral("\r\n</BODY>"));
    // The script is ASCII, so its byte count equals its character count; the caret lands right
    // after the inserted script.
    QCOMPARE(f.ed->caretOffset(), 8 + welcome.size());
    QCOMPARE(f.ed->selectionLength(), 0);
    QVERIFY(f.ed->isModified());
    // One undo step takes the whole script out again.
    f.ed->undo();
    QCOMPARE(f.rawText(), QStringLiteral("<BODY>\r\nold text\r\n</BODY>"));
    QVERIFY(f.env.prompts.errors.isEmpty());
}

void TestJavaScriptLibrary::keyboardAloneChoosesAndInserts()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/alertes/alert1.js"), welcome);
    f.setText(QString());
    f.act("Javascripts1", [&](QDialog *d) {
        // QTRY waits because the tree gains focus only after the window is shown.
        QTRY_VERIFY(tree(d)->hasFocus());
        // Down to "Alerts", open it, down to its first script, Enter for OK.
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(tree(d), k);
        QCOMPARE(tree(d)->currentItem(), itemOf(d, 11));
        QTest::keyClick(tree(d), Qt::Key_Return);
    });
    QCOMPARE(f.rawText(), crlf(welcome));
}

void TestJavaScriptLibrary::okBeforeAnyChoiceRemovesSelection()
{
    DialogFixture f;
    // Offset 5 with length 5 removes "gone ", leaving "keep keep" with the caret where the
    // selection began.
    f.setText(QStringLiteral("keep gone keep"), 5, 5);
    f.act("Javascripts1", [&](QDialog *d) { DialogDriver::click(d, "BitBtn1"); });
    QCOMPARE(f.rawText(), QStringLiteral("keep keep"));
    QCOMPARE(f.ed->caretOffset(), 5);
}

void TestJavaScriptLibrary::categoryAfterScriptKeepsText()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/jeux/poker.js"), poker);
    f.setText(QString());
    f.act("Javascripts1", [&](QDialog *d) {
        // Item 42 loads poker.js; clicking categories afterwards moves the current item but must
        // leave the memo holding the poker script.
        clickItem(d, itemOf(d, 42));
        clickItem(d, categoryOf(d, QStringLiteral("Games")));
        QCOMPARE(tree(d)->currentItem(), categoryOf(d, QStringLiteral("Games")));
        clickItem(d, categoryOf(d, QStringLiteral("Alerts")));
        QCOMPARE(memo(d)->toPlainText(), QStringLiteral("<script>\n// poker\n</script>\n"));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(), crlf(poker));
}

void TestJavaScriptLibrary::sameLabelsLoadTheirOwnFiles()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/jeux/ttt2.js"), "games ttt");
    f.env.writeFile(QStringLiteral("javascripts/dhtml/tictactoe.js.js"), "dhtml ttt");
    f.env.writeFile(QStringLiteral("javascripts/nouveaux/searchengine.js"), "new search");
    f.env.writeFile(QStringLiteral("javascripts/misc/search.js"), "other search");
    f.env.writeFile(QStringLiteral("javascripts/links/annoying.js"), "agression");
    f.env.writeFile(QStringLiteral("javascripts/dhtml/popupmsg.js"), "dhtml links");
    // Each pair maps an item number to the text written to its file; every click must show exactly
    // that text and report no error.
    const QList<QPair<int, QString>> rows = {{44, "games ttt"},    {140, "dhtml ttt"}, {6, "new search"},
                                             {99, "other search"}, {81, "agression"},  {120, "dhtml links"}};
    f.act("Javascripts1", [&](QDialog *d) {
        for (const auto &row : rows) {
            clickItem(d, itemOf(d, row.first));
            QCOMPARE(memo(d)->toPlainText(), row.second);
        }
        DialogDriver::click(d, "BitBtn2");
    });
    QVERIFY(f.env.prompts.errors.isEmpty());
}

void TestJavaScriptLibrary::lineFeedFileInsertedWithCrLf()
{
    DialogFixture f;
    // A LF-only file, including an empty line, is inserted at offset 1 with every break turned
    // into CR LF.
    f.env.writeFile(QStringLiteral("javascripts/horloge/ccc19.js"), "<script>\nclock();\n\n</script>");
    f.setText(QStringLiteral("ab"), 1);
    f.act("Javascripts1", [&](QDialog *d) {
        clickItem(d, itemOf(d, 71));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(), QStringLiteral("a<script>\r\nclock();\r\n\r\n</script>b"));
}

void TestJavaScriptLibrary::editedTextIsInserted()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/misc/quote.js"), "var q = 1;\n");
    f.setText(QString());
    f.act("Javascripts1", [&](QDialog *d) {
        clickItem(d, itemOf(d, 98));
        memo(d)->setFocus();
        memo(d)->moveCursor(QTextCursor::End);
        // Typed after the file's trailing newline, so the inserted text ends with what the user
        // added.
        QTest::keyClicks(memo(d), QStringLiteral("q++;"));
        // A no-break space typed into the box stays one.
        memo(d)->insertPlainText(QStringLiteral("\u00a0"));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(), QStringLiteral("var q = 1;\r\nq++;\u00a0"));
}

void TestJavaScriptLibrary::unreadableScript_data()
{
    // Covers both a missing script file and a directory standing at the script's path.
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << false;
    QTest::newRow("folder in its place") << true;
}

void TestJavaScriptLibrary::unreadableScript()
{
    QFETCH(bool, folder);
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/jeux/poker.js"), poker);
    if (folder)
        QVERIFY(QDir(f.env.root()).mkpath(QStringLiteral("javascripts/misc/moon/moon.js")));
    f.setText(QStringLiteral("xy"), 1);
    bool stayedOpen = false;
    f.act("Javascripts1", [&](QDialog *d) {
        clickItem(d, itemOf(d, 42));
        clickItem(d, itemOf(d, 96)); // Moon phases: not readable
        stayedOpen = d->isVisible();
        // Unlike the applet dialog, a failed load empties the memo instead of keeping the poker
        // script.
        QCOMPARE(memo(d)->toPlainText(), QString());
        DialogDriver::click(d, "BitBtn1");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(f.env.prompts.errors.size(), 1);
    const QString path =
        QDir::toNativeSeparators(f.env.path(QStringLiteral("javascripts/misc/moon/moon.js")));
    QVERIFY2(f.env.prompts.errors.first().contains(path), qPrintable(f.env.prompts.errors.first()));
    // With an empty memo and no selection, OK inserts nothing, so "xy" stays as it was.
    QCOMPARE(f.rawText(), QStringLiteral("xy"));
}

void TestJavaScriptLibrary::cancelLeavesDocument()
{
    DialogFixture f;
    f.env.writeFile(QStringLiteral("javascripts/alertes/alert1.js"), welcome);
    f.setText(QStringLiteral("abc"), 1, 1);
    f.act("Javascripts1", [&](QDialog *d) {
        clickItem(d, itemOf(d, 11));
        // Escape rejects the dialog, so the loaded script must not reach the document or mark it
        // modified.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QCOMPARE(f.rawText(), QStringLiteral("abc"));
    QVERIFY(!f.ed->isModified());
    QVERIFY(f.env.launcher.opened.isEmpty());
}

void TestJavaScriptLibrary::helpOpensPageAndStaysOpen()
{
    DialogFixture f;
    bool open = false;
    f.act("Javascripts1", [&](QDialog *d) {
        // Help must open its page and leave the dialog visible until BitBtn2 closes it.
        DialogDriver::click(d, "BitBtn3");
        open = d->isVisible();
        DialogDriver::click(d, "BitBtn2");
    });
    QVERIFY(open);
    QCOMPARE(f.env.launcher.opened,
             QStringList{QDir(f.env.root()).filePath(QStringLiteral("aide/quillmere/jscripts.htm"))});
    QVERIFY(f.env.prompts.errors.isEmpty()); // a missing help page is not reported
}

void TestJavaScriptLibrary::toolbarButtonOpensTheSameDialog()
{
    DialogFixture f;
    // The queued answer rejects at once; the recorded class name shows the toolbar action opens
    // the same dialog as the menu item.
    f.env.prompts.dialogAnswers << [](QDialog *) { return int(QDialog::Rejected); };
    f.frame->action(QStringLiteral("scriptbutton"))->trigger();
    QCOMPARE(f.env.prompts.dialogs, QStringList{"JavaScriptLibraryDialog"});
}

QTEST_MAIN(TestJavaScriptLibrary)
#include "tst_javascriptlibrary.moc"
