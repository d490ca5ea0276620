#include "shownfont.h"

#include <QFontInfo>
#include <QStringList>

QFont shownFont(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    if (family.isEmpty() || family == font.family())
        return font;
    QFont shown = font;
    shown.setFamilies(QStringList{family});
    return shown;
}
