#pragma once
// Reading and writing palette files on disk, for the editor and lvxtool alike.
#include "PaletteFile.h"

#include <QString>

namespace dov {

// No palette file is anywhere near this size; a larger file is refused before it is read.
constexpr qint64 kMaxPaletteFileBytes = 1 << 20;

// The whole file at path; false with why when it cannot be read or is too large.
bool ReadPaletteFileBytes(const QString& path, std::vector<uint8_t>& bytes, std::string& why);

// Writes palette as a palette file, replacing path whole (an existing file is untouched on failure).
bool WritePaletteColours(const QString& path, const PaletteColours& palette);

} // namespace dov
