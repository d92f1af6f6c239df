/*
 * Converts level pages to 256 x 256 indexed images and writes images to files. TileImage checks
 * the page number, builds the colour table from the palette through EntryRgb, and PageImage copies
 * the page bytes in. WriteImageFile encodes in memory before the atomic file write.
 */
#include "TileImage.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>

namespace dov {

QRgb EntryRgb(const PaletteEntry& entry) {
    return qRgb(ComponentToByte(entry.r), ComponentToByte(entry.g), ComponentToByte(entry.b));
}

QList<QRgb> PaletteColorTable(const std::array<PaletteEntry, 256>& palette) {
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(palette.size()));
    for (const PaletteEntry& colour : palette)
        table.append(EntryRgb(colour));
    return table;
}

QImage PageImage(const uint8_t* page, const QList<QRgb>& colorTable) {
    QImage image(kTileSize, kTileSize, QImage::Format_Indexed8);
    // An image that could not be allocated comes back null before any scan line is touched.
    if (image.isNull())
        return image;
    image.setColorTable(colorTable);
    // Scan lines may be padded, so the page goes in row by row.
    for (int y = 0; y < kTileSize; ++y)
        std::memcpy(image.scanLine(y), page + static_cast<std::size_t>(y) * kTileSize, kTileSize);
    return image;
}

QImage TileImage(const LevelData& level, int t) {
    const std::size_t pages = level.Tiles.size() / kTileBytes;
    // t counts from 1: a level of 3 whole pages accepts t from 1 to 3, and a trailing partial page
    // is not counted.
    if (t < 1 || static_cast<std::size_t>(t) > pages)
        return {};
    return PageImage(level.TilePage(t), PaletteColorTable(level.Palette));
}

FileResult WriteImageFile(const QImage& image, const QString& path, const char* format, FileSystemOps& ops) {
    if (image.isNull())
        return FileResult::Failed("there is no image to write");
    // Encoded in memory first, so that the file itself gets every write checked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An unknown or unsupported format fails here, before anything is written to the file.
    if (!image.save(&buffer, format))
        return FileResult::Failed(QString("the image cannot be encoded as %1").arg(format));
    return WriteFileAtomically(path, bytes, ops);
}

} // namespace dov
