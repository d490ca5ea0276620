#include "documentfile.h"

#include "core/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct DocumentFileText {
    Q_DECLARE_TR_FUNCTIONS(DocumentWindow)
};

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The message names the file as the user knows it, then says why.
QString withReason(const QString &message, const QString &path, const QString &reason)
{
    QString text = message.arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString notAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return DocumentFileText::tr("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return DocumentFileText::tr("It is a named pipe, not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return DocumentFileText::tr("It is a device, not a regular file.");
    return DocumentFileText::tr("It is not a regular file.");
}

// Why the path cannot be read as a document, or nothing when it is a regular file. This
// looks before anything opens the file: opening a named pipe for reading waits for a
// writer, and a device may never reach its end.
QString openProblem(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return systemText(errno);
    if (!S_ISREG(st.st_mode))
        return notAFileReason(st.st_mode);
    return {};
}

// Why the existing file must not be replaced, or nothing. Replacing goes through the folder,
// so a read-only file is refused here, even where the folder (or root) would allow it.
// These are looked at first, so the message can say what is wrong in words of its own.
QString saveProblem(const QString &target)
{
    const QByteArray native = QFile::encodeName(target);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return systemText(errno);
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        if (::stat(folder.constData(), &st) != 0)
            return DocumentFileText::tr("Its folder cannot be reached: %1").arg(systemText(errno));
        if (!S_ISDIR(st.st_mode))
            return DocumentFileText::tr("Its folder is not a folder.");
        return {};
    }
    if (!S_ISREG(st.st_mode))
        return notAFileReason(st.st_mode);
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return DocumentFileText::tr("The file is read-only.");
    if (::access(native.constData(), W_OK) != 0)
        return systemText(errno);
    return {};
}

} // namespace

#include <cstring>

namespace
{

constexpr qsizetype DefaultBlock = qsizetype(4) << 20;

QString cannotOpen(const QString &path)
{
    return QCoreApplication::translate("DocumentWindow", "Cannot open file %1")
        .arg(QDir::toNativeSeparators(path));
}

// Reads a file in pieces that never end inside a UTF-8 sequence or between the CR and the LF
// of one break, so that each piece can be checked and converted on its own.
class PieceReader
{
  public:
    PieceReader(QFile &file, qsizetype block)
        : m_file(file), m_block(block), m_buffer(block + 8, Qt::Uninitialized)
    {
    }
    // False at the end of the file or on a read error (see failed()).
    bool next(const char **data, qsizetype *size)
    {
        if (m_keep > 0)
            memmove(m_buffer.data(), m_buffer.constData() + m_end, m_keep);
        const qint64 got = m_file.read(m_buffer.data() + m_keep, m_block);
        if (got < 0) {
            m_failed = true;
            return false;
        }
        qsizetype n = m_keep + got;
        if (n == 0)
            return false;
        const char *p = m_buffer.constData();
        qsizetype end = n;
        if (got > 0 && !m_file.atEnd()) {
            // Hold back a sequence that is not complete yet, then a CR that may lead an LF.
            for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
                const uchar c = uchar(p[i]);
                if (c >= 0xC0) {
                    const qsizetype need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                    if (n - i < need)
                        end = i;
                    break;
                }
                if (c < 0x80)
                    break;
            }
            if (end > 0 && p[end - 1] == '\r')
                --end;
        }
        m_end = end;
        m_keep = n - end;
        *data = p;
        *size = end;
        m_read += got;
        return true;
    }
    bool failed() const { return m_failed || m_file.error() != QFileDevice::NoError; }
    qint64 bytesRead() const { return m_read; }

  private:
    QFile &m_file;
    qsizetype m_block;
    QByteArray m_buffer;
    qsizetype m_end = 0;
    qsizetype m_keep = 0;
    qint64 m_read = 0;
    bool m_failed = false;
};

// The file's format gathered piece by piece; gives what detectFormat gives for the whole.
class FormatScan
{
  public:
    void add(const char *p, qsizetype n)
    {
        if (m_first) {
            m_first = false;
            if (n >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF) {
                m_bom = true;
                p += 3;
                n -= 3;
            }
        }
        if (m_head.size() < DeclarationScanBytes)
            m_head.append(p, qMin(n, DeclarationScanBytes - m_head.size()));
        if (m_valid) {
            const qsizetype at = firstNonAscii(p, n);
            if (at < n) {
                m_ascii = false;
                m_valid = isValidUtf8(p + at, n - at);
            }
        }
        qsizetype lf = 0, crlf = 0, cr = 0;
        for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\n', end - q)));
             ++q) {
            ++lf;
            if (q > p && q[-1] == '\r')
                ++crlf;
        }
        for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\r', end - q))); ++q)
            ++cr;
        m_crlf += crlf;
        m_lf += lf - crlf;
        m_cr += cr - crlf;
    }
    TextFormat format() const
    {
        TextFormat f;
        // A mark before bytes that are not UTF-8 is no mark (as detectFormat decides).
        f.encoding =
            (m_bom && m_valid)      ? TextEncoding::Utf8Bom
            : (!m_ascii && m_valid) ? TextEncoding::Utf8
            : m_ascii
                ? declaredEncoding(m_head.constData(), m_head.size()).value_or(TextEncoding::Windows1252)
                : TextEncoding::Windows1252;
        const int kinds = (m_crlf > 0) + (m_lf > 0) + (m_cr > 0);
        f.lineBreak = kinds > 1  ? LineBreak::Mixed
                      : m_lf > 0 ? LineBreak::Lf
                      : m_cr > 0 ? LineBreak::Cr
                                 : LineBreak::CrLf;
        return f;
    }

    // What the file becomes in the editor: every lone CR or LF gains a byte; a Windows-1252
    // character beyond ASCII takes two or three (estimated).
    qint64 editorBytes(qint64 fileSize) const
    {
        const TextFormat f = format();
        qint64 n = fileSize - (f.encoding == TextEncoding::Utf8Bom ? 3 : 0);
        if (f.lineBreak != LineBreak::Mixed)
            n += m_lf + m_cr;
        if (f.encoding == TextEncoding::Windows1252 && !m_ascii)
            n += fileSize / 8;
        return n;
    }

  private:
    bool m_first = true;
    bool m_bom = false;
    bool m_ascii = true;
    bool m_valid = true;
    QByteArray m_head; // where a page declares its encoding
    qint64 m_crlf = 0, m_lf = 0, m_cr = 0;
};

} // namespace

LoadedDocument loadDocumentFile(const QString &path)
{
    LoadedDocument d = loadDocumentFile(path, [&d](const char *p, qsizetype n, double) {
        d.editorUtf8.append(p, n);
        return true;
    });
    if (!d.ok)
        d.editorUtf8.clear();
    return d;
}

LoadedDocument loadDocumentFile(const QString &path, const LoadSink &sink, qsizetype blockSize,
                                const std::function<void(qint64 bytes)> &reserve,
                                std::optional<TextEncoding> encoding)
{
    LoadedDocument d;
    const QString kindProblem = openProblem(path);
    if (!kindProblem.isEmpty()) {
        d.error = withReason(DocumentFileText::tr("Cannot open file %1"), path, kindProblem);
        return d;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        d.error = withReason(DocumentFileText::tr("Cannot open file %1"), path, f.errorString());
        return d;
    }
    // What saves of this file killed half-way left beside it goes now.
    SafeFile::removeStaleTemporaries(SafeFile::resolveLinks(path));
    const qint64 size = f.size();
    if (size > MaxDocumentBytes) {
        d.error = QCoreApplication::translate(
                      "DocumentWindow", "Cannot open file %1: it holds %2 MB, and the editor opens files of "
                                        "up to %3 MB.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(size / (1024 * 1024))
                      .arg(MaxDocumentBytes / (1024 * 1024));
        return d;
    }
    // UTF-16 pairs its bytes across any cut, so it converts whole; such pages are small.
    const bool wide = encoding ? (*encoding == TextEncoding::Utf16Le || *encoding == TextEncoding::Utf16Be ||
                                  *encoding == TextEncoding::Utf32Le || *encoding == TextEncoding::Utf32Be)
                               : (f.peek(2) == QByteArray("\xFF\xFE", 2) || f.peek(2) == QByteArray("\xFE\xFF", 2));
    if (wide) {
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            d.error = withReason(DocumentFileText::tr("Cannot open file %1"), path, f.errorString());
            return d;
        }
        d.format = detectFormat(bytes);
        if (encoding) {
            // The breaks as that encoding reads them.
            d.format.encoding = *encoding;
            const QByteArray asUtf8 = fileToEditorBytes(bytes, {*encoding, LineBreak::Mixed});
            d.format.lineBreak = detectFormat(asUtf8).lineBreak;
        }
        if (reserve)
            reserve(bytes.size());
        const QByteArray editor = fileToEditorBytes(bytes, d.format);
        if (!sink(editor.constData(), editor.size(), 1.0)) {
            d.cancelled = true;
            return d;
        }
        d.ok = true;
        return d;
    }
    const qsizetype block = blockSize > 0 ? qMax<qsizetype>(blockSize, 16) : DefaultBlock;
    const double total = qMax<double>(1.0, 2.0 * double(size));

    // First pass: the encoding and the line breaks, which decide how every byte converts.
    FormatScan scan;
    {
        PieceReader reader(f, block);
        const char *p;
        qsizetype n;
        while (reader.next(&p, &n)) {
            scan.add(p, n);
            if (!sink(nullptr, 0, reader.bytesRead() / total)) {
                d.cancelled = true;
                return d;
            }
        }
        if (reader.failed()) {
            d.error = cannotOpen(path);
            return d;
        }
    }
    d.format = scan.format();
    if (encoding)
        d.format.encoding = *encoding;
    if (reserve)
        reserve(scan.editorBytes(size));

    // Second pass: convert piece by piece into the sink. The 8-bit and UTF-8 formats convert
    // byte runs on their own; any other format goes through the whole-buffer conversion.
    if (!f.seek(0)) {
        d.error = cannotOpen(path);
        return d;
    }
    PieceReader reader(f, block);
    TextFormat pieceFormat = d.format;
    bool first = true;
    if (pieceFormat.encoding == TextEncoding::Utf8Bom)
        pieceFormat.encoding = TextEncoding::Utf8; // the mark is dropped from the first piece below
    const char *p;
    qsizetype n;
    while (reader.next(&p, &n)) {
        if (first) {
            first = false;
            if (d.format.encoding == TextEncoding::Utf8Bom && n >= 3 && uchar(p[0]) == 0xEF &&
                uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF) {
                p += 3;
                n -= 3;
            }
        }
        const QByteArray piece = fileToEditorBytes(QByteArray::fromRawData(p, n), pieceFormat);
        if (!sink(piece.constData(), piece.size(), (size + reader.bytesRead()) / total)) {
            d.cancelled = true;
            return d;
        }
    }
    if (reader.failed()) {
        d.error = cannotOpen(path);
        return d;
    }
    d.ok = true;
    return d;
}

SaveResult saveDocumentFile(const QString &path, const QByteArray &editorUtf8, TextFormat *format,
                            QString *error)
{
    SaveResult result = SaveResult::Saved;
    QByteArray bytes;
    if (!editorToFileBytes(editorUtf8, *format, &bytes)) {
        TextFormat utf8 = *format;
        utf8.encoding = TextEncoding::Utf8;
        editorToFileBytes(editorUtf8, utf8, &bytes);
        result = SaveResult::SavedAsUtf8;
    }

    const QString target = SafeFile::resolveLinks(path);
    QString reason = saveProblem(target);
    if (reason.isEmpty())
        SafeFile::replace(target, bytes, &reason);
    if (!reason.isEmpty()) {
        *error = withReason(DocumentFileText::tr("Cannot create file %1"), path, reason);
        return SaveResult::Failed;
    }
    if (result == SaveResult::SavedAsUtf8)
        format->encoding = TextEncoding::Utf8;
    return result;
}

QString unencodableMessage(const QByteArray &editorUtf8, TextEncoding encoding)
{
    const Unencodable u = firstUnencodable(editorUtf8, encoding);
    if (!u.found)
        return QString();
    const QString code = QString::number(uint(u.character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QCoreApplication::translate("DocumentWindow",
                                       "The character \u201c%1\u201d (U+%2) on line %3, column %4 cannot be "
                                       "stored in %5. Nothing was written.")
        .arg(QString::fromUcs4(&u.character, 1), code, QString::number(u.line), QString::number(u.column),
             encodingName(encoding));
}

bool saveDocumentFileAs(const QString &path, const QByteArray &editorUtf8, const TextFormat &wanted,
                        TextFormat *format, QString *error)
{
    const QString refusal = unencodableMessage(editorUtf8, wanted.encoding);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    TextFormat f = wanted;
    if (saveDocumentFile(path, editorUtf8, &f, error) != SaveResult::Saved)
        return false;
    *format = f;
    return true;
}
