#include "filesearch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString lineBreakText(LineBreak b)
{
    switch (b) {
    case LineBreak::Lf:
        return QStringLiteral("\n");
    case LineBreak::Cr:
        return QStringLiteral("\r");
    default:
        return QStringLiteral("\r\n");
    }
}

} // namespace

int FileSearchResult::matchCount() const
{
    int n = 0;
    for (const LineHit &h : hits)
        n += int(h.matches.size());
    return n;
}

QList<LineHit> lineHits(const QString &text, const QList<TextMatcher::Match> &matches)
{
    QList<LineHit> out;
    const QChar *d = text.constData();
    const qsizetype size = text.size();
    int line = 0;
    qsizetype lineStart = 0;
    qsizetype scanned = 0; // line breaks before here are counted
    for (const TextMatcher::Match &m : matches) {
        // Count the breaks between the last place and this match.
        for (qsizetype i = scanned; i < m.start; ++i) {
            if (d[i] == QLatin1Char('\r')) {
                if (i + 1 < size && d[i + 1] == QLatin1Char('\n'))
                    ++i;
                ++line;
                lineStart = i + 1;
            } else if (d[i] == QLatin1Char('\n')) {
                ++line;
                lineStart = i + 1;
            }
        }
        scanned = qMax(scanned, m.start);
        if (out.isEmpty() || out.last().line != line) {
            LineHit &h = out.emplaceBack();
            h.line = line;
            h.lineOffset = lineStart;
        }
        out.last().matches.append({int(m.start - lineStart), int(m.length), m.replacement});
    }
    // The shown piece of each line: a match far along a long line is shown with a little of
    // what comes before it rather than from the line's start.
    for (LineHit &h : out) {
        const qsizetype firstMatch = h.lineOffset + h.matches.first().column;
        qsizetype from = h.lineOffset;
        if (firstMatch - from > ShownBeforeMatch * 2)
            from = firstMatch - ShownBeforeMatch;
        qsizetype end = firstMatch;
        const qsizetype limit = qMin(size, from + MaxShownLine);
        while (end < limit && !isBreak(d[end]))
            ++end;
        h.textColumn = int(from - h.lineOffset);
        h.text = text.mid(from, end - from);
    }
    return out;
}

FileSearchResult searchText(const QString &text, const TextMatcher &matcher, const std::atomic_bool *cancel)
{
    FileSearchResult r;
    r.format = {TextEncoding::Utf8, LineBreak::CrLf};
    r.hits = lineHits(text, matcher.findAll(text, cancel));
    return r;
}

bool looksBinary(const char *data, qsizetype size)
{
    if (size >= 2 && ((data[0] == '\xFF' && data[1] == '\xFE') || (data[0] == '\xFE' && data[1] == '\xFF')))
        return false; // UTF-16 or UTF-32 with its mark: zero bytes are part of every ASCII character
    if (size >= 4 && std::memcmp(data, "\0\0\xFE\xFF", 4) == 0)
        return false;
    return std::memchr(data, 0, size_t(qMin<qsizetype>(size, 8192))) != nullptr;
}

QByteArray contentDigest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

namespace
{

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads a whole file into buffer. A plain read into a buffer each thread keeps beats mapping
// for the small files a site is made of: mapping and unmapping cost more than copying them.
bool readWhole(const QString &path, qint64 sizeLimit, QByteArray &buffer, FileSearchResult *r)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r->status = FileSearchResult::Status::Unreadable;
        r->reason = systemError(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        r->status = FileSearchResult::Status::Unreadable;
        r->reason = systemError(errno);
        ::close(fd);
        return false;
    }
    if (st.st_size > sizeLimit) {
        r->status = FileSearchResult::Status::TooLarge;
        ::close(fd);
        return false;
    }
    buffer.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r->status = FileSearchResult::Status::Unreadable;
            r->reason = systemError(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break; // it shrank meanwhile
        got += n;
    }
    ::close(fd);
    buffer.truncate(got);
    return true;
}

// No byte above 127: the text reads the same in every encoding the line search takes.
bool isAsciiOnly(const char *p, qsizetype n)
{
    quint64 seen = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        seen |= w;
    }
    for (; i < n; ++i)
        seen |= quint8(p[i]);
    return (seen & 0x8080808080808080ULL) == 0;
}

// Every CR is the first half of a CR LF.
bool noLoneCr(const char *p, qsizetype n)
{
    const char *end = p + n;
    for (const char *q = p; (q = static_cast<const char *>(std::memchr(q, '\r', size_t(end - q)))); ++q) {
        if (q + 1 == end || q[1] != '\n')
            return false;
    }
    return true;
}

// Searches only the lines that hold the bytes every match starts with, decoding just those:
// for a file with LF or CR LF breaks in an 8-bit or UTF-8 encoding. Line offsets stay unknown.
QList<LineHit> searchLines(const QByteArray &bytes, const TextFormat &format, const TextMatcher &matcher,
                           const std::atomic_bool *cancel)
{
    QList<LineHit> out;
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    const bool utf8 = format.encoding == TextEncoding::Utf8 || format.encoding == TextEncoding::Utf8Bom;
    const qsizetype bom =
        format.encoding == TextEncoding::Utf8Bom && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 0;
    qsizetype counted = 0; // every LF before here is counted in line
    qsizetype from = 0;    // always a line's start
    for (int round = 0; from < n; ++round) {
        if ((round & 0xff) == 0xff && cancel && cancel->load(std::memory_order_relaxed))
            break;
        const qsizetype at = matcher.lineFinder().find(d, n, from);
        if (at < 0)
            break;
        const void *before = ::memrchr(d + from, '\n', size_t(at - from));
        const qsizetype lineStart = before ? static_cast<const char *>(before) - d + 1 : from;
        for (const char *p = d + counted;
             (p = static_cast<const char *>(std::memchr(p, '\n', size_t(d + lineStart - p)))); ++p)
            ++line;
        counted = lineStart;
        const void *after = std::memchr(d + at, '\n', size_t(n - at));
        const qsizetype lineEnd = after ? static_cast<const char *>(after) - d : n;
        qsizetype textEnd = lineEnd;
        if (textEnd > lineStart && d[textEnd - 1] == '\r')
            --textEnd;
        const qsizetype textStart = lineStart == 0 ? bom : lineStart;
        QString text;
        if (utf8) {
            text = utf8ToText(d + textStart, textEnd - textStart);
        } else {
            const QByteArray piece = QByteArray::fromRawData(d + textStart, textEnd - textStart);
            text = utf8ToText(fileToEditorBytes(piece, {format.encoding, LineBreak::Mixed}));
        }
        const QList<TextMatcher::Match> matches = matcher.findAll(text);
        if (!matches.isEmpty()) {
            QList<LineHit> hits = lineHits(text, matches);
            LineHit &hit = hits.first();
            hit.line = line;
            hit.lineOffset = -1;
            out.append(std::move(hit));
        }
        from = lineEnd + 1;
    }
    return out;
}

} // namespace

FileSearchResult searchFile(const QString &path, const TextMatcher &matcher, qint64 sizeLimit,
                            const std::atomic_bool *cancel)
{
    FileSearchResult r;
    thread_local QByteArray buffer;
    if (!readWhole(path, sizeLimit, buffer, &r))
        return r;
    // A very large buffer is not kept for the next, small file.
    struct Trim {
        ~Trim()
        {
            if (buffer.capacity() > (qsizetype(8) << 20))
                buffer = QByteArray();
        }
    } trim;
    const QByteArray &bytes = buffer;
    if (bytes.isEmpty())
        return r;
    if (looksBinary(bytes.constData(), bytes.size())) {
        r.status = FileSearchResult::Status::Binary;
        return r;
    }
    // The byte order mark alone tells the wide encodings; the rest read ASCII as ASCII.
    TextFormat quick;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        quick.encoding = TextEncoding::Utf16Le;
    if (!matcher.mayMatch(bytes.constData(), bytes.size(), quick))
        return r;
    if (!matcher.lineFinder().isEmpty() && !matcher.query().replacement) {
        // Telling the encoding reads every byte the slow way; plain ASCII needs none of it.
        TextFormat format;
        if (isAsciiOnly(bytes.constData(), bytes.size()) && noLoneCr(bytes.constData(), bytes.size()))
            format = {TextEncoding::Utf8, bytes.contains('\r') ? LineBreak::CrLf : LineBreak::Lf};
        else
            format = detectFormat(bytes);
        const bool wide =
            format.encoding == TextEncoding::Utf16Le || format.encoding == TextEncoding::Utf16Be ||
            format.encoding == TextEncoding::Utf32Le || format.encoding == TextEncoding::Utf32Be;
        if (!wide && (format.lineBreak == LineBreak::CrLf || format.lineBreak == LineBreak::Lf)) {
            r.format = format;
            r.hits = searchLines(bytes, format, matcher, cancel);
            return r;
        }
    }
    const DecodedText decoded = decodeText(bytes);
    r.format = decoded.format;
    QList<TextMatcher::Match> matches = matcher.findAll(decoded.text, cancel);
    if (matches.isEmpty())
        return r;
    if (matcher.query().replacement && decoded.format.lineBreak != LineBreak::CrLf &&
        decoded.format.lineBreak != LineBreak::Mixed) {
        const QString eol = lineBreakText(decoded.format.lineBreak);
        for (TextMatcher::Match &m : matches)
            m.replacement.replace(QLatin1String("\r\n"), eol);
    }
    r.hits = lineHits(decoded.text, matches);
    if (matcher.query().replacement)
        r.digest = contentDigest(bytes);
    return r;
}
