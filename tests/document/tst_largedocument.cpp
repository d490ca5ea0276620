// Pages above the colouring limit: held without styles, shown plain, and still edited, searched,
// saved, journalled and reloaded like any other. The limit is made small here, so a few
// kilobytes stand for the tens of megabytes of a real page.
#include "framefixture.h"

#include "core/textcodec.h"
#include "document/completion.h"
#include "document/recoveryjournal.h"
#include "highlight/htmlhighlighter.h"
#include "highlight/htmllexer.h"
#include "highlight/htmlpalettes.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <sys/stat.h>

namespace
{

constexpr qint64 Limit = 4096;
using SB = QsciScintillaBase;

// A page of exactly size bytes: markup lines with the given break, accented letters in the
// given encoding, padded with spaces before its last line.
QByteArray page(qint64 size, const QByteArray &lineBreak, bool latin1)
{
    const QByteArray accent = latin1 ? QByteArray("\xe9t\xe9") : QByteArray("\xc3\xa9t\xc3\xa9");
    QByteArray body = "<HTML>" + lineBreak;
    for (int n = 0; body.size() < size; ++n)
        body += "<P CLASS=\"x\">" + accent + " " + QByteArray::number(n) + " <!-- c --></P>" + lineBreak;
    const QByteArray tail = "</HTML>" + lineBreak;
    body.truncate(qMax<qsizetype>(0, size - tail.size()));
    // A cut may fall inside a break or a sequence: end the body on whole characters.
    while (!body.isEmpty() && (uchar(body.back()) >= 0x80 || body.back() == '\r'))
        body.chop(1);
    body.append(QByteArray(size - tail.size() - body.size(), ' '));
    return body + tail;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a crash leaves: the journal given up as a killed process leaves it, then read back as
// the next start reads it.
QByteArray recoveredAfterCrash(DocumentWindow *doc)
{
    doc->journal()->abandon();
    const auto orphans = findOrphanedJournals();
    if (orphans.size() != 1 || !orphans.first()->baseReadable || orphans.first()->replay.damaged)
        return "<not one whole journal>";
    return orphans.first()->replay.text;
}

QByteArray utf16le(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

bool noteShown(DocumentWindow *doc)
{
    QWidget *note = doc->findChild<QWidget *>(QStringLiteral("colournote"));
    return note && note->isVisibleTo(doc);
}

int styleAt(SourceEditor *ed, long pos)
{
    ed->SendScintilla(SB::SCI_COLOURISE, 0UL, -1L);
    return int(ed->SendScintilla(SB::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

} // namespace

class TestLargeDocument : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { SourceEditor::setColourLimit(Limit); }
    void cleanupTestCase() { SourceEditor::setColourLimit(0); }
    void openBySize_data();
    void openBySize();
    void reloadSwitchesColouring();
    void highlightModeKeepsPlainText();
    void editorSettingsSurviveTheSwitch();
    void findReplaceAndCompletion();
    void journalReplaysUncolouredEdits();
    void journalBaseFromTheFile_data();
    void journalBaseFromTheFile();
    void journalBaseAfterSaveOrChange();
    void journalAfterSave_data();
    void journalAfterSave();
    void reloadReplacesOrGivesBack_data();
    void reloadReplacesOrGivesBack();
    void offsetsInALongLine();
    void longLineShowsWaitCursor_data();
    void longLineShowsWaitCursor();
};

void TestLargeDocument::openBySize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<bool>("latin1");
    QTest::addColumn<bool>("coloured");

    QTest::newRow("well below the limit") << qint64(600) << QByteArray("\r\n") << false << true;
    QTest::newRow("at the limit") << Limit << QByteArray("\r\n") << false << true;
    QTest::newRow("one byte above") << Limit + 1 << QByteArray("\r\n") << false << false;
    QTest::newRow("far above, UTF-8") << 40 * Limit << QByteArray("\r\n") << false << false;
    QTest::newRow("far above, LF breaks") << 40 * Limit << QByteArray("\n") << false << false;
    QTest::newRow("far above, Windows-1252") << 40 * Limit << QByteArray("\r\n") << true << false;
    QTest::newRow("below, Windows-1252 with LF") << Limit - 100 << QByteArray("\n") << true << true;
}

void TestLargeDocument::openBySize()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, lineBreak);
    QFETCH(bool, latin1);
    QFETCH(bool, coloured);

    DocFixture f;
    const QByteArray bytes = page(size, lineBreak, latin1);
    QCOMPARE(bytes.size(), size);
    const QString path = f.env.writeFile(QStringLiteral("page.htm"), bytes);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    QCOMPARE(ed->isColoured(), coloured);
    QCOMPARE(htmlLexerOf(ed) != nullptr, coloured);
    QCOMPARE(noteShown(doc), !coloured);
    // The "<" of the first tag: a bracket when coloured, plain otherwise.
    QCOMPARE(styleAt(ed, 0) != 0, coloured);
    ed->viewport()->repaint();

    // Byte for byte back to disk.
    const QByteArray loaded = ed->utf8Text();
    ed->setModified(true);
    QVERIFY(doc->save());
    QCOMPARE(readAll(path), bytes);

    // Typing in the middle and at the end, then undoing it all.
    ed->setCaretOffset(ed->textLength() / 2);
    DocFixture::type(QStringLiteral("zq"));
    ed->setCaretOffset(ed->textLength());
    DocFixture::type(QStringLiteral("w"));
    DocFixture::key(Qt::Key_Return);
    QVERIFY(ed->hasUnsavedChanges());
    QCOMPARE(ed->wholeText().count(QStringLiteral("zq")), 1);
    QVERIFY(ed->wholeText().endsWith(QStringLiteral("w\r\n")));
    QCOMPARE(styleAt(ed, 0) != 0, coloured);
    while (ed->canUndo())
        ed->undo();
    QCOMPARE(ed->utf8Text(), loaded);
    ed->redo();
    QCOMPARE(ed->wholeText().count(QStringLiteral("zq")), 1);
    ed->setModified(false);
}

void TestLargeDocument::reloadSwitchesColouring()
{
    DocFixture f;
    const QString big = f.env.writeFile(QStringLiteral("big.htm"), page(3 * Limit, "\r\n", false));
    const QString small = f.env.writeFile(QStringLiteral("small.htm"), page(300, "\r\n", false));
    QString error;

    QVERIFY(f.doc->loadFile(big, &error));
    QVERIFY(!f.ed->isColoured());
    QVERIFY(!htmlLexerOf(f.ed));
    QVERIFY(noteShown(f.doc));

    // The same window, a small page: colours and the lexer come back, the note goes.
    QVERIFY(f.doc->loadFile(small, &error));
    QVERIFY(f.ed->isColoured());
    QVERIFY(htmlLexerOf(f.ed));
    QVERIFY(!noteShown(f.doc));
    QVERIFY(styleAt(f.ed, 0) != 0);
    QCOMPARE(f.ed->utf8Text(), readAll(small));

    // A big page that cannot be read gives the small text back, coloured.
    QVERIFY(f.doc->loadFile(big, &error));
    QVERIFY(f.doc->loadFile(small, &error));
    QFile::remove(big);
    QVERIFY(QDir(f.env.path(QStringLiteral("big.htm"))).mkpath(QStringLiteral(".")));
    QVERIFY(!f.doc->loadFile(big, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.ed->utf8Text(), readAll(small));
    QVERIFY(f.ed->isColoured());
    QVERIFY(htmlLexerOf(f.ed));

    // The note can be put away; the next big page shows it again.
    f.doc->forgetFile();
    const QString big2 = f.env.writeFile(QStringLiteral("big2.htm"), page(2 * Limit, "\r\n", false));
    QVERIFY(f.doc->loadFile(big2, &error));
    auto *close = f.doc->findChild<QAbstractButton *>(QStringLiteral("colournoteclose"));
    QVERIFY(close);
    close->click();
    QVERIFY(!noteShown(f.doc));
    QVERIFY(f.doc->loadFile(small, &error));
    QVERIFY(f.doc->loadFile(big2, &error));
    QVERIFY(noteShown(f.doc));

    // Recovered text goes by its own size too.
    f.doc->restoreText(page(300, "\r\n", false));
    QVERIFY(f.ed->isColoured());
    f.doc->restoreText(page(2 * Limit, "\r\n", false));
    QVERIFY(!f.ed->isColoured());
    f.ed->setModified(false);
}

void TestLargeDocument::highlightModeKeepsPlainText()
{
    DocFixture f;
    f.ed->loadUtf8(page(2 * Limit, "\r\n", false));
    QVERIFY(!f.ed->isColoured());
    // Whatever mode is applied, to this editor or to every editor, nothing scans it.
    for (const char *mode : {"default", "custom", "none", "default"}) {
        QVERIFY(HtmlPalettes::applyHighlightMode(f.ed, *f.frame->findChild<HtmlHighlighter *>(),
                                                 QLatin1String(mode)));
        QVERIFY2(!htmlLexerOf(f.ed), mode);
    }
    QVERIFY(!attachHtmlHighlighter(f.ed, f.frame->findChild<HtmlHighlighter *>()));
    HtmlPalettes::applyHighlightModeToAll({f.ed}, *f.frame->findChild<HtmlHighlighter *>());
    QVERIFY(!htmlLexerOf(f.ed));
    QCOMPARE(f.ed->SendScintilla(SB::SCI_GETENDSTYLED), 0L);
    f.ed->setModified(false);
}

void TestLargeDocument::editorSettingsSurviveTheSwitch()
{
    // The code page, the CR LF breaks, the character index and back-unindent belong to the
    // document in Scintilla: a new document must get them again.
    SourceEditor ed;
    ed.show();
    for (qint64 size : {qint64(200), 3 * Limit, qint64(300)}) {
        QString text = QString(size - 8, QLatin1Char('x'));
        text.prepend(QStringLiteral("\u00e9\u20ac\u00e9\r\n    "));
        ed.loadUtf8(text.toUtf8());
        QCOMPARE(ed.isColoured(), size <= Limit);
        QCOMPARE(ed.textLength(), text.size());
        // Offsets count UTF-16 characters, breaks included.
        QCOMPARE(ed.charToPos(5), 9);
        QCOMPARE(ed.posToChar(9), 5);
        ed.setCaretOffset(9);
        QCOMPARE(ed.caretLine(), 1);
        QCOMPARE(ed.caretColumn(), 4);
        QTest::keyClick(&ed, Qt::Key_Backspace);
        QCOMPARE(ed.caretColumn(), 0); // a whole indentation step back
        QTest::keyClick(&ed, Qt::Key_Return);
        QVERIFY(ed.wholeText().startsWith(QStringLiteral("\u00e9\u20ac\u00e9\r\n\r\n")));
    }
}

void TestLargeDocument::findReplaceAndCompletion()
{
    DocFixture f;
    const QByteArray bytes = page(6 * Limit, "\r\n", false);
    f.ed->loadUtf8(bytes);
    QVERIFY(!f.ed->isColoured());
    const int count = int(bytes.count("<!-- c -->"));
    QVERIFY(count > 10);

    f.ed->setCaretOffset(0);
    QVERIFY(f.ed->findText(QStringLiteral("<!-- C -->"), true, false, false));
    QCOMPARE(f.ed->selectionText(), QStringLiteral("<!-- c -->"));
    f.ed->setCaretOffset(0);
    QCOMPARE(f.ed->replaceAll(QStringLiteral("<!-- c -->"), QStringLiteral("<BR>"), true, false), count);
    QVERIFY(!f.ed->wholeText().contains(QStringLiteral("<!--")));
    f.ed->undo();
    QCOMPARE(f.ed->utf8Text(), bytes);

    // Completion asks nothing of the styles.
    f.ed->setCaretOffset(f.ed->textLength());
    f.ed->replaceSelection(QStringLiteral("<B>x"));
    DocFixture::type(QStringLiteral("</"));
    CodeCompletion *c = f.doc->completion();
    QVERIFY(c->closingTagList()->isVisible());
    DocFixture::type(QStringLiteral("B"));
    DocFixture::key(Qt::Key_Enter);
    QVERIFY2(f.ed->wholeText().endsWith(QStringLiteral("<B>x</B>")), qPrintable(f.ed->wholeText().right(30)));
    f.ed->setModified(false);
}

void TestLargeDocument::journalReplaysUncolouredEdits()
{
    DocFixture f;
    const QString path = f.env.writeFile(QStringLiteral("big.htm"), page(5 * Limit, "\r\n", false));
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc && !doc->editor()->isColoured());
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    ed->setCaretOffset(100);
    DocFixture::type(QStringLiteral("abc"));
    DocFixture::key(Qt::Key_Backspace);
    ed->setCaretOffset(ed->textLength());
    DocFixture::type(QStringLiteral("xyz"));
    doc->journal()->flush();

    JournalFormat::Stamp stamp;
    QByteArray base;
    QVERIFY(JournalFormat::parseBaseFile(readAll(doc->journal()->basePath()), &stamp, &base));
    const JournalFormat::Replay r = JournalFormat::replay(readAll(doc->journal()->journalPath()), base);
    QVERIFY(r.headerOk);
    QVERIFY(!r.damaged);
    QCOMPARE(r.text, ed->utf8Text());
    ed->setModified(false);
}

void TestLargeDocument::journalBaseFromTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("editor"); // what the editor holds, said to be the file's text

    // Above a megabyte, where the journal reads its base from the file; smaller ones copy.
    constexpr qint64 Size = 1200 * 1024;
    const QByteArray utf8 = page(Size, "\r\n", false);
    const QByteArray latin1Lf = page(Size, "\n", true);
    QTest::newRow("UTF-8, CR LF: the file itself") << utf8 << utf8;
    QTest::newRow("Windows-1252, LF: converted as a load converts")
        << latin1Lf << fileToEditorBytes(latin1Lf, detectFormat(latin1Lf));
    QTest::newRow("with a byte order mark") << QByteArray("\xEF\xBB\xBF") + utf8 << utf8;
    QTest::newRow("small") << page(3000, "\r\n", false) << page(3000, "\r\n", false);
    // The file changed between the look and the read: the journal starts again from the text.
    QTest::newRow("file longer than the text") << utf8 + "<P>more</P>" << utf8;
    QTest::newRow("file shorter than the text") << utf8.left(1000) << utf8;
    QByteArray sameLength = utf8;
    sameLength[utf8.indexOf("CLASS=\"x\"", utf8.size() / 2) + 7] = 'y';
    QTest::newRow("file of the same length, one byte other") << sameLength << utf8;
    QTest::newRow("file gone") << QByteArray() << utf8;
    QTest::newRow("a named pipe in its place") << QByteArray("fifo") << utf8;
}

void TestLargeDocument::journalBaseFromTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, editor);

    TestEnv env;
    const QString path = env.path(QStringLiteral("p.htm"));
    if (file == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (!file.isEmpty())
        env.writeFile(QStringLiteral("p.htm"), file);
    SourceEditor ed;
    ed.loadUtf8(editor);
    ed.setModified(false);
    RecoveryJournal journal(&ed, [path, digest = TextDigest::of(editor)] {
        return RecoveryJournal::Identity{path, false, TextFormat{TextEncoding::Utf8, LineBreak::CrLf}, true,
                                         digest};
    });
    ed.setCaretOffset(5);
    ed.replaceSelection(QStringLiteral("abc"));
    journal.flush(); // waits for the base, and starts again from the text if it failed
    ed.setCaretOffset(ed.textLength());
    ed.replaceSelection(QStringLiteral("xyz"));
    journal.flush();

    JournalFormat::Stamp stamp;
    QByteArray base;
    QVERIFY(JournalFormat::parseBaseFile(readAll(journal.basePath()), &stamp, &base));
    const JournalFormat::Replay r = JournalFormat::replay(readAll(journal.journalPath()), base);
    QVERIFY(r.headerOk);
    QVERIFY(!r.damaged);
    QCOMPARE(r.text, ed.utf8Text());
    QCOMPARE(stamp.present, !file.isEmpty() && file != "fifo");
    QVERIFY(!QFile::exists(journal.basePath() + QStringLiteral(".part")));
    journal.discard();
}

void TestLargeDocument::journalBaseAfterSaveOrChange()
{
    // After a save, or once the file changed on disk, the window's text is the base.
    DocFixture f;
    const QString path = f.env.writeFile(QStringLiteral("p.htm"), page(1200 * 1024, "\n", false));
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    auto baseText = [doc] {
        JournalFormat::Stamp stamp;
        QByteArray base;
        doc->journal()->flush();
        JournalFormat::parseBaseFile(readAll(doc->journal()->basePath()), &stamp, &base);
        return base;
    };

    QByteArray before = ed->utf8Text();
    DocFixture::type(QStringLiteral("a"));
    QCOMPARE(baseText(), before);

    QVERIFY(doc->save());
    before = ed->utf8Text();
    DocFixture::type(QStringLiteral("b"));
    QCOMPARE(baseText(), before);

    // Reloaded, then the file rewritten behind the window's back.
    QString error;
    QVERIFY(doc->loadFile(path, &error));
    before = ed->utf8Text();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("<P>written elsewhere</P>\n");
    }
    DocFixture::type(QStringLiteral("c"));
    QCOMPARE(baseText(), before);
    ed->setModified(false);
}

void TestLargeDocument::journalAfterSave_data()
{
    QTest::addColumn<QByteArray>("file");  // what the page is opened from
    QTest::addColumn<QString>("typed");    // before the save
    QTest::addColumn<QString>("change");   // how the save goes, or what comes after it
    QTest::addColumn<QString>("encoding"); // of the file after the save

    // Above a megabyte: the journal's base may then be read back from the saved file.
    constexpr qint64 Size = 1200 * 1024;
    const QByteArray utf8 = page(Size, "\r\n", false);
    const QByteArray latin1Lf = page(Size, "\n", true);
    QByteArray ascii = page(Size, "\r\n", true);
    ascii.replace('\xe9', 'e');
    QByteArray mixed = utf8;
    mixed.replace(QByteArray("0 <!-- c --></P>\r\n"), QByteArray("0 <!-- c --></P>\n"));
    const QString accents = QStringLiteral("\u00e9\u20ac\U0001F600");

    QTest::newRow("UTF-8") << utf8 << accents << QString() << "utf8";
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF") + utf8 << accents << QString() << "utf8bom";
    QTest::newRow("UTF-16") << utf16le(utf8) << accents << QString() << "utf16";
    QTest::newRow("mixed line breaks, kept as they are")
        << mixed << QStringLiteral("a\nb") << QString() << "utf8";
    QTest::newRow("Windows-1252, LF") << latin1Lf << QStringLiteral("\u00fc") << QString() << "1252";
    QTest::newRow("Windows-1252, a character it cannot hold: saved as UTF-8")
        << latin1Lf << QStringLiteral("\u0151") << QString() << "utf8";
    // The two characters are the bytes of one UTF-8 letter: the saved file reads back otherwise.
    QTest::newRow("Windows-1252 whose bytes read back as UTF-8")
        << ascii << QStringLiteral("\u00c3\u00a9") << QString() << "1252";
    QTest::newRow("Save as under a new name") << utf8 << accents << QStringLiteral("saveas") << "utf8";
    QTest::newRow("the save fails") << utf8 << accents << QStringLiteral("readonly") << "utf8";
    // Another program's same-size rewrite in the clock tick of the save: size and time agree.
    QTest::newRow("rewritten after the save, same size and time")
        << utf8 << accents << QStringLiteral("rewritten") << "utf8";
}

void TestLargeDocument::journalAfterSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, change);
    QFETCH(QString, encoding);

    DocFixture f;
    const QString path = f.env.writeFile(QStringLiteral("p.htm"), file);
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    ed->setCaretOffset(6); // after "<HTML>"
    ed->replaceSelection(typed);

    QString target = path;
    bool saved = true;
    if (change == QLatin1String("saveas")) {
        target = f.env.path(QStringLiteral("copy.htm"));
        f.env.prompts.saveAnswers << target;
        QVERIFY(doc->saveAs());
        QCOMPARE(doc->fileName(), target);
    } else if (change == QLatin1String("readonly")) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(!doc->save());
        QCOMPARE(f.env.prompts.errors.size(), 1);
        saved = false;
    } else {
        QVERIFY(doc->save());
    }
    QCOMPARE(ed->hasUnsavedChanges(), !saved);
    const QMap<QString, TextEncoding> encodings{{QStringLiteral("utf8"), TextEncoding::Utf8},
                                                {QStringLiteral("utf8bom"), TextEncoding::Utf8Bom},
                                                {QStringLiteral("utf16"), TextEncoding::Utf16Le},
                                                {QStringLiteral("1252"), TextEncoding::Windows1252}};
    QCOMPARE(doc->format().encoding, encodings.value(encoding));
    if (change == QLatin1String("rewritten")) {
        const QDateTime when = QFileInfo(target).lastModified();
        QByteArray theirs = readAll(target);
        theirs.replace("<P CLASS=\"x\">", "<P CLASS=\"y\">");
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(theirs);
        QVERIFY(out.setFileTime(when, QFileDevice::FileModificationTime));
        out.close();
        QCOMPARE(QFileInfo(target).size(), qint64(theirs.size()));
        QCOMPARE(QFileInfo(target).lastModified(), when);
    }

    // Typing starts the journal (or goes on with it after the failed save); then the crash.
    ed->setCaretOffset(ed->textLength() / 2);
    DocFixture::type(QStringLiteral("abc"));
    DocFixture::key(Qt::Key_Backspace);
    ed->setCaretOffset(0);
    DocFixture::type(QStringLiteral("z"));
    QCOMPARE(recoveredAfterCrash(doc), ed->utf8Text());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ed->setModified(false);
}

void TestLargeDocument::reloadReplacesOrGivesBack_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("edited");   // unsaved changes before the reload
    QTest::addColumn<bool>("readable"); // the changed file, or a named pipe in its place

    // Above the colouring limit the text waits in a file during the reload; below it, in memory.
    constexpr qint64 Big = 1200 * 1024;
    constexpr qint64 Small = 3000;
    QTest::newRow("big, clean, reloaded") << Big << false << true;
    QTest::newRow("big, edited, reloaded") << Big << true << true;
    QTest::newRow("big, clean, unreadable") << Big << false << false;
    QTest::newRow("big, edited, unreadable") << Big << true << false;
    QTest::newRow("small, edited, reloaded") << Small << true << true;
    QTest::newRow("small, edited, unreadable") << Small << true << false;
}

void TestLargeDocument::reloadReplacesOrGivesBack()
{
    QFETCH(qint64, size);
    QFETCH(bool, edited);
    QFETCH(bool, readable);

    DocFixture f;
    const QString path = f.env.writeFile(QStringLiteral("p.htm"), page(size, "\r\n", false));
    DocumentWindow *doc = f.frame->openDocument(path);
    QVERIFY(doc);
    SourceEditor *ed = doc->editor();
    ed->setFocus();
    if (edited) {
        ed->setCaretOffset(10);
        DocFixture::type(QStringLiteral("mine"));
        doc->journal()->flush();
    }
    const QByteArray before = ed->utf8Text();
    const QByteArray theirs = page(size + 100, "\n", true);
    if (readable) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(theirs);
    } else {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }

    QString error;
    QCOMPARE(doc->loadFile(path, &error), readable);
    if (readable) {
        QVERIFY(error.isEmpty());
        QCOMPARE(ed->utf8Text(), fileToEditorBytes(theirs, detectFormat(theirs)));
        QCOMPARE(doc->format().encoding, TextEncoding::Windows1252);
        QCOMPARE(doc->format().lineBreak, LineBreak::Lf);
        QVERIFY(!ed->hasUnsavedChanges());
        QVERIFY(!ed->canUndo());
        QVERIFY(!doc->journal()->isActive());
    } else {
        QVERIFY(!error.isEmpty());
        QCOMPARE(ed->utf8Text(), before);
        QCOMPARE(ed->hasUnsavedChanges(), edited);
        QCOMPARE(doc->journal()->isActive(), edited);
        QCOMPARE(ed->isColoured(), SourceEditor::keepsColours(before.size()));
    }
    // The journal goes on (or starts) from the text the window now holds.
    ed->setCaretOffset(ed->textLength());
    DocFixture::type(QStringLiteral("end"));
    QCOMPARE(recoveredAfterCrash(doc), ed->utf8Text());
    ed->setModified(false);
}

void TestLargeDocument::offsetsInALongLine()
{
    // Offsets in a long line are counted from the last count near them: each must still be
    // what the bytes before the caret hold, after moves both ways, edits, a batch and undo.
    SourceEditor ed;
    QString line;
    for (int i = 0; line.size() < 150000; ++i)
        line += (i % 7 == 0 ? QStringLiteral("\u00e9\u20ac") : QStringLiteral("ab")) +
                (i % 11 == 0 ? QStringLiteral("\U0001F600") : QString());
    ed.loadUtf8((QStringLiteral("short\r\n") + line + QStringLiteral("\r\nend")).toUtf8());
    auto truth = [&ed] {
        const long pos = ed.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        return int(QString::fromUtf8(ed.utf8Text().left(pos)).size());
    };
    auto at = [&](int offset, const char *where) {
        ed.setCaretOffset(offset);
        QVERIFY2(ed.caretOffset() == truth(), where);
        QVERIFY2(ed.caretColumn() == truth() - 7, where);
    };
    at(100007, "far in");
    at(100013, "a little further");
    at(60, "back near the start");
    at(140001, "far again");
    QTest::keyClick(&ed, Qt::Key_X);
    QCOMPARE(ed.caretOffset(), truth());
    ed.replaceSelection(QStringLiteral("\u00e9"));
    QCOMPARE(ed.caretOffset(), truth());
    // Same number of bytes, one character fewer, inside a batch and then after it.
    const int ab = ed.wholeText().indexOf(QStringLiteral("ab"), 90000);
    ed.beginChangeBatch();
    ed.replaceRange(ab, 2, QStringLiteral("\u00e9"));
    ed.setCaretOffset(140000);
    QCOMPARE(ed.caretOffset(), truth());
    ed.endChangeBatch();
    QCOMPARE(ed.caretOffset(), truth());
    QCOMPARE(ed.caretColumn(), truth() - 7);
    ed.undo();
    QCOMPARE(ed.caretOffset(), truth());
    ed.setCaretOffset(139000);
    QCOMPARE(ed.caretOffset(), truth());
    QCOMPARE(ed.selectionLength(), 0);
    ed.setSelectionLength(-500);
    QCOMPARE(ed.selectionLength(), -500);
    QCOMPARE(ed.selectionText().size(), 500);
}

void TestLargeDocument::longLineShowsWaitCursor_data()
{
    QTest::addColumn<int>("longLine"); // its number, -1 for none
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<bool>("busy");

    QTest::newRow("short lines only") << -1 << 0 << false;
    QTest::newRow("the caret in a long line") << 0 << 0 << true;
    QTest::newRow("a long line on screen") << 2 << 0 << true;
    QTest::newRow("a long line far off screen") << 0 << 250 << false;
}

void TestLargeDocument::longLineShowsWaitCursor()
{
    QFETCH(int, longLine);
    QFETCH(int, caretLine);
    QFETCH(bool, busy);

    QByteArray text;
    for (int line = 0; line < 300; ++line)
        text +=
            (line == longLine ? "<P>" + QByteArray(400 * 1024, 'x') + "</P>" : QByteArray("<P>short</P>")) +
            "\r\n";
    SourceEditor ed;
    ed.resize(500, 300);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    ed.loadUtf8(text);
    ed.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(caretLine));
    ed.scrollToCaret();
    QApplication::processEvents();

    // Asked in the middle of the key's work, and once it is done.
    bool waitCursor = false;
    connect(&ed, &SourceEditor::caretMoved, &ed, [&waitCursor] {
        waitCursor =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    QTest::keyClick(&ed, Qt::Key_End);
    QCOMPARE(waitCursor, busy);
    QVERIFY(!QApplication::overrideCursor());
    ed.viewport()->repaint();
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestLargeDocument)
#include "tst_largedocument.moc"
