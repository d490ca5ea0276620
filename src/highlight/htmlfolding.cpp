/*
 * Works out, for one line, how many folds it opens minus how many it closes, using only the marks
 * the scanner already produced. Each mark in the AfterLt state starts a tag. The code reads an
 * optional '/' and then the tag name that follows. A closing tag counts minus one. An opening tag
 * counts plus one, unless it ends in "/>" or its name is on the never-folding list. The change in
 * whether the line's state is inside a comment or script is added to that count. Nothing is kept
 * between calls.
 */
#include "htmlfolding.h"

#include <cstring>

namespace HtmlFolding
{

namespace
{

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

// Names that never open a fold: no end tag, an end tag that is often left out, or a
// content that folds by its state (SCRIPT).
bool foldsNever(const char *name, int length)
{
    static const char *const names[] = {
        "area",   "base",     "basefont", "bgsound", "br",     "col",    "colgroup", "dd",    "dt",
        "embed",  "frame",    "hr",       "img",     "input",  "isindex", "keygen",  "li",    "link",
        "meta",   "option",   "optgroup", "p",       "param",  "rp",     "rt",       "script", "source",
        "spacer", "tbody",    "td",       "tfoot",   "th",     "thead",  "tr",       "track", "wbr",
    };
    // The longest names in the list have eight letters, so a longer name cannot match. The check
    // also keeps the copy within the eight-byte buffer.
    if (length > 8)
        return false;
    char lower[8];
    // Only ASCII capitals are lowered: "BR" becomes "br" and matches. The buffer has no
    // terminator, so entries are compared by length and memcmp.
    for (int i = 0; i < length; ++i)
        lower[i] = (name[i] >= 'A' && name[i] <= 'Z') ? char(name[i] + 32) : name[i];
    for (const char *n : names)
        if (int(std::strlen(n)) == length && std::memcmp(n, lower, size_t(length)) == 0)
            return true;
    return false;
}

bool carriesFold(HtmlScan::State s)
{
    return s.code == HtmlScan::Comment || s.code == HtmlScan::Script;
}

} // namespace

int lineDelta(const char *text, int length, const std::vector<HtmlScan::Mark> &marks, HtmlScan::State start,
              HtmlScan::State end)
{
    // A line that starts outside a comment but ends inside one gives 1 - 0 = +1, and the line
    // where the comment ends gives -1.
    int delta = int(carriesFold(end)) - int(carriesFold(start));
    for (size_t i = 0; i < marks.size(); ++i) {
        // A first mark at position 0 in AfterLt, when the line began in AfterLt, is treated as the
        // carried-in state rather than a new '<'.
        if (marks[i].state.code != HtmlScan::AfterLt || (i == 0 && marks[i].pos == 0 && start.code == HtmlScan::AfterLt))
            continue;
        const int q = marks[i].pos;
        int p = q + 1;
        const bool closing = p < length && text[p] == '/';
        if (closing)
            ++p;
        const int nameStart = p;
        while (p < length && isNameChar(text[p]))
            ++p;
        // An empty name, as in "<!--" or "< ", counts nothing here. For example, "</div>" at 0
        // reads name "div" from 2 to 5 and gives -1.
        if (p == nameStart || foldsNever(text + nameStart, p - nameStart))
            continue;
        if (closing) {
            --delta;
            continue;
        }
        // "<name ... />" closes itself.
        bool selfClosing = false;
        // Only marks up to the next '<' are searched. A tag with no '>' on this line counts as
        // opening.
        for (size_t k = i + 1; k < marks.size() && marks[k].state.code != HtmlScan::AfterLt; ++k) {
            if (marks[k].state.code == HtmlScan::CloseBracket) {
                selfClosing = marks[k].pos > 0 && text[marks[k].pos - 1] == '/';
                break;
            }
        }
        if (!selfClosing)
            ++delta;
    }
    return delta;
}

} // namespace HtmlFolding
