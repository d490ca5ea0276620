#include "core/memorypolicy.h"
#include "shell/commandline.h"
#include "shell/previewengine.h"
#include "shell/singleinstance.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // The command line is read before any window exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLinePlan plan =
        planCommandLine(arguments, [](const QString &path) { return QFileInfo::exists(path); });
    if (plan.action != CommandLinePlan::Action::Start)
        return answerCommandLine(plan, argc, argv);

    // The launcher's token for raising a window; the X11 platform takes it out of the
    // environment when it starts.
    QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    if (activationToken.isEmpty())
        activationToken = qgetenv("DESKTOP_STARTUP_ID");

    keepFreedMemoryForReuse();
    // The drawing context Qt WebEngine shares with the widgets is made at the first preview.
    QApplication app(argc, argv);

    // A program already running for this user and display takes the files, and this one leaves.
    SingleInstance instance;
    if (singleInstanceWanted(plan.newInstance)) {
        OpenRequest request;
        for (const FileToOpen &file : plan.files)
            request.files << FileToOpen{QDir::current().absoluteFilePath(file.path), file.line};
        request.activationToken = activationToken;
        const QString socket =
            instanceSocketPath(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), currentDisplayKey());
        if (instance.start(socket, request) == SingleInstance::Outcome::HandedOver)
            return 0;
    }

    // Before the first window, so every text is built in the user's language.
    installUserLanguage();
    installPreviewEngineLoader(QCoreApplication::applicationDirPath());
    MainFrame *frame = startApplication(plan.files);
    receiveHandOvers(instance, frame);
    return app.exec();
}
