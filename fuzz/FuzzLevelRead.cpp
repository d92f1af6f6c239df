// Fuzz target: the level reader on arbitrary bytes. It must never read out of bounds, allocate without
// bound, hang or crash; a failure is an ordinary error result.
#include "LevelFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dov::LevelData level;
    (void)dov::ParseLevel(data, size, level);
    return 0;
}
