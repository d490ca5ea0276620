// The tolerant start-tag reader, the attribute patcher and the search for the tag at a caret.
#include "document/starttag.h"
#include "document/tagatcaret.h"

#include <QtTest>

namespace
{

// "name=quoting:value" per attribute, joined by " | "; quoting is N (no value), U, D or S.
QString describe(const StartTag &tag)
{
    QStringList parts;
    for (const TagAttribute &a : tag.attributes) {
        // quoting is used as an index into "NUDS", so its values must run no value, unquoted,
        // double, single from zero.
        const char *q = "NUDS";
        parts << a.name + QLatin1Char('=') + QLatin1Char(q[int(a.quoting)]) + QLatin1Char(':') + a.value;
    }
    return parts.join(QStringLiteral(" | "));
}

// Lower-case names of the elements at which findTagAtCaret stops; others such as B, TR or TD are
// passed over on the way out to an enclosing listed one.
const QSet<QString> &dialogElements()
{
    static const QSet<QString> names = {QStringLiteral("a"),    QStringLiteral("img"),
                                        QStringLiteral("table"), QStringLiteral("body"),
                                        QStringLiteral("select"), QStringLiteral("style")};
    return names;
}

} // namespace

class TestStartTag : public QObject
{
    Q_OBJECT

  private slots:
    void readsEveryQuotingForm_data();
    void readsEveryQuotingForm();
    void reportsWhereTagBreaks_data();
    void reportsWhereTagBreaks();
    void patchesOnlyChangedAttributes_data();
    void patchesOnlyChangedAttributes();
    void findsTagAtCaret_data();
    void findsTagAtCaret();
    void findsEndTag();
};

void TestStartTag::readsEveryQuotingForm_data()
{
    QTest::addColumn<QString>("text"); // the tag starts at the first "<"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("attributes");
    // length counts characters from the < through the closing >; <A HREF="x.html"> is
    // 1+1+1+4+1+1+6+1+1 = 17.
    QTest::addColumn<int>("length");

    QTest::newRow("double quotes") << "<A HREF=\"x.html\">go</A>" << "A" << "HREF=D:x.html" << 17;
    QTest::newRow("single quotes") << "<a href='x.html'>" << "a" << "href=S:x.html" << 17;
    QTest::newRow("unquoted") << "<IMG SRC=a.gif WIDTH=10>" << "IMG" << "SRC=U:a.gif | WIDTH=U:10" << 24;
    QTest::newRow("no value") << "<TD NOWRAP ALIGN=left>" << "TD" << "NOWRAP=N: | ALIGN=U:left" << 22;
    QTest::newRow("no value last") << "<input checked>" << "input" << "checked=N:" << 15;
    // Entities stay as typed in the value and are not decoded.
    QTest::newRow("entities as typed") << "<a title=\"Tom &amp; Jerry&quot;\">" << "a"
                                       << "title=D:Tom &amp; Jerry&quot;" << 33;
    QTest::newRow("line breaks in the tag")
        << "<IMG\r\n  SRC=\"a.gif\"\r\n\tALT='x'\r\n>" << "IMG" << "SRC=D:a.gif | ALT=S:x" << 32;
    // A > inside quotes does not end the tag.
    QTest::newRow("> inside a quoted value") << "<a onclick=\"if (a > b) go()\" href=y>" << "a"
                                             << "onclick=D:if (a > b) go() | href=U:y" << 36;
    QTest::newRow("< inside a quoted value") << "<a onclick=\"x<y\">" << "a" << "onclick=D:x<y" << 17;
    QTest::newRow("blanks around =") << "<TABLE BORDER = \"1\"  WIDTH =80%>" << "TABLE"
                                     << "BORDER=D:1 | WIDTH=U:80%" << 32;
    QTest::newRow("empty values") << "<a href=\"\" name=''>" << "a" << "href=D: | name=S:" << 19;
    QTest::newRow("other quote inside") << "<a title='say \"hi\"' alt=\"it's\">" << "a"
                                        << "title=S:say \"hi\" | alt=D:it's" << 31;
    // With no blank the / is part of the unquoted value; with one, as in the next row, it is left
    // out of the attributes.
    QTest::newRow("self-closing") << "<br clear=all/>" << "br" << "clear=U:all/" << 15;
    QTest::newRow("self-closing with blank") << "<img src=\"a\" />" << "img" << "src=D:a" << 15;
    QTest::newRow("no attributes") << "<BODY>" << "BODY" << "" << 6;
    QTest::newRow("mixed case kept") << "<Img Src=A.GIF>" << "Img" << "Src=U:A.GIF" << 15;
    QTest::newRow("accented value") << "<img alt=\"été\">" << "img" << "alt=D:été" << 15;
    // An apostrophe inside an unquoted value is an ordinary character.
    QTest::newRow("unquoted with quote inside") << "<a href=it's>" << "a" << "href=U:it's" << 13;
    QTest::newRow("repeated attribute") << "<a name=x name=y>" << "a" << "name=U:x | name=U:y" << 17;
    QTest::newRow("dash in name") << "<meta http-equiv=refresh>" << "meta" << "http-equiv=U:refresh" << 25;
    // A value running to the end of the text with no > gives an invalid tag, marked here by an
    // empty name, and the checks stop there.
    QTest::newRow("value at end of text") << "<a href=x" << "" << "" << 0;
}

void TestStartTag::readsEveryQuotingForm()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, attributes);
    QFETCH(int, length);
    // The padding puts the tag at offset 12, the length of "text before ", so every offset checked
    // below must be page-based, not tag-based.
    const QString padded = QStringLiteral("text before ") + text;
    const int offset = 12;
    const StartTag tag = readStartTag(padded, offset);
    QCOMPARE(tag.valid, !name.isEmpty());
    if (!tag.valid)
        return;
    QCOMPARE(tag.name, name);
    QCOMPARE(tag.offset, offset);
    QCOMPARE(tag.length, length);
    QCOMPARE(padded.mid(tag.nameOffset, tag.name.size()), name);
    QCOMPARE(describe(tag), attributes);
    // Every range points at exactly its text in the page.
    for (const TagAttribute &a : tag.attributes) {
        QCOMPARE(padded.mid(a.nameOffset, a.nameLength), a.name);
        QCOMPARE(padded.mid(a.valueOffset, a.valueLength), a.value);
        // Each attribute must start after the element name and end before the tag's end.
        QVERIFY(a.nameOffset > tag.nameOffset && a.end() < tag.end());
    }
}

void TestStartTag::reportsWhereTagBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errorOffset");
    QTest::addColumn<QString>("reason"); // a word of the message

    // An unclosed quote is reported at the quote itself: in <A HREF=" that is offset 8.
    QTest::newRow("unclosed double quote") << "<A HREF=\"x.html>go</A>" << 8 << "quote";
    QTest::newRow("unclosed single quote at end") << "<a href='x" << 8 << "quote";
    // A quoted value that would swallow the next tag is reported at its opening quote, offset 9.
    QTest::newRow("quote runs into the next tag")
        << "<img src=\"a.gif alt=x>\r\n<p class=\"y\">" << 9 << "quote";
    // The stray < is reported at its own place, offset 15 in <IMG SRC=a.gif <P>.
    QTest::newRow("< before >") << "<IMG SRC=a.gif <P>" << 15 << "\"<\"";
    QTest::newRow("< inside unquoted value") << "<a href=x<b>" << 9 << "\"<\"";
    // With no > the error lies at the end of the text, here its length 15.
    QTest::newRow("no > at all") << "<TABLE BORDER=1" << 15 << "\">\"";
    QTest::newRow("= at end") << "<a href=" << 8 << "\">\"";
    // A blank after <, like a /, leaves no element name and is reported at offset 1.
    QTest::newRow("no name") << "< a>" << 1 << "name";
    QTest::newRow("end tag") << "</a>" << 1 << "name";
}

void TestStartTag::reportsWhereTagBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, errorOffset);
    QFETCH(QString, reason);
    const StartTag tag = readStartTag(text, 0);
    QVERIFY(!tag.valid);
    QCOMPARE(tag.errorOffset, errorOffset);
    QVERIFY2(tag.error.contains(reason), qPrintable(tag.error));
    // Even a broken tag's range stays inside the text.
    QVERIFY(tag.end() <= text.size());
}

void TestStartTag::patchesOnlyChangedAttributes_data()
{
    QTest::addColumn<QString>("tag");
    // "NAME=value" sets, "-NAME" removes, "NAME" sets without a value; joined by " | ".
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    // With no changes the tag comes back unchanged, including its double blank and line break.
    QTest::newRow("nothing changed") << "<IMG  src=a.gif\r\n ALT='x' data-x>" << ""
                                     << "<IMG  src=a.gif\r\n ALT='x' data-x>";
    // Names match regardless of case, and setting the value an attribute already has changes
    // nothing.
    QTest::newRow("same value") << "<a href='x'>" << "HREF=x" << "<a href='x'>";
    QTest::newRow("double quoted value") << "<A HREF=\"old.html\" TARGET=\"_top\">" << "HREF=new.html"
                                         << "<A HREF=\"new.html\" TARGET=\"_top\">";
    QTest::newRow("single quotes kept") << "<a href='old'>" << "href=new" << "<a href='new'>";
    // Single quotes are kept unless the new value holds an apostrophe, which switches them to
    // double quotes.
    QTest::newRow("single quotes give way to an apostrophe")
        << "<a title='old'>" << "title=it's" << "<a title=\"it's\">";
    QTest::newRow("unquoted kept") << "<img width=10 height=20>" << "WIDTH=300" << "<img width=300 height=20>";
    QTest::newRow("unquoted gets quotes for a blank") << "<img alt=x>" << "alt=a b" << "<img alt=\"a b\">";
    QTest::newRow("blanks around = kept") << "<TABLE BORDER = \"1\">" << "BORDER=2" << "<TABLE BORDER = \"2\">";
    QTest::newRow("no value gets one") << "<TD NOWRAP>" << "NOWRAP=yes" << "<TD NOWRAP=\"yes\">";
    QTest::newRow("set without value") << "<input checked=\"checked\" name=a>" << "CHECKED"
                                       << "<input checked name=a>";
    // A new attribute's name follows the element name's case, upper after IMG and lower after img,
    // and its value is double quoted.
    QTest::newRow("new attribute upper case") << "<IMG SRC=\"a.gif\">" << "alt=A picture"
                                              << "<IMG SRC=\"a.gif\" ALT=\"A picture\">";
    // The new attribute goes before the trailing line break, which stays in front of the >.
    QTest::newRow("new attribute lower case") << "<img src=a.gif\r\n>" << "ALT=x"
                                              << "<img src=a.gif alt=\"x\"\r\n>";
    QTest::newRow("new before />") << "<hr />" << "WIDTH=50%" << "<hr width=\"50%\" />";
    QTest::newRow("new flag") << "<INPUT TYPE=checkbox>" << "checked" << "<INPUT TYPE=checkbox CHECKED>";
    QTest::newRow("remove middle") << "<A HREF=\"x\" TARGET=\"_top\" CLASS=c>" << "-target"
                                   << "<A HREF=\"x\" CLASS=c>";
    QTest::newRow("remove first") << "<A  HREF=\"x\" NAME=y>" << "-href" << "<A  NAME=y>";
    // Removing the last attribute also removes the blank and line break before it.
    QTest::newRow("remove last") << "<A HREF=\"x\"\r\n   TARGET=_top>" << "-TARGET" << "<A HREF=\"x\">";
    QTest::newRow("remove only") << "<A HREF=\"x\">" << "-href" << "<A>";
    QTest::newRow("remove absent") << "<A HREF=\"x\">" << "-target" << "<A HREF=\"x\">";
    QTest::newRow("several") << "<img src=a width=1 height=2 class=k>" << "-width | height=5 | alt=y"
                             << "<img src=a height=5 class=k alt=\"y\">";
    // Removing b leaves c, which followed b's quote with no blank, set off from x=1 by one blank.
    QTest::newRow("remove before a glued attribute") << "<a x=1 b='x'c=y>" << "-b" << "<a x=1 c=y>";
    // The name b is followed at once by an attribute [r with no value; it gets its value in place,
    // and the new attribute follows it before the />.
    QTest::newRow("set and add at one place") << "<b[r/>" << "[r=v | new=n" << "<b[r=\"v\" new=\"n\"/>";
    QTest::newRow("unknown attributes keep order and case")
        << "<Table Data-X='1' border=0 onClick=\"f()\">" << "border=3"
        << "<Table Data-X='1' border=3 onClick=\"f()\">";
}

void TestStartTag::patchesOnlyChangedAttributes()
{
    QFETCH(QString, tag);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    const StartTag read = readStartTag(tag, 0);
    QVERIFY(read.valid);
    QList<AttributeChange> list;
    for (const QString &c : changes.split(QStringLiteral(" | "), Qt::SkipEmptyParts)) {
        AttributeChange change;
        if (c.startsWith(QLatin1Char('-'))) {
            change.kind = AttributeChange::Kind::Remove;
            change.name = c.mid(1);
        } else if (!c.contains(QLatin1Char('='))) {
            change.kind = AttributeChange::Kind::SetNoValue;
            change.name = c;
        } else {
            // section splits at the first = only, so the value keeps any further = signs.
            change.name = c.section(QLatin1Char('='), 0, 0);
            change.value = c.section(QLatin1Char('='), 1);
        }
        list << change;
    }
    QCOMPARE(patchStartTag(tag, read, list), expected);
    // The same tag inside a page: offsets are the page's.
    const QString page = QStringLiteral("<P>x ") + tag;
    // Reading the tag at offset 5 of a page gives page-based offsets, yet the same result is
    // expected, so the patcher has to take positions relative to the tag's own offset.
    QCOMPARE(patchStartTag(tag, readStartTag(page, 5), list), expected);
}

void TestStartTag::findsTagAtCaret_data()
{
    QTest::addColumn<QString>("text"); // "|" marks the caret
    QTest::addColumn<QString>("found"); // element name, "comment", "broken" or ""

    QTest::newRow("inside start tag") << "<P>a <IMG SR|C=x> b" << "IMG";
    // The caret right after < already counts as inside the tag, while the next row's caret before
    // < does not.
    QTest::newRow("right after <") << "<|a href=x>link</a>" << "a";
    QTest::newRow("before < is outside") << "x|<IMG SRC=x>" << "";
    QTest::newRow("on the >") << "<IMG SRC=x|>" << "IMG";
    // A void element has no content, so a caret after its > is outside it.
    QTest::newRow("after the tag of a void element") << "<IMG SRC=x>| b" << "";
    QTest::newRow("text inside link") << "<a href=x>li|nk</a>" << "a";
    QTest::newRow("text after link") << "<a href=x>link</a> t|ext" << "";
    // B is not in the dialog list, so the search goes on to the enclosing A.
    QTest::newRow("nested without dialog") << "<A HREF=x><B>bo|ld</B></A>" << "A";
    QTest::newRow("cell finds table") << "<table><tr><td>c|ell</td></tr></table>" << "table";
    // A caret in the td tag also gives the table, since td is not in the list.
    QTest::newRow("in td tag finds table") << "<table><tr><t|d>cell</td></tr></table>" << "table";
    QTest::newRow("after table finds body") << "<body><table><tr><td>x</td></tr></table>|</body>" << "body";
    // The inner table is closed before the caret, so the outer table is found.
    QTest::newRow("closed same name nested")
        << "<table><tr><td><table><tr><td>in</td></tr></table> o|ut</td></tr></table>" << "table";
    QTest::newRow("option finds select") << "<select name=s>\r\n<option>o|ne\r\n</select>" << "select";
    QTest::newRow("comment") << "<body><!-- a <a href=x> |note --></body>" << "comment";
    // A tag inside a comment is ignored.
    QTest::newRow("tag in comment skipped") << "<body><!-- <a href=x> --> te|xt" << "body";
    QTest::newRow("> in quoted value") << "<a title=\"a>b\" hr|ef=x>" << "a";
    QTest::newRow("broken tag") << "<body><img src=\"a.gif al|t=x>\r\n<p class=\"y\">" << "broken";
    // A caret past the > of the broken tag is outside it, and the enclosing body is found instead.
    QTest::newRow("text after broken tag") << "<body><img src=\"a.gif alt=x> te|xt\r\n<p class=\"y\">"
                                           << "body";
    // A lone < in text does not start a tag.
    QTest::newRow("less-than in text") << "<body>a < b |c" << "body";
    QTest::newRow("nothing") << "plain |text" << "";
    QTest::newRow("style content") << "<style>\r\nbody { co|lor: red }\r\n</style>" << "style";
    // Comment marks inside a style sheet do not make a comment.
    QTest::newRow("comment marks inside style") << "<style>\r\n<!--\r\nbody { co|lor: red }\r\n-->\r\n</style>" << "style";
    QTest::newRow("inside the end tag") << "<a href=x>text</|a>" << "a";
    QTest::newRow("after the end tag") << "<a href=x>text</a>|" << "";
    QTest::newRow("caret at start") << "|<a href=x>" << "";
    // An element with no end tag encloses a caret at the end of the text.
    QTest::newRow("caret at end") << "<a href=x>text|" << "a";
}

void TestStartTag::findsTagAtCaret()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    // The | is removed before the search, so the caret is the index of the character that followed
    // it.
    const int caret = int(text.indexOf(QLatin1Char('|')));
    text.remove(caret, 1);
    // The predicate decides which enclosing elements stop the search.
    const TagAtCaret at = findTagAtCaret(
        text, caret, [](const StartTag &tag) { return dialogElements().contains(tag.name.toLower()); });
    switch (at.kind) {
    case TagAtCaret::Kind::None:
        QCOMPARE(QString(), found);
        break;
    case TagAtCaret::Kind::Element:
        QCOMPARE(at.tag.name, found);
        QVERIFY(at.tag.valid);
        break;
    case TagAtCaret::Kind::Comment:
        QCOMPARE(QStringLiteral("comment"), found);
        QVERIFY(text.mid(at.commentOffset, at.commentLength).startsWith(QLatin1String("<!--")));
        QVERIFY(text.mid(at.commentOffset, at.commentLength).endsWith(QLatin1String("-->")));
        break;
    case TagAtCaret::Kind::Broken:
        QCOMPARE(QStringLiteral("broken"), found);
        QVERIFY(!at.tag.error.isEmpty());
        break;
    }
}

void TestStartTag::findsEndTag()
{
    // The inner table closes at </TABLE>, the </table> inside the comment is not counted, and
    // </Table> closes the outer one, so matching ignores case and counts nesting.
    const QString text = QStringLiteral("<TABLE><TR><TD><table><tr><td></td></tr></TABLE><!-- </table> --></TD></TR>"
                                        "</Table> after");
    const StartTag outer = readStartTag(text, 0);
    const int end = findEndTag(text, outer.end(), outer.name);
    QCOMPARE(text.mid(end, 8), QStringLiteral("</Table>"));
    // Nothing after the outer end tag closes a table, so the search returns -1.
    QCOMPARE(findEndTag(text, end + 8, QStringLiteral("table")), -1);
}

// Runs without a QApplication; the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_APPLESS_MAIN(TestStartTag)
#include "tst_starttag.moc"
