// Read + unchanged OK over a corpus of pages in many styles: every link, picture and table start
// tag opened in its dialog through "Edit tag" and confirmed as it opened must leave the page
// byte for byte. Prints the number of tags and of differences.
#include "core/commands.h"
#include "dialogfixture.h"
#include "document/documentwindow.h"
#include "document/sourceeditor.h"
#include "document/starttag.h"

#include <QDir>
#include <QFile>

class TestTagEditCorpus : public QObject
{
    Q_OBJECT

  private slots:
    void unchangedOkKeepsEveryTag_data();
    void unchangedOkKeepsEveryTag();
};

void TestTagEditCorpus::unchangedOkKeepsEveryTag_data()
{
    QTest::addColumn<QString>("path");
    // Each *.html file in the TAGEDIT_PAGES folder becomes one row, named after the file and taken
    // in name order.
    const QDir pages(QStringLiteral(TAGEDIT_PAGES));
    for (const QString &name : pages.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << pages.filePath(name);
}

void TestTagEditCorpus::unchangedOkKeepsEveryTag()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString page = QString::fromUtf8(bytes);

    DialogFixture f;
    f.ed->loadUtf8(bytes);
    // Clearing the modified flag means a later hasUnsavedChanges() reflects only what the dialog
    // did.
    f.ed->setModified(false);
    // Loading must keep the page exactly, or every later comparison would fail.
    QCOMPARE(f.rawText(), page);

    int tags = 0, differences = 0, notOpened = 0;
    QStringList firstDifferences;
    // Scans every "<". A comment is skipped by moving p to its "-->", so the next search starts
    // past it. An unclosed comment ends the scan.
    for (qsizetype p = page.indexOf(QLatin1Char('<')); p >= 0; p = page.indexOf(QLatin1Char('<'), p + 1)) {
        if (QStringView(page).mid(p).startsWith(QLatin1String("<!--"))) {
            p = page.indexOf(QLatin1String("-->"), p);
            if (p < 0)
                break;
            continue;
        }
        const StartTag tag = readStartTag(page, int(p));
        if (!tag.valid)
            continue;
        const QString name = tag.name.toLower();
        if (name != QLatin1String("a") && name != QLatin1String("img") && name != QLatin1String("table"))
            continue;
        ++tags;
        // The caret is put one past "<", inside the tag that Edit tag should pick up.
        f.ed->setCaretOffset(tag.offset + 1);
        const int opened = int(f.prompts.dialogs.size());
        f.prompts.dialogAnswers << DialogDriver::answer(nullptr);
        f.doc->action(Cmd::EditTag)->trigger();
        if (f.prompts.dialogs.size() != opened + 1) {
            ++notOpened;
            // No dialog opened, so the unused answer is dropped; otherwise it would answer the
            // next tag's dialog.
            f.prompts.dialogAnswers.clear();
        }
        if (f.rawText() != page || f.ed->hasUnsavedChanges()) {
            ++differences;
            if (firstDifferences.size() < 5)
                firstDifferences << page.mid(tag.offset, tag.length);
            // The page is reloaded after a difference, so each later tag is checked against the
            // unchanged page.
            f.ed->loadUtf8(bytes);
            f.ed->setModified(false);
        }
    }
    qInfo("%s: %d tags, %d differences, %d not opened", qPrintable(QFileInfo(path).fileName()), tags,
          differences, notOpened);
    QVERIFY2(differences == 0, qPrintable(firstDifferences.join(QLatin1Char('\n'))));
    QCOMPARE(notOpened, 0);
    QVERIFY(tags > 0);
}

QTEST_MAIN(TestTagEditCorpus)
#include "tst_tageditcorpus.moc"
