// Reading bitmap files into bitmaps: 8-bit files stay indexed, so tiles keep their palette indices.
#include "Gdi.h"
#include "PictureFile.h"

namespace dov {
namespace {

// Colour tables of indexed bitmaps always have 256 entries; a file with fewer gets black for the rest.
constexpr int kTableSize = 256;

PictureNeed BitmapFileNeed() {
    PictureNeed need;
    need.Format = "BMP";
    return need;
}

} // namespace

HBITMAP Gdi::LoadImageA(int /*instance*/, const QString& path, uint32_t type, int /*width*/, int /*height*/,
                        uint32_t flags) {
    if (type != IMAGE_BITMAP || (flags & LR_LOADFROMFILE) == 0)
        return 0;
    // Through the one picture decoder: a regular file of bounded size, holding every pixel its header
    // promises.
    return AddBitmapPicture(ReadPicture(path, BitmapFileNeed()));
}

HBITMAP Gdi::LoadBitmapBytes(const QByteArray& file) {
    return AddBitmapPicture(DecodePicture(file, BitmapFileNeed()));
}

HBITMAP Gdi::AddBitmapPicture(Picture picture) {
    if (!picture)
        return 0;
    QImage image = std::move(picture.Image);
    if (picture.BitsPerPixel == 8 && image.format() == QImage::Format_Indexed8) {
        QList<QRgb> table = image.colorTable();
        table.resize(kTableSize, qRgb(0, 0, 0));
        image.setColorTable(table);
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (image.isNull())
        return 0;
    return table_.Add(gdi::Bitmap{std::move(image), 0});
}

} // namespace dov
