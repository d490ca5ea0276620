#include "commandline.h"

QString commandLineFile(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg.startsWith(QLatin1Char('-')) &&
            arg.mid(1).compare(QLatin1String("edit"), Qt::CaseInsensitive) == 0)
            return arguments.constFirst();
    }
    return QString();
}

QStringList commandLineFiles(const QStringList &arguments)
{
    const qsizetype marker = arguments.indexOf(QStringLiteral("--"));
    const QStringList switches = marker < 0 ? arguments : arguments.mid(0, marker);
    QStringList files;
    const QString edited = commandLineFile(switches);
    if (!edited.isEmpty())
        files << edited;
    if (marker >= 0) {
        for (const QString &path : arguments.mid(marker + 1)) {
            if (!path.isEmpty())
                files << path;
        }
    }
    return files;
}
