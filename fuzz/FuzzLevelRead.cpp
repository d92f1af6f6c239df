// Fuzz target: the level reader on arbitrary bytes. It must never read out of bounds, allocate without
// bound, hang or crash; a failure is an ordinary false.
#include "LevelFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dov::LevelData level;
    dov::LevelError error;
    (void)dov::ParseLevel(data, size, level, &error);
    return 0;
}
