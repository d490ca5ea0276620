#pragma once

#include <QColor>
#include <QIcon>
#include <QProxyStyle>
#include <QString>
#include <QStyle>

#include <functional>

// Pictures for toolbar buttons: the desktop's icon theme where it has one, else a picture
// we paint ourselves, so every button shows something on a machine without a theme.
namespace ButtonIcons
{

struct GlyphStyle {
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color; // invalid: the palette's button text colour
};

// A small picture holding a few characters.
QIcon glyphIcon(const QString &glyph, const GlyphStyle &style = GlyphStyle());

// The one place a button's picture is looked up: the desktop theme's icon named themeName
// (may be nullptr), else our own drawing art/icons/<art>.svg; a null icon when neither exists.
QIcon themedIcon(const char *themeName, const char *art);

// The theme's icon when there is one, else the glyph when given, else the style's picture.
QIcon buttonIcon(const char *themeName, QStyle::StandardPixmap standard, const QString &glyph = QString());

// Until the first frame is on screen our own drawings stand in for the theme's pictures:
// reading the desktop theme's index costs more than painting the whole window. Released, the
// theme has its say, and the windows repaint if it has a picture for a button already shown.
void holdTheme();
void releaseTheme();

// An icon made by make() the first time it is shown.
QIcon deferredIcon(std::function<QIcon()> make);

// The style's standard picture, fetched the first time it is shown.
QIcon standardIcon(QStyle::StandardPixmap standard);

// A style (the named one, or the desktop's) whose standard pictures are fetched the first time
// they are shown: every toolbar makes its hidden overflow button's picture, a stack of image
// files, as it is created.
class DeferredIconStyle : public QProxyStyle
{
  public:
    explicit DeferredIconStyle(const QString &baseStyle = QString());
    QIcon standardIcon(StandardPixmap standard, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // The name of the application's style, looking through a proxy such as this one.
    static QString appStyleName();
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace ButtonIcons
