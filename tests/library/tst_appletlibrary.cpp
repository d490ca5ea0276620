/*
 * Drives the applet library dialog through the menu item "Appletjavaprdfini1" and checks both its
 * widgets and the editor text it leaves behind. Each test builds a fresh DialogFixture and writes
 * any readme.txt and code.txt it needs under java/<folder> in the test's resource root. It sets
 * the editor text and caret, acts inside the shown dialog with clicks, keys and pointer moves, and
 * closes it with BitBtn1 or BitBtn2. The applet names are labels found by object name: Label5
 * reads starmenu, Label7 datatext, Label9 flags, Label24 urlscroll and Label26 blinker. Text
 * inserted into the document carries CR LF breaks.
 */
#include "dialogfixture.h"
#include "library/appletlibrarydialog.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

namespace
{

// Every name and heading starts in maroon; the teal below is the colour of the name under the
// pointer.
const QColor maroon(0x80, 0x00, 0x00);
const QColor teal(0x00, 0x80, 0x80);

// Shown before any applet is chosen, and reused to prove that moving the pointer chose nothing.
const QString initialDescription = QStringLiteral(
    "The list at the left is the applet list\n\nClick an applet to see its description and parameters\n\n"
    "See help on predefined JAVA applets for more infos.");

// Each lookup returns null when no child has that object name; only clickName checks for it before
// use.
QLabel *label(QDialog *d, const char *name)
{
    return d->findChild<QLabel *>(QLatin1String(name));
}
QPlainTextEdit *description(QDialog *d)
{
    return d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
}
QPlainTextEdit *markup(QDialog *d)
{
    return d->findChild<QPlainTextEdit *>(QStringLiteral("colormemo1"));
}
QWidget *panel(QDialog *d)
{
    return d->findChild<QWidget *>(QStringLiteral("Panel1"));
}
// Hover colouring is read from the WindowText role, so a change made through another role would
// not be seen here.
QColor colourOf(QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

// Through the window, as the platform delivers a real pointer move (with enter and leave).
void moveMouse(QWidget *w, const QPoint &pos)
{
    // The position is mapped from w into its top-level window's coordinates, because the move is
    // sent to the window handle.
    QWidget *top = w->window();
    QTest::mouseMove(top->windowHandle(), w->mapTo(top, pos));
}

void clickName(QDialog *d, const char *name)
{
    QLabel *l = label(d, name);
    QVERIFY2(l, name);
    // QVERIFY2 returns from this helper on a missing label, so no click is sent and the test is
    // marked failed.
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
}

// An applet is read from two files, readme.txt for the description box and code.txt for the markup
// box; paths are relative to the test's root.
void writeApplet(const TestEnv &env, const QString &folder, const QByteArray &readme, const QByteArray &code)
{
    env.writeFile(QStringLiteral("java/%1/readme.txt").arg(folder), readme);
    env.writeFile(QStringLiteral("java/%1/code.txt").arg(folder), code);
}

// Written with LF breaks, so tests expect the CR LF form of this text once it reaches the
// document.
const QByteArray starCode = "<APPLET CODE=\"StarMenu.class\" WIDTH=\"220\" HEIGHT=\"220\">\n"
                            "<PARAM NAME=\"speed\" VALUE=\"3\">\n</APPLET>";

} // namespace

class TestAppletLibrary : public QObject
{
    Q_OBJECT

  private slots:
    void startsWithItsColumnAndText();
    void editedParameterIsInserted();
    void anotherAppletReplacesBothBoxes();
    void okBeforeAnyAppletRemovesSelection();
    void nameUnderMouseTurnsTeal();
    void spaceChoosesFocusedName();
    void missingReadmeChangesNothing();
    void missingCodeKeepsPreviousMarkup();
    void helpOpensPageAndStaysOpen();
    void toolbarButtonOpensTheSameDialog();
};

void TestAppletLibrary::startsWithItsColumnAndText()
{
    DialogFixture f;
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("JAVA applets"));
        QCOMPARE(description(d)->toPlainText(), initialDescription);
        QVERIFY(description(d)->isReadOnly());
        QVERIFY(markup(d)->toPlainText().isEmpty());
        QVERIFY(!markup(d)->isReadOnly());
        QCOMPARE(label(d, "Label3")->text(), QStringLiteral("Menus:"));
        QCOMPARE(label(d, "Label4")->text(), QStringLiteral("- ButtonMenu"));
        QCOMPARE(label(d, "Label25")->text(), QStringLiteral("Messages:"));
        QCOMPARE(label(d, "Label29")->text(), QStringLiteral("- Messager B"));
        // Top to bottom in catalogue order, nothing overlapping.
        int lastBottom = -1;
        // Labels 3 to 29 must all exist, and each top must lie below the previous bottom: if
        // Label4's top equalled Label3's bottom, the check would fail.
        for (int i = 3; i <= 29; ++i) {
            QLabel *l = label(d, qPrintable(QStringLiteral("Label%1").arg(i)));
            QVERIFY2(l, qPrintable(QString::number(i)));
            const QRect r = l->geometry();
            QVERIFY2(r.top() > lastBottom, qPrintable(l->text()));
            QVERIFY2(colourOf(l) == maroon, qPrintable(l->text()));
            lastBottom = r.bottom();
        }
        DialogDriver::click(d, "BitBtn2");
    });
}

void TestAppletLibrary::editedParameterIsInserted()
{
    DialogFixture f;
    writeApplet(f.env, QStringLiteral("starmenu"), "StarMenu\nA turning star.\n", starCode);
    // Caret at offset 6 sits between "<BODY>" and "</BODY>", which is where the markup must land.
    f.setText(QStringLiteral("<BODY></BODY>"), 6);
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        clickName(d, "Label5");
        QCOMPARE(description(d)->toPlainText(), QStringLiteral("StarMenu\nA turning star.\n"));
        QTextCursor c = markup(d)->document()->find(QStringLiteral("VALUE=\"3\""));
        QVERIFY(!c.isNull());
        // The find selects VALUE="3"; its last two characters are 3 and the closing quote, so
        // stepping back two and selecting one picks out the digit, which the typed 7 replaces.
        c.setPosition(c.selectionEnd() - 2);
        c.setPosition(c.position() + 1, QTextCursor::KeepAnchor);
        markup(d)->setTextCursor(c);
        markup(d)->setFocus();
        QTest::keyClicks(markup(d), QStringLiteral("7"));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(),
             QStringLiteral("<BODY><APPLET CODE=\"StarMenu.class\" WIDTH=\"220\" HEIGHT=\"220\">\r\n"
                            "<PARAM NAME=\"speed\" VALUE=\"7\">\r\n</APPLET></BODY>"));
    // The caret ends just after the inserted markup, which is where "</BODY>" now begins.
    QCOMPARE(f.ed->caretOffset(), f.rawText().indexOf(QLatin1String("</BODY>")));
}

void TestAppletLibrary::anotherAppletReplacesBothBoxes()
{
    DialogFixture f;
    writeApplet(f.env, QStringLiteral("starmenu"), "star", starCode);
    writeApplet(f.env, QStringLiteral("blinker"), "blink\r\n",
                "<APPLET CODE=\"Blinker.class\">\r\n</APPLET>");
    f.setText(QString());
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        clickName(d, "Label5");
        // This edit belongs to the first applet's markup and must be thrown away when another
        // applet is chosen.
        markup(d)->appendPlainText(QStringLiteral("my edit"));
        clickName(d, "Label26");
        // The readme's CR LF shows as a single "\n" in the box.
        QCOMPARE(description(d)->toPlainText(), QStringLiteral("blink\n"));
        QCOMPARE(markup(d)->toPlainText(), QStringLiteral("<APPLET CODE=\"Blinker.class\">\n</APPLET>"));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.rawText(), QStringLiteral("<APPLET CODE=\"Blinker.class\">\r\n</APPLET>"));
}

void TestAppletLibrary::okBeforeAnyAppletRemovesSelection()
{
    DialogFixture f;
    // In CR LF form the text is "a\r\nselected\r\nb"; offset 1 with length 10 covers
    // "\r\nselected", leaving "a\r\nb".
    f.setText(QStringLiteral("a\nselected\nb"), 1, 10);
    // Return acts as OK; with no applet chosen the markup is empty, so OK only removes the
    // selection.
    f.act("Appletjavaprdfini1", [&](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
    QCOMPARE(f.rawText(), QStringLiteral("a\r\nb"));
}

void TestAppletLibrary::nameUnderMouseTurnsTeal()
{
    DialogFixture f;
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        QLabel *flags = label(d, "Label9");
        QLabel *fader = label(d, "Label10");
        QLabel *heading = label(d, "Label8");
        moveMouse(flags, flags->rect().center());
        // QTRY is needed because the colour follows the enter event, which may arrive after the
        // move returns.
        QTRY_COMPARE(colourOf(flags), teal);
        QCOMPARE(colourOf(fader), maroon);
        // Resting on the heading (no applet) changes nothing: it is neither a name nor background.
        moveMouse(heading, heading->rect().center());
        QCOMPARE(colourOf(heading), maroon);
        QCOMPARE(colourOf(flags), teal);
        // The gap between two names is the panel's background: every name goes out.
        const QPoint gap = panel(d)->mapFrom(
            d, QPoint(fader->mapTo(d, QPoint(0, 0)).x(), fader->mapTo(d, QPoint(0, 0)).y() - 1));
        moveMouse(fader, fader->rect().center());
        QTRY_COMPARE(colourOf(fader), teal);
        moveMouse(panel(d), gap);
        QTRY_COMPARE(colourOf(fader), maroon);
        QCOMPARE(colourOf(flags), maroon);
        QCOMPARE(colourOf(heading), maroon);
        QVERIFY(description(d)->toPlainText() == initialDescription); // moving chooses nothing
        DialogDriver::click(d, "BitBtn2");
    });
}

void TestAppletLibrary::spaceChoosesFocusedName()
{
    DialogFixture f;
    writeApplet(f.env, QStringLiteral("datatext"), "data", "<APPLET CODE=\"DataText.class\">\n</APPLET>");
    f.setText(QString());
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        // Focus goes to the label itself, so Space is handled by the name rather than by a dialog
        // button.
        label(d, "Label7")->setFocus();
        QTest::keyClick(label(d, "Label7"), Qt::Key_Space);
        QCOMPARE(description(d)->toPlainText(), QStringLiteral("data"));
        // Enter is still the dialog's OK.
        QTest::keyClick(label(d, "Label7"), Qt::Key_Return);
    });
    QCOMPARE(f.rawText(), QStringLiteral("<APPLET CODE=\"DataText.class\">\r\n</APPLET>"));
}

void TestAppletLibrary::missingReadmeChangesNothing()
{
    DialogFixture f;
    writeApplet(f.env, QStringLiteral("starmenu"), "star", starCode);
    f.env.writeFile(QStringLiteral("java/flags/code.txt"), "<APPLET CODE=\"Flags.class\">\n</APPLET>");
    f.setText(QString());
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        clickName(d, "Label5");
        // Choosing an applet whose readme is missing must leave the dialog open and both boxes
        // still holding the starmenu content.
        clickName(d, "Label9"); // Flags has no readme.txt
        QVERIFY(d->isVisible());
        QCOMPARE(description(d)->toPlainText(), QStringLiteral("star"));
        QCOMPARE(markup(d)->toPlainText(), QString::fromUtf8(starCode));
        DialogDriver::click(d, "BitBtn2");
    });
    QCOMPARE(f.env.prompts.errors.size(), 1);
    // The reported error must name the missing readme path in native separators.
    QVERIFY2(f.env.prompts.errors.first().contains(
                 QDir::toNativeSeparators(f.env.path(QStringLiteral("java/flags/readme.txt")))),
             qPrintable(f.env.prompts.errors.first()));
}

void TestAppletLibrary::missingCodeKeepsPreviousMarkup()
{
    DialogFixture f;
    writeApplet(f.env, QStringLiteral("starmenu"), "star", starCode);
    f.env.writeFile(QStringLiteral("java/urlscroll/readme.txt"), "URLScroll scrolls links.");
    f.setText(QString());
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        clickName(d, "Label5");
        // urlscroll has a readme but no code.txt, so the description changes while the markup
        // keeps starmenu's text.
        clickName(d, "Label24");
        QCOMPARE(description(d)->toPlainText(), QStringLiteral("URLScroll scrolls links."));
        QCOMPARE(markup(d)->toPlainText(), QString::fromUtf8(starCode));
        DialogDriver::click(d, "BitBtn1");
    });
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.errors.first().contains(
        QDir::toNativeSeparators(f.env.path(QStringLiteral("java/urlscroll/code.txt")))));
    // OK inserts the kept markup, with each LF turned into CR LF.
    QCOMPARE(f.rawText(), QString::fromUtf8(starCode).replace(QLatin1String("\n"), QLatin1String("\r\n")));
}

void TestAppletLibrary::helpOpensPageAndStaysOpen()
{
    DialogFixture f;
    bool open = false;
    f.act("Appletjavaprdfini1", [&](QDialog *d) {
        // BitBtn3 opens the help page under the test root without closing the dialog, so BitBtn2
        // is still needed to end it.
        DialogDriver::click(d, "BitBtn3");
        open = d->isVisible();
        DialogDriver::click(d, "BitBtn2");
    });
    QVERIFY(open);
    QCOMPARE(f.env.launcher.opened,
             QStringList{QDir(f.env.root()).filePath(QStringLiteral("aide/quillmere/demicron.htm"))});
}

void TestAppletLibrary::toolbarButtonOpensTheSameDialog()
{
    DialogFixture f;
    // A queued answer rejects the dialog at once, so trigger returns without any window
    // interaction; the recorded class name shows which dialog the toolbar action opened.
    f.env.prompts.dialogAnswers << [](QDialog *) { return int(QDialog::Rejected); };
    f.frame->action(QStringLiteral("javabutton"))->trigger();
    QCOMPARE(f.env.prompts.dialogs, QStringList{"AppletLibraryDialog"});
}

QTEST_MAIN(TestAppletLibrary)
#include "tst_appletlibrary.moc"
