#pragma once
// lvxtool palette: a level's palette written to, or replaced from, a palette file.
#include "FileIO.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// palette FILE OUT.pal            writes FILE's palette as a palette file
// palette FILE --set IN.pal OUT   writes a copy of FILE whose palette is read from IN.pal
int Palette(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
