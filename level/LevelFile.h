#pragma once
// Reading and writing level files.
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
};

// Parses a whole level file from memory into out. On failure returns false, fills error when given,
// and leaves out in an unspecified state; callers parse into a fresh LevelData.
bool ParseLevel(const uint8_t* data, std::size_t size, LevelData& out, LevelError* error = nullptr);

// Serialises a level in the file layout; the level is not changed.
std::vector<uint8_t> SerializeLevel(const LevelData& level);

// Reads and parses the file at path into out (fresh level); false on any failure.
bool ReadLevelFile(const QString& path, LevelData& out, LevelError* error = nullptr);

// Writes bytes to path atomically: a temporary file in the target's folder, flushed, then renamed over
// the target, which is replaced whole. On failure an existing target is untouched.
bool WriteFileAtomically(const QString& path, const std::vector<uint8_t>& bytes);

// For tests: makes every later file write fail once this many bytes of it have been written, as a full
// disk or an I/O error would; a negative count ends the simulation.
void SimulateWriteFailureAfter(qint64 bytes);

// Saves level to path; false on failure, leaving an existing file untouched.
bool SaveLevel(const LevelData& level, const QString& path);

} // namespace dov
