// A page that is one long line of markup (minified): keys typed in its middle, the offsets and
// columns the window reports, where clicks land, and the measuring Scintilla keeps for such a
// line. The letters are drawn in a proportional font, so a width measured for the wrong text
// shows as a shifted position.
#include "framefixture.h"

#include "settings/editorsettings.h"

#include <QMouseEvent>
#include <QSet>

namespace
{

using SB = QsciScintillaBase;

// Paragraphs of markup with no line break, each unlike the last, about bytes long (ASCII only,
// so byte positions are offsets).
QString oneLinePage(int bytes)
{
    QString out = QStringLiteral("<HTML><BODY>");
    for (int n = 1; out.size() < bytes; ++n)
        out += QStringLiteral("<P CLASS=\"p%1\">Wide and thin lines %2 <A HREF=\"page%3.html\">link</A>"
                              "<!-- %4 --></P>")
                   .arg(n % 97)
                   .arg(n)
                   .arg(n * 7)
                   .arg(n * 13);
    return out + QStringLiteral("</BODY></HTML>");
}

long pointX(SourceEditor *ed, long pos)
{
    return ed->SendScintilla(SB::SCI_POINTXFROMPOSITION, 0UL, pos);
}

// A key for each letter as the keyboard sends it, accented ones included.
void type(SourceEditor *ed, const QString &letters)
{
    for (QChar c : letters) {
        const auto k = Qt::Key(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ed, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ed, &release);
    }
}

// Straight to the editor, wherever its window lies among the others.
void click(SourceEditor *ed, const QPoint &at)
{
    const QPointF local(at);
    const QPointF global(ed->viewport()->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ed->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(ed->viewport(), &release);
}

// Larger than the lines that make the window wait, so every setting for long lines is in force.
constexpr int LongLine = 300 * 1024;

} // namespace

class TestLongLine : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { m_page = oneLinePage(LongLine); }
    void init();
    void cleanup();
    void typingInTheMiddle_data();
    void typingInTheMiddle();
    void editsUndoAsOnAShortLine();
    void positionsMatchAShortLine();
    void positionCacheFollowsTheLongestLine();
    void replaceAllColoursTheLine();

  private:
    // The page open in the fixture's document in the proportional look, laid out and shown.
    void open(DocFixture &f, const QString &text);
    QString m_page;
    DocFixture *m_f = nullptr;
};

void TestLongLine::init()
{
    m_f = new DocFixture;
    m_f->frame->resize(900, 600);
    open(*m_f, m_page);
}

void TestLongLine::cleanup()
{
    m_f->ed->setModified(false);
    delete m_f;
}

void TestLongLine::open(DocFixture &f, const QString &text)
{
    EditorLook look;
    look.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    f.doc->applyLook(look);
    f.setText(text);
    f.ed->viewport()->repaint();
}

void TestLongLine::typingInTheMiddle_data()
{
    QTest::addColumn<QString>("before"); // the caret goes before the first match after the middle
    QTest::addColumn<int>("into");       // ... so many characters into it
    QTest::addColumn<QString>("keys");   // '\b' is Backspace
    QTest::addColumn<QString>("typed");  // what the keys leave in place of the one removed, if any
    QTest::addColumn<int>("removed");

    QTest::newRow("in the text between tags") << "Wide" << 2 << "Wim"
                                              << "Wim" << 0;
    QTest::newRow("inside a tag name") << "HREF" << 2 << "xy"
                                       << "xy" << 0;
    QTest::newRow("accented letters")
        << "link" << 1 << QString::fromUtf8("\xc3\xa9\xc3\xa0") << QString::fromUtf8("\xc3\xa9\xc3\xa0") << 0;
    QTest::newRow("Backspace then a letter") << "--></P>" << 1 << "\bW"
                                             << "W" << 1;
}

void TestLongLine::typingInTheMiddle()
{
    QFETCH(QString, before);
    QFETCH(int, into);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(int, removed);

    DocFixture &f = *m_f;
    const int at = m_page.indexOf(before, m_page.size() / 2) + into;
    f.ed->setCaretOffset(at);
    f.ed->scrollToCaret();
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(f.ed, Qt::Key_Backspace);
        else
            type(f.ed, QString(c));
        f.ed->viewport()->repaint();
    }

    QString expected = m_page;
    expected.replace(at - removed, removed, typed);
    QCOMPARE(f.ed->wholeText(), expected);
    const int caret = at - removed + int(typed.size());
    QCOMPARE(f.ed->caretOffset(), caret);
    QCOMPARE(f.ed->caretColumn(), caret);
    // What the status bar tells, from the same counts.
    QCOMPARE(f.panel(0), QStringLiteral("Offset: %1").arg(caret));
    QCOMPARE(f.panel(1), QStringLiteral("Line: 1    Col: %1").arg(caret + 1));
    // The key was typed where it shows: the character before the caret is drawn just left of it.
    const long pos = f.ed->charToPos(caret);
    // ... in the colour a fresh look at the whole line gives it.
    auto styleBefore = [&f, pos] {
        return f.ed->SendScintilla(SB::SCI_GETSTYLEAT, f.ed->SendScintilla(SB::SCI_POSITIONBEFORE, pos));
    };
    const long shown = styleBefore();
    f.ed->SendScintilla(SB::SCI_COLOURISE, 0UL, -1L);
    QCOMPARE(shown, styleBefore());
    const long posBefore = f.ed->SendScintilla(SB::SCI_POSITIONBEFORE, static_cast<unsigned long>(pos));
    QVERIFY(pointX(f.ed, posBefore) < pointX(f.ed, pos));
}

void TestLongLine::editsUndoAsOnAShortLine()
{
    // Backspaces, letters and undo leave around the caret in the long line what they leave in
    // a short page holding the same markup.
    DocFixture &f = *m_f;
    const QString shortPage = QStringLiteral("<P CLASS=\"p1\">Wide and  thin\tlines</P>");
    const int inShortPage = int(shortPage.indexOf(QLatin1String("lines"))) + 3;
    auto run = [&f](int caret) {
        QStringList seen;
        auto look = [&] {
            // A little each side of the caret, and where it stands.
            const int now = f.ed->caretOffset();
            seen << f.ed->wholeText().mid(now - 14, 14) + QLatin1Char('|') + f.ed->wholeText().mid(now, 3) +
                        QLatin1Char(' ') + QString::number(now - caret);
        };
        f.ed->setCaretOffset(caret);
        for (int i = 0; i < 6; ++i) // over the letters, the tab and the two spaces
            QTest::keyClick(f.ed, Qt::Key_Backspace);
        look();
        type(f.ed, QStringLiteral("ab"));
        QTest::keyClick(f.ed, Qt::Key_Backspace);
        look();
        for (int i = 0; i < 3; ++i) {
            f.ed->undo();
            look();
        }
        return seen;
    };
    const QString longPage = m_page.left(m_page.size() / 2) + shortPage + m_page.mid(m_page.size() / 2);
    f.setText(longPage);
    const QStringList inLong = run(m_page.size() / 2 + inShortPage);
    f.setText(shortPage + QString(20, QLatin1Char(' ')));
    QCOMPARE(inLong, run(inShortPage));
}

void TestLongLine::positionsMatchAShortLine()
{
    // After an edit in the middle of the long line, the stretch from a tag's start lies as it
    // lies at the start of a page holding that stretch alone (measuring starts again at each
    // change of colour), and a click on it lands on the same character in both.
    DocFixture &f = *m_f;
    const int edit = m_page.indexOf(QStringLiteral("Wide"), m_page.size() / 2) + 3;
    f.ed->setCaretOffset(edit);
    f.ed->scrollToCaret();
    type(f.ed, QStringLiteral("WiW"));
    const QString text = f.ed->wholeText();
    const int from = int(text.lastIndexOf(QLatin1Char('<'), edit));
    const QString stretch = text.mid(from, 120);

    // Where each character of the stretch begins, from the stretch's start, and where a click
    // just right of every few of those edges puts the caret, counted from the stretch's start.
    struct Layout {
        QList<long> x;
        QList<int> clicked;
    };
    auto measure = [&f, &stretch](int start) {
        const long lineX = f.ed->SendScintilla(SB::SCI_GETXOFFSET);
        // The stretch's start a few pixels from the left edge of the text, right of the margins.
        long textLeft = f.ed->SendScintilla(SB::SCI_GETMARGINLEFT);
        for (int m = 0; m < 5; ++m)
            textLeft += f.ed->marginWidth(m);
        f.ed->SendScintilla(SB::SCI_SETXOFFSET,
                            static_cast<unsigned long>(qMax(0L, lineX + pointX(f.ed, start) - textLeft - 4)));
        f.ed->viewport()->repaint();
        const long x0 = pointX(f.ed, start);
        const int y =
            int(f.ed->SendScintilla(SB::SCI_POINTYFROMPOSITION, 0UL, long(start))) + f.ed->LineHeight() / 2;
        Layout l;
        for (int k = 0; k < stretch.size(); ++k) {
            const long x = pointX(f.ed, start + k);
            l.x.append(x - x0);
            if (k % 7 == 3 && x + 2 < f.ed->viewport()->width()) {
                click(f.ed, QPoint(int(x + 1), y));
                l.clicked.append(f.ed->caretOffset() - start);
            }
        }
        return l;
    };
    const Layout inLong = measure(from);
    QCOMPARE(f.panel(0), QStringLiteral("Offset: %1").arg(from + inLong.clicked.size() * 7 - 4));
    f.setText(stretch);
    const Layout inShort = measure(0);

    // A proportional font, or a width measured for other letters would go unseen.
    QSet<long> widths;
    for (int k = 1; k < stretch.size(); ++k)
        widths.insert(inShort.x[k] - inShort.x[k - 1]);
    QVERIFY(widths.size() >= 4);
    QVERIFY2(inShort.clicked.size() > 5, qPrintable(QString::number(inShort.clicked.size())));
    QCOMPARE(inLong.clicked, inShort.clicked);
    for (int k = 0; k < stretch.size(); ++k) {
        // The same widths summed from a different start may round to the next pixel.
        QVERIFY2(
            qAbs(inLong.x[k] - inShort.x[k]) <= 1,
            qPrintable(
                QStringLiteral("character %1: %2 against %3").arg(k).arg(inLong.x[k]).arg(inShort.x[k])));
    }
}

void TestLongLine::positionCacheFollowsTheLongestLine()
{
    // Room for the measured runs of a long line; a page of short lines keeps Scintilla's own
    // small cache, also after a long page was open in the same window.
    DocFixture &f = *m_f;
    auto entries = [&f] { return f.ed->SendScintilla(SB::SCI_GETPOSITIONCACHE); };
    const long forLong = entries();
    QVERIFY2(forLong > 1024, qPrintable(QString::number(forLong)));

    QString shortLines;
    for (int n = 0; shortLines.size() < LongLine; ++n)
        shortLines += QStringLiteral("<P>line %1</P>\n").arg(n);
    f.setText(shortLines);
    QCOMPARE(entries(), 1024L);

    // Pasting the long line into the short page makes the room again.
    f.ed->setCaretOffset(5);
    f.ed->replaceSelection(m_page);
    QCOMPARE(entries(), forLong);
    f.ed->setModified(false);
}

void TestLongLine::replaceAllColoursTheLine()
{
    // Replace all in the long line: the text as a plain replace gives it, one undo step, and
    // every letter in the colour a fresh look at the whole line gives it.
    DocFixture &f = *m_f;
    f.ed->setCaretOffset(0);
    const int replaced = f.ed->replaceAll(QStringLiteral("<A HREF"), QStringLiteral("<IMG SRC"), true, false);
    QString expected = m_page;
    expected.replace(QStringLiteral("<A HREF"), QStringLiteral("<IMG SRC"));
    QCOMPARE(replaced, int(m_page.count(QStringLiteral("<A HREF"))));
    QCOMPARE(f.ed->wholeText(), expected);
    f.ed->viewport()->repaint();
    const long length = f.ed->SendScintilla(SB::SCI_GETLENGTH);
    QByteArray shown(int(length), '\0');
    for (long p = 0; p < length; ++p)
        shown[int(p)] = char(f.ed->SendScintilla(SB::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
    f.ed->SendScintilla(SB::SCI_COLOURISE, 0UL, -1L);
    for (long p = 0; p < length; ++p)
        QCOMPARE(int(shown.at(int(p))),
                 int(f.ed->SendScintilla(SB::SCI_GETSTYLEAT, static_cast<unsigned long>(p))));
    f.ed->undo();
    QCOMPARE(f.ed->wholeText(), m_page);
}

QTEST_MAIN(TestLongLine)
#include "tst_longline.moc"
