/*
 * Checks that listFragment turns each ListFields value into exact list markup: list_data pairs a
 * field set with its expected text, and list compares the two verbatim, CRLF line ends and
 * two-space item indents included.
 */
#include "dialogs/listfragment.h"

#include <QTest>

// Lets ListFields serve as a column type in the QTest data table.
Q_DECLARE_METATYPE(ListFields)

class TestListFragment : public QObject
{
    Q_OBJECT
  private slots:
    void list_data();
    void list();
};

void TestListFragment::list_data()
{
    using Kind = ListFields::Kind;
    QTest::addColumn<ListFields>("fields");
    QTest::addColumn<QString>("fragment");

    // A default-constructed ListFields gives the bulleted kind with one item.
    QTest::newRow("defaults: bullet, one item, final break") << ListFields{} << "<UL>\r\n  <LI>\r\n</UL>\r\n";
    QTest::newRow("numbers, two") << ListFields{Kind::Numbers, 2} << "<OL>\r\n  <LI>\r\n  <LI>\r\n</OL>\r\n";
    QTest::newRow("letters, three") << ListFields{Kind::Letters, 3}
                                    << "<OL TYPE=A>\r\n  <LI>\r\n  <LI>\r\n  <LI>\r\n</OL>\r\n";
    QTest::newRow("roman, one") << ListFields{Kind::Roman, 1} << "<OL TYPE=I>\r\n  <LI>\r\n</OL>\r\n";
    const QString item = QString::fromUtf8("  <DT>\xc3\x89l\xc3\xa9ment<DD>Description\r\n");
    // Each definition item is the same DT/DD line, so the expected text is the DL pair wrapped
    // around that line repeated count times.
    QTest::newRow("tree, two") << ListFields{Kind::Definition, 2} << "<DL>\r\n" + item + item + "</DL>\r\n";
}

void TestListFragment::list()
{
    QFETCH(ListFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(listFragment(fields), fragment);
}

QTEST_APPLESS_MAIN(TestListFragment)
#include "tst_listfragment.moc"
