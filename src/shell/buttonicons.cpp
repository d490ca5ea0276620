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

QIcon drawnIcon(Drawing drawing)
{
    return paintedIcon([drawing](QPainter &p, QPalette::ColorGroup group) {
        const QColor ink = inkColor(group);
        p.setPen(QPen(ink, 1));
        switch (drawing) {
        case Drawing::AlignLeft:
        case Drawing::AlignCenter:
        case Drawing::AlignRight: {
            // Lines of alternating length, lined up on one side or centred.
            const int widths[] = {14, 9, 14, 9, 14};
            for (int i = 0; i < 5; ++i) {
                const int w = widths[i];
                int x = 3;
                if (drawing == Drawing::AlignCenter)
                    x = (Side - w) / 2;
                else if (drawing == Drawing::AlignRight)
                    x = Side - 3 - w;
                p.drawLine(x, 4 + i * 3, x + w - 1, 4 + i * 3);
            }
            break;
        }
        case Drawing::Table:
            p.drawRect(2, 3, 15, 13);
            p.drawLine(2, 7, 17, 7);
            p.drawLine(2, 11, 17, 11);
            p.drawLine(7, 3, 7, 16);
            p.drawLine(12, 3, 12, 16);
            break;
        case Drawing::Frameset:
            p.drawRect(2, 3, 15, 13);
            p.drawLine(7, 3, 7, 16);
            p.drawLine(7, 9, 17, 9);
            break;
        case Drawing::Frame:
            p.drawRect(2, 3, 15, 13);
            p.fillRect(3, 4, 5, 12, ink);
            break;
        case Drawing::Rule:
            p.drawLine(2, 5, 17, 5);
            p.fillRect(2, 9, 16, 2, ink);
            p.drawLine(2, 14, 17, 14);
            break;
        case Drawing::Image:
        case Drawing::ImageMap:
            p.drawRect(2, 3, 15, 13);
            p.drawLine(3, 15, 8, 9);
            p.drawLine(8, 9, 11, 12);
            p.drawLine(11, 12, 13, 10);
            p.drawLine(13, 10, 16, 15);
            p.drawEllipse(12, 5, 2, 2);
            if (drawing == Drawing::ImageMap) {
                p.setPen(QPen(ink, 1, Qt::DotLine));
                p.drawRect(4, 5, 6, 5);
            }
            break;
        }
    });
}

QIcon buttonIcon(const char *themeName, QStyle::StandardPixmap standard, const QString &glyph)
{
    const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
    if (!themed.isNull())
        return themed;
    // Our own drawing under the theme's name, for a desktop without an icon theme.
    const QString own = QStringLiteral(":/art/icons/%1.svg").arg(QLatin1String(themeName));
    if (QFile::exists(own))
        return QIcon(own);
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
