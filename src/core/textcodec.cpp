/*
 * Detects a file's encoding and line breaks, and converts between file bytes and the editor's
 * form: valid UTF-8 with CR LF breaks, or with the breaks kept exactly as found when they were
 * mixed. detectFormat checks, in this order, for a byte order mark, then UTF-8 validity, then an
 * HTML meta charset when the bytes are pure ASCII, and falls back to Windows-1252. decodeText and
 * encodeText turn bytes into a QString and back for a given format. fileToEditorBytes and
 * editorToFileBytes make the same trip directly between byte arrays: they copy runs of untouched
 * bytes and return the input itself in the common case. The 8-bit encodings all go through the
 * decodeByte and encodeByte pair, and firstUnencodable finds what a chosen 8-bit encoding cannot
 * hold.
 */
#include "core/textcodec.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>
#include <cctype>
#include <cstring>

namespace
{

// Code points of bytes 0x80..0x9F in Windows-1252; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Example: byte 0x80 gives U+20AC. Byte 0x41, like every byte from 0xA0 to 0xFF, keeps its own
// value.
inline char32_t decode1252(uchar b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh1252[b - 0x80] : char32_t(b);
}

// The byte that stands for code point cp, or -1.
inline int encode1252(char32_t cp)
{
    // ASCII and 0xA0..0xFF map to themselves, and the rest is searched in the table. The undefined
    // bytes are stored there as their own value, so they round-trip. U+0080 itself is absent from
    // the table and gets -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == cp)
            return 0x80 + i;
    return -1;
}

// ISO-8859-15 is ISO-8859-1 but for these eight bytes.
constexpr struct {
    uchar byte;
    char16_t code;
} kLatin9[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
               {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

// One byte, one character: the 8-bit encodings.
bool isByteEncoding(TextEncoding e)
{
    return e == TextEncoding::Windows1252 || e == TextEncoding::Latin1 || e == TextEncoding::Latin9;
}

// Latin-1, and every Latin-9 byte outside the eight replaced ones, decode to the byte's own value.
char32_t decodeByte(TextEncoding e, uchar b)
{
    if (e == TextEncoding::Windows1252)
        return decode1252(b);
    if (e == TextEncoding::Latin9)
        for (const auto &m : kLatin9)
            if (m.byte == b)
                return m.code;
    return b;
}

// The byte that stands for code point cp in an 8-bit encoding, or -1.
int encodeByte(TextEncoding e, char32_t cp)
{
    if (e == TextEncoding::Windows1252)
        return encode1252(cp);
    if (e == TextEncoding::Latin9) {
        for (const auto &m : kLatin9) {
            if (m.code == cp)
                return m.byte;
            // The code point of a replaced byte, such as U+00A4 for byte 0xA4, has no byte in
            // Latin-9. The codes (U+0152 and up) and the bytes (0xBE and down) never overlap, so
            // these two tests cannot both match the same code point.
            if (m.byte == cp)
                return -1;
        }
    }
    // Latin-1, and Latin-9 outside those eight bytes: each code point up to 0xFF is its own byte.
    return cp <= 0xFF ? int(cp) : -1;
}

// Three bytes at most are enough, because every code point the 8-bit tables give is below U+10000.
// Example: U+20AC gives E2 82 AC.
void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

bool hasBom(const QByteArray &b)
{
    return b.size() >= 3 && uchar(b[0]) == 0xEF && uchar(b[1]) == 0xBB && uchar(b[2]) == 0xBF;
}

// Works on char or char16_t units and counts a CR LF pair as one break. Example: "a\r\nb\nc" has
// one CR LF and one LF, so the result is Mixed. Text with no break at all reports CrLf.
template <typename Unit> LineBreak detectLineBreak(const Unit *p, qsizetype n)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r') {
            if (i + 1 < n && p[i + 1] == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        } else if (p[i] == '\n') {
            ++lf;
        }
    }
    const int kinds = (crlf > 0) + (lf > 0) + (cr > 0);
    if (kinds > 1)
        return LineBreak::Mixed;
    if (lf > 0)
        return LineBreak::Lf;
    if (cr > 0)
        return LineBreak::Cr;
    return LineBreak::CrLf;
}

bool isUtf16(TextEncoding e)
{
    return e == TextEncoding::Utf16Le || e == TextEncoding::Utf16Be;
}

bool isUtf32(TextEncoding e)
{
    return e == TextEncoding::Utf32Le || e == TextEncoding::Utf32Be;
}

// Two or four bytes a unit: never converted piece by piece.
bool isWide(TextEncoding e)
{
    return isUtf16(e) || isUtf32(e);
}

// The byte order mark's encoding, when the bytes start with a UTF-16 one.
bool utf16Bom(const QByteArray &b, TextEncoding *encoding)
{
    // Both mark bytes are needed; a shorter array has no mark.
    if (b.size() < 2)
        return false;
    const uchar b0 = uchar(b[0]), b1 = uchar(b[1]);
    if (b0 == 0xFF && b1 == 0xFE)
        *encoding = TextEncoding::Utf16Le;
    else if (b0 == 0xFE && b1 == 0xFF)
        *encoding = TextEncoding::Utf16Be;
    else
        return false;
    return true;
}

// The code units after the first skip bytes (the mark), in host order.
QString utf16Text(const QByteArray &b, bool bigEndian, qsizetype skip = 2)
{
    // An odd last byte is dropped, and an array shorter than skip yields an empty string.
    const qsizetype n = qMax<qsizetype>(0, (b.size() - skip) / 2);
    QString s(n, Qt::Uninitialized);
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + skip;
    char16_t *out = reinterpret_cast<char16_t *>(s.data());
    for (qsizetype i = 0; i < n; ++i, p += 2)
        out[i] = bigEndian ? char16_t(p[0] << 8 | p[1]) : char16_t(p[1] << 8 | p[0]);
    return s;
}

// Every surrogate in its pair: only then does the text survive a trip through UTF-8.
bool wellFormedUtf16(const QString &s)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        // Example: D83D DE00 passes as a pair. DE00 alone, or D83D as the last unit, fails.
        if (c.isHighSurrogate()) {
            if (i + 1 >= n || !s.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

QByteArray utf16Bytes(const QString &text, bool bigEndian)
{
    QByteArray out;
    // The mark first, then two bytes per UTF-16 unit, with surrogates written as they stand.
    out.resize(2 + text.size() * 2);
    char *p = out.data();
    *p++ = bigEndian ? char(0xFE) : char(0xFF);
    *p++ = bigEndian ? char(0xFF) : char(0xFE);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *p++ = char(bigEndian ? u >> 8 : u & 0xFF);
        *p++ = char(bigEndian ? u & 0xFF : u >> 8);
    }
    return out;
}

// The text of a file in a wide encoding, read as that encoding whatever it holds: a mark of
// that encoding is dropped; units that make no character (a lone surrogate, a last odd byte)
// become U+FFFD.
QString wideText(const QByteArray &b, TextEncoding e)
{
    const bool big = e == TextEncoding::Utf16Be || e == TextEncoding::Utf32Be;
    // Stateless: a unit cut short at the end is an error (U+FFFD), not kept for more bytes.
    QStringDecoder decoder(isUtf16(e) ? (big ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE)
                                      : (big ? QStringDecoder::Utf32BE : QStringDecoder::Utf32LE),
                           QStringDecoder::Flag::Stateless);
    return decoder.decode(b);
}

QByteArray wideBytes(const QString &text, TextEncoding e)
{
    if (isUtf16(e))
        return utf16Bytes(text, e == TextEncoding::Utf16Be);
    // WriteBom puts the UTF-32 mark first, just as utf16Bytes writes the UTF-16 mark.
    QStringEncoder encoder(e == TextEncoding::Utf32Be ? QStringEncoder::Utf32BE : QStringEncoder::Utf32LE,
                           QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

QString utf8ToText(const char *data, qsizetype size)
{
    // A leading mark is converted to a U+FEFF character instead of being skipped, so text that
    // starts with one keeps it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

bool isValidUtf8(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const uchar *>(data);
    qsizetype i = 0;
    while (i < size) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and up only code
        // points past U+10FFFF. So those bytes fail at once, as do stray continuation bytes
        // 80..BF.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence's last byte is at i + extra, and it must lie inside the buffer.
        if (i + extra >= size)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const uchar cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, UTF-16 surrogates, and values past
        // U+10FFFF. Example: E0 80 80 decodes to 0 and fails.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

std::optional<TextEncoding> declaredEncoding(const char *data, qsizetype size)
{
    // Only the first DeclarationScanBytes bytes are searched. They are lowered so that tag names,
    // attributes and charset names match in any case.
    const QByteArray head = QByteArray(data, qMin(size, DeclarationScanBytes)).toLower();
    for (qsizetype meta = head.indexOf("<meta"); meta >= 0; meta = head.indexOf("<meta", meta + 5)) {
        const qsizetype end = head.indexOf('>', meta);
        // A tag with no closing bracket runs to the end of the scanned head.
        const QByteArray tag = head.mid(meta, end < 0 ? -1 : end - meta);
        // This also finds a charset inside content="text/html; charset=...". A "charset" not
        // followed by '=' moves the search on to the next meta tag.
        qsizetype at = tag.indexOf("charset");
        if (at < 0)
            continue;
        at += 7;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '\n' || tag[at] == '\r'))
            ++at;
        if (at >= tag.size() || tag[at] != '=')
            continue;
        ++at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '"' || tag[at] == '\''))
            ++at;
        qsizetype nameEnd = at;
        while (nameEnd < tag.size() &&
               (std::isalnum(uchar(tag[nameEnd])) || tag[nameEnd] == '-' || tag[nameEnd] == '_'))
            ++nameEnd;
        const QByteArray name = tag.mid(at, nameEnd - at);
        // A declaration of UTF-16 is read as UTF-8, because these bytes are plain ASCII. Any other
        // name, including windows-1252 or an unknown one, gives no answer.
        if (name == "utf-8" || name == "utf8" || name.startsWith("utf-16"))
            return TextEncoding::Utf8;
        if (name == "iso-8859-15" || name == "latin-9" || name == "l9")
            return TextEncoding::Latin9;
        return std::nullopt; // the first declaration counts, as in browsers
    }
    return std::nullopt;
}

TextFormat detectFormat(const QByteArray &bytes)
{
    TextFormat f;
    const char *p = bytes.constData();
    qsizetype n = bytes.size();
    TextEncoding wide;
    // A byte order mark before bytes that are not UTF-8 is no mark: reading those bytes as
    // UTF-8 would replace them, and the file could not be written back as it was.
    if (hasBom(bytes) && isValidUtf8(p + 3, n - 3)) {
        f.encoding = TextEncoding::Utf8Bom;
        p += 3;
        n -= 3;
    } else if (bytes.size() % 2 == 0 && utf16Bom(bytes, &wide)) {
        const QString text = utf16Text(bytes, wide == TextEncoding::Utf16Be);
        if (wellFormedUtf16(text)) {
            f.encoding = wide;
            f.lineBreak = detectLineBreak(text.utf16(), text.size());
            return f;
        }
        f.encoding = TextEncoding::Windows1252;
    } else {
        bool ascii = true;
        // Pure ASCII fits many encodings, so the page's declaration decides. Bytes beyond ASCII
        // count as UTF-8 only if they validate.
        for (qsizetype i = 0; i < n && ascii; ++i)
            ascii = uchar(p[i]) < 0x80;
        if (ascii)
            f.encoding = declaredEncoding(p, n).value_or(TextEncoding::Windows1252);
        else
            f.encoding = isValidUtf8(p, n) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    }
    // Breaks are counted on the bytes after a UTF-8 mark, or on all of them when there is none.
    f.lineBreak = detectLineBreak(p, n);
    return f;
}

DecodedText decodeText(const QByteArray &bytes)
{
    DecodedText d;
    d.format = detectFormat(bytes);
    switch (d.format.encoding) {
    case TextEncoding::Utf8Bom:
        d.text = utf8ToText(bytes.constData() + 3, bytes.size() - 3);
        break;
    case TextEncoding::Utf8:
        d.text = utf8ToText(bytes.constData(), bytes.size());
        break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        d.text = utf16Text(bytes, d.format.encoding == TextEncoding::Utf16Be);
        break;
    case TextEncoding::Utf32Le:
    case TextEncoding::Utf32Be:
        d.text = wideText(bytes, d.format.encoding);
        break;
    case TextEncoding::Windows1252:
    case TextEncoding::Latin1:
    case TextEncoding::Latin9:
        // One character per byte.
        d.text.resize(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            d.text[i] = QChar(char16_t(decodeByte(d.format.encoding, uchar(bytes[i]))));
        break;
    }
    return d;
}

bool fitsWindows1252(const QString &text)
{
    for (QChar c : text)
        if (encode1252(c.unicode()) < 0)
            return false;
    return true;
}

bool encodeText(const QString &text, const TextFormat &format, QByteArray *out)
{
    switch (format.encoding) {
    case TextEncoding::Utf8Bom:
        *out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return true;
    case TextEncoding::Utf8:
        *out = text.toUtf8();
        return true;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        *out = utf16Bytes(text, format.encoding == TextEncoding::Utf16Be);
        return true;
    case TextEncoding::Utf32Le:
    case TextEncoding::Utf32Be:
        *out = wideBytes(text, format.encoding);
        return true;
    case TextEncoding::Windows1252:
    case TextEncoding::Latin1:
    case TextEncoding::Latin9:
        break;
    }
    // Each UTF-16 unit needs a byte of its own, so characters beyond U+FFFF, stored as surrogates,
    // fail in all three encodings. On false the caller must ignore *out.
    out->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeByte(format.encoding, text.at(i).unicode());
        if (b < 0)
            return false;
        (*out)[i] = char(b);
    }
    return true;
}

namespace
{

// True when every line break is CR LF, so the bytes need no rewriting of breaks.
bool onlyCrLf(const char *p, qsizetype n)
{
    // Every LF must follow a CR, and an LF at the very start fails.
    for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\n', end - q)));) {
        if (q == p || q[-1] != '\r')
            return false;
        ++q;
    }
    // Every CR must be followed by an LF, and a CR as the last byte fails.
    for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\r', end - q)));) {
        if (q + 1 >= end || q[1] != '\n')
            return false;
        ++q;
    }
    return true;
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (uchar(p[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray fileToEditorBytes(const QByteArray &file, const TextFormat &format)
{
    if (isWide(format.encoding)) {
        // Through UTF-8, whose path then puts the line breaks right.
        return fileToEditorBytes(wideText(file, format.encoding).toUtf8(), {TextEncoding::Utf8, format.lineBreak});
    }
    const char *p = file.constData();
    qsizetype n = file.size();
    // The mark is skipped only when it is really there. A UTF-8-with-mark format given for bytes
    // without a mark keeps every byte.
    if (format.encoding == TextEncoding::Utf8Bom && hasBom(file)) {
        p += 3;
        n -= 3;
    }
    if ((format.encoding == TextEncoding::Utf8 || format.encoding == TextEncoding::Utf8Bom) &&
        !isValidUtf8(p, n)) {
        // Read as UTF-8 on request, bytes that are not UTF-8 become U+FFFD: the editor only
        // ever holds valid UTF-8.
        return fileToEditorBytes(QString::fromUtf8(p, n).toUtf8(), {TextEncoding::Utf8, format.lineBreak});
    }
    // Pure ASCII needs no byte decoding in any 8-bit encoding. So this flag, despite its name,
    // also holds for Latin-1 and Latin-9 whenever high bytes appear.
    const bool is1252 = isByteEncoding(format.encoding) && !isAscii(p, n);
    // Mixed breaks are kept exactly, because no single kind could write them back as they were.
    const bool keepBreaks = format.lineBreak == LineBreak::Mixed;
    // The common case: UTF-8 (or plain ASCII) with CR LF breaks goes in untouched.
    if (!is1252 && (keepBreaks || onlyCrLf(p, n)))
        return n == file.size() ? file : QByteArray(p, n);

    QByteArray out;
    // Leaves room for some added CRs and multi-byte characters; out grows beyond this when needed.
    out.reserve(n + n / 16 + 16);
    qsizetype runStart = 0;
    auto flush = [&](qsizetype i) {
        if (i > runStart)
            out.append(p + runStart, i - runStart);
    };
    // Untouched bytes pile up as a run from runStart, and flush copies them only when a byte must
    // change. Example: "a\nb" read as LF gives "a\r\nb". A lone CR also becomes CR LF, while a CR
    // LF pair stays one break.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (keepBreaks && (c == '\r' || c == '\n')) {
            continue;
        } else if (c == '\r') {
            flush(i);
            out.append("\r\n", 2);
            if (i + 1 < n && p[i + 1] == '\n')
                ++i;
            runStart = i + 1;
        } else if (c == '\n') {
            flush(i);
            out.append("\r\n", 2);
            runStart = i + 1;
        } else if (is1252 && uchar(c) >= 0x80) {
            flush(i);
            appendUtf8(out, decodeByte(format.encoding, uchar(c)));
            runStart = i + 1;
        }
    }
    flush(n);
    return out;
}

bool editorToFileBytes(const QByteArray &editorUtf8, const TextFormat &format, QByteArray *out)
{
    // Breaks are set on the UTF-8 form first. The whole text is then encoded with its mark, and a
    // leading U+FEFF the text holds is kept as a character.
    if (isWide(format.encoding)) {
        QByteArray utf8;
        editorToFileBytes(editorUtf8, {TextEncoding::Utf8, format.lineBreak}, &utf8);
        *out = wideBytes(utf8ToText(utf8), format.encoding);
        return true;
    }
    const char *p = editorUtf8.constData();
    const qsizetype n = editorUtf8.size();
    const bool is1252 = isByteEncoding(format.encoding) && !isAscii(p, n);
    // The editor's breaks are already CR LF, or were kept as found when mixed, so neither case
    // needs a change.
    const bool keepBreaks = format.lineBreak == LineBreak::Mixed || format.lineBreak == LineBreak::CrLf;
    if (!is1252 && keepBreaks) {
        *out = format.encoding == TextEncoding::Utf8Bom ? QByteArray("\xEF\xBB\xBF", 3) + editorUtf8
                                                        : editorUtf8;
        return true;
    }
    out->clear();
    out->reserve(n + 3);
    if (format.encoding == TextEncoding::Utf8Bom)
        out->append("\xEF\xBB\xBF", 3);
    qsizetype runStart = 0;
    auto flush = [&](qsizetype i) {
        if (i > runStart)
            out->append(p + runStart, i - runStart);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(p[i]);
        // Only CR LF pairs are editor breaks; a lone CR or LF is copied through unchanged.
        if (!keepBreaks && c == '\r' && i + 1 < n && p[i + 1] == '\n') {
            flush(i);
            switch (format.lineBreak) {
            case LineBreak::CrLf:
                out->append("\r\n", 2);
                break;
            case LineBreak::Lf:
                out->append('\n');
                break;
            case LineBreak::Cr:
                out->append('\r');
                break;
            case LineBreak::Mixed:
                break;
            }
            ++i;
            runStart = i + 1;
        } else if (c >= 0x80 && is1252) {
            flush(i);
            // Decode one UTF-8 sequence; the editor only ever holds valid UTF-8.
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            char32_t cp = c & (0x3F >> extra);
            for (int k = 1; k <= extra && i + k < n; ++k)
                cp = (cp << 6) | (uchar(p[i + k]) & 0x3F);
            i += extra;
            runStart = i + 1;
            const int b = encodeByte(format.encoding, cp);
            // False at the first character the encoding lacks; the caller must then ignore *out.
            if (b < 0)
                return false;
            out->append(char(b));
        }
    }
    flush(n);
    return true;
}

QList<TextEncoding> textEncodings()
{
    return {TextEncoding::Utf8,    TextEncoding::Utf8Bom, TextEncoding::Utf16Le, TextEncoding::Utf16Be,
            TextEncoding::Utf32Le, TextEncoding::Utf32Be, TextEncoding::Latin1,  TextEncoding::Latin9,
            TextEncoding::Windows1252};
}

QString encodingName(TextEncoding encoding)
{
    // Only "UTF-8 with BOM" and "Mixed" are translated; the other names are standard ones, shown
    // as they are.
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom:
        return QCoreApplication::translate("TextCodec", "UTF-8 with BOM");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Utf32Le:
        return QStringLiteral("UTF-32 LE");
    case TextEncoding::Utf32Be:
        return QStringLiteral("UTF-32 BE");
    case TextEncoding::Latin1:
        return QStringLiteral("ISO-8859-1");
    case TextEncoding::Latin9:
        return QStringLiteral("ISO-8859-15");
    case TextEncoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

QString lineBreakName(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CrLf:
        return QStringLiteral("CR LF");
    case LineBreak::Lf:
        return QStringLiteral("LF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Mixed:
        break;
    }
    return QCoreApplication::translate("TextCodec", "Mixed", "line ends of more than one kind");
}

Unencodable firstUnencodable(const QByteArray &editorUtf8, TextEncoding encoding)
{
    Unencodable u;
    // The Unicode encodings hold every character (the editor holds valid UTF-8 only).
    if (!isByteEncoding(encoding))
        return u;
    const char *p = editorUtf8.constData();
    const qsizetype n = editorUtf8.size();
    // The scan starts at the first byte beyond ASCII, and after each character it jumps over the
    // next ASCII run, since ASCII fits every 8-bit encoding.
    const qsizetype at = firstNonAscii(p, n);
    qsizetype i = at;
    while (i < n) {
        const uchar c = uchar(p[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            // The same decoding of one UTF-8 sequence as in editorToFileBytes; the bound on i + k
            // keeps the reads inside the buffer.
            cp = c & (0x3F >> extra);
            for (int k = 1; k <= extra && i + k < n; ++k)
                cp = (cp << 6) | (uchar(p[i + k]) & 0x3F);
        }
        if (c >= 0x80 && encodeByte(encoding, cp) < 0) {
            u.found = true;
            u.character = cp;
            break;
        }
        i += extra + 1;
        // The next character beyond ASCII, in one step over the ASCII run.
        i += firstNonAscii(p + i, n - i);
    }
    if (!u.found)
        return u;
    // Where it stands: lines and columns counted only now that there is something to name.
    u.line = 1;
    qsizetype lineStart = 0;
    for (qsizetype k = 0; k < i; ++k) {
        // Only an LF, or a CR not followed by an LF, ends a line here, so a CR LF pair counts
        // once.
        if (p[k] == '\n' || (p[k] == '\r' && (k + 1 >= n || p[k + 1] != '\n'))) {
            ++u.line;
            lineStart = k + 1;
        }
    }
    u.column = utf8ToText(p + lineStart, i - lineStart).size() + 1;
    return u;
}

QByteArray convertLineBreaks(const QByteArray &bytes, LineBreak to)
{
    // Mixed means the breaks stay as found, so the input comes back as it is.
    if (to == LineBreak::Mixed)
        return bytes;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const char *nextCr = static_cast<const char *>(memchr(p, '\r', end - p));
    const char *nextLf = static_cast<const char *>(memchr(p, '\n', end - p));
    if (!nextCr && !nextLf)
        return bytes;
    const char *breakText = to == LineBreak::CrLf ? "\r\n" : to == LineBreak::Lf ? "\n" : "\r";
    const qsizetype breakSize = to == LineBreak::CrLf ? 2 : 1;
    QByteArray out;
    bool changed = false;
    const char *run = p; // bytes from here on are not in out yet
    for (;;) {
        // The next break of any kind; the two positions are looked up again only once passed,
        // so the scan stays linear.
        const char *at = !nextCr ? nextLf : !nextLf ? nextCr : qMin(nextCr, nextLf);
        if (!at)
            break;
        // A CR directly followed by an LF is one break of two bytes.
        const bool crlf = *at == '\r' && at + 1 < end && at[1] == '\n';
        const qsizetype len = crlf ? 2 : 1;
        const bool same = (crlf && to == LineBreak::CrLf) || (!crlf && *at == '\n' && to == LineBreak::Lf) ||
                          (!crlf && *at == '\r' && to == LineBreak::Cr);
        // A break already of the wanted kind simply stays in the pending run. out is started only
        // at the first break that differs, so text already in the wanted form comes back as the
        // input itself.
        if (!same) {
            if (!changed) {
                changed = true;
                // Converting to CR LF can lengthen the text; converting to LF or CR never does.
                out.reserve(to == LineBreak::CrLf ? bytes.size() + bytes.size() / 8 + 16 : bytes.size());
            }
            out.append(run, at - run);
            out.append(breakText, breakSize);
            run = at + len;
        }
        const char *after = at + len;
        // A position before the end of this break has been passed and must be searched again. A
        // position at or beyond the end is still the next one of its kind. For "\r\n" both
        // positions are passed at once.
        if (nextCr && nextCr < after)
            nextCr = static_cast<const char *>(memchr(after, '\r', end - after));
        if (nextLf && nextLf < after)
            nextLf = static_cast<const char *>(memchr(after, '\n', end - after));
    }
    if (!changed)
        return bytes;
    out.append(run, end - run);
    return out;
}

qsizetype firstNonAscii(const char *p, qsizetype n)
{
    // Eight bytes at a time.
    qsizetype i = 0;
    // A set top bit in any of the eight bytes stops the word loop, and the byte loop then finds
    // which byte it was. The result is n when every byte is ASCII.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    for (; i < n; ++i)
        if (uchar(p[i]) >= 0x80)
            return i;
    return n;
}
