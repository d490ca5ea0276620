#include "settings/recentfiles.h"

#include "settings.h"

#include <QSettings>

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    m_items.removeAll(path);
    m_items.prepend(path);
    while (m_items.size() > MaxItems)
        m_items.removeLast();
}

void RecentFiles::removeAt(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void RecentFiles::load(QSettings &registry)
{
    m_items.clear();
    registry.beginGroup(QLatin1String(Settings::RecentFilesKey));
    // An entry that is not a path (missing, empty, of another type, too long) is left out;
    // the entries after it are still taken.
    for (int i = 0; i < MaxItems; ++i) {
        const QString v = Settings::registryText(registry, QStringLiteral("F%1").arg(i), MaxPathLength);
        if (!v.isEmpty() && !m_items.contains(v))
            m_items.append(v);
    }
    registry.endGroup();
}

void RecentFiles::store(QSettings &registry) const
{
    registry.remove(QLatin1String(Settings::RecentFilesKey));
    registry.beginGroup(QLatin1String(Settings::RecentFilesKey));
    for (int i = 0; i < m_items.size(); ++i)
        registry.setValue(QStringLiteral("F%1").arg(i), m_items.at(i));
    registry.endGroup();
    registry.sync();
}
