#include "highlightinfo.h"

#include <QGuiApplication>
#include <QPalette>

namespace TColors {

namespace {

// System colour indices as the stored values number them.
QColor systemColour(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0: return pal.color(QPalette::Window);          // scroll bar
    case 1: return pal.color(QPalette::Base);            // desktop
    case 2: return pal.color(QPalette::Highlight);       // active caption
    case 3: return pal.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return pal.color(QPalette::Window);          // menu
    case 5: return pal.color(QPalette::Base);            // window
    case 6: return pal.color(QPalette::Shadow);          // window frame
    case 7: return pal.color(QPalette::WindowText);      // menu text
    case 8: return pal.color(QPalette::Text);            // window text
    case 9: return pal.color(QPalette::HighlightedText); // caption text
    case 10: case 11: return pal.color(QPalette::Mid);   // borders
    case 12: return pal.color(QPalette::Dark);           // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);
    case 16: return pal.color(QPalette::Dark);           // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Inactive, QPalette::WindowText);
    case 20: return pal.color(QPalette::Light);          // button highlight
    case 21: return pal.color(QPalette::Shadow);         // 3D dark shadow
    case 22: return pal.color(QPalette::Midlight);       // 3D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Base);
    }
}

} // namespace

QColor toQColor(int value)
{
    if (value == clNone)
        return QColor();
    if (value < 0)
        return systemColour(value & 0xFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace TColors

void THighlightInfo::setAltFont(bool on)
{
    if (m_altFont == on)
        return;
    m_altFont = on;
    changed();
}

void THighlightInfo::setStyle(FontStyles style)
{
    if (m_style == style)
        return;
    m_style = style;
    changed();
}

void THighlightInfo::setBackground(int colour)
{
    if (m_background == colour)
        return;
    m_background = colour;
    changed();
}

void THighlightInfo::setForeground(int colour)
{
    if (m_foreground == colour)
        return;
    m_foreground = colour;
    changed();
}

void THighlightInfo::Assign(const THighlightInfo &source)
{
    m_altFont = source.m_altFont;
    m_style = source.m_style;
    m_background = source.m_background;
    m_foreground = source.m_foreground;
    changed();
}

quint8 THighlightInfo::styleByte() const
{
    return quint8(int(m_style) & 0x0F) | (m_altFont ? 0x20 : 0);
}
