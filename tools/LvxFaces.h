#pragma once
// lvxtool faces and usage: each face's texture extent as a table and back, and where every extent and
// tile is used.
#include "FileIO.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// faces FILE OUT.csv            one row per face: Room, Kind (Quad or Triangle), Face, Extent (1-based)
// faces FILE --set IN.csv OUT   a copy of FILE whose faces take the extents of IN.csv
int Faces(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

// usage FILE   the extent table (Extent, Tile, Faces, AnimationRanges, Rooms), an empty line, then the
//              table of unused tiles (UnusedTile)
int Usage(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
