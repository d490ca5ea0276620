#pragma once

#include "document/pagekind.h"

#include <QColor>
#include <QString>

struct StartTag;
struct TextReplacement;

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

// In an HTML5 page the cell padding is in each cell's style (as the table's writer puts it): the
// padding in pixels of the table's first own cell, 1 (the browsers' own) when it has none.
int html5CellPadding(QStringView text, const StartTag &table);
// The table's start tag as tagText, and each of its own cells (nested tables left out) with the
// padding in its style, none at 1: the replacement of text from the start tag to the end of the
// last cell tag that changed.
TextReplacement withHtml5CellPadding(const QString &text, const StartTag &table, const QString &tagText,
                                     int padding);
