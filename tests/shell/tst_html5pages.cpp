/*
 * Drives a fresh dialog fixture's frame and document with HTML5 and classic pages, where the kind
 * follows the page's first line. Tests edit the text through the editor and then check the kind
 * shown in a status-bar label and the markup that toolbar and menu commands insert. They also
 * check that commands with no HTML5 element are disabled with an explaining tip, and what style
 * and body markup the body dialog writes. Others check the preference behind "New (standard)", the
 * encoding a new page is saved in, and which entries the completion lists offer for each kind.
 */
#include "core/commands.h"
#include "dialogfixture.h"
#include "document/completion.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "settings/useroptions.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include <memory>

// The frame with an HTML5 page and a classic page: the kind shown, the markup the toolbar
// commands and the body dialog write, the commands HTML5 has no element for, and what
// "New (standard)" gives.
class TestHtml5Pages : public QObject
{
    Q_OBJECT

  private:
    // A new fixture is made in init() and dropped in cleanup(), so each test starts with its own
    // frame and document.
    std::unique_ptr<DialogFixture> fx;

    // Returns the text of the status bar's page-kind label. If the label is missing it returns
    // "(no label)", so a compare fails with a readable value instead of dereferencing null.
    QString kindShown() const
    {
        auto *label = fx->frame->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPageKind"));
        return label ? label->text() : QStringLiteral("(no label)");
    }
    QAction *action(const char *name) const { return fx->frame->action(QLatin1String(name)); }

  private slots:
    void init() { fx = std::make_unique<DialogFixture>(); }
    void cleanup() { fx.reset(); }

    void kindFollowsTheFirstLine();
    void tagCommands_data();
    void tagCommands();
    void commandsWithoutHtml5ElementExplainThemselves();
    void bodyDialogKeepsOneStyleElement();
    void newStandardFollowsThePreference();
    void newPageIsSavedInTheEncodingItDeclares_data();
    void newPageIsSavedInTheEncodingItDeclares();
    void completionListsFollowTheKind();
    void preferenceIsChosenInPreferences();
};

void TestHtml5Pages::kindFollowsTheFirstLine()
{
    fx->doc->startWithStandardText(PageKind::Classic);
    QCOMPARE(kindShown(), QStringLiteral("Classic"));
    fx->ed->setCaretOffset(0);
    fx->ed->replaceSelection(QStringLiteral("<!DOCTYPE html>\r\n"));
    QCOMPARE(kindShown(), QStringLiteral("HTML5"));

    // Typing into the doctype changes the kind at once; undoing brings it back.
    fx->ed->setCaretOffset(14);
    fx->ed->replaceSelection(QStringLiteral("x"));
    QCOMPARE(kindShown(), QStringLiteral("Classic"));
    fx->ed->undo();
    QCOMPARE(kindShown(), QStringLiteral("HTML5"));

    // An edit far from the start keeps the kind.
    fx->ed->setCaretOffset(fx->ed->textLength());
    fx->ed->replaceSelection(QStringLiteral("<p>more</p>"));
    QCOMPARE(kindShown(), QStringLiteral("HTML5"));

    // A second document shows its own kind; going back shows the first one's again.
    DocumentWindow *first = fx->doc;
    DocumentWindow *second = fx->frame->newDocument();
    // Activation of the new window is polled; the label must then follow whichever window is
    // active.
    QTRY_COMPARE(fx->frame->activeDocument(), second);
    QCOMPARE(kindShown(), QStringLiteral("Classic"));
    fx->frame->activateDocument(first);
    QTRY_COMPARE(kindShown(), QStringLiteral("HTML5"));
}

void TestHtml5Pages::tagCommands_data()
{
    QTest::addColumn<bool>("html5");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("written"); // around or in place of the selected "x"

    QTest::newRow("bold, html5") << true << "grasbutton" << "<b>x</b>";
    QTest::newRow("bold, classic") << false << "grasbutton" << "<B>x</B>";
    QTest::newRow("strike, html5") << true << "strikebutton" << "<s>x</s>";
    QTest::newRow("centre, html5") << true << "centerbutton" << "<div style=\"text-align: center\">x</div>";
    QTest::newRow("centre, classic") << false << "centerbutton" << "<CENTER>x</CENTER>";
    QTest::newRow("align right menu item, html5")
        << true << "Alignerdroite1" << "<div style=\"text-align: right\">x</div>";
    QTest::newRow("size +2, html5") << true << "Grandeur2" << "<span style=\"font-size: x-large\">x</span>";
    QTest::newRow("size -5, html5") << true << "Grandeur55" << "<span style=\"font-size: x-small\">x</span>";
    QTest::newRow("size +2, classic") << false << "Grandeur2" << "<FONT SIZE=\"+2\">x</FONT>";
    QTest::newRow("heading, html5") << true << "H31" << "<h3>x</h3>";
    QTest::newRow("cell, html5") << true << "TDbutton" << "<td>x</td>";
    QTest::newRow("paragraph, html5") << true << "prbutton" << "<p>";
    QTest::newRow("definition, html5") << true << "dtbutton" << "<dt>x<dd>";
    QTest::newRow("definition, classic") << false << "dtbutton" << "<DT>x<DD>";
}

void TestHtml5Pages::tagCommands()
{
    QFETCH(bool, html5);
    QFETCH(QString, command);
    QFETCH(QString, written);
    const QString start = html5 ? QStringLiteral("<!DOCTYPE html>\n") : QStringLiteral("<HTML>\n");
    // For "<HTML>\n" (7 characters) the stored break is CR LF, so "x" sits at offset 8 and the
    // selection covers only it.
    fx->setText(start + QStringLiteral("x"), int(start.size()) + 1, 1); // "\n" is two characters
    fx->trigger(command.toLatin1().constData());
    QCOMPARE(fx->text(), start + written);
}

void TestHtml5Pages::commandsWithoutHtml5ElementExplainThemselves()
{
    // The same twelve commands are checked on a classic page, on an HTML5 page and on a classic
    // page again. Their classic status tips are kept so the return to classic can be compared.
    const char *const commands[] = {"blinkbutton", "Clignotant1", "java2button", "Appletjava1", "javabutton",
                                    "Appletjavaprdfini1", "cadrebutton", "Frameset1", "framesrcbutton",
                                    "Cadre1", "Cadres3", "Modles2"};
    QHash<QString, QString> classicTips;
    for (const char *name : commands) {
        QVERIFY2(action(name), name);
        QVERIFY2(action(name)->isEnabled(), name);
        classicTips.insert(QLatin1String(name), action(name)->statusTip());
    }

    // Offset 20 is the end of the text once its break is CR LF: 15 for the doctype, 2 for the
    // break and 3 for "<p>". The lower-case doctype must count as HTML5 too.
    fx->setText(QStringLiteral("<!doctype html>\n<p>"), 20);
    fx->ed->replaceSelection(QStringLiteral("x")); // the window shows its state after an edit
    for (const char *name : commands) {
        QAction *a = action(name);
        QVERIFY2(!a->isEnabled(), name);
        QVERIFY2(a->toolTip().contains(QLatin1String("HTML5")), name);
        QCOMPARE(a->statusTip(), a->toolTip());
    }
    // Two of the tips must name the HTML5 replacement they point to.
    QVERIFY(action("cadrebutton")->toolTip().contains(QLatin1String("<iframe>")));
    QVERIFY(action("blinkbutton")->toolTip().contains(QLatin1String("CSS animation")));
    // Triggered anyway (a shortcut, a script), a disabled command writes nothing.
    action("blinkbutton")->trigger();
    // QAction::trigger does nothing on a disabled action, so only the "x" typed above remains.
    QCOMPARE(fx->text(), QStringLiteral("<!doctype html>\n<p>x"));

    // Back to a classic page: on again, with their own texts.
    fx->setText(QStringLiteral("<HTML>"));
    fx->ed->replaceSelection(QStringLiteral("x"));
    for (const char *name : commands) {
        QVERIFY2(action(name)->isEnabled(), name);
        QCOMPARE(action(name)->statusTip(), classicTips.value(QLatin1String(name)));
    }
}

void TestHtml5Pages::bodyDialogKeepsOneStyleElement()
{
    const QString head = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>t</title>\n</head>\n");
    fx->setText(head, int(head.size() + head.count(QLatin1Char('\n')))); // the caret at the end, after CR LF breaks
    // Opens the body dialog through its command; run returns the object name of the dialog it
    // handled.
    QCOMPARE(fx->run("bodybutton"), QStringLiteral("BodyDialog"));
    const QString rules = QStringLiteral("<style>\n  a:link { color: #0000FF; }\n  a:visited { color: #000080; }\n"
                                         "  a:active { color: #800080; }\n</style>\n");
    const QString body = QStringLiteral("<body style=\"background-color: #FFFFFF; color: #000000\">");
    // The first run writes a style element holding the link colour rules just before "</head>",
    // and the body tag with the default colours at the caret.
    QCOMPARE(fx->text(), QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>t</title>\n") + rules +
                             QStringLiteral("</head>\n") + body);
    // The caret stays after the body tag.
    QCOMPARE(fx->ed->caretOffset(), fx->ed->textLength());

    // Again, with other colours: the same rules change in place, no second style element.
    fx->ed->replaceSelection(QStringLiteral("\r\n"));
    // The colour answer queued here is the one taken when the link colour's swatch is clicked, so
    // the link rule must read #112233.
    fx->env.prompts.colorAnswers << QColor(0x11, 0x22, 0x33);
    fx->run("bodybutton", [](QDialog *d) {
        DialogDriver::click(d, "Memo2"); // the link colour's swatch
    });
    const QString text = fx->text();
    // Exactly one style element and one link rule must remain, now carrying the new colour.
    QCOMPARE(text.count(QLatin1String("<style>")), 1);
    QCOMPARE(text.count(QLatin1String("a:link")), 1);
    QVERIFY2(text.contains(QLatin1String("a:link { color: #112233; }")), qPrintable(text));
}

void TestHtml5Pages::newStandardFollowsThePreference()
{
    // With the option at its starting value, "New (standard)" opens a classic page.
    fx->trigger(Cmd::NewStandard);
    QTRY_VERIFY(fx->frame->activeDocument() != fx->doc);
    DocumentWindow *classic = fx->frame->activeDocument();
    QCOMPARE(classic->editor()->wholeText(), DocumentWindow::standardText(PageKind::Classic));
    QCOMPARE(classic->pageKind(), PageKind::Classic);

    UserOptions::write(UserOptions::StandardNewDocument, QStringLiteral("html5"));
    fx->trigger(Cmd::NewStandard);
    QTRY_VERIFY(fx->frame->activeDocument() != classic);
    DocumentWindow *modern = fx->frame->activeDocument();
    QVERIFY(modern->editor()->wholeText().startsWith(QLatin1String("<!DOCTYPE html>\r\n<html lang=\"en\">")));
    QCOMPARE(modern->pageKind(), PageKind::Html5);
    // The HTML5 standard text must arrive as the window's starting state, unmodified and with
    // nothing to undo.
    QVERIFY(!modern->editor()->hasUnsavedChanges());
    QVERIFY(!modern->editor()->canUndo());
    QTRY_COMPARE(kindShown(), QStringLiteral("HTML5"));
}

void TestHtml5Pages::newPageIsSavedInTheEncodingItDeclares_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("accent");
    QTest::addColumn<bool>("typed"); // the page typed in, not the standard text
    // An HTML5 page declares UTF-8: a typed "é" must reach the disk as the browsers will read it.
    QTest::newRow("html5") << PageKind::Html5 << TextEncoding::Utf8 << QByteArray("<p>\xc3\xa9</p>") << false;
    // A classic page saves in Windows-1252, where the same "é" is the single byte this row
    // expects.
    QTest::newRow("classic") << PageKind::Classic << TextEncoding::Windows1252 << QByteArray("<P>\xe9</P>")
                             << false;
    QTest::newRow("html5 typed in") << PageKind::Html5 << TextEncoding::Utf8 << QByteArray("<p>\xc3\xa9</p>")
                                    << true;
}

void TestHtml5Pages::newPageIsSavedInTheEncodingItDeclares()
{
    QFETCH(PageKind, kind);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, accent);
    QFETCH(bool, typed);
    // The typed row builds an HTML5 page by hand with a UTF-8 meta declaration, so its encoding is
    // checked only after the save.
    if (typed)
        fx->setText(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"), 0);
    else
        fx->doc->startWithStandardText(kind);
    if (!typed)
        QCOMPARE(fx->doc->format().encoding, encoding);
    fx->ed->setCaretOffset(fx->ed->textLength());
    // Every row receives the same "é", built from its UTF-8 bytes; only the case of the paragraph
    // tag follows the kind.
    fx->ed->replaceSelection(
        QString::fromUtf8(kind == PageKind::Html5 ? "<p>\xc3\xa9</p>" : "<P>\xc3\xa9</P>"));
    const QString path = fx->env.path(QStringLiteral("new.html"));
    // The queued answer is the path that Save As receives.
    fx->env.prompts.saveAnswers << path;
    QVERIFY(fx->doc->saveAs());
    // The file must end with the accent in the declared encoding, and the document's format must
    // still report that encoding after the save.
    QVERIFY(fx->env.readFile(path).endsWith(accent));
    QCOMPARE(fx->doc->format().encoding, encoding);
}

void TestHtml5Pages::completionListsFollowTheKind()
{
    // The lists themselves: lower-case living-standard names in HTML5 pages, no obsolete ones.
    const QStringList tags = CodeCompletion::tagEntries(PageKind::Html5);
    for (const char *name : {"section", "nav", "article", "main", "header", "footer", "figure", "picture",
                             "source", "video", "audio", "canvas", "template", "dialog", "details", "summary",
                             "time", "mark", "svg"})
        QVERIFY2(tags.contains(QLatin1String(name)), name);
    for (const QString &tag : tags)
        QCOMPARE(tag, tag.toLower());
    for (const char *name : {"font", "center", "applet", "frameset", "blink"})
        QVERIFY2(!tags.contains(QLatin1String(name)), name);
    const QStringList closing = CodeCompletion::closingTagEntries(PageKind::Html5);
    // Closing entries end with '>': video has one, while source has none.
    QVERIFY(closing.contains(QLatin1String("video>")));
    QVERIFY(!closing.contains(QLatin1String("source>")));
    const QStringList attributes = CodeCompletion::attributeEntries(PageKind::Html5);
    QVERIFY(attributes.contains(QLatin1String("data-")));
    QVERIFY(attributes.contains(QLatin1String("aria-")));
    QVERIFY(attributes.contains(QLatin1String("controls ")));
    QVERIFY(!attributes.contains(QLatin1String("bgcolor=\"\"")));
    // With no kind given, tagEntries returns the classic list, which keeps the upper-case FONT.
    QCOMPARE(CodeCompletion::tagEntries(), CodeCompletion::tagEntries(PageKind::Classic));
    QVERIFY(CodeCompletion::tagEntries().contains(QLatin1String("FONT")));

    // In the window: the lists refill when the page's kind changes, and a prefix leaves the
    // caret after it for the rest of the name.
    fx->setText(QStringLiteral("<!DOCTYPE html>\n<p "), 21);
    QListWidget *list = fx->doc->completion()->attributeList();
    // Ctrl+A in the editor opens the attribute list for the tag before the caret.
    QTest::keyClick(fx->ed, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(list->isVisible());
    QVERIFY(!list->findItems(QStringLiteral("aria-"), Qt::MatchExactly).isEmpty());
    list->setCurrentItem(list->findItems(QStringLiteral("data-"), Qt::MatchExactly).constFirst());
    // Return inserts the chosen "data-" prefix and must leave the caret right after it, ready for
    // the rest of the name.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(fx->text(), QStringLiteral("<!DOCTYPE html>\n<p data-"));
    QCOMPARE(fx->ed->caretOffset(), fx->ed->textLength());

    // On a classic page the same list widget refills with upper-case classic attributes and no
    // data- prefix; Escape closes it again.
    fx->setText(QStringLiteral("<HTML>\n<P "), 11);
    QTest::keyClick(fx->ed, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(list->isVisible());
    QVERIFY(list->findItems(QStringLiteral("data-"), Qt::MatchExactly).isEmpty());
    QVERIFY(!list->findItems(QStringLiteral("BGCOLOR=\"\""), Qt::MatchExactly).isEmpty());
    QTest::keyClick(list, Qt::Key_Escape);
}

void TestHtml5Pages::preferenceIsChosenInPreferences()
{
    // The option starts as "classic", which the combo box shows as "Classic".
    QCOMPARE(UserOptions::read(UserOptions::StandardNewDocument), QStringLiteral("classic"));
    // run's third argument names the button that closes the dialog. Closed with BitBtn5, the HTML5
    // choice must be written as "html5".
    QCOMPARE(fx->run(Cmd::Preferences, [](QDialog *d) {
        auto *box = DialogDriver::field<QComboBox>(d, "StandardDocumentKind");
        QCOMPARE(box->currentText(), QStringLiteral("Classic"));
        box->setCurrentIndex(box->findText(QStringLiteral("HTML5")));
    }, "BitBtn5"),
             QStringLiteral("PreferencesDialog"));
    QCOMPARE(UserOptions::read(UserOptions::StandardNewDocument), QStringLiteral("html5"));
    // Cancelled, nothing changes.
    fx->run(Cmd::Preferences, [](QDialog *d) {
        DialogDriver::field<QComboBox>(d, "StandardDocumentKind")->setCurrentIndex(0);
    }, "BitBtn6");
    QCOMPARE(UserOptions::read(UserOptions::StandardNewDocument), QStringLiteral("html5"));
}

QTEST_MAIN(TestHtml5Pages)
#include "tst_html5pages.moc"
