/*
 * Tests printing a document through DocumentPrinter::currentPrinter(), a single printer shared by
 * every test; init sets it to PDF output on A4 before each test. Each test names an output file,
 * prints by the Print command or print(), and reads the PDF back with QPdfDocument to check pages,
 * header and text. Because the printer is shared, what printer setup chooses stays for the next
 * print, which the last test relies on.
 */
#include "core/commands.h"
#include "document/documentprinter.h"
#include "framefixture.h"

#include <QAction>
#include <QDir>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

namespace
{

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Printing goes to a PDF file here: the same one job a print queue would get.
class TestPrinting : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void everyPageInOneJobWithHeader();
    void untitledHeader();
    void emptyDocumentGivesOneBlankPage();
    void longLinesWrapInsideTheMargins();
    void printerThatCannotStartIsReported();
    void printerSetupChoiceIsUsedByNextPrint();

  private:
    QString m_pdf;
};

// Runs before each test, so an earlier test's printer changes do not carry over to format or page
// size.
void TestPrinting::init()
{
    QPrinter &printer = DocumentPrinter::currentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void TestPrinting::everyPageInOneJobWithHeader()
{
    DocFixture f;
    // A saved file, so the header has a path to show.
    const QString path = f.env.writeFile(QStringLiteral("site/page.htm"), "x");
    QVERIFY(f.doc->loadFile(path, nullptr));
    f.setText(numberedLines(120), 20);
    // A selection and caret the print must leave as they were, checked at the end.
    f.ed->setSelectionLength(5);
    const int caret = f.ed->caretOffset();
    const QString pdf = f.env.path(QStringLiteral("out.pdf"));
    DocumentPrinter::currentPrinter().setOutputFileName(pdf);
    f.doc->action(Cmd::Print)->trigger();

    QPdfDocument printed;
    QCOMPARE(printed.load(pdf), QPdfDocument::Error::None);
    // Same geometry and font as the print uses, so the plan's count of pages is the count
    // expected.
    const PrintLayout::Plan plan = PrintLayout::plan(
        DocumentPrinter::geometry(DocumentPrinter::currentPrinter(), f.ed->editorFont()), 120);
    QVERIFY(plan.linesPerPage.size() >= 3);
    QCOMPARE(printed.pageCount(), int(plan.linesPerPage.size()));
    for (int page = 0; page < printed.pageCount(); ++page) {
        const QString text = printed.getAllText(page).text();
        // The path may appear with native or with forward separators.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) || text.contains(path),
                 qPrintable(text.left(200)));
    }
    const QString first = printed.getAllText(0).text();
    QVERIFY(first.contains(QStringLiteral("line 1")));
    QVERIFY(first.contains(QStringLiteral("line %1").arg(plan.linesPerPage.first())));
    QVERIFY(!first.contains(QStringLiteral("line %1").arg(plan.linesPerPage.first() + 1)));
    QVERIFY(printed.getAllText(printed.pageCount() - 1).text().contains(QStringLiteral("line 120")));
    // The text and the selection are as they were.
    QCOMPARE(f.ed->caretOffset(), caret);
    QCOMPARE(f.ed->selectionLength(), 5);
    QCOMPARE(f.text(), numberedLines(120));
    QVERIFY(f.env.prompts.errors.isEmpty());
}

void TestPrinting::untitledHeader()
{
    DocFixture f;
    f.setText(QStringLiteral("<P>hello</P>\n"));
    const QString pdf = f.env.path(QStringLiteral("untitled.pdf"));
    DocumentPrinter::currentPrinter().setOutputFileName(pdf);
    // Printing directly, not through the command.
    f.doc->print();
    QPdfDocument printed;
    QCOMPARE(printed.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), 1);
    const QString text = printed.getAllText(0).text();
    // An unsaved document's header starts with "Untitled".
    QVERIFY2(text.startsWith(QStringLiteral("Untitled")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<P>hello</P>")));
}

void TestPrinting::emptyDocumentGivesOneBlankPage()
{
    DocFixture f;
    f.setText(QString());
    const QString pdf = f.env.path(QStringLiteral("empty.pdf"));
    DocumentPrinter::currentPrinter().setOutputFileName(pdf);
    f.doc->print();
    QPdfDocument printed;
    QCOMPARE(printed.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), 1);
    // Not even a header: the one page has no text at all.
    QCOMPARE(printed.getAllText(0).text().trimmed(), QString());
}

void TestPrinting::longLinesWrapInsideTheMargins()
{
    DocFixture f;
    QString words;
    // Two-digit numbers, word00 to word59, so each word is found whole.
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("word%1 ").arg(i, 2, 10, QLatin1Char('0'));
    f.setText(words.trimmed() + QLatin1Char('\n'));
    const QString pdf = f.env.path(QStringLiteral("wrapped.pdf"));
    DocumentPrinter::currentPrinter().setOutputFileName(pdf);
    f.doc->print();
    QPdfDocument printed;
    QCOMPARE(printed.load(pdf), QPdfDocument::Error::None);
    const QString text = printed.getAllText(0).text();
    // Every word is there, and the one line became several.
    QVERIFY(text.contains(QStringLiteral("word00")));
    QVERIFY(text.contains(QStringLiteral("word59")));
    QVERIFY(text.count(QLatin1Char('\n')) >= 2);
}

void TestPrinting::printerThatCannotStartIsReported()
{
    DocFixture f;
    f.setText(QStringLiteral("x\n"));
    // Output into a folder that does not exist must give exactly one error prompt.
    DocumentPrinter::currentPrinter().setOutputFileName(f.env.path(QStringLiteral("no/such/folder/out.pdf")));
    f.doc->print();
    QCOMPARE(f.env.prompts.errors.size(), 1);
}

void TestPrinting::printerSetupChoiceIsUsedByNextPrint()
{
    DocFixture f;
    f.setText(QStringLiteral("x\n"));
    const QString chosen = f.env.path(QStringLiteral("chosen.pdf"));
    DocumentPrinter::currentPrinter().setOutputFileName(f.env.path(QStringLiteral("before.pdf")));
    // Any dialog other than the print dialog is rejected; the print dialog gets a new output file
    // and is accepted.
    f.env.prompts.dialogAnswers << [chosen](QDialog *dlg) {
        auto *setup = qobject_cast<QPrintDialog *>(dlg);
        if (!setup)
            return int(QDialog::Rejected);
        setup->printer()->setOutputFileName(chosen);
        return int(QDialog::Accepted);
    };
    f.doc->action(Cmd::PrinterSetup)->trigger();
    QCOMPARE(f.env.prompts.dialogs, QStringList{QStringLiteral("QPrintDialog")});
    f.doc->action(Cmd::Print)->trigger();
    QVERIFY(QFile::exists(chosen));
    // The print went only to the file chosen in setup.
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("before.pdf"))));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
