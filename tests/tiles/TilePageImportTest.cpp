// An image made into a tile page: index for index when its colour table is the level palette, the nearest
// palette colour otherwise, and the sizes and files that are refused.
#include "TilePageImport.h"

#include "LevelBuilder.h"
#include "TileImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

using Palette = std::array<PaletteEntry, 256>;

Palette DistinctPalette() {
    LevelDesc desc;
    desc.SetDistinctPalette();
    return desc.Palette;
}

// A palette of greys 4 apart at 1..2 (components 10 and 20: colours 40 and 80), entry 3 repeating entry 1's
// colour, and every other entry far away in pure red.
Palette TwoGreys() {
    Palette palette;
    palette.fill({63, 0, 0});
    palette[0] = {10, 10, 10};
    palette[1] = {20, 20, 20};
    palette[2] = {10, 10, 10};
    return palette;
}

std::vector<uint8_t> Pattern(int seed) {
    std::vector<uint8_t> page(kTileBytes);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            page[std::size_t(y) * kTileSize + x] = PatternPixel(seed, x, y);
    return page;
}

// An image of the given format whose pixel (x, y) has the colour colour(x, y).
QImage Filled(QImage::Format format, const std::function<QRgb(int, int)>& colour, QSize size = {256, 256}) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colour(x, y));
    return image.convertToFormat(format);
}

TEST(ImageToPage, AnIndexedImageWithTheLevelPaletteIsTakenIndexForIndex) {
    // Entries 1 and 3 share a colour: only the indices tell them apart, and they must stay.
    const Palette palette = TwoGreys();
    std::vector<uint8_t> page(kTileBytes, 2);
    for (std::size_t i = 0; i < page.size(); i += 3)
        page[i] = 0;
    const QImage image = PageImage(page.data(), PaletteColorTable(palette));
    const PageImport result = ImageToPage(image, palette, "tile_001.bmp");
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_TRUE(result.IndexForIndex);
    EXPECT_EQ(result.InexactPixels, 0);
    EXPECT_EQ(result.Page, page);

    // A shorter table that agrees entry for entry with the palette is as good.
    QImage two = image;
    two.setColorTable(
        {PaletteColorTable(palette)[0], PaletteColorTable(palette)[1], PaletteColorTable(palette)[2]});
    EXPECT_TRUE(ImageToPage(two, palette, "t").IndexForIndex);
}

TEST(ImageToPage, ColourImagesOfPaletteColoursMapExactly) {
    const Palette palette = DistinctPalette();
    const QList<QRgb> table = PaletteColorTable(palette);
    const std::vector<uint8_t> page = Pattern(7);
    const auto colour = [&](int x, int y) { return table[page[std::size_t(y) * kTileSize + x]]; };
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const PageImport result = ImageToPage(Filled(format, colour), palette, "t");
        ASSERT_TRUE(result.Ok);
        EXPECT_FALSE(result.IndexForIndex);
        EXPECT_EQ(result.InexactPixels, 0) << format;
        EXPECT_EQ(result.Page, page) << format;
    }
    // An indexed image whose table is the palette shuffled: mapped by colour, so the indices follow.
    QImage shuffled = PageImage(page.data(), table);
    QList<QRgb> reversed(table.rbegin(), table.rend());
    shuffled.setColorTable(reversed);
    const PageImport result = ImageToPage(shuffled, palette, "t");
    ASSERT_TRUE(result.Ok);
    EXPECT_FALSE(result.IndexForIndex);
    EXPECT_EQ(result.InexactPixels, 0);
    for (std::size_t i = 0; i < page.size(); i += 997)
        EXPECT_EQ(result.Page[i], 255 - page[i]) << i;
}

TEST(ImageToPage, OtherColoursTakeTheNearestPaletteColour) {
    const Palette palette = TwoGreys(); // greys 40 (indices 0 and 2) and 80 (index 1), red elsewhere
    const struct {
        QRgb colour;
        uint8_t index;
        bool exact;
    } cases[] = {
        {qRgb(40, 40, 40), 0, true},     // exact, and the lower of the two entries with that colour
        {qRgb(80, 80, 80), 1, true},     //
        {qRgb(55, 55, 55), 0, false},    // 15 from 40, 25 from 80
        {qRgb(70, 70, 70), 1, false},    //
        {qRgb(60, 60, 60), 0, false},    // halfway: the lower index
        {qRgb(0, 0, 0), 0, false},       //
        {qRgb(250, 10, 0), 3, false},    // the first of the reds
        {qRgba(80, 80, 80, 0), 1, true}, // alpha is ignored
    };
    for (const auto& c : cases) {
        // Every other pixel is exact grey 80, so that the count shows only the pixels of the case.
        const auto colour = [&](int x, int) { return x % 2 == 0 ? c.colour : qRgb(80, 80, 80); };
        const PageImport result = ImageToPage(Filled(QImage::Format_RGB32, colour), palette, "t");
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(result.Page[0], c.index) << std::hex << c.colour;
        EXPECT_EQ(result.Page[1], 1);
        EXPECT_EQ(result.InexactPixels, c.exact ? 0 : kTileBytes / 2) << std::hex << c.colour;
    }
}

TEST(ImageToPage, GreyscaleAndOneBitImagesMapByColour) {
    const Palette palette = TwoGreys();
    QImage grey(256, 256, QImage::Format_Grayscale8);
    grey.fill(qRgb(80, 80, 80));
    grey.setPixel(3, 4, qRgb(50, 50, 50));
    PageImport result = ImageToPage(grey, palette, "t");
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Page[0], 1);
    EXPECT_EQ(result.Page[4 * 256 + 3], 0);
    EXPECT_EQ(result.InexactPixels, 1);

    QImage mono(256, 256, QImage::Format_Mono);
    mono.setColorTable({qRgb(80, 80, 80), qRgb(250, 0, 0)});
    mono.fill(0);
    mono.setPixel(255, 255, 1);
    result = ImageToPage(mono, palette, "t");
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Page[0], 1);
    EXPECT_EQ(result.Page[kTileBytes - 1], 3);
    EXPECT_EQ(result.InexactPixels, 1);
}

TEST(ImageToPage, RefusesOtherSizesNamingTheImage) {
    const Palette palette = DistinctPalette();
    for (const QSize size : {QSize(255, 256), QSize(256, 257), QSize(512, 512), QSize(1, 1)}) {
        const PageImport result =
            ImageToPage(Filled(
                            QImage::Format_RGB32, [](int, int) { return qRgb(0, 0, 0); }, size),
                        palette, "tile_009.png");
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Page.empty());
        EXPECT_TRUE(result.Message.startsWith("tile_009.png: ")) << result.Message.toStdString();
        EXPECT_TRUE(result.Message.contains(QString("%1 x %2").arg(size.width()).arg(size.height())))
            << result.Message.toStdString();
    }
    EXPECT_FALSE(ImageToPage(QImage(), palette, "x").Ok);
}

} // namespace
} // namespace dov::test
