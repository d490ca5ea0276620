// Build-time helper: draws the program's SVG pictures once so that starting up shows pixels
// instead of parsing SVG and laying out its texts in fonts of their own. Every number is a
// 32-bit little-endian one; pixels are 32-bit ARGB words.
//
//   quillmere_renderart picture.svg width height #rrggbb out.pix
//     The picture over an opaque fill: "QMPIX1", width, height, then the rows.
//   quillmere_renderart --icons out.pix side[,side...] drawing.svg...
//     Each drawing at each side as a toolbar shows it (premultiplied, on transparent):
//     "QMICO1", the count, then per picture the name's length, the name (the file's base
//     name, Latin-1), the side and the rows.
//   quillmere_renderart --png drawing.svg side out.png
//     The drawing as a square PNG file of that side, on transparent (the icons a desktop
//     theme installs beside the SVG one).
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace
{

void appendNumber(QByteArray &out, quint32 n)
{
    uchar bytes[4];
    qToLittleEndian<quint32>(n, bytes);
    out.append(reinterpret_cast<const char *>(bytes), 4);
}

void appendPixels(QByteArray &out, const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            appendNumber(out, line[x]);
    }
}

bool save(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

int picture(const QStringList &args)
{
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
    appendNumber(out, quint32(width));
    appendNumber(out, quint32(height));
    appendPixels(out, image);
    return save(args.at(5), out) ? 0 : 1;
}

int icons(const QStringList &args)
{
    QList<int> sides;
    for (const QString &s : args.at(3).split(QLatin1Char(',')))
        sides << s.toInt();
    QByteArray body;
    quint32 count = 0;
    for (const QString &file : args.mid(4)) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot draw %s\n", qPrintable(file));
            return 1;
        }
        const QByteArray name = QFileInfo(file).completeBaseName().toLatin1();
        for (int side : sides) {
            // Exactly as the toolbar's picture engine draws it (shell/buttonicons.cpp).
            QSize shown = renderer.defaultSize();
            if (!shown.isEmpty())
                shown.scale(QSize(side, side), Qt::KeepAspectRatio);
            else
                shown = QSize(side, side);
            if (shown != QSize(side, side))
                continue; // not square: drawn when shown
            QImage img(shown, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            renderer.render(&p);
            p.end();
            appendNumber(body, quint32(name.size()));
            body.append(name);
            appendNumber(body, quint32(side));
            appendPixels(body, img);
            ++count;
        }
    }
    QByteArray out("QMICO1");
    appendNumber(out, count);
    return save(args.at(2), out + body) ? 0 : 1;
}

int png(const QStringList &args)
{
    QSvgRenderer renderer(args.at(2));
    const int side = args.at(3).toInt();
    if (!renderer.isValid() || side <= 0) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(args.at(2)));
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(image.rect()));
    p.end();
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(4), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(4)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args.at(1) == QLatin1String("--icons"))
        return icons(args);
    if (args.size() == 5 && args.at(1) == QLatin1String("--png"))
        return png(args);
    if (args.size() == 6)
        return picture(args);
    std::fprintf(stderr,
                 "usage: %s picture.svg width height #rrggbb out.pix\n"
                 "       %s --icons out.pix side[,side...] drawing.svg...\n"
                 "       %s --png drawing.svg side out.png\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
