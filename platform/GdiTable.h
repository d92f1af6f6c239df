#pragma once
// The handle table behind Gdi.h: every context and bitmap alive, under its handle. Internal to the layer.
#include "GdiTypes.h"

#include <QImage>
#include <unordered_map>
#include <variant>

namespace dov {
class DeviceSurface;
}

namespace dov::gdi {

struct Bitmap {
    QImage image;         // Format_Indexed8 with 256 colours, or Format_RGB32
    HDC selectedInto = 0; // the memory context holding it, 0 when free
};

struct MemoryDC {
    HBITMAP selected = 0; // the bitmap selected into it, 0 when none
};

struct SurfaceDC {
    DeviceSurface* surface = nullptr; // the picture whose image this context draws on
};

using Object = std::variant<Bitmap, MemoryDC, SurfaceDC>;

class Table {
  public:
    HGDIOBJ Add(Object object);
    bool Remove(HGDIOBJ handle);
    int Count() const { return static_cast<int>(objects_.size()); }

    template <class T> T* Find(HGDIOBJ handle) {
        const auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    template <class T> const T* Find(HGDIOBJ handle) const {
        const auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : std::get_if<T>(&it->second);
    }

  private:
    std::unordered_map<HGDIOBJ, Object> objects_;
    HGDIOBJ next_ = 1;
};

// Index of the colour-table entry nearest to rgb (lowest index among equals).
int NearestIndex(const QList<QRgb>& table, QRgb rgb);

} // namespace dov::gdi
