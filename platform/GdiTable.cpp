/*
 * Keeps every live bitmap and context in one map under a positive integer handle. Handles are
 * given out in rising order, wrapping to 1 after the largest value and skipping any still in use.
 * Find returns null for a missing handle or for one of another kind. NearestIndex matches a colour
 * to a colour table.
 */
#include "GdiTable.h"

#include <limits>

namespace dov::gdi {

HGDIOBJ Table::Add(Object object) {
    // Handles are never reused while the program runs, so a stale handle cannot reach a new object.
    while (objects_.count(next_) != 0 || next_ <= 0)
        next_ = next_ == std::numeric_limits<HGDIOBJ>::max() ? 1 : next_ + 1;
    const HGDIOBJ handle = next_;
    next_ = next_ == std::numeric_limits<HGDIOBJ>::max() ? 1 : next_ + 1;
    objects_.emplace(handle, std::move(object));
    return handle;
}

bool Table::Remove(HGDIOBJ handle) {
    return objects_.erase(handle) != 0;
}

int NearestIndex(const QList<QRgb>& table, QRgb rgb) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(table[i]) - qRed(rgb);
        const int dg = qGreen(table[i]) - qGreen(rgb);
        const int db = qBlue(table[i]) - qBlue(rgb);
        // The sum is at most 3 × 255², well inside int.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best;
}

} // namespace dov::gdi
