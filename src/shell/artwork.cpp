#include "shell/artwork.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace Artwork
{

namespace
{

// The start-up picture as the build drew it from its SVG (art/renderart.cpp): "QMPIX1", width
// and height, then the pixels. Null for any other picture or size, or a damaged file.
QImage bakedPixels(Picture picture, const QSize &size)
{
    if (picture != Splash)
        return QImage();
    QFile f(QStringLiteral(":/art/splash.pix"));
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = f.readAll();
    constexpr int Head = 14;
    if (data.size() < Head || !data.startsWith("QMPIX1"))
        return QImage();
    const int width = int(qFromLittleEndian<quint32>(data.constData() + 6));
    const int height = int(qFromLittleEndian<quint32>(data.constData() + 10));
    if (QSize(width, height) != size || data.size() != Head + qint64(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        qFromLittleEndian<quint32>(data.constData() + Head + qint64(y) * width * 4, width, image.scanLine(y));
    return image;
}

} // namespace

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
    return QIcon::fromTheme(QStringLiteral("quillmere"), builtInApplicationIcon());
}

QIcon builtInApplicationIcon()
{
    return QIcon(resourceName(ApplicationIcon));
}

void paint(QPainter &painter, const QRectF &target, Picture picture)
{
    // Pixel for pixel at the size the build drew it at, its pixels serve as they are.
    const QRect exact = target.toRect();
    if (QRectF(exact) == target && painter.transform().isIdentity() && painter.device() &&
        painter.device()->devicePixelRatio() == 1) {
        const QImage baked = bakedPixels(picture, exact.size());
        if (!baked.isNull()) {
            painter.drawImage(exact.topLeft(), baked);
            return;
        }
    }
    QSvgRenderer renderer(resourceName(picture));
    renderer.render(&painter, target);
}

} // namespace Artwork
