// Find in files and the site check over a generated site of 5,000 pages (about 100 MB), beside
// grep over the same folder in the same run.
//
//   bench_site [folder]     (the site is generated there, or in a temporary folder)
//   QUILLMERE_BENCH_DISPLAY=1 bench_site ...   (the panel on the display in force, not offscreen)

#include "benchkit.h"

#include "core/memorypolicy.h"
#include "document/workspace.h"
#include "site/searchresultsdock.h"
#include "site/searchresultsmodel.h"
#include "site/sitecheck.h"
#include "site/sitecheckrunner.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace
{

// Fifty folders of a hundred pages give 5,000 pages; pageName() and the broken-link counts below
// depend on these two numbers.
constexpr int Folders = 50;
constexpr int PagesPerFolder = 100;
constexpr int Pages = Folders * PagesPerFolder;
// Written into paragraphs 3 and 30 of every tenth page (i % 10 == 0), so the literal search finds
// two lines on each of those pages.
const char Literal[] = "quillmere-marker";
// Matches only the paragraph ids p10 to p19, so each page gives ten matches as long as it holds at
// least twenty paragraphs.
const char Expression[] = "id=\"p1[0-9]\"";

QString pageName(int i)
{
    // The folder is the page number divided by PagesPerFolder, and both numbers are zero-padded;
    // for example, 1234 gives "d12/page1234.html".
    return QStringLiteral("d%1/page%2.html")
        .arg(i / PagesPerFolder, 2, 10, QLatin1Char('0'))
        .arg(i, 4, 10, QLatin1Char('0'));
}

const char *const Words[] = {"site",  "page",    "menu",  "picture", "link",  "table", "style",   "script",
                             "forme", "cellule", "texte", "lien",    "titre", "image", "couleur", "fond",
                             "html",  "editor",  "quill", "river",   "stone", "cloud", "garden",  "window"};

// One page of about 20 KB with links to its neighbours. Some pages hold one broken local link
// each: a missing page, a missing anchor or a missing picture; *broken counts them.
QByteArray makePage(int i, QRandomGenerator &rng, int *broken)
{
    QByteArray b;
    b += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page ";
    b += QByteArray::number(i);
    b += "</title>\n<link rel=\"stylesheet\" href=\"../css/site.css\">\n<script "
         "src=\"../js/site.js\"></script>\n</head>\n<body>\n<nav><ul>\n";
    for (int k = 1; k <= 12; ++k) {
        // The neighbour links wrap around past the last page. Their anchors #p1 to #p12 exist on
        // every page, because the filler loop writes ids starting at p0, so these links are never
        // broken.
        const int to = (i + k * 37) % Pages;
        b += "<li><a href=\"../" + pageName(to).toUtf8() + "#p" + QByteArray::number(k) + "\">Page " +
             QByteArray::number(to) + "</a></li>\n";
    }
    b += "</ul></nav>\n<main>\n";
    // Each of the three planted cases matches one page in every hundred. With 5,000 pages, that is
    // 50 pages per case and 150 broken links in all.
    if (i % 100 == 7) {
        // The link is relative to the page's own folder, and no file with that name is ever
        // written.
        b += "<p><a href=\"missing-" + QByteArray::number(i) + ".html\">gone</a></p>\n";
        ++*broken;
    }
    if (i % 100 == 13) {
        b += "<p><a href=\"../" + pageName((i + 1) % Pages).toUtf8() + "#nope\">no anchor</a></p>\n";
        ++*broken;
    }
    if (i % 100 == 29) {
        b += "<p><img src=\"../img/none-" + QByteArray::number(i) + ".png\" alt=\"none\"></p>\n";
        ++*broken;
    }
    b += "<p><img src=\"../img/logo.png\" alt=\"logo\"> <a href=\"https://example.com/\">out</a></p>\n";
    // The loop stops only after a paragraph pushes the size past 20,000 bytes, so every page ends
    // a little above that size.
    for (int p = 0; b.size() < 20000; ++p) {
        b += "<p id=\"p" + QByteArray::number(p) + "\">";
        for (int w = 0; w < 40; ++w) {
            b += Words[rng.bounded(int(std::size(Words)))];
            b += ' ';
        }
        if (i % 10 == 0 && (p == 3 || p == 30))
            b += Literal;
        b += "</p>\n";
    }
    b += "</main>\n</body>\n</html>\n";
    return b;
}

int makeSite(const QString &root)
{
    // A fixed seed makes every run generate the same words, so timings from separate runs compare
    // the same site.
    QRandomGenerator rng(29);
    int broken = 0;
    for (int f = 0; f < Folders; ++f)
        QDir().mkpath(root + QStringLiteral("/d%1").arg(f, 2, 10, QLatin1Char('0')));
    for (const char *d : {"css", "js", "img"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(d));
    // Any failed open or short write aborts the whole run, so a half-written site is never
    // searched.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    };
    write(root + QStringLiteral("/css/site.css"), "body { margin: 0 }\n");
    write(root + QStringLiteral("/js/site.js"), "var site = 1;\n");
    // A few bytes are written so that the "../img/logo.png" on every page points at a file that
    // exists.
    write(root + QStringLiteral("/img/logo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    QByteArray index =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Site</title></head><body>\n";
    for (int i = 0; i < Pages; ++i) {
        write(root + QLatin1Char('/') + pageName(i), makePage(i, rng, &broken));
        // index.html links to every page, so the site check can reach all 5,000 pages from the
        // root.
        index += "<a href=\"" + pageName(i).toUtf8() + "\">" + QByteArray::number(i) + "</a>\n";
    }
    write(root + QStringLiteral("/index.html"), index + "</body></html>\n");
    return broken;
}

// The workspace has no documents. Every query returns null or an empty list, and every action does
// nothing.
class NoDocuments : public Workspace
{
  public:
    DocumentWindow *activeDocument() const override { return nullptr; }
    QList<DocumentWindow *> documentsByFocus() const override { return {}; }
    DocumentWindow *newDocument() override { return nullptr; }
    DocumentWindow *openDocument(const QString &) override { return nullptr; }
    void saveAll() override {}
    void closeAll() override {}
    void addRecentFile(const QString &) override {}
    QWidget *dialogParent() const override { return nullptr; }
};

// Milliseconds grep takes, its output counted by wc -l (so this process never holds it); the
// number of lines it printed in *lines.
double timeGrep(const QStringList &arguments, qint64 *lines)
{
    QProcess grep;
    QProcess count;
    // grep's output goes straight into wc, and only wc's single count line is read back, so this
    // process never holds grep's output.
    grep.setStandardOutputProcess(&count);
    QElapsedTimer t;
    t.start();
    count.start(QStringLiteral("wc"), {QStringLiteral("-l")});
    grep.start(QStringLiteral("grep"), arguments);
    grep.waitForFinished(-1);
    count.waitForFinished(-1);
    // The time covers both processes, up to the moment wc has counted the last line.
    const double elapsed = BenchKit::ms(t);
    *lines = count.readAllStandardOutput().trimmed().toLongLong();
    return elapsed;
}

struct DockRun {
    double ms = 0;
    int matches = 0;
    int files = 0;
    // The value includes the ticker's own 5 ms interval. A thread that was blocked for 40 ms
    // between two ticks records about 40 ms.
    double longestStall = 0; // the longest the UI thread did not answer, in ms
};

DockRun timeDock(SearchResultsDock &dock, const FindInFilesFields &fields)
{
    DockRun run;
    QElapsedTimer stall;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.longestStall = qMax(run.longestStall, BenchKit::ms(stall));
        stall.restart();
    });
    // An event loop that sleeps between events, as the program's own does: a loop of
    // processEvents() would keep one of the cores the search threads need busy.
    QEventLoop wait;
    // The connection is queued, so quit arrives as an event that exec() processes. This matters if
    // the search finishes inside startSearch(): a direct quit before exec() would be lost, and
    // wait.exec() would never return.
    QObject::connect(&dock, &SearchResultsDock::searchFinished, &wait, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    stall.start();
    ticker.start();
    dock.startSearch(fields);
    wait.exec();
    // Everything found is on show once the list has painted.
    dock.view()->viewport()->repaint();
    run.ms = BenchKit::ms(t);
    ticker.stop();
    run.matches = dock.model()->matchCount();
    run.files = dock.model()->fileCount();
    return run;
}

// The search alone, with no list to fill: what the threads cost.
double timeJob(const FindInFilesFields &fields, int *matches, qint64 *faults)
{
    // The search settings come from the dock's fields, so the results compare with the dock runs
    // of the same search.
    SearchQuery q{fields.text, fields.matchCase, false, fields.regularExpression, std::nullopt};
    FileSearchJob job({fields.folder, fields.patterns, true}, q, {});
    QEventLoop wait;
    // The connection is queued for the same reason as in timeDock: a finish signalled before
    // exec() still ends the loop.
    QObject::connect(&job, &FileSearchJob::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    const qint64 faultsBefore = BenchKit::pageFaults();
    QElapsedTimer t;
    t.start();
    job.start();
    wait.exec();
    const double elapsed = BenchKit::ms(t);
    *faults = BenchKit::pageFaults() - faultsBefore;
    *matches = job.totals().matches;
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    if (qEnvironmentVariableIsEmpty("QUILLMERE_BENCH_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The temporary folder is created even when a folder is named on the command line, and it is
    // removed at exit. A named folder keeps the generated site.
    QTemporaryDir temp;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path() + QStringLiteral("/site");
    QElapsedTimer t;
    t.start();
    const int broken = makeSite(root);
    qint64 bytes = 0;
    // Only the 5,000 pages are counted; index.html and the css, js and img files are left out.
    for (int i = 0; i < Pages; ++i)
        bytes += QFileInfo(root + QLatin1Char('/') + pageName(i)).size();
    std::printf("site: %d pages, %.1f MB, %d broken local links planted (generated in %.0f ms)\n", Pages,
                double(bytes) / 1e6, broken, BenchKit::ms(t));

    NoDocuments workspace;
    SearchResultsDock dock(workspace);
    dock.resize(1000, 400);
    dock.show();
    FindInFilesFields fields;
    fields.folder = root;
    fields.patterns = QStringLiteral("*.htm *.html *.css *.js *.php *.txt");
    // grep is run without -i, so both the dock and grep match case.
    fields.matchCase = true;

    const struct {
        const char *name;
        const char *text;
        bool regex;
        const char *grepMode;
    } searches[] = {{"literal", Literal, false, "-rnF"},
                    {"regex", Expression, true, "-rnE"},
                    {"many", "<p id=\"p", false, "-rnF"}}; // a result on every paragraph's line
    std::printf("\n%-8s %10s %10s %10s %8s %10s %12s\n", "search", "dock ms", "grep ms", "ratio", "files",
                "matches", "grep lines");
    for (const auto &s : searches) {
        fields.text = QString::fromUtf8(s.text);
        fields.regularExpression = s.regex;
        // Best of three, the files in the page cache for both.
        DockRun best;
        double grepBest = 1e18;
        qint64 grepLines = 0;
        for (int round = 0; round < 3; ++round) {
            const DockRun r = timeDock(dock, fields);
            // Round 0 always sets best, because best starts at zero milliseconds and no real run
            // would beat that.
            if (round == 0 || r.ms < best.ms)
                best = r;
            grepBest = qMin(
                grepBest, timeGrep({QLatin1String(s.grepMode), QString::fromUtf8(s.text), root}, &grepLines));
        }
        std::printf("%-8s %10.0f %10.0f %9.2fx %8d %10d %12lld   (longest UI stall %.0f ms)\n", s.name,
                    best.ms, grepBest, best.ms / grepBest, best.files, best.matches, grepLines,
                    best.longestStall);
        int jobMatches = 0;
        double jobBest = 1e18;
        qint64 jobFaults = 0; // of the best run
        for (int round = 0; round < 3; ++round) {
            qint64 faults = 0;
            // jobMatches is overwritten each round, while jobFaults is kept only for the fastest
            // run.
            const double ms = timeJob(fields, &jobMatches, &faults);
            if (ms < jobBest) {
                jobBest = ms;
                jobFaults = faults;
            }
        }
        std::printf("%-8s %10.0f   (the search threads alone, no list: %d matches, %lld page faults)\n", "",
                    jobBest, jobMatches, jobFaults);
    }

    std::printf("memory: %lld MB resident after the searches (the last results still listed)\n",
                BenchKit::residentKiB() / 1024);

    SiteCheckOptions options;
    options.folder = root;
    t.restart();
    const SiteReport report = checkSite(options);
    const double checkMs = BenchKit::ms(t);
    int found = 0;
    for (const SiteProblem &p : report.problems) {
        // These two message forms are the ones counted as broken local links, for comparison with
        // the 150 planted. Any other problem counts only toward the total.
        if (p.message.contains(QLatin1String("does not exist")) ||
            p.message.startsWith(QLatin1String("No anchor")))
            ++found;
    }
    std::printf("\ncheck site: %d pages, %d files in %.1f s; %d broken local links found of %d planted; "
                "%d problems in all, %d external links listed\n",
                report.pages, report.files, checkMs / 1000.0, found, broken, int(report.problems.size()),
                report.externalLinks);

    // Stop half-way through: how long Stop holds the UI thread until the report of the pages
    // checked so far is there.
    SiteCheckRunner runner;
    SiteReport stopped;
    // The report arrives through the finished signal, and stopped stays empty until it is
    // delivered.
    QObject::connect(&runner, &SiteCheckRunner::finished, [&](const SiteReport &r) { stopped = r; });
    runner.start(options);
    QEventLoop wait;
    // Halfway is taken from the duration of the full check just measured.
    QTimer::singleShot(int(checkMs / 2), &wait, &QEventLoop::quit);
    wait.exec();
    t.restart();
    // The time measured is how long stop() holds this thread.
    runner.stop();
    const double stopMs = BenchKit::ms(t);
    std::printf("stop after %.1f s: %.1f ms until the report, %d of %d pages checked, %d problems kept%s\n",
                checkMs / 2000.0, stopMs, stopped.pagesChecked, stopped.pages, int(stopped.problems.size()),
                stopped.cancelled ? "" : " (it had finished)");
    return 0;
}
