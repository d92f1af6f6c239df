#pragma once
// Painting into a rectangle of one texture page, with the few tools the demo textures need: tiling value
// noise and an integer sine, so that every pixel is computed the same way everywhere.
#include <cstdint>

namespace dov::demo {

// A rectangle of a 256 x 256 page; pixels outside it wrap around inside it.
struct Canvas {
    uint8_t* page = nullptr;
    int left = 0, top = 0, width = 0, height = 0;

    // The part of this canvas at (x, y) of size w x h.
    Canvas Part(int x, int y, int w, int h) const { return {page, left + x, top + y, w, h}; }
    uint8_t& At(int x, int y) const;
    void Set(int x, int y, uint8_t colour) const { At(x, y) = colour; }
    void Fill(int x, int y, int w, int h, uint8_t colour) const;
    // Every pixel of the canvas from colour(x, y).
    template <typename F> void Paint(F colour) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, colour(x, y));
    }
};

// Smooth value noise 0..255 on a lattice of cellX x cellY pixels that repeats every periodX x periodY
// pixels (whole multiples of the cell), so a texture made with it tiles without a seam.
int Noise(uint32_t seed, int x, int y, int cellX, int cellY, int periodX, int periodY);
// Noise with square cells over a square period.
inline int Noise(uint32_t seed, int x, int y, int cell, int period) {
    return Noise(seed, x, y, cell, cell, period, period);
}

// sin(degrees) x 1024, from a rational approximation in whole numbers.
int Sine(int degrees);

} // namespace dov::demo
