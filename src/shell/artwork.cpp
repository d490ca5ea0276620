#include "shell/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Artwork
{

QString resourceName(Picture picture)
{
    switch (picture) {
    case ApplicationIcon:
        return QStringLiteral(":/art/quillmere.svg");
    case Splash:
        return QStringLiteral(":/art/splash.svg");
    case AboutBackground:
        return QStringLiteral(":/art/about.svg");
    }
    return QString();
}

QIcon applicationIcon()
{
    // The theme's own copy when the desktop entry installed one, else the built-in drawing.
    return QIcon::fromTheme(QStringLiteral("quillmere"), QIcon(resourceName(ApplicationIcon)));
}

void paint(QPainter &painter, const QRectF &target, Picture picture)
{
    QSvgRenderer renderer(resourceName(picture));
    renderer.render(&painter, target);
}

} // namespace Artwork
