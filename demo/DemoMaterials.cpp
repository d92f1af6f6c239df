/*
 * Paints each building material pixel by pixel into a canvas, picking colours as palette shades
 * through Shade, which clamps out-of-range shades to 0..15 instead of wrapping them. Most painters
 * lay a repeating pattern of courses, boards, tiles or panels. They vary it per block with Hash
 * and add grain with Noise, both keyed by the seed plus small offsets so that layers differ. Floor
 * painters fill four 64 x 64 quadrants, one per variant. Three exported tables hold the painters
 * in a fixed order, and PaintStrips fills four 128 x 32 bands.
 */
#include "DemoMaterials.h"

#include "DemoPalette.h"
#include "DemoRandom.h"

namespace dov::demo {

namespace {

// Noise 0..255 turned into a shade offset of -spread..spread.
int Jitter(int noise, int spread) {
    // Integer division truncates towards zero. With spread 2, noise 0 gives -2, noise 100 gives 0
    // and noise 255 gives 1, so the top value stays one short of spread.
    return (noise - 128) * spread / 128;
}

// Staggered courses of blocks: every second course is shifted by half a block. Calls block(x, y, bx, by,
// u, v) with the block's number (bx, by) and the position (u, v) inside it.
template <typename F> void Courses(const Canvas& c, int blockW, int blockH, F block) {
    c.Paint([&](int x, int y) {
        // by % 2 shifts odd courses by half a block.
        const int by = y / blockH;
        const int shifted = x + (by % 2) * blockW / 2;
        // bx wraps at the number of blocks across the canvas, so a shifted block at the right edge
        // reuses the number of the left-edge block and the pattern tiles. For example, with width
        // 128 and blockW 32, x 120 on an odd course gives shifted 136, bx (136 / 32) % 4 = 0 and u
        // 8.
        const int bx = (shifted / blockW) % (c.width / blockW);
        return block(bx, by, shifted % blockW, y % blockH);
    });
}

void PaintBrick(const Canvas& c, uint32_t seed) {
    Courses(c, 32, 16, [&](int bx, int by, int u, int v) {
        // The last two columns and rows of each block are mortar, painted as plaster.
        if (u >= 30 || v >= 14)
            return Shade(Ramp::Plaster, 5 + Jitter(Noise(seed, u + bx * 32, v + by * 16, 4, 128), 1));
        int shade =
            6 + int(Hash(seed, bx, by) % 4) + Jitter(Noise(seed + 1, bx * 32 + u, by * 16 + v, 4, 128), 2);
        // The top row of a brick is lightened and its bottom row and last column are darkened,
        // giving a bevel.
        if (v == 0)
            shade += 2;
        else if (v == 13 || u == 29)
            shade -= 2;
        return Shade(Ramp::Brick, shade);
    });
}

void PaintStone(const Canvas& c, uint32_t seed) {
    Courses(c, 64, 32, [&](int bx, int by, int u, int v) {
        // Joints are two pixels wide.
        if (u >= 62 || v >= 30)
            return Shade(Ramp::Stone, 3);
        int shade = 7 + int(Hash(seed, bx, by) % 3) +
                    Jitter(Noise(seed, bx * 64 + u, by * 32 + v, 8, 128), 2) +
                    Jitter(Noise(seed + 7, u, v, 2, 64), 1);
        // The first two rows and columns of each block are lifted by two for a lit edge.
        if (u < 2 || v < 2)
            shade += 2;
        return Shade(Ramp::Stone, shade);
    });
}

void PaintPlaster(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // Where the coarse noise passes 190, the shade drops by one, leaving stain patches.
        const int stain = Noise(seed + 3, x, y, 64, 128) > 190 ? -1 : 0;
        return Shade(Ramp::Plaster, 10 + stain + Jitter(Noise(seed, x, y, 8, 128), 1) +
                                        Jitter(Noise(seed + 1, x, y, 2, 128), 1));
    });
}

void PaintWoodPanel(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // Boards are 16 pixels wide. Each board seeds its grain noise with its own number, so
        // neighbouring boards differ.
        const int board = x / 16;
        // The last column of a board is a dark gap, and the first column is lifted by one.
        if (x % 16 == 15)
            return Shade(Ramp::DarkWood, 2);
        const int grain = Jitter(Noise(seed + uint32_t(board), x * 8, y, 8, 32, 1024, 128), 3);
        return Shade(Ramp::Wood, 7 + int(Hash(seed, board, 0) % 3) + grain + (x % 16 == 0 ? 1 : 0));
    });
}

void PaintWallTiles(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // Tiles are 16 pixels, with one pixel of light grout on the last row and column.
        if (x % 16 == 15 || y % 16 == 15)
            return Shade(Ramp::Grey, 11);
        const int tile = int(Hash(seed, x / 16, y / 16) % 3);
        // A 4 x 4 gloss sits in each tile's top left corner.
        const int gloss = (x % 16 < 4 && y % 16 < 4) ? 2 : 0;
        // (y % 16) / 8 is 1 on rows 8..15, so the lower half of every tile is one shade darker.
        return Shade(Ramp::PoolTile, 9 + tile + gloss - (y % 16) / 8);
    });
}

void PaintMetalPanels(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        const int u = x % 64, v = y % 64;
        // Panels are 64 pixels, with two-pixel dark seams.
        if (u >= 62 || v >= 62)
            return Shade(Ramp::Metal, 2);
        // Rivets are 2 x 2 groups near each panel corner, at 5..6 and 56..57. Their shade
        // alternates between 13 and 12 as a checker.
        const bool rivet =
            (u == 5 || u == 6 || u == 56 || u == 57) && (v == 5 || v == 6 || v == 56 || v == 57);
        if (rivet)
            return Shade(Ramp::Metal, 13 - (u + v) % 2);
        // Subtracting -2 lifts the first row and column of each panel by two.
        return Shade(Ramp::Metal,
                     8 + Jitter(Noise(seed, x, y, 32, 1, 128, 128), 2) - (u < 1 || v < 1 ? -2 : 0));
    });
}

void PaintMarble(const Canvas& c, uint32_t seed) {
    // variant % 2 picks the column and variant / 2 the row, so variants 0..3 fill the top left,
    // top right, bottom left and bottom right. Odd variants are dark, and variants 2 and 3 are
    // veined.
    for (int variant = 0; variant < 4; ++variant) {
        const bool dark = variant % 2 == 1, veined = variant >= 2;
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            // The x coordinate passed to Noise is bent by a second noise divided by 8, which
            // twists the pattern.
            const int swirl =
                Noise(seed + uint32_t(variant), x + Noise(seed + 9, x, y, 16, 64) / 8, y, 16, 64);
            // Veins are drawn only where the swirl lies in the narrow band 121..131.
            const bool vein = veined && swirl > 120 && swirl < 132;
            const int base = dark ? 4 : 12;
            return vein ? Shade(dark ? Ramp::Grey : Ramp::Stone, dark ? 10 : 5)
                        : Shade(dark ? Ramp::Violet : Ramp::Ceramic, base + Jitter(swirl, 2));
        });
    }
}

void PaintCeramic(const Canvas& c, uint32_t seed) {
    for (int variant = 0; variant < 4; ++variant) {
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            if (x % 32 == 31 || y % 32 == 31)
                return Shade(Ramp::Ceramic, 3);
            // Tiles are 32 pixels, set as a light and dark checker with one-pixel joints.
            const bool light = (x / 32 + y / 32) % 2 == 0;
            int shade = (light ? 12 : 6) + Jitter(Noise(seed + uint32_t(variant), x, y, 8, 64), 1);
            // Only variant 3 is cracked, on the pixels where x + y is 51 or 52, in the left column
            // of tiles.
            if (variant == 3 && x + y > 50 && x + y < 53 && x < 32)
                shade -= 4; // a crack across one tile
            return Shade(Ramp::Ceramic, shade);
        });
    }
}

void PaintPlanks(const Canvas& c, uint32_t seed) {
    for (int variant = 0; variant < 4; ++variant) {
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            const int board = y / 16;
            // Each 16-row board has one butt joint at a hashed column from 8 to 55. The two pieces
            // on either side of it get separate shades through piece.
            const int joint = int(Hash(seed, variant, board) % 48) + 8;
            if (y % 16 == 15 || x == joint)
                return Shade(Ramp::DarkWood, 3);
            const int piece = x < joint ? 0 : 1;
            const int grain =
                Jitter(Noise(seed + uint32_t(variant * 4 + board), x, y * 8, 32, 8, 64, 512), 3);
            return Shade(Ramp::Wood, 8 + int(Hash(seed + 1, variant * 8 + board, piece) % 3) + grain);
        });
    }
}

void PaintGrate(const Canvas& c, uint32_t seed) {
    for (int variant = 0; variant < 4; ++variant) {
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            // Bars are the first two columns and the first two rows of every 8-pixel cell. The
            // first of each pair is brighter.
            const bool bar = x % 8 < 2 || y % 8 < 2;
            // Only variant 3 reads rust noise. In the other variants rust stays 0, so their bars
            // are never rusty and the openings stay dark with sparse specks.
            const int rust = variant == 3 ? Noise(seed + 5, x, y, 16, 64) : 0;
            if (bar) {
                if (rust > 150)
                    return Shade(Ramp::Rust, 5 + Jitter(rust, 2));
                return Shade(Ramp::Metal,
                             (x % 8 == 0 || y % 8 == 0 ? 12 : 9) + Jitter(Noise(seed, x, y, 4, 64), 1));
            }
            return Shade(Ramp::Metal, 1 + (Noise(seed + uint32_t(variant), x, y, 8, 64) > 160 ? 1 : 0));
        });
    }
}

void PaintFlags(const Canvas& c, uint32_t seed) {
    for (int variant = 0; variant < 4; ++variant) {
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            const int row = y / 32;
            // Each variant holds two 32-row courses. The top course splits at 32 and the bottom
            // one at a hashed column from 16 to 47. The column before the split, the last column
            // and the last row of each course are joints.
            const int split = row == 0 ? 32 : int(Hash(seed, variant, row) % 32) + 16;
            if (x % 64 == 63 || y % 32 == 31 || x == split - 1)
                return Shade(Ramp::Stone, 4);
            const int stone = x < split ? 0 : 1;
            return Shade(Ramp::Stone, 8 + int(Hash(seed + 2, variant * 4 + row, stone) % 4) +
                                          Jitter(Noise(seed + uint32_t(variant), x, y, 4, 64), 1));
        });
    }
}

void PaintPoolFloor(const Canvas& c, uint32_t seed) {
    for (int variant = 0; variant < 4; ++variant) {
        c.Part(variant % 2 * 64, variant / 2 * 64, 64, 64).Paint([&](int x, int y) {
            if (x % 8 == 7 || y % 8 == 7)
                return Shade(Ramp::Grey, 12);
            // Tiles are 8 pixels, with light grout. Only variant 1 carries the violet stripe,
            // across rows 24..39.
            const bool stripe = variant == 1 && y >= 24 && y < 40;
            return Shade(stripe ? Ramp::Violet : Ramp::PoolTile,
                         (stripe ? 5 : 11) + int(Hash(seed, variant * 64 + x / 8, y / 8) % 2));
        });
    }
}

void PaintCoffer(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // inset is the distance to the nearest edge of the 128 x 128 square; for example, x 10 and
        // y 40 give inset 10, which falls in the plain field.
        const int edge = x < 64 ? x : 127 - x;
        const int rim = y < 64 ? y : 127 - y;
        const int inset = edge < rim ? edge : rim;
        const int dx = x - 64, dy = y - 64;
        // Within a radius of 10 around the centre (64, 64), a yellow rose fades outwards; for
        // example, dx 6 and dy 6 give 72 / 40 = 1, so shade 14.
        if (dx * dx + dy * dy < 100)
            return Shade(Ramp::Yellow, 15 - (dx * dx + dy * dy) / 40);
        // Bands run inwards from the edge: a dark rim that lightens over 6 pixels, then a bright
        // moulding up to inset 9, then the field.
        if (inset < 6)
            return Shade(Ramp::Plaster, 5 + inset / 2);
        if (inset < 10)
            return Shade(Ramp::Plaster, 13);
        return Shade(Ramp::Plaster, 9 + Jitter(Noise(seed, x, y, 16, 128), 1));
    });
}

void PaintBeams(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // Rows 0..19 are a dark cross beam, with its first three rows highlighted. Below it,
        // 32-pixel boards are split by a dark last column.
        if (y < 20)
            return Shade(Ramp::DarkWood, (y < 3 ? 9 : 5) + Jitter(Noise(seed, x, y * 4, 32, 8, 128, 128), 2));
        if (x % 32 == 31)
            return Shade(Ramp::DarkWood, 2);
        return Shade(Ramp::Wood, 6 + int(Hash(seed, x / 32, 1) % 3) +
                                     Jitter(Noise(seed + 1, x * 4, y, 16, 16, 512, 128), 2));
    });
}

void PaintCorrugated(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // The wave's argument advances by 360 every 16 columns, so the ridges repeat every 16
        // pixels.
        const int wave = Sine(x * 360 / 16) * 3 / 1024;
        return Shade(Ramp::Metal, 8 + wave + Jitter(Noise(seed, x, y, 64, 4, 128, 128), 1));
    });
}

void PaintConcrete(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // Every 64th row is a dark form joint.
        if (y % 64 == 63)
            return Shade(Ramp::Grey, 6);
        const int u = x % 64 - 32, v = y % 64 - 32;
        // u * u + v * v < 5 marks 13 pixels around each 64-square's centre as a dark tie hole.
        if (u * u + v * v < 5)
            return Shade(Ramp::Grey, 4);
        return Shade(Ramp::Grey,
                     9 + Jitter(Noise(seed, x, y, 8, 128), 1) + Jitter(Noise(seed + 1, x, y, 2, 128), 1));
    });
}

} // namespace

// Table order matches the names the header lists for each table, so any index into a table picks
// the material at that position.
const std::array<Painter, 6> kWallMaterials = {PaintBrick,     PaintStone,     PaintPlaster,
                                               PaintWoodPanel, PaintWallTiles, PaintMetalPanels};
const std::array<Painter, 6> kFloorMaterials = {PaintMarble, PaintCeramic, PaintPlanks,
                                                PaintGrate,  PaintFlags,   PaintPoolFloor};
const std::array<Painter, 4> kCeilingMaterials = {PaintCoffer, PaintBeams, PaintCorrugated, PaintConcrete};

void PaintStrips(const Canvas& c, uint32_t seed) {
    // Stone skirting: a two-row light cap, then dark stone with a faint line on rows 0 and 16.
    c.Part(0, 0, 128, 32).Paint([&](int x, int y) {
        if (y < 2)
            return Shade(Ramp::Stone, 10);
        return Shade(Ramp::Stone, 4 + Jitter(Noise(seed, x, y, 8, 128), 2) + (y % 16 == 0 ? 1 : 0));
    });
    c.Part(0, 32, 128, 32).Paint([&](int x, int y) {
        // Wood skirting: bright lines on rows 2 and 5, with the bottom three rows darkened.
        if (y == 2 || y == 5)
            return Shade(Ramp::DarkWood, 11);
        return Shade(Ramp::DarkWood,
                     7 + Jitter(Noise(seed + 1, x * 4, y, 16, 8, 512, 32), 2) - (y > 28 ? 3 : 0));
    });
    c.Part(0, 64, 128, 32).Paint([&](int x, int y) {
        // distance is the diamond distance from the nearest multiple of 32 in x and from row 16;
        // for example, x 15 and y 16 give 15, which lies on the rust outline drawn where distance
        // is 14..16. Rows 0..2 and 29..31 are rust borders.
        const int u = x % 32, v = y - 16;
        const int distance = (u < 16 ? u : 32 - u) + (v < 0 ? -v : v);
        if (y < 3 || y > 28)
            return Shade(Ramp::Rust, 4);
        if (distance > 13 && distance < 17)
            return Shade(Ramp::Rust, 11);
        return Shade(Ramp::Plaster, 9 + Jitter(Noise(seed + 2, x, y, 4, 128), 1));
    });
    c.Part(0, 96, 128, 32).Paint([&](int x, int y) {
        // Metal frieze: dark rims on rows 0..1 and 30..31, with bright two-column ribs every 8
        // pixels.
        if (y < 2 || y > 29)
            return Shade(Ramp::Metal, 3);
        return Shade(Ramp::Metal, (x % 8 < 2 ? 11 : 7) + Jitter(Noise(seed + 3, x, y, 4, 128), 1));
    });
}

} // namespace dov::demo
