#include "replacementwriter.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

struct WriterText {
    Q_DECLARE_TR_FUNCTIONS(ReplacementWriter)
};

// Bytes a piece of text takes in the format, without any byte order mark.
bool encodePiece(QStringView text, const TextFormat &format, QByteArray *out)
{
    QByteArray bom;
    encodeText(QString(), format, &bom);
    if (!encodeText(text.toString(), format, out))
        return false;
    if (!bom.isEmpty() && out->startsWith(bom))
        out->remove(0, bom.size());
    return true;
}

} // namespace

QString applyEdits(const QString &text, const QList<TextEdit> &edits)
{
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (const TextEdit &e : edits) {
        out += QStringView(text).mid(at, e.start - at);
        out += e.text;
        at = e.start + e.length;
    }
    out += QStringView(text).mid(at);
    return out;
}

bool replaceInFileBytes(const QByteArray &bytes, const QList<TextEdit> &edits, QByteArray *out,
                        QString *error)
{
    const DecodedText decoded = decodeText(bytes);
    const QString &text = decoded.text;
    TextFormat format = decoded.format;
    // A file of plain ASCII reads as Windows-1252; a character that code page lacks makes it
    // UTF-8, as saving it from the editor would, and its other bytes stay the same.
    if (format.encoding == TextEncoding::Windows1252 &&
        std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; })) {
        for (const TextEdit &e : edits) {
            if (!fitsWindows1252(e.text))
                format.encoding = TextEncoding::Utf8;
        }
    }
    qsizetype at = 0;
    for (const TextEdit &e : edits) {
        if (e.start < at || e.length < 0 || e.start + e.length > text.size()) {
            *error = WriterText::tr("The changes no longer fit the file's text.");
            return false;
        }
        at = e.start + e.length;
    }
    QByteArray bom;
    encodeText(QString(), format, &bom);
    // Where the text starts in the bytes: after the mark the decoder took off.
    qsizetype byteAt = bytes.startsWith(bom) ? bom.size() : 0;
    qsizetype charAt = 0;
    QByteArray result;
    result.reserve(bytes.size() + 64);
    result.append(bytes.constData(), byteAt);
    QByteArray piece;
    for (const TextEdit &e : edits) {
        // The unchanged stretch before the edit, copied as it stands in the file.
        if (!encodePiece(QStringView(text).mid(charAt, e.start - charAt), format, &piece)) {
            *error = WriterText::tr("The file's text cannot be written back in %1.")
                         .arg(encodingName(format.encoding));
            return false;
        }
        result.append(bytes.constData() + byteAt, piece.size());
        byteAt += piece.size();
        if (!encodePiece(QStringView(text).mid(e.start, e.length), format, &piece)) {
            *error = WriterText::tr("The file's text cannot be written back in %1.")
                         .arg(encodingName(format.encoding));
            return false;
        }
        byteAt += piece.size();
        if (!encodePiece(e.text, format, &piece)) {
            *error = WriterText::tr("\"%1\" has characters that %2 cannot store.")
                         .arg(e.text, encodingName(format.encoding));
            return false;
        }
        result.append(piece);
        charAt = e.start + e.length;
    }
    if (byteAt > bytes.size()) {
        *error = WriterText::tr("The changes no longer fit the file's text.");
        return false;
    }
    result.append(bytes.constData() + byteAt, bytes.size() - byteAt);
    // The result must read back as exactly the edited text, or nothing is written.
    if (decodeText(result).text != applyEdits(text, edits)) {
        *error =
            WriterText::tr("After the change the file would read differently in %1; it was left as it was.")
                .arg(encodingName(format.encoding));
        return false;
    }
    *out = result;
    return true;
}
