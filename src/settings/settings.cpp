#include "settings.h"

#include "core/services.h"

#include <QSettings>

namespace Settings
{

QString filePath()
{
    return Services::resourcePath(QStringLiteral("data\\htmle.dat"));
}

IniFile file()
{
    return IniFile(filePath());
}

bool read(const IniFile &ini, const BoolKey &k)
{
    return ini.readBool(QLatin1String(k.section), QLatin1String(k.key), k.def);
}

QString read(const IniFile &ini, const TextKey &k)
{
    return ini.readString(QLatin1String(k.section), QLatin1String(k.key), QLatin1String(k.def));
}

bool write(IniFile &ini, const BoolKey &k, bool value)
{
    return ini.writeBool(QLatin1String(k.section), QLatin1String(k.key), value);
}

bool write(IniFile &ini, const TextKey &k, const QString &value)
{
    return ini.writeString(QLatin1String(k.section), QLatin1String(k.key), value);
}

QSettings *openRegistry()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                         QStringLiteral("registry"));
}

QString registryText(const QSettings &registry, const QString &key, int maxLength)
{
    const QVariant v = registry.value(key);
    if (v.typeId() != QMetaType::QString || v.toString().size() > maxLength)
        return QString();
    return v.toString();
}

QByteArray registryBytes(const QSettings &registry, const QString &key)
{
    const QVariant v = registry.value(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

} // namespace Settings
