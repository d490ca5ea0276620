/*
 * Implements the colour fields of the element dialogs. A ColorSwatch button asks its shared
 * ColorChooser on click, and a confirmed colour goes through setColor, which repaints the button
 * and signals the change.
 */
#include "dialogs/colorswatch.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"

#include <QPainter>
#include <QPixmap>

ColorChooser::ColorChooser(QObject *parent) : QObject(parent) {}

bool ColorChooser::choose(QWidget *parent, QColor *color)
{
    QColor c = m_last;
    // A cancelled or invalid choice leaves both the remembered colour and *color as they were.
    if (!Services::prompts().chooseColor(parent, &c) || !c.isValid())
        return false;
    m_last = c;
    *color = c;
    return true;
}

ColorSwatch::ColorSwatch(ColorChooser *chooser, const QColor &initial, QWidget *parent)
    : QToolButton(parent), m_chooser(chooser), m_color(initial)
{
    setIconSize(QSize(36, 16));
    setFocusPolicy(Qt::StrongFocus);
    setAutoRaise(false);
    updateLook();
    connect(this, &QToolButton::clicked, this, &ColorSwatch::pick);
}

void ColorSwatch::setColor(const QColor &color)
{
    // An unchanged colour sends no signal, so setting the same value causes no repaint downstream.
    if (color == m_color)
        return;
    m_color = color;
    updateLook();
    emit colorChanged(m_color);
}

void ColorSwatch::pick()
{
    QColor c = m_color;
    // Without a chooser, a click does nothing.
    if (m_chooser && m_chooser->choose(window(), &c))
        setColor(c);
}

void ColorSwatch::updateLook()
{
    // An icon rather than a style sheet, so the button keeps the platform's look around it.
    QPixmap pm(iconSize() * devicePixelRatioF());
    pm.setDevicePixelRatio(devicePixelRatioF());
    pm.fill(m_color);
    QPainter p(&pm);
    p.setPen(palette().color(QPalette::WindowText));
    // The rectangle is one pixel short of the size, so the outline's right and bottom edges fall
    // inside the pixmap.
    p.drawRect(QRectF(0, 0, iconSize().width() - 1, iconSize().height() - 1));
    p.end();
    setIcon(QIcon(pm));
    const QString value = DialogKit::htmlColor(m_color);
    setToolTip(value);
    setAccessibleDescription(value);
}
