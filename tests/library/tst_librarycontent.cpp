// The two catalogues against the files the program ships in resources/.
#include "library/appletcatalogue.h"
#include "library/scriptcatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>

namespace
{

// Joins a catalogue path to the resources folder, turning backslashes into forward slashes; e.g.
// "javascripts\misc\x.js" becomes the resources root plus "/javascripts/misc/x.js". Forward
// slashes already in the path pass through unchanged.
QString shipped(const QString &relative)
{
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral(QUILLMERE_RESOURCES "/") + r;
}

// Returns an empty array both for an unreadable file and for an empty one. Callers that test for
// emptiness therefore count a missing file as a failure.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Walks every regular file under the folder, subfolders included. It returns each one relative to
// the resources root with forward slashes, so the set can be compared with catalogue paths once
// their backslashes are replaced.
QSet<QString> filesBelow(const QString &folder)
{
    QSet<QString> files;
    const QDir root(QStringLiteral(QUILLMERE_RESOURCES));
    QDirIterator it(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    return files;
}

} // namespace

class TestLibraryContent : public QObject
{
    Q_OBJECT

  private slots:
    void scriptNumbersAndFilesAreUnique();
    void everyScriptIsShipped_data();
    void everyScriptIsShipped();
    void noScriptFileIsLeftOut();
    void sameLabelsSelectDifferentScripts();
    void everyAppletIsShipped_data();
    void everyAppletIsShipped();
    void noAppletFolderIsLeftOut();
};

void TestLibraryContent::scriptNumbersAndFilesAreUnique()
{
    QSet<int> numbers;
    QSet<QString> paths;
    int scripts = 0;
    for (const ScriptCategory &category : scriptCatalogue()) {
        for (const ScriptEntry &s : category.scripts) {
            // A zero number fails here because scriptPath(0) below is expected to find nothing, so
            // zero cannot also be a real entry.
            QVERIFY2(s.number != 0, s.label);
            QVERIFY2(!numbers.contains(s.number), s.label);
            QVERIFY2(!paths.contains(QLatin1String(s.path)), s.path);
            numbers << s.number;
            paths << QLatin1String(s.path);
            // scriptPath must map each number back to exactly the path text of its entry. Together
            // with the two duplicate checks above, this makes number and path a one-to-one pair.
            QCOMPARE(scriptPath(s.number), QLatin1String(s.path));
            ++scripts;
        }
    }
    // These counts are fixed, 8 categories and 39 scripts, so adding or removing a catalogue entry
    // means changing them here as well.
    QCOMPARE(scriptCatalogue().size(), 8);
    QCOMPARE(scripts, 39);
    QVERIFY(scriptPath(0).isEmpty());
    QVERIFY(scriptPath(3).isEmpty()); // the numbers have gaps
}

// One row per catalogued script, named by its catalogue path and holding the resolved file path.
void TestLibraryContent::everyScriptIsShipped_data()
{
    QTest::addColumn<QString>("path");
    for (const ScriptCategory &category : scriptCatalogue())
        for (const ScriptEntry &s : category.scripts)
            QTest::newRow(s.path) << shipped(QLatin1String(s.path));
}

// A script passes only if its file holds more than whitespace and contains an opening script tag
// in all lower or all upper case. Mixed case such as "<Script" does not match.
void TestLibraryContent::everyScriptIsShipped()
{
    QFETCH(QString, path);
    const QByteArray text = contents(path);
    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(path));
    QVERIFY2(text.contains("<script") || text.contains("<SCRIPT"),
             "a library script comes with its SCRIPT element");
}

// Every .js file under javascripts must be listed in the catalogue, and files with other
// extensions are ignored. The subtraction leaves just the unlisted files, so a failure prints
// their names.
void TestLibraryContent::noScriptFileIsLeftOut()
{
    QSet<QString> listed;
    for (const ScriptCategory &category : scriptCatalogue())
        for (const ScriptEntry &s : category.scripts)
            listed << QString::fromLatin1(s.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QSet<QString> scripts;
    for (const QString &f : filesBelow(QStringLiteral("javascripts")))
        if (f.endsWith(QLatin1String(".js")))
            scripts << f;
    QCOMPARE(scripts.subtract(listed), QSet<QString>());
}

// Each of the two labels must occur exactly twice, and the two files behind it must differ in
// content. Only inequality is checked, so the order that values() returns does not matter.
void TestLibraryContent::sameLabelsSelectDifferentScripts()
{
    QMultiHash<QString, QString> byLabel;
    for (const ScriptCategory &category : scriptCatalogue())
        for (const ScriptEntry &s : category.scripts)
            byLabel.insert(QLatin1String(s.label), QLatin1String(s.path));
    for (const char *label : {"Tic-Tac-Toe", "Search engine"}) {
        const QStringList paths = byLabel.values(QLatin1String(label));
        QCOMPARE(paths.size(), 2);
        QVERIFY2(contents(shipped(paths.at(0))) != contents(shipped(paths.at(1))), label);
    }
}

// Each applet gives one row named after it, with the readme and code paths built by
// appletReadmePath and appletCodePath and then resolved under the resources folder.
void TestLibraryContent::everyAppletIsShipped_data()
{
    QTest::addColumn<QString>("readme");
    QTest::addColumn<QString>("code");
    for (const AppletHeading &heading : appletCatalogue())
        for (const AppletEntry &a : heading.applets)
            QTest::newRow(a.name) << shipped(appletReadmePath(a)) << shipped(appletCodePath(a));
}

void TestLibraryContent::everyAppletIsShipped()
{
    QFETCH(QString, readme);
    QFETCH(QString, code);
    const QByteArray description = contents(readme);
    const QByteArray markup = contents(code);
    QVERIFY2(!description.trimmed().isEmpty(), qPrintable(readme));
    // After trimming, the markup must start with "<APPLET" and end with "</APPLET>", both in upper
    // case. A missing file yields an empty array and fails here.
    QVERIFY2(markup.trimmed().startsWith("<APPLET"), qPrintable(code));
    QVERIFY2(markup.trimmed().endsWith("</APPLET>"), qPrintable(code));
}

void TestLibraryContent::noAppletFolderIsLeftOut()
{
    QSet<QString> listed;
    int applets = 0;
    for (const AppletHeading &heading : appletCatalogue()) {
        for (const AppletEntry &a : heading.applets) {
            // Folder names must be unique, because the loop below identifies an applet by its
            // folder name alone.
            QVERIFY2(!listed.contains(QLatin1String(a.folder)), a.folder);
            listed << QLatin1String(a.folder);
            ++applets;
        }
    }
    QCOMPARE(appletCatalogue().size(), 8);
    QCOMPARE(applets, 19);
    // Every folder that holds an applet's texts is one of the column's.
    const QDir java(shipped(QStringLiteral("java")));
    // Only the direct subfolders of java are examined, and entryList yields bare names. A folder
    // holding a readme.txt or a code.txt must match a catalogue folder name exactly, while folders
    // with neither file are ignored.
    for (const QString &folder : java.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const bool applet = QFile::exists(java.filePath(folder + QLatin1String("/readme.txt"))) ||
                            QFile::exists(java.filePath(folder + QLatin1String("/code.txt")));
        QVERIFY2(!applet || listed.contains(folder), qPrintable(folder));
    }
}

QTEST_APPLESS_MAIN(TestLibraryContent)
#include "tst_librarycontent.moc"
