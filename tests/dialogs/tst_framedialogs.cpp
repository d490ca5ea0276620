/*
 * Drives the frameset, frame and frame templates dialogs end to end through a DialogFixture. The
 * fixture opens a dialog by command name, lets a lambda fill its fields, presses a button, and
 * leaves the editor text and caret to be checked. Replies to questions, save dialogs and open
 * dialogs are queued on the fixture before a run. The fixture's environment records launched help
 * pages and provides a scratch folder. Each data-driven slot pairs a _data function that declares
 * columns and rows with a slot that QFETCHes them, so every row runs against a fresh fixture.
 */
#include "dialogfixture.h"

#include "core/services.h"
#include "dialogs/frametemplatesdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

// The frameset, frame and frame templates dialogs, run from the real frame's commands.
class TestFrameDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void captionsAndHelp_data();
    void captionsAndHelp();

    void framesetDefaults();
    void framesetFields();
    void framesetSubFramesetHidesText();
    void framesetResizable();

    void frameFields();
    void frameBrowse_data();
    void frameBrowse();

    void templates_data();
    void templates();
};

void TestFrameDialogs::captionsAndHelp_data()
{
    // The toolbar button and the menu command of each dialog are separate rows, so both entry
    // points must give the same caption; an empty helpPage means the dialog must show no visible
    // help button.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpPage");
    QTest::newRow("frameset button") << "cadrebutton"
                                     << "Frameset"
                                     << "cadres.htm";
    QTest::newRow("frameset menu") << "Frameset1"
                                   << "Frameset"
                                   << "cadres.htm";
    QTest::newRow("frame button") << "framesrcbutton"
                                  << "Frame"
                                  << "";
    QTest::newRow("frame menu") << "Cadre1"
                                << "Frame"
                                << "";
    QTest::newRow("templates, frames menu") << "Modles2"
                                            << "Frame templates"
                                            << "";
    QTest::newRow("templates, templates menu") << "Cadres3"
                                               << "Frame templates"
                                               << "";
}

void TestFrameDialogs::captionsAndHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, helpPage);
    DialogFixture f;
    // Offset 4 puts the caret after "page"; since the dialog is cancelled, the text must come back
    // unchanged.
    f.setText(QStringLiteral("page"), 4);
    QString title;
    bool stillOpen = false;
    // The run must return a non-empty string even though the dialog is closed with its cancel
    // button.
    QVERIFY(!f.run(
                  qPrintable(command),
                  [&](QDialog *d) {
                      title = d->windowTitle();
                      auto *help = d->findChild<QAbstractButton *>(QStringLiteral("helpButton"));
                      // A help button may exist but be hidden; this passes only when its
                      // visibility matches whether the row names a help page.
                      QCOMPARE(help != nullptr && help->isVisible(), !helpPage.isEmpty());
                      if (help) {
                          help->click();
                          // Still visible with result 0 means pressing help neither accepted nor
                          // rejected the dialog.
                          stillOpen = d->isVisible() && d->result() == 0;
                      }
                  },
                  "cancelButton")
                 .isEmpty());
    QCOMPARE(title, caption);
    QCOMPARE(f.text(), QStringLiteral("page"));
    if (!helpPage.isEmpty()) {
        // The help click hands exactly one path to the launcher: the resource path under
        // "aide\quillmere\" joined with the row's page, e.g. "cadres.htm".
        QCOMPARE(f.env.launcher.opened,
                 QStringList{Services::resourcePath(QStringLiteral("aide\\quillmere\\") + helpPage)});
        QVERIFY(stillOpen);
    }
}

void TestFrameDialogs::framesetDefaults()
{
    DialogFixture f;
    // Offsets count the editor's CRLF breaks, so 8 is just after "<HTML>\r\n".
    f.setText(QStringLiteral("<HTML>\n</HTML>"), 8);
    QCOMPARE(f.run("cadrebutton"), QStringLiteral("FramesetDialog"));
    QCOMPARE(f.text(),
             QStringLiteral("<HTML>\n"
                            "<FRAMESET COLS=\"50%,* \"> <!-- Indiquer la grandeur de vos cadres --> \n"
                            "   <FRAME NAME=\"Nom du cadre\" SRC=\"Fichier source\"> \n"
                            "<NOFRAMES>\n<BODY>\n</BODY>\n</NOFRAMES>\n</FRAMESET>\n"
                            "</HTML>"));
    QCOMPARE(f.ed->caretLine(), 8);
    QCOMPARE(f.ed->caretColumn(), 0);
    // The whole insertion must go away in a single undo step.
    f.ed->undo(); // one piece
    QCOMPARE(f.text(), QStringLiteral("<HTML>\n</HTML>"));
}

void TestFrameDialogs::framesetFields()
{
    DialogFixture f;
    f.run("Frameset1", [](QDialog *d) {
        // SpinEdit1 is the frame count, so the expected text repeats the frame line three times.
        DialogFixture::field<QSpinBox>(d, "SpinEdit1")->setValue(3);
        DialogFixture::field<QRadioButton>(d, "RadioButton2")->click(); // rows
        DialogFixture::field<QRadioButton>(d, "RadioButton5")->click(); // no scrolling
        DialogFixture::field<QCheckBox>(d, "CheckBox1")->setChecked(false);
        DialogFixture::field<QCheckBox>(d, "CheckBox2")->setChecked(true);
        // Spacing 0 still shows as FRAMESPACING=0 because rows were chosen.
        DialogFixture::field<QSpinBox>(d, "SpinEdit2")->setValue(0);
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Frames needed."));
    });
    const QString frame = QStringLiteral("   <FRAME NAME=\"Nom du cadre\" SRC=\"Fichier source\"> \n");
    // Attributes follow ROWS in a fixed order: FRAMESPACING, SCROLLING, FRAMEBORDER and BORDER,
    // NORESIZE. Because a no-frames message was typed, it gets its own line and the text ends at
    // "</FRAMESET>" without a final break.
    QCOMPARE(
        f.text(),
        QStringLiteral("<FRAMESET ROWS=\"50%,* \" FRAMESPACING=0 SCROLLING=\"NO\" FRAMEBORDER=0 BORDER=0 "
                       "NORESIZE> <!-- Indiquer la grandeur de vos cadres --> \n") +
            frame + frame + frame +
            QStringLiteral("<NOFRAMES>\n<BODY>\nFrames needed.\n</BODY>\n</NOFRAMES>\n</FRAMESET>"));
}

// The no-frames text is hidden, not lost, while "SubFrameset" is ticked.
void TestFrameDialogs::framesetSubFramesetHidesText()
{
    DialogFixture f;
    f.run("cadrebutton", [](QDialog *d) {
        auto *panel = DialogFixture::field<QWidget>(d, "Panel1");
        auto *sub = DialogFixture::field<QCheckBox>(d, "CheckBox3");
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Old browser?"));
        // Ticking "SubFrameset" twice must restore the panel and the typed text; the third click
        // leaves it ticked for the insert.
        QVERIFY(panel->isVisible());
        sub->click();
        QVERIFY(!panel->isVisible());
        sub->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(DialogFixture::field<QLineEdit>(d, "Edit1")->text(), QStringLiteral("Old browser?"));
        sub->click();
    });
    // With the box left ticked, the NOFRAMES block and the typed message are dropped, and the
    // fragment closes right after the single frame.
    QCOMPARE(f.text(),
             QStringLiteral("<FRAMESET COLS=\"50%,* \"> <!-- Indiquer la grandeur de vos cadres --> \n"
                            "   <FRAME NAME=\"Nom du cadre\" SRC=\"Fichier source\"> \n"
                            "</FRAMESET>"));
}

void TestFrameDialogs::framesetResizable()
{
    DialogFixture f;
    f.run(
        "cadrebutton",
        [](QDialog *d) {
            const QSize start = d->size();
            d->resize(start + QSize(120, 80));
            QCOMPARE(d->size(), start + QSize(120, 80));
        },
        "cancelButton");
    f.run(
        "framesrcbutton",
        [](QDialog *d) {
            // The other element dialogs keep the size their layout gives them.
            QCOMPARE(d->minimumSize(), d->maximumSize());
        },
        "cancelButton");
}

void TestFrameDialogs::frameFields()
{
    DialogFixture f;
    // Offset 12 is just after "<FRAMESET>\r\n", so the frame line goes between the two tags.
    f.setText(QStringLiteral("<FRAMESET>\n</FRAMESET>"), 12);
    QCOMPARE(f.run("framesrcbutton",
                   [](QDialog *d) {
                       QVERIFY(DialogFixture::field<QRadioButton>(d, "RadioButton3")->isChecked());
                       QVERIFY(DialogFixture::field<QCheckBox>(d, "CheckBox1")->isChecked());
                       QVERIFY(!DialogFixture::field<QCheckBox>(d, "CheckBox2")->isChecked());
                       DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("menu.html"));
                       DialogFixture::field<QLineEdit>(d, "Edit2")->setText(QStringLiteral("menu"));
                       // RadioButton5 writes SCROLLING="NO" and clearing CheckBox1 writes
                       // FRAMEBORDER=0 BORDER=0, both after NAME and SRC.
                       DialogFixture::field<QRadioButton>(d, "RadioButton5")->click();
                       DialogFixture::field<QCheckBox>(d, "CheckBox1")->setChecked(false);
                   }),
             QStringLiteral("FrameDialog"));
    // The frame line is indented four spaces and carries no break of its own, so "</FRAMESET>"
    // follows it directly.
    QCOMPARE(f.text(),
             QStringLiteral("<FRAMESET>\n    <FRAME NAME=\"menu\" SRC=\"menu.html\" SCROLLING=\"NO\" "
                            "FRAMEBORDER=0 BORDER=0></FRAMESET>"));
}

void TestFrameDialogs::frameBrowse_data()
{
    // untitled decides whether a saved file is opened first; answer, saveAs and chosen are the
    // queued replies to the save question, the save dialog and the open dialog; source is the SRC
    // the tag must end with.
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("source");
    // For a document saved in site/, the chosen path is made relative to that folder:
    // site/parts/top.htm becomes parts/top.htm.
    QTest::newRow("named, same folder") << false << 0 << ""
                                        << "site/main.html"
                                        << "main.html";
    QTest::newRow("named, sub folder") << false << 0 << ""
                                       << "site/parts/top.htm"
                                       << "parts/top.htm";
    // When the open dialog returns a null path, the text typed in Edit1 stays as the source.
    QTest::newRow("named, open cancelled") << false << 0 << ""
                                           << ""
                                           << "typed.html";
    // An untitled document is first asked to be saved; declining, or cancelling the save dialog,
    // leaves the typed source in place.
    QTest::newRow("untitled, no") << true << int(QMessageBox::No) << ""
                                  << "site/main.html"
                                  << "typed.html";
    QTest::newRow("untitled, save as cancelled") << true << int(QMessageBox::Yes) << ""
                                                 << "site/main.html"
                                                 << "typed.html";
    // Once the document is saved as site/frames.html, the chosen site/menu.shtml is written
    // relative to site/.
    QTest::newRow("untitled, saved") << true << int(QMessageBox::Yes) << "site/frames.html"
                                     << "site/menu.shtml"
                                     << "menu.shtml";
}

void TestFrameDialogs::frameBrowse()
{
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(QString, chosen);
    QFETCH(QString, source);
    DialogFixture f;
    // site/parts must exist so the sub-folder row can pick a file inside it.
    QDir(f.env.root()).mkpath(QStringLiteral("site/parts"));
    if (!untitled) {
        // The fixture's editor is repointed at the opened file so later text checks read that
        // document; offset 1 puts the caret after its single "x".
        QVERIFY(f.frame->openDocument(f.env.writeFile(QStringLiteral("site/index.html"), "x")));
        f.ed = f.frame->activeDocument()->editor();
        f.ed->setCaretOffset(1);
    }
    // One reply of each kind is queued for every row, even when the row never reaches that prompt.
    f.prompts.questionAnswers << QMessageBox::StandardButton(answer);
    f.prompts.saveAnswers << (saveAs.isEmpty() ? QString() : f.env.path(saveAs));
    f.prompts.openAnswers << (chosen.isEmpty() ? QString() : f.env.path(chosen));
    f.run("framesrcbutton", [](QDialog *d) {
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("typed.html"));
        auto *browse = DialogFixture::field<QAbstractButton>(d, "SpeedButton1");
        QCOMPARE(browse->toolTip(), QStringLiteral("Browse..."));
        browse->click();
    });
    const QString prompt =
        QStringLiteral("Il est nécessaire de sauvegarder votre document HTML une première fois avant "
                       "de pouvoir lui assigner d'autres fichiers. Désirez-vous le sauvegarder maintenant?");
    // The save question appears exactly once for untitled documents and never for named ones.
    QCOMPARE(f.prompts.questions, untitled ? QStringList{prompt} : QStringList());
    // NAME stays empty because only Edit1 was filled; the whole text is printed on failure.
    QVERIFY2(f.text().endsWith(QStringLiteral("<FRAME NAME=\"\" SRC=\"") + source + QStringLiteral("\">")),
             qPrintable(f.text()));
}

void TestFrameDialogs::templates_data()
{
    QTest::addColumn<int>("number");
    // One row per template, numbered 1 to FrameTemplateCount.
    for (int i = 1; i <= FrameTemplateCount; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void TestFrameDialogs::templates()
{
    QFETCH(int, number);
    DialogFixture f;
    // The caret is at offset 23, just after "<HTML>\r\n<HEAD></HEAD>\r\n", with the three
    // characters of "old" selected, which the template replaces.
    f.setText(QStringLiteral("<HTML>\n<HEAD></HEAD>\nold\n</HTML>"), 23, 3);
    // Odd numbers open the dialog from "Cadres3" and even ones from "Modles2", so both commands
    // are covered across the rows.
    QCOMPARE(f.run(number % 2 ? "Cadres3" : "Modles2",
                   [number](QDialog *d) {
                       QVERIFY(DialogFixture::field<QRadioButton>(d, "RadioButton1")->isChecked());
                       DialogFixture::field<QRadioButton>(
                           d, qPrintable(QStringLiteral("RadioButton%1").arg(number)))
                           ->click();
                   }),
             QStringLiteral("FrameTemplatesDialog"));
    const QString inserted = frameTemplate(number);
    QCOMPARE(f.ed->wholeText(),
             QStringLiteral("<HTML>\r\n<HEAD></HEAD>\r\n") + inserted + QStringLiteral("\r\n</HTML>"));
    // The caret ends right after the insertion: 23 plus the template's length.
    QCOMPARE(f.ed->caretOffset(), 23 + int(inserted.size()));
}

QTEST_MAIN(TestFrameDialogs)
#include "tst_framedialogs.moc"
