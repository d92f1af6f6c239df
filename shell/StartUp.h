#pragma once
// The editor's command line: `dovurered [FILE]`, `dovurered --demo`, --help and --version.
#include <QString>
#include <QStringList>

namespace dov {

struct StartOptions {
    QString file;      // the level to load at start, or empty
    bool demo = false; // the demo level is loaded at start, with the 3D view and texture window open
    bool exit = false; // the program ends at once with exitCode, after printing output
    int exitCode = 0;
    QString output; // text for standard output (help, version) or, with a non-zero code, the error
};

// Reads the arguments (the program's name first, as QCoreApplication::arguments gives them).
StartOptions ParseStartOptions(const QStringList& arguments);

} // namespace dov
