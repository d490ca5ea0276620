/*
 * Tests the per-window code completion pop-ups: the tag list, the closing-tag list, the attribute
 * list and the colour box. Each test sets text and caret through DocFixture, types keys into the
 * focused widget, and checks the text, the caret, which pop-up is shown and where focus is.
 * Pop-ups open on "<", "</", Ctrl+A, Ctrl+R, or "=" after a colour attribute. Enter inserts the
 * current entry, while Escape or losing focus inserts nothing. Either way the focus returns to the
 * editor.
 */
#include "core/commands.h"
#include "framefixture.h"

#include "document/completion.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>

namespace
{

// The editor sits on the "Edit" tab; a pop-up is visible when shown on the window.
bool shown(QWidget *w)
{
    return w->isVisible();
}

} // namespace

class TestCompletion : public QObject
{
    Q_OBJECT

  private slots:
    void entryLists();
    void typedTriggers_data();
    void typedTriggers();
    void tagList_data();
    void tagList();
    void closingTagList();
    void attributeList_data();
    void attributeList();
    void colourBox_data();
    void colourBox();
    void colourBoxAfterEquals();
    void colourDropDown();
    void popupsKeepTheirChoice();
    void losingFocusHides_data();
    void losingFocusHides();
    void doubleClickChooses();
    void popupSitsBelowTheCaret();
};

void TestCompletion::entryLists()
{
    const QStringList tags = CodeCompletion::tagEntries();
    // "MENU " keeps a trailing space and sits directly before META.
    QCOMPARE(tags.size(), 91);
    QCOMPARE(tags.first(), QStringLiteral("A"));
    QCOMPARE(tags.last(), QStringLiteral("VAR"));
    QVERIFY(tags.contains(QStringLiteral("MENU ")));
    QCOMPARE(tags.indexOf(QStringLiteral("MENU ")) + 1, tags.indexOf(QStringLiteral("META")));

    const QStringList closing = CodeCompletion::closingTagEntries();
    // The closing list leaves out elements that have no end tag. COLGROUP and FRAMESET stay in, so
    // the exclusion goes by whole name, not by prefix.
    QCOMPARE(closing.size(), 78);
    QCOMPARE(closing.mid(0, 6), (QStringList{"A>", "ABBR>", "ACRONYM>", "ADDRESS>", "APPLET>", "B>"}));
    QVERIFY(closing.contains(QStringLiteral("MENU>")));
    for (const char *empty : {"AREA>", "BR>", "COL>", "HR>", "IMG>", "INPUT>", "META>", "PARAM>", "FRAME>"})
        QVERIFY2(!closing.contains(QLatin1String(empty)), empty);
    QVERIFY(closing.contains(QStringLiteral("COLGROUP>")));
    QVERIFY(closing.contains(QStringLiteral("FRAMESET>")));
    QCOMPARE(closing.last(), QStringLiteral("VAR>"));

    const QStringList attrs = CodeCompletion::attributeEntries();
    QCOMPARE(attrs.size(), 126);
    QCOMPARE(attrs.first(), QStringLiteral("ABOVE=\"\""));
    QCOMPARE(attrs.last(), QStringLiteral("Z-INDEX=\"\""));
    // "TOP " without a value sits directly before TOP="".
    QCOMPARE(attrs.indexOf(QStringLiteral("TOP ")) + 1, attrs.indexOf(QStringLiteral("TOP=\"\"")));
    // Every attribute entry either ends in an empty quoted value or is a bare word ending in a
    // space.
    for (const QString &a : attrs)
        QVERIFY2(a.endsWith(QLatin1String("=\"\"")) || a.endsWith(QLatin1Char(' ')), qPrintable(a));

    QCOMPARE(CodeCompletion::boxColours().size(), 16);

    // The list controls hold exactly these entries, in this order.
    DocFixture f;
    CodeCompletion *c = f.doc->completion();
    // Each list widget holds exactly its entry list, in the same order.
    for (auto [list, entries] :
         {std::pair{c->tagList(), tags}, {c->closingTagList(), closing}, {c->attributeList(), attrs}}) {
        QCOMPARE(list->count(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(list->item(i)->text(), entries.at(i));
    }
}

void TestCompletion::typedTriggers_data()
{
    QTest::addColumn<bool>("completion");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    // Exactly the widget with this object name must be shown. Each of the others must be hidden.
    QTest::addColumn<QString>("popup"); // object name, or empty for none

    QTest::newRow("<") << true << ""
                       << "<"
                       << "taglistbox";
    QTest::newRow("< with completion off") << false << ""
                                           << "<"
                                           << "";
    // Only colour attributes open the colour box on "=", matched in any case. SIZE, BORDERCOLOR
    // and "=" after a space open nothing.
    QTest::newRow("BGCOLOR=") << true << "<BODY BGCOLOR"
                              << "="
                              << "Colorbox";
    QTest::newRow("bgColor=, any case") << true << "<BODY bgColor"
                                        << "="
                                        << "Colorbox";
    QTest::newRow("text=") << true << "<BODY TEXT"
                           << "="
                           << "Colorbox";
    QTest::newRow("link=") << true << "<BODY LINK"
                           << "="
                           << "Colorbox";
    QTest::newRow("alink=") << true << "<BODY alink"
                            << "="
                            << "Colorbox";
    QTest::newRow("vlink=") << true << "<BODY VLINK"
                            << "="
                            << "Colorbox";
    QTest::newRow("color=") << true << "<FONT COLOR"
                            << "="
                            << "Colorbox";
    QTest::newRow("size=") << true << "<FONT SIZE"
                           << "="
                           << "";
    QTest::newRow("= after a space") << true << "<FONT COLOR "
                                     << "="
                                     << "";
    QTest::newRow("bordercolor=") << true << "<TABLE BORDERCOLOR"
                                  << "="
                                  << "";
    QTest::newRow("BGCOLOR= with completion off") << false << "<BODY BGCOLOR"
                                                  << "="
                                                  << "";
}

void TestCompletion::typedTriggers()
{
    QFETCH(bool, completion);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, popup);

    DocFixture f;
    EditorOptions options = f.frame->editorOptions();
    options.completion = completion;
    // The option is set before typing, so the trigger sees it.
    f.frame->setEditorOptions(options);
    // The caret is at the end of "before", so the typed character extends it.
    f.setText(before, before.size());
    DocFixture::type(typed);

    // The typed character is always inserted.
    QCOMPARE(f.text(), before + typed);
    QCOMPARE(f.ed->caretOffset(), before.size() + typed.size());
    CodeCompletion *c = f.doc->completion();
    for (QWidget *w : {static_cast<QWidget *>(c->tagList()), static_cast<QWidget *>(c->closingTagList()),
                       static_cast<QWidget *>(c->attributeList()), static_cast<QWidget *>(c->colourBox())})
        QCOMPARE(shown(w), w->objectName() == popup);
    // With no pop-up shown, focus must stay in the editor. Otherwise it moves into the pop-up.
    if (popup.isEmpty())
        QCOMPARE(DocFixture::focus(), f.ed);
    else
        QCOMPARE(DocFixture::focus()->objectName(), popup);
}

void TestCompletion::tagList_data()
{
    QTest::addColumn<QString>("keys"); // typed into the list; ^ is Enter, ! is Escape
    QTest::addColumn<QString>("expected");

    // Each letter selects the next entry starting with it, from the current one. T reaches TABLE,
    // then E moves on to an E entry, not to a "TE" prefix.
    QTest::newRow("T then Enter") << "T^"
                                  << "<TABLE";
    QTest::newRow("T then E: each letter a search of its own") << "TE^"
                                                               << "<EM";
    // Four Ts walk TABLE, TBODY, TD, then TEXTAREA.
    QTest::newRow("T four times: the next T entry each time") << "TTTT^"
                                                              << "<TEXTAREA";
    QTest::newRow("MM then Enter: MENU keeps its space") << "MM^"
                                                         << "<MENU ";
    QTest::newRow("Escape") << "!"
                            << "<";
    QTest::newRow("Enter with nothing chosen") << "^"
                                               << "<";
    QTest::newRow("T, Escape") << "T!"
                               << "<";
}

void TestCompletion::tagList()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    DocFixture f;
    // Empty text with the caret at 0, so whatever is inserted is the whole text.
    f.setText(QString(), 0);
    QListWidget *list = f.doc->completion()->tagList();
    DocFixture::type(QStringLiteral("<"));
    QVERIFY(shown(list));
    for (QChar k : keys) {
        if (k == QLatin1Char('^'))
            DocFixture::key(Qt::Key_Return);
        else if (k == QLatin1Char('!'))
            DocFixture::key(Qt::Key_Escape);
        else
            DocFixture::type(QString(k));
    }
    // Enter appends the chosen name after the typed "<". Escape, or Enter with nothing chosen,
    // leaves only "<".
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.ed->caretOffset(), expected.size());
    // The insertion leaves no selection behind.
    QCOMPARE(f.ed->selectionLength(), 0);
    QVERIFY(!shown(list));
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestCompletion::closingTagList()
{
    DocFixture f;
    f.setText(QStringLiteral("<B>bold"), 7);
    CodeCompletion *c = f.doc->completion();
    // "</" opens the closing-tag list, not the tag list that "<" alone opened.
    DocFixture::type(QStringLiteral("</"));
    QCOMPARE(f.text(), QStringLiteral("<B>bold</"));
    QVERIFY(!shown(c->tagList()));
    QVERIFY(shown(c->closingTagList()));
    QCOMPARE(DocFixture::focus(), c->closingTagList());
    DocFixture::type(QStringLiteral("B"));
    QCOMPARE(c->closingTagList()->currentItem()->text(), QStringLiteral("B>"));
    DocFixture::key(Qt::Key_Enter);
    QCOMPARE(f.text(), QStringLiteral("<B>bold</B>"));
    // "B>" includes the ">", so the caret lands at 11, the end of "<B>bold</B>".
    QCOMPARE(f.ed->caretOffset(), 11);
    QVERIFY(!shown(c->closingTagList()));
    QCOMPARE(DocFixture::focus(), f.ed);

    // Escape leaves "</" alone.
    DocFixture::type(QStringLiteral("</"));
    DocFixture::key(Qt::Key_Escape);
    QCOMPARE(f.text(), QStringLiteral("<B>bold</B></"));
    QVERIFY(!shown(c->closingTagList()));

    // Each "<...</" is undone step by step: the "/" is an edit of its own.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("<B>bold</B><"));
}

void TestCompletion::attributeList_data()
{
    QTest::addColumn<bool>("completion");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("inserted");
    // A caretBack of 1 puts the caret between the quotes of a value entry, or before the trailing
    // space of a bare one.
    QTest::addColumn<int>("caretBack"); // caret this far before the end of the insertion

    QTest::newRow("ALIGN, caret between the quotes") << true << "AAAAA"
                                                     << "ALIGN=\"\"" << 1;
    QTest::newRow("with completion off") << false << "AAAAA"
                                         << "ALIGN=\"\"" << 1;
    QTest::newRow("CHECKED, caret before the space") << true << "CCCC"
                                                     << "CHECKED " << 1;
    QTest::newRow("BGPROPERTIES=FIXED") << true << "BBBBBB"
                                        << "BGPROPERTIES=FIXED " << 1;
    // Enter with no letter typed inserts nothing, and the caret stays at 3.
    QTest::newRow("nothing chosen: nothing moves") << true << ""
                                                   << "" << 0;
}

void TestCompletion::attributeList()
{
    QFETCH(bool, completion);
    QFETCH(QString, keys);
    QFETCH(QString, inserted);
    QFETCH(int, caretBack);

    DocFixture f;
    EditorOptions options = f.frame->editorOptions();
    options.completion = completion;
    f.frame->setEditorOptions(options);
    // Caret 3 is between the space and ">", inside the P tag.
    f.setText(QStringLiteral("<P >"), 3);
    QListWidget *list = f.doc->completion()->attributeList();
    DocFixture::key(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A opens the list instead of selecting everything.
    QCOMPARE(f.ed->selectionLength(), 0);
    QVERIFY(shown(list));
    QCOMPARE(DocFixture::focus(), list);
    DocFixture::type(keys);
    DocFixture::key(Qt::Key_Return);

    QCOMPARE(f.text(), QStringLiteral("<P ") + inserted + QStringLiteral(">"));
    // For ALIGN="" (8 characters), the caret lands at 3 + 8 - 1 = 10, between the quotes.
    QCOMPARE(f.ed->caretOffset(), 3 + inserted.size() - caretBack);
    QVERIFY(!shown(list));
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestCompletion::colourBox_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("digits");

    const char *const digits[] = {"000000", "800000", "008000", "808000", "000080", "800080",
                                  "008080", "808080", "C0C0C0", "FF0000", "00FF00", "FFFF00",
                                  "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
    for (int i = 0; i < 16; ++i)
        QTest::newRow(CodeCompletion::boxColours().at(i).name) << i << QString::fromLatin1(digits[i]);
}

void TestCompletion::colourBox()
{
    QFETCH(int, downs);
    QFETCH(QString, digits);

    DocFixture f;
    EditorOptions options = f.frame->editorOptions();
    options.completion = false; // Ctrl+R works whatever the setting
    f.frame->setEditorOptions(options);
    // Caret 12 sits just after "=", before ">".
    f.setText(QStringLiteral("<FONT COLOR=>"), 12);
    QComboBox *box = f.doc->completion()->colourBox();
    DocFixture::key(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(shown(box));
    QCOMPARE(DocFixture::focus(), box);
    for (int i = 0; i < downs; ++i)
        DocFixture::key(Qt::Key_Down);
    DocFixture::key(Qt::Key_Return);

    const QString value = QStringLiteral("\"#") + digits + QStringLiteral("\"");
    QCOMPARE(f.text(), QStringLiteral("<FONT COLOR=") + value + QStringLiteral(">"));
    // The value is the colour with "#" in quotes, 9 characters, so the caret lands at 12 + 9 = 21,
    // before ">".
    QCOMPARE(f.ed->caretOffset(), 12 + value.size());
    QVERIFY(!shown(box));
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestCompletion::colourBoxAfterEquals()
{
    DocFixture f;
    // Caret 13 is just before ">", so typing "=" right after BGCOLOR opens the box.
    f.setText(QStringLiteral("<BODY BGCOLOR>"), 13);
    QComboBox *box = f.doc->completion()->colourBox();
    DocFixture::type(QStringLiteral("="));
    QVERIFY(shown(box));
    for (int i = 0; i < 9; ++i) // to red
        DocFixture::key(Qt::Key_Down);
    DocFixture::key(Qt::Key_Enter);
    QCOMPARE(f.text(), QStringLiteral("<BODY BGCOLOR=\"#FF0000\">"));
    // 13 + 1 + 9 = 23: after "=" and the quoted colour, before ">".
    QCOMPARE(f.ed->caretOffset(), 23);

    // Escape writes nothing.
    f.setText(QStringLiteral("<FONT COLOR"), 11);
    DocFixture::type(QStringLiteral("="));
    QVERIFY(shown(box));
    DocFixture::key(Qt::Key_Escape);
    QVERIFY(!shown(box));
    QCOMPARE(f.text(), QStringLiteral("<FONT COLOR="));
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestCompletion::colourDropDown()
{
    DocFixture f;
    f.setText(QStringLiteral("<FONT COLOR>"), 11);
    QComboBox *box = f.doc->completion()->colourBox();
    DocFixture::type(QStringLiteral("="));
    // Opening the drop-down list is no reason for the box to go.
    DocFixture::key(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(shown(box));
    DocFixture::key(Qt::Key_Down);
    DocFixture::key(Qt::Key_Down);
    DocFixture::key(Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(shown(box));
    // Return in the drop-down only closes it. The colour is inserted by the second Return, once
    // focus is back on the box.
    QCOMPARE(f.text(), QStringLiteral("<FONT COLOR=>"));
    QTRY_COMPARE(DocFixture::focus(), box);
    DocFixture::key(Qt::Key_Return);
    // Two Downs from the first colour reach the third entry, 008000.
    QCOMPARE(f.text(), QStringLiteral("<FONT COLOR=\"#008000\">"));
}

void TestCompletion::popupsKeepTheirChoice()
{
    DocFixture f;
    f.setText(QString(), 0);
    CodeCompletion *c = f.doc->completion();
    // Three Ts select TD, and Enter inserts "<TD".
    DocFixture::type(QStringLiteral("<TTT")); // TABLE, TBODY, TD
    DocFixture::key(Qt::Key_Return);
    DocFixture::type(QStringLiteral(">"));
    DocFixture::type(QStringLiteral("<"));
    // The tag list reopens on the entry chosen last time.
    QCOMPARE(c->tagList()->currentItem()->text(), QStringLiteral("TD"));
    DocFixture::key(Qt::Key_Return);
    QCOMPARE(f.text(), QStringLiteral("<TD><TD"));

    // The colour box remembers red, the attribute list ALIGN.
    DocFixture::key(Qt::Key_R, Qt::ControlModifier);
    for (int i = 0; i < 9; ++i)
        DocFixture::key(Qt::Key_Down);
    // Escape inserts nothing, but red stays current, so the next Ctrl+R with Enter writes it.
    DocFixture::key(Qt::Key_Escape);
    DocFixture::key(Qt::Key_R, Qt::ControlModifier);
    DocFixture::key(Qt::Key_Return);
    QVERIFY(f.text().endsWith(QLatin1String("\"#FF0000\"")));

    // Another window has lists of its own.
    DocumentWindow *other = f.frame->newDocument();
    // A new window starts with no tag chosen and the first colour current.
    QVERIFY(other->completion()->tagList()->selectedItems().isEmpty());
    QCOMPARE(other->completion()->colourBox()->currentIndex(), 0);
}

void TestCompletion::losingFocusHides_data()
{
    QTest::addColumn<int>("which"); // 0 tag list, 1 closing tags, 2 attributes, 3 colour box
    QTest::newRow("tag list") << 0;
    QTest::newRow("closing-tag list") << 1;
    QTest::newRow("attribute list") << 2;
    QTest::newRow("colour box") << 3;
}

void TestCompletion::losingFocusHides()
{
    QFETCH(int, which);

    DocFixture f;
    // Caret 13 is at the end, so "<", "</", Ctrl+A and "=" each open their own pop-up there.
    f.setText(QStringLiteral("<BODY BGCOLOR"), 13);
    CodeCompletion *c = f.doc->completion();
    QWidget *popup = nullptr;
    switch (which) {
    case 0:
        DocFixture::type(QStringLiteral("<"));
        popup = c->tagList();
        break;
    case 1:
        DocFixture::type(QStringLiteral("</"));
        popup = c->closingTagList();
        break;
    case 2:
        DocFixture::key(Qt::Key_A, Qt::ControlModifier);
        popup = c->attributeList();
        break;
    default:
        DocFixture::type(QStringLiteral("="));
        popup = c->colourBox();
        break;
    }
    QVERIFY(shown(popup));
    // Moving the choice first means that any insertion made on losing focus would change the text.
    DocFixture::key(Qt::Key_Down);
    const QString before = f.text();

    // A click into the editor takes the focus: the pop-up goes without inserting anything.
    QTest::mouseClick(f.ed->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_COMPARE(DocFixture::focus(), f.ed);
    QVERIFY(!shown(popup));
    QCOMPARE(f.text(), before);
}

void TestCompletion::doubleClickChooses()
{
    DocFixture f;
    f.setText(QStringLiteral("<P >"), 3);
    QListWidget *list = f.doc->completion()->attributeList();
    DocFixture::key(Qt::Key_A, Qt::ControlModifier);
    DocFixture::type(QStringLiteral("AAAAAAA")); // the seventh A entry
    QListWidgetItem *item = list->currentItem();
    QCOMPARE(item->text(), QStringLiteral("ALT=\"\""));
    const QPoint p = list->visualItemRect(item).center();
    // The first click selects the item, and the double click on it then chooses it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(f.text(), QStringLiteral("<P ALT=\"\">"));
    // ALT="" is 6 characters, so the caret ends at 3 + 6 - 1 = 8, between the quotes.
    QCOMPARE(f.ed->caretOffset(), 8);
    QVERIFY(!shown(list));
    QCOMPARE(DocFixture::focus(), f.ed);
}

void TestCompletion::popupSitsBelowTheCaret()
{
    DocFixture f;
    // Maximised, the window has room for the list below the caret line.
    f.doc->subWindow()->showMaximized();
    f.setText(QStringLiteral("<HTML>\n<BODY>\n"), 14);
    CodeCompletion *c = f.doc->completion();
    // The caret point is mapped into the document window, the same coordinates used to check the
    // pop-up's geometry.
    const QPoint caret = f.ed->viewport()->mapTo(f.doc, f.ed->caretPoint());
    DocFixture::type(QStringLiteral("<"));
    const QRect r = c->tagList()->geometry();
    QVERIFY2(r.top() >= caret.y() + f.ed->LineHeight(), "below the caret line");
    // The list's top must fall within 25 pixels below the end of the caret line.
    QVERIFY2(r.top() <= caret.y() + f.ed->LineHeight() + 25, "just below it");
    QVERIFY(qAbs(r.left() - caret.x()) <= 10);
    // The list is placed wholly inside the document window.
    QVERIFY(f.doc->rect().contains(r));
    QCOMPARE(r.width(), 177);

    // Near the bottom of the window the list opens above the caret line instead.
    DocFixture::key(Qt::Key_Escape);
    QString many;
    // Each "line" plus its two-character break takes 6 offsets, so 200 lines overflow the visible
    // area.
    for (int i = 0; i < 200; ++i)
        many += QStringLiteral("line\n");
    f.setText(many, 0);
    const int lastVisible = int(f.ed->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE)) +
                            int(f.ed->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN)) - 1;
    // 6 * lastVisible is the start of the last visible line. Line numbers count from 0, so line n
    // starts at offset 6n.
    f.ed->setCaretOffset(6 * lastVisible);
    const QPoint low = f.ed->viewport()->mapTo(f.doc, f.ed->caretPoint());
    DocFixture::key(Qt::Key_A, Qt::ControlModifier);
    const QRect a = c->attributeList()->geometry();
    QVERIFY(f.doc->rect().contains(a));
    // Its bottom ends above the caret line's bottom, so the list opened upward.
    QVERIFY(a.bottom() < low.y() + f.ed->LineHeight());
}

QTEST_MAIN(TestCompletion)
#include "tst_completion.moc"
