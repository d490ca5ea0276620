#include "core/colors.h"

#include <QApplication>
#include <QPalette>

namespace Colors
{

namespace
{
QColor systemColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 5:
        return pal.color(QPalette::Base); // window background
    case 8:
        return pal.color(QPalette::Text); // window text
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Button); // button face
    case 18:
        return pal.color(QPalette::ButtonText);
    case 4:
        return pal.color(QPalette::Window); // menu
    case 7:
        return pal.color(QPalette::WindowText); // menu text
    default:
        return pal.color(QPalette::WindowText);
    }
}
} // namespace

QColor toQColor(int value)
{
    if (value & SystemFlag)
        return systemColor(value & 0xFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int fromQColor(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QString toHtml(const QColor &c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace Colors
