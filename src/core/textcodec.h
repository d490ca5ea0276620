#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// How a text file is stored on disk, so that it can be written back byte for byte.
// Utf16Le and Utf16Be (and the UTF-32 pair) are written with their byte order mark. Latin1
// is ISO-8859-1, Latin9 ISO-8859-15. New values go at the end: journals store the number.
enum class TextEncoding { Windows1252, Utf8, Utf8Bom, Utf16Le, Utf16Be, Latin1, Latin9, Utf32Le, Utf32Be };
// Mixed: the file uses more than one kind of break; its breaks are then kept as they are.
enum class LineBreak { CrLf, Lf, Cr, Mixed };

struct TextFormat {
    TextEncoding encoding = TextEncoding::Windows1252;
    LineBreak lineBreak = LineBreak::CrLf;
};

struct DecodedText {
    QString text; // line breaks as they stand in the file
    TextFormat format;
};

// The bytes a page's encoding declaration is looked for in, as browsers do.
inline constexpr qsizetype DeclarationScanBytes = 1024;
// The encoding an HTML page declares in its first bytes (<meta charset=...> or the charset of a
// <meta http-equiv="Content-Type" content=...>): UTF-8 (a UTF-16 declaration means UTF-8 to
// browsers in a byte-oriented file) or ISO-8859-15; nothing for any other or none.
std::optional<TextEncoding> declaredEncoding(const char *data, qsizetype size);

// A UTF-8 byte order mark before valid UTF-8, else a UTF-16 one (little or big endian) over well-formed
// UTF-16, else valid UTF-8 holding a non-ASCII byte, else for ASCII the encoding the page declares (so
// that what is typed later is saved as the browsers will read it), else Windows-1252 (every byte kept: the
// five bytes that code page leaves undefined map to U+0081 and kin). Broken UTF-16 after its mark (an odd
// length, a lone surrogate) is read as Windows-1252 so that no byte is lost. The line-break style is the
// file's one kind of break (CR LF when there is none), or Mixed.
TextFormat detectFormat(const QByteArray &bytes);
DecodedText decodeText(const QByteArray &bytes);

// Encodes without touching line breaks. False when a character does not fit the 8-bit
// encoding; *out is then left unspecified.
bool encodeText(const QString &text, const TextFormat &format, QByteArray *out);

// The editor holds UTF-8 with CR LF breaks. These convert between that and the file's bytes.
QByteArray fileToEditorBytes(const QByteArray &file, const TextFormat &format);
// False when the text holds a character that the file's 8-bit encoding cannot store.
bool editorToFileBytes(const QByteArray &editorUtf8, const TextFormat &format, QByteArray *out);

bool isValidUtf8(const char *data, qsizetype size);
// The index of the first byte beyond ASCII, or n.
qsizetype firstNonAscii(const char *p, qsizetype n);
// UTF-8 to text keeping a leading U+FEFF as a character (QString::fromUtf8 drops it, and a
// text, or a piece of one, may well begin with one after the file's own mark).
QString utf8ToText(const char *data, qsizetype size);
inline QString utf8ToText(const QByteArray &utf8)
{
    return utf8ToText(utf8.constData(), utf8.size());
}
bool fitsWindows1252(const QString &text);

// Every encoding a file can be read or written in, in the order a menu lists them.
QList<TextEncoding> textEncodings();
// The name the user sees: "UTF-8", "UTF-8 with BOM", "ISO-8859-15", "Windows-1252", ...
QString encodingName(TextEncoding encoding);
// "CR LF", "LF", "CR" or "Mixed".
QString lineBreakName(LineBreak lineBreak);

// The first character of the editor's text (UTF-8, any breaks) that an encoding cannot store.
struct Unencodable {
    bool found = false;
    char32_t character = 0;
    qint64 line = 0;   // 1-based; CR LF, a lone CR and a lone LF each end a line
    qint64 column = 0; // 1-based, in characters
};
Unencodable firstUnencodable(const QByteArray &editorUtf8, TextEncoding encoding);

// Every line break (CR LF, a lone CR, a lone LF) becomes the one of the style; Mixed keeps
// them as they are. One pass, no copy when nothing changes.
QByteArray convertLineBreaks(const QByteArray &bytes, LineBreak to);
