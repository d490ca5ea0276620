#pragma once

#include "htmlscanner.h"

#include <vector>

// Fold levels from what the scanner found in a line: how many elements and comments a line
// leaves open (positive) or closes (negative). The lexer adds it up line by line as it
// styles, so folding never scans more text than the colouring does.
namespace HtmlFolding
{

// text/length: the line without its break; marks: the scanner's marks for it; start and end:
// the states at its start and end. Elements without an end tag (void, "/>", and those whose
// end tag is often left out, such as P and LI) never open a fold; script content and
// comments fold by the state they carry across lines.
int lineDelta(const char *text, int length, const std::vector<HtmlScan::Mark> &marks, HtmlScan::State start,
              HtmlScan::State end);

} // namespace HtmlFolding
