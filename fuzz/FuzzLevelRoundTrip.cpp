// Fuzz target: a file that loads saves to bytes that load again to the same level and save to the same
// bytes.
#include "LevelFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dov::LevelData first;
    if (dov::ParseLevel(data, size, first))
        return 0;
    const std::vector<uint8_t> saved = dov::SerializeLevel(first);
    dov::LevelData second;
    if (dov::ParseLevel(saved.data(), saved.size(), second))
        std::abort();
    if (!(second == first))
        std::abort();
    if (dov::SerializeLevel(second) != saved)
        std::abort();
    return 0;
}
