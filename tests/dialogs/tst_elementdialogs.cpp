// The link, anchor, image, image map, embed and applet dialogs in the real frame: opened from
// their commands, filled by object name, confirmed; the document is then read back.
#include "dialogs/dialogkit.h"
#include "framefixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>

using Fill = std::function<void(QDialog *)>;

// The function logs a warning and returns null when no child has the name. Callers use the result
// directly.
template <typename T> static T *field(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no field %s", name);
    return w;
}
static void setText(QDialog *d, const char *name, const QString &text)
{
    field<QLineEdit>(d, name)->setText(text);
}
static QString text(QDialog *d, const char *name)
{
    return field<QLineEdit>(d, name)->text();
}
static void click(QDialog *d, const char *name)
{
    field<QAbstractButton>(d, name)->click();
}
static void setSpin(QDialog *d, const char *name, const QString &t)
{
    // The function writes the spin box's inner text without committing it. spin() reads the
    // committed value, which can differ.
    field<QSpinBox>(d, name)->findChild<QLineEdit *>()->setText(t);
}
static int spin(QDialog *d, const char *name)
{
    return field<QSpinBox>(d, name)->value();
}

// Every text field, number field and list has a label bound to it with an accelerator, and no
// two accelerators of one dialog share a letter.
static QString keyboardProblems(QDialog *d)
{
    QStringList problems;
    QSet<QWidget *> labelled;
    QMap<QChar, QString> letters;
    auto accelerator = [&](const QString &caption) {
        // Only the first '&' of a caption counts. A '&' at the very end, with no character after
        // it, is ignored.
        const int amp = caption.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= caption.size())
            return;
        // The letter is lower-cased, so "&N" and "&n" clash.
        const QChar c = caption.at(amp + 1).toLower();
        if (letters.contains(c))
            problems << QStringLiteral("%1 and %2 share &%3").arg(letters.value(c), caption, c);
        letters.insert(c, caption);
    };
    // Every label's accelerator is recorded, including labels without a buddy.
    for (QLabel *l : d->findChildren<QLabel *>()) {
        if (l->buddy()) {
            labelled.insert(l->buddy());
            if (!l->text().contains(QLatin1Char('&')))
                problems << QStringLiteral("no accelerator: ") + l->text();
        }
        accelerator(l->text());
    }
    // Buttons and group box titles share one letter map with the labels, so a button that repeats
    // a label's letter is reported.
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        accelerator(b->text());
    for (QGroupBox *g : d->findChildren<QGroupBox *>())
        accelerator(g->title());
    for (QWidget *w : d->findChildren<QWidget *>()) {
        const bool isField = qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                             qobject_cast<QListWidget *>(w);
        // A spin box's inner line edit has the spin box as its parent and is skipped. Only the
        // spin box itself needs a label.
        if (isField && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !labelled.contains(w))
            problems << QStringLiteral("no label: ") + w->objectName();
    }
    return problems.join(QLatin1String("; "));
}

// The dialogs are opened through the frame's actions, so each test covers the command, the dialog
// and the insertion into the document together.
class TestElementDialogs : public QObject
{
    Q_OBJECT
  private slots:
    void commandsOpenTheirDialogs_data();
    void commandsOpenTheirDialogs();
    void commandsNeedADocument();
    void linkWrapsTheSelection();
    void linkProtocolsAndOptionalFields();
    void internalLinkToTheSamePage();
    void anchorLeavesCaretBeforeTheEnd_data();
    void anchorLeavesCaretBeforeTheEnd();
    void imageBrowseMeasures_data();
    void imageBrowseMeasures();
    void imageBrowseUnreadablePicture();
    void imageBrowseUntitledDocument();
    void imageMapCollectsAreas();
    void embedOptions();
    void appletParameters();

  private:
    // Answers the next modal window: fill, then OK (or Cancel).
    static void answer(DocFixture &f, const Fill &fill, const char *button = "okButton")
    {
        // The queued function gets the modal dialog and returns its result code to whatever opened
        // the dialog.
        f.env.prompts.dialogAnswers << [fill, button](QDialog *d) {
            fill(d);
            click(d, button);
            return d->result();
        };
    }
    // The action must exist: its pointer is used without a check.
    static void trigger(DocFixture &f, const char *name) { f.frame->action(QLatin1String(name))->trigger(); }
    // Gives the document a file on disk so Browse needs no save first.
    static QString saveAs(DocFixture &f, const QString &name)
    {
        // The path is queued before saving, so that the Save As prompt for the untitled document
        // gets it.
        f.env.prompts.saveAnswers << f.env.path(name);
        // The folder is created first so that saving into it can succeed.
        QDir().mkpath(QFileInfo(f.env.path(name)).absolutePath());
        // The function returns an empty path when saving fails, and each caller checks for that.
        if (!f.doc->save())
            return QString();
        return f.doc->fileName();
    }
    static void writePicture(const QString &path, int width, int height)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path, "PNG"));
    }
};

void TestElementDialogs::commandsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("page");
    // Each dialog has a toolbar button and a menu command. Both rows expect the same caption and
    // help page.
    const struct {
        const char *button, *menu, *caption, *page;
    } rows[] = {
        {"lienbutton", "Lienexterne1", "Link", "link.htm"},
        {"lienibutton", "Lieninterne1", "Internal link", "ilink.htm"},
        {"ancrebutton", "Ancre1", "Anchor", "ancre.htm"},
        {"imagebutton", "Image1", "Image", "image.htm"},
        {"mapbutton", "Imageencoordonnes1", "Image map", "imagemap.htm"},
        {"embedbutton", "Moduleenchass1", "Embed", "embed.htm"},
        {"java2button", "Appletjava1", "JAVA applet insertion", "java.htm"},
    };
    // Two rows per dialog, fourteen in all.
    for (const auto &r : rows) {
        QTest::newRow(r.button) << r.button << r.caption << r.page;
        QTest::newRow(r.menu) << r.menu << r.caption << r.page;
    }
}

void TestElementDialogs::commandsOpenTheirDialogs()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, page);
    DocFixture f;
    // The caret is placed at 3 with a 3-character selection, so the dialog opens with text
    // selected.
    f.setText("<P>one two</P>", 3);
    f.ed->setSelectionLength(3);
    QString seenCaption;
    bool stayedOpen = false;
    QString firstFocus;
    // Help opens the page (missing here) and leaves the dialog open; Cancel changes nothing.
    answer(
        f,
        [&](QDialog *d) {
            seenCaption = d->windowTitle();
            // The accelerator and label check runs before the dialog is shown.
            QCOMPARE(keyboardProblems(d), QString());
            d->show();
            // Every one of these dialogs opens with the keyboard in its first field.
            firstFocus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            click(d, "helpButton");
            // A result of 0 after Help means Help did not close the dialog.
            stayedOpen = d->isVisible() && d->result() == 0;
        },
        "cancelButton");
    f.frame->action(command)->trigger();
    QCOMPARE(f.env.prompts.dialogs.size(), 1);
    QCOMPARE(seenCaption, caption);
    QVERIFY(stayedOpen);
    QCOMPARE(firstFocus.toLower(), QStringLiteral("edit1"));
    QCOMPARE(f.env.launcher.opened, QStringList{f.env.path("aide/quillmere/" + page)});
    // Cancel leaves the text unchanged and adds no unsaved change.
    QCOMPARE(f.text(), QStringLiteral("<P>one two</P>"));
    QVERIFY(!f.ed->hasUnsavedChanges());
    QCOMPARE(f.env.prompts.unexpected, 0);
    QCOMPARE(f.env.prompts.errors, QStringList());
}

void TestElementDialogs::commandsNeedADocument()
{
    DocFixture f;
    f.doc->closeWindow();
    QTRY_VERIFY(!f.frame->activeDocument());
    // These are all fourteen commands. With no document, none of them may open a dialog.
    for (const char *name : {"lienbutton", "Lienexterne1", "lienibutton", "Lieninterne1", "ancrebutton",
                             "Ancre1", "imagebutton", "Image1", "mapbutton", "Imageencoordonnes1",
                             "embedbutton", "Moduleenchass1", "java2button", "Appletjava1"}) {
        f.frame->action(QLatin1String(name))->trigger();
        QVERIFY2(f.env.prompts.dialogs.isEmpty(), name);
    }
}

void TestElementDialogs::linkWrapsTheSelection()
{
    DocFixture f;
    // The caret at 4 with a selection of 4 covers "here".
    f.setText("see here now", 4);
    f.ed->setSelectionLength(4);
    answer(f, [](QDialog *d) {
        QCOMPARE(text(d, "Edit1"), QStringLiteral("Http://"));
        QVERIFY(field<QRadioButton>(d, "RadioButton2")->isChecked());
        setText(d, "Edit1", "Http://example.org/");
        click(d, "CheckBox2");
        setText(d, "edit3", "main");
        click(d, "CheckBox1");
        setText(d, "Edit2", "It's here");
    });
    trigger(f, "lienbutton");
    // The apostrophe in the status message is written as \' inside the script's quoted string. The
    // selected word becomes the link's text.
    const QString link =
        "<A HREF=\"Http://example.org/\" target=\"main\" OnMouseOver=\"window.status='It\\'s here'; "
        "return true;\" OnMouseOut=\"window.status=''\">here</A>";
    QCOMPARE(f.text(), "see " + link + " now");
    // Worked example: the caret ends after the link, at 4 plus the link's length, and the
    // selection is cleared.
    QCOMPARE(f.ed->caretOffset(), 4 + link.size());
    QCOMPARE(f.ed->selectionLength(), 0);
    // One editing step.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("see here now"));
}

void TestElementDialogs::linkProtocolsAndOptionalFields()
{
    DocFixture f;
    // There is no selection, so the link is inserted with empty text.
    answer(f, [](QDialog *d) {
        auto *message = field<QLineEdit>(d, "Edit2");
        auto *target = field<QLineEdit>(d, "edit3");
        // The message and target fields stay hidden until their boxes are ticked.
        QVERIFY(!message->isVisibleTo(d));
        QVERIFY(!target->isVisibleTo(d));
        setText(d, "Edit1", "somebody@example.org");
        // Choosing a protocol replaces the whole field with that protocol's prefix, and the
        // address typed before it is lost.
        click(d, "RadioButton3");
        QCOMPARE(text(d, "Edit1"), QStringLiteral("mailto:"));
        field<QLineEdit>(d, "Edit1")->end(false);
        QTest::keyClicks(field<QLineEdit>(d, "Edit1"), "me@example.org");
        QCOMPARE(text(d, "Edit1"), QStringLiteral("mailto:me@example.org"));
        const char *buttons[] = {"RadioButton1", "RadioButton4", "RadioButton5",
                                 "RadioButton6", "RadioButton7", "RadioButton2"};
        const char *prefixes[] = {"", "Ftp://", "News:", "Gopher://", "Telnet://", "Http://"};
        // Each option writes its own prefix, and the first option writes an empty one.
        for (int i = 0; i < 6; ++i) {
            click(d, buttons[i]);
            QCOMPARE(text(d, "Edit1"), QLatin1String(prefixes[i]));
        }
        // The test ends on the empty prefix, so HREF is written empty.
        click(d, "RadioButton1");
        // Ticking shows a field, unticking hides it again without clearing it, and then it is
        // not written.
        click(d, "CheckBox1");
        QVERIFY(message->isVisibleTo(d));
        message->setText("kept");
        click(d, "CheckBox1");
        QVERIFY(!message->isVisibleTo(d));
        QCOMPARE(message->text(), QStringLiteral("kept"));
        click(d, "CheckBox2");
        QVERIFY(target->isVisibleTo(d));
    });
    trigger(f, "Lienexterne1");
    // The target box is ticked, so target="" is written. The message box is unticked, so no status
    // script appears, although its field still holds "kept". startsWith is used because the
    // fixture's earlier text follows the link.
    QVERIFY(f.text().startsWith(QStringLiteral("<A HREF=\"\" target=\"\"></A>")));
}

void TestElementDialogs::internalLinkToTheSamePage()
{
    DocFixture f;
    // The caret at 8 with a selection of 3 covers "top".
    f.setText("Back to top", 8);
    f.ed->setSelectionLength(3);
    // Edit2 holds the anchor's name, which the link writes with "#" in front.
    answer(f, [](QDialog *d) { setText(d, "Edit2", "top"); });
    trigger(f, "lienibutton");
    QCOMPARE(f.text(), QStringLiteral("Back to <A HREF=\"#top\">top</A>"));
    // The caret ends after the whole link, which is also the end of the text.
    QCOMPARE(f.ed->caretOffset(), f.text().size());
}

void TestElementDialogs::anchorLeavesCaretBeforeTheEnd_data()
{
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("expected");
    // With nothing selected, an empty anchor is inserted at the caret.
    QTest::newRow("nothing selected") << 0 << "ab<A NAME=\"n\"></A>cd";
    QTest::newRow("a word") << 2 << "ab<A NAME=\"n\">cd</A>";
}

void TestElementDialogs::anchorLeavesCaretBeforeTheEnd()
{
    QFETCH(int, selectionLength);
    QFETCH(QString, expected);
    DocFixture f;
    f.setText("abcd", 2);
    f.ed->setSelectionLength(selectionLength);
    answer(f, [](QDialog *d) { setText(d, "edit1", "n"); });
    trigger(f, "Ancre1");
    QCOMPARE(f.text(), expected);
    // Worked example: "ab<A NAME=\"n\">" is 14 characters, so in both rows the caret lands at 14,
    // just before "</A>".
    QCOMPARE(f.ed->caretOffset(), int(expected.indexOf("</A>")));
    QCOMPARE(f.ed->selectionLength(), 0);
}

void TestElementDialogs::imageBrowseMeasures_data()
{
    // The picture's path is given relative to the page's folder, site.
    QTest::addColumn<QString>("picture"); // below the page's folder
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("source"); // as written into the field
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("altWritten");

    QTest::newRow("picture in a subfolder") << "img/bird.png" << QSize(120, 60) << "img/bird.png"
                                            << "A bird"
                                            << "A bird";
    // A measured size beyond the typed range (1000) is written as measured.
    QTest::newRow("photo larger than the typed range")
        << "img/photo.png" << QSize(1920, 1080) << "img/photo.png"
        << "A bird"
        << "A bird";
    QTest::newRow("name with characters that would break the address")
        << "img/a b#1%?\".png" << QSize(120, 60) << "img/a%20b%231%25%3F%22.png"
        << "A bird"
        << "A bird";
    QTest::newRow("quotes in the alt text; typed entities kept")
        << "img/bird.png" << QSize(120, 60) << "img/bird.png"
        << "The \"big\" &amp; bird"
        << "The &quot;big&quot; &amp; bird";
}

void TestElementDialogs::imageBrowseMeasures()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, source);
    QFETCH(QString, alt);
    QFETCH(QString, altWritten);
    DocFixture f;
    // The page is saved first, so Browse asks no save-first question, and the questions list stays
    // empty.
    const QString docPath = saveAs(f, "site/page.html");
    QVERIFY(!docPath.isEmpty());
    // The picture is written at the row's size, so the measured height and width can be compared.
    writePicture(f.env.path("site/" + picture), size.width(), size.height());
    f.env.prompts.openAnswers << f.env.path("site/" + picture);
    f.setText("", 0);
    answer(f, [&](QDialog *d) {
        // SpeedButton1 is Browse. It fills the source, the height and the width from the chosen
        // picture.
        click(d, "SpeedButton1");
        QCOMPARE(text(d, "Edit1"), source);
        QCOMPARE(spin(d, "SpinEdit1"), size.height());
        QCOMPARE(spin(d, "SpinEdit2"), size.width());
        setText(d, "Edit2", alt);
        setSpin(d, "SpinEdit3", "2");
        setSpin(d, "SpinEdit5", "4");    // horizontal spacing
        // The typed 5000 is clamped to 1000, while a measured size beyond the range is written as
        // measured.
        setSpin(d, "SpinEdit4", "5000"); // vertical spacing, beyond the range
        click(d, "RadioButton5");        // Right
    });
    trigger(f, "imagebutton");
    QCOMPARE(f.env.prompts.openRequests.size(), 1);
    QCOMPARE(f.env.prompts.openRequests.constFirst().filters, DialogKit::pictureFilters());
    QCOMPARE(f.env.prompts.questions, QStringList());
    // The attributes are written in this fixed order, with ALIGN last.
    QCOMPARE(f.text(),
             QStringLiteral("<IMG SRC=\"%1\" BORDER=\"2\" HEIGHT=\"%2\" WIDTH=\"%3\" ALT=\"%4\" "
                            "HSPACE=\"4\" VSPACE=\"1000\" ALIGN=\"right\">")
                 .arg(source, QString::number(size.height()), QString::number(size.width()), altWritten));
    // Three pieces, three editing steps.
    f.ed->undo();
    QVERIFY(f.text().endsWith(QStringLiteral("ALIGN=\"right\"")));
    f.ed->undo();
    QVERIFY(f.text().endsWith(QStringLiteral("VSPACE=\"1000\"")));
    f.ed->undo();
    QCOMPARE(f.text(), QString());
}

void TestElementDialogs::imageBrowseUnreadablePicture()
{
    DocFixture f;
    QVERIFY(!saveAs(f, "page.html").isEmpty());
    // The file starts like a GIF but holds no picture.
    f.env.writeFile("broken.gif", "GIF89a but not really");
    f.env.prompts.openAnswers << f.env.path("broken.gif");
    answer(
        f,
        [](QDialog *d) {
            // interpretText commits the 7, so the check after Browse shows whether Browse changed
            // it.
            setSpin(d, "SpinEdit1", "7");
            field<QSpinBox>(d, "SpinEdit1")->interpretText();
            click(d, "SpeedButton1");
            QCOMPARE(text(d, "Edit1"), QStringLiteral("broken.gif"));
            // After a failed measurement the height keeps its 7 and the width stays 0, while the
            // source is still filled. One error names the file.
            QCOMPARE(spin(d, "SpinEdit1"), 7);
            QCOMPARE(spin(d, "SpinEdit2"), 0);
        },
        "cancelButton");
    trigger(f, "imagebutton");
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.errors.constFirst().contains(QStringLiteral("broken.gif")));
}

void TestElementDialogs::imageBrowseUntitledDocument()
{
    DocFixture f;
    // For the untitled document the answers are: Yes to save first, then Save As cancelled. The
    // queued open answer is never requested.
    f.env.prompts.questionAnswers << QMessageBox::Yes;
    f.env.prompts.saveAnswers << QString(); // Save As cancelled
    f.env.prompts.openAnswers << f.env.path("never.png");
    answer(f, [](QDialog *d) {
        setText(d, "Edit1", "typed.png");
        click(d, "SpeedButton1");
        // Browse stops before any file dialog, so the typed source is kept.
        QCOMPARE(text(d, "Edit1"), QStringLiteral("typed.png"));
    });
    trigger(f, "Image1");
    // The image dialog asks with prompt A, while the Browse test in the widget tests uses B.
    QCOMPARE(f.env.prompts.questions, QStringList{DialogKit::saveFirstText(DialogKit::SaveFirstPrompt::A)});
    QCOMPARE(f.env.prompts.openRequests.size(), 0);
    // OK still inserts the picture, with the typed source and zero sizes. No ALIGN is written when
    // no alignment was chosen.
    QVERIFY(f.text().contains(
        QStringLiteral("<IMG SRC=\"typed.png\" BORDER=\"0\" HEIGHT=\"0\" WIDTH=\"0\" ALT=\"\" "
                       "HSPACE=\"0\" VSPACE=\"0\">")));
}

void TestElementDialogs::imageMapCollectsAreas()
{
    DocFixture f;
    QVERIFY(!saveAs(f, "site/map.html").isEmpty());
    f.setText("", 0);
    // The map's Browse writes only the path relative to site/map.html, so this row expects
    // "../pics/nav.gif".
    f.env.prompts.openAnswers << f.env.path("pics/nav.gif");
    answer(f, [](QDialog *d) {
        setText(d, "Edit1", "nav");
        click(d, "SpeedButton1");
        QCOMPARE(text(d, "Edit2"), QStringLiteral("../pics/nav.gif"));
        auto *areas = field<QListWidget>(d, "ListBox1");
        setSpin(d, "SpinEdit1", "10");
        setSpin(d, "SpinEdit2", "20");
        setSpin(d, "SpinEdit3", "5");
        setText(d, "Edit3", "a.htm");
        // Button2 adds a circle from SpinEdit1 to SpinEdit3 and Edit3, then clears those fields.
        click(d, "Button2");
        QCOMPARE(areas->item(0)->text(),
                 QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"10,20,5\" HREF=\"a.htm\">"));
        for (const char *name : {"SpinEdit1", "SpinEdit2", "SpinEdit3"})
            QCOMPARE(spin(d, name), 0);
        QCOMPARE(text(d, "Edit3"), QString());
        setSpin(d, "SpinEdit4", "1");
        setSpin(d, "SpinEdit5", "2");
        // SpinEdit7 is set to 30 and SpinEdit6 to 40, and COORDS reads "1,2,30,40".
        setSpin(d, "SpinEdit7", "30");
        setSpin(d, "SpinEdit6", "40");
        setText(d, "Edit4", "b.htm");
        // Button3 adds a rectangle from SpinEdit4 to SpinEdit7 and Edit4, then clears them.
        click(d, "Button3");
        QCOMPARE(areas->item(1)->text(),
                 QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"1,2,30,40\" HREF=\"b.htm\">"));
        QCOMPARE(spin(d, "SpinEdit7"), 0);
        // The fields were just cleared, so this click adds a rectangle built from empty fields.
        click(d, "Button3"); // an empty rectangle, to be deleted
        QCOMPARE(areas->count(), 3);
        areas->clearSelection();
        // Delete acts only on a selected item.
        click(d, "Button4"); // nothing selected: nothing happens
        QCOMPARE(areas->count(), 3);
        areas->item(2)->setSelected(true);
        click(d, "Button4");
        QCOMPARE(areas->count(), 2);
    });
    trigger(f, "mapbutton");
    // Each area is followed by a newline. The map comes before the IMG, whose USEMAP is "#" plus
    // the map's name.
    QCOMPARE(f.text(),
             QStringLiteral("<MAP NAME=\"nav\"><AREA SHAPE=\"CIRCLE\" COORDS=\"10,20,5\" HREF=\"a.htm\">\n"
                            "<AREA SHAPE=\"RECT\" COORDS=\"1,2,30,40\" HREF=\"b.htm\">\n"
                            "</MAP><IMG SRC=\"../pics/nav.gif\" USEMAP=\"#nav\">"));
}

void TestElementDialogs::embedOptions()
{
    DocFixture f;
    // The page and the sound are both in music, so the source is the bare file name.
    QVERIFY(!saveAs(f, "music/page.html").isEmpty());
    f.setText("", 0);
    f.env.prompts.openAnswers << f.env.path("music/tune.wav");
    answer(f, [](QDialog *d) {
        click(d, "SpeedButton1");
        QCOMPARE(text(d, "Edit1"), QStringLiteral("tune.wav"));
        auto *panel = field<QGroupBox>(d, "GroupBox2");
        QVERIFY(field<QRadioButton>(d, "RadioButton2")->isChecked());
        QVERIFY(field<QRadioButton>(d, "RadioButton4")->isChecked());
        QVERIFY(panel->isVisibleTo(d));
        // The size choice must survive its panel being hidden and shown again.
        click(d, "RadioButton3"); // small, then hidden and shown again: the choice survives
        click(d, "CheckBox1");
        QVERIFY(!panel->isVisibleTo(d));
        click(d, "CheckBox1");
        QVERIFY(panel->isVisibleTo(d));
        click(d, "RadioButton1"); // once
        click(d, "CheckBox2");    // autostart
    });
    trigger(f, "embedbutton");
    // The embed dialog offers the sound filters.
    QCOMPARE(f.env.prompts.openRequests.constFirst().filters, DialogKit::soundFilters());
    QCOMPARE(
        f.text(),
        QStringLiteral("<EMBED SRC=\"tune.wav\" AUTOSTART=true WIDTH=145 HEIGHT=16 CONTROLS=largeconsole>"));
    // Four pieces, four steps.
    for (int i = 0; i < 4; ++i)
        f.ed->undo();
    QCOMPARE(f.text(), QString());
}

void TestElementDialogs::appletParameters()
{
    DocFixture f;
    QVERIFY(!saveAs(f, "site/applet.html").isEmpty());
    f.setText("", 0);
    f.env.prompts.openAnswers << f.env.path("site/classes/Clock.class");
    answer(f, [](QDialog *d) {
        // Button1 is the applet's Browse. The class path is written relative to site.
        click(d, "Button1");
        QCOMPARE(text(d, "Edit1"), QStringLiteral("classes/Clock.class"));
        auto *list = field<QListWidget>(d, "ListBox1");
        click(d, "Button3"); // Delete with nothing: nothing happens
        QCOMPARE(list->count(), 0);
        for (const auto &p :
             {std::pair<const char *, const char *>{"speed", "2"}, {"color", "red"}, {"gone", "x"}}) {
            setText(d, "Edit5", p.first);
            setText(d, "Edit6", p.second);
            // Button2 adds a parameter from Edit5 and Edit6 and clears both fields.
            click(d, "Button2");
            QCOMPARE(text(d, "Edit5"), QString());
            QCOMPARE(text(d, "Edit6"), QString());
        }
        // Selecting the third parameter and deleting it leaves speed and color.
        list->item(2)->setSelected(true);
        click(d, "Button3");
        setSpin(d, "SpinEdit1", "100");
        // "abc" reads as 0, and a zero WIDTH is left out entirely.
        setSpin(d, "SpinEdit2", "abc"); // not a whole number: 0, so no WIDTH
    });
    trigger(f, "java2button");
    // CODEBASE, ALT and NAME are written empty when not filled. Each parameter takes its own line,
    // and the closing tag follows on the last line.
    QCOMPARE(f.text(),
             QStringLiteral(
                 "<APPLET CODEBASE=\"\" CODE=\"classes/Clock.class\" ALT=\"\" NAME=\"\" HEIGHT=\"100\">\n"
                 "<PARAM NAME=\"speed\" VALUE=\"2\">\n<PARAM NAME=\"color\" VALUE=\"red\">\n"
                 "</APPLET>"));
    // The whole applet is a single editing step, so one undo empties the text.
    f.ed->undo();
    QCOMPARE(f.text(), QString());
}

QTEST_MAIN(TestElementDialogs)
#include "tst_elementdialogs.moc"
