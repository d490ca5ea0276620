// Build-time helper: draws one of the program's SVG pictures at a fixed size over a fill colour
// and writes the pixels raw ("QMPIX1", width and height as 32-bit little-endian numbers, then
// the rows as 32-bit 0xffRRGGBB pixels), for the program to show without parsing the SVG and
// laying out its texts while it starts.
//
//   quillmere_renderart picture.svg width height #rrggbb out.pix
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: %s picture.svg width height #rrggbb out.pix\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    const int width = args.at(2).toInt();
    const int height = args.at(3).toInt();
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // As the program paints it on screen: an opaque picture, antialiased.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(args.at(4)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(image.rect()));
    p.end();

    QByteArray out("QMPIX1");
    uchar size[8];
    qToLittleEndian<quint32>(quint32(width), size);
    qToLittleEndian<quint32>(quint32(height), size + 4);
    out.append(reinterpret_cast<const char *>(size), 8);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            uchar px[4];
            qToLittleEndian<quint32>(line[x], px);
            out.append(reinterpret_cast<const char *>(px), 4);
        }
    }
    QFile f(args.at(5));
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(5)));
        return 1;
    }
    return 0;
}
