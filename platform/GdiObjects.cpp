// Creating, selecting, describing and deleting contexts and bitmaps, and the images behind contexts.
#include "Gdi.h"

#include <utility>

namespace dov {
namespace {

// Largest side of a bitmap; keeps absurd requests from allocating.
constexpr int kMaxSide = 16384;

int BitsPerPixel(const QImage& image) {
    // Must agree with RowBytes in GdiBits.cpp, since GetObjectA reports the row size that those
    // transfers use.
    return image.format() == QImage::Format_Indexed8 ? 8 : 32;
}

} // namespace

HDC Gdi::CreateCompatibleDC(HDC hdc) {
    // A handle of 0, or of an existing memory or surface context, is accepted as the model;
    // anything else gives 0.
    if (hdc != 0 && !table_.Find<gdi::MemoryDC>(hdc) && !table_.Find<gdi::SurfaceDC>(hdc))
        return 0;
    // The new context holds no bitmap, so drawing through it finds no image until SelectObject
    // gives it one.
    return table_.Add(gdi::MemoryDC{});
}

HBITMAP Gdi::CreateCompatibleBitmap(HDC hdc, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return 0;
    const bool screen = hdc == 0;
    if (!screen && !table_.Find<gdi::MemoryDC>(hdc) && !table_.Find<gdi::SurfaceDC>(hdc))
        return 0;
    const QImage* model = screen ? nullptr : ContextImage(hdc);
    QImage image;
    // A context showing an indexed image yields an indexed bitmap with the same colour table,
    // filled with index 0. The screen, or any other model, gives a black RGB32 bitmap.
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
    return table_.Add(gdi::Bitmap{std::move(image), 0});
}

HGDIOBJ Gdi::SelectObject(HDC hdc, HGDIOBJ object) {
    auto* dc = table_.Find<gdi::MemoryDC>(hdc);
    auto* bitmap = table_.Find<gdi::Bitmap>(object);
    // A bitmap can be selected into only one memory context at a time, though selecting it again
    // into the same context is allowed.
    if (!dc || !bitmap || (bitmap->selectedInto != 0 && bitmap->selectedInto != hdc))
        return 0;
    const HBITMAP previous = dc->selected;
    // The old bitmap is released before the new one is marked, so reselecting the bitmap already
    // held leaves it marked as held.
    if (auto* old = table_.Find<gdi::Bitmap>(previous))
        old->selectedInto = 0;
    dc->selected = object;
    bitmap->selectedInto = hdc;
    // This is the previous bitmap's handle, or 0 when there was none.
    return previous;
}

bool Gdi::DeleteDC(HDC hdc) {
    const auto* dc = table_.Find<gdi::MemoryDC>(hdc);
    if (!dc)
        return false;
    // Frees the held bitmap so that DeleteObject will accept it afterwards.
    if (auto* bitmap = table_.Find<gdi::Bitmap>(dc->selected))
        bitmap->selectedInto = 0;
    return table_.Remove(hdc);
}

bool Gdi::DeleteObject(HGDIOBJ object) {
    const auto* bitmap = table_.Find<gdi::Bitmap>(object);
    // Contexts are not deleted here, and a bitmap that is still selected is refused.
    if (!bitmap || bitmap->selectedInto != 0)
        return false;
    return table_.Remove(object);
}

int Gdi::GetObjectA(HGDIOBJ object, int bufferSize, BITMAP* out) const {
    const auto* bitmap = table_.Find<gdi::Bitmap>(object);
    if (!bitmap || !out || bufferSize < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP description;
    description.bmWidth = bitmap->image.width();
    description.bmHeight = bitmap->image.height();
    description.bmBitsPixel = static_cast<uint16_t>(BitsPerPixel(bitmap->image));
    // Same formula as RowBytes: width 5 at 8 bits gives 6.
    description.bmWidthBytes = (description.bmWidth * description.bmBitsPixel + 15) / 16 * 2;
    *out = description;
    return static_cast<int>(sizeof(BITMAP));
}

QImage Gdi::BitmapImage(HGDIOBJ object) const {
    if (const auto* bitmap = table_.Find<gdi::Bitmap>(object))
        return bitmap->image;
    // A context handle yields the image it draws on; a handle with no image gives an empty image.
    if (const QImage* image = ContextImage(object))
        return *image;
    return {};
}

HDC Gdi::RegisterSurfaceDC(DeviceSurface& surface) {
    return table_.Add(gdi::SurfaceDC{&surface});
}

void Gdi::ReleaseSurfaceDC(HDC hdc) {
    // Only surface contexts are removed, so a memory context or bitmap handle passed here is left
    // alone.
    if (table_.Find<gdi::SurfaceDC>(hdc))
        table_.Remove(hdc);
}

QImage* Gdi::ContextImage(HDC hdc) {
    // Shares the lookup with the const overload and strips const from the result.
    return const_cast<QImage*>(std::as_const(*this).ContextImage(hdc));
}

const QImage* Gdi::ContextImage(HDC hdc) const {
    if (const auto* dc = table_.Find<gdi::MemoryDC>(hdc)) {
        const auto* bitmap = table_.Find<gdi::Bitmap>(dc->selected);
        // A memory context without a selected bitmap has no image.
        return bitmap ? &bitmap->image : nullptr;
    }
    if (const auto* dc = table_.Find<gdi::SurfaceDC>(hdc))
        return &dc->surface->SurfaceImage();
    return nullptr;
}

void Gdi::ContextChanged(HDC hdc, const QRect& rect) {
    // Memory contexts have nobody to notify.
    if (const auto* dc = table_.Find<gdi::SurfaceDC>(hdc))
        dc->surface->SurfaceChanged(rect);
}

} // namespace dov
