#include "core/commands.h"
#include "framefixture.h"

#include "document/documentwindow.h"
#include "document/recoveryjournal.h"
#include "document/sourceeditor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace
{

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString panelText(DocFixture &f, const char *name)
{
    auto *b = f.frame->findChild<QToolButton *>(QLatin1String(name));
    return b ? b->text() : QStringLiteral("<no panel>");
}

QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A document window holding a file with these bytes.
QString openFile(DocFixture &f, const QByteArray &bytes, const QString &name = QStringLiteral("page.html"))
{
    const QString path = f.env.writeFile(name, bytes);
    QString error;
    if (!f.doc->loadFile(path, &error))
        qFatal("cannot open %s", qPrintable(error));
    return path;
}

} // namespace

// The file's encoding and line ends: shown in the status bar, read again in another encoding,
// saved in another, line ends changed.
class TestFileFormat : public QObject
{
    Q_OBJECT

  private slots:
    void statusPanelsShowTheFormat();
    void reopenWithEncoding();
    void reopenAsksFirstWhenThereAreChanges();
    void saveWithEncoding();
    void saveRefusesCharacterTheEncodingLacks();
    void saveUntitledWithEncoding();
    void lineEnds_data();
    void lineEnds();
    void mixedLineEndsAreOneUndoStep();
    void journalFollowsTheFormat();
};

void TestFileFormat::statusPanelsShowTheFormat()
{
    DocFixture f;
    openFile(f, QByteArray("caf\xe9\n"));
    QCOMPARE(panelText(f, Cmd::EncodingPanel), QStringLiteral("Windows-1252"));
    QCOMPARE(panelText(f, Cmd::LineEndsPanel), QStringLiteral("LF"));
    // The panels open the document's own menus.
    auto *encoding = f.frame->findChild<QToolButton *>(QLatin1String(Cmd::EncodingPanel));
    QVERIFY(encoding->menu());
    QVERIFY(encoding->menu()->actions().contains(f.doc->reopenEncodingMenu()->menuAction()));
    QVERIFY(encoding->menu()->actions().contains(f.doc->saveEncodingMenu()->menuAction()));
    QCOMPARE(f.frame->findChild<QToolButton *>(QLatin1String(Cmd::LineEndsPanel))->menu(), f.doc->lineEndsMenu());
    // The same menus are in the window's File and Edit menus.
    QVERIFY(f.doc->fileMenu()->actions().contains(f.doc->reopenEncodingMenu()->menuAction()));
    QVERIFY(f.doc->editMenu()->actions().contains(f.doc->lineEndsMenu()->menuAction()));
    // Check marks follow the format when a menu opens.
    emit f.doc->lineEndsMenu()->aboutToShow();
    QVERIFY(menuItem(f.doc->lineEndsMenu(), QStringLiteral("LF"))->isChecked());
    QVERIFY(!menuItem(f.doc->lineEndsMenu(), QStringLiteral("CR LF"))->isChecked());
}

void TestFileFormat::reopenWithEncoding()
{
    DocFixture f;
    const QString path = openFile(f, QByteArray("\xa4 caf\xe9\r\n"));
    QCOMPARE(f.text(), QStringLiteral("\u00a4 caf\u00e9\n"));
    menuItem(f.doc->reopenEncodingMenu(), QStringLiteral("ISO-8859-15"))->trigger();
    QCOMPARE(f.text(), QStringLiteral("\u20ac caf\u00e9\n"));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Latin9);
    QCOMPARE(panelText(f, Cmd::EncodingPanel), QStringLiteral("ISO-8859-15"));
    QVERIFY(!f.ed->hasUnsavedChanges());
    QVERIFY(f.env.prompts.questions.isEmpty());

    // Bytes that are not UTF-8 read as UTF-8 become U+FFFD; the file is not touched.
    QVERIFY(f.doc->reopenWithEncoding(TextEncoding::Utf8));
    QCOMPARE(f.text(), QStringLiteral("\ufffd caf\ufffd\n"));
    QCOMPARE(readAll(path), QByteArray("\xa4 caf\xe9\r\n"));

    // Saved now, it is written in that encoding: the same bytes come back when read as it.
    QVERIFY(f.doc->reopenWithEncoding(TextEncoding::Latin1));
    f.ed->setCaretOffset(0);
    f.ed->replaceSelection(QStringLiteral("x"));
    QVERIFY(f.doc->save());
    QCOMPARE(readAll(path), QByteArray("x\xa4 caf\xe9\r\n"));
}

void TestFileFormat::reopenAsksFirstWhenThereAreChanges()
{
    DocFixture f;
    openFile(f, QByteArray("caf\xe9"));
    f.ed->setCaretOffset(0);
    f.ed->replaceSelection(QStringLiteral("new "));

    // No: nothing changes.
    f.env.prompts.questionAnswers << QMessageBox::No;
    QVERIFY(!f.doc->reopenWithEncoding(TextEncoding::Latin9));
    QCOMPARE(f.env.prompts.questions.size(), 1);
    QVERIFY(f.env.prompts.questions[0].contains(QStringLiteral("unsaved changes")));
    QVERIFY(f.env.prompts.questions[0].contains(QStringLiteral("ISO-8859-15")));
    QCOMPARE(f.text(), QStringLiteral("new caf\u00e9"));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Windows1252);
    QVERIFY(f.ed->hasUnsavedChanges());

    // Yes: the file as it is on disk, in the encoding asked for.
    f.env.prompts.questionAnswers << QMessageBox::Yes;
    QVERIFY(f.doc->reopenWithEncoding(TextEncoding::Latin9));
    QCOMPARE(f.text(), QStringLiteral("caf\u00e9"));
    QVERIFY(!f.ed->hasUnsavedChanges());
    QCOMPARE(f.env.prompts.unexpected, 0);

    // An untitled document has no file to read again.
    DocumentWindow *untitled = f.frame->newDocument();
    QVERIFY(!untitled->reopenWithEncoding(TextEncoding::Utf8));
    emit untitled->reopenEncodingMenu()->aboutToShow();
    QVERIFY(!untitled->reopenEncodingMenu()->actions().first()->isEnabled());
}

void TestFileFormat::saveWithEncoding()
{
    DocFixture f;
    const QString path = openFile(f, QByteArray("\xe9\n"));
    menuItem(f.doc->saveEncodingMenu(), QStringLiteral("UTF-16 BE"))->trigger();
    QCOMPARE(readAll(path), QByteArray("\xfe\xff\0\xe9\0\n", 6));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Utf16Be);
    QCOMPARE(panelText(f, Cmd::EncodingPanel), QStringLiteral("UTF-16 BE"));
    QVERIFY(!f.ed->hasUnsavedChanges());
    QVERIFY(f.env.prompts.errors.isEmpty());

    QVERIFY(f.doc->saveWithEncoding(TextEncoding::Utf8Bom));
    QCOMPARE(readAll(path), QByteArray("\xef\xbb\xbf\xc3\xa9\n"));
    // Opened again, the file is what was saved.
    DocumentWindow *again = f.frame->newDocument();
    QString error;
    QVERIFY(again->loadFile(path, &error));
    QCOMPARE(again->format().encoding, TextEncoding::Utf8Bom);
    QCOMPARE(again->format().lineBreak, LineBreak::Lf);
}

void TestFileFormat::saveRefusesCharacterTheEncodingLacks()
{
    DocFixture f;
    const QString path = openFile(f, QByteArray("<p>\r\n\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xce\x94</p>\r\n"));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Utf8);
    f.ed->setCaretOffset(0);
    f.ed->replaceSelection(QStringLiteral(" "));
    QVERIFY(!f.doc->saveWithEncoding(TextEncoding::Latin1));
    QCOMPARE(f.env.prompts.errors,
             QStringList{QStringLiteral("The character \u201c\u20ac\u201d (U+20AC) on line 2, column 5 cannot be "
                                        "stored in ISO-8859-1. Nothing was written.")});
    // Nothing written, nothing changed.
    QCOMPARE(readAll(path), QByteArray("<p>\r\n\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xce\x94</p>\r\n"));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Utf8);
    QVERIFY(f.ed->hasUnsavedChanges());

    // The next character that does not fit is named once the first one is gone.
    f.env.prompts.errors.clear();
    QVERIFY(!f.doc->saveWithEncoding(TextEncoding::Latin9));
    QCOMPARE(f.env.prompts.errors,
             QStringList{QStringLiteral("The character \u201c\u0394\u201d (U+0394) on line 2, column 7 cannot be "
                                        "stored in ISO-8859-15. Nothing was written.")});
    // Not even a temporary file was begun.
    QVERIFY(QDir(QFileInfo(path).absolutePath())
                .entryList({QStringLiteral(".page.html.quillmere-*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestFileFormat::saveUntitledWithEncoding()
{
    DocFixture f;
    f.setText(QStringLiteral("\u0394"));
    // Refused before any name is asked for.
    QVERIFY(!f.doc->saveWithEncoding(TextEncoding::Windows1252));
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.saveRequests.isEmpty());

    // Cancelled Save as: the format stays as it was.
    f.env.prompts.saveAnswers << QString();
    QVERIFY(!f.doc->saveWithEncoding(TextEncoding::Utf16Le));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Windows1252);

    const QString path = f.env.path(QStringLiteral("new.html"));
    f.env.prompts.saveAnswers << path;
    QVERIFY(f.doc->saveWithEncoding(TextEncoding::Utf16Le));
    QCOMPARE(readAll(path), QByteArray("\xff\xfe\x94\x03", 4));
    QCOMPARE(f.doc->format().encoding, TextEncoding::Utf16Le);
}

void TestFileFormat::lineEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("LF to CR LF") << QByteArray("a\nb\n") << "CR LF" << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR LF to LF") << QByteArray("a\r\nb") << "LF" << QByteArray("a\nb");
    QTest::newRow("CR LF to CR") << QByteArray("a\r\n\r\nb") << "CR" << QByteArray("a\r\rb");
    QTest::newRow("mixed to LF") << QByteArray("a\r\nb\nc\rd") << "LF" << QByteArray("a\nb\nc\nd");
    QTest::newRow("mixed to CR LF, utf-16")
        << QByteArray("\xff\xfe" "a\0\n\0b\0\r\0\n\0", 12) << "CR LF"
        << QByteArray("\xff\xfe" "a\0\r\0\n\0b\0\r\0\n\0", 14);
}

void TestFileFormat::lineEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, choice);
    QFETCH(QByteArray, saved);

    DocFixture f;
    const QString path = openFile(f, file);
    menuItem(f.doc->lineEndsMenu(), choice)->trigger();
    QVERIFY(f.ed->hasUnsavedChanges());
    QCOMPARE(panelText(f, Cmd::LineEndsPanel), choice);
    QCOMPARE(readAll(path), file); // not written until saved
    QVERIFY(f.doc->save());
    QCOMPARE(readAll(path), saved);
}

void TestFileFormat::mixedLineEndsAreOneUndoStep()
{
    DocFixture f;
    openFile(f, QByteArray("one\r\ntwo\nthree\rfour"));
    QCOMPARE(f.doc->format().lineBreak, LineBreak::Mixed);
    QCOMPARE(panelText(f, Cmd::LineEndsPanel), QStringLiteral("Mixed"));
    const QByteArray before = f.ed->utf8Text();
    f.ed->setCursorPosition(2, 1);
    f.doc->setLineBreaks(LineBreak::Lf);
    QCOMPARE(f.ed->utf8Text(), QByteArray("one\r\ntwo\r\nthree\r\nfour"));
    QCOMPARE(f.ed->caretLine(), 2); // still on its line
    QCOMPARE(f.doc->format().lineBreak, LineBreak::Lf);
    f.ed->undo();
    QCOMPARE(f.ed->utf8Text(), before);
    QVERIFY(!f.ed->canUndo());

    // A file with one kind of break holds CR LF in the editor already: only the format changes.
    // (One fixture at a time: a second frame would tear down the first one's test world.)
    f.ed->setModified(false);
    const QString lf = f.env.writeFile(QStringLiteral("lf.html"), QByteArray("a\nb"));
    QString error;
    QVERIFY(f.doc->loadFile(lf, &error));
    f.doc->setLineBreaks(LineBreak::Cr);
    QVERIFY(!f.ed->canUndo());
    QVERIFY(f.ed->hasUnsavedChanges());
    // Choosing the style in force changes nothing.
    QVERIFY(f.doc->loadFile(lf, &error));
    f.doc->setLineBreaks(LineBreak::Lf);
    QVERIFY(!f.ed->hasUnsavedChanges());
}

void TestFileFormat::journalFollowsTheFormat()
{
    DocFixture f;
    openFile(f, QByteArray("a\nb\n"));
    f.ed->setCaretOffset(0);
    f.ed->replaceSelection(QStringLiteral("x"));
    f.doc->journal()->flush();
    QVERIFY(f.doc->journal()->isActive());
    // After the change the journal begins again: its header carries the new line ends and
    // the text it replays is the window's.
    f.doc->setLineBreaks(LineBreak::CrLf);
    f.doc->journal()->flush();
    QVERIFY(f.doc->journal()->isActive());
    QByteArray base;
    JournalFormat::Stamp stamp;
    QVERIFY(JournalFormat::parseBaseFile(readAll(f.doc->journal()->basePath()), &stamp, &base));
    const JournalFormat::Replay r = JournalFormat::replay(readAll(f.doc->journal()->journalPath()), base);
    QVERIFY(r.headerOk);
    QCOMPARE(r.header.format.lineBreak, LineBreak::CrLf);
    QCOMPARE(r.text, f.ed->utf8Text());
    // Saved, the journal goes.
    QVERIFY(f.doc->save());
    QVERIFY(!f.doc->journal()->isActive());

    // A file of mixed breaks, unchanged until now: the journal begins with the conversion, under
    // the new format, and replays to the converted text.
    QString error;
    QVERIFY(f.doc->loadFile(f.env.writeFile(QStringLiteral("mixed.html"), QByteArray("a\rb\nc")), &error));
    QVERIFY(!f.doc->journal()->isActive());
    f.doc->setLineBreaks(LineBreak::Cr);
    f.doc->journal()->flush();
    QVERIFY(f.doc->journal()->isActive());
    QVERIFY(JournalFormat::parseBaseFile(readAll(f.doc->journal()->basePath()), &stamp, &base));
    const JournalFormat::Replay mixed = JournalFormat::replay(readAll(f.doc->journal()->journalPath()), base);
    QCOMPARE(mixed.header.format.lineBreak, LineBreak::Cr);
    QCOMPARE(mixed.text, QByteArray("a\r\nb\r\nc"));
}

QTEST_MAIN(TestFileFormat)
#include "tst_fileformat.moc"
