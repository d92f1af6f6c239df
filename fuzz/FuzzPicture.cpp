// Fuzz target: the one picture decoder on arbitrary bytes, as a tile and as a bounded picture. A picture
// is refused with a reason or decoded within its need, and decoding the same bytes twice gives the same
// pixels (a pixel taken from memory that was not read from the file would differ).
#include "PictureFile.h"

#include <cstdlib>

namespace {

void Check(const QByteArray& bytes, const dov::PictureNeed& need) {
    const dov::Picture first = dov::DecodePicture(bytes, need);
    if (first.Image.isNull() == first.Reason.isEmpty())
        std::abort();
    if (first.Image.isNull())
        return;
    const QSize size = first.Image.size();
    if ((need.ExactSize.isValid() && size != need.ExactSize) ||
        std::int64_t(size.width()) * size.height() > need.MaxPixels)
        std::abort();
    const dov::Picture second = dov::DecodePicture(bytes, need);
    if (second.Image != first.Image)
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
