#pragma once
// The building materials of the demo level, each painted into a 128 x 128 part of a page. Wall and ceiling
// materials tile as a whole (one 1024-unit panel); floor materials hold four 64 x 64 variants that tile
// with each other (one 512-unit floor cell each).
#include "DemoCanvas.h"

namespace dov::demo {

// Walls.
void PaintBrick(const Canvas& c, uint32_t seed);
void PaintStone(const Canvas& c, uint32_t seed);
void PaintPlaster(const Canvas& c, uint32_t seed);
void PaintWoodPanel(const Canvas& c, uint32_t seed);
void PaintWallTiles(const Canvas& c, uint32_t seed);
void PaintMetalPanels(const Canvas& c, uint32_t seed);
// Four bands of 128 x 32, top to bottom: stone skirting, wood skirting, terracotta frieze, metal frieze.
void PaintStrips(const Canvas& c, uint32_t seed);

// Floors: four variants each, left to right, top to bottom.
void PaintMarble(const Canvas& c, uint32_t seed); // light, dark, light veined, dark veined
void PaintCeramic(const Canvas& c, uint32_t seed);
void PaintPlanks(const Canvas& c, uint32_t seed);
void PaintGrate(const Canvas& c, uint32_t seed);
void PaintFlags(const Canvas& c, uint32_t seed);
void PaintPoolFloor(const Canvas& c, uint32_t seed);

// Ceilings.
void PaintCoffer(const Canvas& c, uint32_t seed);
void PaintBeams(const Canvas& c, uint32_t seed);
void PaintCorrugated(const Canvas& c, uint32_t seed);
void PaintConcrete(const Canvas& c, uint32_t seed);

} // namespace dov::demo
