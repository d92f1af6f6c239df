// Level files on disk and the one level the program holds.
#include "LevelFile.h"

namespace dov {

bool ReadLevelFile(const QString& path, LevelData& out, LevelError* error, FileSystemOps& ops) {
    // Read whole into memory: a file that changes while it is read then cannot pull memory away from
    // under the parser, as a mapping of the file would when the file shrinks.
    std::vector<uint8_t> bytes;
    if (FileResult read = ReadRegularFile(path, bytes, kNoFileSizeLimit, ops); !read) {
        if (error)
            *error = {0, read.reason.toStdString(), true};
        return false;
    }
    return ParseLevel(bytes.data(), bytes.size(), out, error);
}

FileResult WriteLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops) {
    return WriteFileAtomically(path, SerializeLevel(level), ops);
}

LevelData& CurrentLevel() {
    static LevelData level;
    return level;
}

void ResetCurrentLevel() {
    CurrentLevel() = LevelData{};
}

bool LoadLevel(const QString& path) {
    LevelData fresh;
    if (!ReadLevelFile(path, fresh))
        return false;
    CurrentLevel() = std::move(fresh);
    return true;
}

FileResult SaveLevel(const QString& path, FileSystemOps& ops) {
    return WriteLevelFile(path, CurrentLevel(), ops);
}

} // namespace dov
