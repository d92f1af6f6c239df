// Pixels and colour tables of bitmaps: whole-bitmap transfers, single pixels, colour tables.
#include "Gdi.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace dov {
namespace {

// Bytes per row in the layout Get/SetBitmapBits exchange (as GetObjectA reports it).
int RowBytes(const QImage& image) {
    // Indexed rows use one byte per pixel and all others four, and the total is rounded up to an
    // even byte count: width 5 gives 6 bytes when indexed and 20 bytes at 32 bits.
    const int bits = image.format() == QImage::Format_Indexed8 ? 8 : 32;
    return (image.width() * bits + 15) / 16 * 2;
}

// One row of the image in the exchange layout.
void PackRow(const QImage& image, int y, std::vector<uint8_t>& row) {
    // Zeroing first leaves the padding bytes, and the fourth byte of each 32-bit pixel, as 0.
    std::fill(row.begin(), row.end(), uint8_t{0});
    const uchar* line = image.constScanLine(y);
    if (image.format() == QImage::Format_Indexed8) {
        // Indexed rows go out as raw palette indices; the table itself travels only through the
        // colour-table calls.
        std::memcpy(row.data(), line, static_cast<size_t>(image.width()));
        return;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(line);
    for (int x = 0; x < image.width(); ++x) {
        // Pixels go out in blue, green, red order, the same order as RGBQUAD, and alpha is not
        // exported.
        row[4 * x] = static_cast<uint8_t>(qBlue(pixels[x]));
        row[4 * x + 1] = static_cast<uint8_t>(qGreen(pixels[x]));
        row[4 * x + 2] = static_cast<uint8_t>(qRed(pixels[x]));
    }
}

// Writes the first `length` bytes of an exchange-layout row into the image; a partial pixel is left out.
void UnpackRow(QImage& image, int y, const uint8_t* row, int length) {
    uchar* line = image.scanLine(y);
    if (image.format() == QImage::Format_Indexed8) {
        // Bytes beyond the width, which are the row padding, are ignored.
        std::memcpy(line, row, static_cast<size_t>(std::min(length, image.width())));
        return;
    }
    auto* pixels = reinterpret_cast<QRgb*>(line);
    // A pixel is written only when all four of its bytes are present. With length 10, pixels 0 and
    // 1 are set and bytes 8 and 9 are dropped. qRgb makes every written pixel opaque.
    for (int x = 0; x < image.width() && 4 * x + 3 <= length; ++x)
        pixels[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
}

// The image if it is indexed, or null.
template <class Image> Image* Indexed(Image* image) {
    // Takes const and non-const images, so both colour-table calls can share it.
    return image && image->format() == QImage::Format_Indexed8 ? image : nullptr;
}

bool Inside(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

} // namespace

// Returns the number of bytes written, at most count. Rows go top to bottom, each padded to
// RowBytes, and the last one may be cut short: for width 5 indexed with count 10, row 0 gives 6
// bytes, row 1 gives 4, and 10 is returned.
int Gdi::GetBitmapBits(HBITMAP bitmap, int count, void* bits) const {
    const auto* object = table_.Find<gdi::Bitmap>(bitmap);
    if (!object || !bits || count <= 0)
        return 0;
    const QImage& image = object->image;
    std::vector<uint8_t> row(static_cast<size_t>(RowBytes(image)));
    auto* out = static_cast<uint8_t*>(bits);
    int copied = 0;
    for (int y = 0; y < image.height() && copied < count; ++y) {
        PackRow(image, y, row);
        const int length = std::min(static_cast<int>(row.size()), count - copied);
        std::memcpy(out + copied, row.data(), static_cast<size_t>(length));
        copied += length;
    }
    return copied;
}

// A whole-bitmap write starts at the top row.
int Gdi::SetBitmapBits(HBITMAP bitmap, int count, const void* bits) {
    return SetBitmapRows(bitmap, 0, count, bits);
}

int Gdi::SetBitmapRows(HBITMAP bitmap, int firstRow, int count, const void* bits) {
    auto* object = table_.Find<gdi::Bitmap>(bitmap);
    if (!object || !bits || count <= 0 || firstRow < 0)
        return 0;
    QImage& image = object->image;
    const int rowBytes = RowBytes(image);
    const auto* in = static_cast<const uint8_t*>(bits);
    int used = 0;
    // Each row consumes a full padded row of input, padding included, so rowBytes 6 with count 8
    // writes one full row and then the first 2 pixels of the next. Rows past the bottom are never
    // reached, so the return can be less than count, and it is 0 when firstRow is at or past the
    // height.
    for (int y = firstRow; y < image.height() && used < count; ++y) {
        const int length = std::min(rowBytes, count - used);
        UnpackRow(image, y, in + used, length);
        used += length;
    }
    return used;
}

int Gdi::SetDIBColorTable(HDC hdc, int start, int count, const RGBQUAD* colours) {
    // Only a context whose image is indexed has a colour table to change; any other context gives
    // 0.
    QImage* image = Indexed(ContextImage(hdc));
    if (!image || !colours || start < 0 || count <= 0)
        return 0;
    QList<QRgb> table = image->colorTable();
    // Entries past the end of the table are dropped. With 256 entries, start 250 and count 10
    // write 6 entries and return 6; a start at or past the end returns 0. colours is read from
    // index 0 for as many entries as are written.
    const int end = std::min<qsizetype>(static_cast<qsizetype>(start) + count, table.size());
    for (int i = start; i < end; ++i) {
        const RGBQUAD& c = colours[i - start];
        table[i] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
    }
    // The table is copied, changed and set back as a whole.
    image->setColorTable(table);
    return std::max(0, end - start);
}

int Gdi::GetDIBColorTable(HDC hdc, int start, int count, RGBQUAD* colours) const {
    const QImage* image = Indexed(ContextImage(hdc));
    if (!image || !colours || start < 0 || count <= 0)
        return 0;
    const QList<QRgb> table = image->colorTable();
    const int end = std::min<qsizetype>(static_cast<qsizetype>(start) + count, table.size());
    for (int i = start; i < end; ++i) {
        RGBQUAD& c = colours[i - start];
        c.rgbBlue = static_cast<uint8_t>(qBlue(table[i]));
        c.rgbGreen = static_cast<uint8_t>(qGreen(table[i]));
        c.rgbRed = static_cast<uint8_t>(qRed(table[i]));
        c.rgbReserved = 0;
    }
    return std::max(0, end - start);
}

COLORREF Gdi::SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    QImage* image = ContextImage(hdc);
    if (!image || !Inside(*image, x, y))
        return CLR_INVALID;
    // COLORREF holds red in the low byte, so the channels are taken apart and rebuilt as a QRgb.
    QRgb rgb = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    if (image->format() == QImage::Format_Indexed8) {
        // An indexed image stores the table entry nearest the colour, and that stored colour is
        // what gets returned, so the caller sees the approximation.
        const int index = gdi::NearestIndex(image->colorTable(), rgb);
        image->setPixel(x, y, static_cast<uint>(index));
        rgb = image->color(index);
    } else {
        image->setPixel(x, y, rgb);
    }
    // Lets a picture-box context repaint just the one changed pixel.
    ContextChanged(hdc, QRect(x, y, 1, 1));
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

COLORREF Gdi::GetPixel(HDC hdc, int x, int y) const {
    const QImage* image = ContextImage(hdc);
    if (!image || !Inside(*image, x, y))
        return CLR_INVALID;
    // For an indexed image this yields the table colour of the stored index.
    const QRgb rgb = image->pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

bool Gdi::SetPixelIndex(HDC hdc, int x, int y, int index) {
    QImage* image = Indexed(ContextImage(hdc));
    // The index must lie inside the image's colour table.
    if (!image || !Inside(*image, x, y) || index < 0 || index >= image->colorCount())
        return false;
    image->setPixel(x, y, static_cast<uint>(index));
    return true;
}

} // namespace dov
