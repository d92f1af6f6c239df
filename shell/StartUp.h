#pragma once
// The editor's command line: `dovurered [FILE]`, `dovurered --demo`, --help, --help-all and --version,
// and every option Qt itself takes (-style, -platform, -reverse, -geometry, -session, ...), which the
// application object reads.
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace dov {

struct StartOptions {
    QString file;         // the level to load at start, or empty
    bool demo = false;    // the demo level is loaded at start, with the 3D view and texture window open
    bool exit = false;    // the program ends at once with exitCode, after printing output
    bool helpAll = false; // --help-all: the help with Qt's own options, which only the application knows
    int exitCode = 0;
    QString output; // text for standard output (help, version) or, with a non-zero code, the error
};

// Gives parser the editor's options, and Qt's own options as hidden ones (single-dash words read as long
// options), so that a command line meant for the application object reads without a display.
void SetUpStartParser(QCommandLineParser& parser);

// Reads the arguments (the program's name first, as QCoreApplication::arguments gives them).
StartOptions ParseStartOptions(const QStringList& arguments);

} // namespace dov
