#include "PaletteFileIO.h"

namespace dov {

bool ReadPaletteFileBytes(const QString& path, std::vector<uint8_t>& bytes, std::string& why,
                          FileSystemOps& ops) {
    const FileResult read = ReadRegularFile(path, bytes, kMaxPaletteFileBytes, ops);
    if (!read)
        why = read.reason.toStdString();
    return read.ok;
}

FileResult WritePaletteColours(const QString& path, const PaletteColours& palette, FileSystemOps& ops) {
    return WriteFileAtomically(path, FormatPaletteFile(palette), ops);
}

} // namespace dov
