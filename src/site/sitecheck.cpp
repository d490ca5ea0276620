/*
 * Checks a folder of HTML pages in two stages. First, worker threads run checkPage and
 * readPageFacts on each page. Then one pass on the calling thread joins their results to find
 * missing anchors, links leaving the folder, untitled pages and files no page links to.
 * readPageFacts scans a page for start tags and collects anchors and links, which resolveLink
 * turns into absolute cleaned paths. lineStarts and problemAt turn a character offset into a
 * 1-based line and column. A shared cancel flag is polled between pages and in the joining pass,
 * and each PageResult's finished flag decides which pages are still reported after a stop.
 */
#include "sitecheck.h"

#include "core/textcodec.h"
#include "document/pagecheck.h"
#include "document/starttag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

// Gives tr() the SiteCheck translation context inside free functions.
struct SiteText {
    Q_DECLARE_TR_FUNCTIONS(SiteCheck)
};

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Offsets of line starts; CR LF, CR and LF each end a line.
std::vector<int> lineStarts(const QString &text)
{
    std::vector<int> starts{0};
    const QChar *d = text.constData();
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        if (d[i] == QLatin1Char('\r')) {
            if (i + 1 < n && d[i + 1] == QLatin1Char('\n'))
                ++i;
            starts.push_back(i + 1);
        } else if (d[i] == QLatin1Char('\n')) {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

// Fills in the link's target, fragment and whether it is external; false when it names no
// file at all (a fragment of this page, mail, script, another scheme).
bool resolveLink(PageLink &link, const QString &folder)
{
    // Returns false for an empty value or a bare fragment, which stays on this page.
    QString v = link.value.trimmed();
    if (v.isEmpty() || v.startsWith(QLatin1Char('#')))
        return false;
    // A protocol-relative link is external and its target is left empty.
    if (v.startsWith(QLatin1String("//"))) {
        link.external = true;
        return true;
    }
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QRegularExpressionMatch m = scheme.match(v);
    // "C:" has a captured length of 2 and falls through as a path, while "http:" is 5.
    if (m.hasMatch() && m.capturedLength() > 2) { // one letter is a Windows drive
        const QString s = m.captured().toLower();
        if (s == QLatin1String("http:") || s == QLatin1String("https:")) {
            link.external = true;
            return true;
        }
        // Any other scheme, such as mailto: or javascript:, names no file.
        if (s != QLatin1String("file:"))
            return false;
        const QUrl url(v);
        link.target = QDir::cleanPath(url.toLocalFile());
        link.fragment = url.fragment(QUrl::FullyDecoded);
        return !link.target.isEmpty();
    }
    // The fragment is cut off before the query, so "page.htm?x=1#sec" gives fragment "sec" and
    // then "page.htm".
    const qsizetype hash = v.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        link.fragment = QUrl::fromPercentEncoding(v.mid(hash + 1).toUtf8());
        v.truncate(hash);
    }
    const qsizetype query = v.indexOf(QLatin1Char('?'));
    if (query >= 0)
        v.truncate(query);
    if (v.isEmpty())
        return false;
    // Percent-decoding runs only after the split, so an encoded "#" or "?" stays part of the file
    // name.
    v = QUrl::fromPercentEncoding(v.toUtf8());
    v.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A leading slash is taken as an absolute path on disk; otherwise the page's folder is
    // prefixed, so "../img/x.png" from /site/a becomes /site/img/x.png.
    link.target = QDir::cleanPath(v.startsWith(QLatin1Char('/')) ? v : folder + QLatin1Char('/') + v);
    return true;
}

bool isPageName(const QString &name)
{
    return name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// The pages a visitor starts from: nothing needs to link to them.
bool isEntryPage(const QString &name)
{
    // Compares only the file name; the caller checks that the page lies in the site's root folder.
    for (const char *n : {"index.htm", "index.html", "default.htm", "default.html"}) {
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// One per page, written only by the worker that claimed its index and read only after all workers
// have joined.
struct PageResult {
    bool finished = false; // checked whole, or found unreadable; a stopped check reports only these
    // finished with read false means the file could not be opened and error says why.
    bool read = false;
    QString error;
    QList<PageProblem> problems;
    PageFacts facts;
    std::vector<int> lines;
};

SiteProblem problemAt(const QString &path, const std::vector<int> &lines, int offset, int length,
                      SiteProblem::Severity severity, const QString &message)
{
    SiteProblem p;
    p.path = path;
    const auto it = std::upper_bound(lines.begin(), lines.end(), offset);
    p.line = int(it - lines.begin());
    p.column = offset - lines[size_t(p.line) - 1] + 1;
    p.offset = offset;
    p.length = qMax(1, length);
    p.severity = severity;
    p.message = message;
    return p;
}

} // namespace

// Scans from one '<' to the next. Comments, script and style bodies are skipped whole, so a '<'
// inside them is not read as a tag.
PageFacts readPageFacts(const QString &text, const QString &folder)
{
    PageFacts f;
    const int n = int(text.size());
    int i = 0;
    bool headSeen = false;
    while (i < n) {
        i = int(text.indexOf(QLatin1Char('<'), i));
        if (i < 0)
            break;
        const QStringView rest = QStringView(text).sliced(i);
        // An unclosed comment ends the scan.
        if (rest.startsWith(QLatin1String("<!--"))) {
            const int end = int(text.indexOf(QLatin1String("-->"), i + 4));
            i = end < 0 ? n : end + 3;
            continue;
        }
        // Closing tags, declarations and a bare "<" are stepped over one character at a time.
        if (i + 1 >= n || !isLetter(text.at(i + 1))) {
            ++i;
            continue;
        }
        const StartTag tag = readStartTag(text, i);
        if (!tag.valid) {
            ++i;
            continue;
        }
        const QString name = tag.name.toLower();
        // Scanning resumes after the tag, so its attribute values are never read as tags.
        i = tag.end();
        for (const TagAttribute &a : tag.attributes) {
            const QString attr = a.name.toLower();
            // id counts on any element and name only on A; an attribute taken as an anchor is
            // never also read as a link.
            if ((attr == QLatin1String("id") ||
                 (attr == QLatin1String("name") && name == QLatin1String("a"))) &&
                !a.value.isEmpty()) {
                f.anchors << a.value;
                continue;
            }
            const bool href = attr == QLatin1String("href");
            if (!href && attr != QLatin1String("src") && attr != QLatin1String("background"))
                continue;
            // On BASE only href counts, and it marks the page instead of being checked as a link.
            if (name == QLatin1String("base")) {
                f.hasBase = f.hasBase || href;
                continue;
            }
            PageLink link;
            // Only href on A or AREA is a followed link; src, background, and href on other
            // elements such as LINK are resources.
            link.kind = href && (name == QLatin1String("a") || name == QLatin1String("area"))
                            ? PageLink::Kind::Link
                            : PageLink::Kind::Resource;
            link.value = a.value;
            link.offset = a.valueOffset;
            link.length = a.valueLength;
            if (resolveLink(link, folder))
                f.links << link;
        }
        // The first HEAD places a missing-title warning; without one, titleOffset stays 0, the
        // text's start.
        if (name == QLatin1String("head") && !headSeen) {
            headSeen = true;
            f.titleOffset = tag.offset;
        } else if (name == QLatin1String("title")) {
            // The title's text runs to "</title" or the end of the page, and a title of blanks
            // alone does not count.
            const int close = int(text.indexOf(QLatin1String("</title"), i, Qt::CaseInsensitive));
            const QStringView inside = QStringView(text).mid(i, (close < 0 ? n : close) - i);
            f.hasTitle = f.hasTitle || !inside.trimmed().isEmpty();
        } else if (name == QLatin1String("script") || name == QLatin1String("style")) {
            const int close = int(text.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive));
            i = close < 0 ? n : close;
        }
    }
    return f;
}

SiteReport checkSite(const SiteCheckOptions &options, const std::atomic_bool *cancel,
                     const std::function<void(int, int)> &progress)
{
    SiteReport report;
    // Every page and link target is compared as a cleaned absolute path against this root.
    const QString root = QDir::cleanPath(QFileInfo(options.folder).absoluteFilePath());
    report.folder = root;
    const auto stopped = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };

    QStringList files;
    QStringList pages;
    // Each file found goes into files, and the .htm and .html ones also into pages; paths the walk
    // cannot read are added to report.unreadable.
    walkFiles(
        {root, QString(), true},
        [&](const QString &path) {
            files << path;
            if (isPageName(path))
                pages << path;
            return true;
        },
        &report.unreadable, cancel);
    report.files = int(files.size());
    report.pages = int(pages.size());

    // Sized in advance, so each worker writes only its own slot and no lock is needed.
    std::vector<PageResult> results(size_t(pages.size()));
    // Each post-increment hands a worker an index no other worker gets, until the indices run past
    // the last page.
    std::atomic_int next{0};
    std::atomic_int done{0};
    const auto work = [&] {
        for (int i = next++; i < pages.size() && !stopped(); i = next++) {
            const QString &path = pages.at(i);
            PageResult &r = results[size_t(i)];
            QString text;
            // A page's open editor text is checked in place of its file on disk.
            const auto open = options.openTexts.constFind(path);
            if (open != options.openTexts.constEnd()) {
                text = *open;
            } else {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly)) {
                    // An unreadable page counts as finished and done, but no progress call is made
                    // for it.
                    r.error = file.errorString();
                    r.finished = true;
                    ++done;
                    continue;
                }
                text = decodeText(file.readAll()).text;
            }
            const QString folder = QFileInfo(path).absolutePath();
            r.read = true;
            r.problems = checkPage(text, folder, cancel);
            // The page check gives up half-way when stopped: such a page counts as not checked.
            if (stopped())
                break;
            r.facts = readPageFacts(text, folder);
            r.lines = lineStarts(text);
            r.finished = true;
            // done is atomic, so each page gets a distinct count, though calls from different
            // threads may arrive out of order.
            const int d = ++done;
            if (progress)
                progress(d, int(pages.size()));
        }
    };
    // The number of threads is options.threads, or the ideal count when that is 0, clamped to
    // 1..16. The calling thread works too, so only threads - 1 extra threads start.
    const int threads = qBound(1, options.threads > 0 ? options.threads : QThread::idealThreadCount(), 16);
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &t : workers)
        t.join();
    // Stopped while pages were read: what the pages checked so far show is still reported, but
    // for the files no page links to, which needs every page.
    report.cancelled = stopped();
    // Records whether the stop came while pages were read, so the pass below tells the two kinds
    // of stop apart.
    const bool stoppedReading = report.cancelled;

    // Only finished pages get an entry. A page with no entry has unknown anchors, and links into
    // it are not checked for fragments.
    QHash<QString, QSet<QString>> anchors;
    for (int i = 0; i < pages.size(); ++i) {
        const PageFacts &f = results[size_t(i)].facts;
        if (results[size_t(i)].finished)
            anchors.insert(pages.at(i), QSet<QString>(f.anchors.cbegin(), f.anchors.cend()));
    }
    const QDir rootDir(root);
    // Every local target but the page itself, so a page linking only to itself is still an orphan.
    QSet<QString> linked;
    for (int i = 0; i < pages.size(); ++i) {
        // Stopped in this pass: it ends where it is, the pages passed so far reported.
        if (!stoppedReading && stopped()) {
            report.cancelled = true;
            break;
        }
        const QString &page = pages.at(i);
        const PageResult &r = results[size_t(i)];
        if (!r.finished)
            continue;
        // Counts unreadable pages as well, since they are finished.
        ++report.pagesChecked;
        if (!r.read) {
            report.unreadable.append({page, r.error});
            continue;
        }
        for (const PageProblem &p : r.problems) {
            SiteProblem s;
            s.path = page;
            s.line = p.line;
            s.column = p.column;
            s.offset = p.offset;
            s.length = p.length;
            // Any page-check severity other than Error becomes Warning.
            s.severity = p.severity == PageProblem::Severity::Error ? SiteProblem::Severity::Error
                                                                    : SiteProblem::Severity::Warning;
            s.message = p.message;
            report.problems << s;
        }
        const PageFacts &f = r.facts;
        if (!f.hasTitle)
            report.problems << problemAt(page, r.lines, f.titleOffset, 0, SiteProblem::Severity::Warning,
                                         SiteText::tr("The page has no title."));
        for (const PageLink &l : f.links) {
            if (l.external) {
                ++report.externalLinks;
                report.problems << problemAt(
                    page, r.lines, l.offset, l.length, SiteProblem::Severity::Note,
                    SiteText::tr("External link not checked: %1").arg(l.value.trimmed()));
                continue;
            }
            // A target counts as linked even when it lies outside the folder; external links never
            // do.
            if (l.target != page)
                linked.insert(l.target);
            // Appending "/" keeps /site2 from passing as inside /site.
            if (l.target != root && !l.target.startsWith(root + QLatin1Char('/'))) {
                report.problems << problemAt(
                    page, r.lines, l.offset, l.length, SiteProblem::Severity::Warning,
                    SiteText::tr("\"%1\" leads out of the site's folder.").arg(l.value.trimmed()));
                continue;
            }
            // Relative links of a page with a BASE address lead elsewhere; its anchors are its own.
            // A page not checked (the check was stopped) has anchors no one knows.
            if (l.kind != PageLink::Kind::Link || l.fragment.isEmpty() || !anchors.contains(l.target) ||
                (f.hasBase && !QDir::isAbsolutePath(l.value.trimmed())))
                continue;
            // "top" is accepted in any case without a matching anchor.
            if (l.fragment.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0 ||
                anchors.value(l.target).contains(l.fragment))
                continue;
            report.problems << problemAt(
                page, r.lines, l.offset, l.length, SiteProblem::Severity::Error,
                SiteText::tr("No anchor \"%1\" in %2.")
                    .arg(l.fragment, QDir::toNativeSeparators(rootDir.relativeFilePath(l.target))));
        }
    }
    // After any stop, whether during reading or in this pass, no orphans are listed.
    for (const QString &file : std::as_const(files)) {
        if (report.cancelled)
            break;
        if (linked.contains(file))
            continue;
        // Hidden files (.htaccess and the like) are the server's, not the visitors'.
        if (file.mid(root.size()).contains(QLatin1String("/.")))
            continue;
        const QFileInfo info(file);
        // Entry pages are exempt only in the root folder, not in subfolders.
        if (info.absolutePath() == root && isEntryPage(info.fileName()))
            continue;
        report.orphans << file;
        SiteProblem s;
        s.path = file;
        s.severity = SiteProblem::Severity::Warning;
        s.message = SiteText::tr("No page links to this file.");
        report.problems << s;
    }
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const SiteProblem &a, const SiteProblem &b) {
                         if (a.path != b.path)
                             return a.path < b.path;
                         return a.offset < b.offset;
                     });
    return report;
}
