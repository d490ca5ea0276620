/*
 * Drives TagMatcher over byte buffers built from marked strings. strip removes the marker
 * characters and records where each stood, so one literal gives both the text and the expected
 * offsets. Each test builds a matcher over the stripped UTF-8 bytes and calls one query at a
 * marker offset: matchAt, enclosingElement, placeAt, innermostOpen or endTagFor. It then compares
 * the answer with the other markers. matchAt is also run in reverse, from the partner back to the
 * tag, so a pair must be found the same from either end.
 */
#include "document/tagmatcher.h"

#include <QTest>

// Start and end tags matched over plain text: pairs, void and unclosed elements, comments,
// scripts and style sheets, and the edges of a window cut from a larger text.
class TestTagMatcher : public QObject
{
    Q_OBJECT

    using Result = TagMatcher::Result;

    // Takes the marker characters out of a text and gives where each stood in what is left.
    static QByteArray strip(const QString &marked, const QString &markers, QList<qsizetype> *at)
    {
        QByteArray out;
        *at = QList<qsizetype>(markers.size(), -1);
        // Offsets count UTF-8 bytes of the stripped text, since the scan runs over the encoded
        // form. A marker that never appears keeps the -1 set above, and one that appears twice
        // keeps its last position.
        const QByteArray bytes = marked.toUtf8();
        for (char c : bytes) {
            // Each byte is looked up as a Latin-1 character among the markers. The markers used
            // here are ASCII, so no byte of a multibyte character is taken for one. Example:
            // "|<div>a@</div>" with markers "|@" gives at[0] = 0, at[1] = 6 and the bytes
            // "<div>a</div>".
            const qsizetype k = markers.indexOf(QLatin1Char(c));
            if (k >= 0)
                (*at)[k] = out.size();
            else
                out.append(c);
        }
        return out;
    }

  private slots:
    // "|" is the caret, "@" where the expected partner's "<" stands.
    void matchAt_data()
    {
        // Columns: the marked text, the expected Result as an int, and whether the matcher is told
        // the buffer holds the whole text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("wholeText");

        const int pair = int(Result::Pair), single = int(Result::Single), lone = int(Result::Unmatched),
                  none = int(Result::None), far = int(Result::OutOfReach);
        QTest::newRow("start tag to end tag") << "|<div>a@</div>" << pair << true;
        // The caret sits inside the end tag's name, and the partner is the start tag at offset 0.
        QTest::newRow("end tag back to start tag") << "@<div>a</d|iv>" << pair << true;
        QTest::newRow("caret just after the start tag") << "<b>|x@</b>" << pair << true;
        QTest::newRow("caret inside the name") << "<ta|ble><tr><td>x</td></tr>@</table>" << pair << true;
        QTest::newRow("nested same name, outer") << "|<div><div></div>@</div>" << pair << true;
        QTest::newRow("nested same name, inner") << "<div>|<div>@</div></div>" << pair << true;
        // From the outer end tag the inner pair is stepped over, so the partner is the first start
        // tag, not the second.
        QTest::newRow("nested same name, from the last end") << "@<div><div></div>|</div>" << pair << true;
        QTest::newRow("case differs") << "|<DIV>x@</div>" << pair << true;
        QTest::newRow("quoted > in an attribute") << "|<a title=\"x>y\" href='a>b'>t@</a>" << pair << true;
        QTest::newRow("multi-line start tag") << "|<div\r\n  class=\"a\">\r\nx\r\n@</div>" << pair << true;
        // The <p> and <span> get no end tags before </div>, so they do not take it, and the outer
        // div still pairs.
        QTest::newRow("unclosed inner element skipped") << "|<div><p>a<span>b@</div>" << pair << true;
        QTest::newRow("unclosed inner, backward") << "@<div><p>a<span>b</div|>" << pair << true;
        QTest::newRow("void elements inside") << "|<p>a<br>b<img src=x>c<hr/>@</p>" << pair << true;
        QTest::newRow("void element") << "<b|r>" << single << true;
        QTest::newRow("void element, capitals") << "<IMG SRC=\"a.gif\"|>" << single << true;
        QTest::newRow("self-closed element") << "<x-icon name=a /|>" << single << true;
        QTest::newRow("unclosed element ended by its parent") << "<div>|<span>a</div>" << lone << true;
        // The first li is expected Unmatched because the second <li> ends it, while the next row
        // shows the second li pairing with </li>.
        QTest::newRow("li closed by the next li") << "<ul><l|i>a<li>b</li></ul>" << lone << true;
        QTest::newRow("second li has its end") << "<ul><li>a|<li>b@</li></ul>" << pair << true;
        // A following <div> is expected to end the open p, so the later </p> does not pair with
        // it.
        QTest::newRow("p closed by a block") << "<|p>x<div></div></p>" << lone << true;
        QTest::newRow("stray end tag") << "x</div|>" << lone << true;
        QTest::newRow("end tag of a void element") << "<p>a</br|></p>" << lone << true;
        QTest::newRow("comment opener") << "<!|-- x @-->" << pair << true;
        QTest::newRow("comment closer") << "@<!-- x --|>" << pair << true;
        // A caret in comment text is on no tag, so the <b> there is not read and the result is
        // None.
        QTest::newRow("inside a comment's text") << "<!-- <b|>x</b> -->" << none << true;
        QTest::newRow("tags in a comment are text") << "|<b><!-- </b> -->x@</b>" << pair << true;
        // A comment opener with no closer counts as Unmatched, not None.
        QTest::newRow("unterminated comment") << "<!-|- x <b>" << lone << true;
        // Inside script text the "<b" and the quoted "</div>" are not tags, so the start tag pairs
        // with </script>.
        QTest::newRow("script holds no tags") << "|<script>if (a<b) x='</div>';@</script>" << pair << true;
        QTest::newRow("inside script text") << "<script>a<|b && c>d</script>" << none << true;
        QTest::newRow("end of script") << "@<SCRIPT>x</sc|ript>" << pair << true;
        QTest::newRow("style text skipped") << "|<div><style>p>a{}</style>@</div>" << pair << true;
        QTest::newRow("plain text") << "a |< b" << none << true;
        QTest::newRow("doctype is no element") << "<!DOC|TYPE html>" << none << true;
        QTest::newRow("between tags, not in one") << "<b>x|y</b>" << none << true;
        // This row and the next share a text. With wholeText false a missing partner may lie past
        // the buffer, giving OutOfReach. With true it is Unmatched.
        QTest::newRow("partner beyond the window") << "|<div>abc" << far << false;
        QTest::newRow("no partner in the whole text") << "|<div>abc" << lone << true;
    }
    void matchAt()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(bool, wholeText);
        QList<qsizetype> at;
        const QByteArray bytes = strip(text, QStringLiteral("|@"), &at);
        // The fourth argument tells the matcher whether the buffer holds the whole text, which
        // decides between OutOfReach and Unmatched.
        const TagMatcher matcher(bytes.constData(), bytes.size(), true, wholeText);
        const TagMatcher::Match m = matcher.matchAt(at[0]);
        QCOMPARE(int(m.result), result);
        // For every result but None the tag must contain the caret, both ends included. A caret
        // just after ">" or just before it still counts as on the tag.
        if (result != int(Result::None)) {
            QVERIFY(m.tag.start <= at[0] && at[0] <= m.tag.end);
        }
        // Only Pair rows carry an "@" marker. Elsewhere at[1] stays -1 and is not read.
        if (result == int(Result::Pair)) {
            QCOMPARE(m.partner.start, at[1]);
            // And back again from the partner.
            const TagMatcher::Match back = matcher.matchAt(m.partner.start);
            QCOMPARE(int(back.result), int(Result::Pair));
            // The reverse match must land on the same start offset the forward match began from.
            QCOMPARE(back.partner.start, m.tag.start);
        }
    }

    // "[" "]" the selection, "{" "}" the element expected around it (none when absent).
    void enclosingElement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("text in an element") << "{<div>a[b]c</div>}";
        QTest::newRow("innermost first") << "<div>{<p>[x]</p>}</div>";
        // A selection covering exactly one element yields that element's parent, not the element
        // itself.
        QTest::newRow("a selected element gives its parent") << "{<div>[<p>x</p>]</div>}";
        QTest::newRow("void element before") << "{<p>a<br>[b]</p>}";
        QTest::newRow("closed sibling before") << "{<div><p>a</p>[b]</div>}";
        // The unclosed p does not enclose the selection, so the div is expected.
        QTest::newRow("unclosed p is skipped") << "{<div><p>a[b]</div>}";
        QTest::newRow("selection in a comment") << "{<div><!-- [x] --></div>}";
        QTest::newRow("selection in a script") << "<div>{<script>[x]</script>}</div>";
        // A selection spanning two sibling elements is enclosed by their common parent.
        QTest::newRow("across two elements") << "{<div><b>[x</b><i>y]</i></div>}";
        QTest::newRow("tags in a comment are text") << "{<div><!-- <b> [x] --></div>}";
        QTest::newRow("tags in a script are text") << "<div>{<script>if (a<b) [x]</script>}</div>";
        QTest::newRow("many unclosed paragraphs") << "{<body><p>a<p>b<p>c<p>[d]</body>}";
        // With no braces both expected offsets stay -1, which is what the query must return when
        // nothing encloses the selection.
        QTest::newRow("nothing around") << "a[b]c<br>";
    }
    void enclosingElement()
    {
        QFETCH(QString, text);
        QList<qsizetype> at;
        const QByteArray bytes = strip(text, QStringLiteral("[]{}"), &at);
        const TagMatcher matcher(bytes.constData(), bytes.size());
        // at[0] and at[1] are the selection ends, and at[2] and at[3] the expected range. Example:
        // "{<div>a[b]c</div>}" gives selection 6..7 and range 0..14, the end just past "</div>".
        const TagMatcher::Range r = matcher.enclosingElement(at[0], at[1]);
        QCOMPARE(r.start, at[2]);
        QCOMPARE(r.end, at[3]);
    }

    void placeAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("context");
        const int markup = int(TagMatcher::Context::Markup), comment = int(TagMatcher::Context::Comment),
                  script = int(TagMatcher::Context::Script), style = int(TagMatcher::Context::Style);
        QTest::newRow("plain") << "<p>a|" << markup;
        QTest::newRow("open comment") << "<p><!-- a|" << comment;
        QTest::newRow("closed comment") << "<!-- a --> b|" << markup;
        QTest::newRow("script text") << "<script type=\"text/javascript\">x = 1;|" << script;
        QTest::newRow("after a script") << "<script>x</script>|" << markup;
        // A caret in the script's own start tag is still markup. Script context starts only after
        // that tag is complete.
        QTest::newRow("inside the script start tag") << "<script src=\"a|" << markup;
        // Comment-like text inside a script leaves the context Script, both within it and after
        // it.
        QTest::newRow("old-style hidden script") << "<SCRIPT><!-- x --> y|" << script;
        QTest::newRow("style sheet") << "<style>\r\np { color: red }|" << style;
        // A self-closed script start tag opens no script text.
        QTest::newRow("self-closed script") << "<script src=a/>x|" << markup;
        // Only the exact name script counts, so scripture is ordinary markup.
        QTest::newRow("scripting word in text") << "<p>see <scripture>|" << markup;
    }
    void placeAt()
    {
        QFETCH(QString, text);
        QFETCH(int, context);
        QList<qsizetype> at;
        const QByteArray bytes = strip(text, QStringLiteral("|"), &at);
        QCOMPARE(int(TagMatcher(bytes.constData(), bytes.size()).placeAt(at[0]).context), context);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("text");
        // Expected innermostOpen name and endTagFor text, each empty when there is none.
        QTest::addColumn<QString>("innermost");
        QTest::addColumn<QString>("endTag");
        QTest::newRow("after a start tag") << "<div>|" << "div" << "</div>";
        // The name keeps its case as written, and the end tag copies it.
        QTest::newRow("name as written") << "<UL><LI>|" << "LI" << "</LI>";
        QTest::newRow("with attributes") << "<a href='x>y'>|" << "a" << "</a>";
        // Here innermostOpen still names div while endTagFor is expected empty, so the two queries
        // can differ.
        QTest::newRow("inner one closed") << "<div><p>a</p>|" << "div" << "";
        QTest::newRow("void element") << "<div><br>|" << "div" << "";
        QTest::newRow("self-closed") << "<div><x-a/>|" << "div" << "";
        QTest::newRow("in a comment") << "<div><!-- <b>|" << "" << "";
        // In script text innermostOpen reports script, yet no end tag is offered.
        QTest::newRow("in a script") << "<script>if (a<b>|" << "script" << "";
        // After an element is closed, nothing is open.
        QTest::newRow("end tag typed") << "<div></div>|" << "" << "";
        QTest::newRow("nothing open") << "text|" << "" << "";
    }
    void closing()
    {
        QFETCH(QString, text);
        QFETCH(QString, innermost);
        QFETCH(QString, endTag);
        QList<qsizetype> at;
        const QByteArray bytes = strip(text, QStringLiteral("|"), &at);
        const TagMatcher matcher(bytes.constData(), bytes.size());
        // Both queries take the caret offset, and their results are read as Latin-1.
        QCOMPARE(QString::fromLatin1(matcher.innermostOpen(at[0])), innermost);
        QCOMPARE(QString::fromLatin1(matcher.endTagFor(at[0])), endTag);
    }
};

// No application object is created, and the matcher works on plain buffers.
QTEST_APPLESS_MAIN(TestTagMatcher)
#include "tst_tagmatcher.moc"
