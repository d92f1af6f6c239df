#pragma once
// lvxtool extents: a level's texture extents as a comma-separated table, and back.
#include "FileIO.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// Bytes of one extent in a level file: attribute and tile (16 bits each), four corners of four bytes.
constexpr std::int64_t kExtentFileBytes = 20;
// The largest number of extents a table may give: as many as a level file of the largest size that is
// read can hold, so that every table `extents` writes is taken back.
constexpr std::int64_t kMostExtents = kMaxLevelFileBytes / kExtentFileBytes;
// The longest row a table may have, and the largest table file that is read: every row `extents` writes
// is under 96 bytes (at most 86 with its line end), so a table of kMostExtents such rows fits.
constexpr qsizetype kMostRowBytes = 1024;
constexpr std::int64_t kMaxTableFileBytes = (kMostExtents + 1) * 96;

// extents FILE OUT.csv            writes one row per extent, under a header row of the field names
// extents FILE --set IN.csv OUT   writes a copy of FILE whose extents are read from IN.csv
int Extents(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
