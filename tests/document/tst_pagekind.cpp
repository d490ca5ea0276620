/*
 * Tests pageKind, which tells Html5 pages from Classic by the text at their start. Rows show which
 * doctype spellings count and what may come before one: a byte order mark, blanks and complete
 * comments, but nothing else. Another test shows only the first PageKindWindow characters are
 * read.
 */
#include "document/pagekind.h"

#include <QTest>

// Lets PageKind be a test data column.
Q_DECLARE_METATYPE(PageKind)

// Which pages count as HTML5: the doctype's spellings and what may come before it.
class TestPageKind : public QObject
{
    Q_OBJECT

  private slots:
    void kind_data();
    void kind();
    void doctypePastTheWindow();
};

void TestPageKind::kind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PageKind>("expected");

    const PageKind h5 = PageKind::Html5, cl = PageKind::Classic;
    QTest::newRow("plain") << "<!DOCTYPE html>\r\n<html>" << h5;
    QTest::newRow("lower case") << "<!doctype html><html>" << h5;
    QTest::newRow("mixed case") << "<!DocType HtMl>" << h5;
    QTest::newRow("blanks before >") << "<!DOCTYPE html  \t\r\n>" << h5;
    QTest::newRow("several blanks after DOCTYPE") << "<!DOCTYPE \r\n  html>" << h5;
    // A byte order mark is skipped only as the very first character, as the last row shows.
    QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) + "<!DOCTYPE html>" << h5;
    QTest::newRow("blanks first") << "\r\n  \t<!DOCTYPE html>" << h5;
    QTest::newRow("comments first") << "<!-- a -->\r\n<!--b--><!DOCTYPE html>" << h5;
    QTest::newRow("bom, blanks and a comment")
        << QString(QChar(0xFEFF)) + "  <!-- made by hand -->\n<!doctype html>" << h5;
    QTest::newRow("comment holding a doctype") << "<!-- <!DOCTYPE html> -->" << cl;
    // An unclosed comment swallows the rest, so its doctype is not found.
    QTest::newRow("unclosed comment") << "<!-- <!DOCTYPE html>" << cl;
    QTest::newRow("no doctype") << "<HTML><HEAD>" << cl;
    QTest::newRow("empty") << "" << cl;
    QTest::newRow("html 4 transitional")
        << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">" << cl;
    QTest::newRow("xhtml strict") << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
                                  << cl;
    QTest::newRow("legacy compat") << "<!DOCTYPE html SYSTEM \"about:legacy-compat\">" << cl;
    QTest::newRow("xml declaration first") << "<?xml version=\"1.0\"?><!DOCTYPE html>" << cl;
    QTest::newRow("no blank after DOCTYPE") << "<!DOCTYPEhtml>" << cl;
    QTest::newRow("htmlx") << "<!DOCTYPE htmlx>" << cl;
    QTest::newRow("unfinished") << "<!DOCTYPE html" << cl;
    QTest::newRow("text before") << "x<!DOCTYPE html>" << cl;
    QTest::newRow("bom not first") << " " + QString(QChar(0xFEFF)) + "<!DOCTYPE html>" << cl;
}

void TestPageKind::kind()
{
    QFETCH(QString, text);
    QFETCH(PageKind, expected);
    QCOMPARE(pageKind(text), expected);
}

void TestPageKind::doctypePastTheWindow()
{
    // Only the start of the text is read: a doctype after a very long comment is not found,
    // one that ends just inside the window is.
    const QString doctype = QStringLiteral("<!DOCTYPE html>");
    // The fill alone is PageKindWindow + 7 characters, so the doctype starts past the window.
    const QString fill = QStringLiteral("<!--") + QString(PageKindWindow, QLatin1Char('x')) + QStringLiteral("-->");
    QCOMPARE(pageKind(fill + doctype), PageKind::Classic);
    // The 7 is "<!--" plus "-->", so the fill and doctype together are exactly PageKindWindow, as
    // checked below.
    const QString fits = QStringLiteral("<!--") +
                         QString(PageKindWindow - 7 - int(doctype.size()), QLatin1Char('x')) +
                         QStringLiteral("-->");
    QCOMPARE(fits.size() + doctype.size(), PageKindWindow);
    QCOMPARE(pageKind(fits + doctype), PageKind::Html5);
}

QTEST_APPLESS_MAIN(TestPageKind)
#include "tst_pagekind.moc"
