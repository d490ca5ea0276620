#pragma once

#include <QStringList>

class QSettings;

// The recent-files list behind the "Reopen" menu: full paths, most recent first.
class RecentFiles
{
  public:
    static constexpr int MaxItems = 10;
    // Longer registry text is no file name on this system (PATH_MAX is 4096 bytes).
    static constexpr int MaxPathLength = 4096;

    const QStringList &items() const { return m_items; }
    // Moves an existing path to the top or inserts a new one there; the eleventh drops off.
    void add(const QString &path);
    void removeAt(int index);

    // Registry form: one string value per entry, "F0", "F1", ... in list order.
    void load(QSettings &registry);
    void store(QSettings &registry) const;

  private:
    QStringList m_items;
};
