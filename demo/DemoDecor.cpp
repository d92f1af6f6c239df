/*
 * Paints the demo's decorations pixel by pixel. Each one passes Canvas::Paint a closure that
 * returns a palette index from Shade of a ramp. The name and warning plates combine Plate for the
 * backing with Letters, which draws text from a built-in 5 x 7 font. The sprite images return 0
 * for see-through pixels. Noise and Hash take the seeds, so the same seed always paints the same
 * pixels.
 */
#include "DemoDecor.h"

#include "DemoPalette.h"
#include "DemoRandom.h"

#include <array>
#include <cstdlib>

namespace dov::demo {

namespace {

// Capitals of 5 x 7 pixels, one row a byte, the leftmost pixel in bit 4.
struct Glyph {
    char letter;
    std::array<uint8_t, 7> rows;
};

constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E}},
};

// Characters missing from the table give null, and Letters leaves a gap for them. A blank is one
// such gap.
const Glyph* FindGlyph(char letter) {
    for (const Glyph& glyph : kGlyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

// Text at twice the glyph size, 12 pixels a letter, centred on the canvas.
void Letters(const Canvas& c, std::string_view text, uint8_t ink, uint8_t shadow) {
    // Each letter is 10 pixels wide with a 2-pixel gap, and the last gap is dropped, so "HALL" is
    // 46 wide.
    const int width = int(text.size()) * 12 - 2;
    const int left = (c.width - width) / 2, top = (c.height - 14) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = FindGlyph(text[i]);
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (!(glyph->rows[std::size_t(row)] & (0x10 >> col)))
                    continue;
                const int x = left + int(i) * 12 + col * 2, y = top + row * 2;
                // The shadow goes down first, shifted by one pixel, and the ink covers it, so the
                // shadow shows only below and to the right.
                c.Fill(x + 1, y + 1, 2, 2, shadow);
                c.Fill(x, y, 2, 2, ink);
            }
    }
}

void Plate(const Canvas& c, Ramp ramp, int shade) {
    c.Paint([&](int x, int y) {
        const bool border = x < 2 || y < 2 || x >= c.width - 2 || y >= c.height - 2;
        const bool screw = (x == 5 || x == c.width - 6) && y == c.height / 2;
        // The shade darkens every 12 rows: a shade of 8 gives 8, 7 and 6 at rows 0, 12 and 24.
        return border || screw ? Shade(Ramp::Metal, border ? 11 : 13) : Shade(ramp, shade - y / 12);
    });
}

} // namespace

void PaintWater(const Canvas& c, uint32_t seed, int frame, int frames) {
    // Frame 1 of 4 gives phase 90. A frame equal to frames would repeat frame 0, so the loop
    // closes.
    const int phase = frame * 360 / frames;
    c.Paint([&](int x, int y) {
        // Periods of 32, 64 and 16 pixels all divide 64, so each frame tiles.
        const int a = Sine(x * 360 / 32 + y * 360 / 64 + phase);
        const int b = Sine(y * 360 / 32 - x * 360 / 64 + phase);
        const int d = Sine((x + y) * 360 / 16 - 2 * phase);
        // a + b lies within ±2048, which gives ±6, and d adds up to ±1.
        const int wave = (a + b) * 3 / 1024 + d / 1024;
        // Only about one pixel in 97, and only on a crest, gets the extra brightness.
        const int sparkle = (Hash(seed, x, y) % 97 == 0 && wave > 2) ? 4 : 0;
        return Shade(Ramp::Water, 8 + wave + sparkle + (Noise(seed, x, y, 16, 64) - 128) / 96);
    });
}

void PaintTextPlate(const Canvas& c, std::string_view text, PlateStyle style) {
    if (style == PlateStyle::Warning) {
        Plate(c, Ramp::Red, 8);
        Letters(c, text, Shade(Ramp::Grey, 15), Shade(Ramp::Red, 2));
    } else {
        Plate(c, Ramp::Metal, 5);
        Letters(c, text, Shade(Ramp::Plaster, 15), Shade(Ramp::Metal, 1));
    }
}

void PaintHazardPlate(const Canvas& c) {
    c.Paint([&](int x, int y) {
        if (y < 2 || y >= 30)
            return Shade(Ramp::Grey, 3);
        // (x + y) % 32 < 16 makes diagonal stripes 16 pixels wide.
        return (x + y) % 32 < 16 ? Shade(Ramp::Yellow, 12 - y / 16) : Shade(Ramp::Grey, 2);
    });
}

void PaintPainting(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        // The frame is 4 pixels thick, and its outer 2 pixels on the left and top are lighter.
        if (x < 4 || y < 4 || x >= 124 || y >= 60)
            return Shade(Ramp::DarkWood, (x < 2 || y < 2) ? 10 : 6);
        const int sx = x - 92, sy = y - 18;
        // The sun is a disc of radius 7 centred on (92, 18).
        if (sx * sx + sy * sy < 49)
            return Shade(Ramp::Yellow, 15);
        // The far hills' skyline waves around row 34, and the near hills' skyline around row 46.
        const int far = 34 + Sine(x * 360 / 60) * 6 / 1024 + Sine(x * 360 / 23 + 40) * 2 / 1024;
        const int near = 46 + Sine(x * 360 / 90 + 120) * 5 / 1024;
        if (y > near)
            return Shade(Ramp::Leaf, 9 - (y - near) / 4 + (Hash(seed, x, y) % 5 == 0 ? 1 : 0));
        if (y > far)
            return Shade(Ramp::Leaf, 5 + (y - far) / 6);
        return Shade(Ramp::Sky, 15 - y / 5);
    });
}

void PaintPlant(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) -> uint8_t {
        if (y >= 44) {
            // The pot narrows downwards, from half width 14 at row 44 to 10 at row 63.
            const int half = 14 - (y - 44) / 4;
            if (std::abs(x - 32) < half)
                return Shade(Ramp::Rust, (y == 44 ? 12 : 8) - (x - 32) / 6);
            return 0;
        }
        for (int leaf = 0; leaf < 7; ++leaf) {
            // Seven leaves fan out from -75 to 75 degrees in steps of 25.
            const int angle = -75 + leaf * 25;
            const int lx = 32 + Sine(angle) * (18 + leaf % 3 * 4) / 1024;
            const int ly = 40 - (Sine(90 - angle) * (30 - leaf % 2 * 6)) / 1024;
            // Each leaf is an ellipse centred midway between the base (32, 40) and its tip, and
            // the factor of 4 on dx makes it narrow across.
            const int dx = x - (32 + lx) / 2, dy = y - (40 + ly) / 2;
            if (dx * dx * 4 + dy * dy < 60 + int(Hash(seed, leaf, 0) % 40))
                return Shade(Ramp::Leaf, 6 + (leaf + y / 8) % 5);
        }
        return 0;
    });
}

void PaintLamp(const Canvas& c) {
    c.Paint([&](int x, int y) -> uint8_t {
        if (y < 20) {
            const int half = 6 + y / 2;
            // The shade widens downwards, from half width 6 at row 0 to 15 at row 19.
            return std::abs(x - 16) < half ? Shade(Ramp::Yellow, 14 - y / 4) : 0;
        }
        if (y >= 60)
            return std::abs(x - 16) < 10 ? Shade(Ramp::Metal, 5) : 0;
        // The stem is columns 15..17, shaded 10, 9 and 8 from left to right.
        return std::abs(x - 16) < 2 ? Shade(Ramp::Metal, 10 - (x - 15)) : 0;
    });
}

void PaintCrate(const Canvas& c, uint32_t seed) {
    c.Paint([&](int x, int y) {
        const bool frame = x < 6 || y < 6 || x >= 58 || y >= 58;
        const bool brace = std::abs(x - y) < 4;
        if (frame || brace)
            return Shade(Ramp::Wood, 11 + ((frame && (x < 1 || y < 1)) ? 2 : 0));
        // Every 13th row is a dark seam between planks.
        if (y % 13 == 0)
            return Shade(Ramp::DarkWood, 3);
        // x * 4 stretches the grain sideways. A 256 period over 4x gives 64 pixels, and 64 in y
        // matches the side's height, so the side tiles.
        return Shade(Ramp::Wood, 6 + (Noise(seed, x * 4, y, 16, 8, 256, 64) - 128) / 64);
    });
}

} // namespace dov::demo
