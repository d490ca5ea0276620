#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRect>

class QPainter;

// The program's own pictures, drawn as SVG and built into the program.
namespace Artwork
{

enum Picture { ApplicationIcon, Splash, AboutBackground };

// The desktop theme's application icon when one is installed, else our own drawing.
QIcon applicationIcon();
// Our own drawing, without asking the theme.
QIcon builtInApplicationIcon();
// Draws a picture scaled into target.
void paint(QPainter &painter, const QRectF &target, Picture picture);
// The file inside the program's resources (for the icon installed with the desktop entry).
QString resourceName(Picture picture);
// The drawings a file of the build (art/renderart.cpp) holds, by "<name>@<side>"; empty when
// the file is missing or damaged.
QHash<QString, QImage> readDrawings(const QString &resource);

} // namespace Artwork
