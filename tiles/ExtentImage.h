#pragma once
// The rectangle of a page that a texture extent covers, and that rectangle as an RGB image for the 3D
// view.
#include "LevelData.h"

#include <cstdint>
#include <vector>

namespace dov {

struct ExtentRect {
    int Left = 0;     // first column inside the page
    int FirstRow = 0; // first row counted over all pages: Tile x 256 + Top
    int Top = 0;      // first row inside the page
    int Height = 0;
    int Width = 0;
    int LowX = 0; // corner numbers 1..4 found for each side; 0 when none
    int HighX = 0;
    int LowY = 0;
    int HighY = 0;
    // Whether the corners give a rectangle: a corner for each side, high pixels not below the low ones.
    bool Valid = false;
};

// Finds the corners on each side of an extent: marker 1 is the low side, a marker above 254 the high
// side (a later corner overrides an earlier one); without a low corner the last of corners 1..3 whose
// marker is 0 stands in for it.
ExtentRect FindExtentRect(const TextureExtent& extent);

struct ExtentImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgb; // rows top to bottom, red, green, blue per pixel, palette components x 4
};

// The image of extent k (1-based) of level. An extent without a valid rectangle, or on a page the level
// does not have, gives an empty image.
ExtentImage BuildExtentImage(const LevelData& level, int k);

} // namespace dov
