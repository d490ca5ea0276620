/*
 * Turns the program's arguments into a CommandLinePlan without needing an application object.
 * planCommandLine splits the arguments at the first "--" and strips the toolkit's own options from
 * the part before it. It then takes either the historical "-edit" form or runs a
 * QCommandLineParser set up by addCommandLineOptions, and appends the part after "--" as plain
 * paths. A "+N" is carried in pendingLine to the next file, even across the "--", and one left
 * over at the end turns the whole plan into a failure. The helpers in the anonymous namespace keep
 * no state.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <iterator>

namespace
{

const QString EndOfOptions = QStringLiteral("--");
const QString NewInstance = QStringLiteral("new-instance");

// The options QGuiApplication and QApplication take out of the arguments for themselves
// (with one or two dashes); they never reach the program, so they are neither files nor errors.
const char *const ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "display", "name", "visual", "style",
    "stylesheet", "session"};
// Toolkit options that stand alone, so only the argument itself is dropped.
const char *const ToolkitFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};
// Matched as prefixes of the name, so "-style=fusion" is dropped whole, its value being inside the
// same argument.
const char *const ToolkitOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

bool isOneOf(const QString &name, const char *const *names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (name == QLatin1String(names[i]))
            return true;
    return false;
}

// Keeps the arguments in order without the toolkit's options: a leading "--" or "-" is stripped to
// get the name, an argument without a dash is always kept, and dashed names not in the lists are
// kept for the parser to judge. For example {"-platform", "xcb", "page.html"} gives {"page.html"};
// a lone "-" has an empty name and is kept.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        QString name = arg;
        if (name.startsWith(EndOfOptions))
            name.remove(0, 2);
        else if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else {
            kept << arg;
            continue;
        }
        if (isOneOf(name, ToolkitOptionsWithValue, std::size(ToolkitOptionsWithValue))) {
            // When the option is the last argument there is no value to skip and the loop simply
            // ends.
            ++i; // and its value
            continue;
        }
        if (isOneOf(name, ToolkitFlags, std::size(ToolkitFlags)))
            continue;
        bool withEquals = false;
        for (const char *prefix : ToolkitOptionsWithEquals)
            withEquals = withEquals || name.startsWith(QLatin1String(prefix));
        if (!withEquals)
            kept << arg;
    }
    return kept;
}

bool isHistoricalSwitch(const QString &arg)
{
    // Only a single dash counts: "-EDIT" and "-Edit" match, but "--edit" leaves "-edit" after the
    // first character and does not.
    return arg.startsWith(QLatin1Char('-')) && arg.mid(1).compare(QLatin1String("edit"), Qt::CaseInsensitive) == 0;
}

// A line number as written after "+" or ":": digits only, at least 1; a number too large for
// an int stands for the last line.
int lineNumber(QStringView digits)
{
    // 0 is the answer for "not a line number": empty text, any non-digit such as a sign, and "0"
    // itself (which reaches the end as int(0)) all give it, so callers can test the result as a
    // bool.
    if (digits.isEmpty())
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qulonglong n = digits.toULongLong(&ok);
    // toULongLong fails on a value beyond unsigned long long, and anything above INT_MAX is
    // clamped as well, so "99999999999" yields INT_MAX.
    if (!ok || n > qulonglong(INT_MAX))
        return INT_MAX;
    return int(n);
}

// The argument as it was typed for an option the parser did not know.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments) {
        if (!arg.startsWith(QLatin1Char('-')))
            continue;
        QString bare = arg.mid(arg.startsWith(EndOfOptions) ? 2 : 1);
        // indexOf gives -1 when there is no '=', and left(-1) keeps the whole string, so
        // "--colour" and "--colour=red" both compare as "colour" and the latter is reported as
        // "--colour".
        bare = bare.left(bare.indexOf(QLatin1Char('=')));
        if (bare == name)
            return arg.left(arg.indexOf(QLatin1Char('=')));
    }
    // When no argument matches, the name is shown with one dash.
    return QLatin1Char('-') + name;
}

} // namespace

void addCommandLineOptions(QCommandLineParser &parser)
{
    // "-platform xcb" is one option, as the toolkit reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "An editor for the source text of web pages: pure HTML (non-WYSIWYG).\n"
        "\n"
        "Each file opens in its own window, the last one in front. While the program runs for\n"
        "the same user and display, a new start hands its files to it and leaves.\n"
        "\n"
        "  quillmere +12 page.html     the caret on line 12\n"
        "  quillmere page.html:12      the same\n"
        "  quillmere -- files...       every argument after -- is a file, as it is named\n"
        "  quillmere page.html -EDIT   the first argument is the file (the older form)"));
    // Not addHelpOption(): its --help-all would promise the toolkit's options, which a parser
    // running before the application exists cannot list.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QCoreApplication::translate("CommandLine", "Displays these options.")));
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        NewInstance, QCoreApplication::translate(
                         "CommandLine", "Start a separate program instead of handing the files to "
                                        "the one already running.")));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("CommandLine", "Files to open; +N or :N after a name puts the caret on line N."),
        QStringLiteral("[+N] [file[:N]...]"));
}

CommandLinePlan planCommandLine(const QStringList &arguments, const std::function<bool(const QString &)> &exists)
{
    // An empty std::function counts as "no such file", so without a checker every "+N" and ":N" is
    // read as a line number.
    const auto fileExists = [&exists](const QString &path) { return exists && exists(path); };
    CommandLinePlan plan;
    // Only the first "--" splits; a later "--" lands in after and becomes a file named "--".
    // Toolkit options are stripped only before the marker, so after it even "-platform" is a path.
    const qsizetype marker = arguments.indexOf(EndOfOptions);
    const QStringList before = withoutToolkitOptions(marker < 0 ? arguments : arguments.mid(0, marker));
    const QStringList after = marker < 0 ? QStringList() : arguments.mid(marker + 1);
    int pendingLine = 0;
    QString pendingArgument; // the "+N" that set pendingLine

    if (std::any_of(before.cbegin(), before.cend(), isHistoricalSwitch)) {
        // The first remaining argument becomes the file with no line, whatever it is; of the rest,
        // only an exact "--new-instance" has any effect.
        plan.files << FileToOpen{before.constFirst()};
        for (qsizetype i = 1; i < before.size(); ++i) {
            if (before.at(i) == EndOfOptions + NewInstance)
                plan.newInstance = true;
        }
    } else {
        QCommandLineParser parser;
        addCommandLineOptions(parser);
        // The parser's first argument is the program's name.
        if (!parser.parse(QStringList{QStringLiteral("quillmere")} + before)) {
            plan.action = CommandLinePlan::Action::Fail;
            // The parser reports unknown names without their dashes, so typedOption recovers the
            // form that was typed for the message; any other parse error uses the parser's own
            // text.
            const QStringList unknown = parser.unknownOptionNames();
            plan.error = unknown.isEmpty()
                             ? parser.errorText()
                             : QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
                                   .arg(typedOption(before, unknown.constFirst()));
            return plan;
        }
        // Help wins over version when both are given, and both return before any file is
        // collected.
        if (parser.isSet(QStringLiteral("help"))) {
            plan.action = CommandLinePlan::Action::ShowHelp;
            return plan;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            plan.action = CommandLinePlan::Action::ShowVersion;
            return plan;
        }
        plan.newInstance = parser.isSet(NewInstance);
        for (const QString &arg : parser.positionalArguments()) {
            if (arg.isEmpty())
                continue;
            // A "+N" is a line only when no file has that exact name and N is a valid line; a
            // second "+N" before any file replaces the first. "+0" or "+x" falls through and is
            // opened as a file of that name.
            if (arg.startsWith(QLatin1Char('+')) && !fileExists(arg)) {
                if (const int line = lineNumber(QStringView(arg).mid(1))) {
                    pendingLine = line;
                    pendingArgument = arg;
                    continue;
                }
            }
            FileToOpen file{arg, pendingLine};
            pendingLine = 0;
            const qsizetype colon = arg.lastIndexOf(QLatin1Char(':'));
            if (colon > 0 && !fileExists(arg)) {
                if (const int line = lineNumber(QStringView(arg).mid(colon + 1)))
                    file = FileToOpen{arg.left(colon), line};
            }
            plan.files << file;
        }
    }

    for (const QString &path : after) {
        if (path.isEmpty())
            continue;
        // A waiting "+N" applies to the first path after "--" only.
        plan.files << FileToOpen{path, pendingLine};
        pendingLine = 0;
    }
    // A "+N" with no file after it fails the whole start: the files gathered so far are dropped,
    // and the message quotes the last such argument.
    if (pendingLine > 0) {
        plan.action = CommandLinePlan::Action::Fail;
        plan.files.clear();
        plan.error = QCoreApplication::translate("CommandLine", "No file follows the line number '%1'.").arg(pendingArgument);
    }
    return plan;
}
