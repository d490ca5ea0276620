#include "buttonicons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace ButtonIcons
{

namespace
{

// Pictures are drawn on a 20 by 20 grid and rendered at the sizes toolbars ask for, so
// they stay sharp in the 16-pixel element toolbars as well as in the main toolbar.
constexpr int Side = 20;

QColor inkColor(QPalette::ColorGroup group)
{
    return QApplication::palette().color(group, QPalette::ButtonText);
}

// Each picture is painted twice: in the normal ink and in the disabled ink, because the
// style's generated disabled picture leaves dark glyphs looking enabled.
template <typename Paint> QIcon paintedIcon(Paint paint)
{
    QIcon icon;
    const struct {
        QIcon::Mode mode;
        QPalette::ColorGroup group;
    } modes[] = {
        {QIcon::Normal, QPalette::Active},
        {QIcon::Disabled, QPalette::Disabled},
    };
    for (const auto &m : modes) {
        for (int size : {16, 20, 24, 32}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(size / double(Side), size / double(Side));
            paint(p, m.group);
            p.end();
            icon.addPixmap(pm, m.mode);
        }
    }
    return icon;
}

// One of our drawings at any size. Disabled, it fades into the button face: the style's own
// disabled picture of a coloured drawing stays too dark to read as disabled.
class DrawingEngine : public QIconEngine
{
  public:
    explicit DrawingEngine(const QString &file) : m_file(file), m_drawing(file) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm = m_drawing.pixmap(size, QIcon::Normal, state);
        if (mode != QIcon::Disabled || pm.isNull())
            return pm;
        QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor face = QApplication::palette().color(QPalette::Disabled, QPalette::Button);
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = line[x];
                const int grey = qGray(c);
                auto fade = [grey](int toward) { return (grey * 35 + toward * 65) / 100; };
                line[x] = qRgba(fade(face.red()), fade(face.green()), fade(face.blue()), qAlpha(c));
            }
        }
        return QPixmap::fromImage(img);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new DrawingEngine(m_file); }
    QString key() const override { return QStringLiteral("QuillmereDrawing"); }

  private:
    QString m_file;
    QIcon m_drawing;
};

} // namespace

QIcon glyphIcon(const QString &glyph, const GlyphStyle &style)
{
    return paintedIcon([&](QPainter &p, QPalette::ColorGroup group) {
        QFont f = QApplication::font();
        f.setBold(style.bold);
        f.setItalic(style.italic);
        f.setUnderline(style.underline);
        f.setStrikeOut(style.strikeOut);
        f.setPixelSize(glyph.size() > 2 ? 8 : glyph.size() > 1 ? 10 : 15);
        p.setFont(f);
        const bool ownColor = style.color.isValid() && group != QPalette::Disabled;
        p.setPen(ownColor ? style.color : inkColor(group));
        p.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, glyph);
    });
}

QIcon themedIcon(const char *themeName, const char *art)
{
    if (themeName) {
        const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
        if (!themed.isNull())
            return themed;
    }
    if (!art)
        return QIcon();
    const QString own = QStringLiteral(":/art/icons/%1.svg").arg(QLatin1String(art));
    return QFile::exists(own) ? QIcon(new DrawingEngine(own)) : QIcon();
}

QIcon buttonIcon(const char *themeName, QStyle::StandardPixmap standard, const QString &glyph)
{
    // Our own drawing goes under the theme's name.
    const QIcon icon = themedIcon(themeName, themeName);
    if (!icon.isNull())
        return icon;
    if (!glyph.isEmpty())
        return glyphIcon(glyph);
    return QApplication::style()->standardIcon(standard);
}

} // namespace ButtonIcons
