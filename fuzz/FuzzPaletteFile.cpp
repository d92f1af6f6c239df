// Fuzz target: the palette file reader on arbitrary bytes. It never reads out of bounds or hangs, says
// how far it got, and a palette it read whole (components 0..63) is written and read back unchanged.
#include "PaletteFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dov::PaletteColours palette{};
    const dov::PaletteReadResult result = dov::ParsePaletteFile({data, size}, palette);
    if (result.ColoursRead < 0 || result.ColoursRead > 256 ||
        (result.Read && result.ColoursRead != result.Colours))
        std::abort();
    bool inRange = true;
    for (const dov::PaletteEntry& colour : palette)
        inRange &= colour.r <= 63 && colour.g <= 63 && colour.b <= 63;
    if (!result.Read || !inRange)
        return 0;
    const std::vector<uint8_t> written = dov::FormatPaletteFile(palette);
    dov::PaletteColours again{};
    if (!dov::ParsePaletteFile(written, again).Read || again != palette)
        std::abort();
    return 0;
}
