#pragma once
// The pixels a brush passes over between two pointer positions of a stroke: every pixel of the straight
// line between them, so that a quick drag leaves no gaps between the places the mouse reported.
#include <QPoint>
#include <vector>

namespace dov {

// The pixels of the straight line from `from` to `to`, both included, in order: one per step along the
// longer axis, the other coordinate within half a pixel of the exact line.
std::vector<QPoint> LinePixels(QPoint from, QPoint to);

} // namespace dov
