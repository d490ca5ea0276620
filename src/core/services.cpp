/*
 * Supplies the real dialogs and process launching behind the UserPrompts and Launcher interfaces,
 * and the Services accessors that choose between them. Each accessor returns the installed
 * override when one is set, and otherwise a file-scope default object, so tests can swap either
 * side at any time without owning or deleting anything. Every message box is built by makeBox, and
 * every file dialog is set up by prepareDialog, so prompts share one title and one behaviour. The
 * resource root works the same way: an empty setting falls back to the executable's folder.
 */
#include "core/services.h"

#include "core/appinfo.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace
{

// Defaults used while no override is installed; they live for the whole program.
QtUserPrompts g_qtPrompts;
DesktopLauncher g_desktopLauncher;
// Overrides, not owned; nullptr means the defaults above.
UserPrompts *g_prompts = nullptr;
Launcher *g_launcher = nullptr;
QString g_resourceRoot;

} // namespace

std::unique_ptr<QMessageBox> QtUserPrompts::makeBox(QMessageBox::Icon icon, const QString &text,
                                                    QMessageBox::StandardButtons buttons, QWidget *parent)
{
    // The caller's unique_ptr owns the box, so it is destroyed as soon as its exec returns,
    // whatever parent it was given.
    auto box =
        std::make_unique<QMessageBox>(icon, QLatin1String(AppInfo::NameAndVersion), text, buttons, parent);
    // Texts carry markup ("Can not find string \"<TD>\"."): shown as written, never rendered.
    box->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox::StandardButton QtUserPrompts::question(QWidget *parent, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    // exec returns the value of the pressed button, and only standard buttons are ever added, so
    // the cast holds.
    return static_cast<QMessageBox::StandardButton>(
        makeBox(QMessageBox::Question, text, buttons, parent)->exec());
}

void QtUserPrompts::error(QWidget *parent, const QString &text)
{
    makeBox(QMessageBox::Critical, text, QMessageBox::Ok, parent)->exec();
}

void QtUserPrompts::information(QWidget *parent, const QString &text)
{
    makeBox(QMessageBox::Information, text, QMessageBox::Ok, parent)->exec();
}

void QtUserPrompts::showMessage(QWidget *parent, const QString &text)
{
    makeBox(QMessageBox::NoIcon, text, QMessageBox::Ok, parent)->exec();
}

int QtUserPrompts::execDialog(QDialog *dialog)
{
    return dialog->exec();
}

static void prepareDialog(QFileDialog &dlg, const UserPrompts::FileRequest &r)
{
    dlg.setNameFilters(r.filters);
    // An index outside the filter list is ignored rather than selecting a filter that does not
    // exist.
    if (r.filterIndex >= 0 && r.filterIndex < r.filters.size())
        dlg.selectNameFilter(r.filters.at(r.filterIndex));
    // Empty fields leave the dialog's own default directory and file name.
    if (!r.directory.isEmpty())
        dlg.setDirectory(r.directory);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    dlg.setDefaultSuffix(r.defaultSuffix);
}

QString QtUserPrompts::saveFileName(QWidget *parent, const FileRequest &request)
{
    QFileDialog dlg(parent, request.caption);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks its own overwrite question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    prepareDialog(dlg, request);
    // Cancelled, or accepted with nothing chosen: both give the empty string the interface
    // promises.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

QString QtUserPrompts::openFileName(QWidget *parent, const FileRequest &request)
{
    QFileDialog dlg(parent, request.caption);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    prepareDialog(dlg, request);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

bool QtUserPrompts::chooseColor(QWidget *parent, QColor *color)
{
    // The dialog returns an invalid colour on cancel; *color is then left as it was.
    const QColor c = QColorDialog::getColor(*color, parent);
    if (!c.isValid())
        return false;
    *color = c;
    return true;
}

bool DesktopLauncher::openUrl(const QString &pathOrUrl)
{
    // A relative path is resolved against the current directory, and input that could be a file or
    // a web address is taken as a local file.
    const QUrl url = QUrl::fromUserInput(pathOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::startProgram(const QString &program, const QStringList &arguments)
{
    // Arguments go straight to the program, never through a shell.
    return QProcess::startDetached(program, arguments);
}

bool DesktopLauncher::runHelper(const QString &program, const QStringList &arguments,
                                std::function<void(int, const QString &)> done)
{
    // No one owns the process: it deletes itself after finishing, or is deleted below when it
    // fails to start.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // Standard output is discarded; only the error output is collected for done.
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, process, [process, done](int exitCode, QProcess::ExitStatus status) {
            // Read after the helper has ended, so done gets everything it wrote; a crash reports
            // exit code -1 instead of a code.
            const QString output = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            process->deleteLater();
            if (done)
                done(status == QProcess::NormalExit ? exitCode : -1, output);
        });
    process->start();
    // Blocks until the start succeeds or fails; after a failure done is never called.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

namespace Services
{

UserPrompts &prompts()
{
    return g_prompts ? *g_prompts : g_qtPrompts;
}
void setPrompts(UserPrompts *p)
{
    g_prompts = p;
}

Launcher &launcher()
{
    return g_launcher ? *g_launcher : g_desktopLauncher;
}
void setLauncher(Launcher *l)
{
    g_launcher = l;
}

QString resourceRoot()
{
    if (g_resourceRoot.isEmpty())
        return QCoreApplication::applicationDirPath();
    return g_resourceRoot;
}

void setResourceRoot(const QString &folder)
{
    g_resourceRoot = folder;
}

QString resourcePath(const QString &relative)
{
    // Backslashes become slashes so one resource name works everywhere; QDir then joins it to the
    // root.
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir(resourceRoot()).filePath(rel);
}

} // namespace Services
