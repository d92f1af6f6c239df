/*
 * Paints the demo level's six texture pages and records in the level every texture extent, sprite
 * texture and the water animation that use them. The numbers of the extents go back in a DemoArt.
 * ArtBuilder appends each extent and returns its 0-based index, so the numbers follow the order of
 * the Rect and Triangle calls. Cell and Sub choose rectangles of a 256 x 256 page. Each material
 * or decoration is painted into its Canvas first, and then its extents are recorded. Each one gets
 * its own seed offset, so no two share the same noise.
 */
#include "DemoArt.h"

#include "ByteWriter.h"
#include "DemoDecor.h"
#include "DemoMaterials.h"
#include "DemoPalette.h"

#include <algorithm>
#include <vector>

namespace dov::demo {

namespace {

// Pages 0 to 5 are all used: walls on 0 and 1, floors on 1 to 3, ceilings on 3 and 4, water and
// the small pictures on 4, and plates on 5.
constexpr int kPages = 6;

// A rectangle of a page, in pixels.
struct Area {
    int page, left, top, width, height;
};

class ArtBuilder {
  public:
    explicit ArtBuilder(LevelData& level) : level_(level) {}

    // TilePage is asked for the page one higher than the page that Area and the extents keep.
    Canvas CanvasOf(const Area& a) { return {level_.TilePage(a.page + 1), a.left, a.top, a.width, a.height}; }

    // A rectangle extent whose corners follow the face corner order: top right, top left, bottom left,
    // bottom right.
    uint16_t Rect(const Area& a) {
        // Right and bottom are the last pixel inside the area. Cell(0, 3) gives left 128 and top
        // 128, so r and b are both 255, which still fits a byte.
        const auto l = uint8_t(a.left), t = uint8_t(a.top), r = uint8_t(a.left + a.width - 1),
                   b = uint8_t(a.top + a.height - 1);
        return Add({0, uint16_t(a.page), {{{255, r, 1, t}, {1, l, 1, t}, {1, l, 255, b}, {255, r, 255, b}}}});
    }
    // The lower left half of a rectangle, corners top left, bottom left, bottom right as a triangle maps.
    uint16_t Triangle(const Area& a) {
        const auto l = uint8_t(a.left), t = uint8_t(a.top), r = uint8_t(a.left + a.width - 1),
                   b = uint8_t(a.top + a.height - 1);
        // The fourth corner is zeroed because a triangle uses only three.
        return Add({0, uint16_t(a.page), {{{1, l, 1, t}, {1, l, 255, b}, {255, r, 255, b}, {0, 0, 0, 0}}}});
    }

  private:
    uint16_t Add(const TextureExtent& extent) {
        level_.TextureExtents.push_back(extent);
        // This is the index of the extent just pushed, the 0-based number that faces store.
        return uint16_t(level_.TextureExtents.size() - 1);
    }
    LevelData& level_;
};

// The four 128-pixel cells of a page, left to right, top to bottom.
Area Cell(int page, int cell) {
    // Cell 3 gives left 3 % 2 * 128 = 128 and top 3 / 2 * 128 = 128, the bottom right quarter.
    return {page, cell % 2 * 128, cell / 2 * 128, 128, 128};
}
Area Sub(const Area& a, int x, int y, int w, int h) {
    return {a.page, a.left + x, a.top + y, w, h};
}

WallExtents Wall(ArtBuilder& art, const Area& cell) {
    // The half and quarter panels are the top 64 and 32 rows of the same cell, so no extra pixels
    // are painted for them.
    return {art.Rect(cell), art.Rect(Sub(cell, 0, 0, 128, 64)), art.Rect(Sub(cell, 0, 0, 128, 32))};
}

std::array<uint16_t, 4> Floor(ArtBuilder& art, const Area& cell) {
    std::array<uint16_t, 4> variants{};
    for (int v = 0; v < 4; ++v)
        variants[std::size_t(v)] = art.Rect(Sub(cell, v % 2 * 64, v / 2 * 64, 64, 64));
    return variants;
}

// This is indexed by the Plate value. Hazard, value 10, has no entry because its plate is painted
// without text.
constexpr const char* kPlateNames[] = {"HALL",    "CORRIDOR", "POOL",     "STAIRS", "OFFICE",
                                       "LIBRARY", "GALLERY",  "WORKSHOP", "STORE",  "NO DIVING"};

void AddSpriteTexture(LevelData& level, const Area& a) {
    // Page, position and size of the image on it, then its extent in level units around the sprite's
    // vertex (8 units a pixel, standing on the vertex).
    const int16_t halfWidth = int16_t(a.width * 4), height = int16_t(a.height * 8);
    // Left and top share one value, with top in the high byte.
    const int16_t values[] = {int16_t(a.page),
                              int16_t(a.left | a.top << 8),
                              int16_t(a.width - 1),
                              int16_t(a.height - 1),
                              int16_t(-halfWidth),
                              int16_t(-height),
                              halfWidth,
                              0};
    std::vector<uint8_t> bytes;
    {
        ByteWriter out(bytes);
        for (const int16_t v : values)
            out.i16(v);
    }
    // Eight 16-bit values make up the 16 bytes of the record.
    Opaque<16> record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    level.SpriteTextures.push_back(record);
}

} // namespace

DemoArt PaintDemoArt(LevelData& level, uint32_t seed) {
    level.Palette = DemoPalette();
    level.NumTiles = kPages;
    // Every page starts as grey shade 8, so pixels that no picture covers are a plain colour.
    level.Tiles.assign(std::size_t(kPages) * kTileBytes, Shade(Ramp::Grey, 8));
    ArtBuilder art(level);
    DemoArt out;

    // m / 4 and m % 4 put materials 0 to 3 on page 0 and materials 4 and 5 in cells 0 and 1 of
    // page 1.
    for (int m = 0; m < 6; ++m) {
        const Area cell = Cell(m / 4, m % 4);
        kWallMaterials[std::size_t(m)](art.CanvasOf(cell), seed + uint32_t(m) * 101);
        out.walls[std::size_t(m)] = Wall(art, cell);
    }
    const Area strips = Cell(1, 2);
    PaintStrips(art.CanvasOf(strips), seed + 7);
    for (int t = 0; t < 4; ++t)
        out.trims[std::size_t(t)] = art.Rect(Sub(strips, 0, t * 32, 128, 32));

    const Area floorCells[] = {Cell(1, 3), Cell(2, 0), Cell(2, 1), Cell(2, 2), Cell(2, 3), Cell(3, 0)};
    for (int m = 0; m < 6; ++m) {
        kFloorMaterials[std::size_t(m)](art.CanvasOf(floorCells[m]), seed + 1000 + uint32_t(m) * 37);
        out.floors[std::size_t(m)] = Floor(art, floorCells[m]);
    }
    // These are the lower left halves of the top two quadrants of the marble cell, the same pixels
    // as floor variants 0 and 1.
    out.marbleTriangles = {art.Triangle(Sub(floorCells[0], 0, 0, 64, 64)),
                           art.Triangle(Sub(floorCells[0], 64, 0, 64, 64))};
    out.basin = art.Rect(Sub(floorCells[5], 0, 0, 64, 32));

    const Area ceilingCells[] = {Cell(3, 1), Cell(3, 2), Cell(3, 3), Cell(4, 1)};
    for (int m = 0; m < 4; ++m) {
        kCeilingMaterials[std::size_t(m)](art.CanvasOf(ceilingCells[m]), seed + 2000 + uint32_t(m) * 53);
        out.ceilings[std::size_t(m)] = art.Rect(ceilingCells[m]);
    }

    // The four frames are the quadrants of page 4's cell 0. They share one seed, so only the wave
    // phase differs between frames.
    for (int f = 0; f < kWaterFrames; ++f) {
        const Area frame = Sub(Cell(4, 0), f % 2 * 64, f / 2 * 64, 64, 64);
        PaintWater(art.CanvasOf(frame), seed + 3000, f, kWaterFrames);
        out.water[std::size_t(f)] = art.Rect(frame);
    }
    TextureAnim water;
    // For four frames this gives LastIndex 3, with the frame extents listed in playing order.
    water.LastIndex = kWaterFrames - 1;
    for (uint16_t frame : out.water)
        water.ExtentIndices.push_back(frame);
    level.TextureAnims.push_back(water);

    for (int p = 0; p < kPlates; ++p) {
        // Plates sit two to a row and are 32 pixels high, so p = 10 gives left 0 and top 160.
        const Area plate{5, p % 2 * 128, p / 2 * 32, 128, 32};
        if (p == int(Plate::Hazard))
            PaintHazardPlate(art.CanvasOf(plate));
        else
            PaintTextPlate(art.CanvasOf(plate), kPlateNames[p],
                           p == int(Plate::NoDiving) ? PlateStyle::Warning : PlateStyle::Name);
        out.plates[std::size_t(p)] = art.Rect(plate);
    }
    const Area painting{4, 128, 192, 128, 64};
    PaintPainting(art.CanvasOf(painting), seed + 4000);
    out.painting = art.Rect(painting);
    const Area crate{4, 128, 128, 64, 64};
    PaintCrate(art.CanvasOf(crate), seed + 5000);
    out.crate = art.Rect(crate);

    const Area plant{4, 0, 128, 64, 64}, lamp{4, 64, 128, 32, 64};
    // The whole 128 x 64 strip is cleared, so pixels 96..127 beside the lamp, which neither sprite
    // paints, are 0 instead of grey.
    art.CanvasOf({4, 0, 128, 128, 64}).Fill(0, 0, 128, 64, 0);
    PaintPlant(art.CanvasOf(plant), seed + 6000);
    PaintLamp(art.CanvasOf(lamp));
    AddSpriteTexture(level, plant);
    AddSpriteTexture(level, lamp);
    // The plant and lamp numbers match the order of the two AddSpriteTexture calls.
    out.plantSprite = 0;
    out.lampSprite = 1;
    return out;
}

} // namespace dov::demo
