#include "DemoPalette.h"

#include <algorithm>

namespace dov::demo {

namespace {

struct Rgb {
    int r, g, b;
};

// Darkest, middle (shade 8) and lightest colour of each ramp, in the order of Ramp.
struct RampColours {
    Rgb dark, mid, light;
};

constexpr std::array<RampColours, 16> kRamps{{
    {{3, 3, 3}, {30, 30, 31}, {63, 63, 63}},    // grey; entry 0 is set to black apart
    {{9, 3, 2}, {38, 15, 10}, {58, 36, 28}},    // brick
    {{7, 7, 6}, {29, 28, 25}, {54, 52, 46}},    // stone
    {{18, 16, 12}, {44, 41, 34}, {63, 61, 54}}, // plaster
    {{8, 4, 2}, {32, 19, 9}, {54, 38, 21}},     // wood
    {{14, 11, 8}, {42, 36, 27}, {62, 57, 46}},  // ceramic
    {{2, 7, 15}, {12, 30, 46}, {40, 54, 63}},   // pool tile
    {{0, 5, 10}, {6, 26, 36}, {36, 58, 62}},    // water
    {{5, 7, 9}, {24, 28, 32}, {50, 53, 58}},    // metal
    {{2, 7, 2}, {12, 32, 10}, {36, 58, 26}},    // leaf
    {{15, 10, 0}, {50, 40, 4}, {63, 61, 28}},   // yellow
    {{14, 1, 1}, {46, 6, 5}, {63, 32, 26}},     // red
    {{5, 3, 2}, {21, 12, 7}, {40, 25, 14}},     // dark wood
    {{12, 5, 1}, {42, 20, 6}, {62, 44, 20}},    // rust
    {{7, 2, 11}, {30, 14, 40}, {52, 38, 62}},   // violet
    {{8, 14, 30}, {26, 40, 56}, {52, 58, 63}},  // sky
}};

int Mix(int a, int b, int step, int steps) {
    return a + ((b - a) * step + steps / 2) / steps;
}

PaletteEntry Interpolate(const RampColours& ramp, int shade) {
    const Rgb& from = shade < 8 ? ramp.dark : ramp.mid;
    const Rgb& to = shade < 8 ? ramp.mid : ramp.light;
    const int step = shade < 8 ? shade : shade - 8;
    const int steps = shade < 8 ? 8 : 7;
    return {uint8_t(Mix(from.r, to.r, step, steps)), uint8_t(Mix(from.g, to.g, step, steps)),
            uint8_t(Mix(from.b, to.b, step, steps))};
}

} // namespace

uint8_t Shade(Ramp ramp, int shade) {
    return static_cast<uint8_t>(int(ramp) * kShades + std::clamp(shade, 0, kShades - 1));
}

std::array<PaletteEntry, 256> DemoPalette() {
    std::array<PaletteEntry, 256> palette{};
    for (std::size_t r = 0; r < kRamps.size(); ++r)
        for (int s = 0; s < kShades; ++s)
            palette[r * kShades + std::size_t(s)] = Interpolate(kRamps[r], s);
    palette[0] = {0, 0, 0};
    return palette;
}

} // namespace dov::demo
