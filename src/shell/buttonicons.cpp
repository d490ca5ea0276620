#include "buttonicons.h"

#include <QApplication>
#include <QFile>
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

QIcon drawnIcon(Drawing drawing)
{
    return paintedIcon([&](QPainter &p, QPalette::ColorGroup group) {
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
    return QApplication::style()->standardIcon(standard);
}

} // namespace ButtonIcons
