// Creating, selecting, describing and deleting contexts and bitmaps.
#include "Gdi.h"
#include "GdiTable.h"

namespace dov {
namespace {

// Largest side of a bitmap; keeps absurd requests from allocating.
constexpr int kMaxSide = 16384;

int BitsPerPixel(const QImage& image) {
    return image.format() == QImage::Format_Indexed8 ? 8 : 32;
}

} // namespace

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc != 0 && !gdi::Objects().Find<gdi::MemoryDC>(hdc) && !gdi::Objects().Find<gdi::SurfaceDC>(hdc))
        return 0;
    return gdi::Objects().Add(gdi::MemoryDC{});
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return 0;
    const bool screen = hdc == 0;
    if (!screen && !gdi::Objects().Find<gdi::MemoryDC>(hdc) && !gdi::Objects().Find<gdi::SurfaceDC>(hdc))
        return 0;
    const QImage* model = screen ? nullptr : gdi::ContextImage(hdc);
    QImage image;
    if (model && model->format() == QImage::Format_Indexed8) {
        image = QImage(width, height, QImage::Format_Indexed8);
        image.setColorTable(model->colorTable());
        image.fill(0);
    } else {
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    if (image.isNull())
        return 0;
    return gdi::Objects().Add(gdi::Bitmap{std::move(image), 0});
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    auto* dc = gdi::Objects().Find<gdi::MemoryDC>(hdc);
    auto* bitmap = gdi::Objects().Find<gdi::Bitmap>(object);
    if (!dc || !bitmap || (bitmap->selectedInto != 0 && bitmap->selectedInto != hdc))
        return 0;
    const HBITMAP previous = dc->selected;
    if (auto* old = gdi::Objects().Find<gdi::Bitmap>(previous))
        old->selectedInto = 0;
    dc->selected = object;
    bitmap->selectedInto = hdc;
    return previous;
}

bool DeleteDC(HDC hdc) {
    const auto* dc = gdi::Objects().Find<gdi::MemoryDC>(hdc);
    if (!dc)
        return false;
    if (auto* bitmap = gdi::Objects().Find<gdi::Bitmap>(dc->selected))
        bitmap->selectedInto = 0;
    return gdi::Objects().Remove(hdc);
}

bool DeleteObject(HGDIOBJ object) {
    const auto* bitmap = gdi::Objects().Find<gdi::Bitmap>(object);
    if (!bitmap || bitmap->selectedInto != 0)
        return false;
    return gdi::Objects().Remove(object);
}

int GetObjectA(HGDIOBJ object, int bufferSize, BITMAP* out) {
    const auto* bitmap = gdi::Objects().Find<gdi::Bitmap>(object);
    if (!bitmap || !out || bufferSize < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP description;
    description.bmWidth = bitmap->image.width();
    description.bmHeight = bitmap->image.height();
    description.bmBitsPixel = static_cast<uint16_t>(BitsPerPixel(bitmap->image));
    description.bmWidthBytes = (description.bmWidth * description.bmBitsPixel + 15) / 16 * 2;
    *out = description;
    return static_cast<int>(sizeof(BITMAP));
}

QImage BitmapImage(HGDIOBJ object) {
    if (const auto* bitmap = gdi::Objects().Find<gdi::Bitmap>(object))
        return bitmap->image;
    if (const QImage* image = gdi::ContextImage(object))
        return *image;
    return {};
}

} // namespace dov
