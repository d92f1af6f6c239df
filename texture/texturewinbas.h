#pragma once
// The work of the texture window: drawing the shown extent at actual size and enlarged, the brush
// preview, and painting into the extent's tile.
#include <cstdint>

namespace dov {

class Texturewin;

namespace texturewinbas {

// Largest brush, in tile pixels.
constexpr int kLargestBrush = 20;
// Zoom limits of the mouse zoom.
constexpr int16_t kSmallestZoom = 2;
constexpr int16_t kLargestZoom = 16;

// Makes extent n current, finds its rectangle, draws it (DrawExtentZoomed) and, while "Draw Texture
// Extents" is checked, outlines it on Picture1.
void ShowTextureExtent(Texturewin& window, int n, int16_t zoom);

// Lays out Picture3 for the current rectangle at zoom (centred in Picture2 when smaller, at its top
// left otherwise, scroll maxima set), copies the rectangle from its tile to Picture1 and stretches
// Picture1 onto Picture3. An extent that cannot be shown leaves both pictures empty.
void DrawExtentZoomed(Texturewin& window, int16_t zoom);

// Stretches Picture1 onto Picture3 once more, ORed over what Picture3 shows; no layout, no tile read.
void RestretchView(Texturewin& window, int16_t zoom);

// Paints the brush square under the pointer position (X, Y) of Picture3 (whole pixels) with colour
// number colour (palette index + 1): the whole square on both pictures, and the part inside the
// extent's rectangle into the tile's bytes and bitmap alike.
void PaintAt(Texturewin& window, int X, int Y, int16_t zoom, int colour);

// Draws the brush square of HScroll2's size centred in Picture4, after filling Picture4 with white when
// clearFirst is set.
void DrawBrushPreview(Texturewin& window, bool clearFirst);

} // namespace texturewinbas
} // namespace dov
