// Level files on disk.
#include "LevelFile.h"

namespace dov {

std::optional<LevelError> ReadLevelFile(const QString& path, LevelData& out, FileSystemOps& ops) {
    // Read whole into memory: a file that changes while it is read then cannot pull memory away from
    // under the parser, as a mapping of the file would when the file shrinks.
    std::vector<uint8_t> bytes;
    if (FileResult read = ReadRegularFile(path, bytes, kMaxLevelFileBytes, ops); !read)
        return LevelError{0, read.reason.toStdString(), true};
    return ParseLevel(bytes.data(), bytes.size(), out);
}

FileResult WriteLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops) {
    return WriteFileAtomically(path, SerializeLevel(level), ops);
}

} // namespace dov
