#pragma once
// Everything of the demo level that is not a building material: the water's animation frames, the plates
// with room names and warnings, a painting, the sprite images and the crate.
#include "DemoCanvas.h"

#include <string_view>

namespace dov::demo {

// Water frame 0..frames-1 of a loop, 64 x 64, tiling.
void PaintWater(const Canvas& c, uint32_t seed, int frame, int frames);
// A plate of 128 x 32 with text in capitals (letters the demo uses, blank and digits): light letters on
// metal for a room's name, on red for a warning.
enum class PlateStyle { Name, Warning };
void PaintTextPlate(const Canvas& c, std::string_view text, PlateStyle style);
// Yellow and black stripes, 128 x 32.
void PaintHazardPlate(const Canvas& c);
// A framed landscape, 128 x 64.
void PaintPainting(const Canvas& c, uint32_t seed);
// Sprite images on a see-through background (palette entry 0).
void PaintPlant(const Canvas& c, uint32_t seed); // 64 x 64
void PaintLamp(const Canvas& c);                 // 32 x 64
// One side of a crate, 64 x 64.
void PaintCrate(const Canvas& c, uint32_t seed);

} // namespace dov::demo
