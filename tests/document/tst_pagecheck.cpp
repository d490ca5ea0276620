/*
 * Tests checkPage, which takes a page's text and a folder (empty for an unsaved page) and returns
 * problems, each with line, column, offset, length, severity and message. initTestCase builds a
 * temporary folder of empty files, a hidden file and a dangling link, and every test resolves the
 * page's references against that folder, so it must exist first. Each data row compares a compact
 * summary of the problems, in order, and then checks that each problem's offset agrees with its
 * line and column. Other tests cover line-end kinds, non-ASCII columns, cancellation, and that
 * checking leaves the folder as it was.
 */
#include "document/pagecheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Problems in a compact form: "line:column E|W message".
static QStringList summary(const QList<PageProblem> &problems)
{
    QStringList out;
    // The order is kept as checkPage returns it, so each row also checks the order of the
    // problems.
    for (const PageProblem &p : problems)
        out << QStringLiteral("%1:%2 %3 %4")
                   .arg(p.line)
                   .arg(p.column)
                   .arg(p.severity == PageProblem::Severity::Error ? QLatin1Char('E') : QLatin1Char('W'))
                   .arg(p.message);
    return out;
}

// A clean page around a body; lines 1-3 are the head, the body starts on line 4.
static QString page(const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>T</title></head>\r\n<body>\r\n") + body +
           QStringLiteral("\r\n</body></html>\r\n");
}

class TestPageCheck : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // Without the folder, no row's references could resolve.
        QVERIFY(m_dir.isValid());
        // The space in "sub dir" lets a row reach it only by decoding %20.
        QDir(m_dir.path()).mkpath(QStringLiteral("pics/sub dir"));
        // Opening for writing creates each file empty; the rows refer to them only by name.
        for (const char *name : {"there.htm", "pics/a.png", "pics/sub dir/b b.gif", "style.css"}) {
            QFile f(m_dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A name starting with a dot, which the row "files as the file system has them" expects to
        // give no problem.
        QFile hidden(m_dir.filePath(QStringLiteral(".hidden.css")));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        // dangling.htm points at nowhere.htm, which is never created, and the row expects
        // dangling.htm to be reported as missing.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere.htm")),
                            m_dir.filePath(QStringLiteral("dangling.htm"))));
    }

    void problems_data()
    {
        QTest::addColumn<QString>("text");
        // When false, an empty folder is passed, as for a page never saved.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("clean page")
            << page(QStringLiteral("<p><a href=\"there.htm\">x</a> <img src=\"pics/a.png\" alt=\"A\"></p>"))
            << true << QStringList();
        // A fragment or query is dropped and %20 decoded before the lookup, and the remote, mail,
        // // and script addresses give nothing. The one warning is at column 106: the first three
        // references take 33, 29 and 43 characters, so the backslashed <img> starts after 105.
        QTest::newRow("existing references in every form")
            << page(QStringLiteral(
                   "<p><a href=\"there.htm#part\">x</a><a href=\"there.htm?q=1\">y</a>"
                   "<img src=\"pics/sub%20dir/b%20b.gif\" alt=\"\"><img src='pics\\a.png' alt=\"\">"
                   "<a href=\"http://example.org/gone.htm\">w</a><a href=\"mailto:a@b.c\">m</a>"
                   "<a href=\"//host/x\">h</a><a href=\"javascript:void(0)\">j</a></p>"))
            << true << QStringList{QStringLiteral("4:106 W <img> converting backslash in URI to slash")};
        QTest::newRow("unclosed element") << page(QStringLiteral("<p><b>bold</p>")) << true
                                          << QStringList{QStringLiteral("4:4 W missing </b> before </p>")};
        // Column 15 is the </i> that follows </b>; both later warnings fall there.
        QTest::newRow("misnested elements")
            << page(QStringLiteral("<p><b><i>x</b></i></p>")) << true
            << QStringList{QStringLiteral("4:7 W replacing unexpected b with </b>"),
                           QStringLiteral("4:15 W inserting implicit <i>"),
                           QStringLiteral("4:15 W trimming empty <i>")};
        QTest::newRow("unknown element")
            << page(QStringLiteral("<p>a<blink2>x</blink2></p>")) << true
            << QStringList{QStringLiteral("4:5 E <blink2> is not recognized!"),
                           QStringLiteral("4:5 W discarding unexpected <blink2>"),
                           QStringLiteral("4:14 W discarding unexpected </blink2>")};
        QTest::newRow("unknown attribute")
            << page(QStringLiteral("<p colour=\"red\">x</p>")) << true
            << QStringList{QStringLiteral("4:1 W <p> proprietary attribute \"colour\"")};
        // An error earlier in the page does not stop the attribute warning on the next line.
        QTest::newRow("unknown attribute after an error")
            << page(QStringLiteral("<foo></foo>\r\n<p colour=\"red\">x</p>")) << true
            << QStringList{QStringLiteral("4:1 E <foo> is not recognized!"),
                           QStringLiteral("4:1 W discarding unexpected <foo>"),
                           QStringLiteral("4:6 W discarding unexpected </foo>"),
                           QStringLiteral("5:1 W <p> proprietary attribute \"colour\"")};
        QTest::newRow("missing required attribute")
            << page(QStringLiteral("<p><img alt=\"x\"></p>")) << true
            << QStringList{QStringLiteral("4:4 W <img> lacks \"src\" attribute")};
        QTest::newRow("bad entity") << page(QStringLiteral("<p>a &nosuch; b</p>")) << true
                                    << QStringList{
                                           QStringLiteral("4:6 W unescaped & or unknown entity \"&nosuch\"")};
        // Same column as the row above: "\t<p>\t" makes & the sixth character, so a tab is not
        // widened to a tab stop.
        QTest::newRow("tab counts as one column")
            << page(QStringLiteral("\t<p>\t&nosuch;</p>")) << true
            << QStringList{QStringLiteral("4:6 W unescaped & or unknown entity \"&nosuch\"")};
        QTest::newRow("missing local files")
            << page(QStringLiteral("<p><a href=\"gone.htm\">x</a>\r\n<img src=\"pics/none.png\" alt=\"\">"
                                   "<a href=\"pics/a.png#x\">ok</a></p>"
                                   "\r\n<table background=\"back.gif\"><tr><td>x</td></tr></table>"))
            << true
            << QStringList{QStringLiteral("4:13 E \"gone.htm\" does not exist"),
                           QStringLiteral("5:11 E \"pics/none.png\" does not exist"),
                           QStringLiteral("6:1 W <table> proprietary attribute \"background\""),
                           QStringLiteral("6:20 E \"back.gif\" does not exist")};
        // A folder with or without a slash and paths through ".." are accepted, while a
        // differently cased name, a file used as a folder and a missing folder are each reported.
        QTest::newRow("files as the file system has them")
            << page(QStringLiteral(
                   "<p><a href=\"pics\">d</a><a href=\"pics/\">d</a><a href=\".hidden.css\">h</a>"
                   "<a href=\"pics/../there.htm\">u</a><a href=\"pics/sub%20dir/../a.png\">u</a>"
                   "\r\n<a href=\"dangling.htm\">b</a><a href=\"THERE.HTM\">c</a>"
                   "<a href=\"there.htm/x\">f</a><a href=\"nodir/x.htm\">n</a></p>"))
            << true
            << QStringList{QStringLiteral("5:10 E \"dangling.htm\" does not exist"),
                           QStringLiteral("5:38 E \"THERE.HTM\" does not exist"),
                           QStringLiteral("5:63 E \"there.htm/x\" does not exist"),
                           QStringLiteral("5:90 E \"nodir/x.htm\" does not exist")};
        // A file: address is checked as a local path.
        QTest::newRow("file address")
            << page(QStringLiteral("<p><a href=\"file:///no/such/quillmere.htm\">x</a></p>")) << true
            << QStringList{QStringLiteral("4:13 E \"file:///no/such/quillmere.htm\" does not exist")};
        // One warning at the first local reference, not one per reference: none.png gets none.
        QTest::newRow("untitled page says so once")
            << page(QStringLiteral("<p><a href=\"gone.htm\">x</a><img src=\"none.png\" alt=\"\"></p>"))
            << false
            << QStringList{QStringLiteral(
                   "4:13 W The page has not been saved yet: its local links and pictures are not checked")};
        QTest::newRow("untitled page without local links")
            << page(QStringLiteral("<p><a href=\"http://a.b/\">x</a></p>")) << false << QStringList();
        // Both name and id make anchors; "#" and "#top" are accepted without one, and "#Here"
        // shows that matching keeps case.
        QTest::newRow("internal links")
            << page(QStringLiteral("<p><a name=\"here\">x</a><span id=\"there\">y</span>\r\n"
                                   "<a href=\"#here\">1</a><a href=\"#there\">2</a><a href=\"#nowhere\">3</a>"
                                   "<a href=\"#\">4</a><a href=\"#top\">5</a><a href=\"#Here\">6</a></p>"))
            << true
            << QStringList{QStringLiteral("5:53 E No anchor \"nowhere\" in this page"),
                           QStringLiteral("5:114 E No anchor \"Here\" in this page")};
        QTest::newRow("name on a form field is no anchor")
            << page(QStringLiteral(
                   "<form action=\"there.htm\"><p><input name=\"q\"><a href=\"#q\">x</a></p></form>"))
            << true << QStringList{QStringLiteral("4:54 E No anchor \"q\" in this page")};
        QTest::newRow("anchor defined twice")
            << page(QStringLiteral(
                   "<p><a name=\"x\" id=\"x\">a</a>\r\n<a name=\"x\">b</a><b id=\"x\">c</b></p>"))
            << true
            << QStringList{QStringLiteral("5:10 W Anchor \"x\" is already defined on line 4"),
                           QStringLiteral("5:25 W Anchor \"x\" is already defined on line 4")};
        // An empty ALT counts as given, so only the first tag, at 4:4, is reported.
        QTest::newRow("img without alt")
            << page(QStringLiteral("<p><img src=\"pics/a.png\"> <IMG SRC=\"pics/a.png\" ALT=\"\"></p>"))
            << true << QStringList{QStringLiteral("4:4 W <IMG> without ALT text")};
        // References inside a comment or a script are not checked.
        QTest::newRow("script and comments are not markup")
            << page(QStringLiteral(
                   "<!-- <img src=\"gone.png\"> -->\r\n<script>var s = '<a href=\"#none\">';</script>"))
            << true << QStringList();
        QTest::newRow("empty text") << QString() << true
                                    << QStringList{QStringLiteral("1:1 W inserting missing 'title' element")};
    }

    void problems()
    {
        QFETCH(QString, text);
        QFETCH(bool, saved);
        QFETCH(QStringList, expected);
        // An unsaved row passes an empty folder.
        const QList<PageProblem> found = checkPage(text, saved ? m_dir.path() : QString());
        QCOMPARE(summary(found), expected);
        // Every problem's offset is its line and column, and it marks text that exists.
        for (const PageProblem &p : found) {
            // Line and column are recomputed from the offset alone: count the '\n' before it, then
            // measure from just past the last one. A CR before the LF stays at the end of the line
            // before.
            const QString before = text.left(p.offset);
            const int line = int(before.count(QLatin1Char('\n'))) + 1;
            const int column = int(p.offset - (before.lastIndexOf(QLatin1Char('\n')) + 1)) + 1;
            QCOMPARE(QStringLiteral("%1:%2").arg(p.line).arg(p.column),
                     QStringLiteral("%1:%2").arg(line).arg(column));
            QVERIFY(p.length >= 1);
            QVERIFY(text.isEmpty() || p.offset + p.length <= text.size());
        }
    }

    void marksCoverTheFaultyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        QTest::newRow("missing file: the value")
            << page(QStringLiteral("<p><a href=\"gone.htm\">x</a></p>")) << "gone.htm";
        QTest::newRow("img: the tag")
            << page(QStringLiteral("<p><img src=\"pics/a.png\"></p>")) << "<img src=\"pics/a.png\">";
        QTest::newRow("tidy: the tag") << page(QStringLiteral("<p><foo>x</p>")) << "<foo>";
        QTest::newRow("tidy: the entity") << page(QStringLiteral("<p>a &nosuch; b</p>")) << "&nosuch;";
    }

    // Only the first problem's mark is compared with the expected text.
    void marksCoverTheFaultyText()
    {
        QFETCH(QString, text);
        QFETCH(QString, marked);
        const QList<PageProblem> found = checkPage(text, m_dir.path());
        QVERIFY(!found.isEmpty());
        QCOMPARE(text.mid(found.first().offset, found.first().length), marked);
    }

    void lineEndsOfEveryKind()
    {
        // CR LF, LF and CR alone all end a line, for Tidy and for the links alike.
        for (const char *eol : {"\r\n", "\n", "\r"}) {
            QString text = page(QStringLiteral("<p>x</p>\r\n<p><a href=\"gone.htm\">x</a> &nosuch;</p>"));
            text.replace(QLatin1String("\r\n"), QLatin1String(eol));
            // Column 29: `<p><a href="gone.htm">x</a> ` is 28 characters.
            QCOMPARE(summary(checkPage(text, m_dir.path())),
                     (QStringList{QStringLiteral("5:13 E \"gone.htm\" does not exist"),
                                  QStringLiteral("5:29 W unescaped & or unknown entity \"&nosuch\"")}));
        }
    }

    void nonAsciiTextKeepsColumns()
    {
        // Each accented letter, the dash and the snowman count as one column, though UTF-8 takes
        // more bytes for them, so & is column 12.
        const QString text = page(QStringLiteral("<p>éàü — ☃ &nosuch;</p>"));
        QCOMPARE(summary(checkPage(text, m_dir.path())),
                 QStringList{QStringLiteral("4:12 W unescaped & or unknown entity \"&nosuch\"")});
    }

    void cancelledCheckStopsEarly()
    {
        // Cancelled before the call, a page that would give problems yields none.
        std::atomic_bool cancel{true};
        QVERIFY(checkPage(page(QStringLiteral("<foo>")), m_dir.path(), &cancel).isEmpty());
    }

    void neverChangesTheFolder()
    {
        // AllEntries with NoDotAndDotDot lists every file and folder except . and .., so a file
        // left behind would show.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        checkPage(page(QStringLiteral("<p><a href=\"gone.htm\">x</a></p>")), m_dir.path());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

  private:
    // Lives for the whole run; QTemporaryDir removes it on destruction by default.
    QTemporaryDir m_dir;
};

// Runs with no application object at all.
QTEST_APPLESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
