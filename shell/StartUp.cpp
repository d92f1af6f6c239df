#include "StartUp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace dov {

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A viewer and editor for .lvx level files.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption demo("demo", "Start with the built-in demo level, shown in 3D.");
    parser.addOption(demo);
    parser.addPositionalArgument("FILE", "The level file to open.", "[FILE]");

    StartOptions options;
    if (!parser.parse(arguments)) {
        options.exit = true;
        options.exitCode = 2;
        options.output = parser.errorText() + "\n";
        return options;
    }
    if (parser.isSet(help)) {
        options.exit = true;
        options.output = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.exit = true;
        options.output = QString("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
        return options;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        options.exit = true;
        options.exitCode = 2;
        options.output = "Only one file can be opened.\n";
        return options;
    }
    if (!files.isEmpty() && parser.isSet(demo)) {
        options.exit = true;
        options.exitCode = 2;
        options.output = "Either a file or --demo can be opened, not both.\n";
        return options;
    }
    options.demo = parser.isSet(demo);
    if (!files.isEmpty())
        options.file = files.constFirst();
    return options;
}

} // namespace dov
