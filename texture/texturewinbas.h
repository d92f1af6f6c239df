#pragma once
// The work of the texture window: drawing the shown extent at actual size and enlarged, the brush
// preview, and painting into the extent's tile.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace dov {

class LevelDocument;
class Texturewin;

namespace texturewinbas {

// Largest brush, in tile pixels.
constexpr int kLargestBrush = 20;
// Zoom limits of the mouse zoom.
constexpr int16_t kSmallestZoom = 2;
constexpr int16_t kLargestZoom = 16;

// The zoom steps of the Zoom menu, which the wheel steps through.
constexpr int16_t kZoomSteps[] = {2, 3, 4, 5, 10};
// The next zoom step above zoom (up) or below it; zoom itself at either end.
int16_t NextZoomStep(int16_t zoom, bool up);
// The largest zoom (within the window's limits) at which an extent of width x height shows whole in a
// view of the given size; the smallest zoom when none does.
int16_t FitZoom(int width, int height, QSize view);

// The colour palette index p of the document's level shows on screen.
QColor ScreenColour(const LevelDocument& doc, int paletteIndex);

// Makes extent n current, finds its rectangle, draws it (DrawExtentZoomed) and, while "Draw Texture
// Extents" is checked, outlines it on Picture1.
void ShowTextureExtent(Texturewin& window, int n, int16_t zoom);

// Lays out Picture3 for the current rectangle at zoom (centred in Picture2 when smaller, at its top
// left otherwise, scroll maxima set), copies the rectangle from its tile to Picture1 and stretches
// Picture1 onto Picture3. An extent that cannot be shown leaves both pictures empty.
void DrawExtentZoomed(Texturewin& window, int16_t zoom);

// Stretches Picture1 onto Picture3 once more, ORed over what Picture3 shows; no layout, no tile read.
void RestretchView(Texturewin& window, int16_t zoom);

// The extent pixel under the pointer position (X, Y) of Picture3 (whole pixels) at zoom.
QPoint ExtentPixelAt(int X, int Y, int16_t zoom);

// Paints the brush square (its top left corner on the pixel) at every extent pixel of the straight line
// from `from` to `to` with colour number colour (palette index + 1): the whole squares on both pictures,
// and their part inside the extent's rectangle into the tile's bytes and bitmap alike. `from` is the
// pixel painted last and is left out, unless it is `to` itself.
void PaintLine(Texturewin& window, QPoint from, QPoint to, int16_t zoom, int colour);

// The palette index of extent pixel `pixel` in the extent's tile; nothing outside the extent's rectangle
// or without a tile.
std::optional<int> IndexAt(const Texturewin& window, QPoint pixel);

// Draws the brush square of HScroll2's size centred in Picture4, after filling Picture4 with white when
// clearFirst is set.
void DrawBrushPreview(Texturewin& window, bool clearFirst);

} // namespace texturewinbas
} // namespace dov
