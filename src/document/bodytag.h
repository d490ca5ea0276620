#pragma once

#include "document/pagekind.h"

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
// In an HTML5 page one piece: "<body style=\"...\">" with the colours, picture and margins as
// CSS; the link colours are page-wide rules (linkColourRules) for the head's style element.
QStringList bodyTagPieces(const BodyTag &tag, PageKind kind = PageKind::Classic);
QString bodyTagText(const BodyTag &tag, PageKind kind = PageKind::Classic);

// "a:link { color: #0000FF; }" and the same for a:visited and a:active, one rule a line.
QStringList linkColourRules(const BodyTag &tag);

// The link colours of the page-wide rules (a:link, a:visited, a:active) of the head's style
// element, as linkColourRules writes them; colours not found stay as they are in tag.
void readLinkColours(const QString &page, BodyTag *tag);

// A change of a page's text: length characters from start become text.
struct TextEdit {
    int start = -1; // -1: no change
    int length = 0;
    QString text;
};
// Puts CSS rules into the page's one style element in its head: a rule whose selector is
// already there is replaced, the others are added before "</style>"; with no style element in
// the head one is made just before "</head>" (or before "<body" when the head has no end tag).
// No change when the page has neither. Never adds a second style element.
TextEdit headStyleEdit(const QString &page, const QStringList &rules);
