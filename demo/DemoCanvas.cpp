/*
 * Implements the canvas's wrapping pixel access, value noise and sine using only integer
 * arithmetic, so a texture comes out identical on every platform.
 */
#include "DemoCanvas.h"

#include "DemoRandom.h"

namespace dov::demo {

namespace {

int Wrap(int v, int n) {
    // In C++, % keeps the sign of v, so adding n first maps -1 to n - 1.
    return ((v % n) + n) % n;
}

// Smoothstep weight of a position inside a cell, 0..256.
int Smooth(int t, int cell) {
    const int f = t * 256 / cell;
    // f runs from 0 to 256, and the cubic 3f² - 2f³ is rescaled. For example, f = 128 gives 128.
    return f * f * (768 - 2 * f) / 65536;
}

} // namespace

uint8_t& Canvas::At(int x, int y) const {
    // Each page row is 256 bytes long.
    return page[(top + Wrap(y, height)) * 256 + left + Wrap(x, width)];
}

void Canvas::Fill(int x, int y, int w, int h, uint8_t colour) const {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Set(i, j, colour);
}

int Noise(uint32_t seed, int x, int y, int cellX, int cellY, int periodX, int periodY) {
    const int cellsX = periodX / cellX, cellsY = periodY / cellY;
    x = Wrap(x, periodX);
    y = Wrap(y, periodY);
    const int gx = x / cellX, gy = y / cellY;
    // Lattice indices wrap at the cell count, so the cell after the last one reads column 0 and
    // the noise tiles.
    auto lattice = [&](int i, int j) { return int(Hash(seed, Wrap(i, cellsX), Wrap(j, cellsY)) & 255); };
    const int wx = Smooth(x - gx * cellX, cellX), wy = Smooth(y - gy * cellY, cellY);
    const int top = lattice(gx, gy) * (256 - wx) + lattice(gx + 1, gy) * wx;
    const int bottom = lattice(gx, gy + 1) * (256 - wx) + lattice(gx + 1, gy + 1) * wx;
    return (top * (256 - wy) + bottom * wy) / 65536;
}

int Sine(int degrees) {
    int d = Wrap(degrees, 360);
    const int sign = d < 180 ? 1 : -1;
    if (d >= 180)
        d -= 180;
    const int64_t p = int64_t(d) * (180 - d);
    // For d = 90, p = 8100, giving 4096 * 8100 / 32400 = 1024.
    return sign * static_cast<int>(4 * 1024 * p / (40500 - p));
}

} // namespace dov::demo
