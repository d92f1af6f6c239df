#pragma once
// The one fact of a bitmap file that QImage does not report: how many bits each pixel has in the file.
#include <QByteArray>

namespace dov {

// Bits per pixel stated in a bitmap file's header (1, 4, 8, 16, 24 or 32); 0 when the bytes do not
// start with a bitmap header.
int BmpBitsPerPixel(const QByteArray& file);

} // namespace dov
