#pragma once
// The facts of a bitmap file that QImage does not report or check: how many bits each pixel has in the
// file, and whether the file holds every pixel its header promises.
#include "FileIO.h"

#include <QByteArray>
#include <QImage>

namespace dov {

// Bits per pixel stated in a bitmap file's header (1, 4, 8, 16, 24 or 32); 0 when the bytes do not
// start with a bitmap header.
int BmpBitsPerPixel(const QByteArray& file);

// No bitmap the program reads comes near this size; a larger file is refused before it is read.
constexpr std::int64_t kMaxBitmapFileBytes = 256 << 20;

// Why the bitmap file's bytes cannot give every pixel its header promises ("the bitmap file is cut
// short"); empty when they can, and for bytes that are no bitmap file at all (the decoder refuses those).
QString BmpShortfall(const QByteArray& file);

// Decodes an image file's bytes (format as QImageReader names it; guessed when null) into an image cleared
// beforehand, so that pixels the file leaves out (a run-length bitmap that ends early) are 0 and never
// leftover memory. A null image when the bytes cannot be decoded or the image would take more than
// kMaxBitmapFileBytes.
QImage DecodeImage(const QByteArray& bytes, const char* format = nullptr);

// Reads the regular bitmap file at path whole, up to kMaxBitmapFileBytes, and checks it holds every pixel
// its header promises; fails with the reason otherwise.
FileResult ReadBitmapFile(const QString& path, QByteArray& bytes);

} // namespace dov
