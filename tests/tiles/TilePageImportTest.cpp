// An image made into a tile page: index for index when its colour table is the level palette, the nearest
// palette colour otherwise, and the sizes and files that are refused.
#include "TilePageImport.h"

#include "LevelBuilder.h"
#include "PictureFile.h"
#include "TileImage.h"

#include <QBuffer>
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
    const PageImport result = ImageToPage(image, palette);
    ASSERT_TRUE(result.Result) << result.Result.reason.toStdString();
    EXPECT_TRUE(result.IndexForIndex);
    EXPECT_EQ(result.InexactPixels, 0);
    EXPECT_EQ(result.Page, page);

    // A shorter table that agrees entry for entry with the palette is as good.
    QImage two = image;
    two.setColorTable(
        {PaletteColorTable(palette)[0], PaletteColorTable(palette)[1], PaletteColorTable(palette)[2]});
    EXPECT_TRUE(ImageToPage(two, palette).IndexForIndex);
}

TEST(ImageToPage, ColourImagesOfPaletteColoursMapExactly) {
    const Palette palette = DistinctPalette();
    const QList<QRgb> table = PaletteColorTable(palette);
    const std::vector<uint8_t> page = Pattern(7);
    const auto colour = [&](int x, int y) { return table[page[std::size_t(y) * kTileSize + x]]; };
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const PageImport result = ImageToPage(Filled(format, colour), palette);
        ASSERT_TRUE(result.Result);
        EXPECT_FALSE(result.IndexForIndex);
        EXPECT_EQ(result.InexactPixels, 0) << format;
        EXPECT_EQ(result.Page, page) << format;
    }
    // An indexed image whose table is the palette shuffled: mapped by colour, so the indices follow.
    QImage shuffled = PageImage(page.data(), table);
    QList<QRgb> reversed(table.rbegin(), table.rend());
    shuffled.setColorTable(reversed);
    const PageImport result = ImageToPage(shuffled, palette);
    ASSERT_TRUE(result.Result);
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
        const PageImport result = ImageToPage(Filled(QImage::Format_RGB32, colour), palette);
        ASSERT_TRUE(result.Result);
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
    PageImport result = ImageToPage(grey, palette);
    ASSERT_TRUE(result.Result);
    EXPECT_EQ(result.Page[0], 1);
    EXPECT_EQ(result.Page[4 * 256 + 3], 0);
    EXPECT_EQ(result.InexactPixels, 1);

    QImage mono(256, 256, QImage::Format_Mono);
    mono.setColorTable({qRgb(80, 80, 80), qRgb(250, 0, 0)});
    mono.fill(0);
    mono.setPixel(255, 255, 1);
    result = ImageToPage(mono, palette);
    ASSERT_TRUE(result.Result);
    EXPECT_EQ(result.Page[0], 1);
    EXPECT_EQ(result.Page[kTileBytes - 1], 3);
    EXPECT_EQ(result.InexactPixels, 1);
}

TEST(ImageToPage, RefusesOtherSizesWithTheirSize) {
    const Palette palette = DistinctPalette();
    for (const QSize size : {QSize(255, 256), QSize(256, 257), QSize(512, 512), QSize(1, 1)}) {
        const PageImport result =
            ImageToPage(Filled(
                            QImage::Format_RGB32, [](int, int) { return qRgb(0, 0, 0); }, size),
                        palette);
        EXPECT_FALSE(result.Result);
        EXPECT_TRUE(result.Page.empty());
        EXPECT_EQ(result.Result.reason, QString("a tile must be 256 x 256 pixels, this image is %1 x %2")
                                            .arg(size.width())
                                            .arg(size.height()));
    }
    const PageImport none = ImageToPage(QImage(), palette);
    EXPECT_FALSE(none.Result);
    EXPECT_EQ(none.Result.reason, "not an image");
}

} // namespace
} // namespace dov::test

namespace dov::test {
namespace {

// The one mapping over every kind of picture a paint program saves: a palette holding black at eight
// entries, a white and a grey, and a tile whose black pixels use all eight black entries.
class PictureKindsTest : public ::testing::Test {
  protected:
    static Palette ScenePalette() {
        Palette palette = DistinctPalette(); // no two entries alike, none black, white or grey
        for (int i = 0; i < 256; i += 32)
            palette[std::size_t(i)] = {0, 0, 0};
        palette[200] = {63, 63, 63}; // white 252
        palette[201] = {32, 32, 32}; // grey 128
        return palette;
    }

    // The tile the picture replaces: the upper half black through all eight black entries, the lower half
    // white on the left and grey on the right.
    static std::vector<uint8_t> CurrentPage() {
        std::vector<uint8_t> page(kTileBytes);
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x)
                page[std::size_t(y) * kTileSize + x] = static_cast<uint8_t>(y < 128   ? 32 * (x % 8)
                                                                            : x < 128 ? 200
                                                                                      : 201);
        return page;
    }

    // What the user painted over that tile: a white stroke over rows 0..7 of columns 0..63, one pixel of
    // near-black at (100, 50) and one of near-grey at (10, 130). Every colour is a grey.
    static QRgb SceneColour(int x, int y) {
        if (y < 8 && x < 64)
            return qRgb(252, 252, 252);
        if (x == 100 && y == 50)
            return qRgb(2, 2, 2);
        if (x == 10 && y == 130)
            return qRgb(130, 130, 130);
        return y < 128 ? qRgb(0, 0, 0) : x < 128 ? qRgb(252, 252, 252) : qRgb(128, 128, 128);
    }

    // The bytes the picture must give: the tile's own index wherever it already has the pixel's colour
    // (the near-black pixel's nearest colour is black, which its index has), the lowest index of an exact
    // colour elsewhere (the stroke: white is entry 200 alone), the nearest colour for the near-grey.
    static std::vector<uint8_t> ExpectedPage() {
        std::vector<uint8_t> page = CurrentPage();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 64; ++x)
                page[std::size_t(y) * kTileSize + x] = 200;
        page[130 * kTileSize + 10] = 201;
        return page;
    }
    static constexpr int kChanged = 8 * 64 + 1;
    static constexpr int kInexact = 2;

    static QImage Scene(QImage::Format format) { return Filled(format, SceneColour); }

    // An indexed picture of the scene with a colour table of its own: the scene's five colours in an order
    // of its own, after padding colours the level palette lacks.
    static QImage SceneIndexed(int padding) {
        const QList<QRgb> colours = {qRgb(128, 128, 128), qRgb(2, 2, 2), qRgb(252, 252, 252),
                                     qRgb(130, 130, 130), qRgb(0, 0, 0)};
        QList<QRgb> table;
        for (int i = 0; i < padding; ++i)
            table.append(qRgb(255, 0, 255 - i));
        table.append(colours);
        QImage image(kTileSize, kTileSize, QImage::Format_Indexed8);
        image.setColorTable(table);
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x)
                image.setPixel(x, y, static_cast<uint>(padding + colours.indexOf(SceneColour(x, y))));
        return image;
    }

    // The scene as a 4-bit bitmap file, written byte by byte and decoded as any bitmap file is.
    static QImage SceneFourBitBitmap() {
        const QImage indexed = SceneIndexed(11); // 16 colours
        QByteArray file;
        const auto put = [&file](uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                file.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        const int rowBytes = kTileSize / 2;
        const uint32_t offset = 14 + 40 + 16 * 4;
        file.append("BM");
        put(offset + rowBytes * kTileSize, 4); // file size
        put(0, 4);                             // reserved
        put(offset, 4);                        // pixel data offset
        put(40, 4);                            // header size
        put(kTileSize, 4);                     // width
        put(kTileSize, 4);                     // height: bottom-up
        put(1, 2);                             // planes
        put(4, 2);                             // bits per pixel
        put(0, 4);                             // no compression
        put(rowBytes * kTileSize, 4);          // pixel data size
        put(2835, 4);                          // pixels per metre, x and y
        put(2835, 4);
        put(16, 4); // colours used
        put(0, 4);  // colours important
        for (const QRgb colour : indexed.colorTable())
            put(colour & 0xFFFFFF, 4); // blue, green, red, reserved
        for (int y = kTileSize - 1; y >= 0; --y)
            for (int x = 0; x < kTileSize; x += 2)
                put(indexed.pixelIndex(x, y) << 4 | indexed.pixelIndex(x + 1, y), 1);
        return QImage::fromData(file, "BMP");
    }
};

TEST_F(PictureKindsTest, EveryKindOfPictureOfTheSameScenePutsBackTheSameBytes) {
    const Palette palette = ScenePalette();
    const std::vector<uint8_t> current = CurrentPage();
    QImage alpha = Scene(QImage::Format_ARGB32);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; x += 3)
            alpha.setPixel(x, y, (alpha.pixel(x, y) & 0x00FFFFFF) | (uint(x * 7 % 256) << 24));
    const struct {
        const char* kind;
        QImage picture;
    } cases[] = {
        {"8-bit with another table", SceneIndexed(100)}, {"4-bit bitmap", SceneFourBitBitmap()},
        {"RGB 24", Scene(QImage::Format_RGB888)},        {"RGB 32", Scene(QImage::Format_RGB32)},
        {"RGB 48", Scene(QImage::Format_RGBX64)},        {"grey 8", Scene(QImage::Format_Grayscale8)},
        {"grey 16", Scene(QImage::Format_Grayscale16)},  {"with alpha", alpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_FALSE(c.picture.isNull());
        const PageImport result = ImageToPage(c.picture, palette, current.data());
        ASSERT_TRUE(result.Result) << result.Result.reason.toStdString();
        EXPECT_FALSE(result.IndexForIndex);
        EXPECT_EQ(result.Page, ExpectedPage());
        EXPECT_EQ(result.ChangedPixels, kChanged);
        EXPECT_EQ(result.InexactPixels, kInexact);
        EXPECT_EQ(ImportReport(result, true),
                  "513 pixels changed, 2 pixels had no exact colour, took the nearest");
    }
    ASSERT_EQ(SceneFourBitBitmap().colorCount(), 16);
}

TEST_F(PictureKindsTest, WithoutATileEachColourTakesItsLowestEntry) {
    // Load New Tile: no page to keep indices of, so every black is entry 0.
    std::vector<uint8_t> expected = ExpectedPage();
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < kTileSize; ++x)
            if (expected[std::size_t(y) * kTileSize + x] % 32 == 0)
                expected[std::size_t(y) * kTileSize + x] = 0;
    for (const QImage& picture : {Scene(QImage::Format_RGB888), SceneIndexed(3), SceneFourBitBitmap()}) {
        const PageImport result = ImageToPage(picture, ScenePalette());
        ASSERT_TRUE(result.Result);
        EXPECT_EQ(result.Page, expected);
        EXPECT_EQ(result.ChangedPixels, 0);
        EXPECT_EQ(result.InexactPixels, kInexact);
        EXPECT_EQ(ImportReport(result, false), "2 pixels had no exact colour, took the nearest");
    }
}

TEST_F(PictureKindsTest, AnIndexedPictureWithTheLevelPaletteIsTakenIndexForIndexOverTheTile) {
    // Its black pixels all name entry 96: the picture's indices win over the tile's, colours alike or not.
    const Palette palette = ScenePalette();
    const std::vector<uint8_t> current = CurrentPage();
    std::vector<uint8_t> indices = ExpectedPage();
    int changed = 0;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] % 32 == 0)
            indices[i] = 96;
        changed += indices[i] != current[i] ? 1 : 0;
    }
    for (const char* format : {"BMP", "PNG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(PageImage(indices.data(), PaletteColorTable(palette)).save(&buffer, format));
        const PageImport result = ImageToPage(QImage::fromData(bytes, format), palette, current.data());
        ASSERT_TRUE(result.Result);
        EXPECT_TRUE(result.IndexForIndex);
        EXPECT_EQ(result.Page, indices) << format;
        EXPECT_EQ(result.ChangedPixels, changed);
        EXPECT_EQ(result.InexactPixels, 0);
        EXPECT_EQ(ImportReport(result, true), QString("%1 pixels changed, every pixel exact").arg(changed));
    }
}

TEST_F(PictureKindsTest, AnUnchangedColourPictureGivesBackTheTileByteForByte) {
    // A tile using every entry, black at eight of them, saved as 24-bit files and read back over itself.
    const Palette palette = ScenePalette();
    const std::vector<uint8_t> tile = Pattern(5);
    const QImage rgb =
        PageImage(tile.data(), PaletteColorTable(palette)).convertToFormat(QImage::Format_RGB888);
    QTemporaryDir dir;
    for (const char* format : {"PNG", "BMP"}) {
        const QString path = dir.filePath(QString("tile.") + format);
        ASSERT_TRUE(rgb.save(path, format));
        // Decoded as the editor and lvxtool decode a tile file, then mapped over the tile it came from.
        const Picture picture = ReadPicture(path, TilePicture());
        ASSERT_TRUE(picture) << picture.Result.reason.toStdString();
        const PageImport result = ImageToPage(picture.Image, palette, tile.data());
        ASSERT_TRUE(result.Result) << result.Result.reason.toStdString();
        EXPECT_FALSE(result.IndexForIndex);
        EXPECT_EQ(result.Page, tile) << format;
        EXPECT_EQ(ImportReport(result, true), "0 pixels changed, every pixel exact");
    }
}

} // namespace
} // namespace dov::test
