// Fuzz target: the one picture decoder on arbitrary bytes, as a tile and as a bounded picture. A picture
// is refused with a reason or decoded within its need, and decoding the same bytes twice gives the same
// pixels (a pixel taken from memory that was not read from the file would differ).
#include "PictureFile.h"

#include <cstdlib>
#include <cstring>

namespace {

void Check(const QByteArray& bytes, const dov::PictureNeed& need) {
    const dov::Picture first = dov::DecodePicture(bytes, need);
    if (first.Image.isNull() == bool(first.Result) || first.Result.reason.isEmpty() != bool(first.Result))
        std::abort();
    if (first.Image.isNull())
        return;
    const QSize size = first.Image.size();
    if ((need.ExactSize.isValid() && size != need.ExactSize) ||
        std::int64_t(size.width()) * size.height() > need.MaxPixels)
        std::abort();
    // Compared byte for byte: the pixel indices of a damaged file may lie past its colour table, which
    // QImage's own comparison would look up there.
    const dov::Picture second = dov::DecodePicture(bytes, need);
    const QImage& a = first.Image;
    const QImage& b = second.Image;
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        std::abort();
    const std::size_t rowBytes = (std::size_t(a.width()) * std::size_t(a.depth()) + 7) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Check(bytes, dov::TilePicture());
    dov::PictureNeed small;
    small.MaxPixels = 1 << 16; // large pictures are refused on their header; smaller ones decode quickly
    Check(bytes, small);
    return 0;
}
