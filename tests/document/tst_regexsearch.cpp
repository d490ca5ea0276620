/*
 * Table-driven checks of RegexSearch and RegexReplacement on text with CR LF line breaks. Each row
 * builds a search from a pattern, a case flag, a whole-word flag and the separator set. It then
 * asks next for the first hit at or after from, or last for the last hit starting before a bound,
 * and compares start and end in UTF-16 units, with -1 meaning none. Replacement rows take the
 * first hit's match and expand the backslash escapes in the replacement text.
 */
#include "document/regexsearch.h"

#include <QTest>

namespace
{
// The characters that count as word boundaries for whole-word search: space, angle brackets,
// equals, double quote, slash and tab.
const QString Separators = QStringLiteral(" <>=\"/\t");
}

class TestRegexSearch : public QObject
{
    Q_OBJECT

  private slots:
    void next_data();
    void next();
    void last_data();
    void last();
    void invalidExpression_data();
    void invalidExpression();
    void replacement_data();
    void replacement();
    void replacementNamesMissingGroup_data();
    void replacementNamesMissingGroup();
};

void TestRegexSearch::next_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("skipEmpty");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("start"); // -1: none
    QTest::addColumn<int>("end");

    QTest::newRow("first match") << "abc abc" << "b+c" << 0 << false << false << false << 1 << 3;
    // From 2 the "bc" at 1 is passed over, since a hit must start at or after from.
    QTest::newRow("from passes over earlier ones") << "abc abc" << "b+c" << 2 << false << false << false << 5 << 7;
    QTest::newRow("no case by default") << "xABC" << "b" << 0 << false << false << false << 2 << 3;
    QTest::newRow("match case") << "xABC b" << "b" << 0 << false << true << false << 5 << 6;
    // Case folding covers É against é, beyond ASCII.
    QTest::newRow("letters beyond ascii, no case") << "x\u00c9T\u00c9" << "\u00e9t" << 0 << false << false
                                                   << false << 1 << 3;
    // \w+ takes the accented letters, matching "étés" from 2 to 6.
    QTest::newRow("word class, accented") << "- \u00e9t\u00e9s" << "\\w+" << 0 << false << false << false << 2
                                          << 6;
    // Lines: CR LF is one break; "$" before it, "^" after it, never between its characters.
    QTest::newRow("dollar before CR LF") << "ab\r\ncd" << "b$" << 0 << false << false << false << 1 << 2;
    QTest::newRow("caret after CR LF") << "ab\r\ncd" << "^c" << 0 << false << false << false << 4 << 5;
    // From 1, the position at 2 between CR and LF is skipped. The next line start is at 3, after
    // the LF.
    QTest::newRow("empty caret match never inside CR LF") << "a\r\nb" << "^" << 1 << false << false << false
                                                          << 3 << 3;
    QTest::newRow("empty dollar match at the line end") << "ab\r\nc" << "$" << 0 << false << false << false
                                                        << 2 << 2;
    QTest::newRow("dot never takes a break") << "ab\r\ncd" << "b.c" << 0 << false << false << false << -1 << -1;
    QTest::newRow("a break is never matched") << "ab\r\ncd" << "\\r\\n" << 0 << false << false << false << -1
                                              << -1;
    QTest::newRow("lf alone is never matched") << "ab\r\ncd" << "\\n" << 0 << false << false << false << -1 << -1;
    // \s* takes the space at 3 and stops before the CR, giving 2 to 4.
    QTest::newRow("blank class stops at the line end") << "a b \r\nc" << "b\\s*" << 0 << false << false
                                                       << false << 2 << 4;
    // The b at 1 could take the CR as [^q], but the line ends there, so the optional part is
    // dropped and the hit is 1 to 2.
    QTest::newRow("a match over the break gives way to one in the line")
        << "xb\r\nyb" << "b[^q]?" << 0 << false << false << false << 1 << 2;
    // The b at 1 is followed only by the break, and the b at 6 by the end of the text, so nothing
    // matches.
    QTest::newRow("over the break, nothing in the line: next line") << "ab\r\ncab" << "b[^x]" << 0 << false
                                                                    << false << false << -1 << -1;
    QTest::newRow("over the break, later line holds one") << "ab\r\ncbd" << "b[^x]" << 0 << false << false
                                                          << false << 5 << 7;
    // Characters beyond the 16-bit range take two units.
    QTest::newRow("after a pair of surrogates") << "\U0001F600x \U0001F600x"
                                                << "x" << 3 << false << false << false << 6 << 7;
    // a is at 0, the pair at 1 and 2, and b at 3, so the hit spans 1 to 4.
    QTest::newRow("the pair itself") << "a\U0001F600b"
                                     << "\\x{1F600}b" << 0 << false << true << false << 1 << 4;
    // Empty matches.
    QTest::newRow("empty match at from") << "ab" << "x*" << 0 << false << false << false << 0 << 0;
    // skipEmpty passes over the empty match at 0 and takes the empty one at 1.
    QTest::newRow("empty match at from passed over") << "ab" << "x*" << 0 << true << false << false << 1 << 1;
    // skipEmpty only rejects an empty hit at from, so "xx" starting there is kept.
    QTest::newRow("a longer match at from is kept") << "xxb" << "x*" << 0 << true << false << false << 0 << 2;
    QTest::newRow("empty match at the end of the text") << "ab" << "$" << 0 << false << false << false << 2 << 2;
    // Whole word: a separator or a line edge on both sides.
    QTest::newRow("whole word inside <TD>") << "TDX <TD>" << "t." << 0 << false << false << true << 5 << 7;
    QTest::newRow("whole word at line edges") << "ax\r\nTD\r\n" << "td" << 0 << false << false << true << 4 << 6;
    QTest::newRow("whole word, hyphen is no separator") << "TD-X" << "td" << 0 << false << false << true << -1
                                                        << -1;
    // "aab" from 0 is bounded by the text start and a space, so it is accepted.
    QTest::newRow("whole word tries every start") << "aab ab" << "a+b" << 0 << false << false << true << 0 << 3;
    // At 1, "ab" follows x, so the hit moves on to the "ab" at 4.
    QTest::newRow("whole word: a later start") << "xab ab" << "a+b" << 0 << false << false << true << 4 << 6;
    QTest::newRow("lookbehind sees before from") << "ab ab" << "(?<=a)b" << 2 << false << false << false << 4
                                                 << 5;
    // From 1 no line starts again before the text ends, so ^a finds no hit even though an "a" sits
    // at 3.
    QTest::newRow("caret mid-line is no line start") << "ab ab" << "^a" << 1 << false << false << false << -1
                                                     << -1;
}

void TestRegexSearch::next()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, from);
    QFETCH(bool, skipEmpty);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, start);
    QFETCH(int, end);

    const RegexSearch search(pattern, matchCase, wholeWord, Separators);
    QVERIFY2(search.isValid(), qPrintable(search.errorText()));
    const RegexSearch::Hit hit = search.next(text, from, skipEmpty);
    QCOMPARE(int(hit.start), start);
    QCOMPARE(int(hit.end), end);
    // The captured text must equal the span between start and end.
    if (hit.found())
        QCOMPARE(hit.match.captured(0), text.mid(start, end - start));
}

void TestRegexSearch::last_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("last before") << "abc abc abc" << "abc" << 8 << 4 << 7;
    QTest::newRow("must start before") << "abc abc" << "abc" << 4 << 0 << 3;
    // A hit must start before the bound but may end past it: "aa" runs from 1 to 3 with before at
    // 2.
    QTest::newRow("may run past before") << "aaa" << "aa" << 2 << 1 << 3;
    // The last start is chosen, so a+ gives 3 to 4 rather than a longer hit from 0.
    QTest::newRow("overlapping: the last start") << "aaaa" << "a+" << 4 << 3 << 4;
    QTest::newRow("earlier lines") << "abc\r\nx" << "b" << 6 << 1 << 2;
    QTest::newRow("nothing before") << "abc" << "b" << 1 << -1 << -1;
    // Line starts are at 0, 3 and 6, and the last one before 5 is 3.
    QTest::newRow("line start, backward") << "a\r\nb\r\nc" << "^" << 5 << 3 << 3;
}

void TestRegexSearch::last()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, before);
    QFETCH(int, start);
    QFETCH(int, end);

    const RegexSearch search(pattern, false, false, Separators);
    const RegexSearch::Hit hit = search.last(text, before);
    QCOMPARE(int(hit.start), start);
    QCOMPARE(int(hit.end), end);
}

void TestRegexSearch::invalidExpression_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("error"); // how the message begins

    QTest::newRow("open group") << "a(b" << "Invalid regular expression at character 4: ";
    QTest::newRow("unmatched close") << "ab)" << "Invalid regular expression at character 3: ";
    QTest::newRow("open class") << "[ab" << "Invalid regular expression at character 4: ";
    QTest::newRow("nothing to repeat") << "*a" << "Invalid regular expression at character 1: ";
    // Only the prefix is fixed here; the position is not checked.
    QTest::newRow("bad range") << "a{3,1}" << "Invalid regular expression at character ";
    QTest::newRow("valid") << "a(b)c" << "";
}

void TestRegexSearch::invalidExpression()
{
    QFETCH(QString, pattern);
    QFETCH(QString, error);

    const RegexSearch search(pattern, false, false, Separators);
    QCOMPARE(search.isValid(), error.isEmpty());
    if (error.isEmpty())
        QVERIFY(search.errorText().isEmpty());
    else
        QVERIFY2(search.errorText().startsWith(error), qPrintable(search.errorText()));
    if (!error.isEmpty()) {
        // The reason itself follows, and an invalid expression never finds anything.
        QVERIFY(search.errorText().size() > error.size() + 2);
        // The text holds fragments of each pattern, yet an invalid search returns no hit.
        QVERIFY(!search.next(QStringLiteral("a(b ab) [ab *a aaa"), 0).found());
    }
}

void TestRegexSearch::replacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "<b>" << "b" << "strong" << "strong";
    QTest::newRow("groups swapped") << "left=right" << "(\\w+)=(\\w+)" << "\\2=\\1" << "right=left";
    QTest::newRow("whole match") << "td" << "t." << "<\\0>" << "<td>";
    QTest::newRow("unmatched group is empty") << "ab" << "a(x)?b" << "[\\1]" << "[]";
    // \n expands to CR LF and \t to a tab.
    QTest::newRow("line break and tab") << "a" << "a" << "x\\ny\\tz" << "x\r\ny\tz";
    QTest::newRow("escaped backslash") << "a" << "a" << "c:\\\\d" << "c:\\d";
    // A backslash before any other character is dropped, leaving that character.
    QTest::newRow("other escapes stand for themselves") << "a" << "a" << "\\$\\q" << "$q";
    QTest::newRow("trailing backslash kept") << "a" << "a" << "x\\" << "x\\";
    // Only one digit follows the backslash: \10 is group 1, "a", followed by a literal 0.
    QTest::newRow("group then digit") << "ab" << "(a)b" << "\\10" << "a0";
}

void TestRegexSearch::replacement()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, with);
    QFETCH(QString, expected);

    // Case-sensitive and not whole-word. The first hit from 0 supplies the match the replacement
    // is applied to.
    const RegexSearch search(pattern, true, false, Separators);
    const RegexSearch::Hit hit = search.next(text, 0);
    QVERIFY(hit.found());
    const RegexReplacement replacement(with);
    // errorFor is empty when every group the replacement names exists.
    QVERIFY(replacement.errorFor(search.captureCount()).isEmpty());
    QCOMPARE(replacement.apply(hit.match), expected);
}

void TestRegexSearch::replacementNamesMissingGroup_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("error");

    QTest::newRow("one group, uses two")
        << "(a)b" << "\\2\\1" << "The replacement uses \\2, but the expression has no group 2.";
    QTest::newRow("no group") << "ab" << "x\\1" << "The replacement uses \\1, but the expression has no group 1.";
    QTest::newRow("escaped backslash is no group") << "ab" << "\\\\1" << "";
    // \0, the whole match, is always available.
    QTest::newRow("whole match always there") << "ab" << "\\0" << "";
}

void TestRegexSearch::replacementNamesMissingGroup()
{
    QFETCH(QString, pattern);
    QFETCH(QString, with);
    QFETCH(QString, error);

    const RegexSearch search(pattern, true, false, Separators);
    QCOMPARE(RegexReplacement(with).errorFor(search.captureCount()), error);
}

QTEST_APPLESS_MAIN(TestRegexSearch)
#include "tst_regexsearch.moc"
