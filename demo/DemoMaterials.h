#pragma once
// The building materials of the demo level, each painted into a 128 x 128 part of a page. Wall and ceiling
// materials tile as a whole (one 1024-unit panel); floor materials hold four 64 x 64 variants that tile
// with each other (one 512-unit floor cell each).
#include "DemoCanvas.h"

#include <array>

namespace dov::demo {

// Paints one material into c; seed varies its grain.
using Painter = void (*)(const Canvas& c, uint32_t seed);

// Walls: brick, stone, plaster, wood panel, wall tiles, metal panels.
extern const std::array<Painter, 6> kWallMaterials;
// Floors, four variants each (left to right, top to bottom): marble (light, dark, light veined, dark
// veined), ceramic, planks, grate, flags, pool floor.
extern const std::array<Painter, 6> kFloorMaterials;
// Ceilings: coffer, beams, corrugated, concrete.
extern const std::array<Painter, 4> kCeilingMaterials;

// Four bands of 128 x 32, top to bottom: stone skirting, wood skirting, terracotta frieze, metal frieze.
void PaintStrips(const Canvas& c, uint32_t seed);

} // namespace dov::demo
