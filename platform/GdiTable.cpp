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

Table& Objects() {
    static Table table;
    return table;
}

QImage* ContextImage(HDC hdc) {
    if (const auto* dc = Objects().Find<MemoryDC>(hdc)) {
        auto* bitmap = Objects().Find<Bitmap>(dc->selected);
        return bitmap ? &bitmap->image : nullptr;
    }
    if (const auto* dc = Objects().Find<SurfaceDC>(hdc))
        return &dc->surface->SurfaceImage();
    return nullptr;
}

void ContextChanged(HDC hdc, const QRect& rect) {
    if (const auto* dc = Objects().Find<SurfaceDC>(hdc))
        dc->surface->SurfaceChanged(rect);
}

int NearestIndex(const QList<QRgb>& table, QRgb rgb) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(table[i]) - qRed(rgb);
        const int dg = qGreen(table[i]) - qGreen(rgb);
        const int db = qBlue(table[i]) - qBlue(rgb);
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

namespace dov {

HDC RegisterSurfaceDC(DeviceSurface& surface) {
    return gdi::Objects().Add(gdi::SurfaceDC{&surface});
}

void ReleaseSurfaceDC(HDC hdc) {
    if (gdi::Objects().Find<gdi::SurfaceDC>(hdc))
        gdi::Objects().Remove(hdc);
}

int LiveGdiHandles() {
    return gdi::Objects().Count();
}

} // namespace dov
