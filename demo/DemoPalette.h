#pragma once
// The demo level's palette: sixteen ramps of sixteen shades, dark to light, in the 6-bit components the
// level file stores. Entry 0 is pure black and no texture uses it (sprites take it as see-through).
#include "LevelData.h"

#include <array>
#include <cstdint>

namespace dov::demo {

enum class Ramp : uint8_t {
    Grey,
    Brick,
    Stone,
    Plaster,
    Wood,
    Ceramic,
    PoolTile,
    Water,
    Metal,
    Leaf,
    Yellow,
    Red,
    DarkWood,
    Rust,
    Violet,
    Sky,
};

constexpr int kShades = 16;

// The palette index of shade 0..15 of a ramp; shades outside that range are clamped.
uint8_t Shade(Ramp ramp, int shade);

// The 256 entries, hand-tuned through three colours per ramp.
std::array<PaletteEntry, 256> DemoPalette();

} // namespace dov::demo
