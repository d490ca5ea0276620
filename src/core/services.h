#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// Every question the program asks the user goes through this interface, so that tests
// can script the answers and see what was asked. The program installs QtUserPrompts.
class UserPrompts
{
  public:
    struct FileRequest {
        QString caption;
        QString fileName; // preset name or path
        QString directory;
        QStringList filters; // "Description (patterns)"
        int filterIndex = 0;
        QString defaultSuffix; // without the dot
    };

    virtual ~UserPrompts() = default;
    // A confirmation box; returns the button pressed (Cancel or No when closed).
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons) = 0;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual void information(QWidget *parent, const QString &text) = 0;
    // A plain message box with an OK button and no icon.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // Runs one of the program's own modal windows and returns its result code.
    virtual int execDialog(QDialog *dialog) = 0;
    // The chosen path, or an empty string when cancelled.
    virtual QString saveFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual QString openFileName(QWidget *parent, const FileRequest &request) = 0;
    // False when cancelled; *color holds the initial colour and receives the choice.
    virtual bool chooseColor(QWidget *parent, QColor *color) = 0;
};

// Starting other programs and opening pages; tests record instead of starting anything.
class Launcher
{
  public:
    virtual ~Launcher() = default;
    // False when nothing could be started (no program for the page, or none at that path).
    virtual bool openUrl(const QString &pathOrUrl) = 0;
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Runs a short-lived helper that starts something else and ends (the FTP client's launcher);
    // done later receives its exit code and what it wrote to its error output. False when it
    // could not be started at all.
    virtual bool runHelper(const QString &program, const QStringList &arguments,
                           std::function<void(int exitCode, const QString &errorOutput)> done) = 0;
};

class QtUserPrompts : public UserPrompts
{
  public:
    // The program's message box: its title, and the text shown as plain text.
    static std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString &text,
                                                QMessageBox::StandardButtons buttons, QWidget *parent);
    QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                         QMessageBox::StandardButtons buttons) override;
    void error(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &text) override;
    void showMessage(QWidget *parent, const QString &text) override;
    int execDialog(QDialog *dialog) override;
    QString saveFileName(QWidget *parent, const FileRequest &request) override;
    QString openFileName(QWidget *parent, const FileRequest &request) override;
    bool chooseColor(QWidget *parent, QColor *color) override;
};

class DesktopLauncher : public Launcher
{
  public:
    bool openUrl(const QString &pathOrUrl) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool runHelper(const QString &program, const QStringList &arguments,
                   std::function<void(int exitCode, const QString &errorOutput)> done) override;
};

namespace Services
{

UserPrompts &prompts();
void setPrompts(UserPrompts *prompts); // not owned; nullptr restores the real dialogs

Launcher &launcher();
void setLauncher(Launcher *launcher);

// The folder that holds the resource tree (the executable's folder in the product).
QString resourceRoot();
void setResourceRoot(const QString &folder);
// A path below the resource root, written with backslashes as the resource names are
// ("data\\htmle.dat"); turned into a native path.
QString resourcePath(const QString &relative);

} // namespace Services
