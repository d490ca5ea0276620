#include "shownfont.h"

#include <QFontInfo>
#include <QStringList>

QFont shownFont(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    if (family.isEmpty())
        return font;
    QFont shown = font;
    shown.setFamilies(QStringList{family});
    // The hints only steer the search for a missing family, done now; without them the font is
    // the one the editor makes for its styles, and shares its glyphs.
    shown.setStyleHint(QFont::AnyStyle);
    shown.setFixedPitch(false);
    return shown;
}
