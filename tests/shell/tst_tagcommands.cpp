/*
 * Tag commands are run by looking up the frame's QAction objects by name and triggering them on
 * one DocumentWindow, then the resulting text, caret, selection and undo/modified state are
 * checked. A single FrameFixture made in initTestCase supplies the frame and its scripted prompts.
 * Each test first resets the document with prepare(), then triggers a command, and most finish
 * with verifyOneUndoableChange(). Data rows cover three kinds of command: wrap commands that
 * surround the selection, caret commands that replace it, and the font-colour command, whose
 * dialog answers come from the fixture's queue. fontColorOpensOnLastChoice restarts the fixture,
 * so fontColorCancelled, which runs after it, works on the new frame and document.
 */
#include "core/commands.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "framefixture.h"
#include "shell/elementtoolbars.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QTest>

#include <memory>

// The tag commands run from the real frame's buttons and "Insert" menu items on a real
// document: the markup they write, the selection they leave, and that each is one
// ordinary, undoable change of the document.
class TestTagCommands : public QObject
{
    Q_OBJECT

  private:
    // Owns the fixture for the whole run; frame and doc point into it, so they must be reassigned
    // whenever the fixture is restarted, as fontColorOpensOnLastChoice does.
    std::unique_ptr<FrameFixture> fx;
    MainFrame *frame = nullptr;
    DocumentWindow *doc = nullptr;

    // A clean document holding text, with the caret and selection as given.
    void prepare(const QString &text, int caret, int length)
    {
        // Loading and then clearing the modified flag gives a baseline with no undo history and
        // Save disabled, so the later checks can only be satisfied by the command under test.
        doc->editor()->loadUtf8(text.toUtf8());
        doc->editor()->setModified(false);
        // The caret is set before the length, and a negative length extends backwards from the
        // caret: caret 13 with length -3 selects offsets 10 to 13.
        doc->editor()->setCaretOffset(caret);
        doc->editor()->setSelectionLength(length);
        // QVERIFY inside a helper returns only from the helper, so the calling test keeps running
        // after a failure here but is still reported as failed.
        QVERIFY(!doc->editor()->canUndo());
        QVERIFY(!frame->action(Cmd::SaveButton)->isEnabled());
    }

    void trigger(const QString &name)
    {
        // Looking the action up by its object name lets the same helper drive toolbar buttons and
        // menu items; QVERIFY2 prints the missing name instead of dereferencing null.
        QAction *a = frame->action(name);
        QVERIFY2(a, qPrintable(name));
        a->trigger();
    }

    // A change made by a command is one undo step that marks the document modified.
    void verifyOneUndoableChange(const QString &before)
    {
        // Checks every place the change must show: the editor flag, the text of status panel 3,
        // and both the frame-level buttons and the document-level actions for Save and Undo.
        QVERIFY(doc->editor()->hasUnsavedChanges());
        QCOMPARE(frame->statusPanel(3), QStringLiteral("Modified"));
        QVERIFY(frame->action(Cmd::SaveButton)->isEnabled());
        QVERIFY(doc->action(Cmd::Save)->isEnabled());
        QVERIFY(frame->action(Cmd::UndoButton)->isEnabled());
        QVERIFY(doc->action(Cmd::Undo)->isEnabled());
        // A single undo must bring back the whole original text; a command split into several undo
        // steps would leave part of its change behind.
        doc->editor()->undo();
        QCOMPARE(doc->editor()->wholeText(), before);
    }

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void wrapCommands_data();
    void wrapCommands();
    void wrapsApplyInARow();
    void caretCommands_data();
    void caretCommands();
    void fontColor_data();
    void fontColor();
    void fontColorOpensOnLastChoice();
    void fontColorCancelled();
};

void TestTagCommands::initTestCase()
{
    fx = std::make_unique<FrameFixture>();
    frame = fx->frame;
    doc = frame->newDocument();
    QVERIFY(doc);
}

void TestTagCommands::cleanupTestCase()
{
    fx.reset();
    frame = nullptr;
}

void TestTagCommands::wrapCommands_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("length");

    // Each command is listed with its toolbar button name and its menu item name, and both must
    // write exactly the same opening and closing tags.
    const struct {
        const char *button;
        const char *menuItem;
        const char *opening;
        const char *closing;
    } commands[] = {
        {"grasbutton", "Gras1", "<B>", "</B>"},
        {"italiquebutton", "Italique1", "<I>", "</I>"},
        {"soulignebutton", "Soulign1", "<U>", "</U>"},
        {"strikebutton", "Barr1", "<STRIKE>", "</STRIKE>"},
        {"blinkbutton", "Clignotant1", "<BLINK>", "</BLINK>"},
        {"Grandeur5", "N51", "<FONT SIZE=\"+5\">", "</FONT>"},
        {"Grandeur4", "N41", "<FONT SIZE=\"+4\">", "</FONT>"},
        {"Grandeur3", "N31", "<FONT SIZE=\"+3\">", "</FONT>"},
        {"Grandeur2", "N21", "<FONT SIZE=\"+2\">", "</FONT>"},
        {"Grandeur1", "N18", "<FONT SIZE=\"+1\">", "</FONT>"},
        {"Grandeur11", "N19", "<FONT SIZE=\"-1\">", "</FONT>"},
        {"Grandeur22", "N22", "<FONT SIZE=\"-2\">", "</FONT>"},
        {"Grandeur33", "N32", "<FONT SIZE=\"-3\">", "</FONT>"},
        {"Grandeur44", "N42", "<FONT SIZE=\"-4\">", "</FONT>"},
        {"Grandeur55", "N52", "<FONT SIZE=\"-5\">", "</FONT>"},
        {"alignleftbutton", "Alignergauche1", "<DIV ALIGN=\"LEFT\">", "</DIV>"},
        {"centerbutton", "Centrer1", "<CENTER>", "</CENTER>"},
        {"alignrightbutton", "Alignerdroite1", "<DIV ALIGN=\"RIGHT\">", "</DIV>"},
        {"prebutton", "Prformat1", "<PRE>", "</PRE>"},
        {"blocbutton", "Blocdecitation1", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"Styledetitre", "H11", "<H1>", "</H1>"},
        {"Styledetitre11", "H21", "<H2>", "</H2>"},
        {"Styledetitre12", "H31", "<H3>", "</H3>"},
        {"Styledetitre13", "H41", "<H4>", "</H4>"},
        {"Styledetitre51", "H51", "<H5>", "</H5>"},
        {"Styledetitre61", "H61", "<H6>", "</H6>"},
        {"supbutton", "Exposant1", "<SUP>", "</SUP>"},
        {"subbutton", "Indice1", "<SUB>", "</SUB>"},
        {"headbutton", "Entte1", "<HEAD>", "</HEAD>"},
        {"titrebutton", "Titre1", "<TITLE>", "</TITLE>"},
        {"trbutton", "Range1", "<TR>", "</TR>"},
        {"TDbutton", "Cellule1", "<TD>", "</TD>"},
        {"thbutton", "Celluledentte1", "<TH>", "</TH>"},
    };
    // The text mixes CR LF line ends, two accented characters and one astral character, so offsets
    // count UTF-16 units: "across CR LF" at 20 with length 9 selects "here\r\nnex", and offset 37
    // with length 4 covers the last three characters before the space.
    const QString text =
        QStringLiteral("<BODY>\r\nplain words here\r\nnext line\r\n\u00e9\u20ac\U0001D11E tail\r\n");
    // Offsets count characters, CR LF as two, a character outside the BMP as two.
    const struct {
        const char *name;
        int caret;
        int length;
    } selections[] = {
        {"three characters", 10, 3},
        {"three characters, caret at the end", 13, -3},
        {"nothing selected", 10, 0},
        {"across CR LF", 20, 9},
        {"accented and astral characters", 37, 4},
        {"the whole text", 0, int(text.size())},
    };
    // Each command is tried from both triggers with each selection, so 33 commands give 33 × 2 × 6
    // = 396 rows, named like "grasbutton, three characters".
    for (const auto &c : commands) {
        for (const char *trigger : {c.button, c.menuItem}) {
            for (const auto &s : selections) {
                QTest::addRow("%s, %s", trigger, s.name)
                    << QString::fromLatin1(trigger) << QString::fromLatin1(c.opening)
                    << QString::fromLatin1(c.closing) << text << s.caret << s.length;
            }
        }
    }
}

void TestTagCommands::wrapCommands()
{
    QFETCH(QString, trigger);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, length);

    prepare(text, caret, length);
    // Normalises a backward selection to its lower end and size: caret 13 with length -3 gives
    // start 10 and n 3, the same range as caret 10 with length 3.
    const int start = qMin(caret, caret + length);
    const int n = qAbs(length);
    const QString selected = text.mid(start, n);
    // Confirms the editor really holds the intended selection before the command runs, so a
    // mismatch is blamed on prepare and not on the command.
    QCOMPARE(doc->editor()->selectionText(), selected);

    this->trigger(trigger);

    QCOMPARE(doc->editor()->wholeText(),
             text.left(start) + opening + selected + closing + text.mid(start + n));
    // The same text is selected again, now inside the tags; with nothing selected the
    // caret stands between them.
    QCOMPARE(doc->editor()->caretOffset(), start + int(opening.size()));
    // Even when the original selection ran backwards, the new one is expected to run forwards from
    // the caret; for "<B>" around offset 10 the caret ends at 13 with length 3.
    QCOMPARE(doc->editor()->selectionLength(), n);
    QCOMPARE(doc->editor()->selectionText(), selected);
    verifyOneUndoableChange(text);
}

void TestTagCommands::wrapsApplyInARow()
{
    // Each wrap acts on the selection the previous one left, which is the inner text, so later
    // tags nest inside earlier ones; after "<B>" the caret moves from 10 to 13.
    const QString text = QStringLiteral("0123456789abcdefghij");
    prepare(text, 10, 3);
    trigger(QStringLiteral("grasbutton"));
    QCOMPARE(doc->editor()->caretOffset(), 13);
    QCOMPARE(doc->editor()->selectionLength(), 3);
    trigger(QStringLiteral("Italique1"));
    trigger(QStringLiteral("Styledetitre11"));
    QCOMPARE(doc->editor()->wholeText(), QStringLiteral("0123456789<B><I><H2>abc</H2></I></B>defghij"));
    QCOMPARE(doc->editor()->selectionText(), QStringLiteral("abc"));
    // Each command is its own undo step.
    doc->editor()->undo();
    QCOMPARE(doc->editor()->wholeText(), QStringLiteral("0123456789<B><I>abc</I></B>defghij"));
}

void TestTagCommands::caretCommands_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretAfter");

    // The text is "one word\r\ntwo"; "word" runs from 4 to 8.
    QTest::newRow("paragraph replaces a word") << "prbutton" << 4 << 4 << "one <P>\r\ntwo" << 7;
    QTest::newRow("paragraph from the menu") << "Paragraphe1" << 8 << -4 << "one <P>\r\ntwo" << 7;
    QTest::newRow("paragraph at the caret") << "prbutton" << 3 << 0 << "one<P> word\r\ntwo" << 6;
    QTest::newRow("new line replaces a word") << "brbutton" << 4 << 4 << "one <BR>\r\ntwo" << 8;
    QTest::newRow("new line from the menu, at the caret")
        << "Retourdechariot1" << 0 << 0 << "<BR>one word\r\ntwo" << 4;
    // Selecting the two units of CR LF at 8 replaces the whole line break with "<BR>", leaving the
    // caret at 8 + 4 = 12.
    QTest::newRow("new line replaces a line break") << "brbutton" << 8 << 2 << "one word<BR>two" << 12;
    QTest::newRow("non-breaking space at the caret")
        << "nbspbutton" << 13 << 0 << "one word\r\ntwo&nbsp;" << 19;
    QTest::newRow("non-breaking space replaces a word")
        << "nbspbutton" << 4 << 4 << "one &nbsp;\r\ntwo" << 10;
    QTest::newRow("list item keeps the word after the tag")
        << "libutton" << 4 << 4 << "one <LI>word\r\ntwo" << 12;
    QTest::newRow("list item from the menu, at the caret")
        << "Nouvellment1" << 10 << 0 << "one word\r\n<LI>two" << 14;
    QTest::newRow("list item around a line break") << "libutton" << 4 << 7 << "one <LI>word\r\ntwo" << 15;
    QTest::newRow("definition item around a word")
        << "dtbutton" << 8 << -4 << "one <DT>word<DD>\r\ntwo" << 16;
    QTest::newRow("definition item at the caret")
        << "Nouvellmentetdfinition1" << 4 << 0 << "one <DT><DD>word\r\ntwo" << 12;
}

void TestTagCommands::caretCommands()
{
    QFETCH(QString, trigger);
    QFETCH(int, caret);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);

    const QString text = QStringLiteral("one word\r\ntwo");
    prepare(text, caret, length);
    this->trigger(trigger);
    QCOMPARE(doc->editor()->wholeText(), expected);
    QCOMPARE(doc->editor()->caretOffset(), caretAfter);
    // Whatever was selected before, every caret command leaves the selection collapsed at
    // caretAfter.
    QCOMPARE(doc->editor()->selectionLength(), 0);
    verifyOneUndoableChange(text);
}

void TestTagCommands::fontColor_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("digits");

    // The expected digits are two upper-case hex digits per channel in red, green, blue order, so
    // 0xab in blue gives "0000AB".
    QTest::newRow("pure red, button") << "fontcolorbutton" << QColor(255, 0, 0) << "FF0000";
    QTest::newRow("pure red, menu") << "Couleur1" << QColor(255, 0, 0) << "FF0000";
    QTest::newRow("red 12 green 34 blue 56") << "fontcolorbutton" << QColor(0x12, 0x34, 0x56) << "123456";
    QTest::newRow("blue only, upper-case digits") << "Couleur1" << QColor(0, 0, 0xab) << "0000AB";
    QTest::newRow("black") << "fontcolorbutton" << QColor(0, 0, 0) << "000000";
}

void TestTagCommands::fontColor()
{
    QFETCH(QString, trigger);
    QFETCH(QColor, chosen);
    QFETCH(QString, digits);

    const QString text = QStringLiteral("a\r\nred text\r\nb");
    // Offset 3 skips "a\r\n", so the 8 selected units are exactly "red text".
    prepare(text, 3, 8);
    fx->env.prompts.colorAnswers = {chosen};
    this->trigger(trigger);
    // The queue is empty only if the command opened the colour dialog and consumed the one
    // scripted answer.
    QVERIFY(fx->env.prompts.colorAnswers.isEmpty());
    const QString opening = QStringLiteral("<FONT COLOR=\"#") + digits + QStringLiteral("\">");
    QCOMPARE(doc->editor()->wholeText(),
             QStringLiteral("a\r\n") + opening + QStringLiteral("red text</FONT>\r\nb"));
    // The opening tag is always 22 units long ("<FONT COLOR=\"#" plus six digits plus "\">"), so
    // the caret is expected at 25, the start of the kept selection.
    QCOMPARE(doc->editor()->caretOffset(), 3 + int(opening.size()));
    QCOMPARE(doc->editor()->selectionText(), QStringLiteral("red text"));
    verifyOneUndoableChange(text);
}

void TestTagCommands::fontColorOpensOnLastChoice()
{
    // A fresh frame: its colour memory has never been used.
    fx->restart();
    // The old frame and document pointers belong to the discarded frame and must be replaced
    // before prepare uses them.
    frame = fx->frame;
    doc = frame->newDocument();
    prepare(QStringLiteral("x"), 0, 1);
    fx->env.prompts.colorRequests.clear();
    // An invalid QColor() in the queue stands for a cancelled dialog; colorRequests records the
    // colour each dialog was opened with.
    fx->env.prompts.colorAnswers = {QColor(0x12, 0x34, 0x56), QColor(), QColor(1, 2, 3)};
    for (int i = 0; i < 3; ++i)
        trigger(QStringLiteral("fontcolorbutton"));
    QCOMPARE(fx->env.prompts.colorRequests.size(), 3);
    // A new frame first offers black; each accepted colour then becomes the one offered next time.
    QCOMPARE(fx->env.prompts.colorRequests.at(0), QColor(Qt::black));
    QCOMPARE(fx->env.prompts.colorRequests.at(1), QColor(0x12, 0x34, 0x56));
    // A cancelled choice leaves the memory as it was.
    QCOMPARE(fx->env.prompts.colorRequests.at(2), QColor(0x12, 0x34, 0x56));
    // The toolbar keeps the last accepted colour. Only the first and third triggers wrap "x", and
    // the third nests inside the first because the first leaves "x" selected.
    QCOMPARE(frame->elementToolbars()->fontColor(), QColor(1, 2, 3));
    QCOMPARE(doc->editor()->wholeText(),
             QStringLiteral("<FONT COLOR=\"#123456\"><FONT COLOR=\"#010203\">x</FONT></FONT>"));
}

void TestTagCommands::fontColorCancelled()
{
    const QString text = QStringLiteral("some text");
    prepare(text, 5, 4);
    // An invalid colour cancels the dialog, after which the text, caret, selection, undo history
    // and Save state must all be exactly as prepare left them.
    fx->env.prompts.colorAnswers = {QColor()};
    trigger(QStringLiteral("Couleur1"));
    QVERIFY(fx->env.prompts.colorAnswers.isEmpty());
    QCOMPARE(doc->editor()->wholeText(), text);
    QCOMPARE(doc->editor()->caretOffset(), 5);
    QCOMPARE(doc->editor()->selectionLength(), 4);
    QVERIFY(!doc->editor()->hasUnsavedChanges());
    QVERIFY(!doc->editor()->canUndo());
    QVERIFY(!frame->action(Cmd::SaveButton)->isEnabled());
}

// QTEST_MAIN builds the application and runs the private slots in declaration order; including the
// moc output is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTagCommands)
#include "tst_tagcommands.moc"
