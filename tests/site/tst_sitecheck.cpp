/*
 * Tests readPageFacts, which extracts one page's links, anchors and whether it has a title, and
 * checkSite, which walks a folder, reads every page and reports problems by page and line. Pages
 * are built by the page helper, so line numbers in expected messages follow from its fixed header,
 * and rows turns a report into "path:line: message" strings with paths relative to the report's
 * folder. Further cases cover open texts that take the place of files on disk, cancelling before
 * the start, and stopping part-way through the progress callback.
 */
#include "site/sitecheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
                          "charset=\"utf-8\">\n%1</head>\n<body>\n%2\n</body>\n</html>\n")
        .arg(title.isNull() ? QString() : QStringLiteral("<title>%1</title>\n").arg(title), body);
}

void write(const QString &root, const QString &name, const QString &text)
{
    const QString path = root + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A small site with one of every kind of problem.
void writeSite(const QString &root)
{
    write(root, QStringLiteral("index.html"),
          page(QStringLiteral("Home"),
               QStringLiteral("<p><a href=\"about.html#team\">team</a>\n"    // line 8: fine
                              "<a href=\"about.html#board\">board</a>\n"     // 9: no such anchor there
                              "<a href=\"gone.html\">gone</a>\n"             // 10: no such page
                              "<img src=\"pics/logo.png\" alt=\"logo\">\n"   // 11: fine
                              "<img src=\"pics/none.png\" alt=\"none\">\n"   // 12: no such picture
                              "<a href=\"http://example.com/\">out</a>\n"    // 13: external
                              "<a href=\"../outside.html\">up</a>\n"         // 14: leaves the folder
                              "<a href=\"sub/page.htm#top\">sub</a>\n"       // 15: fine
                              "<a href=\"mailto:me@example.com\">mail</a>\n" // 16: not a file
                              "<a href=\"#here\" id=\"here\">here</a></p>\n" // 17: fine
                              "<script src=\"js/none.js\"></script>")));     // 18: no such script
    write(
        root, QStringLiteral("about.html"),
        page(QString(), QStringLiteral("<h2 id=\"team\">Team</h2>\n<p id=\"dup\">a</p>\n<p id=\"dup\">b</p>\n"
                                       "<link rel=\"stylesheet\" href=\"css/none.css\">")));
    // Links back to index.html and the logo, so both count as linked.
    write(root, QStringLiteral("sub/page.htm"),
          page(QStringLiteral("Sub"), QStringLiteral("<p><a href=\"../index.html\">home</a>"
                                                     "<img src=\"../pics/logo.png\" alt=\"\"></p>")));
    write(root, QStringLiteral("orphan.html"), page(QStringLiteral("Alone"), QStringLiteral("<p>alone</p>")));
    write(root, QStringLiteral("pics/logo.png"), QStringLiteral("png"));
    write(root, QStringLiteral("pics/unused.gif"), QStringLiteral("gif"));
    // Counted among the site's files (seven in all) yet never reported as unlinked.
    write(root, QStringLiteral(".htaccess"), QStringLiteral("Options -Indexes"));
}

// "page:line: message" of a report, the paths relative to its folder.
QStringList rows(const SiteReport &r)
{
    QStringList out;
    const QDir dir(r.folder);
    for (const SiteProblem &p : r.problems)
        out << QStringLiteral("%1:%2: %3").arg(dir.relativeFilePath(p.path)).arg(p.line).arg(p.message);
    return out;
}

} // namespace

class TestSiteCheck : public QObject
{
    Q_OBJECT

  private slots:
    // Each row resolves one attribute against the page folder /site/sub: the fragment is split off
    // and percent-decoded, a query is dropped, tag and attribute case and quoting style don't
    // matter, backslashes act as slashes, and a file: address becomes a plain path. http, https
    // and scheme-relative "//" addresses are external with an empty target; only the a element's
    // href is of kind Link.
    void links_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("target"); // relative to the page's folder "/site/sub"
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("isLink");
        QTest::newRow("page") << "<a href=\"page.html\">"
                              << "/site/sub/page.html"
                              << "" << false << true;
        QTest::newRow("up and anchor") << "<A HREF='../a.htm#x%20y'>"
                                       << "/site/a.htm"
                                       << "x y" << false << true;
        QTest::newRow("query dropped") << "<a href=\"f.php?a=1#b\">"
                                       << "/site/sub/f.php"
                                       << "b" << false << true;
        QTest::newRow("picture") << "<img src=pics/a%20b.png>"
                                 << "/site/sub/pics/a b.png"
                                 << "" << false << false;
        QTest::newRow("style sheet") << "<link rel=stylesheet href=\"s.css\">"
                                     << "/site/sub/s.css"
                                     << "" << false << false;
        QTest::newRow("script") << "<script src=\"j.js\"></script>"
                                << "/site/sub/j.js"
                                << "" << false << false;
        QTest::newRow("background") << "<body background=\"bg.gif\">"
                                    << "/site/sub/bg.gif"
                                    << "" << false << false;
        QTest::newRow("backslashes") << "<a href=\"..\\b.htm\">"
                                     << "/site/b.htm"
                                     << "" << false << true;
        QTest::newRow("absolute") << "<a href=\"/srv/x.htm\">"
                                  << "/srv/x.htm"
                                  << "" << false << true;
        QTest::newRow("file address") << "<a href=\"file:///srv/y.htm#z\">"
                                      << "/srv/y.htm"
                                      << "z" << false << true;
        QTest::newRow("http") << "<a href=\"http://example.com/a\">"
                              << ""
                              << "" << true << true;
        QTest::newRow("https, upper case") << "<a href=\"HTTPS://example.com/\">"
                                           << ""
                                           << "" << true << true;
        QTest::newRow("no scheme") << "<script src=\"//cdn.example.com/x.js\"></script>"
                                   << ""
                                   << "" << true << false;
    }
    void links()
    {
        QFETCH(QString, markup);
        QFETCH(QString, target);
        QFETCH(QString, fragment);
        QFETCH(bool, external);
        QFETCH(bool, isLink);
        const PageFacts f = readPageFacts(markup, QStringLiteral("/site/sub"));
        QCOMPARE(f.links.size(), 1);
        const PageLink &l = f.links.first();
        QCOMPARE(l.target, target);
        QCOMPARE(l.fragment, fragment);
        QCOMPARE(l.external, external);
        QCOMPARE(l.kind == PageLink::Kind::Link, isLink);
        // The offset and length must cut out exactly the attribute value as written in the markup,
        // still percent-encoded.
        QCOMPARE(markup.mid(l.offset, l.length), l.value);
    }

    void notLinks()
    {
        // Fragment-only, mailto and javascript targets are not links, and markup inside a comment
        // or script text is not read. Anchors come from name on an a element and id on any
        // element, not name on a p; a title holding only a space does not count.
        const QString text = QStringLiteral(
            "<a href=\"#top\">t</a><a href=\"mailto:a@b\">m</a><a href=\"javascript:go()\">j</a>"
            "<!-- <a href=\"hidden.htm\"> --><script>var s = '<img src=\"x.png\">';</script>"
            "<a name=\"n1\"></a><p id=\"p1\" name=\"not-an-anchor\"><title> </title>");
        const PageFacts f = readPageFacts(text, QStringLiteral("/site"));
        QVERIFY(f.links.isEmpty());
        QCOMPARE(f.anchors, QStringList({"n1", "p1"}));
        QVERIFY(!f.hasTitle);
        QVERIFY(readPageFacts(QStringLiteral("<TITLE>Home</TITLE>"), QString()).hasTitle);
    }

    void wholeSite()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/site");
        writeSite(root);
        SiteCheckOptions options;
        options.folder = root;
        options.threads = 2;
        const SiteReport r = checkSite(options);
        QVERIFY(!r.cancelled);
        // Pages are the four .html and .htm files; files count every file including .htaccess;
        // only the http link is external, the mailto one is not.
        QCOMPARE(r.pages, 4);
        QCOMPARE(r.files, 7);
        QCOMPARE(r.externalLinks, 1);
        const QStringList got = rows(r);
        const QStringList expected{
            "about.html:3: The page has no title.",
            "about.html:9: Anchor \"dup\" is already defined on line 8",
            "about.html:10: \"css/none.css\" does not exist",
            "index.html:9: No anchor \"board\" in about.html.",
            "index.html:10: \"gone.html\" does not exist",
            "index.html:12: \"pics/none.png\" does not exist",
            "index.html:13: External link not checked: http://example.com/",
            "index.html:14: \"../outside.html\" does not exist",
            "index.html:14: \"../outside.html\" leads out of the site's folder.",
            "index.html:18: \"js/none.js\" does not exist",
            "orphan.html:0: No page links to this file.",
            "pics/unused.gif:0: No page links to this file.",
        };
        // Each expected row must appear; got is printed in full when one is missing.
        for (const QString &e : expected)
            QVERIFY2(got.contains(e),
                     qPrintable(e + QStringLiteral("\n  not in:\n") + got.join(QLatin1Char('\n'))));
        // Nothing else of the site's own kinds: the fine links stay quiet.
        for (const QString &g : got) {
            // The reverse check covers only these five kinds of message, so other messages the
            // check may add do not fail the test.
            if (g.contains(QLatin1String("No anchor")) || g.contains(QLatin1String("leads out")) ||
                g.contains(QLatin1String("No page links")) || g.contains(QLatin1String("does not exist")) ||
                g.contains(QLatin1String("no title")))
                QVERIFY2(expected.contains(g), qPrintable(g));
        }
        QCOMPARE(r.orphans, QStringList({root + "/orphan.html", root + "/pics/unused.gif"}));
    }

    // An open page is checked in its current text.
    void openTextsWin()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        write(root, QStringLiteral("index.html"), page(QStringLiteral("Home"), QStringLiteral("<p>x</p>")));
        SiteCheckOptions options;
        options.folder = root;
        options.openTexts.insert(root + QStringLiteral("/index.html"),
                                 page(QString(), QStringLiteral("<a href=\"new.html\">n</a>")));
        const QStringList got = rows(checkSite(options));
        QVERIFY2(got.contains(QStringLiteral("index.html:3: The page has no title.")),
                 qPrintable(got.join(QLatin1Char('\n'))));
        QVERIFY(got.contains(QStringLiteral("index.html:7: \"new.html\" does not exist")));
    }

    void cancelStops()
    {
        QTemporaryDir dir;
        writeSite(dir.path());
        // Set before the call, so no page is checked and not even the unlinked files are reported.
        std::atomic_bool cancel{true};
        SiteCheckOptions options;
        options.folder = dir.path();
        const SiteReport r = checkSite(options, &cancel);
        QVERIFY(r.cancelled);
        QCOMPARE(r.pagesChecked, 0);
        QVERIFY(r.problems.isEmpty());
    }

    // A check stopped after some pages reports those pages' problems and nothing that needs
    // the pages it did not read: no anchor taken for missing, no file taken for unlinked.
    void stoppedCheckReportsThePagesChecked_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::newRow("early") << 10;
        QTest::newRow("at the last page") << 60;
    }

    void stoppedCheckReportsThePagesChecked()
    {
        QFETCH(int, stopAt);
        QTemporaryDir dir;
        const int pages = 60;
        // Sixty untitled pages p00 to p59, each with id "end", a link to the next page's #end (p59
        // wraps to p00) and a link out of the folder, so every page has problems and each anchor
        // it links to lives on another page.
        for (int i = 0; i < pages; ++i)
            write(dir.path(), QStringLiteral("p%1.html").arg(i, 2, 10, QLatin1Char('0')),
                  page(QString(), QStringLiteral("<p id=\"end\"><a href=\"p%1.html#end\">next</a>"
                                                 "<a href=\"../up.html\">up</a></p>")
                                      .arg((i + 1) % pages, 2, 10, QLatin1Char('0'))));
        // The only unlinked file, which a whole check reports, giving pages + 1 entries.
        write(dir.path(), QStringLiteral("unused.png"), QStringLiteral("png"));
        SiteCheckOptions options;
        options.folder = dir.path();
        options.threads = 2;
        std::atomic_bool cancel{false};
        // The progress callback receives the count of pages done; setting the flag from it stops
        // the check.
        const SiteReport r = checkSite(options, &cancel, [&](int done, int) {
            if (done >= stopAt)
                cancel = true;
        });
        QVERIFY(r.cancelled);
        // pages counts every page found even though not all were read.
        QCOMPARE(r.pages, pages);
        // Up to one page past stopAt may finish before the stop takes hold, capped at the page
        // count of 60.
        QVERIFY2(r.pagesChecked >= stopAt && r.pagesChecked <= qMin(stopAt + 1, pages),
                 qPrintable(QString::number(r.pagesChecked)));
        // Unread pages might link to any file, so a stopped check reports no orphans.
        QVERIFY(r.orphans.isEmpty());
        // Each page checked shows what the whole check shows for it; no other page shows any.
        const auto byPage = [](const SiteReport &report) {
            QMap<QString, QStringList> out;
            for (const SiteProblem &p : report.problems)
                out[QFileInfo(p.path).fileName()] << QStringLiteral("%1: %2").arg(p.line).arg(p.message);
            return out;
        };
        const QMap<QString, QStringList> cut = byPage(r);
        const QMap<QString, QStringList> whole = byPage(checkSite(options));
        QCOMPARE(whole.size(), pages + 1);
        // One map entry per checked page and none for the rest: each checked page has at least its
        // missing title, and an unread page must show nothing.
        QCOMPARE(cut.size(), r.pagesChecked);
        for (auto i = cut.cbegin(); i != cut.cend(); ++i) {
            QVERIFY(i.value().contains(QStringLiteral("3: The page has no title.")));
            // Equality with the whole check shows that an anchor on an unread page was not
            // reported missing.
            QCOMPARE(i.value(), whole.value(i.key()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSiteCheck)
#include "tst_sitecheck.moc"
