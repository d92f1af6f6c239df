// 8-bit bitmap files that this program did not write, in every layout, whose colour table is the level
// palette (whole or its first entries): they load as tiles with their indices unchanged.
#include "BmpHeader.h"
#include "StoreFixture.h"
#include "TileImage.h"

namespace dov::test {
namespace {

uint8_t FilePixel(int x, int y) {
    // Runs of repeats and stretches without any, so that RLE8 files use both of their modes.
    return static_cast<uint8_t>(y % 3 == 0 ? (x / 7) * 11 + y : x * 5 + y * 3);
}

uint8_t FewColoursPixel(int x, int y) {
    return static_cast<uint8_t>((x + 2 * y) % 16);
}

std::vector<uint8_t> PageOf(uint8_t (*pixel)(int, int)) {
    std::vector<uint8_t> page(kTileBytes);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            page[static_cast<std::size_t>(y) * kTileSize + x] = pixel(x, y);
    return page;
}

// The first colours of the level palette (TilesLevel's) as a bitmap's colour table.
QList<QRgb> LevelTable(int colours) {
    return PaletteColorTable(TilesLevel(2).Palette).first(colours);
}

struct FileCase {
    const char* name;
    std::function<QByteArray(const QTemporaryDir&)> write;
    uint8_t (*pixel)(int, int) = FilePixel; // the indices the file holds
};

class ForeignBitmapTest : public StoreFixture, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ForeignBitmapTest, LoadsAsATileWithItsIndices) {
    Use(TilesLevel(2));
    const QByteArray bytes = GetParam().write(files);
    ASSERT_EQ(BmpBitsPerPixel(bytes), 8);
    const QString path = WriteBytes(files, "foreign.bmp", bytes);

    EXPECT_EQ(AppendTileFromImageFile(path), "");
    ASSERT_EQ(Level().NumTiles, 3u);
    EXPECT_EQ(LevelPage(*doc, 3), PageOf(GetParam().pixel));
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

QByteArray WrittenByQImage(const QTemporaryDir& dir) {
    QImage image(kTileSize, kTileSize, QImage::Format_Indexed8);
    image.setColorTable(LevelTable(256));
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            image.setPixel(x, y, FilePixel(x, y));
    const QString path = dir.filePath("qimage.bmp");
    EXPECT_TRUE(image.save(path, "BMP"));
    return FileBytes(path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignBitmapTest,
    ::testing::Values(FileCase{"QImage", WrittenByQImage},
                      FileCase{"BottomUp",
                               [](const QTemporaryDir&) {
                                   return HandmadeBmp(BmpLayout::BottomUp, kTileSize, kTileSize, FilePixel,
                                                      LevelTable(256));
                               }},
                      FileCase{"TopDown",
                               [](const QTemporaryDir&) {
                                   return HandmadeBmp(BmpLayout::TopDown, kTileSize, kTileSize, FilePixel,
                                                      LevelTable(256));
                               }},
                      FileCase{"Rle8",
                               [](const QTemporaryDir&) {
                                   return HandmadeBmp(BmpLayout::Rle8, kTileSize, kTileSize, FilePixel,
                                                      LevelTable(256));
                               }},
                      // A colour table shorter than 256 entries (every index the pixels use is in it).
                      FileCase{"ShortColourTable",
                               [](const QTemporaryDir&) {
                                   return HandmadeBmp(BmpLayout::BottomUp, kTileSize, kTileSize,
                                                      FewColoursPixel, LevelTable(16));
                               },
                               FewColoursPixel}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dov::test
