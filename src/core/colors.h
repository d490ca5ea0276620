#pragma once

#include <QColor>
#include <QString>

// Colours as the settings file and the program hold them: a signed 32-bit number with red
// in the lowest byte, green in the next and blue in the third; a value with the top bit
// set names a system colour by its index.
namespace Colors
{

constexpr int SystemFlag = int(0x80000000u);
constexpr int clWindow = SystemFlag | 5;
constexpr int clWindowText = SystemFlag | 8;

QColor toQColor(int value);
int fromQColor(const QColor &color);
// "#RRGGBB" with upper-case digits, as markup writes a colour.
QString toHtml(const QColor &color);
// A colour as markup and CSS write it: "#RGB", "#RRGGBB", "RRGGBB", a colour name, or the
// functions rgb()/rgba() and hsl()/hsla() (commas or blanks, numbers or percentages); an
// invalid colour otherwise.
QColor fromCss(QStringView text);

} // namespace Colors
