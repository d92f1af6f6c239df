#pragma once
// lvxtool extents: a level's texture extents as a comma-separated table, and back.
#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// The largest number of extents a table may give: stored extent numbers (faces, animation ranges) are
// 16-bit, so no later extent could be used.
constexpr int kMostExtents = 65536;

// extents FILE OUT.csv            writes one row per extent, under a header row of the field names
// extents FILE --set IN.csv OUT   writes a copy of FILE whose extents are read from IN.csv
int Extents(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace dov::tool
