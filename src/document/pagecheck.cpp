#include "pagecheck.h"

#include "tidyreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{

struct PageCheckText {
    Q_DECLARE_TR_FUNCTIONS(PageCheck)
};

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Where each line starts; a line ends at CR LF, CR or LF, as Tidy counts them.
class LineIndex
{
  public:
    explicit LineIndex(const QString &text) : m_length(int(text.size()))
    {
        m_starts.push_back(0);
        const QChar *d = text.constData();
        for (int i = 0; i < m_length; ++i) {
            if (d[i] == QLatin1Char('\r')) {
                if (i + 1 < m_length && d[i + 1] == QLatin1Char('\n'))
                    ++i;
                m_starts.push_back(i + 1);
            } else if (d[i] == QLatin1Char('\n')) {
                m_starts.push_back(i + 1);
            }
        }
    }

    // The offset of a 1-based line and column, kept inside the text.
    int offset(int line, int column) const
    {
        const int l = std::clamp(line, 1, int(m_starts.size())) - 1;
        const int start = m_starts[size_t(l)];
        const int end = l + 1 < int(m_starts.size()) ? m_starts[size_t(l) + 1] : m_length;
        return std::clamp(start + column - 1, start, end);
    }

    // 1-based line and column of an offset.
    QPair<int, int> lineColumn(int offset) const
    {
        const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        const int line = int(it - m_starts.begin());
        return {line, offset - m_starts[size_t(line) - 1] + 1};
    }

  private:
    std::vector<int> m_starts;
    int m_length;
};

PageProblem makeProblem(const LineIndex &lines, int offset, int length, PageProblem::Severity severity,
                        const QString &message)
{
    PageProblem p;
    const auto lc = lines.lineColumn(offset);
    p.line = lc.first;
    p.column = lc.second;
    p.offset = offset;
    p.length = qMax(1, length);
    p.severity = severity;
    p.message = message;
    return p;
}

// A Tidy position marks the start of a tag or a word: mark up to the end of that tag, or the
// word, on the same line.
int markLength(const QString &text, int offset)
{
    const int n = int(text.size());
    if (offset >= n)
        return 0;
    const bool tag = text.at(offset) == QLatin1Char('<');
    int i = offset + 1;
    while (i < n && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n')) {
        if (tag ? text.at(i - 1) == QLatin1Char('>') : text.at(i).isSpace() || text.at(i) == QLatin1Char('<'))
            break;
        ++i;
    }
    return i - offset;
}

// Names are kept only when this check looks at them (most are not: copying every name and
// value of a big page cost more than the check itself), in lower case.
struct Attribute {
    QLatin1String name;
    QString value;
    int valueOffset = 0;
    int valueLength = 0;
};

struct Tag {
    QLatin1String name; // empty for the elements the check ignores
    int offset = 0;
    int length = 0;
    QList<Attribute> attributes; // only those with a name
};

// The one of names that name is, ignoring case, or an empty name.
QLatin1String knownName(QStringView name, std::initializer_list<QLatin1String> names)
{
    for (QLatin1String n : names) {
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return n;
    }
    return QLatin1String();
}

QLatin1String tagName(QStringView name)
{
    return knownName(name, {QLatin1String("a"), QLatin1String("img"), QLatin1String("base"),
                            QLatin1String("script"), QLatin1String("style")});
}

QLatin1String attributeName(QStringView name)
{
    return knownName(name, {QLatin1String("href"), QLatin1String("src"), QLatin1String("id"),
                            QLatin1String("name"), QLatin1String("alt"), QLatin1String("background")});
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('_');
}

// The start tags of the page with their attributes, comments, declarations and the insides of
// SCRIPT and STYLE skipped. Forgiving: whatever is not a tag is text.
QList<Tag> startTags(const QString &text, const std::atomic_bool *cancel)
{
    QList<Tag> tags;
    const int n = int(text.size());
    const QChar *d = text.constData();
    int i = 0;
    while (i < n) {
        if (d[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        if ((tags.size() & 0xfff) == 0 && cancelled(cancel))
            return {};
        if (QStringView(text).sliced(i).startsWith(QLatin1String("<!--"))) {
            const int end = text.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (i + 1 < n &&
            (d[i + 1] == QLatin1Char('!') || d[i + 1] == QLatin1Char('?') || d[i + 1] == QLatin1Char('/'))) {
            const int end = text.indexOf(QLatin1Char('>'), i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (i + 1 >= n || !d[i + 1].isLetter()) {
            ++i;
            continue;
        }
        Tag tag;
        tag.offset = i;
        int j = i + 1;
        while (j < n && isNameChar(d[j]))
            ++j;
        tag.name = tagName(QStringView(text).mid(i + 1, j - i - 1));
        // Attributes up to the closing '>'.
        while (j < n && d[j] != QLatin1Char('>')) {
            if (d[j].isSpace() || d[j] == QLatin1Char('/')) {
                ++j;
                continue;
            }
            if (d[j] == QLatin1Char('<'))
                break; // an unclosed tag: the next one starts here
            Attribute a;
            const int nameStart = j;
            while (j < n && !d[j].isSpace() && d[j] != QLatin1Char('=') && d[j] != QLatin1Char('>') &&
                   d[j] != QLatin1Char('/') && d[j] != QLatin1Char('<'))
                ++j;
            if (j == nameStart) {
                ++j; // a stray '=' or quote
                continue;
            }
            a.name = attributeName(QStringView(text).mid(nameStart, j - nameStart));
            int k = j;
            while (k < n && d[k].isSpace())
                ++k;
            if (k < n && d[k] == QLatin1Char('=')) {
                ++k;
                while (k < n && d[k].isSpace())
                    ++k;
                if (k < n && (d[k] == QLatin1Char('"') || d[k] == QLatin1Char('\''))) {
                    const QChar quote = d[k];
                    const int end = text.indexOf(quote, k + 1);
                    const int stop = end < 0 ? n : end;
                    a.valueOffset = k + 1;
                    a.valueLength = stop - k - 1;
                    j = end < 0 ? n : end + 1;
                } else {
                    int e = k;
                    while (e < n && !d[e].isSpace() && d[e] != QLatin1Char('>'))
                        ++e;
                    a.valueOffset = k;
                    a.valueLength = e - k;
                    j = e;
                }
                if (!a.name.isEmpty())
                    a.value = text.mid(a.valueOffset, a.valueLength);
            } else {
                a.valueOffset = nameStart;
            }
            if (!a.name.isEmpty())
                tag.attributes.append(a);
        }
        const int end = j < n && d[j] == QLatin1Char('>') ? j + 1 : j;
        tag.length = end - i;
        i = end;
        const bool raw = tag.name == QLatin1String("script") || tag.name == QLatin1String("style");
        if (raw) {
            const int close = text.indexOf(QLatin1String("</") + QString(tag.name), i, Qt::CaseInsensitive);
            i = close < 0 ? n : close;
        }
        tags.append(tag);
    }
    return tags;
}

const Attribute *attribute(const Tag &tag, QLatin1String name)
{
    for (const Attribute &a : tag.attributes) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

// The local file a reference names, or an empty string when it names none (another scheme, a
// network path, a bare fragment). needsFolder tells whether the path is relative.
QString localTarget(const QString &value, bool *needsFolder)
{
    *needsFolder = false;
    QString v = value.trimmed();
    if (v.isEmpty() || v.startsWith(QLatin1Char('#')) || v.startsWith(QLatin1String("//")))
        return {};
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QRegularExpressionMatch m = scheme.match(v);
    if (m.hasMatch()) {
        // One letter before the colon is a Windows drive, not a scheme.
        if (m.capturedLength() == 2)
            return {};
        if (!m.captured().startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return {};
        return QUrl(v).toLocalFile();
    }
    // A query or fragment is no part of the file's name.
    const auto cut = std::find_if(v.cbegin(), v.cend(),
                                  [](QChar c) { return c == QLatin1Char('?') || c == QLatin1Char('#'); });
    v.truncate(cut - v.cbegin());
    if (v.isEmpty())
        return {};
    v = QUrl::fromPercentEncoding(v.toUtf8());
    v.replace(QLatin1Char('\\'), QLatin1Char('/'));
    *needsFolder = !v.startsWith(QLatin1Char('/'));
    return v;
}

// Whether the files a page names exist. A big page names thousands of files in a few folders, and
// a file system call per file cost more than all the rest of the check: each folder is read once
// instead and its names looked up.
class FileLookup
{
  public:
    bool exists(const QString &path)
    {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return QFileInfo::exists(path);
        const QString folder = slash < 0    ? QStringLiteral(".")
                               : slash == 0 ? QStringLiteral("/")
                                            : path.left(slash);
        auto it = m_folders.find(folder);
        if (it == m_folders.end())
            it = m_folders.insert(folder, read(folder));
        // A folder that may be entered but not read: ask about each file.
        if (!it->listed)
            return QFileInfo::exists(path);
        return it->names.contains(name);
    }

  private:
    struct Folder {
        bool listed = true;
        QSet<QString> names;
    };

    static Folder read(const QString &folder)
    {
        Folder f;
        const QFileInfo info(folder);
        if (!info.isDir())
            return f; // nothing below a folder that is not there
        if (!info.isReadable()) {
            f.listed = false;
            return f;
        }
        // Every kind of entry that exists, hidden ones included; a broken link does not.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            f.names.insert(it.fileName());
        }
        return f;
    }

    QHash<QString, Folder> m_folders;
};

void checkReferences(const QString &text, const QList<Tag> &tags, const QString &folder,
                     const LineIndex &lines, QList<PageProblem> &out)
{
    // A BASE address moves every relative reference somewhere this check cannot follow.
    bool hasBase = false;
    for (const Tag &t : tags) {
        if (t.name == QLatin1String("base") && attribute(t, QLatin1String("href")))
            hasBase = true;
    }

    struct Anchor {
        int offset;
        int length;
    };
    QHash<QString, Anchor> anchors;
    QList<const Attribute *> internalLinks;
    QHash<QString, bool> exists;
    FileLookup files;
    const QDir dir(folder);
    bool saidUntitled = false;

    for (const Tag &t : tags) {
        QSet<QString> namesHere; // NAME and ID may well agree on one element
        for (const Attribute &a : t.attributes) {
            const bool anchor = a.name == QLatin1String("id") ||
                                (a.name == QLatin1String("name") && t.name == QLatin1String("a"));
            if (anchor && !a.value.isEmpty()) {
                if (namesHere.contains(a.value))
                    continue;
                namesHere.insert(a.value);
                const auto first = anchors.constFind(a.value);
                if (first != anchors.constEnd()) {
                    out.append(makeProblem(lines, a.valueOffset, a.valueLength,
                                           PageProblem::Severity::Warning,
                                           PageCheckText::tr("Anchor \"%1\" is already defined on line %2")
                                               .arg(a.value)
                                               .arg(lines.lineColumn(first->offset).first)));
                } else {
                    anchors.insert(a.value, {a.valueOffset, a.valueLength});
                }
                continue;
            }
            const bool reference = a.name == QLatin1String("href") || a.name == QLatin1String("src") ||
                                   a.name == QLatin1String("background");
            if (!reference || a.valueLength == 0)
                continue;
            const QString value = a.value.trimmed();
            if (value.startsWith(QLatin1Char('#'))) {
                if (a.name == QLatin1String("href"))
                    internalLinks.append(&a);
                continue;
            }
            bool relative = false;
            const QString target = localTarget(value, &relative);
            if (target.isEmpty() || (relative && hasBase) || t.name == QLatin1String("base"))
                continue;
            if (relative && folder.isEmpty()) {
                if (!saidUntitled) {
                    saidUntitled = true;
                    out.append(makeProblem(
                        lines, a.valueOffset, a.valueLength, PageProblem::Severity::Warning,
                        PageCheckText::tr("The page has not been saved yet: its local links and pictures "
                                          "are not checked")));
                }
                continue;
            }
            const QString path = relative ? dir.filePath(target) : target;
            auto known = exists.find(path);
            if (known == exists.end())
                known = exists.insert(path, files.exists(path));
            if (!*known)
                out.append(makeProblem(lines, a.valueOffset, a.valueLength, PageProblem::Severity::Error,
                                       PageCheckText::tr("\"%1\" does not exist").arg(value)));
        }
        if (t.name == QLatin1String("img") && !attribute(t, QLatin1String("alt")))
            out.append(makeProblem(lines, t.offset, qMin(t.length, markLength(text, t.offset)),
                                   PageProblem::Severity::Warning,
                                   PageCheckText::tr("<IMG> without ALT text")));
    }

    for (const Attribute *a : std::as_const(internalLinks)) {
        const QString name = QUrl::fromPercentEncoding(a->value.trimmed().mid(1).toUtf8());
        // "#" alone and "#top" lead to the top of the page without any anchor.
        if (name.isEmpty() || name.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0 ||
            anchors.contains(name))
            continue;
        out.append(makeProblem(lines, a->valueOffset, a->valueLength, PageProblem::Severity::Error,
                               PageCheckText::tr("No anchor \"%1\" in this page").arg(name)));
    }
}

QList<PageProblem> markupProblems(const QString &text, const LineIndex &lines)
{
    QList<PageProblem> out;
    // Tidy counts a CR alone as a line end but does not restart the column after it: it gets
    // LF in its place, which changes neither lines nor columns.
    QByteArray utf8 = text.toUtf8();
    for (qsizetype i = utf8.indexOf('\r'); i >= 0; i = utf8.indexOf('\r', i + 1)) {
        if (i + 1 >= utf8.size() || utf8.at(i + 1) != '\n')
            utf8[i] = '\n';
    }
    for (const TidyReport &r : tidyReports(utf8, pageKind(text))) {
        // These two are this check's own, with the places the author wrote them.
        if (r.key == QLatin1String("ANCHOR_NOT_UNIQUE") ||
            (r.key == QLatin1String("MISSING_ATTRIBUTE") && r.message.contains(QLatin1String("\"alt\""))))
            continue;
        const int offset = lines.offset(r.line, r.column);
        out.append(makeProblem(lines, offset, markLength(text, offset),
                               r.error ? PageProblem::Severity::Error : PageProblem::Severity::Warning,
                               r.message));
    }
    return out;
}

} // namespace

QList<PageProblem> checkMarkup(const QString &text)
{
    const LineIndex lines(text);
    QList<PageProblem> out = markupProblems(text, lines);
    std::stable_sort(out.begin(), out.end(),
                     [](const PageProblem &a, const PageProblem &b) { return a.offset < b.offset; });
    return out;
}

QList<PageProblem> checkPage(const QString &text, const QString &folder, const std::atomic_bool *cancel)
{
    const LineIndex lines(text);
    if (cancelled(cancel))
        return {};
    // Tidy takes most of the time and cannot be split; this check's own look at the tags and
    // links runs beside it on a second core. Both only read the text and the line index.
    QList<PageProblem> references;
    std::thread own([&] {
        const QList<Tag> tags = startTags(text, cancel);
        if (!cancelled(cancel))
            checkReferences(text, tags, folder, lines, references);
    });
    QList<PageProblem> out = markupProblems(text, lines);
    own.join();
    if (cancelled(cancel))
        return {};
    out += references;
    std::stable_sort(out.begin(), out.end(),
                     [](const PageProblem &a, const PageProblem &b) { return a.offset < b.offset; });
    return out;
}
