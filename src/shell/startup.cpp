#include "startup.h"

#include "core/appinfo.h"

#include "commandline.h"
#include "document/documentwindow.h"
#include "document/recoverydialog.h"
#include "shell/artwork.h"
#include "shell/mainframe.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSplashScreen>

namespace
{

QPixmap splashPicture()
{
    QPixmap pm(424, 316);
    pm.fill(QColor(11, 35, 65));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    Artwork::paint(p, QRectF(pm.rect()), Artwork::Splash);
    Artwork::applicationIcon().paint(&p, QRect(24, 28, 96, 96));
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
               QStringLiteral("Version %1").arg(QLatin1String(AppInfo::Version)));
    return pm;
}

} // namespace

MainFrame *startApplication(const QStringList &arguments, bool showSplash)
{
    QApplication::setWindowIcon(Artwork::applicationIcon());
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

    // Documents a crashed run left unsaved come back first.
    DocumentWindow *doc = offerRecovery(*frame) > 0 ? frame->activeDocument() : nullptr;
    for (const QString &file : commandLineFiles(arguments)) {
        if (DocumentWindow *opened = frame->openDocument(file))
            doc = opened;
    }
    // A file that could not be read was reported; the user still gets a page to work on.
    if (!doc)
        frame->newDocument();
    return frame;
}
