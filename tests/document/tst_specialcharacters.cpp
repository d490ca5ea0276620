// The whole-document conversion of special characters: the table, the one-pass conversion
// against the row-by-row algorithm it replaces, the Edit menu command, and files on disk.
#include "framefixture.h"

#include "core/commands.h"
#include "document/specialcharacters.h"

#include <QAction>
#include <QRandomGenerator>

#include <memory>

namespace
{

// One expected conversion row: a single UTF-16 character and the entity that replaces it.
struct Row {
    char16_t code;
    const char *entity;
};

// The conversion table as the program documents it, in its order.
const Row kTable[] = {
    {0xAE, "&reg;"},    {0xA9, "&copy;"},   {0xC0, "&Agrave;"}, {0xC1, "&Aacute;"}, {0xC2, "&Acirc;"},
    {0xC3, "&Atilde;"}, {0xC4, "&Auml;"},   {0xC5, "&Aring;"},  {0xC6, "&AElig;"},  {0xC7, "&Ccedil;"},
    {0xC8, "&Egrave;"}, {0xC9, "&Eacute;"}, {0xCA, "&Ecirc;"},  {0xCB, "&Euml;"},   {0xCC, "&Igrave;"},
    {0xCD, "&Iacute;"}, {0xCE, "&Icirc;"},  {0xCF, "&Iuml;"},   {0xD0, "&ETH;"},    {0xD1, "&Ntilde;"},
    {0xD2, "&Ograve;"}, {0xD3, "&Oacute;"}, {0xD4, "&Ocirc;"},  {0xD5, "&Otilde;"}, {0xD6, "&Ouml;"},
    {0xD8, "&Oslash;"}, {0xDA, "&Uacute;"}, {0xD9, "&Ugrave;"}, {0xDB, "&Ucirc;"},  {0xDC, "&Uuml;"},
    {0xDD, "&Yacute;"}, {0xDE, "&THORN;"},  {0xDF, "&szlig;"},  {0xE1, "&aacute;"}, {0xE0, "&agrave;"},
    {0xE2, "&acirc;"},  {0xE3, "&atilde;"}, {0xE4, "&auml;"},   {0xE5, "&aring;"},  {0xE6, "&aelig;"},
    {0xE7, "&ccedil;"}, {0xE8, "&egrave;"}, {0xE9, "&eacute;"}, {0xEA, "&ecirc;"},  {0xEB, "&euml;"},
    {0xEC, "&igrave;"}, {0xED, "&iacute;"}, {0xEE, "&icirc;"},  {0xEF, "&iuml;"},   {0xF0, "&eth;"},
    {0xF1, "&ntilde;"}, {0xF3, "&oacute;"}, {0xF2, "&ograve;"}, {0xF4, "&ocirc;"},  {0xF5, "&otilde;"},
    {0xF6, "&ouml;"},   {0xF8, "&oslash;"}, {0xF9, "&ugrave;"}, {0xFA, "&uacute;"}, {0xFB, "&ucirc;"},
    {0xFC, "&uuml;"},   {0xFF, "&yuml;"},
};

// The conversion done the slow, obvious way: row by row, each time the first occurrence from
// the start of the text, until none is left.
struct Reference {
    // The text after every row has been applied.
    QString text;
    // The caret just after the entity inserted last, or −1 when nothing was replaced.
    int caret = -1;
    QString beforeLast; // the text just before the last replacement
    // The number of single-character replacements made, which is also the number of undo steps the
    // editor must record.
    int replacements = 0;
};

// Applies the rows in table order. Entities are plain ASCII, so a replacement never brings back a
// character the table converts, and each inner loop ends once its character is gone.
Reference rowByRow(const QString &original)
{
    Reference r;
    r.text = original;
    for (const Row &row : kTable) {
        const QString entity = QLatin1String(row.entity);
        // The search starts from 0 each time, as the slow method does, rather than going on from
        // the last match.
        for (int at; (at = int(r.text.indexOf(QChar(row.code)))) >= 0;) {
            r.beforeLast = r.text;
            r.text.replace(at, 1, entity);
            // The caret follows the last row applied, not the rightmost replacement. For "üöéàÀ®",
            // ® is done first and ü last, so the caret ends at 0 + 6, just after "&uuml;" at the
            // very start.
            r.caret = at + int(entity.size());
            ++r.replacements;
        }
    }
    return r;
}

QString u(const char *utf8)
{
    // The literals in this file are written as UTF-8, so the test strings keep their accented
    // characters.
    return QString::fromUtf8(utf8);
}

} // namespace

class TestSpecialCharacters : public QObject
{
    Q_OBJECT

  private slots:
    // A single editor serves every matchesRowByRow row. Each row reloads it, which also clears its
    // undo history.
    void initTestCase() { m_editor.reset(new SourceEditor); }
    void cleanupTestCase() { m_editor.reset(); }
    void conversionTable();
    void windowList();
    void untouchedCharacters_data();
    void untouchedCharacters();
    void matchesRowByRow_data();
    void matchesRowByRow();
    void command_data();
    void command();
    void runningTwiceEqualsOnce();
    void cancelledConversion();
    void fileKeepsItsEncoding_data();
    void fileKeepsItsEncoding();

  private:
    // One editor for the many rows that need nothing else.
    std::unique_ptr<SourceEditor> m_editor;
};

void TestSpecialCharacters::conversionTable()
{
    // The conversion must hold the same rows as kTable in the same order. Each row must be found
    // at its own index and must convert alone: "x®y" gives "x&reg;y" with the caret at 1 + 5 = 6.
    const QList<SpecialCharacters::Entry> &rows = SpecialCharacters::conversionRows();
    QCOMPARE(rows.size(), int(std::size(kTable)));
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).character.unicode(), kTable[i].code);
        QCOMPARE(QString(rows.at(i).entity), QLatin1String(kTable[i].entity));
        QCOMPARE(SpecialCharacters::conversionRow(QChar(kTable[i].code)), i);
        // Each row alone, between plain text: exactly that character changes.
        const QString text = QStringLiteral("x") + QChar(kTable[i].code) + QStringLiteral("y");
        const SpecialCharacters::Converted c = SpecialCharacters::convertText(text);
        QCOMPARE(c.text, QStringLiteral("x%1y").arg(QLatin1String(kTable[i].entity)));
        QCOMPARE(c.caret, 1 + int(qstrlen(kTable[i].entity)));
    }
}

void TestSpecialCharacters::windowList()
{
    const QList<SpecialCharacters::Entry> &entries = SpecialCharacters::windowEntries();
    // There are 67 entries: the four markup characters, the 62 conversion rows, and a final &nbsp;
    // entry.
    QCOMPARE(entries.size(), 67);
    const QStringList head = {u("<"), u(">"), u("&"), u("\"")};
    const QStringList headTags = {u("&lt;"), u("&gt;"), u("&amp;"), u("&quot;")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QString(entries.at(i).character), head.at(i));
        QCOMPARE(QString(entries.at(i).entity), headTags.at(i));
    }
    // Entries 5 to 66 are the conversion's rows in the same order, ÿ with its own entity.
    for (int i = 0; i < int(std::size(kTable)); ++i) {
        QCOMPARE(entries.at(4 + i).character.unicode(), kTable[i].code);
        QCOMPARE(QString(entries.at(4 + i).entity), QLatin1String(kTable[i].entity));
    }
    // Index 65 is the last conversion row (4 + 61). ÿ is checked again by name to confirm it keeps
    // its own entity.
    QCOMPARE(QString(entries.at(65).character), u("ÿ"));
    QCOMPARE(QString(entries.at(65).entity), u("&yuml;"));
    // The final entry, at index 66, comes after all the conversion rows and maps to &nbsp;.
    QCOMPARE(QString(entries.at(66).character), u(" "));
    QCOMPARE(QString(entries.at(66).entity), u("&nbsp;"));

    // The window's lookup: one exact character, case counting.
    QCOMPARE(SpecialCharacters::windowEntity(u("é")), u("&eacute;"));
    QCOMPARE(SpecialCharacters::windowEntity(u("É")), u("&Eacute;"));
    QCOMPARE(SpecialCharacters::windowEntity(u(" ")), u("&nbsp;"));
    // Matching is exact: a plain letter has no entity, and so does a string of two characters or
    // an empty one.
    QVERIFY(SpecialCharacters::windowEntity(u("e")).isNull());
    QVERIFY(SpecialCharacters::windowEntity(u("éé")).isNull());
    QVERIFY(SpecialCharacters::windowEntity(QString()).isNull());
    // ý is missing from the window list, just as it is missing from the conversion table.
    QVERIFY(SpecialCharacters::windowEntity(u("ý")).isNull());
}

void TestSpecialCharacters::untouchedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << u("<A HREF=\"x&y\">&amp;</A>");
    QTest::newRow("multiplication and division") << u("2 × 3 ÷ 4");
    QTest::newRow("small y acute and thorn") << u("ý þ");
    QTest::newRow("no-break space and other Latin-1") << u("a\u00A0b ¡ ¿ £ ¥ § ° ± µ ¶ · ¼ ½");
    QTest::newRow("euro and Greek") << u("5 € αβγ Ω");
    // Characters outside the BMP are surrogate pairs. Neither half may be taken for a table
    // character.
    QTest::newRow("beyond the BMP") << u("😀 𝄞");
    // An e followed by a combining acute accent is two characters, not the precomposed é, so no
    // row applies to it.
    QTest::newRow("decomposed accent") << u("e\u0301");
    // & is not in the table, so entities already in the text are left as they are rather than
    // escaped again.
    QTest::newRow("entities already written") << u("&eacute;&Eacute;&reg;&#233;");
}

void TestSpecialCharacters::untouchedCharacters()
{
    QFETCH(QString, text);
    const SpecialCharacters::Converted c = SpecialCharacters::convertText(text);
    QCOMPARE(c.text, text);
    // When nothing is replaced, the pure conversion reports the caret as −1 and plans no
    // replacements.
    QCOMPARE(c.caret, -1);
    QVERIFY(SpecialCharacters::plannedReplacements(text).isEmpty());
}

void TestSpecialCharacters::matchesRowByRow_data()
{
    QTest::addColumn<QString>("text");
    // The caret is used only in the editor half of matchesRowByRow. It is expected back unchanged
    // when there is nothing to convert.
    QTest::addColumn<int>("caret"); // before the conversion

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("nothing to convert") << u("<HTML>\r\n<BODY>plain</BODY>\r\n") << 5;
    QTest::newRow("Café") << u("Café") << 0;
    QTest::newRow("ÉTÉ") << u("ÉTÉ") << 3;
    QTest::newRow("at the start") << u("élan") << 2;
    QTest::newRow("at the end") << u("fiancé") << 0;
    QTest::newRow("only accents") << u("àéîõü") << 0;
    // The rows occur here in the reverse of table order. rowByRow converts ® first and ü last,
    // leaving the caret at 6, just after "&uuml;" at the start. A pass that took characters in
    // text order would end elsewhere.
    QTest::newRow("adjacent, rows descending") << u("üöéàÀ®") << 6;
    QTest::newRow("adjacent, rows ascending") << u("®ÀàéöüÿÿÿÓ") << 0;
    QTest::newRow("across line breaks") << u("é\r\nà\r\n\r\nü\r\n") << 0;
    QTest::newRow("last row first in the text") << u("ÿ then é and é") << 0;
    QTest::newRow("last row twice, others between") << u("ü a ü b é ü c") << 0;
    QTest::newRow("upper and lower case rows") << u("Éé éÉ Çç çÇ") << 0;
    QTest::newRow("already converted beside") << u("&eacute;é&eacute;") << 0;
    QTest::newRow("attribute value") << u("<IMG ALT=\"®\" TITLE=\"©\">") << 0;
    QTest::newRow("script and comment")
        << u("<SCRIPT>\r\nvar s = \"Noël\";\r\n</SCRIPT>\r\n<!-- déjà -->") << 0;
    QTest::newRow("beside euro and Greek") << u("€é α ü Ω") << 0;
    // A zero-width no-break space opening the text is a character like any other.
    QTest::newRow("text opening with U+FEFF") << QChar(0xFEFF) + u("Caf\u00e9 d\u00e9j\u00e0") << 1;
    QTest::newRow("beside surrogate pairs") << u("😀é😀ü😀") << 0;

    // Random texts from a fixed seed, mixing converted characters, look-alikes that stay,
    // entities and line breaks.
    const QStringList pieces = {u("é"), u("É"), u("ü"), u("ÿ"), u("®"),    u("©"),        u("ß"), u("Ø"),
                                u("à"), u("ý"), u("þ"), u("×"), u("÷"),    u("€"),        u("α"), u("a"),
                                u(" "), u("<"), u("&"), u(";"), u("\r\n"), u("&eacute;"), u("😀")};
    // A fixed seed produces the same 60 texts on every run, so a failing row can be repeated.
    QRandomGenerator rng(20261216);
    for (int i = 0; i < 60; ++i) {
        QString text;
        // Each random text has between 0 and 39 pieces.
        const int n = int(rng.bounded(40));
        for (int k = 0; k < n; ++k)
            text += pieces.at(int(rng.bounded(pieces.size())));
        QTest::addRow("random %d", i) << text << 0;
    }
}

void TestSpecialCharacters::matchesRowByRow()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    const Reference ref = rowByRow(text);

    const SpecialCharacters::Converted pure = SpecialCharacters::convertText(text);
    // The single pass must agree with the row-by-row reference on the text, the caret and the
    // number of replacements.
    QCOMPARE(pure.text, ref.text);
    QCOMPARE(pure.caret, ref.caret);
    QCOMPARE(SpecialCharacters::plannedReplacements(text).size(), ref.replacements);

    // In a real editor: the same text and caret, one undo step per replacement, and the
    // last step is the replacement the row-by-row run makes last.
    SourceEditor *ed = m_editor.get();
    ed->loadUtf8(text.toUtf8());
    // The flag is cleared so that unsaved changes afterwards come only from the conversion.
    ed->setModified(false);
    ed->setCaretOffset(caret);
    QCOMPARE(SpecialCharacters::convertDocument(*ed), ref.replacements);
    QCOMPARE(ed->wholeText(), ref.text);
    QCOMPARE(ed->selectionLength(), 0);
    // When there is nothing to replace, the document must come through untouched: the same caret,
    // not modified and nothing to undo.
    if (ref.replacements == 0) {
        QCOMPARE(ed->caretOffset(), caret);
        QVERIFY(!ed->hasUnsavedChanges());
        QVERIFY(!ed->canUndo());
        return;
    }
    QCOMPARE(ed->caretOffset(), ref.caret);
    QVERIFY(ed->hasUnsavedChanges());
    // The first undo must give back the text as it stood before the reference's last replacement.
    // So each replacement is its own step, applied in the same order.
    ed->undo();
    QCOMPARE(ed->wholeText(), ref.beforeLast);
    // After exactly as many undos as there were replacements the original returns. Because the
    // load left no undo history, nothing remains after that.
    for (int i = 1; i < ref.replacements; ++i) {
        QVERIFY(ed->canUndo());
        ed->undo();
    }
    QCOMPARE(ed->wholeText(), text);
    QVERIFY(!ed->canUndo());
}

void TestSpecialCharacters::command_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("caret");

    QTest::newRow("No changes nothing")
        << u("Café\nÉTÉ") << int(QMessageBox::No) << u("Café\nÉTÉ") << false << 2;
    // ® in the script is converted first and © second, but é is converted last, since its row
    // comes later. So the expected caret is the length of the prefix ending at "Caf&eacute;", not
    // a point after "&reg;".
    QTest::newRow("Yes converts everywhere")
        << u("<P TITLE=\"©\">Café</P>\n<SCRIPT>s='®';</SCRIPT>") << int(QMessageBox::Yes)
        << u("<P TITLE=\"&copy;\">Caf&eacute;</P>\n<SCRIPT>s='&reg;';</SCRIPT>") << true
        << int(u("<P TITLE=\"&copy;\">Caf&eacute;").size());
    // The user answers Yes, but nothing matches, so the document stays unmodified and the caret
    // stays at 4.
    QTest::newRow("Yes on a text with nothing to convert")
        << u("<P>plain € text</P>") << int(QMessageBox::Yes) << u("<P>plain € text</P>") << false << 4;
}

void TestSpecialCharacters::command()
{
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(bool, modified);
    QFETCH(int, caret);

    DocFixture f;
    // The fixture starts the caret at 4, and the rows expect it back when nothing changes.
    f.setText(text, 4);
    // The answer is queued in advance. The question is recorded rather than shown, and gets this
    // reply.
    f.env.prompts.questionAnswers << QMessageBox::StandardButton(answer);
    QAction *convert = f.doc->action(Cmd::ConvertSpecialCharacters);
    QVERIFY(convert->isEnabled());
    convert->trigger();

    // Exactly one question is asked with this wording, whatever the answer.
    QCOMPARE(f.env.prompts.questions,
             QStringList{u("Would you like to convert special characters to HTML tags?")});
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.ed->hasUnsavedChanges(), modified);
    QCOMPARE(f.ed->caretOffset(), modified ? caret : 4);
    // The window's displays follow the edit: Save and Undo come on only with a change.
    QCOMPARE(f.doc->action(Cmd::Save)->isEnabled(), modified);
    QCOMPARE(f.doc->action(Cmd::Undo)->isEnabled(), modified);
    QCOMPARE(f.frame->action(QLatin1String(Cmd::SaveButton))->isEnabled(), modified);
}

void TestSpecialCharacters::runningTwiceEqualsOnce()
{
    DocFixture f;
    f.setText(u("<H1>Crème brûlée</H1>\n<P>Ÿ ÿ Æ æ</P>\n"));
    // Both triggers ask the question, so two answers are queued.
    f.env.prompts.questionAnswers << QMessageBox::Yes << QMessageBox::Yes;
    QAction *convert = f.doc->action(Cmd::ConvertSpecialCharacters);
    convert->trigger();
    const QString once = f.text();
    // Ÿ has no row and stays, while ÿ, Æ and æ are converted.
    QCOMPARE(once, u("<H1>Cr&egrave;me br&ucirc;l&eacute;e</H1>\n<P>Ÿ &yuml; &AElig; &aelig;</P>\n"));
    const int caret = f.ed->caretOffset();
    convert->trigger();
    // The second run finds nothing left. Text and caret stay as they were, and the document is
    // still modified from the first run.
    QCOMPARE(f.text(), once);
    QCOMPARE(f.ed->caretOffset(), caret);
    QVERIFY(f.ed->hasUnsavedChanges());
}

void TestSpecialCharacters::cancelledConversion()
{
    // Progress is asked every 1024 replacements: a cancel at the first news or after two
    // thousand edits leaves the text as it was; a run never cancelled converts all.
    QString text;
    // Each of the 3000 lines holds one é, so a full run makes 3000 replacements.
    for (int i = 0; i < 3000; ++i)
        text += u("<P>Caf\u00e9 %1</P>\r\n").arg(i);
    // The user's own edit just before the conversion is not the conversion's to take back.
    const QString mine = u("<!-- mine -->");
    const QString edited = mine + text;
    for (int cancelAt : {0, 2, -1}) {
        DocFixture f;
        f.setText(text, 0);
        // With the caret at 0 this inserts the comment at the start. The result is an undo step
        // that already exists before the conversion begins.
        f.ed->replaceSelection(mine);
        QVERIFY(f.ed->canUndo());
        int calls = 0;
        QList<double> heard;
        const int converted = SpecialCharacters::convertDocument(*f.ed, [&](double done) {
            heard << done;
            // A return of false cancels. With cancelAt 0 the very first call, at 0.0 done,
            // refuses. With 2 the third call refuses, once 2048 replacements are made. With −1
            // every call agrees.
            return cancelAt < 0 || calls++ < cancelAt;
        });
        if (cancelAt < 0) {
            QCOMPARE(converted, 3000);
            QCOMPARE(f.text(), SpecialCharacters::convertText(edited).text);
            // An uncancelled run hears progress at the start and after each 1024 replacements (0,
            // 1024 and 2048 of 3000), with no call at the end.
            QCOMPARE(heard, (QList<double>{0.0, 1024 / 3000.0, 2048 / 3000.0}));
            continue;
        }
        // A cancelled run returns −1 and undoes its own replacements, leaving the user's edit and
        // the modified flag in place.
        QCOMPARE(converted, -1);
        QCOMPARE(f.text(), edited);
        QVERIFY(f.ed->hasUnsavedChanges());
        // One undo takes back the user's edit, and that is all there is.
        QVERIFY(f.ed->canUndo());
        f.ed->undo();
        QCOMPARE(f.text(), text);
        QVERIFY(!f.ed->canUndo());
    }
}

void TestSpecialCharacters::fileKeepsItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");

    // The bytes the table does not convert must be written back unchanged, in the encoding the
    // file was read in.
    QTest::newRow("Windows-1252") << QByteArray("<P>Caf\xE9 \x80 5\xAE \xD7</P>\r\n")
                                  << QByteArray("<P>Caf&eacute; \x80 5&reg; \xD7</P>\r\n");
    QTest::newRow("UTF-8") << QByteArray("<P>Caf\xC3\xA9 \xE2\x82\xAC \xCE\xB1\xCE\xB2</P>\r\n")
                           << QByteArray("<P>Caf&eacute; \xE2\x82\xAC \xCE\xB1\xCE\xB2</P>\r\n");
    // The byte-order mark and the bare LF line breaks must both survive the save.
    QTest::newRow("UTF-8 with BOM, LF breaks")
        << QByteArray("\xEF\xBB\xBF\xC3\xBC\n\xCF\x80\n") << QByteArray("\xEF\xBB\xBF&uuml;\n\xCF\x80\n");
}

void TestSpecialCharacters::fileKeepsItsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);

    DocFixture f;
    const QString path = f.env.writeFile(QStringLiteral("page.htm"), bytes);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    f.env.prompts.questionAnswers << QMessageBox::Yes;
    doc->action(Cmd::ConvertSpecialCharacters)->trigger();
    QVERIFY(doc->save());
    // The file on disk must match the expected bytes exactly.
    QCOMPARE(f.env.readFile(path), saved);
    // Neither the conversion nor the save may show any information or error message.
    QVERIFY(f.env.prompts.informations.isEmpty());
    QVERIFY(f.env.prompts.errors.isEmpty());
}

QTEST_MAIN(TestSpecialCharacters)
#include "tst_specialcharacters.moc"
