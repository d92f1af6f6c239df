#pragma once
// Reading and writing level files.
#include "FileIO.h"
#include "LevelData.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace dov {

// Why a level could not be read: the byte offset where reading stopped and what was wrong there.
struct LevelError {
    std::size_t offset = 0;
    std::string message;
    bool unreadable = false; // the file itself could not be read; offset means nothing then
};

// Parses a whole level file from memory into out. On failure returns false, fills error when given,
// and leaves out in an unspecified state; callers parse into a fresh LevelData.
bool ParseLevel(const uint8_t* data, std::size_t size, LevelData& out, LevelError* error = nullptr);

// Serialises a level in the file layout; the level is not changed.
std::vector<uint8_t> SerializeLevel(const LevelData& level);

// Reads the regular file at path whole and parses it into out (fresh level); false on any failure, with
// why in error (offset 0 when the file itself could not be read).
bool ReadLevelFile(const QString& path, LevelData& out, LevelError* error = nullptr,
                   FileSystemOps& ops = SystemFileOps());

// Writes level to path, replacing it atomically (see WriteFileAtomically).
FileResult WriteLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops = SystemFileOps());

} // namespace dov
