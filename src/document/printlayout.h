#pragma once

#include <QList>

// Where a printed document's header and lines go, from the printer's page geometry alone.
namespace PrintLayout
{

struct Geometry {
    int width = 0;      // printable width, device pixels
    int height = 0;     // printable height, device pixels
    int dpiX = 0;       // pixels per inch across
    int dpiY = 0;       // pixels per inch down
    int lineHeight = 0; // one text line in the printer's font, device pixels
};

struct Plan {
    int left = 0;       // header and text start here
    int textWidth = 0;  // lines wrap at this width
    int headerY = 0;    // top of the header line
    int firstLineY = 0; // top of the first text line of a page
    int lineStep = 0;
    int bottom = 0;          // a page ends once the next line would start below this
    QList<int> linesPerPage; // empty for an empty document: one page with the header alone
};

// Rounds to the nearest integer, halves to even.
int roundEven(double value);

Plan plan(const Geometry &g, int lineCount);

} // namespace PrintLayout
