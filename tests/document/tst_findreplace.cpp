/*
 * Qt Test cases that drive find, find again, replace and replace all through the find and replace
 * dialogs of a document window, and check the editor's text, caret, selection, messages, cursor
 * and focus afterwards. Each test builds a DocFixture with text and a caret, sets the dialog's
 * text and options, then clicks a button, sends a key or calls the editor directly. A selection is
 * read as a caret offset plus a signed length: negative puts the anchor before the caret, as after
 * a forward find, and positive puts it after, as after a backward find. Offsets count characters,
 * and each line break counts as two because the editor holds it as CR LF. Messages and dialogs
 * land in f.env.prompts, and queued dialogAnswers answer any confirmation that is shown.
 */
#include "core/commands.h"
#include "framefixture.h"

#include "document/busyprogress.h"
#include "document/findreplace.h"
#include "document/replaceconfirmdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace
{

// Bit flags that are ORed together into the int "options" column; a row with a single flag needs
// int(...) because the column's type is int, not the enum. Zero means searching up with no other
// option.
enum Options { Down = 1, MatchCase = 2, WholeWord = 4, Regex = 8 };

// Sets all four options each time, clearing the unset ones too, so whatever an earlier test left
// in the dialog has no effect.
void setOptions(FindDialog *dlg, int options)
{
    dlg->setSearchDown(options & Down);
    dlg->setMatchCase(options & MatchCase);
    dlg->setWholeWord(options & WholeWord);
    dlg->setRegularExpression(options & Regex);
}

// The not-found text exactly as the tests expect it in prompts.messages, so each comparison
// depends on this wording.
QString notFound(const QString &s)
{
    return QStringLiteral("Can not find string \"%1\".").arg(s);
}

// Answers the replace confirmation by clicking one of its buttons.
std::function<int(QDialog *)> click(const char *button)
{
    // The lambda is queued into prompts.dialogAnswers. It looks up the button by object name,
    // returns -1 when there is no such button, and otherwise returns whatever result the dialog
    // holds after the click. Only the pointer is captured, so the string has to outlive the
    // answer.
    return [button](QDialog *dlg) {
        auto *b = dlg->findChild<QPushButton *>(QLatin1String(button));
        if (!b)
            return -1;
        b->click();
        return dlg->result();
    };
}

} // namespace

class TestFindReplace : public QObject
{
    Q_OBJECT

  private slots:
    // Each _data slot fills the table that the slot of the same name reads through QFETCH, and
    // that slot runs once per row.
    void findNext_data();
    void findNext();
    void presetSearchText_data();
    void presetSearchText();
    void findDialogKeepsTextAndOptions();
    void findAgainRepeatsLastSearch();
    void findAgainAfterFailedSearch();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStep();
    void longLineSameAsShortLines_data();
    void longLineSameAsShortLines();
    void replaceAllCancelled();
    void progressWindowCancels();
    void replaceButton();
    void confirmation_data();
    void confirmation();
    void confirmationWindow();
    void findNextNeedsText();
    void replaceDialogByKeyboard();
    void regexReplaceAll_data();
    void regexReplaceAll();
    void regexReplaceButton();
    void invalidExpressionNeverSearched();
    void regexOptionRemembered();
};

void TestFindReplace::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("options");
    // selLength is the signed editor selection length and is 0 when nothing was found.
    QTest::addColumn<int>("selStart"); // -1: not found
    QTest::addColumn<int>("selLength");

    // Forward: caret at the match end, anchor at its start.
    QTest::newRow("down from the start") << "abc abc" << 0 << "abc" << int(Down) << 3 << -3;
    // Caret 4 is the start of the second "abc", so a match that begins exactly at the caret counts
    // and ends at 7.
    QTest::newRow("down, match at the caret") << "abc abc" << 4 << "abc" << int(Down) << 7 << -3;
    // The first "abc" starts at 0, before caret 1, so it is skipped even though it overlaps the
    // caret.
    QTest::newRow("down skips what is before the caret") << "abc abc" << 1 << "abc" << int(Down) << 7 << -3;
    // From 5, the only later text is "bc", and the search stops at the end instead of wrapping
    // round.
    QTest::newRow("down, no wrap to the start") << "abc abc" << 5 << "abc" << int(Down) << -1 << 0;
    // x is 0, CR LF are 1 and 2, "yy " runs 3 to 5 and "abc" runs 6 to 8, so the caret lands at 9.
    QTest::newRow("down into later lines") << "x\nyy abc" << 0 << "abc" << int(Down) << 9 << -3;
    QTest::newRow("down ignores case") << "x ABC" << 0 << "abc" << int(Down) << 5 << -3;
    QTest::newRow("down with match case") << "ABC abc" << 0 << "abc" << (Down | MatchCase) << 7 << -3;
    QTest::newRow("match case, nothing") << "ABC" << 0 << "abc" << (Down | MatchCase) << -1 << 0;
    // The search text's CR LF does not match the document's line break, because a match has to lie
    // within one line.
    QTest::newRow("never across a line break") << "ab\ncd" << 0 << "b\r\nc" << int(Down) << -1 << 0;
    QTest::newRow("never across a line break, lf") << "ab\ncd" << 0 << "b\nc" << int(Down) << -1 << 0;
    // é é take 0 and 1, CR LF take 2 and 3, é is 4 and x is 5, so the match ends at 6. Accented
    // letters count as one offset each.
    QTest::newRow("offsets count characters") << "\u00e9\u00e9\n\u00e9x" << 0 << "x" << int(Down) << 6 << -1;
    // Whole word: a separator or the line's edge on both sides.
    QTest::newRow("whole word inside <TD>") << "<TD>" << 0 << "TD" << (Down | WholeWord) << 3 << -2;
    QTest::newRow("whole word, a letter follows")
        << "<TDX> <TD>" << 0 << "TD" << (Down | WholeWord) << 9 << -2;
    QTest::newRow("whole word, a letter before") << "XTD" << 0 << "TD" << (Down | WholeWord) << -1 << 0;
    // TD starts at 3, after a, CR and LF, and ends at 5. The lowercase "td" finds it because match
    // case is off.
    QTest::newRow("whole word at line edges") << "a\nTD\nb" << 0 << "td" << (Down | WholeWord) << 5 << -2;
    QTest::newRow("whole word, quote and equals") << "A=\"TD\"" << 0 << "TD" << (Down | WholeWord) << 5 << -2;
    // The first TD is followed by '-', which is no separator, so only the second TD, at 5 to 7,
    // qualifies.
    QTest::newRow("whole word, hyphen is no separator")
        << "TD-X TD" << 0 << "TD" << (Down | WholeWord) << 7 << -2;
    // Backward: caret at the match start, anchor at its end.
    QTest::newRow("up from the end") << "abc abc" << 7 << "abc" << 0 << 4 << 3;
    // The "abc" at 4 starts at the caret, not before it, so the backward search goes on to the one
    // at 0.
    QTest::newRow("up, match must start before the caret") << "abc abc" << 4 << "abc" << 0 << 0 << 3;
    // In "aaa" with caret 2, "aa" at 1 starts before the caret and ends at 3, so it is taken. The
    // caret goes to 1 and the anchor to 3.
    QTest::newRow("up, match may run past the caret") << "aaa" << 2 << "aa" << 0 << 1 << 2;
    // The caret sits before x, at 5, after a b c and CR LF, and the search goes back across the
    // break to 0.
    QTest::newRow("up into earlier lines") << "abc\nx" << 5 << "abc" << 0 << 0 << 3;
    QTest::newRow("up from the start, no wrap") << "abc abc" << 0 << "abc" << 0 << -1 << 0;
    // Going back from 10, "TD" in "<TDX>" fails whole word, so the match is the TD at 1.
    QTest::newRow("up, whole word") << "<TD> <TDX>" << 10 << "TD" << int(WholeWord) << 1 << 2;
    // Regular expressions: offsets still count characters, CR LF two of them.
    QTest::newRow("regex down") << "a1 b22" << 2 << "[a-z]\\d+" << (Down | Regex) << 6 << -3;
    // ^ matches at the start of the second line: a is at 3, after x, CR and LF.
    QTest::newRow("regex, line start after a break") << "x\nab" << 0 << "^a" << (Down | Regex) << 4 << -1;
    // $ matches before the break, so the space at 2 is found with no line break in the match.
    QTest::newRow("regex, dollar before the break") << "ab \ncd" << 0 << " $" << (Down | Regex) << 3 << -1;
    // \s+ cannot reach across the break, because each line is matched on its own.
    QTest::newRow("regex never across a break") << "ab\ncd" << 0 << "b\\s+c" << (Down | Regex) << -1 << 0;
    // "ÉY" matches "éy" because match case is off. x, é and y take 4, 5 and 6, so the match ends
    // at 7.
    QTest::newRow("regex, multibyte") << "\u00e9\u00e9\nx\u00e9y" << 0 << "\u00c9Y" << (Down | Regex) << 7
                                      << -2;
    // With match case on, "a." skips "AB" and takes "ab" at 3 to 5.
    QTest::newRow("regex match case") << "AB ab" << 0 << "a." << (Down | Regex | MatchCase) << 5 << -2;
    // "t." also matches "TD" inside "<TDX>", but whole word rejects it there, so the match is the
    // one ending at 9.
    QTest::newRow("regex whole word") << "<TDX> <TD>" << 0 << "t." << (Down | WholeWord | Regex) << 9 << -2;
    QTest::newRow("regex up") << "ab ab" << 5 << "a." << int(Regex) << 3 << 2;
    QTest::newRow("regex up, earlier line") << "ab\nx" << 4 << "a." << int(Regex) << 0 << 2;
    // Without the Regex flag, "a+b" is plain text: it misses "a.b" and matches the literal "a+b"
    // at 4 to 7.
    QTest::newRow("regex, special characters plain without it") << "a.b a+b" << 0 << "a+b" << int(Down) << 7
                                                                << -3;
}

// One Find Next click per row. A failed search must leave one message, the caret where it was and
// no selection. Every row must also keep the text, leave no override cursor and give focus back to
// the editor.
void TestFindReplace::findNext()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, what);
    QFETCH(int, options);
    QFETCH(int, selStart);
    QFETCH(int, selLength);

    DocFixture f;
    f.setText(text, caret);
    FindDialog *dlg = f.doc->findReplace()->findDialog();
    dlg->setFindText(what);
    setOptions(dlg, options);
    dlg->findNextButton()->click();

    if (selStart < 0) {
        QCOMPARE(f.env.prompts.messages, QStringList{notFound(what)});
        QCOMPARE(f.ed->caretOffset(), caret);
        QCOMPARE(f.ed->selectionLength(), 0);
    } else {
        QVERIFY(f.env.prompts.messages.isEmpty());
        QCOMPARE(f.ed->caretOffset(), selStart);
        QCOMPARE(f.ed->selectionLength(), selLength);
    }
    QCOMPARE(f.text(), text);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestFindReplace::presetSearchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");

    // "<P>" plus 70 x's makes a 73-character line, enough room to select 63 or 64 of the x's.
    const QString line = QStringLiteral("<P>") + QString(70, QLatin1Char('x'));
    // Caret 9 lies inside "BORDER", so the word around the caret is used.
    QTest::newRow("caret inside a word") << "<TABLE BORDER=1>" << 9 << 0 << "BORDER";
    // Caret 6 is just after "TABLE", so the word that ends at the caret is taken.
    QTest::newRow("caret at a word's end") << "<TABLE BORDER=1>" << 6 << 0 << "TABLE";
    // Between the two separators at 3 and 5 there is no word, and the find text is set to empty.
    QTest::newRow("caret between separators") << "<P> <B>" << 4 << 0 << "";
    // A selection of up to 63 characters becomes the find text, whichever way round it was made.
    QTest::newRow("63 selected") << line << 3 << 63 << QString(63, QLatin1Char('x'));
    QTest::newRow("63 selected backwards") << line << 66 << -63 << QString(63, QLatin1Char('x'));
    // At 64 characters the selection is ignored, and the dialog keeps what it held before.
    QTest::newRow("64 selected keeps the old text") << line << 3 << 64 << "previous";
    QTest::newRow("64 selected backwards keeps it") << line << 67 << -64 << "previous";
    QTest::newRow("a short selection") << "<TABLE BORDER=1>" << 1 << 3 << "TAB";
    // The selection runs from 1 to 5, across b, CR, LF and c, so the find text keeps the CR LF
    // pair.
    QTest::newRow("a selection over a line break") << "ab\ncd" << 1 << 4 << "b\r\nc";
}

// The same selection must preset both the find dialog, opened with Ctrl+F, and the replace dialog,
// opened with Ctrl+H. Both are preloaded with "previous" so the 64-character rows can show that
// the old text stays.
void TestFindReplace::presetSearchText()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selLength);
    QFETCH(QString, expected);

    DocFixture f;
    f.setText(text, caret);
    f.ed->setSelectionLength(selLength);
    FindReplace *fr = f.doc->findReplace();
    fr->findDialog()->setFindText(QStringLiteral("previous"));
    fr->replaceDialog()->setFindText(QStringLiteral("previous"));

    DocFixture::key(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(fr->findDialog()->isVisible());
    QCOMPARE(fr->findDialog()->findText(), expected);

    // Ctrl+H must be pressed with the editor focused again. QTRY_COMPARE processes events until
    // the editor actually has focus.
    fr->findDialog()->hide();
    f.ed->setFocus();
    QTRY_COMPARE(DocFixture::focus(), f.ed);
    DocFixture::key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(fr->replaceDialog()->isVisible());
    QCOMPARE(fr->replaceDialog()->findText(), expected);
}

void TestFindReplace::findDialogKeepsTextAndOptions()
{
    DocFixture f;
    f.setText(QStringLiteral("one two"), 0);
    FindDialog *dlg = f.doc->findReplace()->findDialog();
    // Both dialogs start searching down, and the find dialog is modeless.
    QVERIFY(dlg->searchDown());
    QVERIFY(!dlg->isModal());
    QVERIFY(f.doc->findReplace()->replaceDialog()->searchDown());

    f.doc->action(Cmd::Find)->trigger();
    QVERIFY(dlg->isVisible());
    // Caret 0 is at the start of "one", so that word is the preset.
    QCOMPARE(dlg->findText(), QStringLiteral("one"));
    dlg->matchCaseBox()->setChecked(true);
    dlg->upButton()->setChecked(true);
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());

    // A long selection leaves the last text; the options stay as they were.
    f.ed->setCaretOffset(0);
    // The whole "one two" is replaced by 80 z's so that a 70-character selection can be made,
    // which is above the 63 that a preset accepts.
    f.ed->setSelectionLength(7);
    f.ed->replaceSelection(QString(80, QLatin1Char('z')));
    f.ed->setCaretOffset(0);
    f.ed->setSelectionLength(70);
    f.doc->action(Cmd::Find)->trigger();
    QCOMPARE(dlg->findText(), QStringLiteral("one"));
    QVERIFY(dlg->matchCase());
    QVERIFY(!dlg->searchDown());
}

// In "ab ab\nab" the matches end at 2, 5 and 9, since CR LF take 5 and 6. Each F3 moves on to the
// next match, and a fourth F3 fails with one message while the last match stays selected: caret 9,
// anchor 7.
void TestFindReplace::findAgainRepeatsLastSearch()
{
    DocFixture f;
    f.setText(QStringLiteral("ab ab\nab"), 0);
    FindReplace *fr = f.doc->findReplace();
    fr->findDialog()->setFindText(QStringLiteral("AB"));
    fr->findDialog()->findNextButton()->click();
    QCOMPARE(f.ed->caretOffset(), 2);
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.ed->caretOffset(), 5);
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.ed->caretOffset(), 9);
    QVERIFY(f.env.prompts.messages.isEmpty());
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(QStringLiteral("AB"))});
    QCOMPARE(f.ed->caretOffset(), 9);
    QCOMPARE(f.ed->selectionLength(), -2);

    // Upwards the match before the caret is the one just found; from then on each match
    // leaves the caret at its start and the next one is before it.
    fr->findDialog()->setSearchDown(false);
    // Upwards from 9, the match at 7 starts before the caret, so it is found again, this time with
    // the caret at its start and the anchor at 9.
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.ed->caretOffset(), 7);
    QCOMPARE(f.ed->selectionLength(), 2);
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.ed->caretOffset(), 3);
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.ed->caretOffset(), 0);
    // The two backward steps found matches, so only the earlier message is recorded.
    QCOMPARE(f.env.prompts.messages.size(), 1);
}

void TestFindReplace::findAgainAfterFailedSearch()
{
    DocFixture f;
    f.setText(QStringLiteral("abc"), 0);
    FindReplace *fr = f.doc->findReplace();
    // Find again stays disabled until some search has run in this window.
    QVERIFY(!f.doc->action(Cmd::FindAgain)->isEnabled());
    DocFixture::key(Qt::Key_F3); // disabled: nothing happens
    QVERIFY(f.env.prompts.messages.isEmpty());

    fr->findDialog()->setFindText(QStringLiteral("zz"));
    fr->findDialog()->setWholeWord(true);
    fr->findDialog()->findNextButton()->click();
    QCOMPARE(f.env.prompts.messages.size(), 1);
    // A failed search still enables find again.
    QVERIFY(f.doc->action(Cmd::FindAgain)->isEnabled());

    // The text now holds "zz" once as part of a word and once alone: F3 keeps whole word.
    f.ed->setCaretOffset(3);
    f.ed->replaceSelection(QStringLiteral(" zzz zz"));
    f.ed->setCaretOffset(0);
    DocFixture::key(Qt::Key_F3);
    QCOMPARE(f.env.prompts.messages.size(), 1);
    QCOMPARE(f.ed->caretOffset(), 10);
    QCOMPARE(f.ed->selectionLength(), -2);

    // The replace dialog's Find Next leaves "Find again" alone; each window has its own.
    DocumentWindow *other = f.frame->newDocument();
    QVERIFY(!other->action(Cmd::FindAgain)->isEnabled());
    other->findReplace()->replaceDialog()->setFindText(QStringLiteral("zz"));
    other->findReplace()->replaceDialog()->findNextButton()->click();
    QVERIFY(!other->action(Cmd::FindAgain)->isEnabled());
}

// caretAfter is where the caret ends up: at the end of the last replacement, or unchanged when
// nothing matched.
void TestFindReplace::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretAfter");

    // Both b's are replaced, giving "abbcbb", and the caret ends after the last "bb", at 6.
    QTest::newRow("abcb, b to bb") << "abcb" << 0 << 0 << "b"
                                   << "bb" << false << "abbcbb" << 6;
    // The x's are at 0, 2, 4 and 6. From caret 3 only those at 4 and 6 are replaced, and the caret
    // ends at 7.
    QTest::newRow("from the middle") << "x x x x" << 3 << 0 << "x"
                                     << "y" << false << "x x y y" << 7;
    // Caret 3 with length -1 selects the x at 2, as a forward Find Next leaves it. That selected
    // match is replaced too.
    QTest::newRow("a forward match still selected") << "x x x" << 3 << -1 << "x"
                                                    << "y" << false << "x y y" << 5;
    // Text that a replacement puts in is not searched again, so "aa" becomes "aaaa" and not a
    // runaway.
    QTest::newRow("replacement holds the text") << "aa" << 0 << 0 << "a"
                                                << "aa" << false << "aaaa" << 4;
    // Case-insensitive "A" removes all three a's. The caret ends at 2, after the last "-", where
    // the last a was.
    QTest::newRow("empty replacement") << "a-a-a" << 0 << 0 << "A"
                                       << "" << false << "--" << 2;
    // Offsets after the replacement: c is 0, CR LF 1 and 2, "ac" 3 and 4, two CR LF pairs 5 to 8
    // and the last c 9, so the caret ends at 10.
    QTest::newRow("over several lines") << "b\nab\n\nb" << 0 << 0 << "b"
                                        << "c" << false << "c\nac\n\nc" << 10;
    // "TDX" is skipped because X follows. The caret ends at 10, just after the last "TH", before
    // ">".
    QTest::newRow("whole word only") << "TD TDX <TD>" << 0 << 0 << "td"
                                     << "TH" << true << "TH TDX <TH>" << 10;
    // With no match the caret stays at 1, but the not-found message is still shown.
    QTest::newRow("nothing to replace") << "abc" << 1 << 0 << "a"
                                        << "z" << false << "abc" << 1;
}

// Replace all must end with no selection, exactly one not-found message and no confirmation
// dialog. It must also leave no override cursor and give focus back to the editor.
void TestFindReplace::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selLength);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(bool, wholeWord);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);

    DocFixture f;
    f.setText(text, caret);
    f.ed->setSelectionLength(selLength);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setFindText(what);
    dlg->setReplaceText(with);
    dlg->setWholeWord(wholeWord);
    dlg->replaceAllButton()->click();

    QCOMPARE(f.text(), expected);
    QCOMPARE(f.ed->caretOffset(), caretAfter);
    QCOMPARE(f.ed->selectionLength(), 0);
    // Replace all always ends with the not-found message, once.
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(what)});
    QVERIFY(f.env.prompts.dialogs.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestFindReplace::replaceAllIsOneUndoStep()
{
    DocFixture f;
    QString text;
    // Each line holds "td" twice in lowercase and once in uppercase, so a case-insensitive replace
    // has 900 places to change across 300 lines.
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("<td>cell %1</td> <TD>\n").arg(i);
    f.setText(text, 0);
    QVERIFY(!f.ed->canUndo());
    // Status panel 3 is empty right after loading; after the replace it must read "Modified".
    QCOMPARE(f.frame->statusPanel(3), QString());
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setFindText(QStringLiteral("td"));
    dlg->setReplaceText(QStringLiteral("th"));
    dlg->replaceAllButton()->click();

    QString expected = text;
    // The expected text uses Qt's own case-insensitive replace, which matches the dialog's default
    // of match case off.
    expected.replace(QStringLiteral("td"), QStringLiteral("th"), Qt::CaseInsensitive);
    QCOMPARE(f.text(), expected);

    // The window's change handling has caught up with the final state.
    QCOMPARE(f.frame->statusPanel(3), QStringLiteral("Modified"));
    QVERIFY(f.doc->action(Cmd::Save)->isEnabled());
    QVERIFY(f.doc->action(Cmd::Undo)->isEnabled());
    QCOMPARE(f.frame->statusPanel(0), QStringLiteral("Offset: %1").arg(f.ed->caretOffset()));
    QCOMPARE(f.frame->statusPanel(1), QStringLiteral("Line: 300    Col: 22"));

    // One undo brings back the whole original text, and redo the whole replacement.
    f.ed->undo();
    QCOMPARE(f.text(), text);
    QVERIFY(!f.ed->canUndo());
    f.ed->redo();
    QCOMPARE(f.text(), expected);
}

namespace
{
// One search or replace all, run on a text given as lines.
struct SearchRun {
    // Text read from the editor after the run.
    QString text;
    QString after;
    // Caret offset after the run. It is always filled in, so -1 never survives into a result.
    int selStart = -1;
    int selLength = 0;
    QStringList messages;
};

// Runs either a Find Next or a Replace All in a fresh fixture and returns what the editor shows
// afterwards. Replace all takes match case, whole word and regex from the options but never sets
// the direction, so the Down flag only matters for Find Next.
SearchRun runSearch(const QString &text, int caret, const QString &what, const QString &with, int options,
                    bool replaceAll)
{
    DocFixture f;
    f.setText(text, caret);
    FindReplace *fr = f.doc->findReplace();
    if (replaceAll) {
        ReplaceDialog *dlg = fr->replaceDialog();
        dlg->setFindText(what);
        dlg->setReplaceText(with);
        dlg->setMatchCase(options & MatchCase);
        dlg->setWholeWord(options & WholeWord);
        dlg->setRegularExpression(options & Regex);
        dlg->replaceAllButton()->click();
    } else {
        FindDialog *dlg = fr->findDialog();
        dlg->setFindText(what);
        setOptions(dlg, options);
        dlg->findNextButton()->click();
    }
    SearchRun r;
    r.after = f.text();
    r.selStart = f.ed->caretOffset();
    r.selLength = f.ed->selectionLength();
    r.messages = f.env.prompts.messages;
    return r;
}
} // namespace

void TestFindReplace::longLineSameAsShortLines_data()
{
    QTest::addColumn<QString>("unit");  // repeated to make the text
    // With units of length n, the long line puts the caret at caretUnit * n and the short lines at
    // caretUnit * (n + 2).
    QTest::addColumn<int>("caretUnit"); // the caret stands at the start of this repetition
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with"); // replace all when not null
    QTest::addColumn<int>("options");

    QTest::newRow("down") << "<td>x</td> " << 3 << "td" << QString() << int(Down);
    // 1500 of the 2000 units lies deep in the long line, so the backward search has to step back
    // through many windows.
    QTest::newRow("up") << "<td>x</td> " << 1500 << "TD" << QString() << 0;
    QTest::newRow("down, case") << "<td>x</td><TD>y</TD> " << 7 << "TD" << QString() << (Down | MatchCase);
    QTest::newRow("up, case") << "<TD>y</TD><td>x</td> " << 900 << "TD" << QString() << int(MatchCase);
    QTest::newRow("down, whole word") << "TDX <TD> " << 10 << "td" << QString() << (Down | WholeWord);
    QTest::newRow("up, whole word") << "<TD> TDX " << 1000 << "td" << QString() << int(WholeWord);
    QTest::newRow("down, multibyte") << "\u00e9t\u00e9 <b>\u00c9T\u00c9</b> " << 2 << "\u00e9t\u00e9"
                                     << QString() << int(Down);
    QTest::newRow("up, multibyte, far") << "\u20ac\u00e9 a\u00e9 " << 1900 << "A\u00c9" << QString() << 0;
    QTest::newRow("down, not found") << "abc " << 0 << "abd" << QString() << int(Down);
    QTest::newRow("replace all") << "<td>x</td> " << 0 << "td"
                                 << "th" << 0;
    QTest::newRow("replace all, multibyte")
        << "\u00e9t\u00e9 <b>\u00c9T\u00c9</b> \u20ac " << 10 << "\u00e9t\u00e9"
        << "\u201csummer\u201d" << 0;
    QTest::newRow("replace all, case and whole word") << "td TD tdx <TD> " << 5 << "TD"
                                                      << "\u00ab\u00bb" << (MatchCase | WholeWord);
    // In "aaa" the "aa" matches overlap, and the replacement is longer and contains a, which tests
    // both how matches are advanced and how the text grows.
    QTest::newRow("replace all, longer, overlapping") << "aaa b " << 1 << "aa"
                                                      << "a\u00e9a" << 0;
    QTest::newRow("regex down") << "<td>x</td> " << 3 << "<(t.)>" << QString() << (Down | Regex);
    QTest::newRow("regex up") << "<td>x</td> " << 1500 << "/t[dh]" << QString() << int(Regex);
    QTest::newRow("regex up, multibyte, far") << "\u20ac\u00e9 a\u00e9 " << 1900 << "A\u00c9+" << QString()
                                              << int(Regex);
    QTest::newRow("regex replace all") << "<td>x</td> " << 0 << "<(/?)td>"
                                       << "<\\1th>" << int(Regex);
    // Windows of plain ASCII and windows with an accent follow one another.
    QTest::newRow("regex replace all, now and then multibyte")
        << "<td>abcdefghijklmnopqrstuvwxyz 0123456789 abcdefghijklmnopqrstuvwxyz \u00e9</td> " << 7
        << "<(/?)td>"
        << "<\\1th\u00e0>" << int(Regex);
    QTest::newRow("regex replace all, multibyte")
        << "\u00e9t\u00e9 <b>x</b> \u20ac " << 10 << "(\u00e9)t(\u00e9)"
        << "\\2\u20acT\\1" << int(Regex);
}

// The same searches on one long line and on many short lines (the units on lines of their
// own) give the same places and the same text; the long line runs past the search windows.
void TestFindReplace::longLineSameAsShortLines()
{
    QFETCH(QString, unit);
    QFETCH(int, caretUnit);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(int, options);

    // 2000 units make the long line span hundreds of 64-character windows.
    const int units = 2000;
    // Small search windows, so that the long line spans hundreds of them.
    SourceEditor::setSearchWindow(64);
    // QCOMPARE returns from the function when it fails, so the guard is what resets the static
    // window size to 0 for the tests after this one.
    auto restore = qScopeGuard([] { SourceEditor::setSearchWindow(0); });
    auto build = [&](const QString &sep) {
        QStringList parts;
        for (int i = 0; i < units; ++i)
            parts << unit;
        return parts.join(sep);
    };
    const QString longLine = build(QString());
    const QString shortLines = build(QStringLiteral("\n"));
    const int caretLong = caretUnit * unit.size();
    // Each "\n" becomes CR LF, two offsets per unit. For the 11-character "<td>x</td> " and
    // caretUnit 3 this gives 33 on the long line and 39 on the short lines.
    const int caretShort = caretUnit * (unit.size() + 2);
    const SearchRun l = runSearch(longLine, caretLong, what, with, options, !with.isNull());
    // Replace all runs only when "with" is not null. An empty but non-null replacement would still
    // count as a replacement.
    const SearchRun s = runSearch(shortLines, caretShort, what, with, options, !with.isNull());

    // Where the short-line text has its breaks, the long line has nothing.
    QString shortAsLong = s.after;
    // f.text() returns line breaks as "\n", so removing them turns the short-line result into the
    // long-line one.
    shortAsLong.remove(QLatin1Char('\n'));
    QCOMPARE(l.after, shortAsLong);
    QCOMPARE(l.messages, s.messages);
    if (with.isNull() && s.messages.isEmpty()) {
        // The short-line offset is split into a unit and a place within the unit, then moved onto
        // the long line. For n = 11, offset 41 is unit 3 at place 2, which is 35 on the long line.
        const int shortUnit = s.selStart / (unit.size() + 2);
        QCOMPARE(l.selStart, shortUnit * unit.size() + s.selStart % (unit.size() + 2));
        QCOMPARE(l.selLength, s.selLength);
    }
    if (with.isNull())
        return;
    // Replace all: the expected text, built by hand.
    QString head = longLine.left(caretLong);
    QString tail = longLine.mid(caretLong);
    if (options & Regex) {
        // Without MatchCase the expression is built case-insensitive, matching what the dialog
        // does by default.
        const auto caseOption = (options & MatchCase) ? QRegularExpression::NoPatternOption
                                                      : QRegularExpression::CaseInsensitiveOption;
        tail.replace(QRegularExpression(what, caseOption), with);
    } else if (options & WholeWord) {
        // Whole word with separators: replace the word "TD" standing alone or within < >.
        tail.replace(QRegularExpression(QStringLiteral("(?<=[ <>]|^)TD(?=[ <>]|$)")), with);
    } else {
        // Plain text is replaced from left to right without rescanning inserted text, which the
        // overlapping "aa" row relies on.
        tail.replace(what, with, (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }
    QCOMPARE(l.after, head + tail);
}

void TestFindReplace::replaceAllCancelled()
{
    // A cancel, at the first news of progress or halfway, leaves the text as it was.
    for (int cancelAt : {0, 2}) {
        DocFixture f;
        QString text;
        // 3000 cells make enough text that progress is reported several times.
        for (int i = 0; i < 3000; ++i)
            text += QStringLiteral("<td>%1</td>").arg(i);
        f.setText(text, 0);
        int calls = 0;
        const int replaced =
            f.ed->replaceAll(QStringLiteral("td"), QStringLiteral("th"), false, false, [&](double done) {
                if (done < 0 || done > 1)
                    return false;
                return calls++ < cancelAt;
            });
        // -1 reports a cancelled replace, and the text and undo stack must be as they were before.
        QCOMPARE(replaced, -1);
        QCOMPARE(f.text(), text);
        QVERIFY(!f.ed->canUndo());
    }
}

void TestFindReplace::progressWindowCancels()
{
    DocFixture f;
    {
        // No window before the delay, only the wait cursor.
        BusyProgress busy(f.doc, QStringLiteral("Working"), 60000);
        QVERIFY(busy.update(0.5));
        QVERIFY(!f.doc->findChild<QProgressDialog *>());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());

    // With no delay, the first update already shows the dialog, named "BusyProgress", and 0.25
    // shows as the value 250.
    BusyProgress busy(f.doc, QStringLiteral("Working"), 0);
    QVERIFY(busy.update(0.25));
    auto *dialog = f.doc->findChild<QProgressDialog *>(QStringLiteral("BusyProgress"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("Working"));
    QCOMPARE(dialog->value(), 250);
    dialog->cancel();
    // Once the dialog has been cancelled, every later update returns false.
    QVERIFY(!busy.update(0.5));
    QVERIFY(!busy.update(0.75)); // stays cancelled
    // finish() removes both the dialog and the wait cursor.
    busy.finish();
    QVERIFY(!f.doc->findChild<QProgressDialog *>());
    QVERIFY(!QApplication::overrideCursor());
}

void TestFindReplace::replaceButton()
{
    DocFixture f;
    // The b's are at 0, 2 and 4. Caret 1 is past the first one, so Replace starts with the b at 2.
    f.setText(QStringLiteral("b b b"), 1);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setFindText(QStringLiteral("b"));
    dlg->setReplaceText(QStringLiteral("cc"));

    // Replace without Find Next replaces the next occurrence and stops after it.
    dlg->replaceButton()->click();
    QCOMPARE(f.text(), QStringLiteral("b cc b"));
    QCOMPARE(f.ed->caretOffset(), 4);
    QVERIFY(f.env.prompts.messages.isEmpty());
    QVERIFY(f.env.prompts.dialogs.isEmpty());

    // Undo takes back exactly that replacement.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("b b b"));
    f.ed->redo();

    // 6 is the end of "b cc b". Nothing follows, so Replace only shows the not-found message and
    // keeps the text.
    f.ed->setCaretOffset(6);
    dlg->replaceButton()->click();
    QCOMPARE(f.text(), QStringLiteral("b cc b"));
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(QStringLiteral("b"))});
}

void TestFindReplace::confirmation_data()
{
    // "button" is the object name clicked in the confirmation dialog, and "messages" is how many
    // not-found messages are expected.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("messages");

    // Find Next has selected the second b (caret 1).
    QTest::newRow("Replace") << "Button1"
                             << "b c b" << 3 << 0 << 0;
    QTest::newRow("Replace all") << "Button2"
                                 << "b c c" << 5 << 0 << 1;
    QTest::newRow("Cancel") << "Button3"
                            << "b b b" << 3 << -1 << 0;
}

// Find Next in the replace dialog selects a match and then asks the confirmation question. The
// test records the cursor during the search and while the question is shown, then checks the
// result of the chosen button.
void TestFindReplace::confirmation()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, messages);

    DocFixture f;
    f.setText(QStringLiteral("b b b"), 1);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setFindText(QStringLiteral("b"));
    dlg->setReplaceText(QStringLiteral("c"));
    QString shownText;
    bool busyWhileAsked = true;
    bool busyWhileSearching = false;
    // click() keeps only a pointer to the name, so the bytes must live in a variable that lasts
    // for the whole test.
    const QByteArray name = button.toLatin1();
    f.env.prompts.dialogAnswers << [&](QDialog *d) {
        // The occurrence is selected while the question is asked, under the normal cursor.
        shownText = f.ed->selectionText();
        busyWhileAsked = QApplication::overrideCursor() != nullptr;
        return click(name.constData())(d);
    };
    // The match is selected while the search runs: the hourglass is up then.
    auto watch = connect(f.ed, &SourceEditor::caretMoved, [&] {
        if (f.env.prompts.dialogs.isEmpty())
            busyWhileSearching =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    dlg->findNextButton()->click();
    // Disconnected so that the later setCaretOffset(5) cannot change the recorded value.
    disconnect(watch);
    QVERIFY(busyWhileSearching);
    QVERIFY(!busyWhileAsked);
    QVERIFY(!QApplication::overrideCursor());

    QCOMPARE(f.env.prompts.dialogs, QStringList{QStringLiteral("ReplaceConfirmDialog")});
    QCOMPARE(shownText, QStringLiteral("b"));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.ed->caretOffset(), selStart);
    QCOMPARE(f.ed->selectionLength(), selLength);
    QCOMPARE(f.env.prompts.messages.size(), messages);
    QCOMPARE(f.env.prompts.unexpected, 0);
    QCOMPARE(DocFixture::focus(), f.ed);

    // Nothing more to find: the message, and no question.
    f.ed->setCaretOffset(5);
    dlg->findNextButton()->click();
    QCOMPARE(f.env.prompts.dialogs.size(), 1);
    QCOMPARE(f.env.prompts.messages.size(), messages + 1);
    QCOMPARE(f.env.prompts.messages.last(), notFound(QStringLiteral("b")));
}

void TestFindReplace::confirmationWindow()
{
    DocFixture f;
    ReplaceConfirmDialog confirm(f.doc);
    QCOMPARE(confirm.windowTitle(), QStringLiteral("Confirmation"));
    QCOMPARE(confirm.questionLabel()->text(), QStringLiteral("Do you want to replace this occurence?"));
    QCOMPARE(confirm.replaceButton()->text(), QStringLiteral("Replace"));
    QCOMPARE(confirm.replaceAllButton()->text(), QStringLiteral("Replace all"));
    QCOMPARE(confirm.cancelButton()->text(), QStringLiteral("Cancel"));
    // The layout is fixed: the Replace all button's exact geometry and the dialog's height are
    // checked, and only the width may grow.
    QCOMPARE(confirm.replaceAllButton()->geometry(), QRect(96, 48, 89, 25));
    QVERIFY(confirm.width() >= 285);
    QCOMPARE(confirm.height(), 86);
    // The whole question is visible.
    QVERIFY(confirm.questionLabel()->geometry().right() < confirm.width());
}

// With empty find text, every button that searches or replaces is disabled in both dialogs, and
// only Cancel works. Typing one character enables Replace all again.
void TestFindReplace::findNextNeedsText()
{
    DocFixture f;
    FindReplace *fr = f.doc->findReplace();
    fr->findDialog()->setFindText(QString());
    fr->replaceDialog()->setFindText(QString());
    QVERIFY(!fr->findDialog()->findNextButton()->isEnabled());
    QVERIFY(!fr->replaceDialog()->findNextButton()->isEnabled());
    QVERIFY(!fr->replaceDialog()->replaceButton()->isEnabled());
    QVERIFY(!fr->replaceDialog()->replaceAllButton()->isEnabled());
    QVERIFY(fr->replaceDialog()->cancelButton()->isEnabled());
    QTest::keyClicks(fr->replaceDialog()->findEdit(), QStringLiteral("x"));
    QVERIFY(fr->replaceDialog()->replaceAllButton()->isEnabled());
}

void TestFindReplace::replaceDialogByKeyboard()
{
    DocFixture f;
    f.setText(QStringLiteral("<META>\n<META>"), 0);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    // The first confirmation is answered with Button2, which is Replace all, so one Enter leads to
    // both replacements.
    f.env.prompts.dialogAnswers << click("Button2");
    DocFixture::key(Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE(DocFixture::focus(), dlg->findEdit());
    // The text field is ready to type over; Tab leads from it to the replacement; Enter is
    // Find Next.
    DocFixture::type(QStringLiteral("META"));
    DocFixture::key(Qt::Key_Tab);
    QCOMPARE(DocFixture::focus(), dlg->replaceEdit());
    DocFixture::type(QStringLiteral("meta"));
    DocFixture::key(Qt::Key_Return);
    QCOMPARE(f.env.prompts.dialogs, QStringList{QStringLiteral("ReplaceConfirmDialog")});
    QCOMPARE(f.text(), QStringLiteral("<meta>\n<meta>"));
    // Match case is off, so "META" matches both tags. Replace all ends with a single not-found
    // message.
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(QStringLiteral("META"))});
}

// QTEST_MAIN only defines main(), which uses the class declared above, so the slot definitions
// after it are still fine.
QTEST_MAIN(TestFindReplace)
void TestFindReplace::regexReplaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");

    // \1 and \2 in the replacement stand for the expression's groups.
    QTest::newRow("groups swapped") << "a=1\nb=2" << 0 << "(\\w)=(\\d)"
                                    << "\\2=\\1"
                                    << "1=a\n2=b";
    // ^ matches once at the start of every line, empty ones included, and the empty match inserts
    // the text there.
    QTest::newRow("every line start") << "a\nb\n\nc" << 0 << "^"
                                      << "> "
                                      << "> a\n> b\n> \n> c";
    // \s+$ takes the trailing blanks but stops before the line break, so the lines stay apart.
    QTest::newRow("trailing blanks") << "a \nb  \nc" << 0 << "\\s+$"
                                     << ""
                                     << "a\nb\nc";
    // x* matches empty before each character and at the end, four times in "abc", and replace all
    // must step past each empty match.
    QTest::newRow("empty matches") << "abc" << 0 << "x*"
                                   << "-"
                                   << "-a-b-c-";
    // Replace all begins at caret 3, so "a1" before it is kept.
    QTest::newRow("from the caret") << "a1 a2 a3" << 3 << "a(\\d)"
                                    << "b\\1"
                                    << "a1 b2 b3";
    // "\n" in the replacement adds a line break, which the editor stores as CR LF.
    QTest::newRow("line break in the replacement") << "a,b,c" << 0 << ","
                                                   << "\\n"
                                                   << "a\nb\nc";
    QTest::newRow("no case") << "TD td" << 0 << "td"
                             << "th"
                             << "th th";
    QTest::newRow("multibyte") << "\u00e9t\u00e9\n\u20ac" << 0 << "[\u00e9\u20ac]"
                               << "e"
                               << "ete\ne";
    QTest::newRow("nothing found") << "abc" << 0 << "\\d"
                                   << "x"
                                   << "abc";
}

// Regex replace all must leave exactly one not-found message. Every line break it adds must be CR
// LF, and the whole change must be a single undo step.
void TestFindReplace::regexReplaceAll()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, pattern);
    QFETCH(QString, with);
    QFETCH(QString, expected);

    DocFixture f;
    f.setText(text, caret);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setRegularExpression(true);
    dlg->setFindText(pattern);
    dlg->setReplaceText(with);
    QVERIFY(dlg->replaceAllButton()->isEnabled());
    dlg->replaceAllButton()->click();

    QCOMPARE(f.text(), expected);
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(pattern)});
    // Every line break is CR LF, the ones the replacement put in as well.
    QCOMPARE(f.rawText().count(QLatin1Char('\n')), f.rawText().count(QStringLiteral("\r\n")));
    // One undo step takes it all back.
    if (expected != text) {
        QVERIFY(f.ed->canUndo());
        f.ed->undo();
        QCOMPARE(f.text(), text);
        QVERIFY(!f.ed->canUndo());
    }
}

// Each click on Replace swaps the groups of the next match, starting after the last replacement.
// The third click finds nothing and shows the message.
void TestFindReplace::regexReplaceButton()
{
    DocFixture f;
    f.setText(QStringLiteral("x=1 y=2"), 0);
    ReplaceDialog *dlg = f.doc->findReplace()->replaceDialog();
    dlg->setRegularExpression(true);
    dlg->setFindText(QStringLiteral("(\\w)=(\\d)"));
    dlg->setReplaceText(QStringLiteral("\\2:\\1"));
    dlg->replaceButton()->click();
    QCOMPARE(f.text(), QStringLiteral("1:x y=2"));
    dlg->replaceButton()->click();
    QCOMPARE(f.text(), QStringLiteral("1:x 2:y"));
    QVERIFY(f.env.prompts.messages.isEmpty());
    dlg->replaceButton()->click();
    QCOMPARE(f.env.prompts.messages, QStringList{notFound(QStringLiteral("(\\w)=(\\d)"))});
}

void TestFindReplace::invalidExpressionNeverSearched()
{
    DocFixture f;
    // In "a(b a(b" the two matches end at 3 and 7.
    f.setText(QStringLiteral("a(b a(b"), 0);
    FindDialog *dlg = f.doc->findReplace()->findDialog();
    dlg->setRegularExpression(true);
    dlg->setFindText(QStringLiteral("a(b"));
    // An invalid expression disables Find Next and shows its error under the field.
    QVERIFY(!dlg->findNextButton()->isEnabled());
    QVERIFY2(dlg->errorLabel()->text().startsWith(QStringLiteral("Invalid regular expression at character 4: ")),
             qPrintable(dlg->errorLabel()->text()));

    // Find again with it brings the dialog up, where the error shows; nothing is searched.
    f.doc->findReplace()->findAgain();
    QVERIFY(dlg->isVisible());
    QCOMPARE(f.ed->caretOffset(), 0);
    QCOMPARE(f.ed->selectionLength(), 0);
    QVERIFY(f.env.prompts.messages.isEmpty());

    // Mended, it searches; without the check box the same text is plain text.
    dlg->setFindText(QStringLiteral("a\\(b"));
    QVERIFY(dlg->errorLabel()->text().isEmpty());
    dlg->findNextButton()->click();
    QCOMPARE(f.ed->caretOffset(), 3);
    dlg->setFindText(QStringLiteral("a(b"));
    // With the check box off, "a(b" is plain text and is found from 3, ending at 7.
    dlg->setRegularExpression(false);
    QVERIFY(dlg->errorLabel()->text().isEmpty());
    dlg->findNextButton()->click();
    QCOMPARE(f.ed->caretOffset(), 7);

    // A replacement that names a group the expression lacks is refused the same way.
    ReplaceDialog *rd = f.doc->findReplace()->replaceDialog();
    rd->setRegularExpression(true);
    rd->setFindText(QStringLiteral("(a)"));
    rd->setReplaceText(QStringLiteral("\\2"));
    // \2 with only one group in the expression is refused with this message, and Replace, Replace
    // all and Find Next are disabled.
    QCOMPARE(rd->errorLabel()->text(), QStringLiteral("The replacement uses \\2, but the expression has no group 2."));
    QVERIFY(!rd->replaceAllButton()->isEnabled());
    QVERIFY(!rd->replaceButton()->isEnabled());
    QVERIFY(!rd->findNextButton()->isEnabled());
    f.ed->setCaretOffset(0);
    // Calling replaceAll() and replaceOne() directly is refused too, so neither the text nor the
    // messages change.
    f.doc->findReplace()->replaceAll();
    f.doc->findReplace()->replaceOne();
    QCOMPARE(f.text(), QStringLiteral("a(b a(b"));
    QVERIFY(f.env.prompts.messages.isEmpty());
    // \1\1 names only the one group that exists, so Replace all is enabled again.
    rd->setReplaceText(QStringLiteral("\\1\\1"));
    QVERIFY(rd->replaceAllButton()->isEnabled());
}

void TestFindReplace::regexOptionRemembered()
{
    DocFixture f;
    QVERIFY(!f.doc->findReplace()->findDialog()->regularExpression());
    // A new window takes the regex setting last chosen in any window's dialog, and it applies to
    // both of its dialogs.
    f.doc->findReplace()->replaceDialog()->regexBox()->click();
    // Windows opened later, in this run or the next, start with it.
    DocumentWindow *second = f.frame->newDocument();
    QVERIFY(second->findReplace()->findDialog()->regularExpression());
    QVERIFY(second->findReplace()->replaceDialog()->regularExpression());
    // Clearing the box in the second window's find dialog makes the next window start without it,
    // in the replace dialog too.
    second->findReplace()->findDialog()->regexBox()->click();
    DocumentWindow *third = f.frame->newDocument();
    QVERIFY(!third->findReplace()->replaceDialog()->regularExpression());
}

#include "tst_findreplace.moc"
