// Page check on big pages: the whole check beside a plain Tidy parse of the same text.
#include "core/memorypolicy.h"
#include "document/pagecheck.h"
#include "document/tidyreport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace
{
// A page of ordinary paragraphs, links, pictures and anchors, about bytes long.
QString makePage(qsizetype bytes)
{
    QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>Big</title></head>\r\n<body>\r\n");
    for (int i = 0; page.size() < bytes; ++i)
        page +=
            QStringLiteral("<h2 id=\"s%1\">Section %1</h2>\r\n<p>Some <b>bold</b> and <i>italic</i> text, "
                           "<a href=\"#s%1\">a link here</a>, <a href=\"page%1.htm\">a page</a> and "
                           "<img src=\"pic%1.png\" alt=\"picture\">.</p>\r\n")
                .arg(i);
    return page + QStringLiteral("</body></html>\r\n");
}

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    keepFreedMemoryForReuse(); // as the program does at start
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Sizes in MB from the command line (for a profiler run on one size), else 1 and 10.
    QList<int> sizes;
    for (const QString &arg : app.arguments().mid(1))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes = {1, 10};
    for (int mb : std::as_const(sizes)) {
        const QString page = makePage(qsizetype(mb) * 1024 * 1024);
        const QByteArray utf8 = page.toUtf8();
        // The best of five runs of each, taken in turn, so neither the first run's warm-up nor
        // a busy moment of the machine lands on one side only.
        double parse = 1e300, tidyAll = 1e300, check = 1e300;
        QList<PageProblem> markup, all;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            tidyParseOnly(utf8);
            parse = qMin(parse, ms(t));
            t.restart();
            markup = checkMarkup(page);
            tidyAll = qMin(tidyAll, ms(t));
            t.restart();
            all = checkPage(page, dir.path());
            check = qMin(check, ms(t));
        }
        std::printf(
            "%2d MB: plain Tidy parse %8.1f ms | Tidy with its checks %8.1f ms | whole page check %8.1f ms "
            "(%lld problems) | ratio %.2fx\n",
            mb, parse, tidyAll, check, static_cast<long long>(all.size()), check / parse);
        (void)markup;
    }
    return 0;
}
