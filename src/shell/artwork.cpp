#include "shell/artwork.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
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
    // At the sizes the window manager and the splash ask for, drawn by the build; other sizes
    // are scaled from the nearest.
    static const QHash<QString, QImage> baked = readDrawings(QStringLiteral(":/art/appicon.pix"));
    QIcon icon;
    for (const QImage &image : baked)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon.isNull() ? QIcon(resourceName(ApplicationIcon)) : icon;
}

QHash<QString, QImage> readDrawings(const QString &resource)
{
    // "QMICO1", the count, then per picture the name's length, the name, the side and the rows.
    QHash<QString, QImage> out;
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray data = f.readAll();
    const char *p = data.constData();
    const char *end = p + data.size();
    auto number = [&](quint32 *n) {
        if (end - p < 4)
            return false;
        *n = qFromLittleEndian<quint32>(p);
        p += 4;
        return true;
    };
    quint32 count = 0;
    if (!data.startsWith("QMICO1"))
        return out;
    p += 6;
    if (!number(&count))
        return out;
    for (quint32 i = 0; i < count; ++i) {
        quint32 nameLength = 0;
        quint32 side = 0;
        if (!number(&nameLength) || nameLength > 256 || end - p < qint64(nameLength))
            return {};
        const QString name = QString::fromLatin1(p, nameLength);
        p += nameLength;
        if (!number(&side) || side == 0 || side > 256 || end - p < qint64(side) * side * 4)
            return {};
        QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < int(side); ++y, p += side * 4)
            qFromLittleEndian<quint32>(p, side, image.scanLine(y));
        out.insert(name + QLatin1Char('@') + QString::number(side), image);
    }
    return out;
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
