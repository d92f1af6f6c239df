#pragma once
// The facts of a picture file that QImage does not report or check: how many bits each pixel has in a
// bitmap file, and whether the file holds every pixel its header promises.
#include "FileIO.h"

#include <QByteArray>
#include <QString>

namespace dov {

// Bits per pixel stated in a bitmap file's header (1, 4, 8, 16, 24 or 32); 0 when the bytes do not
// start with a bitmap header.
int BmpBitsPerPixel(const QByteArray& file);

// Why the bitmap file's bytes cannot give every pixel its header promises ("the bitmap file is cut
// short": pixel rows shorter than the header says, a pixel offset past the end, run-length data that ends
// before its end-of-bitmap mark); success when they can, and for bytes that are no bitmap file at all
// (the decoder refuses those).
FileResult BmpShortfall(const QByteArray& file);

// Why a PNG file's bytes end before their last chunk ("the PNG file is cut short"); success when every
// chunk up to the end chunk is whole, and for bytes that are no PNG file.
FileResult PngShortfall(const QByteArray& file);

} // namespace dov
