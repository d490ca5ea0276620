#include "buttonicons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <functional>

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

// Each picture is painted in the normal ink and in the disabled ink, because the style's
// generated disabled picture leaves dark glyphs looking enabled. Painting happens the first
// time a size is shown, not when the button is made: most buttons start hidden, and the
// fonts the glyphs need are costly to load before the first frame.
class PaintedIconEngine : public QIconEngine
{
  public:
    using Paint = std::function<void(QPainter &, QPalette::ColorGroup)>;
    explicit PaintedIconEngine(Paint paint) : m_paint(std::move(paint)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        const bool disabled = mode == QIcon::Disabled;
        const quint64 key = (quint64(side) << 1) | (disabled ? 1 : 0);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(side / double(Side), side / double(Side));
        m_paint(p, disabled ? QPalette::Disabled : QPalette::Active);
        p.end();
        m_cache.insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32)};
    }
    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint); }

  private:
    Paint m_paint;
    QHash<quint64, QPixmap> m_cache;
};

// An icon made the first time it is shown: the style's standard pictures load a stack of
// files each, which a hidden button never needs.
class DeferredIconEngine : public QIconEngine
{
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_make); }

  private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            m_icon = m_make();
        }
        return m_icon;
    }
    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_made = false;
};

QIcon paintedIcon(PaintedIconEngine::Paint paint)
{
    return QIcon(new PaintedIconEngine(std::move(paint)));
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
    return paintedIcon([glyph, style](QPainter &p, QPalette::ColorGroup group) {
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
    return standardIcon(standard);
}

QIcon standardIcon(QStyle::StandardPixmap standard)
{
    return QIcon(
        new DeferredIconEngine([standard] { return QApplication::style()->standardIcon(standard); }));
}

} // namespace ButtonIcons
