// The special characters window, driven through the frame's command in a real frame.
#include "framefixture.h"

#include "core/commands.h"
#include "dialogs/specialcharswindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Decodes a UTF-8 literal, so an expected character such as é compares as one QChar.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A key that produces text, as a keyboard with that character on it would send it.
void typeText(QWidget *target, const QString &text)
{
    // Each UTF-16 unit is sent as a press and release pair with Qt::Key_unknown and that unit as
    // the event text, so the receiver handles it by its text and not by a key code.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// The frame with one document, and the window opened by its command.
struct WindowFixture : DocFixture {
    // Opening the window in the constructor means every test starts with the window shown over a
    // frame that has one document.
    WindowFixture() { open(); }

    void open()
    {
        // Triggering the frame's action follows the same path as the user's command, instead of
        // building the window directly.
        frame->action(QLatin1String(Cmd::SpecialCharacters))->trigger();
        window = visibleWindow();
    }
    // Returns the single visible SpecialCharsWindow child of the frame, or null when none is
    // visible or when more than one is. A duplicate window therefore shows up as a failed pointer
    // check.
    SpecialCharsWindow *visibleWindow() const
    {
        SpecialCharsWindow *found = nullptr;
        for (SpecialCharsWindow *w : frame->findChildren<SpecialCharsWindow *>()) {
            if (w->isVisible()) {
                if (found)
                    return nullptr; // two at once is a fault
                found = w;
            }
        }
        return found;
    }
    // These lookups go by the object names ComboBox1, Edit1 and Edit2 that the window gives its
    // widgets.
    QComboBox *character() const { return window->findChild<QComboBox *>(QStringLiteral("ComboBox1")); }
    // The tests type into this line edit; a combo box has one only when it is editable.
    QLineEdit *characterEdit() const { return character()->lineEdit(); }
    QLineEdit *tag() const { return window->findChild<QLineEdit *>(QStringLiteral("Edit1")); }
    QLineEdit *previewEdit() const { return window->findChild<QLineEdit *>(QStringLiteral("Edit2")); }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    QPushButton *insertButton() const { return button("BitBtn1"); }

    // QPointer turns null once the window is deleted, which the closing checks rely on.
    QPointer<SpecialCharsWindow> window;
};

} // namespace

class TestSpecialCharsWindow : public QObject
{
    Q_OBJECT

  private slots:
    void opensWithDefaults();
    void insertAtOnceWritesLessThan();
    void pickingAnEntry_data();
    void pickingAnEntry();
    void pickingTheShownEntryAgainRestoresItsTag();
    void typingInTheCharacterField_data();
    void typingInTheCharacterField();
    void editedTagIsInsertedAsEdited();
    void emptyTagInsertsNothing();
    void insertGoesToTheDocumentActiveNow();
    void insertFollowsWhetherADocumentIsOpen();
    void secondCommandRaisesTheOpenWindow();
    void keyboard();
    void closeAndHelp();
};

void TestSpecialCharsWindow::opensWithDefaults()
{
    WindowFixture f;
    QVERIFY(f.window);
    QCOMPARE(f.window->windowTitle(), u("Special characters"));
    QVERIFY(!f.window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.window->parentWidget(), f.frame.data());
    // The list holds 67 entries: "<" at 0, "ÿ" at 65 and the space last at 66.
    QCOMPARE(f.character()->count(), 67);
    QCOMPARE(f.character()->itemText(0), u("<"));
    QCOMPARE(f.character()->itemText(65), u("ÿ"));
    QCOMPARE(f.character()->itemText(66), u(" "));
    QCOMPARE(f.characterEdit()->text(), u("<"));
    QCOMPARE(f.previewEdit()->text(), u("<"));
    QCOMPARE(f.tag()->text(), u("&lt;"));
    QCOMPARE(f.previewEdit()->font().pixelSize(), 32);
    QVERIFY(f.insertButton()->isEnabled());
    QCOMPARE(f.insertButton()->text(), u("&Insert"));
    QVERIFY(f.env.prompts.dialogs.isEmpty()); // not run as a modal dialog
}

void TestSpecialCharsWindow::insertAtOnceWritesLessThan()
{
    WindowFixture f;
    // Starting with the caret between a and b, inserting "&lt;" (4 characters) leaves the caret at
    // 1 + 4 = 5.
    f.setText(u("ab"), 1);
    f.insertButton()->click();
    QCOMPARE(f.text(), u("a&lt;b"));
    QCOMPARE(f.ed->caretOffset(), 5);
    QVERIFY(f.window->isVisible());
}

void TestSpecialCharsWindow::pickingAnEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("tagText");

    // Each row gives a list index, the character it shows and its tag; rows 30 and 55 check that
    // the acute forms come before the grave forms.
    QTest::newRow("greater-than") << 1 << u(">") << u("&gt;");
    QTest::newRow("ampersand") << 2 << u("&") << u("&amp;");
    QTest::newRow("double quote") << 3 << u("\"") << u("&quot;");
    QTest::newRow("registered") << 4 << u("®") << u("&reg;");
    QTest::newRow("copyright") << 5 << u("©") << u("&copy;");
    QTest::newRow("U acute before U grave") << 30 << u("Ú") << u("&Uacute;");
    QTest::newRow("e acute") << 46 << u("é") << u("&eacute;");
    QTest::newRow("o acute before o grave") << 55 << u("ó") << u("&oacute;");
    QTest::newRow("u diaeresis") << 64 << u("ü") << u("&uuml;");
    QTest::newRow("y diaeresis") << 65 << u("ÿ") << u("&yuml;");
    QTest::newRow("space, last") << 66 << u(" ") << u("&nbsp;");
}

void TestSpecialCharsWindow::pickingAnEntry()
{
    QFETCH(int, index);
    QFETCH(QString, character);
    QFETCH(QString, tagText);

    WindowFixture f;
    f.setText(u("[]"), 1);
    f.character()->setCurrentIndex(index);
    QCOMPARE(f.characterEdit()->text(), character);
    QCOMPARE(f.previewEdit()->text(), character);
    QCOMPARE(f.tag()->text(), tagText);
    f.insertButton()->click();
    f.insertButton()->click();
    QCOMPARE(f.text(), u("[") + tagText + tagText + u("]"));
    // For "&amp;" (5 characters), two inserts after "[" leave the caret at 1 + 2 * 5 = 11.
    QCOMPARE(f.ed->caretOffset(), 1 + 2 * int(tagText.size()));
    // Each insertion is one undo step.
    f.ed->undo();
    QCOMPARE(f.text(), u("[") + tagText + u("]"));
    QVERIFY(f.window->isVisible());
}

void TestSpecialCharsWindow::pickingTheShownEntryAgainRestoresItsTag()
{
    WindowFixture f;
    f.character()->setCurrentIndex(46);
    // The tag is edited by hand, so only re-choosing the current entry can bring back &eacute;.
    // Choosing the same index again does not emit currentIndexChanged.
    f.tag()->setText(u("&#233;"));
    // Picking é again from the list: the text does not change, the tag still follows.
    f.character()->showPopup();
    QAbstractItemView *list = f.character()->view();
    // The popup may appear and hide only after events are processed, so visibility is polled.
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->currentIndex().row(), 46);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(f.tag()->text(), u("&eacute;"));
    QCOMPARE(f.previewEdit()->text(), u("é"));
    QCOMPARE(f.character()->count(), 67);
}

void TestSpecialCharsWindow::typingInTheCharacterField_data()
{
    QTest::addColumn<QStringList>("typed"); // each piece typed after clearing the field
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("tagText");

    // A single typed character that matches an entry picks that entry's tag, and case matters. Two
    // letters, or a letter not in the list, leave the previous tag, which at start is &lt;.
    QTest::newRow("N tilde") << QStringList{u("Ñ")} << u("Ñ") << u("&Ntilde;");
    QTest::newRow("case counts") << QStringList{u("ñ")} << u("ñ") << u("&ntilde;");
    QTest::newRow("two letters keep the tag") << QStringList{u("ab")} << u("ab") << u("&lt;");
    // After the first Ä the tag becomes &Auml;, and the second letter leaves it unchanged.
    QTest::newRow("a match, then a second letter") << QStringList{u("ÄÄ")} << u("ÄÄ") << u("&Auml;");
    QTest::newRow("plain letter is no entry") << QStringList{u("e")} << u("e") << u("&lt;");
    QTest::newRow("small y acute is no entry") << QStringList{u("ý")} << u("ý") << u("&lt;");
    QTest::newRow("space") << QStringList{u(" ")} << u(" ") << u("&nbsp;");
    // Clearing the field empties the preview but keeps the tag set by the earlier é.
    QTest::newRow("empty field keeps the tag")
        << QStringList{u("é"), QString()} << QString() << u("&eacute;");
    // The pieces are typed in turn: é sets &eacute;, "xy" leaves it, and Ç replaces it with
    // &Ccedil;.
    QTest::newRow("last match wins") << QStringList{u("é"), u("xy"), u("Ç")} << u("Ç") << u("&Ccedil;");
}

void TestSpecialCharsWindow::typingInTheCharacterField()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, preview);
    QFETCH(QString, tagText);

    WindowFixture f;
    for (const QString &piece : typed) {
        f.characterEdit()->clear();
        typeText(f.characterEdit(), piece);
    }
    QCOMPARE(f.characterEdit()->text(), preview);
    QCOMPARE(f.previewEdit()->text(), preview);
    QCOMPARE(f.tag()->text(), tagText);
    // Typing neither adds to the list nor picks another entry behind the user's back.
    QCOMPARE(f.character()->count(), 67);

    // The document is emptied so the inserted text must equal the tag exactly.
    f.setText(QString());
    f.insertButton()->click();
    QCOMPARE(f.text(), tagText);
}

void TestSpecialCharsWindow::editedTagIsInsertedAsEdited()
{
    WindowFixture f;
    f.setText(u("price: "), 7);
    // Selecting all makes the typed entity replace the whole tag, not add to it.
    f.tag()->selectAll();
    typeText(f.tag(), u("&#8364;"));
    QCOMPARE(f.tag()->text(), u("&#8364;"));
    f.insertButton()->click();
    QCOMPARE(f.text(), u("price: &#8364;"));
    // The character field was not touched, so the edited tag stays for the next Insert.
    f.insertButton()->click();
    QCOMPARE(f.text(), u("price: &#8364;&#8364;"));
}

void TestSpecialCharsWindow::emptyTagInsertsNothing()
{
    WindowFixture f;
    f.setText(u("abc"), 1);
    // With one character selected and an empty tag, Insert must neither replace the selection nor
    // mark the document modified.
    f.ed->setSelectionLength(1);
    f.tag()->clear();
    f.insertButton()->click();
    QCOMPARE(f.text(), u("abc"));
    QVERIFY(!f.ed->hasUnsavedChanges());
    QCOMPARE(f.ed->selectionLength(), 1);
}

void TestSpecialCharsWindow::insertGoesToTheDocumentActiveNow()
{
    WindowFixture f;
    // Opening a second document makes it active, so the first insert goes to its caret at 0. After
    // the first document is activated again, © goes at that document's caret, offset 5.
    DocumentWindow *first = f.doc;
    first->editor()->loadUtf8("first");
    first->editor()->setCaretOffset(5);
    DocumentWindow *second = f.frame->newDocument();
    second->editor()->loadUtf8("second");
    second->editor()->setCaretOffset(0);
    QCOMPARE(f.frame->activeDocument(), second);
    f.insertButton()->click();
    QCOMPARE(second->editor()->wholeText(), u("&lt;second"));
    f.frame->activateDocument(first);
    QCOMPARE(f.frame->activeDocument(), first);
    f.character()->setCurrentIndex(5);
    f.insertButton()->click();
    QCOMPARE(first->editor()->wholeText(), u("first&copy;"));
    QCOMPARE(second->editor()->wholeText(), u("&lt;second"));
}

void TestSpecialCharsWindow::insertFollowsWhetherADocumentIsOpen()
{
    WindowFixture f;
    QVERIFY(f.insertButton()->isEnabled());
    // The document is marked unmodified before closeAll, so closing it has no unsaved changes to
    // deal with.
    f.ed->setModified(false);
    f.frame->closeAll();
    QCOMPARE(f.frame->documentCount(), 0);
    // Polled, because the button may follow the document count only after events are processed.
    QTRY_VERIFY(!f.insertButton()->isEnabled());
    // The window outlives the last document and keeps its fields.
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.tag()->text(), u("&lt;"));
    f.window->insert(); // harmless with no document
    QVERIFY(f.env.prompts.errors.isEmpty());

    DocumentWindow *doc = f.frame->newDocument();
    QTRY_VERIFY(f.insertButton()->isEnabled());
    doc->editor()->loadUtf8("");
    f.insertButton()->click();
    QCOMPARE(doc->editor()->wholeText(), u("&lt;"));

    // A file that cannot be read opens no document: Insert stays as it was.
    doc->editor()->setModified(false);
    f.frame->closeAll();
    QCOMPARE(f.frame->documentCount(), 0);
    QTRY_VERIFY(!f.insertButton()->isEnabled());
    // Opening a missing file reports one error and returns false. No document is added, so the
    // button stays disabled.
    QVERIFY(!f.frame->openDocument(f.env.path(QStringLiteral("missing.htm"))));
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QTRY_VERIFY(!f.insertButton()->isEnabled());
}

void TestSpecialCharsWindow::secondCommandRaisesTheOpenWindow()
{
    WindowFixture f;
    QPointer<SpecialCharsWindow> first = f.window;
    f.character()->setCurrentIndex(46);
    // Running the command again must bring back the window already shown, with its picked entry
    // still set.
    f.open();
    QCOMPARE(f.window, first); // still one window, the same one
    QCOMPARE(f.tag()->text(), u("&eacute;"));
    // The menu item runs the same command.
    f.frame->action(QLatin1String(Cmd::MenuSpecialCharacters))->trigger();
    QCOMPARE(f.visibleWindow(), first);

    // Once closed, the command opens a fresh window with the defaults.
    f.button("Button1")->click();
    QVERIFY(!first || !first->isVisible());
    f.open();
    QVERIFY(f.window);
    QVERIFY(f.window != first);
    QCOMPARE(f.tag()->text(), u("&lt;"));
    // The closed window is deleted later, so the guard is polled until it turns null.
    QTRY_VERIFY(!first); // the closed one is freed
}

void TestSpecialCharsWindow::keyboard()
{
    WindowFixture f;
    f.setText(QString());
    f.window->activateWindow();
    // The window is made active and waited for, so key clicks reach the focused character field.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    // Enter in the character field inserts, and the window stays.
    f.characterEdit()->setFocus();
    f.characterEdit()->clear();
    typeText(f.characterEdit(), u("ü"));
    // Return inserts the tag for the typed ü, which is &uuml;. The window stays open and the list
    // keeps its 67 entries.
    QTest::keyClick(f.characterEdit(), Qt::Key_Return);
    QCOMPARE(f.text(), u("&uuml;"));
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.character()->count(), 67);
    // Escape closes.
    QPointer<SpecialCharsWindow> w = f.window;
    // Escape closes the window without inserting the tag again.
    QTest::keyClick(f.characterEdit(), Qt::Key_Escape);
    QVERIFY(!w || !w->isVisible());
    QCOMPARE(f.text(), u("&uuml;"));
}

void TestSpecialCharsWindow::closeAndHelp()
{
    WindowFixture f;
    // BitBtn2 passes the help page path to the launcher and leaves the window and its fields as
    // they were.
    f.button("BitBtn2")->click();
    QCOMPARE(f.env.launcher.opened,
             QStringList{Services::resourcePath(QStringLiteral("aide\\quillmere\\carac.htm"))});
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.tag()->text(), u("&lt;"));
    f.button("Button1")->click();
    QVERIFY(!f.window || !f.window->isVisible());
    QVERIFY(!f.ed->hasUnsavedChanges());
}

// Creates a QApplication, which the widgets these tests build need.
QTEST_MAIN(TestSpecialCharsWindow)
#include "tst_specialcharswindow.moc"
