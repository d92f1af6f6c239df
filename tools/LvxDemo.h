#pragma once
// lvxtool demo: writes the built-in demo level.
#include "FileIO.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// demo OUT.lvx [--seed N] [--rooms N]
int Demo(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
