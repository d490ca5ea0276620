// libFuzzer target: any bytes as a file. Decoding must keep every byte, so encoding the decoded
// text in the detected format gives the same bytes back, unless the codec refuses; the editor's
// form (UTF-8 with CR LF breaks) must be valid UTF-8 and go back to the same bytes too.
#include "core/textcodec.h"

#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool sameFormat(const TextFormat &a, const TextFormat &b)
{
    return a.encoding == b.encoding && a.lineBreak == b.lineBreak;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextFormat format = detectFormat(file);
    const DecodedText decoded = decodeText(file);
    check(sameFormat(format, decoded.format));

    QByteArray again;
    if (encodeText(decoded.text, decoded.format, &again))
        check(again == file);

    const QByteArray editor = fileToEditorBytes(file, format);
    check(isValidUtf8(editor.constData(), editor.size()));
    QByteArray saved;
    if (editorToFileBytes(editor, format, &saved))
        check(saved == file);
    return 0;
}
