/*
 * Helpers shared by the tile tests: they build levels whose tiles and extents are easy to tell
 * apart, read pages out of a document or a desc, and compare the document's tile bitmaps with its
 * level. They also capture tiles as RGB images and write 8-bit bitmap files byte by byte in
 * bottom-up, top-down or RLE8 layout, so the program's loaders are tested against files it did not
 * produce. StoreMatchesLevel first checks that page, NumTiles, context and bitmap counts agree,
 * then compares each bitmap's format, context, colour table and rows.
 */
#include "TilesTestSupport.h"

#include "Gdi.h"
#include "LevelDocument.h"
#include "PageBitmaps.h"
#include "PictureBox.h"
#include "TileImage.h"
#include "ViewG.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace dov::test {

// Starting from MinimalLevel, the tiles are replaced with n pattern pages and two rounds of
// extents are added. For n = 3, the extent tiles are 0, 1, 2, 0, 1, 2 with attributes 100, 101,
// 102, 100, 101, 102.
LevelDesc TilesLevel(int n) {
    LevelDesc desc = MinimalLevel();
    desc.Tiles.clear();
    for (int seed = 1; seed <= n; ++seed)
        desc.AddPatternTile(seed);
    desc.SetDistinctPalette();
    for (int round = 0; round < 2; ++round)
        for (int tile = 0; tile < n; ++tile)
            desc.TextureExtents.Items.push_back(
                RectExtent(static_cast<uint16_t>(tile), 0, 0, 63, 63, static_cast<uint16_t>(100 + tile)));
    return desc;
}

std::vector<uint8_t> LevelPage(const LevelDocument& doc, int t) {
    const uint8_t* page = doc.Level().TilePage(t);
    return {page, page + kTileBytes};
}

std::vector<uint8_t> DescPage(const LevelDesc& desc, int t) {
    // desc.Tiles holds the pages back to back, so page t starts (t - 1) * kTileBytes bytes in;
    // page 2 starts at kTileBytes.
    const auto begin = desc.Tiles.begin() + static_cast<std::ptrdiff_t>(t - 1) * kTileBytes;
    return {begin, begin + kTileBytes};
}

testing::AssertionResult StoreMatchesLevel(const LevelDocument& doc, const PageBitmaps& bitmaps) {
    const LevelData& level = doc.Level();
    const TileStore& store = bitmaps.Store();
    // A byte count that is not a whole number of pages is caught by the remainder test below, not
    // by this division.
    const int pages = static_cast<int>(level.Tiles.size() / kTileBytes);
    if (level.Tiles.size() % kTileBytes != 0 || pages != static_cast<int>(level.NumTiles) ||
        store.TileDCs.size() != pages || store.TileBitmaps.size() != pages)
        return testing::AssertionFailure()
               << "pages " << pages << ", NumTiles " << level.NumTiles << ", contexts "
               << store.TileDCs.size() << ", bitmaps " << store.TileBitmaps.size();
    // The expected colour table is built once from the level palette and compared with every
    // bitmap.
    const QList<QRgb> palette = PaletteColorTable(level.Palette);
    for (int t = 1; t <= pages; ++t) {
        const QImage bitmap = bitmaps.Graphics().BitmapImage(store.TileBitmaps(t));
        if (bitmap.format() != QImage::Format_Indexed8 || bitmap.size() != QSize(kTileSize, kTileSize))
            return testing::AssertionFailure() << "tile " << t << " is not a 256 x 256 indexed bitmap";
        // The image read through the context must be the very bitmap, proving each context has its
        // own bitmap selected.
        if (bitmaps.Graphics().BitmapImage(store.TileDCs(t)) != bitmap)
            return testing::AssertionFailure() << "context " << t << " does not hold bitmap " << t;
        if (bitmap.colorTable() != palette)
            return testing::AssertionFailure() << "bitmap " << t << " does not show the level palette";
        const uint8_t* page = level.TilePage(t);
        // Rows are compared one at a time through constScanLine, so the image's line stride does
        // not matter; row y of the page starts at y * kTileSize.
        for (int y = 0; y < kTileSize; ++y)
            if (std::memcmp(bitmap.constScanLine(y), page + y * kTileSize, kTileSize) != 0)
                return testing::AssertionFailure() << "bitmap " << t << " differs from its page in row " << y;
    }
    return testing::AssertionSuccess();
}

// The tile's indexed bitmap is converted to RGB32, so it can be compared pixel for pixel with what
// the window shows.
QImage TileRgb(const PageBitmaps& bitmaps, int t) {
    return bitmaps.Graphics()
        .BitmapImage(bitmaps.Store().TileBitmaps(t))
        .convertToFormat(QImage::Format_RGB32);
}

// Only the top-left kTileSize square of the picture is taken, so the comparison with TileRgb
// covers the tile and nothing around it.
QImage ShownTile(ViewG& view) {
    return view.Picture1->Image().copy(0, 0, kTileSize, kTileSize).convertToFormat(QImage::Format_RGB32);
}

namespace {

// Bytes are written little-endian, as bitmap headers store them, low byte first.
void Put16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// The low 16 bits are written before the high ones. A negative height keeps its two's-complement
// bytes; for example, -256 gives 00 FF FF FF.
void Put32(QByteArray& out, int64_t value) {
    Put16(out, static_cast<int>(value & 0xFFFF));
    Put16(out, static_cast<int>((value >> 16) & 0xFFFF));
}

// One row in RLE8: repeats as encoded runs, other stretches of three or more as absolute runs (padded
// to a word), the rest as runs of one; then end of line.
void AppendRle8Row(QByteArray& out, const std::vector<uint8_t>& row) {
    std::size_t x = 0;
    while (x < row.size()) {
        // A repeat is counted only up to 255, because the count must fit in one byte.
        std::size_t run = 1;
        while (x + run < row.size() && row[x + run] == row[x] && run < 255)
            ++run;
        // Two or more equal pixels become an encoded run: a count byte, then the index.
        if (run >= 2) {
            out.append(static_cast<char>(run));
            out.append(static_cast<char>(row[x]));
            x += run;
            continue;
        }
        // A literal stretch grows until the next pixel would start a repeat. For the row 1, 2, 3,
        // 3, it stops at length 2, giving the single runs 01 01 and 01 02, then the encoded run 02
        // 03.
        std::size_t literal = 1;
        while (x + literal < row.size() && literal < 255 &&
               (x + literal + 1 >= row.size() || row[x + literal] != row[x + literal + 1]))
            ++literal;
        // Absolute runs need at least three bytes, because 00 00, 00 01 and 00 02 are escape codes
        // in RLE8. An odd length gets a zero byte so the next run starts on a word boundary.
        if (literal >= 3) {
            out.append('\0');
            out.append(static_cast<char>(literal));
            out.append(reinterpret_cast<const char*>(row.data() + x), static_cast<qsizetype>(literal));
            if (literal % 2 != 0)
                out.append('\0');
        } else {
            for (std::size_t i = 0; i < literal; ++i) {
                out.append('\1');
                out.append(static_cast<char>(row[x + i]));
            }
        }
        x += literal;
    }
    // The end of line escape is 00 00.
    out.append('\0');
    out.append('\0');
}

} // namespace

QByteArray HandmadeBmp(BmpLayout layout, int width, int height, const std::function<uint8_t(int, int)>& pixel,
                       const QList<QRgb>& table) {
    QByteArray pixels;
    // Plain rows are padded to a multiple of four bytes; a width of 257 gives a stride of 260.
    const int stride = (width + 3) / 4 * 4;
    for (int i = 0; i < height; ++i) {
        // Bottom-up files (plain and RLE8) store the bottom row first.
        const int y = layout == BmpLayout::TopDown ? i : height - 1 - i;
        std::vector<uint8_t> row(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = pixel(x, y);
        if (layout == BmpLayout::Rle8) {
            AppendRle8Row(pixels, row);
        } else {
            pixels.append(reinterpret_cast<const char*>(row.data()), width);
            pixels.append(QByteArray(stride - width, '\0'));
        }
    }
    // The end of bitmap escape (00 01) follows the last row's end of line.
    if (layout == BmpLayout::Rle8) {
        pixels.append('\0');
        pixels.append('\1');
    }
    const int colours = static_cast<int>(table.size());
    // The pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // colour entry, so a 256-entry table gives 1078.
    const int offset = 14 + 40 + 4 * colours;
    QByteArray file;
    file.append("BM");
    Put32(file, offset + pixels.size()); // file size
    Put32(file, 0);                      // reserved
    Put32(file, offset);                 // offset of the pixels
    Put32(file, 40);                     // info header size
    Put32(file, width);
    Put32(file, layout == BmpLayout::TopDown ? -height : height); // negative: rows top to bottom
    Put16(file, 1);                                               // planes
    Put16(file, 8);                                               // bits per pixel
    Put32(file, layout == BmpLayout::Rle8 ? 1 : 0);               // compression: BI_RGB or BI_RLE8
    Put32(file, pixels.size());                                   // image size
    Put32(file, 2835);                                            // 72 dpi
    Put32(file, 2835);
    Put32(file, colours); // colours used
    Put32(file, 0);       // important colours
    // Each table entry is written blue, green, red, then a zero byte.
    for (QRgb rgb : table) {
        file.append(static_cast<char>(qBlue(rgb)));
        file.append(static_cast<char>(qGreen(rgb)));
        file.append(static_cast<char>(qRed(rgb)));
        file.append('\0');
    }
    file.append(pixels);
    return file;
}

QList<QRgb> GreyTable() {
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

// The checks are EXPECTs, so a write failure marks the test failed but the path is still returned.
QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// An unreadable file gives an empty array.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace dov::test
