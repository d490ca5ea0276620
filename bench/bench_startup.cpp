// Start-up of the real program as a user starts it: no file named, default settings. Each run
// starts the built executable with QUILLMERE_STARTUP_REPORT set, so that it prints its CPU time
// and memory at the first painted frame and leaves at once; every run gets a fresh, empty
// settings and data folder. Prints every run and the medians beside the load average.
//
//   bench_startup [runs] [program]
//
// The platform is the environment's: offscreen unless QT_QPA_PLATFORM is set (run it under
// xvfb-run with QT_QPA_PLATFORM=xcb to measure a real display).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').mid(0, 3).join(' ') : QByteArray("?");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 9;
    const QString program = args.size() > 2
                                ? args.at(2)
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/../quillmere");
    if (!QFileInfo(program).isExecutable()) {
        std::printf("no program at %s\n", qPrintable(program));
        return 1;
    }
    // The settings file lives beside the executable; one left there by a run makes them not the defaults.
    const QString settings = QFileInfo(program).absolutePath() + QStringLiteral("/data/htmle.dat");
    if (QFileInfo::exists(settings))
        std::printf("note: %s exists, so these are not the default settings\n", qPrintable(settings));

    const QRegularExpression line(QStringLiteral(
        R"(first paint: cpu ([\d.]+) ms, private (\d+) KiB \(dirty (\d+) KiB\), resident (\d+) KiB)"));
    const QRegularExpression split(
        QStringLiteral(R"(cpu split: user ([\d.]+) ms, system ([\d.]+) ms, page faults (\d+))"));
    std::vector<double> cpu, priv, dirty, resident, user, system, faults;
    std::printf("platform %s, load average before: %s\n",
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                    ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM"))
                    : "offscreen",
                loadAverage().constData());
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMERE_STARTUP_REPORT"), QStringLiteral("1"));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QLatin1String(var), home.filePath(QLatin1String(var)));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(program, {});
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            std::printf("run %d did not finish\n", i + 1);
            return 1;
        }
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QRegularExpressionMatch m = line.match(out);
        if (!m.hasMatch()) {
            std::printf("run %d printed no report: %s\n", i + 1, qPrintable(out.trimmed()));
            return 1;
        }
        cpu.push_back(m.captured(1).toDouble());
        priv.push_back(m.captured(2).toDouble());
        dirty.push_back(m.captured(3).toDouble());
        resident.push_back(m.captured(4).toDouble());
        const QRegularExpressionMatch s = split.match(out);
        user.push_back(s.captured(1).toDouble());
        system.push_back(s.captured(2).toDouble());
        faults.push_back(s.captured(3).toDouble());
        std::printf("run %2d: CPU %6.1f ms (user %5.1f, system %5.1f, %5.0f page faults), private %6.0f KiB "
                    "(dirty %6.0f KiB), resident %6.0f KiB\n",
                    i + 1, cpu.back(), user.back(), system.back(), faults.back(), priv.back(), dirty.back(),
                    resident.back());
    }
    std::printf(
        "median of %d: start-up to first painted frame CPU %.1f ms (user %.1f, system %.1f, %.0f page "
        "faults), private %.0f KiB (dirty %.0f KiB), resident %.0f KiB; load average after: %s\n",
        runs, median(cpu), median(user), median(system), median(faults), median(priv), median(dirty),
        median(resident), loadAverage().constData());
    return 0;
}
