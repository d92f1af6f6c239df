#pragma once
// lvxtool check: the problems of level files, one line each in the form compilers use, or as JSON.
#include "FileIO.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// check FILE... [--json]: kOk when no file has an error, kFailed when one has (a file that cannot be read
// is an error), kUsage on a usage error.
int Check(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
