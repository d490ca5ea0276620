/*
 * Drives the page dialogs through DialogFixture. A test sets the document text and selection,
 * queues the answers the fixture's prompts give to colour, file and question requests, then runs a
 * frame command with a callback that changes fields by object name before a button closes the
 * dialog. Afterwards it checks the editor's text, caret, selection and undo steps, along with what
 * the prompts and the help launcher recorded. Editor offsets count each line break as the two
 * characters CR LF.
 */
#include "dialogfixture.h"

#include "core/services.h"
#include "dialogs/stylesheetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

// The body, font, rule, metatags, comment and style sheet dialogs, run from the real frame's
// commands on a real document: what they insert, where they leave the caret and selection,
// their previews, Browse and Help.
class TestPageDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void captionsAndHelp_data();
    void captionsAndHelp();
    void cancelLeavesDocument_data();
    void cancelLeavesDocument();

    void bodyDefaultsReplaceSelection();
    void bodyFieldsInPieces();
    void bodyPreviewFollowsColours();
    void bodyBrowseStartsInBackgrounds();
    void bodyBrowseUntitled_data();
    void bodyBrowseUntitled();

    void fontReselectsEnclosedText_data();
    void fontReselectsEnclosedText();
    void fontPreviewFollowsFields();

    void ruleFields();
    void metatags();
    void comment_data();
    void comment();
    void styleSheetAsEdited();
};

// The colour of the preview word that starts at a block's first character.
static QColor wordColor(QTextEdit *preview, const QString &word, bool *underlined)
{
    // Each preview word sits in a block of its own, so a match is a whole-block comparison, and
    // the format of the block's first fragment gives that word's colour and underline.
    for (QTextBlock b = preview->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text() != word)
            continue;
        const QTextCharFormat f = b.begin().fragment().charFormat();
        *underlined = f.fontUnderline();
        return f.foreground().color();
    }
    // When no block matches, the result is an invalid QColor, so the caller's comparison fails and
    // *underlined keeps whatever the caller set.
    return QColor();
}

void TestPageDialogs::captionsAndHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpPage");

    // Each dialog is reached twice, through its button command and its menu command, and both must
    // give the same caption and help page; an empty page marks a dialog without Help.
    QTest::newRow("body button") << "bodybutton"
                                 << "Body"
                                 << "body.htm";
    QTest::newRow("body menu") << "Corpsdudocument1"
                               << "Body"
                               << "body.htm";
    QTest::newRow("font button") << "policebutton"
                                 << "Font"
                                 << "police.htm";
    QTest::newRow("font menu") << "Police2"
                               << "Font"
                               << "police.htm";
    QTest::newRow("rule button") << "hrbutton"
                                 << "Horizontal rule"
                                 << "rule.htm";
    QTest::newRow("rule menu") << "Barrehorizontale1"
                               << "Horizontal rule"
                               << "rule.htm";
    QTest::newRow("metatags button") << "metabutton"
                                     << "Metatags"
                                     << "metas.htm";
    QTest::newRow("metatags menu") << "Metainformations1"
                                   << "Metatags"
                                   << "metas.htm";
    QTest::newRow("comment button") << "commentbutton"
                                    << "Comment"
                                    << "";
    QTest::newRow("comment menu") << "Commentaires1"
                                  << "Comment"
                                  << "";
    QTest::newRow("style sheet button") << "stylebutton"
                                        << "Style sheet sample"
                                        << "css.htm";
    QTest::newRow("style sheet menu") << "Feuilledestyle1"
                                      << "Style sheet sample"
                                      << "css.htm";
}

// Help opens the dialog's own page and leaves the dialog open; the comment dialog has none.
void TestPageDialogs::captionsAndHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, helpPage);
    DialogFixture f;
    f.setText(QStringLiteral("page"), 4);
    bool stillOpen = false;
    QString title;
    // The callback runs while the dialog is open, and the last argument names the button pressed
    // afterwards, here Cancel. Calls that omit it end with the dialog's edits written into the
    // document.
    const QString ran = f.run(
        qPrintable(command),
        [&](QDialog *d) {
            title = d->windowTitle();
            auto *help = d->findChild<QAbstractButton *>(QStringLiteral("helpButton"));
            // The Help button must exist and be visible exactly when a page is expected, so a
            // dialog without one passes only in the comment rows.
            QCOMPARE(help != nullptr && help->isVisible(), !helpPage.isEmpty());
            if (help) {
                help->click();
                // Help must leave the dialog visible and without an Accepted result.
                stillOpen = d->isVisible() && d->result() == 0;
            }
        },
        "cancelButton");
    // A non-empty return is taken as proof that the command opened a dialog at all.
    QVERIFY(!ran.isEmpty());
    QCOMPARE(title, caption);
    if (helpPage.isEmpty()) {
        QVERIFY(f.env.launcher.opened.isEmpty());
    } else {
        // The page is looked up under the resource path with the backslash-separated folder as
        // written, and it must be the only thing launched.
        QCOMPARE(f.env.launcher.opened,
                 QStringList{Services::resourcePath(QStringLiteral("aide\\quillmere\\") + helpPage)});
        QVERIFY(stillOpen);
    }
    QCOMPARE(f.text(), QStringLiteral("page"));
    QCOMPARE(f.prompts.unexpected, 0);
}

void TestPageDialogs::cancelLeavesDocument_data()
{
    QTest::addColumn<QString>("command");
    for (const char *c :
         {"bodybutton", "policebutton", "hrbutton", "metabutton", "commentbutton", "stylebutton"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestPageDialogs::cancelLeavesDocument()
{
    QFETCH(QString, command);
    DialogFixture f;
    // Caret 5 with length 4 selects "this". After Cancel that same selection must remain and the
    // document must not be marked modified.
    f.setText(QStringLiteral("keep this"), 5, 4);
    QVERIFY(!f.run(qPrintable(command), {}, "cancelButton").isEmpty());
    QCOMPARE(f.text(), QStringLiteral("keep this"));
    QCOMPARE(f.ed->selectionText(), QStringLiteral("this"));
    QVERIFY(!f.ed->hasUnsavedChanges());
}

void TestPageDialogs::bodyDefaultsReplaceSelection()
{
    DialogFixture f;
    // With CR LF counted as two characters, "<HTML>" and its break take 8, so start 8 and length 6
    // select exactly "<BODY>", which the default tag then replaces.
    f.setText(QStringLiteral("<HTML>\n<BODY>\n</HTML>"), 8, 6);
    QCOMPARE(f.run("bodybutton"), QStringLiteral("BodyDialog"));
    const QString tag =
        QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                       "ALINK=\"#800080\" VLINK=\"#000080\">");
    QCOMPARE(f.text(), QStringLiteral("<HTML>\n") + tag + QStringLiteral("\n</HTML>"));
    // The caret lands right after the inserted tag, at 8 plus its length, with nothing left
    // selected.
    QCOMPARE(f.ed->caretOffset(), 8 + int(tag.size()));
    QCOMPARE(f.ed->selectionLength(), 0);
}

// Every field reaches the tag; the tag goes in as pieces, each its own undo step.
void TestPageDialogs::bodyFieldsInPieces()
{
    DialogFixture f;
    f.setText(QString());
    // Colour answers are used in click order: the first goes to the text button, the second to the
    // background button.
    f.prompts.colorAnswers << QColor(0x10, 0x20, 0x30) << QColor(0xFF, 0xFF, 0xF0);
    f.run("bodybutton", [](QDialog *d) {
        DialogFixture::field<QAbstractButton>(d, "Memo1")->click(); // text
        DialogFixture::field<QAbstractButton>(d, "Memo4")->click(); // background
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("tiles/paper.png"));
        DialogFixture::field<QCheckBox>(d, "CheckBox1")->setChecked(true);
        // Zero and a negative margin both reach the tag as typed, so neither value is dropped as
        // unset.
        DialogFixture::field<QSpinBox>(d, "SpinEdit1")->setValue(0);
        DialogFixture::field<QSpinBox>(d, "SpinEdit2")->setValue(-4);
    });
    const QString head =
        QStringLiteral("<BODY BGCOLOR=\"#FFFFF0\" BACKGROUND=\"tiles/paper.png\" TEXT=\"#102030\" "
                       "LINK=\"#0000FF\" ALINK=\"#800080\" VLINK=\"#000080");
    // The checked box adds BGPROPERTIES="FIXED" and the spin boxes add TOPMARGIN then LEFTMARGIN,
    // all after the six colour and background attributes.
    QCOMPARE(f.text(), head + QStringLiteral("\" BGPROPERTIES=\"FIXED\" TOPMARGIN=\"0\" LEFTMARGIN=\"-4\">"));
    // The colour dialog opened on black, then on the colour last confirmed in it.
    QCOMPARE(f.prompts.colorRequests, (QList<QColor>{QColor(0, 0, 0), QColor(0x10, 0x20, 0x30)}));
    // One undo takes off only the closing quote and bracket, so the end of the tag went in as a
    // piece of its own.
    f.ed->undo();
    QCOMPARE(f.text(), head + QStringLiteral("\" BGPROPERTIES=\"FIXED\" TOPMARGIN=\"0\" LEFTMARGIN=\"-4"));
    // Three more undo steps strip the optional attributes, leaving the head that stops inside the
    // VLINK value.
    f.ed->undo();
    f.ed->undo();
    f.ed->undo();
    QCOMPARE(f.text(), head);
}

void TestPageDialogs::bodyPreviewFollowsColours()
{
    DialogFixture f;
    // The invalid QColor answers the active-link click, which the dialog treats as cancelled; the
    // other answers give dark red, green and grey.
    f.prompts.colorAnswers << QColor(0xAA, 0x00, 0x00) << QColor() << QColor(0x00, 0x88, 0x00)
                           << QColor(0x33, 0x33, 0x33);
    QList<QPair<QString, QColor>> seen;
    f.run("bodybutton", [&](QDialog *d) {
        auto *preview = DialogFixture::field<QTextEdit>(d, "RichEdit1");
        QVERIFY(preview && preview->isReadOnly());
        // Before any click the defaults show black text and blue, purple and navy links.
        const QStringList words{"Text", "Link", "Active link", "Visited link"};
        const QList<QColor> at{QColor(0, 0, 0), QColor(0, 0, 0xFF), QColor(0x80, 0, 0x80),
                               QColor(0, 0, 0x80)};
        for (int i = 0; i < words.size(); ++i) {
            bool underlined = false;
            QCOMPARE(wordColor(preview, words.at(i), &underlined), at.at(i));
            QCOMPARE(underlined, i > 0);
        }
        QCOMPARE(preview->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        // Each word follows an empty line, which gives the leading break and the blank lines
        // between words.
        QCOMPARE(preview->toPlainText(), QStringLiteral("\nText\n\nLink\n\nActive link\n\nVisited link"));

        // The full selection spans characterCount minus one characters, because Qt also counts the
        // document's final paragraph separator; that is the length checked after recolouring.
        preview->selectAll();
        DialogFixture::field<QAbstractButton>(d, "Memo2")->click(); // link: dark red
        DialogFixture::field<QAbstractButton>(d, "Memo5")->click(); // active link: cancelled
        DialogFixture::field<QAbstractButton>(d, "Memo3")->click(); // visited link: green
        DialogFixture::field<QAbstractButton>(d, "Memo4")->click(); // background: grey
        bool underlined = false;
        QCOMPARE(wordColor(preview, QStringLiteral("Link"), &underlined), QColor(0xAA, 0, 0));
        QVERIFY(underlined);
        // The cancelled colour dialog leaves active links at their default purple.
        QCOMPARE(wordColor(preview, QStringLiteral("Active link"), &underlined), QColor(0x80, 0, 0x80));
        QCOMPARE(wordColor(preview, QStringLiteral("Visited link"), &underlined), QColor(0, 0x88, 0));
        QVERIFY(underlined);
        QCOMPARE(wordColor(preview, QStringLiteral("Text"), &underlined), QColor(0, 0, 0));
        QVERIFY(!underlined);
        QCOMPARE(preview->palette().color(QPalette::Base), QColor(0x33, 0x33, 0x33));
        // Recolouring left the preview's own selection alone.
        QCOMPARE(preview->textCursor().selectedText().size(), preview->document()->characterCount() - 1);
    });
    // The tag carries the grey background, the dark red link and the green visited link, with
    // ALINK still at its default.
    QCOMPARE(f.text(),
             QStringLiteral("<BODY BGCOLOR=\"#333333\" BACKGROUND=\"\" TEXT=\"#000000\" LINK=\"#AA0000\" "
                            "ALINK=\"#800080\" VLINK=\"#008800\">"));
}

void TestPageDialogs::bodyBrowseStartsInBackgrounds()
{
    DialogFixture f;
    const QString page = f.env.writeFile(QStringLiteral("site/pages/index.html"), "<P>x</P>\r\n");
    const QString tile = f.env.writeFile(QStringLiteral("site/images/stone.png"), QByteArray());
    // The page is opened from disk so that it has a file name, and f.ed is repointed at the newly
    // active editor for the checks below.
    QVERIFY(f.frame->openDocument(page));
    f.ed = f.frame->activeDocument()->editor();
    // The first Browse picks the image, and the second gets an empty answer.
    f.prompts.openAnswers << tile << QString();
    f.run("bodybutton", [](QDialog *d) {
        auto *browse = DialogFixture::field<QAbstractButton>(d, "SpeedButton1");
        browse->click();
        // The chosen image is written relative to the page: up one level from site/pages and into
        // images.
        QCOMPARE(DialogFixture::field<QLineEdit>(d, "Edit1")->text(), QStringLiteral("../images/stone.png"));
        browse->click(); // cancelled: the field keeps its path
        QCOMPARE(DialogFixture::field<QLineEdit>(d, "Edit1")->text(), QStringLiteral("../images/stone.png"));
    });
    QVERIFY(f.text().contains(QStringLiteral(" BACKGROUND=\"../images/stone.png\" ")));
    QCOMPARE(f.prompts.openRequests.size(), 2);
    // The first open dialog starts in the environment's images/backgrounds folder, not in the
    // page's own folder.
    QCOMPARE(QDir(f.prompts.openRequests.first().directory).absolutePath(),
             QDir(f.env.path(QStringLiteral("images/backgrounds"))).absolutePath());
    // A page that already has a file name is not asked to be saved first.
    QVERIFY(f.prompts.questions.isEmpty());
}

void TestPageDialogs::bodyBrowseUntitled_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("field");
    QTest::newRow("no") << false << false << "typed";
    QTest::newRow("yes, save as cancelled") << true << false << "typed";
    QTest::newRow("yes, saved") << true << true << "backgrounds/rain.gif";
}

// An untitled document is saved first, or nothing is chosen at all.
void TestPageDialogs::bodyBrowseUntitled()
{
    QFETCH(bool, answerYes);
    QFETCH(bool, saveAs);
    QFETCH(QString, field);
    DialogFixture f;
    QDir(f.env.root()).mkpath(QStringLiteral("site/backgrounds"));
    // One answer per prompt: the save question, the Save As dialog (an empty path when the save is
    // cancelled) and the open dialog.
    f.prompts.questionAnswers << (answerYes ? QMessageBox::Yes : QMessageBox::No);
    f.prompts.saveAnswers << (saveAs ? f.env.path(QStringLiteral("site/new.html")) : QString());
    f.prompts.openAnswers << f.env.path(QStringLiteral("site/backgrounds/rain.gif"));
    f.run("bodybutton", [](QDialog *d) {
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("typed"));
        DialogFixture::field<QAbstractButton>(d, "SpeedButton1")->click();
    });
    // The save question appears in every row, including the one answered No.
    QCOMPARE(
        f.prompts.questions,
        QStringList{
            "You need save your file a first time before you can assign other files to it. Save it now?"});
    // The open dialog comes up only after the save succeeds.
    QCOMPARE(f.prompts.openRequests.size(), saveAs ? 1 : 0);
    // Otherwise the typed text stays. After saving as site/new.html, the picked image becomes
    // backgrounds/rain.gif, relative to that new file.
    QVERIFY(f.text().contains(QStringLiteral(" BACKGROUND=\"") + field + QStringLiteral("\" ")));
}

void TestPageDialogs::fontReselectsEnclosedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("result");

    QTest::newRow("word") << "say hello now" << 4 << 5
                          << "say <FONT COLOR=\"#000000\" SIZE=3 FACE=\"Arial\">hello</FONT> now";
    // Offset 1 and length 7 select "ne", the two-character CR LF and "two": 2 + 2 + 3 = 7.
    QTest::newRow("across a line break")
        << "one\ntwo three" << 1 << 7
        << "o<FONT COLOR=\"#000000\" SIZE=3 FACE=\"Arial\">ne\ntwo</FONT> three";
    QTest::newRow("nothing selected")
        << "ab" << 1 << 0 << "a<FONT COLOR=\"#000000\" SIZE=3 FACE=\"Arial\"></FONT>b";
}

// The enclosed text is selected again inside the element, line break included; with nothing
// selected the caret stands before "</FONT>".
void TestPageDialogs::fontReselectsEnclosedText()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, result);
    DialogFixture f;
    f.setText(text, start, length);
    const QString selected = f.ed->selectionText();
    // Size 3 is set explicitly so that the expected open tag is fixed.
    QCOMPARE(f.run("policebutton",
                   [](QDialog *d) { DialogFixture::field<QSpinBox>(d, "SpinEdit1")->setValue(3); }),
             QStringLiteral("FontDialog"));
    QCOMPARE(f.text(), result);
    QCOMPARE(f.ed->selectionText(), selected);
    // The open tag is 42 characters long, so in the word row the caret stands at 4 + 42 = 46, at
    // the start of the reselected "hello".
    const int open = int(QStringLiteral("<FONT COLOR=\"#000000\" SIZE=3 FACE=\"Arial\">").size());
    QCOMPARE(f.ed->caretOffset(), start + open);
    QCOMPARE(f.ed->selectionLength(), int(selected.size()));
}

void TestPageDialogs::fontPreviewFollowsFields()
{
    DialogFixture f;
    f.setText(QStringLiteral("x"), 0, 1);
    f.prompts.colorAnswers << QColor(0x00, 0x80, 0x80);
    f.run("policebutton", [](QDialog *d) {
        auto *preview = DialogFixture::field<QLabel>(d, "Memo1");
        auto *size = DialogFixture::field<QSpinBox>(d, "SpinEdit1");
        auto *face = DialogFixture::field<QComboBox>(d, "ComboBox1");
        QVERIFY(preview && size && face);
        // The sample starts with a line break and shows one upper and lower case pair per letter.
        QCOMPARE(preview->text(), QStringLiteral("\nAaFfKkQqTtWw"));
        QCOMPARE(face->currentText(), QStringLiteral("Arial"));
        QVERIFY(face->isEditable());
        QCOMPARE(preview->font().family(), QStringLiteral("Arial"));
        QCOMPARE(preview->font().pointSize(), 8);
        QCOMPARE(size->minimum(), 1);
        QCOMPARE(size->maximum(), 7);
        const QSize before = d->size();

        // Sizes 6 and 7 show as 24 and 36 points in the preview.
        size->setValue(6);
        QCOMPARE(preview->font().pointSize(), 24);
        size->setValue(7);
        QCOMPARE(preview->font().pointSize(), 36);
        face->setFocus();
        face->lineEdit()->selectAll();
        // Typing a face into the editable combo updates the preview at once, without picking a
        // list item.
        QTest::keyClicks(face->lineEdit(), QStringLiteral("Courier New"));
        QCOMPARE(preview->font().family(), QStringLiteral("Courier New"));
        // The face list may hold only one entry, so picking from the list is tried only when a
        // second entry exists.
        if (face->count() > 1) {
            face->setCurrentIndex(1);
            QCOMPARE(preview->font().family(), face->itemText(1));
            face->setEditText(QStringLiteral("Verdana"));
        }
        DialogFixture::field<QAbstractButton>(d, "Memo2")->click();
        // The teal answer recolours the sample text, while its background stays white.
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(d->size(), before); // room enough for the largest sample
    });
    // Only the colour and size are checked, because the face depends on whether the branch above
    // ran.
    QVERIFY2(f.text().startsWith(QStringLiteral("<FONT COLOR=\"#008080\" SIZE=7 FACE=\"")),
             qPrintable(f.text()));
}

void TestPageDialogs::ruleFields()
{
    DialogFixture f;
    f.setText(QStringLiteral("ab"), 1);
    f.prompts.colorAnswers << QColor(0x80, 0x80, 0x80);
    f.run("hrbutton", [](QDialog *d) {
        auto *thickness = DialogFixture::field<QSpinBox>(d, "SpinEdit1");
        auto *width = DialogFixture::field<QSpinBox>(d, "SpinEdit2");
        QCOMPARE(thickness->value(), 1);
        QCOMPARE(width->value(), 100);
        QVERIFY(DialogFixture::field<QCheckBox>(d, "CheckBox1")->isChecked());
        thickness->setValue(11); // beyond the range: kept at 10
        width->setValue(40);
        DialogFixture::field<QAbstractButton>(d, "Memo1")->click();
        // Unchecking CheckBox1 is what adds NOSHADE to the tag.
        DialogFixture::field<QCheckBox>(d, "CheckBox1")->setChecked(false);
    });
    // The width goes in with a percent sign, and the thickness appears as the 10 it was kept at,
    // written as lower-case size.
    QCOMPARE(f.text(), QStringLiteral("a<HR WIDTH=40% size=10 COLOR=\"#808080\" NOSHADE>b"));
    QCOMPARE(f.ed->caretOffset(), int(f.text().size()) - 1);
    // A single undo removes just the closing bracket, so the rule tag also ends as a piece of its
    // own.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("a<HR WIDTH=40% size=10 COLOR=\"#808080\" NOSHADEb"));
}

void TestPageDialogs::metatags()
{
    DialogFixture f;
    f.setText(QStringLiteral("<HEAD>\n</HEAD>"), 8);
    f.run("metabutton", [](QDialog *d) {
        // Quotes in a field become &quot;, but the ampersand is kept as typed.
        DialogFixture::field<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Bread & \"cakes\""));
        DialogFixture::field<QLineEdit>(d, "Edit3")->setText(QStringLiteral("Ann"));
    });
    // The keywords tag is written even when its content is empty.
    QCOMPARE(f.text(),
             QStringLiteral("<HEAD>\n<META NAME=\"Description\" CONTENT=\"Bread & &quot;cakes&quot;\">\n"
                            "<META NAME=\"Keywords\" CONTENT=\"\">\n"
                            "<META NAME=\"Author\" CONTENT=\"Ann\">\n</HEAD>"));
    QCOMPARE(f.ed->caretLine(), 4);
    QCOMPARE(f.ed->caretColumn(), 0);
    // Unlike the body and rule tags, all three meta lines are removed with one undo.
    f.ed->undo();
    QCOMPARE(f.text(), QStringLiteral("<HEAD>\n</HEAD>"));
}

void TestPageDialogs::comment_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // An empty comment still gets a space on each side, giving two spaces between the markers.
    QTest::newRow("empty") << ""
                           << "[<!--  -->]";
    QTest::newRow("lines kept, dashes unchecked") << "first\n\n-- last"
                                                  << "[<!-- first\n\n-- last -->]";
    QTest::newRow("no-break spaces kept") << "10\u00a0km\n\u00a0"
                                          << "[<!-- 10\u00a0km\n\u00a0 -->]";
}

void TestPageDialogs::comment()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    DialogFixture f;
    // The three letters "old" are selected, so the comment replaces them inside the brackets.
    f.setText(QStringLiteral("[old]"), 1, 3);
    QCOMPARE(f.run("commentbutton",
                   [&](QDialog *d) {
                       auto *memo = DialogFixture::field<QPlainTextEdit>(d, "Memo1");
                       QVERIFY(memo->toPlainText().isEmpty());
                       memo->setFocus();
                       for (QChar c : typed) {
                           if (c == QLatin1Char('\n'))
                               QTest::keyClick(memo, Qt::Key_Return); // a line break, not OK
                           else
                               QTest::keyClicks(memo, QString(c));
                       }
                       QVERIFY(d->isVisible());
                   }),
             QStringLiteral("CommentDialog"));
    QCOMPARE(f.text(), result);
    // Every line feed in the buffer follows a carriage return, so the typed breaks are stored as
    // CR LF.
    QVERIFY(!f.ed->wholeText().contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
}

void TestPageDialogs::styleSheetAsEdited()
{
    DialogFixture f;
    f.setText(QStringLiteral("<HEAD></HEAD>"), 6);
    // Run with no callback, the sample goes in unchanged at offset 6, between the tags, and the
    // caret ends after it.
    f.run("stylebutton");
    QCOMPARE(f.ed->wholeText(), QStringLiteral("<HEAD>") + styleSheetSample() + QStringLiteral("</HEAD>"));
    QCOMPARE(f.ed->caretOffset(), int((QStringLiteral("<HEAD>") + styleSheetSample()).size()));

    f.setText(QString());
    // The menu command runs on an emptied document: the memo is editable, and its text, not the
    // sample, is what gets inserted.
    f.run("Feuilledestyle1", [](QDialog *d) {
        auto *memo = DialogFixture::field<QPlainTextEdit>(d, "Memo1");
        QVERIFY(!memo->isReadOnly());
        memo->setPlainText(QStringLiteral("<STYLE>\n\tp { color: navy; }\n</STYLE>"));
        // A no-break space typed into the sample stays one.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("\u00a0"));
    });
    // Line breaks become CR LF and the tab is kept.
    QCOMPARE(f.ed->wholeText(), QStringLiteral("<STYLE>\r\n\tp { color: navy; }\r\n</STYLE>\u00a0"));
}

// The dialogs are widgets, so this test needs the application object that QTEST_MAIN creates.
QTEST_MAIN(TestPageDialogs)
#include "tst_pagedialogs.moc"
