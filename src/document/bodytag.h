#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// A page's BODY start tag: its colours, background picture and margins. The body dialog and
// the new page wizard write it by the same rule, so the rule lives here, below both.
struct BodyTag {
    QColor background = QColor(0xFF, 0xFF, 0xFF);
    QString backgroundImage;
    QColor text = QColor(0x00, 0x00, 0x00);
    QColor link = QColor(0x00, 0x00, 0xFF);
    QColor activeLink = QColor(0x80, 0x00, 0x80);
    QColor visitedLink = QColor(0x00, 0x00, 0x80);
    bool watermark = false; // the background stays put while the page scrolls
    int topMargin = 16;     // the browsers' own margins: not written when left as they are
    int leftMargin = 10;
};

// The tag in the pieces it is inserted in: the colours and picture first, then each optional
// attribute that applies, then the closing quote and ">". Joined, they are the whole tag.
QStringList bodyTagPieces(const BodyTag &tag);
QString bodyTagText(const BodyTag &tag);
