#include "document/bodytag.h"

#include "core/colors.h"
#include "document/markuptext.h"

QStringList bodyTagPieces(const BodyTag &tag)
{
    // Each piece leaves the last attribute's value open, so the next piece starts with the
    // closing quote; BACKGROUND is written even when no picture is given.
    QStringList pieces;
    pieces << QLatin1String("<BODY BGCOLOR=\"") + Colors::toHtml(tag.background) +
                  QLatin1String("\" BACKGROUND=\"") + MarkupText::attributeText(tag.backgroundImage) +
                  QLatin1String("\" TEXT=\"") + Colors::toHtml(tag.text) + QLatin1String("\" LINK=\"") +
                  Colors::toHtml(tag.link) + QLatin1String("\" ALINK=\"") + Colors::toHtml(tag.activeLink) +
                  QLatin1String("\" VLINK=\"") + Colors::toHtml(tag.visitedLink);
    if (tag.watermark)
        pieces << QStringLiteral("\" BGPROPERTIES=\"FIXED");
    if (tag.topMargin != 16)
        pieces << QLatin1String("\" TOPMARGIN=\"") + QString::number(tag.topMargin);
    if (tag.leftMargin != 10)
        pieces << QLatin1String("\" LEFTMARGIN=\"") + QString::number(tag.leftMargin);
    pieces << QStringLiteral("\">");
    return pieces;
}

QString bodyTagText(const BodyTag &tag)
{
    return bodyTagPieces(tag).join(QString());
}
