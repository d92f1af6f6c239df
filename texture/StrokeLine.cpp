#include "StrokeLine.h"

#include <algorithm>
#include <cstdlib>

namespace dov {

std::vector<QPoint> LinePixels(QPoint from, QPoint to) {
    // Bresenham's line: integer steps, the error term keeps the minor coordinate within half a pixel of
    // the exact line.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    std::vector<QPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        pixels.push_back(p);
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return pixels;
}

} // namespace dov
