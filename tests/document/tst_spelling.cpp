/*
 * Tests the spelling check in document windows against three tiny dictionaries. World builds on
 * DocFixture: it writes an affix file and a word list per language into the test environment,
 * makes that directory the only search path, reloads the shared Spelling instance, turns it on and
 * clears any chosen language. Since every test builds its own World, state left in the singleton
 * by an earlier test is reset. Tests load a page, call check() to run checkNow, then read the
 * underlined ranges with marked(). They also drive the context menu, the personal list and the
 * Options menu.
 */
#include "core/commands.h"
#include "document/editorspelling.h"
#include "document/spelldictionary.h"
#include "document/spelling.h"
#include "settings/useroptions.h"

#include "framefixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// The spelling check in the document windows, against small dictionaries of its own: what is
// marked, the dictionaries and their encodings, the context menu, the personal list.
class TestSpelling : public QObject
{
    Q_OBJECT

  private:
    // A world with three small dictionaries (one in Latin-1) and nothing from the system.
    struct World : DocFixture {
        World()
        {
            // Both UTF-8 dictionaries share this affix text. Its SET line names the encoding the
            // word list is written in.
            const QByteArray aff = "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n";
            env.writeFile(QStringLiteral("dicts/en_US.aff"), aff);
            // The word list's first line is its word count, here 11.
            env.writeFile(QStringLiteral("dicts/en_US.dic"),
                          "11\nhello\nworld\nthe\npage\ntext\ncaf\xc3\xa9\ncr\xc3\xa8me\ncolour\nword\nhere\nsea\n");
            env.writeFile(QStringLiteral("dicts/fr_FR.aff"), aff);
            env.writeFile(QStringLiteral("dicts/fr_FR.dic"), "5\nbonjour\nmonde\nle\ntexte\npage\n");
            // The de_DE files are declared ISO8859-1, so their words are single-byte Latin-1. This
            // lets the tests check that words are converted into and out of the dictionary's own
            // encoding.
            env.writeFile(QStringLiteral("dicts/de_DE.aff"),
                          "SET ISO8859-1\nTRY esianrtolcdugmphbyfvkwz\xfc\xdf\n");
            env.writeFile(QStringLiteral("dicts/de_DE.dic"), "3\ngr\xfcn\nStra\xdf" "e\nhaus\n");
            // Only this directory is searched, so results never depend on the dictionaries a
            // machine has installed.
            SpellDictionary::setSearchPaths({env.path(QStringLiteral("dicts"))});
            Spelling::instance().reload();
            Spelling::instance().setEnabled(true);
            // An empty choice means the dictionary follows the page's language, as
            // dictionaryChoice shows.
            Spelling::instance().setLanguageChoice(QString());
        }
        // The search paths are emptied again so that the next test starts from nothing.
        ~World() { SpellDictionary::setSearchPaths({}); }

        // The words the editor underlines, in text order.
        static QStringList marked(SourceEditor *ed)
        {
            QStringList out;
            // The length and the indicator positions are Scintilla byte positions, turned into
            // character offsets with posToChar before slicing wholeText.
            const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            for (long pos = 0; pos < length;) {
                const unsigned long indicator = SourceEditor::SpellingIndicator;
                // SCI_INDICATOREND returns where the run of the current indicator value that
                // starts at pos ends. Each pass therefore covers one marked or unmarked run.
                const long end = ed->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, indicator, pos);
                if (ed->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos))
                    out << ed->wholeText().mid(ed->posToChar(int(pos)), ed->posToChar(int(end)) - ed->posToChar(int(pos)));
                // If the end does not move forward, the walk stops rather than looping at the end
                // of the document.
                if (end <= pos)
                    break;
                pos = end;
            }
            return out;
        }
        QStringList marked() const { return marked(ed); }
        void check() const { doc->spelling()->checkNow(); }
        QStringList menuTexts() const
        {
            QStringList out;
            for (QAction *a : doc->contextMenu()->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        }
    };

  private slots:
    void dictionaryAnswers_data();
    void dictionaryAnswers();
    void suggestionsBestFirst();
    void dictionaryNames_data();
    void dictionaryNames();
    void dictionaryChoice_data();
    void dictionaryChoice();
    void marksOnlyWhatAReaderSees();
    void pageLanguagePicksTheDictionary();
    void offComputesNothing();
    void typingIsCheckedAfterAPause();
    void onlyTheViewIsChecked();
    void longLineKeepsItsStateButNotItsWords();
    void contextMenuOnAMarkedWord();
    void contextMenuElsewhere();
    void suggestionWrittenWithEntities();
    void keyboardOpensTheMenu_data();
    void keyboardOpensTheMenu();
    void addedWordIsUnmarkedEverywhere();
    void ignoredWordLastsTheSession();
    void encodingsAreCheckedAlike_data();
    void encodingsAreCheckedAlike();
    void missingDictionaryIsSaidOnce();
    void optionsMenu();
};

void TestSpelling::dictionaryAnswers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("known") << "en_US" << "hello" << true;
    // A capitalised form of a lowercase entry counts as correct.
    QTest::newRow("capitalised") << "en_US" << "Hello" << true;
    QTest::newRow("unknown") << "en_US" << "helo" << false;
    QTest::newRow("accented, UTF-8 dictionary") << "en_US" << "café" << true;
    QTest::newRow("other language") << "fr_FR" << "hello" << false;
    QTest::newRow("French") << "fr_FR" << "bonjour" << true;
    QTest::newRow("Latin-1 dictionary") << "de_DE" << "grün" << true;
    // The word list holds this word as Latin-1 bytes. The QString must be converted into that
    // encoding before the lookup.
    QTest::newRow("Latin-1 sharp s") << "de_DE" << "Straße" << true;
    QTest::newRow("Latin-1 unknown") << "de_DE" << "grn" << false;
    // A letter that has no form in Latin-1 cannot match anything in the de_DE list, so the word is
    // rejected.
    QTest::newRow("beyond Latin-1") << "de_DE" << "grűn" << false;
}

void TestSpelling::dictionaryAnswers()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QFETCH(bool, correct);
    World w;
    QCOMPARE(Spelling::instance().isCorrect(code, word), correct);
}

void TestSpelling::suggestionsBestFirst()
{
    World w;
    Spelling &s = Spelling::instance();
    // The best suggestion comes first: for "wrold" it is "world".
    QCOMPARE(s.suggestions(QStringLiteral("en_US"), QStringLiteral("wrold")).value(0), QStringLiteral("world"));
    // Read back from the dictionary's own encoding.
    QVERIFY(s.suggestions(QStringLiteral("de_DE"), QStringLiteral("grn")).contains(QStringLiteral("grün")));
    // The third argument caps the number of suggestions, and without it at most 8 are returned.
    QVERIFY(s.suggestions(QStringLiteral("en_US"), QStringLiteral("helo"), 1).size() <= 1);
    QVERIFY(s.suggestions(QStringLiteral("en_US"), QStringLiteral("hello")).size() <= 8);
}

void TestSpelling::dictionaryNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("en_US") << "en_US" << "English (United States)";
    QTest::newRow("fr") << "fr" << "Français";
    QTest::newRow("fr_FR") << "fr_FR" << "Français (France)";
    QTest::newRow("de_DE") << "de_DE" << "Deutsch (Deutschland)";
}

void TestSpelling::dictionaryNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The name comes from the code alone, with no dictionary installed: "fr" has no country and
    // gets the language name only.
    QCOMPARE(SpellDictionary::displayName(code), name);
}

void TestSpelling::dictionaryChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("pageLanguage");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("said");
    QTest::newRow("page's language") << "" << "fr" << "fr_FR" << false;
    // No fr_CA dictionary exists, so the page's language falls back to the installed fr_FR, and
    // en-GB falls back to en_US in the same way.
    QTest::newRow("page's language and country") << "" << "fr-CA" << "fr_FR" << false;
    QTest::newRow("English of another country") << "" << "en-GB" << "en_US" << false;
    QTest::newRow("in capitals") << "" << "DE-de" << "de_DE" << false;
    QTest::newRow("chosen beats the page") << "de_DE" << "fr" << "de_DE" << false;
    // it_IT is not installed, so the page's language decides, and the missing choice is reported.
    QTest::newRow("chosen but not installed") << "it_IT" << "fr" << "fr_FR" << true;
}

void TestSpelling::dictionaryChoice()
{
    QFETCH(QString, choice);
    QFETCH(QString, pageLanguage);
    QFETCH(QString, expected);
    QFETCH(bool, said);
    World w;
    QSignalSpy notices(&Spelling::instance(), &Spelling::notice);
    Spelling::instance().setLanguageChoice(choice);
    QCOMPARE(Spelling::instance().dictionaryFor(pageLanguage), expected);
    // The lookup is asked twice, but the notice must be counted once, not once per call.
    QCOMPARE(Spelling::instance().dictionaryFor(pageLanguage), expected);
    QCOMPARE(notices.count(), said ? 1 : 0);
}

void TestSpelling::marksOnlyWhatAReaderSees()
{
    World w;
    w.setText(QStringLiteral("<html>\n<head><title>The wrold</title>\n"
                             "<meta name=\"description\" content=\"the paeg\">\n"
                             "<meta name=\"author\" content=\"Smiht\">\n"
                             "<style>\nbody { colr: red }\n</style>\n"
                             "<script>var helo = 1;</script>\n</head>\n"
                             "<body class=\"wrod\">\n<!-- a coment -->\n"
                             "<p title=\"teh text\">Hello caf&eacute; cr&egrave;mm, http://hello.example/wrold</p>\n"
                             "<img alt=\"sea hre\" src=\"pictre.png\">\n"
                             "<% Respnse %>\n</body>\n</html>\n"));
    w.check();
    // Marked: the title, the description content, a title attribute, alt text, and body text,
    // whose word is marked with its entity as written. Left alone: the author meta, the style, the
    // script, the class value, the comment, the URL, the src file name and the <% %> block.
    // "caf&eacute;" is correct once its entity is read.
    QCOMPARE(w.marked(), (QStringList{"wrold", "paeg", "teh", "cr&egrave;mm", "hre"}));
}

void TestSpelling::pageLanguagePicksTheDictionary()
{
    World w;
    w.setText(QStringLiteral("<html lang=\"fr\">\n<p>bonjour le monde, hello</p>\n</html>\n"));
    w.check();
    // The page's lang="fr" selects fr_FR, so only the English word is marked.
    QCOMPARE(w.doc->spelling()->dictionary(), QStringLiteral("fr_FR"));
    QCOMPARE(w.marked(), QStringList{"hello"});
    // The choice in the Options menu beats the page's own language.
    Spelling::instance().setLanguageChoice(QStringLiteral("en_US"));
    w.check();
    QCOMPARE(w.marked(), (QStringList{"bonjour", "le", "monde"}));
}

void TestSpelling::offComputesNothing()
{
    World w;
    w.setText(QStringLiteral("<p>the wrold</p>\n"));
    w.check();
    QCOMPARE(w.marked(), QStringList{"wrold"});
    Spelling::instance().setEnabled(false);
    // Turning the check off clears the marks at once and stores the option as off.
    QVERIFY(w.marked().isEmpty());
    QVERIFY(!UserOptions::read(UserOptions::CheckSpelling));
    w.ed->setCaretOffset(int(w.rawText().indexOf(QLatin1String("</p>"))));
    w.type(QStringLiteral(" helo"));
    // The wait runs past the typing delay, so a check would have had time to run if it were going
    // to.
    QTest::qWait(EditorSpelling::TypingDelay + 100);
    // While the check is off, checkNow returns 0.0, and no misspelled word is found even at the
    // new word.
    QCOMPARE(w.doc->spelling()->checkNow(), 0.0);
    QVERIFY(w.marked().isEmpty());
    QVERIFY(w.doc->spelling()->misspelledAt(int(w.rawText().indexOf(QLatin1String("helo")))).text.isEmpty());
    Spelling::instance().setEnabled(true);
    // Turning the check back on marks both words without an explicit check, so the test waits for
    // the marks to appear.
    QTRY_COMPARE(w.marked(), (QStringList{"wrold", "helo"}));
}

void TestSpelling::typingIsCheckedAfterAPause()
{
    World w;
    w.setText(QStringLiteral("<p>the page</p>\n"));
    w.check();
    w.ed->setCaretOffset(int(w.rawText().indexOf(QLatin1String("</p>"))));
    w.type(QStringLiteral(" wrold"));
    // Not on the key path: nothing is checked while the keys come.
    QVERIFY(w.marked().isEmpty());
    QTRY_COMPARE(w.marked(), QStringList{"wrold"});
    // A word that becomes part of a comment is unmarked.
    w.ed->setCaretOffset(0);
    // Opening a comment at the start makes the whole rest of the page comment, so the mark must
    // go.
    w.ed->replaceSelection(QStringLiteral("<!--"));
    QTRY_VERIFY(w.marked().isEmpty());
}

void TestSpelling::onlyTheViewIsChecked()
{
    World w;
    QString page = QStringLiteral("<p>wrold here</p>\n<!--\n");
    for (int i = 0; i < 1500; ++i)
        page += QStringLiteral("inside wrold\n");
    page += QStringLiteral("-->\n");
    for (int i = 0; i < 1500; ++i)
        page += QStringLiteral("outside wrold\n");
    w.setText(page);
    w.check();
    // Only the visible first lines are checked at first, so just the first line's word is marked.
    QCOMPARE(w.marked(), QStringList{"wrold"});
    // Scrolled to the end: what comes into view is checked, the comment far above read on the way.
    w.ed->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 2990UL);
    QTRY_VERIFY(w.marked().size() > 1);
    // The text ends with a line break, so the last line is empty. Subtracting 2 gives the last
    // "outside wrold" line, and position +9 falls inside its "wrold".
    const long lastLine = w.ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 2;
    long start = 0;
    long end = 0;
    QVERIFY(w.ed->misspelledAt(w.ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine) + 9, &start,
                               &end));
    // Inside the comment nothing is marked, however far it is read.
    w.ed->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 1000UL);
    w.check();
    QVERIFY(!w.ed->misspelledAt(w.ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1010L) + 9, &start,
                                &end));
}

void TestSpelling::longLineKeepsItsStateButNotItsWords()
{
    World w;
    // The line is 360000 characters of misspelled words and ends by opening a comment that runs on
    // to the next line.
    const QString longLine = QStringLiteral("wrold ").repeated(60000) + QStringLiteral("<!--");
    w.setText(QStringLiteral("<p>\n") + longLine + QStringLiteral("\nthe wrold -->\nhere wrold\n"));
    w.check();
    // The long line's words are not marked, yet the comment it opens is still known. So "the
    // wrold" inside the comment stays unmarked, and only "here wrold" is marked.
    QCOMPARE(w.marked(), QStringList{"wrold"});
    // Asked at a point inside the word, misspelledAt reports the offset where the word starts: 5
    // past the start of "here wrold".
    QCOMPARE(w.rawText().indexOf(QLatin1String("here wrold")) + 5,
             w.doc->spelling()->misspelledAt(int(w.rawText().indexOf(QLatin1String("here wrold"))) + 6).offset);
    // Checked again (as after a scroll) from the state kept for the long line.
    w.ed->clearSpellingMarks(0, w.ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    w.check();
    QCOMPARE(w.marked(), QStringList{"wrold"});
}

void TestSpelling::contextMenuOnAMarkedWord()
{
    World w;
    w.setText(QStringLiteral("<p>The wrold page</p>\n"));
    w.check();
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QLatin1String("wrold"))) + 2);
    const QStringList texts = w.menuTexts();
    QCOMPARE(texts.value(0), QStringLiteral("world"));
    const int add = int(texts.indexOf(QStringLiteral("Add to dictionary")));
    QVERIFY(add > 0);
    // The layout is: suggestions, a separator, Add to dictionary, Ignore, another separator, then
    // the usual edit items beginning with &Cut.
    QCOMPARE(texts.mid(add - 1, 5),
             (QStringList{"-", "Add to dictionary", "Ignore", "-", "&Cut"}));
    // Choosing a suggestion replaces the word, one undo step.
    w.doc->contextMenu()->actions().first()->trigger();
    QCOMPARE(w.text(), QStringLiteral("<p>The world page</p>\n"));
    w.doc->undo();
    QCOMPARE(w.text(), QStringLiteral("<p>The wrold page</p>\n"));
    // The menu built again for another place drops the items of the last word.
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QLatin1String("page"))));
    // Built again at a correct word, the menu starts with the edit items, with no spelling items
    // left over.
    QCOMPARE(w.menuTexts().value(0), QStringLiteral("&Cut"));
}

void TestSpelling::contextMenuElsewhere()
{
    World w;
    w.setText(QStringLiteral("<p class=\"wrold\">the page</p>\n"));
    w.check();
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QLatin1String("wrold"))) + 1);
    // A word in a class value is never marked, so the menu offers no suggestions for it.
    QCOMPARE(w.menuTexts().value(0), QStringLiteral("&Cut"));
    // Right at the end of a marked word counts as on it.
    w.setText(QStringLiteral("<p>the wrold</p>\n"));
    w.check();
    // The offset of "</p>" is the end of "wrold", and a click right at the end of a marked word
    // counts as being on it.
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QLatin1String("</p>"))));
    QCOMPARE(w.menuTexts().value(0), QStringLiteral("world"));
}

void TestSpelling::suggestionWrittenWithEntities()
{
    World w;
    w.setText(QStringLiteral("<p>cr&egrave;mme</p>\n"));
    w.check();
    QCOMPARE(w.marked(), QStringList{"cr&egrave;mme"});
    // Offset 4 falls inside the word, since "<p>" takes 0 to 2. The word's text is reported with
    // its entity decoded.
    const EditorSpelling::Word word = w.doc->spelling()->misspelledAt(4);
    QCOMPARE(word.text, QStringLiteral("crèmme"));
    QVERIFY(w.doc->spelling()->suggestions(word).contains(QStringLiteral("crème")));
    w.doc->spelling()->replace(word, QStringLiteral("crème"));
    // The replacement goes back into the page with the accent written as the same entity the word
    // used.
    QCOMPARE(w.text(), QStringLiteral("<p>cr&egrave;me</p>\n"));
}

void TestSpelling::keyboardOpensTheMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void TestSpelling::keyboardOpensTheMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    World w;
    w.setText(QStringLiteral("<p>The wrold page</p>\n"));
    w.check();
    w.ed->setCaretOffset(int(w.rawText().indexOf(QLatin1String("wrold"))) + 3);
    QTest::keyClick(w.ed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(w.doc->contextMenu()->isVisible());
    QCOMPARE(w.menuTexts().value(0), QStringLiteral("world"));
    w.doc->contextMenu()->hide();
    // Closing the menu without choosing anything must leave the text untouched.
    QCOMPARE(w.text(), QStringLiteral("<p>The wrold page</p>\n"));
}

void TestSpelling::addedWordIsUnmarkedEverywhere()
{
    World w;
    w.setText(QStringLiteral("<p>the wörld</p>\n"));
    DocumentWindow *other = w.frame->newDocument();
    // The second window is loaded with CR LF breaks, so the same word sits in a page with
    // different line endings.
    other->editor()->loadUtf8("<p>the w\xc3\xb6rld</p>\r\n");
    w.check();
    other->spelling()->checkNow();
    QCOMPARE(World::marked(other->editor()), QStringList{"wörld"});
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QStringLiteral("wörld"))));
    QVERIFY(w.doc->findChild<QAction *>(QStringLiteral("spelladd")));
    // Adding the word from one window must unmark it in every open window.
    w.doc->findChild<QAction *>(QStringLiteral("spelladd"))->trigger();
    QVERIFY(w.marked().isEmpty());
    QVERIFY(World::marked(other->editor()).isEmpty());
    QFile list(Spelling::personalListPath());
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The personal list holds the word in UTF-8, one word per line with a trailing LF.
    QCOMPARE(list.readAll(), QByteArray("w\xc3\xb6rld\n"));
    list.close();
    // Known in the next session too, and added after what the list holds.
    Spelling::instance().reload();
    QVERIFY(Spelling::instance().isCorrect(QStringLiteral("en_US"), QStringLiteral("wörld")));
    // A word added later is appended after the words the list already holds.
    QVERIFY(Spelling::instance().addToPersonalList(QStringLiteral("colr")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), QByteArray("w\xc3\xb6rld\ncolr\n"));
}

void TestSpelling::ignoredWordLastsTheSession()
{
    World w;
    w.setText(QStringLiteral("<p>the wrold</p>\n"));
    w.check();
    w.doc->prepareContextMenu(int(w.rawText().indexOf(QLatin1String("wrold"))));
    w.doc->findChild<QAction *>(QStringLiteral("spellignore"))->trigger();
    QVERIFY(w.marked().isEmpty());
    w.check();
    QVERIFY(w.marked().isEmpty());
    // Ignoring a word writes nothing to the personal list, so the list file is never created.
    QVERIFY(!QFile::exists(Spelling::personalListPath()));
    Spelling::instance().reload();
    w.check();
    // After a reload, the ignored word is marked again.
    QCOMPARE(w.marked(), QStringList{"wrold"});
}

void TestSpelling::encodingsAreCheckedAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString page = QStringLiteral("<p>caf\u00e9 wrold cr\u00e8mme &amp; cr\u00e8me</p>\r\n");
    QTest::newRow("UTF-8") << page.toUtf8();
    // toLatin1 can represent every character of this page, so the bytes keep all of its text.
    QTest::newRow("Windows-1252") << page.toLatin1();
    QByteArray utf16("\xff\xfe");
    for (QChar c : page)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16") << utf16;
}

void TestSpelling::encodingsAreCheckedAlike()
{
    QFETCH(QByteArray, bytes);
    World w;
    QString error;
    QVERIFY2(w.doc->loadFile(w.env.writeFile(QStringLiteral("page.html"), bytes), &error), qPrintable(error));
    w.check();
    // All three encodings must give the same marks. The accented word written directly, not as an
    // entity, is marked, while "&amp;" is not taken as a word.
    QCOMPARE(w.marked(), (QStringList{"wrold", "crèmme"}));
    const EditorSpelling::Word word = w.doc->spelling()->misspelledAt(int(w.rawText().indexOf(QStringLiteral("crèmme"))));
    QVERIFY(w.doc->spelling()->suggestions(word).contains(QStringLiteral("crème")));
}

void TestSpelling::missingDictionaryIsSaidOnce()
{
    World w;
    SpellDictionary::setSearchPaths({w.env.path(QStringLiteral("nothing-here"))});
    Spelling::instance().reload();
    QSignalSpy notices(&Spelling::instance(), &Spelling::notice);
    w.setText(QStringLiteral("<p>the wrold</p>\n"));
    w.check();
    w.check();
    DocumentWindow *other = w.frame->newDocument();
    other->spelling()->checkNow();
    // The missing dictionary is reported once in all, even across two checks and a second window.
    QCOMPARE(notices.count(), 1);
    // Status panel 7 shows that no dictionary was found, and nothing is marked.
    QVERIFY(w.panel(7).contains(QLatin1String("no dictionary")));
    QVERIFY(w.marked().isEmpty());
    // The option stays usable.
    QAction *check = w.frame->action(QLatin1String(Cmd::CheckSpelling));
    check->trigger();
    QVERIFY(!Spelling::instance().isEnabled());
    check->trigger();
    QVERIFY(Spelling::instance().isEnabled());
}

void TestSpelling::optionsMenu()
{
    World w;
    QAction *check = w.frame->action(QLatin1String(Cmd::CheckSpelling));
    // World turned the check on, so the menu item starts checked, and each toggle is stored in the
    // options.
    QVERIFY(check->isChecked());
    check->trigger();
    QVERIFY(!check->isChecked());
    QVERIFY(!UserOptions::read(UserOptions::CheckSpelling));
    check->trigger();
    QVERIFY(UserOptions::read(UserOptions::CheckSpelling));

    auto *languages = w.frame->findChild<QMenu *>(QLatin1String(Cmd::SpellingLanguage));
    QVERIFY(languages);
    // The language menu is filled when it is about to show, so the signal is emitted by hand
    // before reading its items.
    emit languages->aboutToShow();
    QStringList names;
    for (QAction *a : languages->actions())
        if (!a->isSeparator())
            names << a->text();
    // The page's-language item comes first, followed by the three installed dictionaries under
    // their display names.
    QCOMPARE(names, (QStringList{"The page's language", "Deutsch (Deutschland)", "English (United States)",
                                 "Français (France)"}));
    // Each language item's object name is "spelllanguage_" followed by the code. Triggering it
    // stores that code as the choice.
    languages->findChild<QAction *>(QStringLiteral("spelllanguage_fr_FR"))->trigger();
    QCOMPARE(UserOptions::read(UserOptions::SpellingLanguage), QStringLiteral("fr_FR"));
    emit languages->aboutToShow();
    // When the menu is filled again, it checks the item for the stored choice.
    QVERIFY(languages->findChild<QAction *>(QStringLiteral("spelllanguage_fr_FR"))->isChecked());
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
