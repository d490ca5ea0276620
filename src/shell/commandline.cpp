#include "commandline.h"

QString commandLineFile(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg.startsWith(QLatin1Char('-')) && arg.mid(1).compare(QLatin1String("edit"), Qt::CaseInsensitive) == 0)
            return arguments.constFirst();
    }
    return QString();
}
