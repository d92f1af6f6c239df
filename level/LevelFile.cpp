// Level files on disk.
#include "LevelFile.h"

namespace dov {

bool ReadLevelFile(const QString& path, LevelData& out, LevelError* error, FileSystemOps& ops) {
    // Read whole into memory: a file that changes while it is read then cannot pull memory away from
    // under the parser, as a mapping of the file would when the file shrinks.
    std::vector<uint8_t> bytes;
    if (FileResult read = ReadRegularFile(path, bytes, kMaxLevelFileBytes, ops); !read) {
        if (error)
            *error = {0, read.reason.toStdString(), true};
        return false;
    }
    return ParseLevel(bytes.data(), bytes.size(), out, error);
}

FileResult WriteLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops) {
    return WriteFileAtomically(path, SerializeLevel(level), ops);
}

} // namespace dov
