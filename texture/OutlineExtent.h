#pragma once
// The outline of a texture extent: its own triangle or quadrilateral drawn over the actual-size picture
// of its rectangle, so that the user sees which part of the rectangle a face really uses.
#include "ExtentBounds.h"

#include <QColor>

namespace dov {

struct TextureExtent;
class PictureBox;

// Colour of the outline: light grey.
inline const QColor kOutlineColour{200, 200, 200};

// Whether the extent is a triangle: its fourth corner lies at pixel (0, 0), whatever its markers say.
bool IsTriangle(const TextureExtent& extent);

// Draws one-pixel lines from corner 1 to 2, 2 to 3, then 3 to 4 and 4 to 1 for a quadrilateral or 3 to 1
// for a triangle, on target's image, whose pixel (0, 0) shows page pixel (Left, Top). Corners outside the
// rectangle are drawn where they fall, clipped by the picture. Nothing is drawn for an extent that cannot
// be shown.
void OutlineExtent(const TextureExtent& extent, const ExtentBoundsRecord& bounds, PictureBox& target);

} // namespace dov
