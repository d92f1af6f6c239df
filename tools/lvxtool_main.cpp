#include "CheckedOutput.h"
#include "LvxTool.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("lvxtool");
    // Standard output through a device that checks every write; a failed one ends the run with exit 1.
    dov::tool::CheckedOutput stdoutDevice(1);
    QTextStream out(&stdoutDevice);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const int status = dov::tool::Run(arguments, out, err);
    return dov::tool::FinishOutput(out, stdoutDevice, err, status);
}
