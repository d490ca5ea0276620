#pragma once

#include <QList>
#include <QString>

class DocumentWindow;
class MainFrame;
class QAction;
class QWidget;

// The frame's commands that hand work to other programs: the help pages and guides, the FTP
// client and the preview in an external browser. All of them go through Services::launcher().
namespace ToolCommands
{

struct HelpPage {
    const char *action;   // object name of the Help menu item
    const char *relative; // path below the resource root, written as the resource names are
};

// F1 to F6, in menu order.
const QList<HelpPage> &helpPages();

// The companion FTP client: a small launcher script beside the executable.
inline constexpr char FtpClientPath[] = "skiff\\ftpskiff";

// Opens one help page in the desktop's program for its kind of file; a page that cannot be
// shown is reported with its path.
void openHelpPage(QWidget *parent, const QString &relative);
void startFtpClient(QWidget *parent);
// Writes the preview file of doc and shows it in the browser of the preferences (the desktop's
// default browser when none is set). A never-saved document is offered a Save first.
void previewInBrowser(DocumentWindow &doc, QWidget *parent);

// Connects the Help items, the Tools item, the external preview button and About to the frame's
// actions of the same names.
void connectToFrame(MainFrame &frame);

} // namespace ToolCommands
