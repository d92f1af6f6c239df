#pragma once
// The one picture decoder of the editor and lvxtool: a picture file is read through the one file reader,
// its header is checked before any pixel is decoded (its size against what the caller can use, a bitmap's
// pixel data, offsets and run-length data against the file's length, a PNG's chunks against the file's
// end), and only then are its pixels decoded, into an image cleared beforehand. No pixel ever comes from
// memory that was not read from the file.
#include "FileIO.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace dov {

// No picture the program reads comes near this size; a larger file is refused before it is read.
constexpr std::int64_t kMaxPictureFileBytes = std::int64_t(256) << 20;
// The most pixels a picture may have (8192 x 4096); a larger one is refused on its header.
constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 25;

// What a picture must be for the caller; checked on the header, before any pixel is decoded.
struct PictureNeed {
    QSize ExactSize; // when valid, the only size taken
    std::int64_t MaxPixels = kMaxPicturePixels;
    const char* Format = nullptr; // "BMP" to take bitmaps only; null: any kind, by content
};

// The need of a tile picture: 256 x 256 pixels.
PictureNeed TilePicture();

// A decoded picture in its own format with its own colour table, or why there is none.
struct Picture {
    QImage Image;
    FileResult Result;        // why the picture was refused; ok when Image is not null
    bool NotAPicture = false; // the bytes are no picture of a kind the program reads (not merely refused)
    int BitsPerPixel = 0;     // a bitmap file's bits per pixel as its header states them; 0 for other kinds

    explicit operator bool() const { return !Image.isNull(); }
};

// Decodes a picture file's bytes.
Picture DecodePicture(const QByteArray& bytes, const PictureNeed& need = {});

// Reads the picture file at path through the one reader (a regular file of at most kMaxPictureFileBytes)
// and decodes it. Result says what is wrong without the file's name (FileAndReason adds it).
Picture ReadPicture(const QString& path, const PictureNeed& need = {});

} // namespace dov
