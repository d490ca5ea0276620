#include "shell/previewengine.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt WebEngine shares its drawing context with the widgets; this must precede the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installPreviewEngineLoader(QCoreApplication::applicationDirPath());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    startApplication(arguments);
    return app.exec();
}
