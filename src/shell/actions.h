#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>

// An action with a stable object name, so menus, toolbars and tests can find it by name.
inline QAction *makeAction(QObject *owner, const char *name, const QString &caption,
                           const QKeySequence &shortcut = QKeySequence(), const QString &hint = QString())
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    if (!hint.isEmpty())
        a->setStatusTip(hint);
    return a;
}
