#include "shell/previewengine.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The drawing context Qt WebEngine shares with the widgets is made at the first preview.
    QApplication app(argc, argv);
    installPreviewEngineLoader(QCoreApplication::applicationDirPath());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    startApplication(arguments);
    return app.exec();
}
