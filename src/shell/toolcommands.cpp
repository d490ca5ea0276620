/*
 * Wires the frame's Help items, FTP client, external preview button and About to handlers that
 * start other programs through Services::launcher() and report failures with
 * Services::prompts().error(). connectToFrame needs the frame's actions to already exist. Each
 * lambda is connected with the frame as its context object, so the connections end when the frame
 * is destroyed. helpPages() builds its list once, on first call, and the same list is returned
 * after that.
 */
#include "shell/toolcommands.h"

#include "core/commands.h"
#include "core/services.h"
#include "document/documentwindow.h"
#include "document/previewfile.h"
#include "settings/settings.h"
#include "shell/aboutbox.h"
#include "shell/mainframe.h"

#include <QAction>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace
{

// Gives tr() the ToolCommands context, so these messages are translated under one name.
struct ToolCommandsText {
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)
};

} // namespace

namespace ToolCommands
{

const QList<HelpPage> &helpPages()
{
    // The relative paths are UTF-8 bytes; connectToFrame turns each into a QString with fromUtf8.
    static const QList<HelpPage> pages = {
        {Cmd::HelpIndex, "aide\\quillmere\\index.htm"},
        {Cmd::HtmlGuide, "aide\\r\xc3\xa9"
                         "f\xc3\xa9rence html\\index.html"},
        // The guide is an HTML page here: no viewer for the old help-file format exists.
        {Cmd::CssGuide, "aide\\css\\index.html"},
        {Cmd::AppletHelp, "java\\help\\help.html"},
        {Cmd::Tips, "aide\\quillmere\\trics.htm"},
        {Cmd::LinksPage, "aide\\quillmere\\liens.htm"},
    };
    return pages;
}

void openHelpPage(QWidget *parent, const QString &relative)
{
    const QString path = Services::resourcePath(relative);
    if (!Services::launcher().openUrl(path))
        Services::prompts().error(parent, ToolCommandsText::tr("No program could be started to show %1.")
                                              .arg(QDir::toNativeSeparators(path)));
}

void startFtpClient(QWidget *parent)
{
    const QString path = Services::resourcePath(QLatin1String(FtpClientPath));
    // The callback runs only after the launcher has ended, when parent may be gone; a QPointer
    // then reads null instead of dangling.
    QPointer<QWidget> owner(parent);
    // The launcher ends as soon as it has started a client; when it found none it says what to
    // install on its error output.
    const bool started =
        Services::launcher().runHelper(path, {}, [owner](int exitCode, const QString &output) {
            // A non-zero exit shows the launcher's own error output if it wrote any, and a general
            // message otherwise.
            if (exitCode != 0)
                Services::prompts().error(
                    owner,
                    output.isEmpty() ? ToolCommandsText::tr("The FTP client could not be started.") : output);
        });
    // False means the launcher itself could not be run, which is separate from the callback's
    // failure case.
    if (!started)
        Services::prompts().error(parent, ToolCommandsText::tr("The FTP client %1 could not be started.")
                                              .arg(QDir::toNativeSeparators(path)));
}

void previewInBrowser(DocumentWindow &doc, QWidget *parent)
{
    // Nothing is opened unless the document counts as saved and its preview file is written;
    // either step failing ends here with no message from this function.
    if (PreviewFile::ensureSaved(doc) != PreviewFile::SaveFirst::Saved || !PreviewFile::write(doc))
        return;
    const QString url = PreviewFile::url(doc).toString();
    const QString browser = Settings::read(Settings::file(), Settings::PathNetscape);
    // With no browser in the preferences, the desktop's handler opens the URL, and the error names
    // the file path rather than the URL.
    if (browser.isEmpty()) {
        if (!Services::launcher().openUrl(url))
            Services::prompts().error(
                parent, ToolCommandsText::tr(
                            "No web browser could be started to show %1. Choose one in the preferences.")
                            .arg(QDir::toNativeSeparators(PreviewFile::path(doc))));
        return;
    }
    if (!Services::launcher().startProgram(browser, {url}))
        Services::prompts().error(
            parent,
            ToolCommandsText::tr("The browser %1 could not be started. Check its path in the preferences.")
                .arg(QDir::toNativeSeparators(browser)));
}

void connectToFrame(MainFrame &frame)
{
    MainFrame *f = &frame;
    // The help pages work with or without an open document.
    for (const HelpPage &page : helpPages()) {
        // Converted once, when connecting; each lambda keeps its own copy of the path.
        const QString relative = QString::fromUtf8(page.relative);
        QObject::connect(f->action(QLatin1String(page.action)), &QAction::triggered, f,
                         [f, relative] { openHelpPage(f, relative); });
    }
    QObject::connect(f->action(QLatin1String(Cmd::FtpClient)), &QAction::triggered, f,
                     [f] { startFtpClient(f); });
    QObject::connect(f->action(QLatin1String(Cmd::PreviewInBrowserButton)), &QAction::triggered, f, [f] {
        // With no active document, the button does nothing.
        if (DocumentWindow *doc = f->activeDocument())
            previewInBrowser(*doc, f);
    });
    QObject::connect(f->action(QLatin1String(Cmd::About)), &QAction::triggered, f, [f] { showAboutBox(f); });
}

} // namespace ToolCommands
