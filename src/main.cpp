#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HTML Quillmere"));
    QApplication::setApplicationVersion(QStringLiteral("2.2.1"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    startApplication(arguments);
    return app.exec();
}
