#pragma once

#include "document/pagekind.h"

#include <QColor>
#include <QString>

struct StartTag;

// The markup of the table dialog and of the table templates, from their fields alone.

struct TableFields {
    int rows = 2, columns = 2;
    int spacing = 2; // left out of the tag at 2
    int padding = 1; // left out at 1
    int border = 1;  // left out at 1
    int width = 100;
    bool widthPercent = true;
    int height = 0; // 0: no HEIGHT
    bool heightPercent = false;
    QString title;
    QColor background = Qt::white;
    QColor borderColor = QColor(0xC0, 0xC0, 0xC0);
    QColor darkColor = QColor(0xC0, 0xC0, 0xC0);
    QColor lightColor = QColor(0xC0, 0xC0, 0xC0);
    QString backgroundImage;
    bool headingRow = false;
};
// Lines separated by CR LF, no line break after "</TABLE>". In an HTML5 page the table's
// and the cells' presentation is in style attributes.
QString tableFragment(const TableFields &fields, PageKind kind = PageKind::Classic);

inline constexpr int TableTemplateCount = 10;
// Template 1 to 10: each line followed by CR LF.
QString tableTemplate(int number, PageKind kind = PageKind::Classic);

// The fields a table's start tag holds; rows and columns are counted in the table's text (text
// from the start tag's end, nested tables left out).
TableFields tableFieldsFromTag(const StartTag &tag, QStringView text = {});
