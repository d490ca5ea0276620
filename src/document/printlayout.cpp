/*
 * Turns page geometry in device pixels and a line count into a print plan: margins fixed by the
 * resolution, and how many lines each page holds.
 */
#include "document/printlayout.h"

#include <cmath>

namespace PrintLayout
{

int roundEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode goes to even on halves
}

Plan plan(const Geometry &g, int lineCount)
{
    Plan p;
    p.left = roundEven(1.25 * g.dpiX);
    p.textWidth = g.width - 2 * g.dpiX;
    p.headerY = roundEven(0.5 * g.dpiY);
    p.firstLineY = roundEven(1.25 * g.dpiY);
    p.lineStep = roundEven(1.5 * g.lineHeight);
    p.bottom = g.height - roundEven(0.5 * g.dpiY);
    int y = 0;
    bool pageOpen = false;
    for (int i = 0; i < lineCount; ++i) {
        if (!pageOpen) {
            p.linesPerPage.append(0);
            y = p.firstLineY;
            pageOpen = true;
        }
        ++p.linesPerPage.last();
        y += p.lineStep;
        // A page closes after the line that passes bottom, so that line still prints there. For
        // example, firstLineY 375, lineStep 30 and bottom 500 give 5 lines, since y reaches 525
        // after the fifth.
        if (y > p.bottom)
            pageOpen = false;
    }
    return p;
}

} // namespace PrintLayout
