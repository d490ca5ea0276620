// The form dialogs as the user meets them: from their commands, in a real frame, offscreen.
#include "dialogfixture.h"

#include "dialogs/elementdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace DialogDriver;

namespace
{

// One scripted run of an insert command: the document is set from before, the command opens its
// dialog, fill sets its fields by object name, and the document with its caret must then read as
// after. Rows with a null fill expect the dialog's untouched values to be written out.
struct Case {
    const char *name;
    const char *command;
    QString before; // text, with the selection between "[" and "]"
    std::function<void(QDialog *)> fill;
    QString after; // with the caret shown as "|"
};

// Built afresh on each call, so the data function and the test see the same order. Only an int
// index then has to pass through QTest's data table, which would otherwise have to carry the
// std::function.
QList<Case> cases()
{
    return {
        {"form creator, nothing selected", "formbutton1", "a[]b", nullptr,
         "a<FORM ACTION=\"http://www.example.com\" METHOD=GET></FORM>|b"},
        {"form creator around the selection, POST and text", "Formulaires3", "<P>[Name: <BR>\nMail]</P>",
         [](QDialog *d) {
             // Reached from the menu item rather than the button. The expected text shows
             // RadioButton5 giving METHOD=POST and RadioButton3 giving ENCTYPE="text/plain", and
             // the selection, line break included, lands between the tags with the caret after
             // </FORM>.
             setText(d, "Edit1", "mailto:me@example.org");
             click(d, "RadioButton5");
             click(d, "RadioButton3");
         },
         "<P><FORM ACTION=\"mailto:me@example.org\" METHOD=POST ENCTYPE=\"text/plain\">Name: "
         "<BR>\nMail</FORM>|</P>"},
        {"form creator, MIME", "formbutton1", "[x]", [](QDialog *d) { click(d, "RadioButton2"); },
         "<FORM ACTION=\"http://www.example.com\" METHOD=GET "
         "ENCTYPE=\"application/x-www-form-urlencoded\">x</FORM>|"},
        {"text box defaults", "textboxbutton", "[old]", nullptr,
         "<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=30 MAXLENGTH=30 VALUE=\"\">|"},
        {"password box", "Botetexteetbotemotdepasse1", "",
         [](QDialog *d) {
             // RadioButton2 turns the box into a password box. SpinEdit1 feeds MAXLENGTH and
             // SpinEdit2 feeds SIZE, set to different numbers (8 and 12) so a swap would show. The
             // quotes typed into the field named edit2 come out as &quot;.
             click(d, "RadioButton2");
             setText(d, "Edit1", "pw");
             setText(d, "edit2", "\"x\"");
             setNumber(d, "SpinEdit1", 8);
             setNumber(d, "SpinEdit2", 12);
         },
         "<INPUT TYPE=\"PASSWORD\" NAME=\"pw\" SIZE=12 MAXLENGTH=8 VALUE=\"&quot;x&quot;\">|"},
        {"multi-line text box", "btextboxbutton", "",
         [](QDialog *d) {
             // SpinEdit1 becomes ROWS and SpinEdit2 COLS; the two memo lines keep their break,
             // compared as \n because withCaret folds CR LF back.
             setText(d, "Edit1", "notes");
             setNumber(d, "SpinEdit1", 3);
             setNumber(d, "SpinEdit2", 40);
             setText(d, "Memo1", "one\ntwo");
         },
         "<TEXTAREA NAME=\"notes\" COLS=40 ROWS=3>one\ntwo</TEXTAREA>|"},
        {"multi-line text box keeps no-break spaces and quotes in its name", "btextboxbutton", "",
         [](QDialog *d) {
             // Only the name is escaped: the memo text keeps its no-break spaces, its typed &nbsp;
             // and its bare quotes exactly as typed.
             setText(d, "Edit1", "a\"b");
             setText(d, "Memo1", "10\u00a0km\n\u00a0&nbsp;\"x\"");
         },
         "<TEXTAREA NAME=\"a&quot;b\" COLS=30 ROWS=5>10\u00a0km\n\u00a0&nbsp;\"x\"</TEXTAREA>|"},
        {"multi-line text box, empty", "Botetextemultiligne1", "", nullptr,
         "<TEXTAREA NAME=\"\" COLS=30 ROWS=5></TEXTAREA>|"},
        {"send button", "buttonbutton", "", [](QDialog *d) { setText(d, "Edit1", "Send"); },
         "<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\">|"},
        {"reset button", "Boutonenvoyeretboutonrecommencer1", "",
         [](QDialog *d) { click(d, "RadioButton2"); }, "<INPUT TYPE=\"RESET\" VALUE=\"\">|"},
        {"hidden", "hiddenbutton", "",
         [](QDialog *d) {
             setText(d, "Edit1", "id");
             setText(d, "Edit2", "7");
         },
         "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"7\">|"},
        {"hidden, quotes in name and value; typed entities kept", "hiddenbutton", "",
         [](QDialog *d) {
             // Entities already typed stay as they are and are not escaped again, while each bare
             // quote in name or value becomes &quot;.
             setText(d, "Edit1", "say \"hi\"");
             setText(d, "Edit2", "&quot;a&amp;b\"");
         },
         "<INPUT TYPE=\"hidden\" NAME=\"say &quot;hi&quot;\" VALUE=\"&quot;a&amp;b&quot;\">|"},
        {"form creator, quote in the action", "formbutton1", "",
         [](QDialog *d) { setText(d, "Edit1", "a\".cgi"); },
         "<FORM ACTION=\"a&quot;.cgi\" METHOD=GET></FORM>|"},
        {"send button, quoted caption", "buttonbutton", "", [](QDialog *d) { setText(d, "Edit1", "\"Go\""); },
         "<INPUT TYPE=\"SUBMIT\" VALUE=\"&quot;Go&quot;\">|"},
        {"radio button, selected", "radiobutton", "",
         [](QDialog *d) {
             setText(d, "Edit1", "size");
             setText(d, "Edit2", "L");
             // Checkbox1 adds CHECKED.
             click(d, "Checkbox1");
         },
         "<INPUT TYPE=\"radio\" NAME=\"size\" VALUE=\"L\" CHECKED>|"},
        {"checkbox", "Casecocher1", "", [](QDialog *d) { setText(d, "Edit1", "news"); },
         "<INPUT TYPE=\"checkbox\" NAME=\"news\" VALUE=\"\">|"},
        {"checkbox, quotes", "Casecocher1", "",
         [](QDialog *d) {
             setText(d, "Edit1", "n\"");
             setText(d, "Edit2", "v\"");
         },
         "<INPUT TYPE=\"checkbox\" NAME=\"n&quot;\" VALUE=\"v&quot;\">|"},
        {"file box, quotes", "fileboxButton", "",
         [](QDialog *d) {
             setText(d, "Edit1", "u\"p");
             // The backslash in the path passes through unchanged; only the quotes are encoded.
             setText(d, "edit2", "c:\\\"x\"");
         },
         "<INPUT TYPE=\"FILE\" NAME=\"u&quot;p\" SIZE=30 MAXLENGTH=30 VALUE=\"c:\\&quot;x&quot;\" "
         "ENCTYPE=\"multipart/form-data\">|"},
        {"file box", "fileboxButton", "",
         [](QDialog *d) {
             setText(d, "Edit1", "up");
             // SpinEdit3 feeds MAXLENGTH and SpinEdit2 feeds SIZE: 200 and 1 here.
             setNumber(d, "SpinEdit3", 200);
             setNumber(d, "SpinEdit2", 1);
         },
         "<INPUT TYPE=\"FILE\" NAME=\"up\" SIZE=1 MAXLENGTH=200 VALUE=\"\" "
         "ENCTYPE=\"multipart/form-data\">|"},
        {"form image, texttop", "Formpicbutton", "",
         [](QDialog *d) {
             // Edit1 becomes SRC, Edit2 ALT and Edit3 NAME. SpinEdit3 is BORDER, SpinEdit5 HSPACE,
             // SpinEdit4 VSPACE, SpinEdit1 HEIGHT and SpinEdit2 WIDTH, each given a distinct
             // number so the mapping shows, and RadioButton9 picks texttop.
             setText(d, "Edit1", "go.gif");
             setText(d, "Edit2", "Go");
             setText(d, "Edit3", "go");
             setNumber(d, "SpinEdit3", 1);
             setNumber(d, "SpinEdit5", 2);
             setNumber(d, "SpinEdit4", 3);
             setNumber(d, "SpinEdit1", 20);
             setNumber(d, "SpinEdit2", 60);
             click(d, "RadioButton9");
         },
         "<INPUT TYPE=\"image\" NAME=\"go\" SRC=\"go.gif\" BORDER=\"1\" HEIGHT=\"20\" WIDTH=\"60\" "
         "ALT=\"Go\" "
         "HSPACE=\"2\" VSPACE=\"3\" ALIGN=\"texttop\">|"},
        {"form image, quotes in name, picture and alt", "Formpicbutton", "",
         [](QDialog *d) {
             setText(d, "Edit1", "a\".gif");
             setText(d, "Edit2", "say \"go\"");
             setText(d, "Edit3", "g\"o");
         },
         "<INPUT TYPE=\"image\" NAME=\"g&quot;o\" SRC=\"a&quot;.gif\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" "
         "ALT=\"say &quot;go&quot;\" HSPACE=\"0\" VSPACE=\"0\">|"},
        {"form image, bottom", "Imagedeformulaire1", "", nullptr,
         "<INPUT TYPE=\"image\" NAME=\"\" SRC=\"\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" ALT=\"\" "
         "HSPACE=\"0\" "
         "VSPACE=\"0\">|"},
        {"list box, two options, multiple", "boxlistbutton", "",
         [](QDialog *d) {
             // SpinEdit1 sets SIZE and CheckBox1 sets MULTIPLE. For each option Edit2 holds the
             // value and Edit3 the text, and Button1 adds it, so the options come out in the order
             // added.
             setText(d, "Edit1", "fruit");
             setNumber(d, "SpinEdit1", 2);
             click(d, "CheckBox1");
             setText(d, "Edit2", "a");
             setText(d, "Edit3", "Apple");
             click(d, "Button1");
             setText(d, "Edit2", "b");
             setText(d, "Edit3", "Banana");
             click(d, "Button1");
         },
         "<SELECT NAME=\"fruit\" SIZE=2 MULTIPLE>\n<OPTION VALUE=\"a\">Apple\n<OPTION "
         "VALUE=\"b\">Banana\n</SELECT>|"},
        {"list box, quotes in its name and an option's value", "boxlistbutton", "",
         [](QDialog *d) {
             // The quote is encoded inside the VALUE attribute but left bare in the option's
             // visible text.
             setText(d, "Edit1", "f\"");
             setText(d, "Edit2", "5\" disk");
             setText(d, "Edit3", "5\" disk");
             click(d, "Button1");
         },
         "<SELECT NAME=\"f&quot;\" SIZE=5>\n<OPTION VALUE=\"5&quot; disk\">5\" disk\n</SELECT>|"},
        {"scrolling list box, no options", "Botelistedroulante1", "",
         [](QDialog *d) { setText(d, "Edit1", "s"); }, "<SELECT NAME=\"s\">\n</SELECT>|"},
    };
}

// Puts the text in, selecting what stands between "[" and "]".
void prepare(DocFixture &f, QString text)
{
    // Only the first bracket pair is used, and both brackets must be present with [ before ];
    // without a [ no selection is made.
    const int open = text.indexOf('[');
    const int close = text.indexOf(']');
    text.remove('[').remove(']');
    f.setText(text, 0);
    if (open >= 0) {
        // Offsets count a line break as two characters.
        const int start = text.left(open).count('\n') + open;
        // close still counts the removed [, hence close - 1. Example: for "<P>[Name:
        // <BR>\nMail]</P>", open is 3 and close 19. start stays 3, and one break lies before the
        // end, so end is 18 + 1 = 19: a length of 16 covering 15 characters plus the second
        // character of the break.
        const int end = text.left(close - 1).count('\n') + close - 1;
        f.ed->setCaretOffset(start);
        f.ed->setSelectionLength(end - start);
    }
}

QString withCaret(const DocFixture &f)
{
    QString t = f.ed->wholeText();
    // The | goes in before CR LF is folded to LF, since the caret offset counts each break as two
    // characters; the expected strings in cases() can then be written with plain \n.
    t.insert(f.ed->caretOffset(), '|');
    return t.replace("\r\n", "\n");
}

} // namespace

// Slots come in pairs where a _data function feeds rows to the test of the same name.
class TestFormDialogs : public QObject
{
    Q_OBJECT
  private slots:
    void insertsFromCommand_data();
    void insertsFromCommand();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void cancelLeavesDocument();
    void formCreatorPiecesAreUndoSteps();
    void optionListBuiltAndDeleted();
    void formImageBrowse_data();
    void formImageBrowse();
};

void TestFormDialogs::insertsFromCommand_data()
{
    // Each row carries only the position in cases(), named after the case.
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << i;
}

void TestFormDialogs::insertsFromCommand()
{
    QFETCH(int, index);
    const Case c = cases().at(index);
    DocFixture f;
    prepare(f, c.before);
    // Queued before the command runs, as the dialog it opens takes its answer from this list.
    f.env.prompts.dialogAnswers << answer(c.fill);
    f.trigger(c.command);
    // Exactly one dialog is recorded per command.
    QCOMPARE(f.env.prompts.dialogs.size(), 1);
    QCOMPARE(withCaret(f), c.after);
    // The inserted fragment replaces any selection and leaves none behind, as with "[old]", which
    // disappears in the text box row.
    QCOMPARE(f.ed->selectionLength(), 0);
    QCOMPARE(f.env.prompts.unexpected, 0);
}

void TestFormDialogs::commandsOpenTheirWindows_data()
{
    // A row with an empty button is reached only from the menu, and an empty help page means the
    // window shows no help button.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpPage");

    QTest::newRow("form") << "formbutton1"
                          << "Formulaires3"
                          << "Form creator"
                          << "form.htm";
    QTest::newRow("text box") << "textboxbutton"
                              << "Botetexteetbotemotdepasse1"
                              << "Textbox and password box"
                              << "textbox.htm";
    QTest::newRow("multi-line") << "btextboxbutton"
                                << "Botetextemultiligne1"
                                << "Multiline text box"
                                << "mtextbox.htm";
    QTest::newRow("button") << "buttonbutton"
                            << "Boutonenvoyeretboutonrecommencer1"
                            << "Send and reset button"
                            << "button.htm";
    QTest::newRow("hidden") << "hiddenbutton"
                            << "Entrecache1"
                            << "Hidden"
                            << "hidden.htm";
    QTest::newRow("radio") << "radiobutton"
                           << "Boutonradio1"
                           << "Radio button"
                           << "radio.htm";
    QTest::newRow("checkbox") << "checkbutton"
                              << "Casecocher1"
                              << "Checkbox"
                              << "checkbox.htm";
    QTest::newRow("list box") << "boxlistbutton"
                              << "Boteliste1"
                              << "Listbox"
                              << "listbox.htm";
    QTest::newRow("scrolling") << "scrolllistbutton"
                               << "Botelistedroulante1"
                               << "Scrolling listbox"
                               << "slistbox.htm";
    QTest::newRow("file box") << "fileboxButton"
                              << "Botedeslectiondefichier1"
                              << "File box"
                              << "filebox.htm";
    QTest::newRow("form image") << "Formpicbutton"
                                << "Imagedeformulaire1"
                                << "Form image"
                                << "imgform.htm";
    QTest::newRow("table") << "tablobutton"
                           << "Tableaux3"
                           << "Tables"
                           << "tables.htm";
    // Both table template commands come from menus only and have no help page.
    QTest::newRow("templates") << ""
                               << "Tableaux4"
                               << "Table templates"
                               << "";
    QTest::newRow("templates, tables menu") << ""
                                            << "Modles3"
                                            << "Table templates"
                                            << "";
    QTest::newRow("list") << "listbutton"
                          << "Listes3"
                          << "List"
                          << "list.htm";
}

void TestFormDialogs::commandsOpenTheirWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, menuItem);
    QFETCH(QString, caption);
    QFETCH(QString, helpPage);

    DocFixture f;
    f.setText("keep");
    // Button and menu item are tried on the same document, so help pages opened by both add up in
    // launcher.opened.
    for (const QString &command : {button, menuItem}) {
        if (command.isEmpty())
            continue;
        QString shownCaption;
        bool helpShown = false, stillOpen = false;
        // The handler shows the window itself so that isVisible reports real visibility and clicks
        // help if it is there. It then hides the window and rejects it so nothing is inserted.
        f.env.prompts.dialogAnswers << [&](QDialog *d) {
            d->show();
            shownCaption = d->windowTitle();
            auto *help = d->findChild<QPushButton *>("helpButton");
            helpShown = help && help->isVisible();
            if (help)
                help->click(); // the page opens, the window stays
            stillOpen = d->isVisible();
            d->hide();
            return int(QDialog::Rejected);
        };
        f.trigger(command.toLatin1().constData());
        QCOMPARE(shownCaption, caption);
        QCOMPARE(helpShown, !helpPage.isEmpty());
        QVERIFY(stillOpen);
    }
    // Each command with a page opens it once: the form row opens two pages, a row with a page but
    // no button would open one, and a row without a page opens none.
    const int opened = helpPage.isEmpty() ? 0 : (button.isEmpty() ? 1 : 2);
    QCOMPARE(f.env.launcher.opened.size(), opened);
    for (const QString &page : f.env.launcher.opened)
        QVERIFY2(QDir::fromNativeSeparators(page).endsWith("aide/quillmere/" + helpPage), qPrintable(page));
    // The rejected windows leave "keep" as it was.
    QCOMPARE(f.text(), QString("keep"));
}

void TestFormDialogs::cancelLeavesDocument()
{
    DocFixture f;
    prepare(f, "a[b]c");
    // Action text is typed, yet the dialog is closed through cancelButton.
    f.env.prompts.dialogAnswers << answer([](QDialog *d) { setText(d, "Edit1", "x"); }, "cancelButton");
    f.trigger("formbutton1");
    // Neither the selected text nor the modified flag may change.
    QCOMPARE(f.text(), QString("abc"));
    QVERIFY(!f.ed->isModified());
}

// Each piece is its own editing step, as the user sees with Undo.
void TestFormDialogs::formCreatorPiecesAreUndoSteps()
{
    DocFixture f;
    prepare(f, "[sel]");
    f.env.prompts.dialogAnswers << answer([](QDialog *d) { click(d, "RadioButton3"); });
    f.trigger("formbutton1");
    QCOMPARE(f.text(),
             QString("<FORM ACTION=\"http://www.example.com\" METHOD=GET ENCTYPE=\"text/plain\">sel</FORM>"));
    // The first undo takes back only </FORM>, the second the reinserted selection, leaving the
    // opening tag.
    f.ed->undo();
    QCOMPARE(f.text(),
             QString("<FORM ACTION=\"http://www.example.com\" METHOD=GET ENCTYPE=\"text/plain\">sel"));
    f.ed->undo();
    QCOMPARE(f.text(), QString("<FORM ACTION=\"http://www.example.com\" METHOD=GET ENCTYPE=\"text/plain\">"));
}

void TestFormDialogs::optionListBuiltAndDeleted()
{
    // Each list command gets a fresh document, and the final text differs only in the SELECT line.
    for (const char *command : {"boxlistbutton", "scrolllistbutton"}) {
        DocFixture f;
        f.setText("");
        QStringList shown;
        f.env.prompts.dialogAnswers << answer([&](QDialog *d) {
            auto *list = field<QListWidget>(d, "ListBox1");
            auto lines = [list] {
                QStringList l;
                for (int i = 0; i < list->count(); ++i)
                    l << list->item(i)->text();
                return l;
            };
            for (const char *item : {"one", "two", "three"}) {
                // The value is the item's first letter: "o", "t", "t".
                setText(d, "Edit2", QString(item).left(1));
                setText(d, "Edit3", item);
                click(d, "Button1");
                // Both item fields are emptied for the next one.
                QCOMPARE(field<QLineEdit>(d, "Edit2")->text(), QString());
                QCOMPARE(field<QLineEdit>(d, "Edit3")->text(), QString());
            }
            click(d, "Button1"); // empty fields give an empty option
            // Nothing selected: Delete changes nothing.
            list->clearSelection();
            // The current item is cleared too, so Delete finds neither a selection nor a current
            // row.
            list->setCurrentItem(nullptr);
            click(d, "Button2");
            QCOMPARE(lines().size(), 4);
            // Row 1 is "two", which the delete removes, leaving one, three and the empty option.
            list->setCurrentRow(1);
            click(d, "Button2");
            // Nothing is selected after a delete, so a second click deletes nothing more.
            QVERIFY(list->selectedItems().isEmpty());
            click(d, "Button2");
            shown = lines();
        });
        f.trigger(command);
        QCOMPARE(shown, (QStringList{"<OPTION VALUE=\"o\">one", "<OPTION VALUE=\"t\">three",
                                     "<OPTION VALUE=\"\">"}));
        // The list box writes its default SIZE=5; the scrolling list box writes no SIZE.
        const QString select =
            QString(command) == "boxlistbutton" ? "<SELECT NAME=\"\" SIZE=5>" : "<SELECT NAME=\"\">";
        QCOMPARE(f.text(), select + "\n" + shown.join("\n") + "\n</SELECT>");
    }
}

void TestFormDialogs::formImageBrowse_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QString>("picture"); // below the document's folder; "" cancels the file dialog
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("pictureSize");

    // QSize takes width first: 34 wide and 21 high, so the expected height is 21 and the width 34.
    const QSize small(34, 21);
    QTest::newRow("picture in a subfolder, measured")
        << false << "img/go.png" << true << "img/go.png" << 21 << 34 << small;
    QTest::newRow("picture beside the document")
        << false << "go.png" << true << "go.png" << 21 << 34 << small;
    // An unreadable file still fills in its path but leaves the typed height 7 and width 9, and
    // reports one error.
    QTest::newRow("unreadable picture: path kept, sizes kept")
        << false << "bad.gif" << false << "bad.gif" << 7 << 9 << small;
    // With the file dialog cancelled, or with an untitled document, Edit1 keeps its typed
    // "before".
    QTest::newRow("file dialog cancelled") << false << "" << true << "before" << 7 << 9 << small;
    QTest::newRow("untitled, not saved first") << true << "go.png" << true << "before" << 7 << 9 << small;
    // A measured size beyond the fields' typed range is shown as measured, not cut to 1000.
    QTest::newRow("large picture measured whole")
        << false << "wide.png" << true << "wide.png" << 1080 << 1920 << QSize(1920, 1080);
    // Space becomes %20, # becomes %23, % becomes %25 and ? becomes %3F, while the folder's /
    // stays.
    QTest::newRow("name that would break the address is encoded")
        << false << "my pics/#1 50%?.png" << true << "my%20pics/%231%2050%25%3F.png" << 21 << 34 << small;
}

void TestFormDialogs::formImageBrowse()
{
    QFETCH(bool, untitled);
    QFETCH(QString, picture);
    QFETCH(bool, readable);
    QFETCH(QString, image);
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(QSize, pictureSize);

    DocFixture f;
    // The page sits in site/, so a picture under site/ is expected as a path relative to the page.
    const QString page = f.env.writeFile("site/page.htm", "<HTML>");
    // An untitled run never opens the page, so the document stays untitled.
    if (!untitled)
        QVERIFY(f.frame->openDocument(page));
    if (!picture.isEmpty()) {
        const QString path = f.env.path("site/" + picture);
        // Creates subfolders such as img/ and my pics/ first.
        QDir().mkpath(QFileInfo(path).path());
        if (readable) {
            // Written as PNG whatever the extension, and filled so the file is a valid image of
            // the row's size.
            QImage img(pictureSize, QImage::Format_RGB32);
            img.fill(Qt::red);
            QVERIFY(img.save(path, "PNG"));
        } else {
            // Plain text under a picture name, so loading it as an image fails.
            f.env.writeFile("site/" + picture, "not a picture");
        }
    }
    // For an untitled document the command asks a question first, answered No, and no file-dialog
    // answer is queued. Otherwise the file dialog returns the picture's full path, or an empty
    // string for cancelling.
    if (untitled)
        f.env.prompts.questionAnswers << QMessageBox::No;
    else
        f.env.prompts.openAnswers << (picture.isEmpty() ? QString() : f.env.path("site/" + picture));

    QString shownImage;
    // -1 is left if the handler never runs, failing the compares.
    int shownHeight = -1, shownWidth = -1;
    f.env.prompts.dialogAnswers << answer(
        [&](QDialog *d) {
            setText(d, "Edit1", "before");
            setNumber(d, "SpinEdit1", 7);
            setNumber(d, "SpinEdit2", 9);
            // SpeedButton1 runs the browse step. The fields are read before the dialog is closed
            // through cancelButton, so only what browsing put into them is checked.
            click(d, "SpeedButton1");
            shownImage = field<QLineEdit>(d, "Edit1")->text();
            shownHeight = field<QSpinBox>(d, "SpinEdit1")->value();
            shownWidth = field<QSpinBox>(d, "SpinEdit2")->value();
        },
        "cancelButton");
    f.trigger("Formpicbutton");
    QCOMPARE(shownImage, image);
    QCOMPARE(shownHeight, height);
    QCOMPARE(shownWidth, width);
    // There is one error only for the unreadable file, and one question only for the untitled
    // document.
    QCOMPARE(f.env.prompts.errors.size(), readable ? 0 : 1);
    QCOMPARE(f.env.prompts.questions.size(), untitled ? 1 : 0);
    QCOMPARE(f.env.prompts.unexpected, 0);
}

QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
