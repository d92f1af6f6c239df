#pragma once
// The demo level's pictures: the pages painted from the materials and decorations, the palette, one
// texture extent per use of a picture (several share pixels), the sprite textures and the water's
// animation range. Faces refer to the extents through the numbers kept here.
#include "LevelData.h"

#include <array>
#include <cstdint>

namespace dov::demo {

enum class WallMaterial : uint8_t { Brick, Stone, Plaster, WoodPanel, Tiles, Metal };
enum class FloorMaterial : uint8_t { Marble, Ceramic, Planks, Grate, Flags, Pool };
enum class CeilingMaterial : uint8_t { Coffer, Beams, Corrugated, Concrete };
enum class Trim : uint8_t { StoneSkirting, WoodSkirting, TerracottaFrieze, MetalFrieze };
// Plates of 1024 x 256 units: one name per kind of room, then the warnings.
enum class Plate : uint8_t {
    Hall,
    Corridor,
    Pool,
    Stairs,
    Office,
    Library,
    Gallery,
    Workshop,
    Store,
    NoDiving,
    Hazard
};
constexpr int kPlates = 11;
constexpr int kWaterFrames = 4;

// Extents of one wall material for panels 1024, 512 and 256 units high; the shorter ones are the top
// of the full one.
struct WallExtents {
    uint16_t full = 0, half = 0, quarter = 0;
};

// Texture extent numbers (0-based, as faces store them) and sprite texture numbers.
struct DemoArt {
    std::array<WallExtents, 6> walls{};              // by WallMaterial
    std::array<uint16_t, 4> trims{};                 // by Trim, 1024 x 256 units
    std::array<std::array<uint16_t, 4>, 6> floors{}; // by FloorMaterial, four 512-unit variants
    std::array<uint16_t, 2> marbleTriangles{};       // light and dark halves of a marble cell
    std::array<uint16_t, 4> ceilings{};              // by CeilingMaterial, 1024-unit panels
    uint16_t basin = 0;                              // pool side, 512 x 256 units
    std::array<uint16_t, kWaterFrames> water{};      // the frames of the water surface
    std::array<uint16_t, kPlates> plates{};          // by Plate
    uint16_t painting = 0;                           // 1024 x 512 units
    uint16_t crate = 0;                              // a side of the crate mesh
    int16_t plantSprite = 0, lampSprite = 0;         // sprite texture numbers
};

// Fills the pages, palette, texture extents, sprite textures and animation ranges of level.
DemoArt PaintDemoArt(LevelData& level, uint32_t seed);

} // namespace dov::demo
