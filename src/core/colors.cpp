/*
 * Converts between the settings' packed colour numbers, QColor, upper-case hex markup and CSS
 * colour text. toQColor either unpacks three bytes or, when SystemFlag is set, hands the low byte
 * to systemColor, which reads the current application palette on each call. fromQColor packs red,
 * green and blue back and never sets the flag. fromCss lower-cases and trims the text, tries
 * QColor's own names and hex forms, and otherwise parses rgb()/hsl() arguments through argument().
 */
#include "core/colors.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

#include <cmath>

namespace Colors
{

namespace
{
// Indexes without a case here fall back to the palette's WindowText.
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
    // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int fromQColor(const QColor &c)
{
    // Alpha is dropped, so a system colour read through toQColor comes back as a plain RGB number.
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

namespace
{

// One argument of a colour function: a number, or a percentage of full (255 or 100 or 1).
bool argument(QStringView text, double full, double *value)
{
    const bool percent = text.endsWith(u'%');
    bool ok = false;
    // chopped(1) removes the '%'. With full 255, "50%" becomes 127.5.
    const double n = (percent ? text.chopped(1) : text).toDouble(&ok);
    if (!ok)
        return false;
    *value = percent ? n * full / 100.0 : n;
    return true;
}

} // namespace

QColor fromCss(QStringView text)
{
    const QString t = text.trimmed().toString().toLower();
    if (t.isEmpty())
        return QColor();
    const qsizetype open = t.indexOf(u'(');
    if (open < 0) {
        QColor c(t);
        // A bare "ff8000" or "f80" is retried with '#' in front. Only lengths 6 and 3 qualify.
        if (!c.isValid() && (t.size() == 6 || t.size() == 3) && QColor(u'#' + t).isValid())
            c = QColor(u'#' + t);
        return c;
    }
    if (!t.endsWith(u')'))
        return QColor();
    const QString function = t.left(open).trimmed();
    // This takes the text between the parentheses. For "rgb(1,2,3)" (size 10, open 3) it gives
    // "1,2,3".
    QString inner = t.mid(open + 1, t.size() - open - 2);
    // "rgb(1 2 3 / 50%)" and "rgb(1, 2, 3, 0.5)" alike.
    inner.replace(u'/', u' ').replace(u',', u' ');
    const QStringList parts = inner.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.size() > 4)
        return QColor();
    double a = 1.0;
    // The fourth part is alpha, a percentage of 1, so "50%" becomes 0.5.
    if (parts.size() == 4 && !argument(parts[3], 1.0, &a))
        return QColor();
    double x = 0, y = 0, z = 0;
    if (function == u"rgb" || function == u"rgba") {
        if (!argument(parts[0], 255, &x) || !argument(parts[1], 255, &y) || !argument(parts[2], 255, &z))
            return QColor();
        // Adding 0.5 rounds: 127.5 gives 128. Out-of-range values are clamped to 0..255.
        auto channel = [](double v) { return qBound(0, int(v + 0.5), 255); };
        return QColor(channel(x), channel(y), channel(z), qBound(0, int(a * 255 + 0.5), 255));
    }
    if (function == u"hsl" || function == u"hsla") {
        QStringView hue = parts[0];
        if (hue.endsWith(u"deg"))
            hue.chop(3);
        bool ok = false;
        x = hue.toDouble(&ok);
        if (!ok || !argument(parts[1], 100, &y) || !argument(parts[2], 100, &z))
            return QColor();
        // Wraps any hue into [0, 360): -30 gives -30 + 360 = 330.
        x = std::fmod(std::fmod(x, 360.0) + 360.0, 360.0);
        return QColor::fromHslF(float(x / 360.0), float(qBound(0.0, y / 100.0, 1.0)), float(qBound(0.0, z / 100.0, 1.0)),
                                float(qBound(0.0, a, 1.0)));
    }
    return QColor();
}

} // namespace Colors
