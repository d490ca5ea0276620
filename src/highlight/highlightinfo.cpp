/*
 * THighlightInfo holds a font style, an alternative-font flag and two colours. Each setter stores
 * a value and calls changed() only when it differs, while Assign copies all four and calls it once
 * regardless.
 */
#include "highlightinfo.h"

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

// For example, bold and italic (0x3) with the alternative font give 0x23.
quint8 THighlightInfo::styleByte() const
{
    return quint8(int(m_style) & 0x0F) | (m_altFont ? 0x20 : 0);
}
