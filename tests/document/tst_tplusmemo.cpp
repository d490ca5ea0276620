/*
 * Checks TPlusMemo's editor API against text loaded through loadUtf8. Offsets count UTF-16 code
 * units of the loaded QString, with CR and LF each counting one, whatever their UTF-8 size. A
 * selection is a caret (SelStart) plus a signed length, and a negative length selects the
 * characters before the caret, as select all and forward finds leave it. Loading puts the caret at
 * 0, clears undo history and marks the text modified. The edit tests rely on this when they count
 * undo steps.
 */
#include "document/tplusmemo.h"

#include <QSignalSpy>
#include <QTest>

// The editor layer: character offsets with CR LF counted as two, the signed selection,
// replace selection, find text and word at caret.
class TestTPlusMemo : public QObject
{
    Q_OBJECT

private:
    // Every test loads through loadUtf8, so offsets are checked across a UTF-8 round trip.
    static void setText(TPlusMemo &m, const QString &text) { m.loadUtf8(text.toUtf8()); }

private slots:
    void offsetsCountCharacters_data();
    void offsetsCountCharacters();
    void negativeSelectionLength();
    void selectionIsClamped();
    void replaceSelectionIsOneUndoStep();
    void replaceSelectionAcrossLineBreak();
    void loadingSetsModifiedAndClearsUndo();
    void findText_data();
    void findText();
    void wordAtCaret_data();
    void wordAtCaret();
    void caretLineAndColumn();
};

void TestTPlusMemo::offsetsCountCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("selectedAfter"); // the 3 characters selected from offset

    QTest::newRow("start") << QStringLiteral("abc\r\ndef") << 0 << QStringLiteral("abc");
    QTest::newRow("after CR LF") << QStringLiteral("abc\r\ndef") << 5 << QStringLiteral("def");
    QTest::newRow("spanning CR LF") << QStringLiteral("abc\r\ndef") << 2 << QStringLiteral("c\r\n");
    // The first line is three characters but five UTF-8 bytes, so offset 5 (3 characters plus CR
    // LF) starts "xyz".
    QTest::newRow("accented line before") << QStringLiteral("\u00e9t\u00e9\r\nxyz") << 5 << QStringLiteral("xyz");
    // Each euro sign is one character of three bytes. 2 + 2 = 4 reaches "abc", where a byte count
    // would give 8.
    QTest::newRow("euro sign, three UTF-8 bytes") << QStringLiteral("\u20ac\u20ac\r\nabc") << 4 << QStringLiteral("abc");
    // The emoji is two UTF-16 units, so 2 + 1 + 2 = 5.
    QTest::newRow("surrogate pair counts two") << QStringLiteral("\U0001F600x\r\nabc") << 5 << QStringLiteral("abc");
    // Five lines of one letter plus CR LF, 3 each, put "fgh" at 15.
    QTest::newRow("many lines") << QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nfgh") << 15 << QStringLiteral("fgh");
}

void TestTPlusMemo::offsetsCountCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, selectedAfter);
    TPlusMemo m;
    setText(m, text);
    // textLength counts both CR and LF, matching QString::size of the loaded text.
    QCOMPARE(m.textLength(), int(text.size()));
    m.setSelStart(offset);
    QCOMPARE(m.SelStart(), offset);
    // Setting the length after the start keeps the start fixed and selects forward.
    m.setSelLength(int(selectedAfter.size()));
    QCOMPARE(m.SelText(), selectedAfter);
    QCOMPARE(m.SelStart(), offset);
    QCOMPARE(m.SelLength(), int(selectedAfter.size()));
    QCOMPARE(m.wholeText(), text);
}

void TestTPlusMemo::negativeSelectionLength()
{
    TPlusMemo m;
    setText(m, QStringLiteral("one\r\ntwo three"));
    m.setSelStart(8);
    // From caret 8 in "one\r\ntwo three", length -5 covers offsets 3 to 8, which is "\r\ntwo", and
    // SelStart stays the caret.
    m.setSelLength(-5);
    QCOMPARE(m.SelStart(), 8);
    QCOMPARE(m.SelLength(), -5);
    QCOMPARE(m.SelText(), QStringLiteral("\r\ntwo"));
    // Select all: caret at the end, the selection running back to the start.
    m.selectAll(true);
    QCOMPARE(m.SelStart(), m.textLength());
    QCOMPARE(m.SelLength(), -m.textLength());
}

void TestTPlusMemo::selectionIsClamped()
{
    TPlusMemo m;
    setText(m, QStringLiteral("abc\r\nde"));
    // A start past the end of the 7 characters clamps to 7, and a positive length there clamps to
    // 0 since nothing follows.
    m.setSelStart(100);
    QCOMPARE(m.SelStart(), 7);
    m.setSelLength(5);
    QCOMPARE(m.SelLength(), 0);
    // A negative start clamps to 0, and a negative length at 0 clamps to 0 since nothing precedes.
    m.setSelStart(-3);
    QCOMPARE(m.SelStart(), 0);
    m.setSelLength(-2);
    QCOMPARE(m.SelLength(), 0);
}

void TestTPlusMemo::replaceSelectionIsOneUndoStep()
{
    TPlusMemo m;
    setText(m, QStringLiteral("hello world"));
    // Clearing modified first shows that the replace itself sets it.
    m.setModified(false);
    // Counts OnChange emissions to show the replace is reported once.
    QSignalSpy changes(&m, &TPlusMemo::OnChange);
    m.setSelStart(6);
    m.setSelLength(5);
    m.replaceSelection(QStringLiteral("<B>world</B>"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m.wholeText(), QStringLiteral("hello <B>world</B>"));
    // The caret ends after the insert, 6 + 12 = 18, with no selection.
    QCOMPARE(m.SelStart(), 18);
    QCOMPARE(m.SelLength(), 0);
    QVERIFY(m.Modified());
    QVERIFY(m.canUndo());
    // One undo restores the text and leaves nothing to undo, since loading had cleared the
    // history.
    m.undo();
    QCOMPARE(m.wholeText(), QStringLiteral("hello world"));
    QVERIFY(!m.canUndo());
}

void TestTPlusMemo::replaceSelectionAcrossLineBreak()
{
    TPlusMemo m;
    setText(m, QStringLiteral("ab\r\ncd"));
    m.setSelStart(1);
    // Offsets 1 to 5 cover "b\r\nc".
    m.setSelLength(4);
    m.replaceSelection(QStringLiteral("X\nY")); // a bare LF still becomes CR LF
    QCOMPARE(m.wholeText(), QStringLiteral("aX\r\nYd"));
    // The inserted "X\r\nY" is four characters, so the caret lands at 1 + 4 = 5.
    QCOMPARE(m.SelStart(), 5);
}

void TestTPlusMemo::loadingSetsModifiedAndClearsUndo()
{
    TPlusMemo m;
    setText(m, QStringLiteral("first"));
    m.setModified(false);
    QVERIFY(!m.Modified());
    // With the caret at 0 and nothing selected this inserts, giving undo an entry that the next
    // load must drop.
    m.replaceSelection(QStringLiteral("x"));
    setText(m, QStringLiteral("second"));
    QVERIFY(m.Modified());
    QVERIFY(!m.canUndo());
    // Loading also puts the caret back at the start.
    QCOMPARE(m.SelStart(), 0);
}

void TestTPlusMemo::findText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("selStart"); // -1: not found
    QTest::addColumn<int>("selLength");

    // In t the first cat is 4..7, concat's cat 17..20, Cat 21..24 and the last cat 26..29, and the
    // text is 29 long.
    const QString t = QStringLiteral("<TD>cat</TD>\r\nconcat Cat\r\ncat");
    QTest::newRow("forward from start") << t << 0 << "cat" << true << false << false << 7 << -3;
    // A match starting exactly at the caret is found.
    QTest::newRow("forward match at caret") << t << 4 << "cat" << true << false << false << 7 << -3;
    QTest::newRow("forward next line") << t << 5 << "cat" << true << false << false << 20 << -3;
    // Whole word skips the cat ending concat and takes Cat, case ignored.
    QTest::newRow("forward whole word skips concat") << t << 5 << "cat" << true << false << true << 24 << -3;
    QTest::newRow("forward match case") << t << 5 << "Cat" << true << true << false << 24 << -3;
    QTest::newRow("forward no wrap") << t << 29 << "cat" << true << false << false << -1 << 0;
    // A pattern holding a line break is not found even though the text contains it.
    QTest::newRow("never across a line break") << t << 0 << "</TD>\r\ncon" << true << false << false << -1 << 0;
    // '<' and '>' bound words, so TD in <TD> is whole: match 1..3, caret 3, length -2.
    QTest::newRow("whole word around <TD>") << t << 0 << "TD" << true << false << true << 3 << -2;
    QTest::newRow("backward from end") << t << 29 << "cat" << false << false << false << 26 << 3;
    // The match at 26 does not start before caret 26, so Cat at 21 is taken.
    QTest::newRow("backward, match must start before caret") << t << 26 << "cat" << false << false << false << 21 << 3;
    // Backward whole word from 21 passes concat's cat and returns the first cat at 4.
    QTest::newRow("backward whole word") << t << 21 << "cat" << false << false << true << 4 << 3;
    QTest::newRow("backward no wrap") << t << 3 << "cat" << false << false << false << -1 << 0;
    QTest::newRow("case ignored by default") << t << 0 << "CONCAT" << true << false << false << 20 << -6;
}

void TestTPlusMemo::findText()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, what);
    QFETCH(bool, forward);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    TPlusMemo m;
    setText(m, text);
    m.setSelStart(caret);
    const bool found = m.findText(what, forward, matchCase, wholeWord);
    // The found flag must agree with the row's -1 convention.
    QCOMPARE(found, selStart >= 0);
    if (found) {
        // Found: forward leaves the caret at the match end, backward at its start.
        QCOMPARE(m.SelStart(), selStart);
        QCOMPARE(m.SelLength(), selLength);
        // The selection holds the pattern, compared under the row's case rule.
        QCOMPARE(m.SelText().compare(what, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive), 0);
    } else {
        // On failure the caret stays put and nothing is selected.
        QCOMPARE(m.SelStart(), caret);
        QCOMPARE(m.SelLength(), 0);
    }
}

void TestTPlusMemo::wordAtCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("word");

    const QString t = QStringLiteral("<FONT COLOR=\"red\">text\r\nnext line");
    // A caret before '<' touches no word, giving an empty string.
    QTest::newRow("line start") << t << 0 << QString();
    QTest::newRow("inside tag name") << t << 3 << QStringLiteral("FONT");
    // A caret right after a word's last letter still returns that word.
    QTest::newRow("end of word before a separator") << t << 5 << QStringLiteral("FONT");
    QTest::newRow("value in quotes") << t << 14 << QStringLiteral("red");
    QTest::newRow("line end") << t << 22 << QStringLiteral("text");
    QTest::newRow("next line start") << t << 24 << QStringLiteral("next");
    // At the very end the last word is returned.
    QTest::newRow("document end") << t << 33 << QStringLiteral("line");
}

void TestTPlusMemo::wordAtCaret()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, word);
    TPlusMemo m;
    setText(m, text);
    m.setSelStart(caret);
    QCOMPARE(m.WordAtCaret(), word);
}

void TestTPlusMemo::caretLineAndColumn()
{
    TPlusMemo m;
    setText(m, QStringLiteral("0123456789012345\r\n0123456789012345678\r\n0123456789"));
    m.setSelStart(40);
    QCOMPARE(m.CaretLine(), 2);
    QCOMPARE(m.CaretColumn(), 1);
    m.setSelStart(18);
    QCOMPARE(m.CaretLine(), 1);
    QCOMPARE(m.CaretColumn(), 0);
}

// Unlike the tag matcher test, an application object is created before the tests run.
QTEST_MAIN(TestTPlusMemo)
#include "tst_tplusmemo.moc"
