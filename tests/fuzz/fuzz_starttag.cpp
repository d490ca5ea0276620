// libFuzzer target: any text, a start tag read at every "<". Reading never crashes; every range
// it returns lies inside the tag and inside the text; patching the tag with no change gives it
// back, and a change to each attribute gives a tag that reads again with the same name.
#include "document/starttag.h"
#include "document/tagatcaret.h"

#include <cstdint>
#include <cstdlib>

namespace
{

// Aborts on a broken property so libFuzzer records the input as a crash.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

// True when from..from+length lies within lo..hi and length is non-negative. For example, (3, 2,
// 0, 5) holds and (4, 2, 0, 5) does not.
bool inside(int from, int length, int lo, int hi)
{
    return length >= 0 && from >= lo && from + length <= hi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int length = int(text.size());
    // Each '<' is tried as a tag start, including ones inside tags already read.
    for (int p = int(text.indexOf(QLatin1Char('<'))); p >= 0; p = int(text.indexOf(QLatin1Char('<'), p + 1))) {
        const StartTag tag = readStartTag(text, p);
        check(tag.offset == p && inside(tag.offset, tag.length, 0, length));
        if (!tag.valid) {
            // A rejected tag must say why, and point at or after its '<' and no further than the
            // text's end.
            check(!tag.error.isEmpty() && tag.errorOffset >= p && tag.errorOffset <= length);
            continue;
        }
        check(text[tag.end() - 1] == QLatin1Char('>'));
        check(inside(tag.nameOffset, int(tag.name.size()), tag.offset + 1, tag.end()));
        for (const TagAttribute &a : tag.attributes) {
            // Names and values lie between the '<' and the closing '>', and a value never starts
            // before its name.
            check(inside(a.nameOffset, a.nameLength, tag.offset + 1, tag.end() - 1));
            check(inside(a.valueOffset, a.valueLength, a.nameOffset, tag.end() - 1));
            check(a.end() <= tag.end() - 1);
            check(text.mid(a.valueOffset, a.valueLength) == a.value);
        }
        const QString tagText = text.mid(tag.offset, tag.length);
        // An empty change list must give back the exact text, spacing and quotes included.
        check(patchStartTag(tagText, tag, {}) == tagText);
        QList<AttributeChange> changes;
        for (const TagAttribute &a : tag.attributes)
            changes.append({AttributeChange::Kind::Set, a.name, QStringLiteral("v'1 >")});
        changes.append({AttributeChange::Kind::Set, QStringLiteral("new"), QStringLiteral("n")});
        const QString patched = patchStartTag(tagText, tag, changes);
        const StartTag again = readStartTag(patched, 0);
        check(again.valid && again.name == tag.name);
        changes.clear();
        for (const TagAttribute &a : tag.attributes)
            changes.append({AttributeChange::Kind::Remove, a.name, QString()});
        // Removing every attribute must still leave a valid tag.
        check(readStartTag(patchStartTag(tagText, tag, changes), 0).valid);
    }
    // The first byte is scaled to the text: byte 128 on 10 characters gives caret 5, always below
    // the length of a nonempty text.
    const int caret = size > 0 ? int(data[0]) * length / 256 : 0;
    const TagAtCaret at = findTagAtCaret(text, caret, [](const StartTag &) { return true; });
    if (at.kind == TagAtCaret::Kind::Element)
        check(at.tag.valid && inside(at.tag.offset, at.tag.length, 0, length));
    if (at.kind == TagAtCaret::Kind::Comment)
        check(inside(at.commentOffset, at.commentLength, 0, length));
    return 0;
}
