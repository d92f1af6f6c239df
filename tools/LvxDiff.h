#pragma once
// lvxtool diff: what differs between two levels, one difference a line, and a level as lines of text for
// version control (git's textconv).
#include "FileIO.h"
#include "LevelData.h"

#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// The differences from a to b, one a line: the version; the number of tiles and each changed tile with the
// count of its changed pixels; palette entries; texture extents field by field; rooms (origin, heights,
// flags, counts), their vertices and their faces one by one; texture animations and every other section
// by name. Empty when the levels are the same.
QStringList LevelDifferences(const LevelData& a, const LevelData& b);

// The level as lines that change only where the level changes: a line per tile (with a checksum), per
// palette entry, per extent, per room, per vertex and per face, and one checksum of the other sections.
QStringList LevelListing(const LevelData& level);

// lvxtool diff A B: the differences, nothing when the levels are the same (exit status 0 either way).
// lvxtool diff FILE: the listing, for git's textconv. Seven arguments are taken as git's external diff
// command gives them (path, old file, old hash, old mode, new file, new hash, new mode).
int Diff(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops);

} // namespace dov::tool
