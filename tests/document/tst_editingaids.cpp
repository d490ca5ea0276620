/*
 * Checks a document window's editing aids through a DocFixture that builds a real frame, with a
 * fresh fixture made in init and dropped in cleanup for every test function. Small helpers wrap
 * the window's and the frame's actions, raw Scintilla messages, and character offsets counted in
 * the raw CR LF text. Many features are driven once by their shortcut through QTest::keyClick and
 * once by triggering the action directly, so both routes are covered. Checks on tag marks use
 * QTRY_VERIFY, which polls until the marks appear.
 */
#include "core/commands.h"
#include "document/documentwindow.h"
#include "document/gotolinedialog.h"
#include "document/sourceeditor.h"
#include "document/tagmarks.h"
#include "framefixture.h"
#include "settings/useroptions.h"
#include "shell/mainframe.h"

#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using SB = QsciScintillaBase;

// The editing aids of a document window, driven through the real frame: line numbers, go to
// line, matching tags, folds, comments, block indentation, zoom, blanks and auto-close.
class TestEditingAids : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocFixture> fx;

    SourceEditor *ed() const { return fx->ed; }
    // Fails the test with the action's name as the message when the window has no such action.
    void docAction(const char *name) const
    {
        QAction *a = fx->doc->action(name);
        QVERIFY2(a, name);
        a->trigger();
    }
    QAction *frameAction(const char *name) const { return fx->frame->action(QLatin1String(name)); }
    // Sends a raw Scintilla message to the editor; both parameters default to zero for queries
    // that take none.
    long sci(unsigned msg, unsigned long w = 0, long l = 0) const { return ed()->SendScintilla(msg, w, l); }
    // The offset of the n-th occurrence (from 0) of what in the text, CR LF breaks counted.
    int offsetOf(const QString &what, int n = 0) const
    {
        // The search starts at -1 + 1 = 0, and each later pass starts one past the previous hit,
        // so overlapping hits count: the second "aa" in "aaa" is found at 1.
        int at = -1;
        for (int i = 0; i <= n; ++i)
            at = fx->rawText().indexOf(what, at + 1);
        return at;
    }
    bool marked(int indicator, int offset) const
    {
        // charToPos turns the character offset into an editor position before the query; any
        // nonzero indicator value counts as marked.
        return sci(SB::SCI_INDICATORVALUEAT, indicator, ed()->charToPos(offset)) != 0;
    }

  private slots:
    void init() { fx = std::make_unique<DocFixture>(); }
    void cleanup() { fx.reset(); }

    void lineNumbersGrowAndAreRemembered()
    {
        // Line numbers are on by default, and margin 0 holds them.
        QVERIFY(frameAction(Cmd::ShowLineNumbers)->isChecked());
        fx->setText(QStringLiteral("a\n").repeated(50));
        const int narrow = ed()->marginWidth(0);
        QVERIFY(narrow > 0);
        // 120000 lines need six digits against two for 50, so the margin must widen.
        fx->setText(QStringLiteral("a\n").repeated(120000));
        QVERIFY(ed()->marginWidth(0) > narrow);

        frameAction(Cmd::ShowLineNumbers)->trigger();
        QCOMPARE(ed()->marginWidth(0), 0);
        QVERIFY(!UserOptions::read(UserOptions::LineNumbers));
        // The restarted frame reads the stored option, so both its action and a new document's
        // margin show the choice.
        fx->restart();
        QVERIFY(!fx->frame->action(QLatin1String(Cmd::ShowLineNumbers))->isChecked());
        QCOMPARE(fx->frame->newDocument()->editor()->marginWidth(0), 0);
    }

    void goToLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("offset"); // -1: refused, the caret stays
        QTest::newRow("line start") << 2 << 1 << 4;
        QTest::newRow("line and column") << 3 << 3 << 10;
        QTest::newRow("column past the end stops at the end") << 2 << 40 << 6;
        QTest::newRow("accented text counts characters") << 4 << 3 << 16;
        // The empty line after the final break starts at 14 + 3 + 2 = 19.
        QTest::newRow("last line") << 5 << 1 << 19;
        QTest::newRow("no line 0") << 0 << 1 << -1;
        QTest::newRow("beyond the last line") << 6 << 1 << -1;
    }
    void goToLine()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, offset);
        // The caret starts at offset 1, so a refused jump can be seen by the caret staying there.
        fx->setText(QStringLiteral("ab\ncd\nefgh\n\u00e9\u00e8x\n"), 1);
        QCOMPARE(ed()->goToLine(line, column), offset >= 0);
        QCOMPARE(ed()->caretOffset(), offset >= 0 ? offset : 1);
    }

    void goToLineDialogParses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        // The second argument to parse is the last line, 20; a line of 0 means the text was
        // rejected, and the column defaults to 1.
        QTest::newRow("line") << "12" << 12 << 1;
        QTest::newRow("line:column") << " 3 : 7 " << 3 << 7;
        QTest::newRow("last line") << "20" << 20 << 1;
        QTest::newRow("past the last line") << "21" << 0 << 1;
        QTest::newRow("zero") << "0" << 0 << 1;
        QTest::newRow("column zero") << "2:0" << 0 << 1;
        QTest::newRow("negative") << "-3" << 0 << 1;
        QTest::newRow("words") << "line 3" << 0 << 1;
        QTest::newRow("empty") << "" << 0 << 1;
        QTest::newRow("huge number") << "99999999999" << 0 << 1;
    }
    void goToLineDialogParses()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, column);
        const GoToLineDialog::Target t = GoToLineDialog::parse(text, 20);
        QCOMPARE(t.line, line);
        // A rejected target's column is left unchecked.
        if (line > 0)
            QCOMPARE(t.column, column);
    }

    void goToLineThroughItsDialog()
    {
        QString lines;
        for (int i = 1; i <= 400; ++i)
            lines += QStringLiteral("line %1\n").arg(i);
        fx->setText(lines);
        bool okEnabledForBadText = true;
        // When the dialog opens, this answer types 999, past the 400 lines, and records whether
        // target() accepted it. It then types 300:3 and accepts.
        fx->env.prompts.dialogAnswers << [&](QDialog *d) {
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("linenumber"));
            edit->setText(QStringLiteral("999"));
            okEnabledForBadText = static_cast<GoToLineDialog *>(d)->target().line > 0;
            edit->setText(QStringLiteral("300:3"));
            return int(QDialog::Accepted);
        };
        QTest::keyClick(ed(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(fx->env.prompts.dialogs, QStringList{QStringLiteral("GoToLineDialog")});
        QVERIFY(!okEnabledForBadText);
        QCOMPARE(ed()->caretLine(), 299);
        QCOMPARE(ed()->caretColumn(), 2);
        // The target line must lie within the lines on screen, so the jump also scrolled the view.
        const long first = sci(SB::SCI_GETFIRSTVISIBLELINE);
        QVERIFY(first <= 299 && 299 < first + sci(SB::SCI_LINESONSCREEN));
    }

    void matchingTagJumpsBothWays()
    {
        fx->setText(QStringLiteral("<div>\n  <p>xyz</p>\n</div>"), 0);
        // Ctrl+M from the "<div>" at offset 0 goes to the start of its closing tag, and a second
        // press comes back.
        QTest::keyClick(ed(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(ed()->caretOffset(), offsetOf(QStringLiteral("</div>")));
        QTest::keyClick(ed(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(ed()->caretOffset(), 0);
        // Nowhere to go from text: the caret stays.
        ed()->setCaretOffset(offsetOf(QStringLiteral("y")));
        docAction(Cmd::GoToMatchingTag);
        QCOMPARE(ed()->caretOffset(), offsetOf(QStringLiteral("y")));
    }

    void selectElementGrowsOutwards()
    {
        fx->setText(QStringLiteral("<ul>\n<li><b>x</b> y</li>\n</ul>"), 0);
        ed()->setCaretOffset(offsetOf(QStringLiteral("x")));
        // Ctrl+Shift+M selects the innermost element around the caret, and each further use
        // selects the element enclosing the current selection.
        QTest::keyClick(ed(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ed()->selectedText(), QStringLiteral("<b>x</b>"));
        docAction(Cmd::SelectElement);
        QCOMPARE(ed()->selectedText(), QStringLiteral("<li><b>x</b> y</li>"));
        docAction(Cmd::SelectElement);
        QCOMPARE(ed()->selectedText(), fx->rawText());
        // The outermost stays as it is.
        docAction(Cmd::SelectElement);
        QCOMPARE(ed()->selectedText(), fx->rawText());
        // From a tag, its own element.
        ed()->setCaretOffset(offsetOf(QStringLiteral("</li>")) + 2);
        docAction(Cmd::SelectElement);
        QCOMPARE(ed()->selectedText(), QStringLiteral("<li><b>x</b> y</li>"));
    }

    void tagsAreMarkedAfterTheCaretMoves()
    {
        // PairIndicator marks both tags of a matched pair, and LoneIndicator marks a tag with no
        // partner, such as the unclosed "<span>" here.
        const int pair = TagMarks::PairIndicator, lone = TagMarks::LoneIndicator;
        fx->setText(QStringLiteral("<div><p>xxx</p><span>yyy</div>"));
        ed()->setCaretOffset(offsetOf(QStringLiteral("<p>")) + 1);
        QTRY_VERIFY(marked(pair, offsetOf(QStringLiteral("<p>"))));
        // The "+ 3" is the closing "</p>" tag's ">", so the mark spans the whole tag.
        QVERIFY(marked(pair, offsetOf(QStringLiteral("</p>")) + 3));
        QVERIFY(!marked(pair, 0));
        // The element's content and its enclosing "<div>" carry no mark.
        QVERIFY(!marked(pair, offsetOf(QStringLiteral("x")) + 1));

        ed()->setCaretOffset(offsetOf(QStringLiteral("<span>")) + 2);
        QTRY_VERIFY(marked(lone, offsetOf(QStringLiteral("<span>"))));
        QVERIFY(!marked(pair, offsetOf(QStringLiteral("<p>"))));

        // Typing moves the marks with the text; nothing is left behind.
        ed()->setCaretOffset(offsetOf(QStringLiteral("<p>")));
        QTRY_VERIFY(marked(pair, offsetOf(QStringLiteral("</p>"))));
        fx->type(QStringLiteral("zz"));
        ed()->setCaretOffset(offsetOf(QStringLiteral("y")) + 1);
        // The caret is now in the unclosed span's content, away from any tag, so every mark must
        // go; the loop checks each offset for stale marks of either kind.
        QTRY_VERIFY(!marked(pair, offsetOf(QStringLiteral("</p>"))));
        for (int i = 0; i < fx->rawText().size(); ++i) {
            QVERIFY(!marked(pair, i));
            QVERIFY(!marked(lone, i));
        }

        // This turns tag marking off; the short wait gives any pending marking time to run before
        // checking.
        frameAction(Cmd::MarkMatchingTags)->trigger();
        ed()->setCaretOffset(offsetOf(QStringLiteral("<p>")));
        QTest::qWait(20);
        QVERIFY(!marked(pair, offsetOf(QStringLiteral("<p>"))));
    }

    void toggleComment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected"); // the caret at its start; empty: no selection
        QTest::addColumn<QString>("caretBefore"); // with no selection, the caret before this
        QTest::addColumn<QString>("expected");
        // With no selection the whole line is wrapped, keeping its leading blanks outside the
        // comment.
        QTest::newRow("html line") << "<p>a</p>\n  <b>x</b>\n" << "" << "x</b>" << "<p>a</p>\n  <!-- <b>x</b> -->\n";
        QTest::newRow("html selection") << "<p>abc</p>" << "abc" << "" << "<p><!-- abc --></p>";
        // The comment syntax follows the language at the caret: CSS inside a style element.
        QTest::newRow("css in a style element") << "<style>\n  p { color: red }\n</style>" << "" << "color"
                                                << "<style>\n  /* p { color: red } */\n</style>";
        // A selection over several lines puts "//" at the start of each line it touches, before
        // the existing indentation.
        QTest::newRow("script lines") << "<script>\nx = 1;\n  y = 2;\n</script>" << "x = 1;\n  y" << ""
                                      << "<script>\n// x = 1;\n//   y = 2;\n</script>";
        // A caret inside an existing comment removes its markers and their spaces.
        QTest::newRow("inside a comment, out of it") << "<!-- a\nb -->\n<p>" << "" << "b -->" << "a\nb\n<p>";
    }
    void toggleComment()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, caretBefore);
        QFETCH(QString, expected);
        fx->setText(text);
        // The editor holds CR LF breaks, so a multi-line selection is converted before it is
        // searched for and measured.
        auto crlf = [](QString s) { return s.replace(QLatin1String("\n"), QLatin1String("\r\n")); };
        if (!selected.isEmpty()) {
            const int at = offsetOf(crlf(selected));
            ed()->setCaretOffset(at);
            ed()->setSelectionLength(crlf(selected).size());
        } else {
            ed()->setCaretOffset(offsetOf(caretBefore));
        }
        QTest::keyClick(ed(), Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(fx->text(), expected);
        // A selection stays on the changed text, so that a second press takes it back.
        QCOMPARE(ed()->hasSelectedText(), !selected.isEmpty());
        // A second press takes it back out (not for a comment that was there before); each
        // press is one undo step.
        if (QTest::currentDataTag() != QByteArray("inside a comment, out of it")) {
            docAction(Cmd::ToggleComment);
            QCOMPARE(fx->text(), text);
            docAction(Cmd::Undo);
            QCOMPARE(fx->text(), expected);
        }
        // A single undo returns to the original text, so the toggle is one step.
        docAction(Cmd::Undo);
        QCOMPARE(fx->text(), text);
        docAction(Cmd::Redo);
        QCOMPARE(fx->text(), expected);
    }

    void tabIndentsABlockAsOneStep()
    {
        fx->setText(QStringLiteral("a\nb\nc"));
        ed()->setCaretOffset(0);
        // "b" sits at 3 in "a\r\nb\r\nc", so a length of 4 selects the first two lines and leaves
        // "c" alone.
        ed()->setSelectionLength(offsetOf(QStringLiteral("b")) + 1);
        fx->key(Qt::Key_Tab);
        QCOMPARE(fx->text(), QStringLiteral("\ta\n\tb\nc"));
        // The selection survives, so Shift+Tab can act on the same lines.
        QVERIFY(ed()->hasSelectedText());
        fx->key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fx->text(), QStringLiteral("a\nb\nc"));
        docAction(Cmd::IndentLines);
        docAction(Cmd::IndentLines);
        QCOMPARE(fx->text(), QStringLiteral("\t\ta\n\t\tb\nc"));
        // One undo removes only the second indent, so each indent is its own step.
        docAction(Cmd::Undo);
        QCOMPARE(fx->text(), QStringLiteral("\ta\n\tb\nc"));
        ed()->setCaretOffset(0);
        // In "\ta\r\n\tb\r\nc", "b" is at 4, so a length of 5 again covers the first two lines.
        ed()->setSelectionLength(offsetOf(QStringLiteral("b")) + 1);
        docAction(Cmd::UnindentLines);
        QCOMPARE(fx->text(), QStringLiteral("a\nb\nc"));
    }

    void zoomIsPerWindowAndKeepsTheFont()
    {
        SourceEditor *first = ed();
        const QFont font = first->editorFont();
        QTest::keyClick(first, Qt::Key_Plus, Qt::ControlModifier);
        // Ctrl+Plus and Ctrl+= each zoom in by one step.
        QTest::keyClick(first, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(first->zoom(), 2);
        QTest::keyClick(first, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(first->zoom(), 1);
        // Zoom leaves the configured editor font as it was.
        QCOMPARE(first->editorFont(), font);

        DocumentWindow *other = fx->frame->newDocument();
        QCOMPARE(other->editor()->zoom(), 0);
        // An angle delta of 240 is two wheel notches of 120, so with Ctrl held the other window
        // zooms in by 2.
        QWheelEvent wheel(QPointF(10, 10), first->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(other->editor()->viewport(), &wheel);
        QCOMPARE(other->editor()->zoom(), 2);
        QCOMPARE(first->zoom(), 1);
        other->action(Cmd::ZoomReset)->trigger();
        QCOMPARE(other->editor()->zoom(), 0);
    }

    void blanksShownAndRemembered()
    {
        QVERIFY(!frameAction(Cmd::ShowBlanks)->isChecked());
        QCOMPARE(sci(SB::SCI_GETVIEWWS), long(SB::SCWS_INVISIBLE));
        frameAction(Cmd::ShowBlanks)->trigger();
        // Showing blanks makes whitespace always visible and also shows line ends.
        QCOMPARE(sci(SB::SCI_GETVIEWWS), long(SB::SCWS_VISIBLEALWAYS));
        QVERIFY(sci(SB::SCI_GETVIEWEOL));
        fx->restart();
        // The restarted frame keeps the option and applies it to a new document.
        QVERIFY(fx->frame->action(QLatin1String(Cmd::ShowBlanks))->isChecked());
        SourceEditor *e = fx->frame->newDocument()->editor();
        QCOMPARE(e->SendScintilla(SB::SCI_GETVIEWWS), long(SB::SCWS_VISIBLEALWAYS));
    }

    void autoCloseTags()
    {
        frameAction(Cmd::CodeCompletion)->trigger(); // its list would take the keys typed here
        fx->setText(QString());
        fx->type(QStringLiteral("<div>"));
        // Auto-closing is off by default.
        QCOMPARE(fx->text(), QStringLiteral("<div>")); // off unless asked for

        frameAction(Cmd::AutoCloseTags)->trigger();
        fx->setText(QString());
        fx->type(QStringLiteral("<div>"));
        QCOMPARE(fx->text(), QStringLiteral("<div></div>"));
        // Offset 5 puts the caret between the new opening and closing tags.
        QCOMPARE(ed()->caretOffset(), 5);
        fx->type(QStringLiteral("<br>"));
        // "br" gets no closing tag.
        QCOMPARE(fx->text(), QStringLiteral("<div><br></div>"));
        // "</" completes the innermost open element.
        fx->setText(QStringLiteral("<ul>\n<li>a <b>b</b>"), 999);
        fx->type(QStringLiteral("</"));
        QCOMPARE(fx->text(), QStringLiteral("<ul>\n<li>a <b>b</b></li>"));
        QCOMPARE(ed()->caretOffset(), fx->rawText().size());
        // The completion came as an edit of its own.
        docAction(Cmd::Undo);
        QCOMPARE(fx->text(), QStringLiteral("<ul>\n<li>a <b>b</b></"));
        // Not in a comment, not twice.
        fx->setText(QStringLiteral("<!-- <b -->"), 7);
        fx->type(QStringLiteral(">"));
        // Offset 7 follows "<!-- <b", so the ">" is typed inside the comment.
        QCOMPARE(fx->text(), QStringLiteral("<!-- <b> -->"));
        fx->setText(QStringLiteral("<i</i>"), 2);
        fx->type(QStringLiteral(">"));
        // A closing tag already follows the caret, so none is added.
        QCOMPARE(fx->text(), QStringLiteral("<i></i>"));
    }

    void foldsHideLinesOnly()
    {
        QString page = QStringLiteral("<html>\n<body>\n<div>\n<p>a\n</div>\n<!-- note\nmore -->\n</body>\n</html>\n");
        fx->setText(page);
        const QString before = fx->rawText();
        // The arguments are 1-based, so this puts the caret on the line "<p>a", after its first
        // character.
        ed()->goToLine(4, 2);
        const int offset = ed()->caretOffset();
        // Panel 1's text is kept so the check can show that folding did not move the reported
        // caret.
        const QString panel = fx->panel(1);
        docAction(Cmd::FoldAll);
        QVERIFY(sci(SB::SCI_GETLINEVISIBLE, 0));
        QVERIFY(!sci(SB::SCI_GETLINEVISIBLE, 7)); // inside <html>, under folded <body>
        QCOMPARE(fx->rawText(), before);
        QCOMPARE(ed()->caretOffset(), offset);
        QCOMPARE(fx->panel(1), panel);
        // The ten lines include the empty one after the final break.
        QCOMPARE(int(sci(SB::SCI_GETLINECOUNT)), 10);
        // Opening the outer fold shows the next level, still folded.
        sci(SB::SCI_TOGGLEFOLD, 1);
        QVERIFY(sci(SB::SCI_GETLINEVISIBLE, 2));
        QVERIFY(!sci(SB::SCI_GETLINEVISIBLE, 3)); // inside the folded <div>
        QVERIFY(sci(SB::SCI_GETLINEVISIBLE, 7));
        // A caret taken into a fold opens it.
        ed()->goToLine(6);
        QVERIFY(sci(SB::SCI_GETLINEVISIBLE, 5));
        docAction(Cmd::UnfoldAll);
        for (int line = 0; line < 10; ++line)
            QVERIFY(sci(SB::SCI_GETLINEVISIBLE, line));
        // Without the margin nothing stays folded.
        docAction(Cmd::FoldAll);
        // This hides the fold margin, width 0 for margin 2, which unfolds every line.
        frameAction(Cmd::ShowFoldMargin)->trigger();
        QCOMPARE(ed()->marginWidth(2), 0);
        for (int line = 0; line < 10; ++line)
            QVERIFY(sci(SB::SCI_GETLINEVISIBLE, line));
    }
};

// Creates the application and runs every private slot in turn, each between init and cleanup.
QTEST_MAIN(TestEditingAids)
#include "tst_editingaids.moc"
