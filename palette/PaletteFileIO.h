#pragma once
// Reading and writing palette files on disk, for the editor and lvxtool alike.
#include "FileIO.h"
#include "PaletteFile.h"

#include <QString>

namespace dov {

// No palette file is anywhere near this size; a larger file is refused before it is read.
constexpr qint64 kMaxPaletteFileBytes = 1 << 20;

// The whole regular file at path; a failure says why when it cannot be read, is not a regular file or is
// too large.
FileResult ReadPaletteFileBytes(const QString& path, std::vector<uint8_t>& bytes,
                                FileSystemOps& ops = SystemFileOps());

// Writes palette as a palette file, replacing path whole (an existing file is untouched on failure).
FileResult WritePaletteColours(const QString& path, const PaletteColours& palette,
                               FileSystemOps& ops = SystemFileOps());

} // namespace dov
