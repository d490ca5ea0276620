#pragma once

#include "core/colors.h"

#include <QFlags>

#include <functional>

// One highlight style: font style bits, alternative font flag, and two colours. The owner
// sets a change callback that runs whenever a setter really changes a value.
// Colours are held as the settings file holds them (settings/colors.h); -1 means "none":
// the editor's own colour shows.
class HighlightStyle
{
  public:
    static constexpr int clNone = -1;

    enum FontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
    Q_DECLARE_FLAGS(FontStyles, FontStyle)

    HighlightStyle() = default;
    HighlightStyle(bool altFont, FontStyles style, int background, int foreground)
        : m_altFont(altFont), m_style(style), m_background(background), m_foreground(foreground)
    {
    }
    // Copying a record copies its values, never its owner's callback.
    HighlightStyle(const HighlightStyle &other)
        : m_altFont(other.m_altFont), m_style(other.m_style), m_background(other.m_background),
          m_foreground(other.m_foreground)
    {
    }
    HighlightStyle &operator=(const HighlightStyle &) = delete;

    bool AltFont() const { return m_altFont; }
    FontStyles Style() const { return m_style; }
    int Background() const { return m_background; }
    int Foreground() const { return m_foreground; }

    void setAltFont(bool on);
    void setStyle(FontStyles style);
    void setBackground(int colour);
    void setForeground(int colour);

    // Copies all four values from another record and reports one change, whatever differed.
    void assign(const HighlightStyle &source);

    // The style as one byte: bit 0 bold, 1 italic, 2 underline, 3 strike-out, 5 alternative font.
    quint8 styleByte() const;

    bool sameValues(const HighlightStyle &o) const
    {
        return m_altFont == o.m_altFont && m_style == o.m_style && m_background == o.m_background &&
               m_foreground == o.m_foreground;
    }

    void setOnChange(std::function<void()> callback) { m_onChange = std::move(callback); }

  private:
    void changed() const
    {
        if (m_onChange)
            m_onChange();
    }

    bool m_altFont = false;
    FontStyles m_style;
    int m_background = clNone;
    int m_foreground = clNone;
    std::function<void()> m_onChange;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(HighlightStyle::FontStyles)
