/*
 * Tests replaceInFileBytes, which applies text edits to a file's raw bytes, and applyEdits, which
 * applies them to a string. Each edit is {start, length, new text}, counted in decoded characters
 * of the unedited text. Success must leave every byte outside the edits as it was; a refusal
 * returns false, sets an error and leaves the output untouched.
 */
#include "site/replacementwriter.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<TextEdit>)

class TestReplacementWriter : public QObject
{
    Q_OBJECT

  private slots:
    // Every byte outside the edits stays as it was: the mark, the breaks, the encoding.
    void bytesOutsideEditsStay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<TextEdit>>("edits");
        QTest::addColumn<QByteArray>("expected");

        // Offsets count characters: "é" is two bytes but one character, so the first "old" starts
        // at 5 and the second, after the line break, at 9.
        QTest::newRow("utf-8, LF") << QByteArray("caf\xC3\xA9 old\nold!\n")
                                   << QList<TextEdit>{{5, 3, "new"}, {9, 3, "n\xC3\xA9w"}}
                                   << QByteArray("caf\xC3\xA9 new\nn\xC3\xA9w!\n");
        // The mark is not counted: o, l, d and CR take 0 to 3, so 4 is the second "old".
        QTest::newRow("utf-8 with mark, CR")
            << QByteArray("\xEF\xBB\xBFold\rold") << QList<TextEdit>{{4, 3, "x"}}
            << QByteArray("\xEF\xBB\xBFold\rx");
        // The new é and € are written as single windows-1252 bytes, € as 0x80, like the rest of
        // the file.
        QTest::newRow("windows-1252 stays so")
            << QByteArray("\xE9t\xE9 old\r\n") << QList<TextEdit>{{4, 3, QStringLiteral("ann\u00e9e \u20ac")}}
            << QByteArray("\xE9t\xE9 ann\xE9"
                          "e \x80\r\n");
        QTest::newRow("ascii file takes utf-8 for a new letter")
            << QByteArray("a old b") << QList<TextEdit>{{2, 3, QStringLiteral("\u03a9")}}
            << QByteArray("a \xCE\xA9 b");
        // Ten bytes are the mark and four two-byte characters; replacing three of them with two
        // leaves eight.
        QTest::newRow("utf-16le with mark")
            << QByteArray("\xFF\xFEo\0l\0d\0\n\0", 10) << QList<TextEdit>{{0, 3, "ab"}}
            << QByteArray("\xFF\xFE"
                          "a\0b\0\n\0",
                          8);
        QTest::newRow("mixed breaks kept")
            << QByteArray("a\r\nb\nc\rold") << QList<TextEdit>{{7, 3, "new"}} << QByteArray("a\r\nb\nc\rnew");
        // All offsets refer to the unedited text: 6 is its end even though the first edit already
        // inserted a character.
        QTest::newRow("delete and insert")
            << QByteArray("abcdef") << QList<TextEdit>{{0, 0, ">"}, {2, 2, ""}, {6, 0, "<"}}
            << QByteArray(">abef<");
        QTest::newRow("no edits") << QByteArray("\xEF\xBB\xBFsame") << QList<TextEdit>{}
                                  << QByteArray("\xEF\xBB\xBFsame");
    }
    void bytesOutsideEditsStay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<TextEdit>, edits);
        QFETCH(QByteArray, expected);
        QByteArray out;
        QString error;
        QVERIFY2(replaceInFileBytes(bytes, edits, &out, &error), qPrintable(error));
        QCOMPARE(out, expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<TextEdit>>("edits");
        // Ω has no windows-1252 byte; 3 + 5 runs past the five bytes; [0,3) and [2,4) share
        // position 2.
        QTest::newRow("does not fit windows-1252")
            << QByteArray("\xE9t\xE9 old") << QList<TextEdit>{{4, 3, QStringLiteral("\u03a9")}};
        QTest::newRow("past the end") << QByteArray("short") << QList<TextEdit>{{3, 5, "x"}};
        QTest::newRow("overlapping") << QByteArray("abcdef") << QList<TextEdit>{{0, 3, "x"}, {2, 2, "y"}};
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<TextEdit>, edits);
        QByteArray out = "untouched";
        QString error;
        QVERIFY(!replaceInFileBytes(bytes, edits, &out, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(out, QByteArray("untouched"));
    }

    void applyEditsToText()
    {
        QCOMPARE(applyEdits(QStringLiteral("one two three"), {{0, 3, "1"}, {8, 5, "3"}}),
                 QStringLiteral("1 two 3"));
    }
};

QTEST_APPLESS_MAIN(TestReplacementWriter)
#include "tst_replacementwriter.moc"
