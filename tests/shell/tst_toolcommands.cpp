/*
 * Tool commands are checked here: help pages, the FTP client launcher, browser preview and the
 * About box. Each test builds its own FrameFixture, whose launcher and prompts record calls and
 * return scripted results. The help and FTP tests check which path was opened or started, and that
 * a failure produces exactly one error message naming what failed. The preview tests check the
 * HTMLtmp.htm file written beside the document, how the browser setting decides between starting a
 * program and opening a URL, how encoding is handled, and the save prompt for untitled documents.
 * The About tests check the text helpers aboutSystemText and aboutMemoryText on their own, then
 * the labels inside the dialog.
 */
#include "core/commands.h"
#include "document/previewfile.h"
#include "framefixture.h"
#include "settings/settings.h"
#include "shell/aboutbox.h"
#include "shell/toolcommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QUrl>

namespace
{

// Must match the preview question word for word, because previewUntitled compares the recorded
// question list against it.
const char SaveQuestion[] =
    "You need to save your file a first time before you can preview it. Would you like to save it now?";

void setBrowser(const QString &path)
{
    // With a browser stored in settings, preview starts that program with the file URL as its
    // argument; without one the URL goes to launcher.opened instead. QVERIFY here returns only
    // from this helper.
    IniFile ini = Settings::file();
    QVERIFY(Settings::write(ini, Settings::PathNetscape, path));
}

QString fileUrl(const QString &path)
{
    // Builds the file: URL form that preview is expected to hand to the browser or launcher.
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

class TestToolCommands : public QObject
{
    Q_OBJECT

  private slots:
    void helpPages_data();
    void helpPages();
    void helpPageThatCannotBeShownIsReported();
    void ftpClient();
    void ftpClientThatCannotStartIsReported();
    void ftpLauncherFindingNoClientSaysWhatToInstall();
    void shippedFtpLauncherIsExecutable();
    void previewWritesCurrentTextAndStartsBrowser();
    void previewInDefaultBrowserWhenNoneIsSet();
    void previewKeepsDocumentEncoding();
    void previewTwiceOverwrites();
    void browserThatCannotStartIsNamed();
    void previewUntitled_data();
    void previewUntitled();
    void previewFileThatCannotBeCreated();
    void aboutTexts_data();
    void aboutTexts();
    void memoryText_data();
    void memoryText();
    void aboutBoxShowsFacts();
};

void TestToolCommands::helpPages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("withDocument");
    // Half the rows open a document first, which checks that the help commands do not depend on
    // one being open.
    QTest::newRow("index") << Cmd::HelpIndex << "aide/quillmere/index.htm" << true;
    // The folder name contains a non-ASCII character, so it is built with fromUtf8.
    QTest::newRow("html guide") << Cmd::HtmlGuide << QString::fromUtf8("aide/référence html/index.html")
                                << false;
    QTest::newRow("css guide") << Cmd::CssGuide << "aide/css/index.html" << true;
    QTest::newRow("applets") << Cmd::AppletHelp << "java/help/help.html" << false;
    QTest::newRow("tips") << Cmd::Tips << "aide/quillmere/trics.htm" << true;
    QTest::newRow("links") << Cmd::LinksPage << "aide/quillmere/liens.htm" << false;
}

void TestToolCommands::helpPages()
{
    QFETCH(QString, action);
    QFETCH(QString, relative);
    QFETCH(bool, withDocument);
    FrameFixture f;
    if (withDocument)
        f.frame->newDocument();
    QVERIFY(f.frame->action(action));
    f.frame->action(action)->trigger();
    // The page must be opened once, as a full path under the fixture root, and without any error
    // prompt.
    QCOMPARE(f.env.launcher.opened, QStringList{QDir(f.env.root()).filePath(relative)});
    QVERIFY(f.env.prompts.errors.isEmpty());
}

void TestToolCommands::helpPageThatCannotBeShownIsReported()
{
    FrameFixture f;
    // Setting succeeds to false makes the fixture's launches fail, and the single error must name
    // the page that could not be shown.
    f.env.launcher.succeeds = false;
    f.frame->action(QLatin1String(Cmd::Tips))->trigger();
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.errors.first().contains(QStringLiteral("trics.htm")));
}

void TestToolCommands::ftpClient()
{
    FrameFixture f;
    f.frame->action(QLatin1String(Cmd::FtpClient))->trigger();
    QCOMPARE(f.env.launcher.started.size(), 1);
    // started holds pairs of program path and argument list; the FTP launcher is started with no
    // arguments.
    QCOMPARE(f.env.launcher.started.first().first, f.env.path(QStringLiteral("skiff/ftpskiff")));
    QVERIFY(f.env.launcher.started.first().second.isEmpty());
    QVERIFY(f.env.prompts.errors.isEmpty());
}

void TestToolCommands::ftpClientThatCannotStartIsReported()
{
    FrameFixture f;
    f.env.launcher.succeeds = false;
    f.frame->action(QLatin1String(Cmd::FtpClient))->trigger();
    QCOMPARE(f.env.prompts.errors.size(), 1);
    // The error shows the program path with native separators, not the internal forward-slash
    // form.
    QVERIFY(f.env.prompts.errors.first().contains(
        QDir::toNativeSeparators(f.env.path(QStringLiteral("skiff/ftpskiff")))));
}

void TestToolCommands::ftpLauncherFindingNoClientSaysWhatToInstall()
{
    FrameFixture f;
    // When the helper exits with code 3, its error output is shown as the only error, unchanged.
    f.env.launcher.helperExitCode = 3;
    f.env.launcher.helperErrorOutput = QStringLiteral("No FTP client is installed. Install filezilla.");
    f.frame->action(QLatin1String(Cmd::FtpClient))->trigger();
    QCOMPARE(f.env.prompts.errors, QStringList{f.env.launcher.helperErrorOutput});
}

void TestToolCommands::shippedFtpLauncherIsExecutable()
{
    // The real launcher, run with an empty PATH, finds no client and says so.
    const QString script = QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/skiff/ftpskiff");
    QVERIFY(QFileInfo(script).isExecutable());
    DesktopLauncher launcher;
    // Starting at -2 means a callback that never runs cannot satisfy the exit-code check.
    int code = -2;
    QString output;
    qputenv("PATH", "/nonexistent");
    const bool started =
        launcher.runHelper(QStringLiteral("/bin/sh"), {script}, [&](int c, const QString &o) {
            code = c;
            output = o;
        });
    // PATH is reset to a fixed system value right after runHelper returns, before the wait.
    qputenv("PATH", "/usr/bin:/bin");
    QVERIFY(started);
    // runHelper reports through its callback later, so QTRY_COMPARE keeps the event loop running
    // until the code arrives or the wait times out.
    QTRY_COMPARE(code, 3);
    QVERIFY(output.contains(QStringLiteral("filezilla")));
}

void TestToolCommands::previewWritesCurrentTextAndStartsBrowser()
{
    FrameFixture f;
    const QString page = f.env.writeFile(QStringLiteral("site/page.htm"), "<HTML>saved</HTML>\r\n");
    setBrowser(QStringLiteral("/opt/browser/run"));
    DocumentWindow *doc = f.frame->openDocument(page);
    QVERIFY(doc);
    doc->editor()->selectAll(true);
    // The edit is left unsaved: the preview must be written from the editor text, while the file
    // on disk keeps its original content and CR LF.
    doc->editor()->replaceSelection(QStringLiteral("<HTML>edited</HTML>"));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    // The preview file goes in the same folder as the document, with the fixed name HTMLtmp.htm.
    const QString preview = f.env.path(QStringLiteral("site/HTMLtmp.htm"));
    QCOMPARE(f.env.readFile(preview), QByteArray("<HTML>edited</HTML>"));
    QCOMPARE(f.env.readFile(page), QByteArray("<HTML>saved</HTML>\r\n"));
    QCOMPARE(f.env.launcher.started.size(), 1);
    QCOMPARE(f.env.launcher.started.first().first, QStringLiteral("/opt/browser/run"));
    QCOMPARE(f.env.launcher.started.first().second, QStringList{fileUrl(preview)});
    // Previewing does not save the document or clear its modified flag.
    QVERIFY(doc->editor()->hasUnsavedChanges());
}

void TestToolCommands::previewInDefaultBrowserWhenNoneIsSet()
{
    FrameFixture f;
    const QString page = f.env.writeFile(QStringLiteral("with space/p.htm"), "<P>x</P>");
    QVERIFY(f.frame->openDocument(page));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    // Without a browser setting nothing is started and the URL is opened through the launcher,
    // here for a folder whose name contains a space.
    QVERIFY(f.env.launcher.started.isEmpty());
    QCOMPARE(f.env.launcher.opened,
             QStringList{fileUrl(f.env.path(QStringLiteral("with space/HTMLtmp.htm")))});
}

void TestToolCommands::previewKeepsDocumentEncoding()
{
    FrameFixture f;
    const QString page = f.env.writeFile(QStringLiteral("p.htm"), "caf\xe9");
    DocumentWindow *doc = f.frame->openDocument(page);
    QVERIFY(doc);
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    // At first the preview holds exactly the file's original bytes.
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))), QByteArray("caf\xe9"));
    // A character the file's code page cannot hold goes to the preview as UTF-8, and the
    // document keeps its own encoding for its next save.
    doc->editor()->setCaretOffset(4);
    doc->editor()->replaceSelection(QString(QChar(0x20AC)) + QChar(0x4E2D));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))),
             QByteArray("caf\xc3\xa9\xe2\x82\xac\xe4\xb8\xad"));
    QCOMPARE(doc->format().encoding, TextEncoding::Windows1252);
}

void TestToolCommands::previewTwiceOverwrites()
{
    FrameFixture f;
    // An older, longer preview already there checks that writing truncates the file instead of
    // leaving its tail behind.
    f.env.writeFile(QStringLiteral("HTMLtmp.htm"), "an older preview that is longer than the page");
    DocumentWindow *doc = f.frame->openDocument(f.env.writeFile(QStringLiteral("a.htm"), "one"));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))), QByteArray("one"));
    doc->editor()->selectAll(true);
    doc->editor()->replaceSelection(QStringLiteral("two"));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.readFile(f.env.path(QStringLiteral("HTMLtmp.htm"))), QByteArray("two"));
    // Each preview opens the browser again, so two previews give two opened entries.
    QCOMPARE(f.env.launcher.opened.size(), 2);
}

void TestToolCommands::browserThatCannotStartIsNamed()
{
    FrameFixture f;
    setBrowser(QStringLiteral("/no/such/browser"));
    QVERIFY(f.frame->openDocument(f.env.writeFile(QStringLiteral("a.htm"), "x")));
    // Failure is switched on only after the document is open, so only the launch made by preview
    // fails.
    f.env.launcher.succeeds = false;
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.errors.first().contains(QStringLiteral("/no/such/browser")));
    // The preview file is written all the same.
    QVERIFY(QFile::exists(f.env.path(QStringLiteral("HTMLtmp.htm"))));
}

void TestToolCommands::previewUntitled_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("saveAnswer"); // "" cancels the save dialog
    QTest::addColumn<bool>("previewed");
    QTest::newRow("no") << false << QString() << false;
    QTest::newRow("yes, save cancelled") << true << QString() << false;
    QTest::newRow("yes, saved") << true << QStringLiteral("site/new.htm") << true;
}

void TestToolCommands::previewUntitled()
{
    QFETCH(bool, answerYes);
    QFETCH(QString, saveAnswer);
    QFETCH(bool, previewed);
    FrameFixture f;
    // The folder is created beforehand so the scripted save answer points into a folder that
    // exists.
    QDir(f.env.root()).mkpath(QStringLiteral("site"));
    DocumentWindow *doc = f.frame->newDocument();
    // The question is always asked; a save answer is queued only after a yes, and an empty one
    // cancels the save dialog.
    f.env.prompts.questionAnswers << (answerYes ? QMessageBox::Yes : QMessageBox::No);
    if (answerYes)
        f.env.prompts.saveAnswers << (saveAnswer.isEmpty() ? QString() : f.env.path(saveAnswer));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.prompts.questions, QStringList{QLatin1String(SaveQuestion)});
    const QString preview = f.env.path(QStringLiteral("site/HTMLtmp.htm"));
    QCOMPARE(QFile::exists(preview), previewed);
    QCOMPARE(f.env.launcher.opened.size(), previewed ? 1 : 0);
    // Only a completed save gives the document a name; the preview is then written beside the new
    // file in site/.
    QCOMPARE(doc->isUntitled(), !previewed);
    if (previewed)
        QCOMPARE(f.env.launcher.opened.first(), fileUrl(preview));
    QCOMPARE(f.env.prompts.unexpected, 0);
}

void TestToolCommands::previewFileThatCannotBeCreated()
{
    FrameFixture f;
    setBrowser(QStringLiteral("/opt/browser/run"));
    const QString page = f.env.writeFile(QStringLiteral("locked/a.htm"), "x");
    // A read-only preview file left there is refused, as a read-only folder would be.
    const QString preview = f.env.writeFile(QStringLiteral("locked/HTMLtmp.htm"), "old");
    // Leaving only the owner read permission makes the old preview read-only, so writing it must
    // fail with the exact message below.
    QFile::setPermissions(preview, QFileDevice::ReadOwner);
    QVERIFY(f.frame->openDocument(page));
    f.frame->action(QLatin1String(Cmd::PreviewInBrowserButton))->trigger();
    QCOMPARE(f.env.prompts.errors, QStringList{QStringLiteral("Cannot create file %1\nThe file is read-only.")
                                                   .arg(QDir::toNativeSeparators(preview))});
    // After the refusal the old content stays and nothing is started or opened.
    QCOMPARE(f.env.readFile(preview), QByteArray("old"));
    QVERIFY(f.env.launcher.opened.isEmpty());
    QVERIFY(f.env.launcher.started.isEmpty());
}

void TestToolCommands::aboutTexts_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("kernelType");
    QTest::addColumn<QString>("kernelVersion");
    QTest::addColumn<QString>("expected");
    // The rows cover these rules: product name, comma, then capitalised kernel type and version;
    // the kernel alone when there is no product; no repeat when the product already equals the
    // kernel text; the product alone without a kernel; and "Unknown system" when nothing is known.
    QTest::newRow("distribution") << "Debian GNU/Linux 12 (bookworm)"
                                  << "linux"
                                  << "6.1.0-18-amd64"
                                  << "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64";
    QTest::newRow("no product name") << ""
                                     << "linux"
                                     << "6.1.0"
                                     << "Linux 6.1.0";
    QTest::newRow("product is the kernel") << "Linux 6.1.0"
                                           << "linux"
                                           << "6.1.0"
                                           << "Linux 6.1.0";
    QTest::newRow("no kernel") << "FreeBSD 14"
                               << ""
                               << ""
                               << "FreeBSD 14";
    QTest::newRow("nothing known") << ""
                                   << ""
                                   << ""
                                   << "Unknown system";
}

void TestToolCommands::aboutTexts()
{
    QFETCH(QString, product);
    QFETCH(QString, kernelType);
    QFETCH(QString, kernelVersion);
    QFETCH(QString, expected);
    SystemFacts facts;
    facts.productName = product;
    facts.kernelType = kernelType;
    facts.kernelVersion = kernelVersion;
    QCOMPARE(aboutSystemText(facts), expected);
}

void TestToolCommands::memoryText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // Bytes are divided by 1024 and truncated, then grouped with the locale's separator: 134217728
    // / 1024 = 131072, shown as "131,072" in English and "131.072" in German; 2047 gives 1, and
    // 17179869184 gives 16777216.
    QTest::newRow("128 MB, English") << qint64(134217728) << "en_US"
                                     << "131,072 KB";
    QTest::newRow("128 MB, German") << qint64(134217728) << "de_DE"
                                    << "131.072 KB";
    QTest::newRow("remainder dropped") << qint64(2047) << "en_US"
                                       << "1 KB";
    QTest::newRow("16 GB") << qint64(17179869184) << "en_US"
                           << "16,777,216 KB";
    QTest::newRow("unknown") << qint64(0) << "en_US"
                             << "0 KB";
}

void TestToolCommands::memoryText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(aboutMemoryText(bytes, QLocale(locale)), expected);
}

void TestToolCommands::aboutBoxShowsFacts()
{
    FrameFixture f;
    QString os, memory, version, memoryLabel, tab, title;
    // The queued callback is given the dialog in place of showing it, reads the labels by object
    // name, and returns Rejected to close it.
    f.env.prompts.dialogAnswers << [&](QDialog *dlg) {
        title = dlg->windowTitle();
        os = dlg->findChild<QLabel *>(QStringLiteral("OS"))->text();
        memory = dlg->findChild<QLabel *>(QStringLiteral("PhysMem"))->text();
        memoryLabel = dlg->findChild<QLabel *>(QStringLiteral("Label3"))->text();
        version = dlg->findChild<QLabel *>(QStringLiteral("Label2"))->text();
        tab = dlg->findChild<QTabWidget *>()->tabText(0);
        return int(QDialog::Rejected);
    };
    f.frame->action(QLatin1String(Cmd::About))->trigger();
    // dialogs records the name of each dialog shown, so exactly one About box must have appeared.
    QCOMPARE(f.env.prompts.dialogs, QStringList{QStringLiteral("AboutBox")});
    QCOMPARE(title, QStringLiteral("HTML Quillmere"));
    QCOMPARE(tab, QStringLiteral("About ..."));
    QCOMPARE(version, QStringLiteral("Version 2.2.1"));
    QCOMPARE(memoryLabel, QStringLiteral("Physical memory:"));
    // The OS label must equal the helper's text for the machine running the test, so this check
    // does not depend on any particular system.
    QCOMPARE(os, aboutSystemText(currentSystemFacts()));
    QVERIFY(!os.isEmpty());
    // Only the form of the memory text is checked, since the real amount depends on the machine;
    // "0 KB" is the result the helper gives for zero bytes.
    QVERIFY(memory.endsWith(QStringLiteral(" KB")) && memory != QStringLiteral("0 KB"));
}

// Each test file builds its own executable with its own QTEST_MAIN and moc output.
QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
