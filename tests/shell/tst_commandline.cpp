/*
 * Tests planCommandLine, which turns the argument list and an existence predicate into a plan: an
 * action, the files with their line numbers, a new-instance flag and an error text. plan walks a
 * table of rows grouped as plain files, line numbers, options, toolkit options, the historical
 * -edit switch and "--". Each row names the paths the predicate reports as existing, so no row
 * depends on the disk. programAnswersWithoutDisplay runs the built program in a child process with
 * no display and a chosen LANGUAGE. It checks the exit code and what the program writes to
 * standard output and standard error.
 */
#include "shell/commandline.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

// Needed so Action can be a test column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CommandLinePlan::Action)

namespace
{

// "path@line" for each file, so that a row reads as one line.
QStringList described(const QList<FileToOpen> &files)
{
    QStringList out;
    for (const FileToOpen &f : files)
        out << QStringLiteral("%1@%2").arg(f.path).arg(f.line);
    return out;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    void plan_data();
    void plan();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
};

void TestCommandLine::plan_data()
{
    using A = CommandLinePlan::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("existing"); // files exists() knows
    QTest::addColumn<A>("action");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("newInstance");
    QTest::addColumn<QString>("error");

    const QStringList none;
    // No arguments is a plain start with nothing to open, not an error.
    QTest::newRow("nothing") << none << none << A::Start << none << false << "";
    QTest::newRow("one file") << QStringList{"a.html"} << none << A::Start << QStringList{"a.html@0"} << false << "";
    QTest::newRow("files in order") << QStringList{"a.html", "dir/b.htm", "/abs/c.html"} << none << A::Start
                                    << QStringList{"a.html@0", "dir/b.htm@0", "/abs/c.html@0"} << false << "";
    // An empty argument is dropped rather than opened as an empty path.
    QTest::newRow("empty argument skipped") << QStringList{"", "a.html"} << none << A::Start
                                            << QStringList{"a.html@0"} << false << "";

    // Lines: "+N" for the next file, ":N" after a name, unless the argument is itself a file.
    QTest::newRow("+N") << QStringList{"+12", "a.html"} << none << A::Start << QStringList{"a.html@12"} << false
                        << "";
    // A pending +N is used up by the first file after it, so b.html gets 0.
    QTest::newRow("+N only for the next file") << QStringList{"+3", "a.html", "b.html"} << none << A::Start
                                               << QStringList{"a.html@3", "b.html@0"} << false << "";
    // A later +N replaces the pending one rather than adding to it: the file gets 4, not 7.
    QTest::newRow("later +N wins") << QStringList{"+3", "+4", "a.html"} << none << A::Start
                                   << QStringList{"a.html@4"} << false << "";
    QTest::newRow(":N") << QStringList{"a.html:7"} << none << A::Start << QStringList{"a.html@7"} << false << "";
    QTest::newRow(":N after a colon in the folder") << QStringList{"/x:y/a.html:5"} << none << A::Start
                                                    << QStringList{"/x:y/a.html@5"} << false << "";
    // When the predicate says the whole argument exists, it is taken as the name with no line; the
    // same holds for "+3" below.
    QTest::newRow("file named a.html:7") << QStringList{"a.html:7"} << QStringList{"a.html:7"} << A::Start
                                         << QStringList{"a.html:7@0"} << false << "";
    QTest::newRow("file named +3") << QStringList{"+3"} << QStringList{"+3"} << A::Start << QStringList{"+3@0"}
                                   << false << "";
    // "+x" has no digits, so it is a file name and leaves no line pending for a.html.
    QTest::newRow("+ without digits is a name") << QStringList{"+x", "a.html"} << none << A::Start
                                                << QStringList{"+x@0", "a.html@0"} << false << "";
    // ":0", ":12x" and a bare trailing ":" give no line, and the argument stays whole as the path.
    QTest::newRow(":0 is no line") << QStringList{"a.html:0"} << none << A::Start << QStringList{"a.html:0@0"}
                                   << false << "";
    QTest::newRow(": and letters is no line") << QStringList{"a.html:12x", "b.html:"} << none << A::Start
                                              << QStringList{"a.html:12x@0", "b.html:@0"} << false << "";
    // 99999999999999999999 is larger than INT_MAX (2147483647), so the line is clamped to INT_MAX.
    QTest::newRow("huge line means the last") << QStringList{"+99999999999999999999", "a.html"} << none
                                              << A::Start << QStringList{QStringLiteral("a.html@%1").arg(INT_MAX)}
                                              << false << "";
    // A trailing +N fails the whole plan, and the files named before it are dropped too.
    QTest::newRow("+N with no file") << QStringList{"a.html", "+3"} << none << A::Fail << none << false
                                     << "No file follows the line number '+3'.";

    // Options.
    QTest::newRow("--help") << QStringList{"--help"} << none << A::ShowHelp << none << false << "";
    // Help wins over files given before it and leaves the file list empty.
    QTest::newRow("-h among files") << QStringList{"a.html", "-h"} << none << A::ShowHelp << none << false << "";
    // "-?" is an unknown option here.
    QTest::newRow("-? is Windows' help") << QStringList{"-?"} << none << A::Fail << none << false
                                          << "Unknown option '-?'.";
    QTest::newRow("no --help-all") << QStringList{"--help-all"} << none << A::Fail << none << false
                                   << "Unknown option '--help-all'.";
    QTest::newRow("--version") << QStringList{"--version"} << none << A::ShowVersion << none << false << "";
    QTest::newRow("-v") << QStringList{"-v"} << none << A::ShowVersion << none << false << "";
    // Help wins over version whatever their order.
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << none << A::ShowHelp << none
                                            << false << "";
    QTest::newRow("--new-instance") << QStringList{"--new-instance", "a.html"} << none << A::Start
                                    << QStringList{"a.html@0"} << true << "";
    // --new-instance counts wherever it stands.
    QTest::newRow("--new-instance after a file") << QStringList{"a.html", "--new-instance"} << none << A::Start
                                                 << QStringList{"a.html@0"} << true << "";
    QTest::newRow("unknown long option") << QStringList{"a.html", "--bogus"} << none << A::Fail << none << false
                                         << "Unknown option '--bogus'.";
    // The reported name stops at the '='.
    QTest::newRow("unknown option with a value") << QStringList{"--bogus=3"} << none << A::Fail << none << false
                                                 << "Unknown option '--bogus'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << none << A::Fail << none << false
                                          << "Unknown option '-x'.";
    QTest::newRow("--edit is no switch") << QStringList{"a.html", "--edit"} << none << A::Fail << none << false
                                         << "Unknown option '--edit'.";
    // A value after a flag gets its own message, not the unknown-option one.
    QTest::newRow("value given to a flag") << QStringList{"--new-instance=yes"} << none << A::Fail << none << false
                                           << "Unexpected value after '--new-instance'.";

    // The toolkit's own options are left to it.
    QTest::newRow("-platform name") << QStringList{"-platform", "xcb", "a.html"} << none << A::Start
                                    << QStringList{"a.html@0"} << false << "";
    // The toolkit options are skipped along with their values ("xcb" after -platform), so neither
    // is opened as a file.
    QTest::newRow("--style=x and -reverse") << QStringList{"--style=fusion", "-reverse", "a.html"} << none
                                            << A::Start << QStringList{"a.html@0"} << false << "";

    // The historical switch: the first argument, whatever it is; the rest but --new-instance ignored.
    QTest::newRow("file -EDIT") << QStringList{"page.html", "-EDIT"} << none << A::Start
                                << QStringList{"page.html@0"} << false << "";
    // The switch matches in any case; from the second argument on it keeps only the first argument
    // as the file.
    QTest::newRow("file -edit") << QStringList{"page.html", "-edit"} << none << A::Start
                                << QStringList{"page.html@0"} << false << "";
    // Arguments after the switch are ignored.
    QTest::newRow("switch in the middle") << QStringList{"page.html", "-eDiT", "other.html"} << none << A::Start
                                          << QStringList{"page.html@0"} << false << "";
    // As the first argument, "-Edit" is itself the file to open.
    QTest::newRow("switch first opens the switch") << QStringList{"-Edit", "page.html"} << none << A::Start
                                                   << QStringList{"-Edit@0"} << false << "";
    // Under the switch the first argument is not split at its colon, and +N, unknown options and
    // --help are all ignored.
    QTest::newRow("no lines nor errors there") << QStringList{"page.html:4", "+2", "--bogus", "-EDIT", "--help"}
                                               << none << A::Start << QStringList{"page.html:4@0"} << false << "";
    // --new-instance is still honoured under the switch.
    QTest::newRow("--new-instance there") << QStringList{"page.html", "-EDIT", "--new-instance"} << none
                                          << A::Start << QStringList{"page.html@0"} << true << "";
    // Toolkit options before the file do not count as the first argument.
    QTest::newRow("toolkit option before it") << QStringList{"-style", "fusion", "page.html", "-EDIT"} << none
                                              << A::Start << QStringList{"page.html@0"} << false << "";
    // Only "-" marks the switch; "/edit" is an ordinary path.
    QTest::newRow("slash is no switch prefix") << QStringList{"page.html", "/edit"} << none << A::Start
                                               << QStringList{"page.html@0", "/edit@0"} << false << "";
    // After "--", "-EDIT" is a path, not the switch.
    QTest::newRow("switch after -- is a file") << QStringList{"page.html", "--", "-EDIT"} << none << A::Start
                                               << QStringList{"page.html@0", "-EDIT@0"} << false << "";
    // The switch before "--" still applies, yet the paths after "--" are opened.
    QTest::newRow("switch and files after --") << QStringList{"page.html", "-EDIT", "--", "b.html"} << none
                                               << A::Start << QStringList{"page.html@0", "b.html@0"} << false << "";

    // After "--" every argument is a path as it is named (a launcher's "-- %F").
    QTest::newRow("-- alone") << QStringList{"--"} << none << A::Start << none << false << "";
    // After "--" nothing is parsed: ":5", "+3", options and a second "--" are all taken as paths.
    QTest::newRow("-- plain paths") << QStringList{"--", "a.html:5", "-x", "+3", "--help", "--"} << none << A::Start
                                    << QStringList{"a.html:5@0", "-x@0", "+3@0", "--help@0", "--@0"} << false << "";
    // A +N given before "--" still goes to the first path after it.
    QTest::newRow("+N before --") << QStringList{"+5", "--", "a.html", "b.html"} << none << A::Start
                                  << QStringList{"a.html@5", "b.html@0"} << false << "";
}

void TestCommandLine::plan()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, existing);
    QFETCH(CommandLinePlan::Action, action);
    QFETCH(QStringList, files);
    QFETCH(bool, newInstance);
    QFETCH(QString, error);
    const CommandLinePlan plan =
        planCommandLine(arguments, [&existing](const QString &path) { return existing.contains(path); });
    QCOMPARE(plan.action, action);
    QCOMPARE(described(plan.files), files);
    QCOMPARE(plan.newInstance, newInstance);
    QCOMPARE(plan.error, error);
}

void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("language"); // LANGUAGE of the run

    // For a successful run, out need only appear somewhere in standard output; err is compared
    // exactly on failures.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "quillmere [options] [+N] [file[:N]...]"
                          << ""
                          << "en";
    QTest::newRow("help lists the options") << QStringList{"-h"} << 0 << "--new-instance"
                                            << ""
                                            << "en";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "HTML Quillmere 2.2.1\n"
                             << ""
                             << "en";
    // Errors exit with 2 and print the message after the program's name, then a hint toward
    // --help.
    QTest::newRow("unknown option") << QStringList{"page.html", "--frobnicate"} << 2 << ""
                                    << "quillmere: Unknown option '--frobnicate'.\n"
                                       "Try 'quillmere --help' for more information.\n"
                                    << "en";
    QTest::newRow("line without file") << QStringList{"+4"} << 2 << ""
                                       << "quillmere: No file follows the line number '+4'.\n"
                                          "Try 'quillmere --help' for more information.\n"
                                       << "en";
    // In French, errors included (they are worded before the translation is loaded).
    QTest::newRow("help in French") << QStringList{"--help"} << 0 << "Fichiers \u00e0 ouvrir"
                                    << ""
                                    << "fr";
    // The French message uses guillemets with no-break spaces inside them.
    QTest::newRow("unknown option in French")
        << QStringList{"--frobnicate"} << 2 << ""
        << "quillmere: Option inconnue \u00ab\u00a0--frobnicate\u00a0\u00bb.\n"
           "Essayez \u00ab\u00a0quillmere --help\u00a0\u00bb pour en savoir plus.\n"
        << "fr";
    // A language with no catalogue falls back to English.
    QTest::newRow("untranslated language gets English")
        << QStringList{"+4"} << 2 << ""
        << "quillmere: No file follows the line number '+4'.\n"
           "Try 'quillmere --help' for more information.\n"
        << "de";
}

void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, language);
    // No display at all, and the X11 platform asked for: a program that made a window here
    // would abort instead of answering.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables are removed and xcb is forced, so any attempt to open a window fails
    // instead of finding a display.
    for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(var));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // The language preference of a fresh user: the system's.
    QTemporaryDir home;
    // A fresh HOME and XDG_CONFIG_HOME keep a saved language preference of the real user from
    // being read.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    QProcess p;
    p.setProcessEnvironment(environment);
    // Started by its plain name, as from a terminal.
    p.setProgram(QStringLiteral(QUILLMERE_PROGRAM));
    p.setArguments(arguments);
    p.start();
    // A program that hangs fails the row after 30 seconds instead of blocking the run.
    QVERIFY(p.waitForFinished(30000));
    const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    // A normal exit is checked first, so an abort is not mistaken for an exit code.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    // On success standard error must be empty; on failure standard output must be empty and
    // standard error must match exactly.
    if (exitCode == 0) {
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        QCOMPARE(stdErr, QString());
    } else {
        QCOMPARE(stdOut, QString());
        QCOMPARE(stdErr, err);
    }
}

// The test needs no GUI itself; only the child process tries for a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
