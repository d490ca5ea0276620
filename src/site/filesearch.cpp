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
            LineHit h;
            h.line = line;
            h.lineOffset = lineStart;
            out.append(h);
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
