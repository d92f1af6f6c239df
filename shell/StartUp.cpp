/*
 * Builds the command-line parser and turns the arguments into start options: a file or the demo
 * level to open, or an order to exit with text and a code. Qt's own options are declared hidden,
 * so the parser accepts them and leaves them to the application object. ParseStartOptions checks
 * in order for parse errors, --help-all, --help and --version, then the number of files and a file
 * given together with --demo.
 */
#include "StartUp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace dov {

namespace {

// Qt's own options: the application object takes them from the command line itself. Those with a value
// take it as the next argument or after "=".
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
// Qt's options that take no value.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

} // namespace

void SetUpStartParser(QCommandLineParser& parser) {
    parser.setApplicationDescription("A viewer and editor for .lvx level files.");
    // In this mode "-style fusion" reads like "--style fusion", so Qt's single-dash options match
    // the long names declared below.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption("demo", "Start with the built-in demo level, shown in 3D."));
    parser.addPositionalArgument("FILE", "The level file to open.", "[FILE]");
    // Each Qt option with a value is hidden from --help but still accepted along with its value,
    // e.g. "-platform offscreen".
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(name, "Qt's own option.", "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(name, "Qt's own option.");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    SetUpStartParser(parser);

    StartOptions options;
    // An unknown option or a missing value ends the program with code 2 and the parser's own
    // message.
    if (!parser.parse(arguments)) {
        options.exit = true;
        options.exitCode = 2;
        options.output = parser.errorText() + "\n";
        return options;
    }
    // Returns no text here: helpAll tells the caller to print the full help, which only the
    // application object can list.
    if (parser.isSet("help-all")) {
        options.exit = true;
        options.helpAll = true;
        return options;
    }
    if (parser.isSet("help")) {
        options.exit = true;
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet("version")) {
        options.exit = true;
        options.output = QString("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
        return options;
    }
    const QStringList files = parser.positionalArguments();
    // More than one positional argument is refused, e.g. "a.lvx b.lvx" exits with code 2.
    if (files.size() > 1) {
        options.exit = true;
        options.exitCode = 2;
        options.output = "Only one file can be opened.\n";
        return options;
    }
    if (!files.isEmpty() && parser.isSet("demo")) {
        options.exit = true;
        options.exitCode = 2;
        options.output = "Either a file or --demo can be opened, not both.\n";
        return options;
    }
    // Only reached with at most one file and not together with --demo; with neither, file stays
    // empty and demo false, for a plain start.
    options.demo = parser.isSet("demo");
    if (!files.isEmpty())
        options.file = files.constFirst();
    return options;
}

} // namespace dov
