// libFuzzer target: random bytes cut into paragraphs at line feeds (a carriage return before
// one is dropped, as the editor hands paragraphs without their line break), each scanned in
// the state the previous one left, with the marks checked for sense and against the
// step-by-step scan; then the embedded CSS and JavaScript pass over the same marks, whose
// styles must stay within the line and among its own.
#include "highlight/embeddedcode.h"
#include "highlight/htmlscanner.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace HtmlScan;

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    std::vector<Mark> marks;
    std::vector<Mark> again;
    std::vector<Mark> reference;
    State state;
    EmbeddedCode::LineState embedded;
    std::string styles;
    size_t start = 0;
    while (start <= size) {
        size_t end = start;
        while (end < size && text[end] != '\n')
            ++end;
        size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        const State in = state;
        state = scanParagraph(text + start, int(len), in, marks);
        check(!marks.empty());
        check(marks.front().pos == 0);
        for (size_t i = 0; i < marks.size(); ++i) {
            check(marks[i].pos >= 0 && marks[i].pos <= int(len));
            check(i == 0 || marks[i - 1].pos <= marks[i].pos);
            check(marks[i].state.code <= AttrValue);
            check(marks[i].state.context <= ServerScriptContext);
            check(marks[i].state.depth >= -1 && marks[i].state.depth <= MaxDepth);
        }
        check(State::unpack(state.pack()) == state);
        // The same paragraph in the same state gives the same marks: what the editor keeps
        // per line is enough to restyle any line alone.
        check(scanParagraph(text + start, int(len), in, again) == state);
        check(again.size() == marks.size());
        check(scanParagraphReference(text + start, int(len), in, reference) == state);
        check(reference.size() == marks.size());
        for (size_t i = 0; i < marks.size(); ++i)
            check(reference[i].pos == marks[i].pos && reference[i].state == marks[i].state);
        styles.assign(len + 1, char(0x7F)); // one guard byte after the line
        for (size_t i = 0; i < marks.size(); ++i) {
            const int to = i + 1 < marks.size() ? marks[i + 1].pos : int(len);
            for (int k = marks[i].pos; k < to; ++k)
                styles[size_t(k)] = char(categoryOf(marks[i].state.code));
        }
        embedded = EmbeddedCode::colourLine(text + start, int(len), in, marks, embedded, &styles[0]);
        check(styles[len] == char(0x7F));
        for (size_t k = 0; k < len; ++k)
            check(uchar(styles[k]) < EmbeddedCode::FirstStyle + EmbeddedCode::StyleCount);
        check(EmbeddedCode::LineState::unpack(embedded.pack()) == embedded);
        start = end + 1;
    }
    return 0;
}
