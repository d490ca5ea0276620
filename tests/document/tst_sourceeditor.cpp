/*
 * Tests SourceEditor by loading text through loadUtf8 and checking what the editor reports back:
 * caret offsets, signed selections, selection replacement with its undo step, line-break
 * conversion, search, the word at the caret, caret line and column, and the editor font. Each test
 * builds its own editor, so no state carries from one test to the next. Every offset the tests use
 * is an index into the QString that wholeText returns. That means UTF-16 units, not UTF-8 bytes,
 * with CR LF counted as two. A negative selection length runs back from the caret.
 */
#include "document/sourceeditor.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

// The editor layer: character offsets with CR LF counted as two, the signed selection,
// replace selection, find text and word at caret.
class TestSourceEditor : public QObject
{
    Q_OBJECT

  private:
    // Tests load text as UTF-8 bytes through loadUtf8 rather than setting a string directly. As
    // loadingSetsModifiedAndClearsUndo shows, such a load marks the document modified, clears undo
    // and puts the caret at 0.
    static void setText(SourceEditor &m, const QString &text) { m.loadUtf8(text.toUtf8()); }

  private slots:
    void offsetsCountCharacters_data();
    void offsetsCountCharacters();
    void negativeSelectionLength();
    void selectionIsClamped();
    void replaceSelectionIsOneUndoStep();
    void replaceSelectionAcrossLineBreak();
    void replaceSelectionBreaks_data();
    void replaceSelectionBreaks();
    void loadingSetsModifiedAndClearsUndo();
    void findText_data();
    void findText();
    void wordAtCaret_data();
    void wordAtCaret();
    void caretLineAndColumn();
    void fontFamilyAsDrawn_data();
    void fontFamilyAsDrawn();
};

void TestSourceEditor::offsetsCountCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("selectedAfter"); // the 3 characters selected from offset

    // Offset 0 with three characters selects the first line's text and stops before CR LF. The
    // "after CR LF" row needs offset 5, because "abc" is 3 units and CR LF adds 2.
    QTest::newRow("start") << QStringLiteral("abc\r\ndef") << 0 << QStringLiteral("abc");
    QTest::newRow("after CR LF") << QStringLiteral("abc\r\ndef") << 5 << QStringLiteral("def");
    QTest::newRow("spanning CR LF") << QStringLiteral("abc\r\ndef") << 2 << QStringLiteral("c\r\n");
    // Each é is one UTF-16 unit but two UTF-8 bytes. So "xyz" starts at 3 + 2 = 5, not at the byte
    // position 7.
    QTest::newRow("accented line before")
        << QStringLiteral("\u00e9t\u00e9\r\nxyz") << 5 << QStringLiteral("xyz");
    // Each euro sign is one unit, so "abc" starts at 2 + 2 = 4, even though the UTF-8 bytes before
    // it number 8.
    QTest::newRow("euro sign, three UTF-8 bytes")
        << QStringLiteral("\u20ac\u20ac\r\nabc") << 4 << QStringLiteral("abc");
    // The emoji is a surrogate pair, two UTF-16 units, so 2 + 1 ("x") + 2 (CR LF) = 5.
    QTest::newRow("surrogate pair counts two")
        << QStringLiteral("\U0001F600x\r\nabc") << 5 << QStringLiteral("abc");
    // There are five lines of one letter and CR LF, 3 units each, so "fgh" starts at 5 × 3 = 15.
    QTest::newRow("many lines") << QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nfgh") << 15
                                << QStringLiteral("fgh");
}

void TestSourceEditor::offsetsCountCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, selectedAfter);
    SourceEditor m;
    setText(m, text);
    // The length must equal the QString size, which shows the editor counts characters and not the
    // bytes it holds.
    QCOMPARE(m.textLength(), int(text.size()));
    m.setCaretOffset(offset);
    QCOMPARE(m.caretOffset(), offset);
    // The selection runs forward from the caret. Setting its length must leave the caret where it
    // is, as the next comparisons check.
    m.setSelectionLength(int(selectedAfter.size()));
    QCOMPARE(m.selectionText(), selectedAfter);
    QCOMPARE(m.caretOffset(), offset);
    QCOMPARE(m.selectionLength(), int(selectedAfter.size()));
    // Reading the whole text back must give the loaded string unchanged, CR LF included.
    QCOMPARE(m.wholeText(), text);
}

void TestSourceEditor::negativeSelectionLength()
{
    SourceEditor m;
    setText(m, QStringLiteral("one\r\ntwo three"));
    m.setCaretOffset(8);
    // In "one\r\ntwo three", offset 8 falls just after "two". A length of −5 reaches back to
    // offset 3 and so takes in the CR LF.
    m.setSelectionLength(-5);
    QCOMPARE(m.caretOffset(), 8);
    QCOMPARE(m.selectionLength(), -5);
    QCOMPARE(m.selectionText(), QStringLiteral("\r\ntwo"));
    // Select all: caret at the end, the selection running back to the start.
    m.selectAll(true);
    QCOMPARE(m.caretOffset(), m.textLength());
    // With select-all the length is the negated text length, so the anchor sits at 0.
    QCOMPARE(m.selectionLength(), -m.textLength());
}

void TestSourceEditor::selectionIsClamped()
{
    SourceEditor m;
    setText(m, QStringLiteral("abc\r\nde"));
    // The text is 7 units long ("abc", CR LF, "de"), so a caret past the end is clamped to 7.
    m.setCaretOffset(100);
    QCOMPARE(m.caretOffset(), 7);
    // From the end there is nothing ahead, so any forward length clamps to 0.
    m.setSelectionLength(5);
    QCOMPARE(m.selectionLength(), 0);
    m.setCaretOffset(-3);
    QCOMPARE(m.caretOffset(), 0);
    // From offset 0 a backward selection has nowhere to go and likewise clamps to 0.
    m.setSelectionLength(-2);
    QCOMPARE(m.selectionLength(), 0);
}

void TestSourceEditor::replaceSelectionIsOneUndoStep()
{
    SourceEditor m;
    setText(m, QStringLiteral("hello world"));
    // Clearing the flag after the load means that any unsaved change seen later comes from the
    // replacement alone.
    m.setModified(false);
    // One replacement must emit edited exactly once, even though it both removes and inserts text.
    QSignalSpy changes(&m, &SourceEditor::edited);
    m.setCaretOffset(6);
    m.setSelectionLength(5);
    m.replaceSelection(QStringLiteral("<B>world</B>"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m.wholeText(), QStringLiteral("hello <B>world</B>"));
    // The caret lands after the inserted text: 6 + 12 ("<B>world</B>") = 18, with no selection
    // left.
    QCOMPARE(m.caretOffset(), 18);
    QCOMPARE(m.selectionLength(), 0);
    QVERIFY(m.hasUnsavedChanges());
    QVERIFY(m.canUndo());
    // A single undo restores the original text and leaves nothing more to undo. So the replacement
    // is one step, and the load added none.
    m.undo();
    QCOMPARE(m.wholeText(), QStringLiteral("hello world"));
    QVERIFY(!m.canUndo());
}

void TestSourceEditor::replaceSelectionAcrossLineBreak()
{
    SourceEditor m;
    setText(m, QStringLiteral("ab\r\ncd"));
    m.setCaretOffset(1);
    // From offset 1, four units select "b", CR LF and "c".
    m.setSelectionLength(4);
    m.replaceSelection(QStringLiteral("X\nY")); // a bare LF still becomes CR LF
    QCOMPARE(m.wholeText(), QStringLiteral("aX\r\nYd"));
    // The inserted "X\nY" becomes 4 units once its LF is widened to CR LF, so the caret ends at 1
    // + 4 = 5.
    QCOMPARE(m.caretOffset(), 5);
}

void TestSourceEditor::replaceSelectionBreaks_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF kept") << "a\r\nb\r\n"
                                << "a\r\nb\r\n";
    QTest::newRow("bare LF") << "a\nb\n"
                             << "a\r\nb\r\n";
    QTest::newRow("bare CR") << "a\rb\r"
                             << "a\r\nb\r\n";
    // Read left to right, this gives CR LF kept, then a bare LF, then a bare CR, then a CR LF
    // kept. That is four breaks in all, each written as CR LF.
    QTest::newRow("mixed, after a good one") << "a\r\nb\n\r\r\nc"
                                             << "a\r\nb\r\n\r\n\r\nc";
    // LF followed by CR is not taken as one pair. Each is a break of its own and each becomes CR
    // LF.
    QTest::newRow("LF CR is two breaks") << "\n\r"
                                         << "\r\n\r\n";
}

void TestSourceEditor::replaceSelectionBreaks()
{
    QFETCH(QString, inserted);
    QFETCH(QString, text);
    SourceEditor m;
    // Starting from an empty document with the caret at 0 and no selection, replaceSelection acts
    // as a plain insert at the start.
    setText(m, QString());
    m.replaceSelection(inserted);
    QCOMPARE(m.wholeText(), text);
}

void TestSourceEditor::loadingSetsModifiedAndClearsUndo()
{
    SourceEditor m;
    setText(m, QStringLiteral("first"));
    m.setModified(false);
    QVERIFY(!m.hasUnsavedChanges());
    m.replaceSelection(QStringLiteral("x"));
    // Loading over an edited document does not bring back the cleared modified flag. It sets the
    // flag, drops the earlier edit's undo step and returns the caret to 0.
    setText(m, QStringLiteral("second"));
    QVERIFY(m.hasUnsavedChanges());
    QVERIFY(!m.canUndo());
    QCOMPARE(m.caretOffset(), 0);
}

void TestSourceEditor::findText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("selStart"); // -1: not found
    QTest::addColumn<int>("selLength");

    const QString t = QStringLiteral("<TD>cat</TD>\r\nconcat Cat\r\ncat");
    // Offsets in t: "cat" at 4–7, "concat" at 14–20 (its "cat" at 17–20), "Cat" at 21–24 and a
    // last "cat" at 26–29. For a forward search selStart is the match end and selLength is
    // negative; here the caret lands at 7 and the selection reaches back to 4.
    QTest::newRow("forward from start") << t << 0 << "cat" << true << false << false << 7 << -3;
    QTest::newRow("forward match at caret") << t << 4 << "cat" << true << false << false << 7 << -3;
    QTest::newRow("forward next line") << t << 5 << "cat" << true << false << false << 20 << -3;
    // Skipping the "cat" inside "concat", the whole-word search goes on to "Cat" at 21–24, matched
    // here without regard to case.
    QTest::newRow("forward whole word skips concat") << t << 5 << "cat" << true << false << true << 24 << -3;
    QTest::newRow("forward match case") << t << 5 << "Cat" << true << true << false << 24 << -3;
    QTest::newRow("forward no wrap") << t << 29 << "cat" << true << false << false << -1 << 0;
    // The search string holds a CR LF, and no match may span a line break, so nothing is found.
    QTest::newRow("never across a line break")
        << t << 0 << "</TD>\r\ncon" << true << false << false << -1 << 0;
    // The < and > count as word boundaries, so "TD" at 1–3 is a whole word, found with the caret
    // at 3 and a length of −2.
    QTest::newRow("whole word around <TD>") << t << 0 << "TD" << true << false << true << 3 << -2;
    QTest::newRow("backward from end") << t << 29 << "cat" << false << false << false << 26 << 3;
    // With the caret at 26, the "cat" that starts exactly there does not count. The search goes
    // back to "Cat" at 21, since case is ignored.
    QTest::newRow("backward, match must start before caret")
        << t << 26 << "cat" << false << false << false << 21 << 3;
    // From offset 21, the "cat" inside "concat" at 17 is not a whole word. The search skips it and
    // reaches the one at 4.
    QTest::newRow("backward whole word") << t << 21 << "cat" << false << false << true << 4 << 3;
    QTest::newRow("backward no wrap") << t << 3 << "cat" << false << false << false << -1 << 0;
    // With case ignored, "CONCAT" matches "concat" at 14–20, so the caret lands at 20 with a
    // length of −6.
    QTest::newRow("case ignored by default") << t << 0 << "CONCAT" << true << false << false << 20 << -6;
}

void TestSourceEditor::findText()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, what);
    QFETCH(bool, forward);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    SourceEditor m;
    setText(m, text);
    m.setCaretOffset(caret);
    const bool found = m.findText(what, forward, matchCase, wholeWord);
    // A row with selStart of −1 expects the search to fail.
    QCOMPARE(found, selStart >= 0);
    if (found) {
        // Found: forward leaves the caret at the match end, backward at its start.
        QCOMPARE(m.caretOffset(), selStart);
        QCOMPARE(m.selectionLength(), selLength);
        // The comparison uses the same case rule as the search, because a case-blind find may
        // legitimately select "Cat" for "cat".
        QCOMPARE(m.selectionText().compare(what, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive), 0);
    } else {
        // A failed search leaves the caret and the empty selection exactly as they were set.
        QCOMPARE(m.caretOffset(), caret);
        QCOMPARE(m.selectionLength(), 0);
    }
}

void TestSourceEditor::wordAtCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("word");

    const QString t = QStringLiteral("<FONT COLOR=\"red\">text\r\nnext line");
    // At offset 0 the caret stands before the "<" at the start of the line, with no word touching
    // it, so the result is a null string.
    QTest::newRow("line start") << t << 0 << QString();
    QTest::newRow("inside tag name") << t << 3 << QStringLiteral("FONT");
    // Offset 5 is just past "FONT" and just before a space. A word that ends at the caret still
    // counts.
    QTest::newRow("end of word before a separator") << t << 5 << QStringLiteral("FONT");
    // Offset 14 lies inside "red" (13–16). The quotes and the = sign are separators.
    QTest::newRow("value in quotes") << t << 14 << QStringLiteral("red");
    QTest::newRow("line end") << t << 22 << QStringLiteral("text");
    // Offsets 22 and 23 are the CR LF, so 24 opens the second line.
    QTest::newRow("next line start") << t << 24 << QStringLiteral("next");
    QTest::newRow("document end") << t << 33 << QStringLiteral("line");
}

void TestSourceEditor::wordAtCaret()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, word);
    SourceEditor m;
    setText(m, text);
    m.setCaretOffset(caret);
    QCOMPARE(m.wordAtCaret(), word);
}

void TestSourceEditor::caretLineAndColumn()
{
    SourceEditor m;
    setText(m, QStringLiteral("0123456789012345\r\n0123456789012345678\r\n0123456789"));
    m.setCaretOffset(40);
    QCOMPARE(m.caretLine(), 2);
    QCOMPARE(m.caretColumn(), 1);
    m.setCaretOffset(18);
    QCOMPARE(m.caretLine(), 1);
    QCOMPARE(m.caretColumn(), 0);
}

void TestSourceEditor::fontFamilyAsDrawn_data()
{
    QTest::addColumn<QString>("family");
    // A family that is not installed makes the system substitute another one.
    QTest::newRow("not installed") << QStringLiteral("Quillmere No Such Face");
    // Resolving the default font gives a family that is installed, so the family drawn and the
    // family chosen are the same.
    QTest::newRow("installed") << QFontInfo(QFont()).family();
}

void TestSourceEditor::fontFamilyAsDrawn()
{
    // The editor draws with the family the system gives for the chosen one, and still reports
    // the chosen one, which is what the options keep.
    QFETCH(QString, family);
    SourceEditor m;
    const QFont chosen(family, 11);
    m.setEditorFont(chosen);
    // The editor reports the family it was given, not the one resolved for drawing.
    QCOMPARE(m.editorFont().family(), family);
    // The buffer is zero-filled so that the name SCI_STYLEGETFONT copies in for the default style
    // ends up NUL-terminated and can be read as a C string.
    QByteArray name(256, '\0');
    m.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, name.data());
    // The name Scintilla draws with must be the one QFontInfo resolves for the chosen font.
    QCOMPARE(QString::fromUtf8(name.constData()), QFontInfo(chosen).family());
}

QTEST_MAIN(TestSourceEditor)
#include "tst_sourceeditor.moc"
