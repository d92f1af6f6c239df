#pragma once
// lvxtool run in the test process: its exit status and what it printed.
#include "LvxTool.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace dov::test {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs lvxtool with arguments (without the program name), its files read and written through ops.
inline Outcome Lvx(const QStringList& arguments, FileSystemOps& ops = SystemFileOps()) {
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    outcome.status = tool::Run(arguments, out, err, ops);
    out.flush();
    err.flush();
    return outcome;
}

} // namespace dov::test
