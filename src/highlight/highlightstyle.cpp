/*
 * The HighlightStyle setters store a new value and run the owner's callback only when the value
 * actually differs, so repeating a value reports nothing. assign copies all four values and
 * reports once, even when nothing differed.
 */
#include "highlight/highlightstyle.h"

void HighlightStyle::setAltFont(bool on)
{
    if (m_altFont == on)
        return;
    m_altFont = on;
    changed();
}

void HighlightStyle::setStyle(FontStyles style)
{
    if (m_style == style)
        return;
    m_style = style;
    changed();
}

void HighlightStyle::setBackground(int colour)
{
    if (m_background == colour)
        return;
    m_background = colour;
    changed();
}

void HighlightStyle::setForeground(int colour)
{
    if (m_foreground == colour)
        return;
    m_foreground = colour;
    changed();
}

void HighlightStyle::assign(const HighlightStyle &source)
{
    m_altFont = source.m_altFont;
    m_style = source.m_style;
    m_background = source.m_background;
    m_foreground = source.m_foreground;
    changed();
}

// Masking with 0x0F drops bits beyond the four flags; for example, bold and underline (0x5) with
// the alternative font give 0x25.
quint8 HighlightStyle::styleByte() const
{
    return quint8(int(m_style) & 0x0F) | (m_altFont ? 0x20 : 0);
}
