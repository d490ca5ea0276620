#pragma once

#include "core/services.h"

#include <QDialog>
#include <QList>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Scripted answers for every question the program asks; records what was asked.
class ScriptedPrompts : public UserPrompts
{
  public:
    QList<QMessageBox::StandardButton> questionAnswers; // taken from the front
    QStringList saveAnswers;                            // "" means Cancel
    QStringList openAnswers;
    QList<QColor> colorAnswers; // invalid colour means Cancel
    // Each runs in place of one modal window (clicking its buttons, say) and returns its result.
    QList<std::function<int(QDialog *)>> dialogAnswers;

    QStringList questions; // texts of the confirmation boxes, in order
    QStringList errors;
    QStringList informations;
    QStringList messages; // plain message boxes
    QStringList dialogs;  // class names of the modal windows run
    QList<FileRequest> saveRequests;
    QList<FileRequest> openRequests;
    QList<QColor> colorRequests;
    int unexpected = 0; // questions asked with no scripted answer

    QMessageBox::StandardButton question(QWidget *, const QString &text,
                                         QMessageBox::StandardButtons buttons) override;
    void error(QWidget *, const QString &text) override { errors << text; }
    void information(QWidget *, const QString &text) override { informations << text; }
    void showMessage(QWidget *, const QString &text) override { messages << text; }
    int execDialog(QDialog *dialog) override;
    QString saveFileName(QWidget *, const FileRequest &request) override;
    QString openFileName(QWidget *, const FileRequest &request) override;
    bool chooseColor(QWidget *, QColor *color) override;
};

class RecordingLauncher : public Launcher
{
  public:
    QStringList opened;
    QList<QPair<QString, QStringList>> started;
    bool succeeds = true; // false: every start fails, as with a program that is not there
    bool openUrl(const QString &pathOrUrl) override
    {
        opened << pathOrUrl;
        return succeeds;
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return succeeds;
    }
    // A helper is recorded with the started programs and ends at once with these.
    int helperExitCode = 0;
    QString helperErrorOutput;
    bool runHelper(const QString &program, const QStringList &arguments,
                   std::function<void(int, const QString &)> done) override
    {
        started.append({program, arguments});
        if (succeeds && done)
            done(helperExitCode, helperErrorOutput);
        return succeeds;
    }
};

// A fresh world for one test: a temporary resource root with its "data" folder, the
// registry in a temporary folder, and scripted prompts. Restores the real ones when destroyed.
class TestEnv
{
  public:
    TestEnv();
    ~TestEnv();

    QString root() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes bytes to a file below the root and returns its full path.
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &path) const;
    QString settingsFile() const;

    ScriptedPrompts prompts;
    RecordingLauncher launcher;

  private:
    QTemporaryDir m_dir;
};
