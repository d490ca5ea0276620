#include "startup.h"

#include "core/appinfo.h"
#include "core/uilanguage.h"
#include "settings/useroptions.h"

#include "commandline.h"
#include "document/documentwindow.h"
#include "document/recoverydialog.h"
#include "document/sourceeditor.h"
#include "shell/artwork.h"
#include "shell/buttonicons.h"
#include "shell/mainframe.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace
{

QPixmap splashPicture(const QIcon &icon)
{
    QPixmap pm(424, 316);
    pm.fill(QColor(11, 35, 65));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Artwork::paint(p, QRectF(pm.rect()), Artwork::Splash);
    icon.paint(&p, QRect(24, 28, 96, 96));
    p.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(136, 40, 280, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HTML Quillmere"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0, 255, 255));
    p.drawText(QRect(136, 82, 280, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QObject::tr("Pure HTML (non-WYSIWYG)"));
    p.drawText(QRect(136, 106, 280, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QObject::tr("Version %1").arg(QLatin1String(AppInfo::Version)));
    return pm;
}

// Sum of the "Name: n kB" lines of a /proc/self file that start with one of the prefixes.
qint64 procKiB(const char *file, std::initializer_list<const char *> prefixes)
{
    QFile f{QString::fromLatin1(file)};
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    qint64 sum = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        for (const char *prefix : prefixes)
            if (line.startsWith(prefix))
                sum += line.mid(int(qstrlen(prefix))).trimmed().split(' ').value(0).toLongLong();
    return sum;
}

// With QUILLMERE_STARTUP_REPORT set, the run ends once the whole frame has been painted for
// the first time: it prints the CPU time and memory it took to get there and leaves at once,
// writing nothing, so that start-up can be measured on the real program.
class StartupReport : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The frame paints first, then its children, all within one pass: report after it.
        if (e->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

  private:
    static void report()
    {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        // Private pages include the clean pages of libraries no other process has mapped at
        // the moment; the dirty ones are what this run itself made.
        std::printf(
            "first paint: cpu %.1f ms, private %lld KiB (dirty %lld KiB), resident %lld KiB\n",
            cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6,
            static_cast<long long>(procKiB("/proc/self/smaps_rollup", {"Private_Clean:", "Private_Dirty:"})),
            static_cast<long long>(procKiB("/proc/self/smaps_rollup", {"Private_Dirty:"})),
            static_cast<long long>(procKiB("/proc/self/status", {"VmRSS:"})));
        // The kernel's share (mapping libraries and fonts, page faults) is mostly beyond the
        // program's reach.
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        std::printf("cpu split: user %.1f ms, system %.1f ms, page faults %ld\n",
                    use.ru_utime.tv_sec * 1e3 + use.ru_utime.tv_usec / 1e3,
                    use.ru_stime.tv_sec * 1e3 + use.ru_stime.tv_usec / 1e3, use.ru_minflt + use.ru_majflt);
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool m_seen = false;
};

} // namespace

int answerCommandLine(const CommandLinePlan &plan, int &argc, char **argv)
{
    // No window, so no display: the core application is enough to print.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QLatin1String(AppInfo::Version));
    installUserLanguage();
    switch (plan.action) {
    case CommandLinePlan::Action::ShowHelp: {
        QCommandLineParser parser;
        addCommandLineOptions(parser);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    case CommandLinePlan::Action::ShowVersion:
        std::printf("%s\n", AppInfo::NameAndVersion);
        return 0;
    case CommandLinePlan::Action::Fail:
    case CommandLinePlan::Action::Start:
        break;
    }
    const QString program = QFileInfo(QCoreApplication::arguments().value(0, QStringLiteral("quillmere"))).fileName();
    // The plan was made before the user's language was loaded: word its error again.
    QString error = planCommandLine(QCoreApplication::arguments().mid(1), [](const QString &path) {
                        return QFileInfo::exists(path);
                    }).error;
    if (error.isEmpty())
        error = plan.error;
    std::fprintf(
        stderr, "%s: %s\n%s\n", qPrintable(program), qPrintable(error),
        qPrintable(QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                       .arg(program)));
    return 2;
}

namespace
{

// Line 1 is the first; a line past the end stands for the last.
void placeCaretOnLine(DocumentWindow *doc, int line)
{
    SourceEditor *editor = doc->editor();
    const int target = qBound(0, line - 1, qMax(0, editor->lines() - 1));
    editor->setCursorPosition(target, 0);
    editor->ensureLineVisible(target);
}

void bringToFront(MainFrame &frame, const QByteArray &activationToken)
{
    // A Wayland compositor raises a window only with the token the launcher gave.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    frame.setWindowState((frame.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    frame.show();
    frame.raise();
    frame.activateWindow();
}

} // namespace

DocumentWindow *openFiles(MainFrame &frame, const QList<FileToOpen> &files)
{
    DocumentWindow *last = nullptr;
    for (const FileToOpen &file : files) {
        DocumentWindow *doc = frame.openDocument(file.path);
        if (!doc)
            continue;
        if (file.line > 0)
            placeCaretOnLine(doc, file.line);
        last = doc;
    }
    // Opening a window makes it the active one, but the last window may not have opened.
    if (last)
        frame.activateDocument(last);
    return last;
}

void receiveHandOvers(SingleInstance &instance, MainFrame *frame)
{
    QPointer<MainFrame> target(frame);
    instance.setReceiver([target](const OpenRequest &request) {
        if (!target)
            return;
        bringToFront(*target, request.activationToken);
        openFiles(*target, request.files);
        for (const FileToOpen &file : request.files)
            qCInfo(lcInstance, "received %s, line %d", qPrintable(file.path), file.line);
    });
    // Files are handed over only while there is a frame to open them in.
    QObject::connect(frame, &QObject::destroyed, &instance, &SingleInstance::stop);
    qCInfo(lcInstance, "handed files open in the frame from now on");
}

QString installUserLanguage()
{
    return UiLanguage::install(UserOptions::read(UserOptions::InterfaceLanguage),
                               QCoreApplication::applicationDirPath());
}

MainFrame *startApplication(const QList<FileToOpen> &files, bool showSplash)
{
    // The same style, with its pictures fetched when first shown.
    if (!dynamic_cast<ButtonIcons::DeferredIconStyle *>(QApplication::style()))
        QApplication::setStyle(new ButtonIcons::DeferredIconStyle(QApplication::style()->name()));
    // The theme is asked once the frame is on screen.
    ButtonIcons::holdTheme();
    const QIcon icon = Artwork::builtInApplicationIcon();
    QApplication::setWindowIcon(icon);
    QSplashScreen *splash = nullptr;
    if (showSplash) {
        splash = new QSplashScreen(splashPicture(icon));
        splash->show();
        splash->repaint();
        QApplication::processEvents();
    }
    // The splash goes whatever happens below.
    auto releaseSplash = qScopeGuard([splash] {
        if (splash) {
            splash->hide();
            splash->deleteLater();
        }
    });

    // No display name: Qt would add it to the frame's title, which already holds it.
    QApplication::setApplicationName(QLatin1String(AppInfo::Name));
    QApplication::setApplicationVersion(QLatin1String(AppInfo::Version));
    // Desktops match the window to its desktop entry (and so its icon and name) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmere"));
    auto *frame = new MainFrame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(frame, &MainFrame::firstPainted, frame, [] {
        ButtonIcons::releaseTheme();
        if (QIcon::hasThemeIcon(QStringLiteral("quillmere")))
            QApplication::setWindowIcon(Artwork::applicationIcon());
    });
    if (qEnvironmentVariableIsSet("QUILLMERE_STARTUP_REPORT"))
        frame->installEventFilter(new StartupReport(frame));
    // Without a window manager a maximize request is ignored; start at the screen's size then.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();

    // Documents a crashed run left unsaved come back first.
    DocumentWindow *doc = offerRecovery(*frame) > 0 ? frame->activeDocument() : nullptr;
    if (DocumentWindow *opened = openFiles(*frame, files))
        doc = opened;
    // A file that could not be read was reported; the user still gets a page to work on.
    if (!doc)
        frame->newDocument();
    return frame;
}
