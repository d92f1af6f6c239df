// lvxtool tiles: every tile of a level as an 8-bit indexed image with the level palette, named in tile
// order.
#include "LvxTiles.h"

#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"
#include "TileImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

// Three pattern tiles with seeds 1 to 3, distinct palette colours, and one entry set to 63, 0, 63.
LevelDesc ThreeTiles() {
    LevelDesc desc = MinimalLevel();
    desc.Tiles.clear();
    for (int seed = 1; seed <= 3; ++seed)
        desc.AddPatternTile(seed);
    desc.SetDistinctPalette();
    desc.SetPaletteEntry(1, 63, 0, 63);
    return desc;
}

std::vector<uint8_t> Page(const LevelDesc& desc, int t) {
    // Tile numbers start at 1, so page 3 starts 2 × kTileBytes into Tiles; the product is formed
    // in ptrdiff_t rather than int.
    const auto begin = desc.Tiles.begin() + static_cast<std::ptrdiff_t>(t - 1) * kTileBytes;
    return {begin, begin + kTileBytes};
}

// The file's pixel indices, rows top to bottom.
std::vector<uint8_t> Indices(const QImage& image) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y), image.constScanLine(y) + image.width());
    return bytes;
}

class LvxTilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        level = WriteLevelFile(dir, "level.lvx", desc);
    }

    LevelDesc desc = ThreeTiles();
    QTemporaryDir dir;
    QString level;
};

// The number is zero-padded to the digit count of the tile count, with at least three digits: a
// count of 3 or 999 gives three digits, 1000 gives four, and 12345 gives five.
TEST(TileFileName, SortsInTileOrder) {
    EXPECT_EQ(tool::TileFileName(1, 3, "bmp"), "tile_001.bmp");
    EXPECT_EQ(tool::TileFileName(42, 999, "png"), "tile_042.png");
    EXPECT_EQ(tool::TileFileName(7, 1000, "bmp"), "tile_0007.bmp");
    EXPECT_EQ(tool::TileFileName(12345, 12345, "bmp"), "tile_12345.bmp");
}

TEST_F(LvxTilesTest, WritesEveryTileAsAnEightBitBitmapWithTheLevelPalette) {
    const QString out = dir.filePath("out/deeper"); // made when missing
    const Outcome result = Lvx({"tiles", level, out});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_EQ(result.out, "3 tiles written to " + out + "\n");
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              QStringList({"tile_001.bmp", "tile_002.bmp", "tile_003.bmp"}));
    const QList<QRgb> palette = PaletteColorTable(desc.Palette);
    // The level palette's 63 appears as 252 in the colour table, which is 63 × 4.
    EXPECT_EQ(palette[0], qRgb(252, 0, 252));
    for (int t = 1; t <= 3; ++t) {
        const QString path = QDir(out).filePath(tool::TileFileName(t, 3, "bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Byte 28 of a BMP is the low byte of its bits-per-pixel field, so this checks the file
        // itself rather than what QImage converts it to.
        EXPECT_EQ(static_cast<uint8_t>(bytes.at(28)), 8) << "bits per pixel";
        const QImage image(path, "BMP");
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        ASSERT_EQ(image.size(), QSize(256, 256));
        EXPECT_EQ(image.colorTable(), palette);
        // Every pixel index equals the level's page byte, so no colour was remapped.
        EXPECT_EQ(Indices(image), Page(desc, t)) << t;
    }
}

TEST_F(LvxTilesTest, PngFilesAreIndexedToo) {
    const QString out = dir.filePath("png");
    const Outcome result = Lvx({"tiles", level, out, "--format", "png"});
    ASSERT_EQ(result.status, tool::kOk) << result.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              QStringList({"tile_001.png", "tile_002.png", "tile_003.png"}));
    for (int t = 1; t <= 3; ++t) {
        const QImage image(QDir(out).filePath(tool::TileFileName(t, 3, "png")), "PNG");
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_EQ(image.colorTable(), PaletteColorTable(desc.Palette));
        EXPECT_EQ(Indices(image), Page(desc, t)) << t;
    }
    // The option may also come first, and in its = form.
    EXPECT_EQ(Lvx({"tiles", "--format=BMP", level, dir.filePath("bmp")}).status, tool::kOk);
    // The upper-case BMP value is accepted, and the third tile is written with the .bmp suffix.
    EXPECT_TRUE(QFile::exists(dir.filePath("bmp/tile_003.bmp")));
}

TEST_F(LvxTilesTest, UsageErrorsExitWithTwo) {
    // The cases are: a missing level or folder, an extra argument, an unknown format, --format
    // with no value, and an unknown option.
    for (const QStringList& arguments :
         {QStringList{"tiles"}, QStringList{"tiles", level}, QStringList{"tiles", level, "a", "b"},
          QStringList{"tiles", level, dir.filePath("x"), "--format", "gif"},
          QStringList{"tiles", level, dir.filePath("x"), "--format"},
          QStringList{"tiles", level, dir.filePath("x"), "--colour", "red"}}) {
        const Outcome result = Lvx(arguments);
        EXPECT_EQ(result.status, tool::kUsage) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("lvxtool tiles")) << result.err.toStdString();
    }
    // No usage error may create the output folder.
    EXPECT_FALSE(QDir(dir.filePath("x")).exists());
}

TEST_F(LvxTilesTest, FilesThatCannotBeReadOrWrittenExitWithOne) {
    Outcome result = Lvx({"tiles", dir.filePath("missing.lvx"), dir.filePath("x")});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.startsWith("Error Loading file: ")) << result.err.toStdString();

    // An output folder that is a file.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The tool cannot make its folder where a plain file stands, and it must report a save error
    // rather than a usage error.
    result = Lvx({"tiles", level, dir.filePath("blocker")});
    EXPECT_EQ(result.status, tool::kFailed);
    EXPECT_TRUE(result.err.startsWith("Error Saving File: ")) << result.err.toStdString();
}

TEST_F(LvxTilesTest, UsageTextNamesTheCommand) {
    const Outcome result = Lvx({"--help"});
    EXPECT_EQ(result.status, tool::kOk);
    EXPECT_TRUE(result.out.contains("tiles FILE OUTDIR [--format bmp|png]"));
}

} // namespace
} // namespace dov::test
