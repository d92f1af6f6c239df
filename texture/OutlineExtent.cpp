/*
 * Draws an extent's triangle or quadrilateral over its rectangle's actual-size picture; a fourth
 * corner at (0, 0) makes a triangle.
 */
#include "OutlineExtent.h"

#include "LevelData.h"
#include "PictureBox.h"

#include <QPoint>

namespace dov {

bool IsTriangle(const TextureExtent& extent) {
    return extent.Corner(4).XPixel == 0 && extent.Corner(4).YPixel == 0;
}

void OutlineExtent(const TextureExtent& extent, const ExtentBoundsRecord& bounds, PictureBox& target) {
    if (!bounds.Valid())
        return;
    auto point = [&](int c) {
        // A corner at page pixel (40, 12), with Left 32 and Top 8, lands at (8, 4) on the picture.
        return QPoint(extent.Corner(c).XPixel - bounds.Left, extent.Corner(c).YPixel - bounds.Top);
    };
    auto line = [&](int from, int to) {
        target.Line(point(from).x(), point(from).y(), point(to).x(), point(to).y(), kOutlineColour);
    };
    line(1, 2);
    line(2, 3);
    if (IsTriangle(extent)) {
        line(3, 1);
    } else {
        line(3, 4);
        line(4, 1);
    }
}

} // namespace dov
