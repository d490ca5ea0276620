#pragma once

// What every benchmark measures with: wall-clock milliseconds and this process's memory, as
// Linux reports it under /proc/self.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>

namespace BenchKit
{

inline double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A "Name:   1234 kB" figure of /proc/self/status, 0 where there is none.
inline qint64 statusKiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Minor page faults of this process so far, its threads included: memory the kernel handed out
// afresh, a page at a time.
inline qint64 pageFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

inline qint64 residentKiB()
{
    return statusKiB("VmRSS");
}

// The peak resident size since the last resetPeak().
inline qint64 peakKiB()
{
    return statusKiB("VmHWM");
}

inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Memory no other process shares: what the run itself costs the machine.
inline qint64 privateKiB()
{
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    qint64 sum = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            sum += line.mid(14).trimmed().split(' ').value(0).toLongLong();
    return sum;
}

} // namespace BenchKit
