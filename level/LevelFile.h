#pragma once
// Reading and writing level files.
#include "FileIO.h"
#include "LevelData.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dov {

// Why a level could not be read: the byte offset where reading stopped and what was wrong there.
struct LevelError {
    std::size_t offset = 0;
    std::string message;
    bool unreadable = false; // the file itself could not be read; offset means nothing then
};

// Parses a whole level file from memory into out: nothing on success; on failure why, with out in an
// unspecified state (callers parse into a fresh LevelData).
std::optional<LevelError> ParseLevel(const uint8_t* data, std::size_t size, LevelData& out);

// Serialises a level in the file layout; the level is not changed.
std::vector<uint8_t> SerializeLevel(const LevelData& level);

// Reads the regular file at path whole and parses it into out (fresh level): nothing on success; on any
// failure why (unreadable, offset 0, when the file itself could not be read).
std::optional<LevelError> ReadLevelFile(const QString& path, LevelData& out,
                                        FileSystemOps& ops = SystemFileOps());

// Writes level to path, replacing it atomically (see WriteFileAtomically).
FileResult WriteLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops = SystemFileOps());

} // namespace dov
