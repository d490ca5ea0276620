#include "startup.h"

#include "core/appinfo.h"

#include "commandline.h"
#include "document/documentwindow.h"
#include "shell/mainframe.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScopeGuard>
#include <QSplashScreen>

namespace {

QPixmap splashPicture()
{
    QPixmap pm(360, 160);
    pm.fill(QColor(32, 64, 112));
    QPainter p(&pm);
    p.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 30, pm.width(), 50), Qt::AlignCenter, QStringLiteral("HTML Quillmere"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 85, pm.width(), 30), Qt::AlignCenter, QObject::tr("Pure HTML (non-WYSIWYG)"));
    p.drawText(QRect(0, 115, pm.width(), 30), Qt::AlignCenter, QStringLiteral("2.2.1"));
    return pm;
}

} // namespace

MainFrame *startApplication(const QStringList &arguments, bool showSplash)
{
    QSplashScreen *splash = nullptr;
    if (showSplash) {
        splash = new QSplashScreen(splashPicture());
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
    auto *frame = new MainFrame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager a maximize request is ignored; start at the screen's size then.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();

    const QString file = commandLineFile(arguments);
    DocumentWindow *doc = nullptr;
    if (!file.isEmpty())
        doc = frame->openDocument(file);
    // A file that could not be read was reported; the user still gets a page to work on.
    if (!doc)
        frame->newDocument();
    return frame;
}
