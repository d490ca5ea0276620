#include "core/textcodec.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace
{

// Code points of bytes 0x80..0x9F in Windows-1252; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char32_t decode1252(uchar b)
{
    return (b >= 0x80 && b < 0xA0) ? kHigh1252[b - 0x80] : char32_t(b);
}

// The byte that stands for code point cp, or -1.
inline int encode1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == cp)
            return 0x80 + i;
    return -1;
}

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

// The byte order mark's encoding, when the bytes start with a UTF-16 one.
bool utf16Bom(const QByteArray &b, TextEncoding *encoding)
{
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

// The code units after the mark, in host order.
QString utf16Text(const QByteArray &b, bool bigEndian)
{
    const qsizetype n = (b.size() - 2) / 2;
    QString s(n, Qt::Uninitialized);
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + 2;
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

} // namespace

QString utf8ToText(const char *data, qsizetype size)
{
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
        if (i + extra >= size)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const uchar cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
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
        for (qsizetype i = 0; i < n && ascii; ++i)
            ascii = uchar(p[i]) < 0x80;
        f.encoding = (!ascii && isValidUtf8(p, n)) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    }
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
    case TextEncoding::Windows1252:
        d.text.resize(bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            d.text[i] = QChar(char16_t(decode1252(uchar(bytes[i]))));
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
    case TextEncoding::Windows1252:
        break;
    }
    out->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encode1252(text.at(i).unicode());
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
    for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\n', end - q)));) {
        if (q == p || q[-1] != '\r')
            return false;
        ++q;
    }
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
    if (isUtf16(format.encoding)) {
        // Through UTF-8, whose path then puts the line breaks right.
        TextEncoding wide;
        const QByteArray utf8 = utf16Bom(file, &wide)
                                    ? utf16Text(file, format.encoding == TextEncoding::Utf16Be).toUtf8()
                                    : QByteArray();
        return fileToEditorBytes(utf8, {TextEncoding::Utf8, format.lineBreak});
    }
    const char *p = file.constData();
    qsizetype n = file.size();
    if (format.encoding == TextEncoding::Utf8Bom && hasBom(file)) {
        p += 3;
        n -= 3;
    }
    const bool is1252 = format.encoding == TextEncoding::Windows1252 && !isAscii(p, n);
    const bool keepBreaks = format.lineBreak == LineBreak::Mixed;
    // The common case: UTF-8 (or plain ASCII) with CR LF breaks goes in untouched.
    if (!is1252 && (keepBreaks || onlyCrLf(p, n)))
        return n == file.size() ? file : QByteArray(p, n);

    QByteArray out;
    out.reserve(n + n / 16 + 16);
    qsizetype runStart = 0;
    auto flush = [&](qsizetype i) {
        if (i > runStart)
            out.append(p + runStart, i - runStart);
    };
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
            appendUtf8(out, decode1252(uchar(c)));
            runStart = i + 1;
        }
    }
    flush(n);
    return out;
}

bool editorToFileBytes(const QByteArray &editorUtf8, const TextFormat &format, QByteArray *out)
{
    if (isUtf16(format.encoding)) {
        QByteArray utf8;
        editorToFileBytes(editorUtf8, {TextEncoding::Utf8, format.lineBreak}, &utf8);
        *out = utf16Bytes(utf8ToText(utf8), format.encoding == TextEncoding::Utf16Be);
        return true;
    }
    const char *p = editorUtf8.constData();
    const qsizetype n = editorUtf8.size();
    const bool is1252 = format.encoding == TextEncoding::Windows1252 && !isAscii(p, n);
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
            const int b = encode1252(cp);
            if (b < 0)
                return false;
            out->append(char(b));
        }
    }
    flush(n);
    return true;
}
