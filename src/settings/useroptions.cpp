/*
 * Reads and writes this user's options through a QSettings opened afresh for each call and deleted
 * when the call ends. Each write is synced before it returns, so the value is on disk at once. The
 * readers fall back to the option's default whenever the stored value is missing or has no usable
 * form.
 */
#include "useroptions.h"

#include <QScopedPointer>
#include <QSettings>

namespace UserOptions
{

QSettings *open()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HTML Quillmere"),
                         QStringLiteral("options"));
}

namespace
{

// A value of another type than asked (hand-edited, or from a later version) reads as the default.
QVariant value(const char *key)
{
    QScopedPointer<QSettings> s(open());
    return s->value(QLatin1String(key));
}

void store(const char *key, const QVariant &v)
{
    QScopedPointer<QSettings> s(open());
    s->setValue(QLatin1String(key), v);
    s->sync();
}

} // namespace

bool read(const BoolOption &option)
{
    const QVariant v = value(option.key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A missing key gives an invalid variant, whose text is empty and matches none of the four
    // words. Text such as " TRUE " or "0" is still accepted, and " yes" gives option.def.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return option.def;
}

int read(const IntOption &option)
{
    bool ok = false;
    // A missing key converts to empty text, so ok stays false and the default is returned. " 12 "
    // reads as 12.
    const int n = value(option.key).toString().trimmed().toInt(&ok);
    return ok ? n : option.def;
}

QString read(const TextOption &option)
{
    const QVariant v = value(option.key);
    return v.typeId() == QMetaType::QString ? v.toString() : QString::fromUtf8(option.def);
}

void write(const BoolOption &option, bool value)
{
    store(option.key, value);
}

void write(const IntOption &option, int value)
{
    store(option.key, value);
}

void write(const TextOption &option, const QString &value)
{
    store(option.key, value);
}

} // namespace UserOptions
