// The table, table templates and list dialogs from their commands, in a real frame, offscreen.
#include "dialogfixture.h"

#include "dialogs/listfragment.h"
#include "dialogs/tablefragments.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace DialogDriver;

namespace
{

// Builds one data-cell line: eight spaces, then a TD holding a placeholder comment with the
// 1-based row and column. For example, cell(2, 1) is the first cell of the second row. Expected
// tables are these lines joined with "\n" between the TR lines.
QString cell(int r, int c)
{
    return QString("        <TD><!-- Ran:%1, Col:%2 --></TD>").arg(r).arg(c);
}

// Tail of a TABLE start tag when no colour is changed: white background, the three border colours
// at #C0C0C0, and the closing ">". It follows the WIDTH attribute directly.
const QString DefaultColors =
    " BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" BORDERCOLORLIGHT=\"#C0C0C0\">";

} // namespace

// Each slot builds a DocFixture, queues scripted answers for the dialog and for any colour, file
// or question prompts the command raises, then triggers the command by its action name. It then
// checks the text, the caret and the prompts recorded. Queued answers are used in the order the
// command asks for them.
class TestTableListDialogs : public QObject
{
    Q_OBJECT
  private slots:
    void tableDefaults();
    void tableFields();
    void widthPercentRule();
    void tableBackgroundBrowse();
    void tableBackgroundBrowseUntitled();
    void largeTableIsOneUndoStep();
    void templates_data();
    void templates();
    void listKinds_data();
    void listKinds();
    void listPicturesFollowChoice();
};

void TestTableListDialogs::tableDefaults()
{
    DocFixture f;
    f.setText("x", 1);
    // The answer touches nothing, so the output shows the dialog's defaults: WIDTH 100%, the
    // default colours, and two rows of two cells. The table follows "x" with no line break before
    // it.
    f.env.prompts.dialogAnswers << answer(nullptr);
    f.trigger("tablobutton");
    const QString expected = "x<TABLE WIDTH=\"100%\"" + DefaultColors + "\n    <TR>\n" + cell(1, 1) + "\n" +
                             cell(1, 2) + "\n    </TR>\n    <TR>\n" + cell(2, 1) + "\n" + cell(2, 2) +
                             "\n    </TR>\n</TABLE>";
    QCOMPARE(f.text(), expected);
    // The caret ends after the closing TABLE tag, at the end of the editor's whole text.
    QCOMPARE(f.ed->caretOffset(), f.ed->wholeText().size());
}

void TestTableListDialogs::tableFields()
{
    DocFixture f;
    f.setText("");
    // One colour answer is used per colour-box click, in click order. The invalid QColor stands
    // for a cancelled pick and leaves that colour as it was.
    f.env.prompts.colorAnswers << QColor(Qt::black) << QColor() << QColor(0, 0, 0x80);
    f.env.prompts.dialogAnswers << answer([](QDialog *d) {
        // With CheckBox3 ticked, one requested row gives a header row of TH cells plus one TD row.
        // Three columns give three cells in each.
        setNumber(d, "SpinEdit1", 1);
        setNumber(d, "SpinEdit2", 3);
        // The values 0, 4 and 0 come out in that order as BORDER, CELLPADDING and CELLSPACING.
        // None of these attributes appears with the defaults in tableDefaults.
        setNumber(d, "SpinEdit3", 0);
        setNumber(d, "SpinEdit4", 4);
        setNumber(d, "SpinEdit5", 0);
        click(d, "CheckBox1"); // width in pixels
        setNumber(d, "SpinEdit6", 640);
        setNumber(d, "SpinEdit7", 30);
        // 30 was set while the height counted in pixels. Ticking switches it to percent, and 30
        // lies inside 0 to 100, so it is kept: HEIGHT="30%".
        click(d, "CheckBox2");
        setText(d, "Edit1", "Prices");
        click(d, "Memo2"); // black
        click(d, "Memo3"); // cancelled: stays silver
        click(d, "Memo5"); // navy
        setText(d, "Edit2", "b.gif");
        // CheckBox3 adds the header row. Its cells are the th line below, one per column.
        click(d, "CheckBox3");
    });
    f.trigger("Tableaux3");
    const QString th = QString::fromUtf8("        <TH><!-- En-t\xc3\xaate --></TH>");
    QCOMPARE(f.text(), "<TABLE WIDTH=\"640\" HEIGHT=\"30%\" BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"0\" "
                       "BGCOLOR=\"#000000\" BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" "
                       "BORDERCOLORLIGHT=\"#000080\" "
                       "BACKGROUND=\"b.gif\">\n  <CAPTION>Prices</CAPTION>\n    <TR>\n" +
                           th + "\n" + th + "\n" + th + "\n    </TR>\n    <TR>\n" + cell(1, 1) + "\n" +
                           cell(1, 2) + "\n" + cell(1, 3) + "\n    </TR>\n</TABLE>");
    // The colour dialog opened on the colour last confirmed, black at first.
    QCOMPARE(f.env.prompts.colorRequests,
             (QList<QColor>{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)}));
}

void TestTableListDialogs::widthPercentRule()
{
    DocFixture f;
    f.env.prompts.dialogAnswers << answer([](QDialog *d) {
        auto *width = field<QSpinBox>(d, "SpinEdit6");
        auto *height = field<QSpinBox>(d, "SpinEdit7");
        // Ticked at opening, yet the opening range holds until the box is first clicked.
        QVERIFY(field<QCheckBox>(d, "CheckBox1")->isChecked());
        QCOMPARE(width->maximum(), 5000);
        // While the opening maximum of 5000 still holds, a percent width of 3000 is accepted as
        // typed.
        width->setValue(3000);
        QCOMPARE(width->value(), 3000);
        click(d, "CheckBox1"); // unticked
        // Unticking sets the pixel maximum, and the value 3000 is clamped down to it: 1000.
        QCOMPARE(width->maximum(), 1000);
        QCOMPARE(width->value(), 1000);
        click(d, "CheckBox1"); // ticked
        // Ticking again sets the percent maximum, clamping 1000 to 100.
        QCOMPARE(width->maximum(), 100);
        QCOMPARE(width->value(), 100);
        // The height's box works the same way.
        QCOMPARE(height->maximum(), 5000);
        height->setValue(400);
        click(d, "CheckBox2");
        QCOMPARE(height->maximum(), 100);
        QCOMPARE(height->value(), 100);
        click(d, "CheckBox2");
        // Unticked, the height takes its own range again, 0 to 5000.
        QCOMPARE(height->maximum(), 5000);
        // The 400 set earlier does not come back. The value stays at the 100 that the percent
        // clamp left.
        QCOMPARE(height->value(), 100);
        // Left unticked, 3000 is written in pixels as HEIGHT="3000", with no percent sign. The
        // width is still ticked, so it stays "100%".
        setNumber(d, "SpinEdit7", 3000);
    });
    f.trigger("tablobutton");
    QVERIFY(f.text().startsWith("<TABLE WIDTH=\"100%\" HEIGHT=\"3000\" BGCOLOR"));
}

void TestTableListDialogs::tableBackgroundBrowse()
{
    DocFixture f;
    // The page and the picture sit in sibling folders, so the written BACKGROUND path must climb
    // one level from the page's folder.
    const QString page = f.env.writeFile("site/pages/page.htm", "<HTML>");
    const QString picture = f.env.writeFile("site/images/back.gif", "GIF89a");
    QVERIFY(f.frame->openDocument(page));
    f.env.prompts.openAnswers << picture;
    // Button1 asks for a file, and the queued open answer supplies the picture's full path.
    f.env.prompts.dialogAnswers << answer([](QDialog *d) { click(d, "Button1"); });
    f.trigger("tablobutton");
    // The opened document's raw text breaks lines as CRLF, hence the "\r\n" expected after the
    // tag.
    const QString text = f.frame->activeDocument()->editor()->wholeText();
    QVERIFY2(
        text.startsWith(
            "<TABLE WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" BORDERCOLORDARK=\"#C0C0C0\" "
            "BORDERCOLORLIGHT=\"#C0C0C0\" BACKGROUND=\"../images/back.gif\">\r\n"),
        qPrintable(text));
    // The page already has a file name, so no save-first question is asked. This contrasts with
    // the untitled case below.
    QCOMPARE(f.env.prompts.questions.size(), 0);
}

// Untitled: the save-first question; Yes, then Save As cancelled: no file dialog.
void TestTableListDialogs::tableBackgroundBrowseUntitled()
{
    // Queued in order: Yes to the save-first question, an empty name that cancels Save As, and the
    // dialog closed through cancelButton.
    DocFixture g;
    g.setText("");
    g.env.prompts.questionAnswers << QMessageBox::Yes;
    g.env.prompts.saveAnswers << QString();
    QString shown = "unset";
    g.env.prompts.dialogAnswers << answer(
        [&](QDialog *d) {
            setText(d, "Edit2", "kept.gif");
            click(d, "Button1");
            // Read after Button1 returns: the browse ended without changing the typed name.
            shown = field<QLineEdit>(d, "Edit2")->text();
        },
        "cancelButton");
    g.trigger("tablobutton");
    QCOMPARE(shown, QString("kept.gif"));
    QCOMPARE(g.env.prompts.questions.size(), 1);
    QCOMPARE(g.env.prompts.unexpected, 0);
    // The dialog was cancelled, so nothing is inserted.
    QCOMPARE(g.text(), QString());
}

// A big table goes in as one step, under the busy cursor, and one Undo takes it out.
void TestTableListDialogs::largeTableIsOneUndoStep()
{
    DocFixture f;
    f.setText("before");
    // Offset 6 is the end of "before", so the table is appended after it.
    f.ed->setCaretOffset(6);
    bool busy = false;
    // Records, at each edit, whether a wait cursor was overridden at that moment. The last edit's
    // value is what is checked below.
    auto watch = connect(f.ed, &SourceEditor::edited, [&] {
        busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    f.env.prompts.dialogAnswers << answer([](QDialog *d) {
        setNumber(d, "SpinEdit1", 200);
        setNumber(d, "SpinEdit2", 100);
    });
    f.trigger("tablobutton");
    disconnect(watch);
    QVERIFY(busy);
    // The override cursor has been removed once the command finishes.
    QVERIFY(!QApplication::overrideCursor());
    // 200 rows times 100 columns gives 20000 TD cells.
    QCOMPARE(f.ed->wholeText().count("<TD>"), 20000);
    QVERIFY(f.text().endsWith(cell(200, 100) + "\n    </TR>\n</TABLE>"));
    // A single undo takes out the whole table, leaving only the text from before it.
    f.ed->undo();
    QCOMPARE(f.text(), QString("before"));
}

// Rows run the same dialog from two commands. When "chosen" is nonzero, RadioButton<chosen> is
// clicked.
void TestTableListDialogs::templates_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("chosen"); // 0: left at the default
    QTest::newRow("default is the first") << "Tableaux4" << 0;
    QTest::newRow("seventh, from the tables menu") << "Modles3" << 7;
    QTest::newRow("tenth") << "Tableaux4" << 10;
}

void TestTableListDialogs::templates()
{
    QFETCH(QString, command);
    QFETCH(int, chosen);
    DocFixture f;
    // "[sel]" is selected whole, so the template replaces it and nothing of it remains.
    f.setText("[sel]");
    f.ed->setCaretOffset(0);
    f.ed->setSelectionLength(5);
    f.env.prompts.dialogAnswers << answer([chosen](QDialog *d) {
        // RadioButton1 is checked at opening for every row, before any click.
        QVERIFY(field<QRadioButton>(d, "RadioButton1")->isChecked());
        if (chosen)
            click(d, QString("RadioButton%1").arg(chosen).toLatin1().constData());
    });
    f.trigger(command.toLatin1().constData());
    // Leaving the default gives template 1. The expected text is the whole editor text, so the
    // selection is gone.
    QString expected = tableTemplate(chosen ? chosen : 1);
    QCOMPARE(f.ed->wholeText(), expected);
    QCOMPARE(f.ed->caretOffset(), expected.size());
}

// Each row gives the radio buttons clicked in order, the item count, and the list text with its
// trailing line break. A later click on RadioButton1 brings back plain UL output even after a
// numbering style was picked.
void TestTableListDialogs::listKinds_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults") << QStringList{} << 1 << "<UL>\n  <LI>\n</UL>\n";
    QTest::newRow("ordered, default numbers")
        << QStringList{"RadioButton2"} << 2 << "<OL>\n  <LI>\n  <LI>\n</OL>\n";
    QTest::newRow("letters, 3") << QStringList{"RadioButton2", "RadioButton7"} << 3
                                << "<OL TYPE=A>\n  <LI>\n  <LI>\n  <LI>\n</OL>\n";
    QTest::newRow("roman") << QStringList{"RadioButton2", "RadioButton11"} << 1
                           << "<OL TYPE=I>\n  <LI>\n</OL>\n";
    QTest::newRow("ordered style chosen, then menu")
        << QStringList{"RadioButton2", "RadioButton7", "RadioButton1"} << 1 << "<UL>\n  <LI>\n</UL>\n";
    QTest::newRow("tree, 2") << QStringList{"RadioButton5"} << 2
                             << QString::fromUtf8("<DL>\n  <DT>\xc3\x89l\xc3\xa9ment<DD>Description\n"
                                                  "  <DT>\xc3\x89l\xc3\xa9ment<DD>Description\n</DL>\n");
}

void TestTableListDialogs::listKinds()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, items);
    QFETCH(QString, expected);
    DocFixture f;
    // Offsets count the editor's own text, where each line break takes two characters. Caret 3
    // therefore stands just before "b", and the list goes in on that line's start.
    f.setText("a\nb", 3);
    f.env.prompts.dialogAnswers << answer([&](QDialog *d) {
        for (const QString &name : clicks)
            click(d, name.toLatin1().constData());
        setNumber(d, "SpinEdit1", items);
    });
    f.trigger("listbutton");
    // For the defaults row, the list is 18 characters with 3 breaks. The caret is then expected at
    // 3 + 3 + 18 = 24, just past the list when each break counts two.
    QCOMPARE(f.text(), "a\n" + expected + "b");
    // The caret stands at the start of the line after the list.
    QCOMPARE(f.ed->caretOffset(), 3 + expected.count('\n') + expected.size());
}

void TestTableListDialogs::listPicturesFollowChoice()
{
    DocFixture f;
    f.setText("");
    QStringList seen;
    f.env.prompts.dialogAnswers << answer(
        [&](QDialog *d) {
            // Gives the names of the eight widgets that are visible, in a fixed order, joined by
            // spaces. Each entry in "seen" is therefore one panel and one picture.
            auto state = [d] {
                QStringList visible;
                for (const char *name :
                     {"menubox", "ordbox", "arbbox", "Image2", "Image4", "Image5", "Image6", "Image7"})
                    if (field<QWidget>(d, name)->isVisible())
                        visible << name;
                return visible.join(' ');
            };
            seen << state();
            click(d, "RadioButton2");
            seen << state();
            click(d, "RadioButton11");
            seen << state();
            click(d, "RadioButton5");
            seen << state();
            click(d, "RadioButton1");
            seen << state();
            click(d, "RadioButton2"); // the earlier numbering style is still chosen
            seen << state();
        },
        "cancelButton");
    f.trigger("Listes3");
    // Trace: plain list at opening, then ordered with the default numbering picture, then the
    // style picked by RadioButton11, then the tree. Back to plain, and ordered again, where the
    // earlier RadioButton11 picture returns.
    QCOMPARE(seen, (QStringList{"menubox Image2", "ordbox Image4", "ordbox Image6", "arbbox Image7",
                                "menubox Image2", "ordbox Image6"}));
    // The dialog was cancelled after all the clicks, so the text stays empty.
    QCOMPARE(f.text(), QString());
}

QTEST_MAIN(TestTableListDialogs)
#include "tst_tablelistdialogs.moc"
