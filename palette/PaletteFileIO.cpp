/*
 * Reading refuses files larger than kMaxPaletteFileBytes before reading them; writing formats all
 * 256 colours and hands them to WriteFileAtomically.
 */
#include "PaletteFileIO.h"

namespace dov {

FileResult ReadPaletteFileBytes(const QString& path, std::vector<uint8_t>& bytes, FileSystemOps& ops) {
    return ReadRegularFile(path, bytes, kMaxPaletteFileBytes, ops);
}

FileResult WritePaletteColours(const QString& path, const PaletteColours& palette, FileSystemOps& ops) {
    return WriteFileAtomically(path, FormatPaletteFile(palette), ops);
}

} // namespace dov
