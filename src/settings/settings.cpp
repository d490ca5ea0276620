#include "settings.h"

#include "core/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

namespace Settings
{

namespace
{

// Whether this user may change the entry. Judged by the permission bits, as the file writers
// do, so an administrator running a read-only copy sees what its users see.
bool userMayWrite(const QFileInfo &info)
{
    const QFileDevice::Permissions p = info.permissions();
    if (info.ownerId() == ::getuid())
        return p & QFileDevice::WriteOwner;
    return p & QFileDevice::WriteUser;
}

} // namespace

QString installedFilePath()
{
    return Services::resourcePath(QStringLiteral("data\\htmle.dat"));
}

QString filePath()
{
    const QString installed = installedFilePath();
    const QFileInfo file(installed);
    const QFileInfo folder(file.absolutePath());
    // A copy in a folder of its own (a build tree, a portable folder) keeps its settings there.
    const bool writable =
        file.exists() ? userMayWrite(file) && userMayWrite(folder) : !folder.exists() || userMayWrite(folder);
    if (writable)
        return installed;
    // An installed copy: each user gets an own file, which starts as the installed one.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString own = QDir(userFolder).filePath(QStringLiteral("htmle.dat"));
    if (!QFileInfo::exists(own) && QDir().mkpath(userFolder) && file.exists() && QFile::copy(installed, own))
        QFile::setPermissions(own, QFile::permissions(own) | QFileDevice::WriteOwner);
    return own;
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
