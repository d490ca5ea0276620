/*
 * Checks how UiLanguage picks and installs the language of the windows. resolve weighs the user's
 * choice, the ordered list of desktop languages and the quillmere_<code>.qm files present in a
 * folder, with English as the fallback. install loads the program's translation and Qt's own
 * texts, then reports what current() will return.
 */
#include "core/uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Which language the windows get, from the preference, the user's languages and the
// translations beside the program.
class TestUiLanguage : public QObject
{
    Q_OBJECT
  private slots:
    void resolve_data();
    void resolve();
    void installEnglishWhenNoTranslation();
    void installFrench();
};

// A choice of "system", an empty choice or an unknown one all walk the language list in order. The
// first entry with a translation file wins, and English wins when it comes first, as in "en-US,
// fr". A region's own file is tried before its bare language, so "fr_CA.UTF-8" finds fr_CA. The C
// locale and an empty list give English.
void TestUiLanguage::resolve_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("files"); // translations present
    QTest::addColumn<QString>("expected");
    const QStringList fr{QStringLiteral("fr")};
    QTest::newRow("French desktop") << "system" << QStringList{"fr-FR", "fr"} << fr << "fr";
    QTest::newRow("a region falls back to its language") << "system" << QStringList{"fr-CA"} << fr << "fr";
    QTest::newRow("a region's own file comes first")
        << "system" << QStringList{"fr_CA.UTF-8"} << QStringList{"fr", "fr_CA"} << "fr_CA";
    QTest::newRow("untranslated language: English, not Qt's half")
        << "system" << QStringList{"de-DE", "de"} << fr << "en";
    QTest::newRow("second language of the list") << "system" << QStringList{"de", "fr"} << fr << "fr";
    QTest::newRow("English before French in the list")
        << "system" << QStringList{"en-US", "fr"} << fr << "en";
    QTest::newRow("C locale") << "system" << QStringList{"C"} << fr << "en";
    QTest::newRow("no languages at all") << "system" << QStringList{} << fr << "en";
    QTest::newRow("empty choice is the system's") << "" << QStringList{"fr"} << fr << "fr";
    QTest::newRow("English chosen on a French desktop") << "en" << QStringList{"fr-FR"} << fr << "en";
    QTest::newRow("French chosen on an English desktop") << "fr" << QStringList{"en-US"} << fr << "fr";
    QTest::newRow("French chosen, its file missing") << "fr" << QStringList{"de"} << QStringList{} << "en";
    QTest::newRow("unknown choice counts as the system's") << "tlh" << QStringList{"fr"} << fr << "fr";
}

void TestUiLanguage::resolve()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString &code : files) {
        // The files are left empty: for these rows only their names matter.
        QFile f(dir.filePath(QStringLiteral("quillmere_%1.qm").arg(code)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(UiLanguage::resolve(choice, dir.path(), uiLanguages), expected);
}

void TestUiLanguage::installEnglishWhenNoTranslation()
{
    QTemporaryDir empty;
    // With no translation file present, install settles on English, records it as current and
    // leaves source texts untranslated.
    QCOMPARE(UiLanguage::install(QStringLiteral("fr"), empty.path()), QStringLiteral("en"));
    QCOMPARE(UiLanguage::current(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("MainFrame", "Insert"), QStringLiteral("Insert"));
}

void TestUiLanguage::installFrench()
{
    // QUILLMERE_BUILD_DIR names the folder holding the built translations, where quillmere_fr is
    // expected to be found.
    QCOMPARE(UiLanguage::install(QStringLiteral("fr"), QStringLiteral(QUILLMERE_BUILD_DIR)),
             QStringLiteral("fr"));
    QCOMPARE(UiLanguage::current(), QStringLiteral("fr"));
    QCOMPARE(UiLanguage::nativeName(UiLanguage::current()), QStringLiteral("Fran\u00e7ais"));
    QCOMPARE(QCoreApplication::translate("MainFrame", "Insert"), QStringLiteral("Insertion"));
    // Qt's own texts in the same language.
    QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:").startsWith(QStringLiteral("Voir dans")));
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
