/*
 * Checks how editor preferences are read from and written to the settings file data/htmle.dat, and
 * how the dialog run by the frame's Preferences command applies them. The pure tests call
 * Preferences::read, writes and highlightModeWord directly on a test environment. The dialog tests
 * write an ini file into a fixture's environment, queue an answer that acts on the dialog and
 * clicks OK (BitBtn5) or Cancel (BitBtn6), then read the result back through Settings::file or
 * UserOptions. Colour and file prompts take their answers from queues in the fixture, which also
 * records each request for later checks.
 */
#include "core/colors.h"
#include "core/commands.h"
#include "framefixture.h"
#include "preferences/editorpreferences.h"
#include "preferences/preferencesdialog.h"
#include "settings/inifile.h"
#include "settings/settings.h"
#include "settings/useroptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

// Reading and writing the preferences' keys, and the real dialog run from Options, "Preferences...".
class TestPreferences : public QObject
{
    Q_OBJECT
  private slots:
    void readShows_data();
    void readShows();
    void modeWord_data();
    void modeWord();
    void writesEveryKeyInOrder();
    void okWithoutChangesRewritesWhatItShowed();
    void cancelWritesNothing();
    void colourChoiceOnOk_data();
    void colourChoiceOnOk();
    void noneModeThenTickingShowsThePalette();
    void fontSizeMustBeAWholeNumber();
    void okAppliesTheModeToOpenDocuments();
    void browseRefusesAFileThatCannotRun();
    void languageIsStoredBesideTheSettings();
};

void TestPreferences::readShows_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("highlighting");
    QTest::addColumn<bool>("defaultHighlighting");
    QTest::addColumn<QString>("netscape");
    // Expected background of palette entry 0.
    QTest::addColumn<int>("bracketBackground");
    // Expected preview text colour; windowText is the system value as Colors names it.
    QTest::addColumn<int>("previewText");

    const int windowText = Colors::clWindowText;
    // An empty file gives the designed defaults: highlighting on, default mode ticked.
    QTest::newRow("empty file: as designed")
        << QByteArray() << true << true << QString() << 0xFFFFFF << windowText;
    // colorer=none turns both boxes off.
    QTest::newRow("none") << QByteArray("[editeur]\ncolorer=none\n") << false << false << QString()
                          << 0xFFFFFF << windowText;
    // custom keeps highlighting on without the default mode; the stored fcolor 255 becomes the
    // preview text colour.
    QTest::newRow("custom") << QByteArray("[editeur]\ncolorer=custom\nfcolor=255\n") << true << false
                            << QString() << 0xFFFFFF << 255;
    // An unrecognised colorer word reads the same as default.
    QTest::newRow("unknown word") << QByteArray("[editeur]\ncolorer=rainbow\n") << true << true << QString()
                                  << 0xFFFFFF << windowText;
    // A PathExplorer key that is present but empty reads as an empty string.
    QTest::newRow("paths as stored, empty kept")
        << QByteArray("[Navigateurs]\nPathNetscape=/opt/nav/netscape\nPathExplorer=\n") << true << true
        << QStringLiteral("/opt/nav/netscape") << 0xFFFFFF << windowText;
    QTest::newRow("stored bracket bg color") << QByteArray("[customhtml]\nbracket bg color=1193046\n") << true
                                             << true << QString() << 1193046 << windowText;
}

void TestPreferences::readShows()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, highlighting);
    QFETCH(bool, defaultHighlighting);
    QFETCH(QString, netscape);
    QFETCH(int, bracketBackground);
    QFETCH(int, previewText);
    TestEnv env;
    // Settings::file is expected to read this path inside the environment.
    env.writeFile(QStringLiteral("data/htmle.dat"), ini);
    const EditorPreferences v = Preferences::read(Settings::file(), nullptr);
    QCOMPARE(v.highlighting, highlighting);
    QCOMPARE(v.defaultHighlighting, defaultHighlighting);
    QCOMPARE(v.pathNetscape, netscape);
    QCOMPARE(v.pathExplorer, QString());
    QCOMPARE(v.palette[0].background, bracketBackground);
    // No row stores palette[0].bold, so true is its default in every case.
    QCOMPARE(v.palette[0].bold, true);
    QCOMPARE(v.previewText, previewText);
    // textSwatch follows previewText, except that the system window-text value shows as 0 in the
    // swatch; fcolor=255 gives 255 in both.
    QCOMPARE(v.textSwatch, previewText == int(Colors::clWindowText) ? 0 : previewText);
}

void TestPreferences::modeWord_data()
{
    QTest::addColumn<bool>("highlighting");
    QTest::addColumn<bool>("defaultHighlighting");
    QTest::addColumn<QString>("word");
    QTest::newRow("both") << true << true << QStringLiteral("default");
    QTest::newRow("only highlighting") << true << false << QStringLiteral("custom");
    // With highlighting off the word is none whichever way the default box is set.
    QTest::newRow("off, default ticked") << false << true << QStringLiteral("none");
    QTest::newRow("off") << false << false << QStringLiteral("none");
}

void TestPreferences::modeWord()
{
    QFETCH(bool, highlighting);
    QFETCH(bool, defaultHighlighting);
    QFETCH(QString, word);
    QCOMPARE(Preferences::highlightModeWord(highlighting, defaultHighlighting), word);
}

void TestPreferences::writesEveryKeyInOrder()
{
    EditorPreferences v;
    v.palette[7].strike = true;
    v.palette[0].background = 42;
    const QList<SettingWrite> w = Preferences::writes(v);
    // 48 palette writes come first, then seven editor and browser keys.
    QCOMPARE(w.size(), 48 + 7);
    // Write 0 holds the bracket colour's designed value; write 1 takes the background set above.
    QCOMPARE(w.at(0),
             (SettingWrite{QStringLiteral("customhtml"), QStringLiteral("bracket color"), 0x800000}));
    QCOMPARE(w.at(1), (SettingWrite{QStringLiteral("customhtml"), QStringLiteral("bracket bg color"), 42}));
    // The last palette write, index 47, is entry 7's strike, set above.
    QCOMPARE(w.at(47), (SettingWrite{QStringLiteral("customhtml"), QStringLiteral("st strike"), true}));
    QStringList rest;
    for (int i = 48; i < w.size(); ++i)
        rest << w.at(i).section + QLatin1Char('/') + w.at(i).key;
    QCOMPARE(rest,
             (QStringList{QStringLiteral("editeur/name"), QStringLiteral("editeur/size"),
                          QStringLiteral("editeur/fcolor"), QStringLiteral("editeur/color"),
                          QStringLiteral("Navigateurs/PathNetscape"),
                          QStringLiteral("Navigateurs/PathExplorer"), QStringLiteral("editeur/colorer")}));
    // Index 50 is editeur/fcolor, the third of the trailing keys.
    QCOMPARE(w.at(50).value,
             QVariant(int(Colors::clWindowText))); // the preview's colour, not the swatch's black
    // The highlighting mode is written last, after every colour and path.
    QCOMPARE(w.last().value, QVariant(QStringLiteral("default")));
}

namespace
{

// Runs the preferences from the frame; fill acts on the dialog before closeWith is clicked.
void runPreferences(FrameFixture &f, const std::function<void(PreferencesDialog *)> &fill,
                    const char *closeWith)
{
    // The answer is queued before the trigger so that the dialog the command shows takes it;
    // unlike a member helper, this one does not check that the queue was used up.
    const QString close = QLatin1String(closeWith);
    f.env.prompts.dialogAnswers << [fill, close](QDialog *dialog) {
        dialog->show();
        if (fill)
            fill(static_cast<PreferencesDialog *>(dialog));
        if (auto *button = dialog->findChild<QAbstractButton *>(close))
            button->click();
        return dialog->result();
    };
    f.frame->action(QLatin1String(Cmd::Preferences))->trigger();
}

} // namespace

void TestPreferences::okWithoutChangesRewritesWhatItShowed()
{
    FrameFixture f;
    // colorer=rainbow is unknown and comment bold is absent: OK must still write what the dialog
    // showed.
    f.env.writeFile(QStringLiteral("data/htmle.dat"),
                    "[editeur]\nname=Liberation Mono\nsize=13\ncolor=15790320\ncolorer=rainbow\n"
                    "[Navigateurs]\nPathNetscape=/usr/bin/firefox\n[customhtml]\nbracket bg color=1193046\n"
                    "comment italic=1\n");
    EditorPreferences shown;
    // values() snapshots the shown preferences before OK, so each key they produce can be checked
    // in the file.
    runPreferences(
        f, [&](PreferencesDialog *d) { shown = d->values(); }, "BitBtn5");
    const IniFile ini = Settings::file();
    QCOMPARE(shown.fontSize, 13);
    QCOMPARE(shown.fontName, QStringLiteral("Liberation Mono"));
    // Every key the dialog writes now exists, including ones missing from the file before.
    for (const SettingWrite &w : Preferences::writes(shown))
        QVERIFY2(ini.valueExists(w.section, w.key), qPrintable(w.key));
    // The unknown mode word is written back as default.
    QCOMPARE(ini.readString(QStringLiteral("editeur"), QStringLiteral("colorer"), QString()),
             QStringLiteral("default"));
    QCOMPARE(ini.readInteger(QStringLiteral("editeur"), QStringLiteral("size"), 0), 13);
    QCOMPARE(ini.readInteger(QStringLiteral("customhtml"), QStringLiteral("bracket bg color"), 0), 1193046);
    QCOMPARE(ini.readBool(QStringLiteral("customhtml"), QStringLiteral("comment italic"), false), true);
    // Never stored, yet true on reading: the dialog's default was written.
    QCOMPARE(ini.readBool(QStringLiteral("customhtml"), QStringLiteral("comment bold"), false), true);
    // The "x" fallback would come back only if the key were missing; OK writes it empty.
    QCOMPARE(
        ini.readString(QStringLiteral("Navigateurs"), QStringLiteral("PathExplorer"), QStringLiteral("x")),
        QString());
    // The stored bracket background survives a read after the rewrite.
    QCOMPARE(Preferences::read(ini, nullptr).palette[0].background, 1193046);
}

void TestPreferences::cancelWritesNothing()
{
    FrameFixture f;
    const QByteArray stored("[editeur]\ncolorer=custom\n");
    const QString path = f.env.writeFile(QStringLiteral("data/htmle.dat"), stored);
    runPreferences(
        f,
        [](PreferencesDialog *d) {
            d->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);
            d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("/x"));
        },
        "BitBtn6");
    // Cancel after changing a box and a path must leave the file byte for byte as stored.
    QCOMPARE(f.env.readFile(path), stored);
}

void TestPreferences::colourChoiceOnOk_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("swatch");
    // An invalid colour answer makes the colour dialog count as cancelled.
    QTest::addColumn<QColor>("answer"); // invalid: the colour dialog is cancelled
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("written");

    // The test names this stored value windowText; it is kept as a signed integer.
    const int windowText = -2147483640;
    QTest::newRow("text: cancelled keeps the stored system colour")
        << QByteArray("[editeur]\nfcolor=-2147483640\n") << "textfcolor" << QColor() << "fcolor"
        << windowText;
    QTest::newRow("text: cancelled keeps the default system colour")
        << QByteArray("[editeur]\n") << "textfcolor" << QColor() << "fcolor" << windowText;
    QTest::newRow("text: cancelled keeps a stored colour")
        << QByteArray("[editeur]\nfcolor=255\n") << "textfcolor" << QColor() << "fcolor" << 255;
    // QColor(0x11, 0x22, 0x33) is expected in the file as 0x332211.
    QTest::newRow("text: chosen colour is written, red in the lowest byte")
        << QByteArray("[editeur]\nfcolor=-2147483640\n") << "textfcolor" << QColor(0x11, 0x22, 0x33)
        << "fcolor" << 0x332211;
    // The background swatch writes the color key instead of fcolor.
    QTest::newRow("background: cancelled keeps the stored colour")
        << QByteArray("[editeur]\ncolor=-2147483643\n") << "Editbgcolor" << QColor() << "color"
        << -2147483643;
}

void TestPreferences::colourChoiceOnOk()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, swatch);
    QFETCH(QColor, answer);
    QFETCH(QString, key);
    QFETCH(int, written);
    FrameFixture f;
    f.env.writeFile(QStringLiteral("data/htmle.dat"), stored);
    f.env.prompts.colorAnswers << answer;
    runPreferences(
        f, [&](PreferencesDialog *d) { d->findChild<QAbstractButton *>(swatch)->click(); }, "BitBtn5");
    // Each swatch click opens the colour dialog exactly once.
    QCOMPARE(f.env.prompts.colorRequests.size(), 1);
    QCOMPARE(Settings::file().readInteger(QStringLiteral("editeur"), key, 0), written);
}

void TestPreferences::noneModeThenTickingShowsThePalette()
{
    FrameFixture f;
    f.env.writeFile(QStringLiteral("data/htmle.dat"), "[editeur]\ncolorer=none\n");
    // Start values are the opposite of the expected ones, so a lambda that never runs cannot pass.
    bool defaultEnabled = true, tabsBefore = true, tabsAfter = false;
    runPreferences(
        f,
        [&](PreferencesDialog *d) {
            auto *on = d->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
            auto *def = d->findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
            QVERIFY(!on->isChecked() && !def->isChecked());
            defaultEnabled = def->isEnabled();
            // isHidden reports an explicit hide even while a parent is not shown, unlike
            // isVisible.
            tabsBefore = !d->paletteTabs()->isHidden();
            // Ticking the first box with the default box left unticked is expected to show the
            // palette tabs and store custom on OK.
            on->click();
            tabsAfter = !d->paletteTabs()->isHidden();
        },
        "BitBtn5");
    QVERIFY(!defaultEnabled);
    QVERIFY(!tabsBefore);
    QVERIFY(tabsAfter);
    QCOMPARE(Settings::file().readString(QStringLiteral("editeur"), QStringLiteral("colorer"), QString()),
             QStringLiteral("custom"));
}

void TestPreferences::fontSizeMustBeAWholeNumber()
{
    FrameFixture f;
    runPreferences(
        f,
        [&](PreferencesDialog *d) {
            auto *size = d->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
            size->lineEdit()->selectAll();
            // Typed in two steps, so the box holds "12." when OK is clicked.
            QTest::keyClicks(size->lineEdit(), QStringLiteral("12"));
            QTest::keyClicks(size->lineEdit(), QStringLiteral("."));
        },
        "BitBtn5");
    // OK reports exactly one error for the text, yet 12 is what the file ends up storing.
    QCOMPARE(f.env.prompts.errors, QStringList{QStringLiteral("'12.' is not a valid integer value")});
    QCOMPARE(Settings::file().readInteger(QStringLiteral("editeur"), QStringLiteral("size"), 0), 12);
}

void TestPreferences::okAppliesTheModeToOpenDocuments()
{
    FrameFixture f;
    DocumentWindow *doc = f.frame->newDocument();
    // A new document gets a lexer while highlighting is on.
    QVERIFY(doc->editor()->lexer());
    runPreferences(
        f,
        [](PreferencesDialog *d) {
            d->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);
        },
        "BitBtn5");
    // OK with highlighting unticked removes the lexer from the already open window.
    QVERIFY(!doc->editor()->lexer());
}

void TestPreferences::browseRefusesAFileThatCannotRun()
{
    FrameFixture f;
    const QString plain = f.env.writeFile(QStringLiteral("notes.txt"), "text");
    const QString program = f.env.writeFile(QStringLiteral("bin/navigator"), "#!/bin/sh\n");
    // Only the script gets the owner execute bit; the text file stays plain.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    f.env.prompts.openAnswers << plain << program;
    QString afterPlain, afterProgram;
    runPreferences(
        f,
        [&](PreferencesDialog *d) {
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            d->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
            afterPlain = edit->text();
            d->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
            afterProgram = edit->text();
        },
        "BitBtn6");
    // The first Browse answer is refused: the field stays empty and one error names the file.
    QCOMPARE(afterPlain, QString());
    // The second answer can run, so its full path goes into the field.
    QCOMPARE(afterProgram, program);
    QCOMPARE(f.env.prompts.errors.size(), 1);
    QVERIFY(f.env.prompts.errors.first().contains(plain));
    // The open dialog is requested with filter index 0.
    QCOMPARE(f.env.prompts.openRequests.value(0).filterIndex, 0);
}

void TestPreferences::languageIsStoredBesideTheSettings()
{
    FrameFixture f;
    const QString path = f.env.writeFile(QStringLiteral("data/htmle.dat"), "[editeur]\ncolorer=default\n");
    // The language goes through UserOptions, not through htmle.dat.
    UserOptions::write(UserOptions::InterfaceLanguage, QStringLiteral("fr"));
    QString shown;
    // The dialog shows the stored choice; OK stores the new one in the options, not in htmle.dat.
    runPreferences(
        f,
        [&](PreferencesDialog *d) {
            auto *box = d->findChild<QComboBox *>(QStringLiteral("InterfaceLanguage"));
            shown = box->currentText();
            box->setCurrentIndex(box->findData(QStringLiteral("en")));
        },
        "BitBtn5");
    // The stored code "fr" is shown by its display name.
    QCOMPARE(shown, QStringLiteral("Fran\u00e7ais"));
    QCOMPARE(UserOptions::read(UserOptions::InterfaceLanguage), QStringLiteral("en"));
    // The settings file must hold no language key after OK.
    QVERIFY(!f.env.readFile(path).contains("language"));
    // Cancel leaves the choice as it was; an unknown stored value shows as "System".
    UserOptions::write(UserOptions::InterfaceLanguage, QStringLiteral("tlh"));
    runPreferences(
        f,
        [&](PreferencesDialog *d) {
            auto *box = d->findChild<QComboBox *>(QStringLiteral("InterfaceLanguage"));
            // Reads the data rather than the label, so the check does not depend on how System is
            // worded.
            shown = box->currentData().toString();
            box->setCurrentIndex(box->findData(QStringLiteral("fr")));
        },
        "BitBtn6");
    QCOMPARE(shown, QStringLiteral("system"));
    // Cancel keeps the unknown stored value as it was.
    QCOMPARE(UserOptions::read(UserOptions::InterfaceLanguage), QStringLiteral("tlh"));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
