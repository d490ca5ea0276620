#include "buttonicons.h"

#include "artwork.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace ButtonIcons
{

namespace
{

// Pictures are drawn on a 20 by 20 grid and rendered at the sizes toolbars ask for, so
// they stay sharp in the 16-pixel element toolbars as well as in the main toolbar.
constexpr int Side = 20;

bool g_themeHeld = false;
// The theme names our drawings stood in for while the theme was held.
QSet<QByteArray> g_askedWhileHeld;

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

// The drawings as the build drew them at the sizes the toolbars show them.
const QHash<QString, QImage> &bakedDrawings()
{
    static const QHash<QString, QImage> pictures = Artwork::readDrawings(QStringLiteral(":/art/icons.pix"));
    return pictures;
}

// One of our drawings at any size, or the desktop theme's picture of the same name when it
// has one. Nothing is looked up or parsed until the picture is first shown: a theme lookup
// walks icon folders, and most drawings belong to hidden or captioned buttons. The drawing
// is parsed once and rendered straight at each size asked for. Disabled, it fades into the
// button face: the style's own disabled picture of a coloured drawing stays too dark to read
// as disabled.
class DrawingEngine : public QIconEngine
{
  public:
    DrawingEngine(const QString &file, const char *themeName) : m_file(file), m_themeName(themeName) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *themed = theme())
            themed->paint(painter, rect, Qt::AlignCenter, mode, state);
        else
            painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *themed = theme())
            return themed->pixmap(size, mode, state);
        const bool disabled = mode == QIcon::Disabled;
        const quint64 key = (quint64(quint32(size.width())) << 33) | (quint64(quint32(size.height())) << 1) |
                            (disabled ? 1 : 0);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
        QPixmap pm = render(size);
        if (disabled && !pm.isNull())
            pm = faded(pm);
        m_cache.insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *themed = theme())
            return themed->actualSize(size, mode, state);
        return size;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (const QIcon *themed = theme())
            return themed->availableSizes(mode, state);
        return QIconEngine::availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DrawingEngine(m_file, m_themeName); }
    QString key() const override { return QStringLiteral("QuillmereDrawing"); }

  private:
    // The theme's picture, looked up once; nullptr when the theme has none.
    const QIcon *theme()
    {
        if (!m_themeLooked && g_themeHeld) {
            if (m_themeName)
                g_askedWhileHeld.insert(m_themeName);
            return nullptr;
        }
        if (!m_themeLooked) {
            m_themeLooked = true;
            if (m_themeName)
                m_themed = QIcon::fromTheme(QLatin1String(m_themeName));
        }
        return m_themed.isNull() ? nullptr : &m_themed;
    }
    QPixmap render(const QSize &size)
    {
        if (size.width() == size.height()) {
            const QImage baked = bakedDrawings().value(QFileInfo(m_file).completeBaseName() +
                                                       QLatin1Char('@') + QString::number(size.width()));
            if (!baked.isNull())
                return QPixmap::fromImage(baked);
        }
        if (!m_renderer)
            m_renderer.reset(new QSvgRenderer(m_file));
        if (!m_renderer->isValid() || size.isEmpty())
            return QPixmap();
        // As the SVG icon engine does: the drawing keeps its proportions within the size.
        QSize shown = m_renderer->defaultSize();
        if (!shown.isEmpty())
            shown.scale(size, Qt::KeepAspectRatio);
        else
            shown = size;
        QImage img(shown, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        m_renderer->render(&p);
        p.end();
        return QPixmap::fromImage(img);
    }
    static QPixmap faded(const QPixmap &pm)
    {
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

    QString m_file;
    const char *m_themeName;
    bool m_themeLooked = false;
    QIcon m_themed;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_cache;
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

void holdTheme()
{
    g_themeHeld = true;
}

void releaseTheme()
{
    if (!g_themeHeld)
        return;
    g_themeHeld = false;
    const QSet<QByteArray> asked = std::exchange(g_askedWhileHeld, {});
    for (const QByteArray &name : asked) {
        if (QIcon::hasThemeIcon(QString::fromLatin1(name))) {
            for (QWidget *w : QApplication::topLevelWidgets())
                w->update();
            return;
        }
    }
}

QIcon themedIcon(const char *themeName, const char *art)
{
    // With our own drawing there is a picture either way; which one is settled when shown.
    const QString own = art ? QStringLiteral(":/art/icons/%1.svg").arg(QLatin1String(art)) : QString();
    if (art && QFile::exists(own))
        return QIcon(new DrawingEngine(own, themeName));
    return themeName ? QIcon::fromTheme(QLatin1String(themeName)) : QIcon();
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

DeferredIconStyle::DeferredIconStyle(const QString &baseStyle) : QProxyStyle(baseStyle) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standard, const QStyleOption *option,
                                      const QWidget *widget) const
{
    // A plain option is kept for the moment the picture is fetched; a richer one would lose
    // its detail in the copy, so such a request is answered at once.
    if (option && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(standard, option, widget);
    QPointer<DeferredIconStyle> self(const_cast<DeferredIconStyle *>(this));
    QPointer<QWidget> asker(const_cast<QWidget *>(widget));
    std::shared_ptr<QStyleOption> kept(option ? new QStyleOption(*option) : nullptr);
    return QIcon(new DeferredIconEngine([self, asker, standard, kept] {
        return self ? self->baseStyle()->standardIcon(standard, kept.get(), asker.data()) : QIcon();
    }));
}

void DeferredIconStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    // Fusion's face of a toolbar is the same all along its length: drawn once as a short slice
    // and stamped along. Painted whole, its long lines go to the paint engine pixel by pixel,
    // and the engine hands each few hundred pixels out to worker threads.
    constexpr int Slice = 16;
    const auto *bar = qstyleoption_cast<const QStyleOptionToolBar *>(option);
    const bool upright = bar && !(bar->state & State_Horizontal);
    const QRect r = bar ? bar->rect : QRect();
    if (element != CE_ToolBar || !bar || (upright ? r.height() : r.width()) <= 2 * Slice ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QSize sliceSize = upright ? QSize(r.width(), Slice) : QSize(Slice, r.height());
    QImage slice((QSizeF(sliceSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    slice.setDevicePixelRatio(ratio);
    slice.fill(Qt::transparent);
    QStyleOptionToolBar piece = *bar;
    piece.rect = QRect(QPoint(0, 0), sliceSize);
    QPainter p(&slice);
    QProxyStyle::drawControl(element, &piece, &p, widget);
    p.end();
    const int length = upright ? r.height() : r.width();
    for (int at = 0; at < length; at += Slice) {
        const int part = qMin(Slice, length - at);
        const QRectF target = upright ? QRectF(r.left(), r.top() + at, r.width(), part)
                                      : QRectF(r.left() + at, r.top(), part, r.height());
        const QRectF source = upright ? QRectF(0, 0, r.width() * ratio, part * ratio)
                                      : QRectF(0, 0, part * ratio, r.height() * ratio);
        painter->drawImage(target, slice, source);
    }
}

QString DeferredIconStyle::appStyleName()
{
    QStyle *style = QApplication::style();
    if (auto *proxy = qobject_cast<QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name();
}

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon standardIcon(QStyle::StandardPixmap standard)
{
    return deferredIcon([standard] { return QApplication::style()->standardIcon(standard); });
}

} // namespace ButtonIcons
