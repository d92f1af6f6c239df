// The tile store on its own: the colour table, the page commands (appends, the deletion with its extent
// renumbering) and the bitmaps that follow the document always equal to the level.
#include "StoreFixture.h"
#include "TileImage.h"

#include <QFile>
#include <stdexcept>

namespace dov::test {
namespace {

using TileStoreTest = StoreFixture;

// ComponentToByte multiplies a 0..63 palette component by four and clamps anything above 63 to
// 255. For example, 63 gives 252, while 64 would give 256 and so is held at 255. The larger values
// stand for damaged levels.
TEST(ComponentToByte, TimesFourWithSaturationAboveSixtyThree) {
    const struct {
        int component;
        int byte;
    } cases[] = {{0, 0}, {1, 4}, {32, 128}, {63, 252}, {64, 255}, {65, 255}, {200, 255}, {255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(ComponentToByte(c.component), c.byte) << c.component;
}

// PaletteEntry fields are red, green, blue in that order. {63, 0, 32} becomes red 252, green 0,
// blue 128, and the out-of-range 200 in entry 255 saturates to blue 255.
TEST(MakePaletteRGB, BlueGreenRedOrderComponentsTimesFourReservedZero) {
    std::array<PaletteEntry, 256> palette{};
    palette[0] = {63, 0, 32};
    palette[255] = {1, 63, 200}; // 200: only a damaged level holds it
    const std::array<RGBQUAD, 256> table = MakePaletteRGB(palette);
    EXPECT_EQ(table[0].rgbRed, 252);
    EXPECT_EQ(table[0].rgbGreen, 0);
    EXPECT_EQ(table[0].rgbBlue, 128);
    EXPECT_EQ(table[0].rgbReserved, 0);
    EXPECT_EQ(table[255].rgbRed, 4);
    EXPECT_EQ(table[255].rgbGreen, 252);
    EXPECT_EQ(table[255].rgbBlue, 255);
    EXPECT_EQ(table[255].rgbReserved, 0);
    // Reading the table as raw bytes checks the memory layout of RGBQUAD itself, not just its
    // field values.
    const auto* bytes = reinterpret_cast<const uint8_t*>(table.data());
    EXPECT_EQ(bytes[0], 128); // blue first, as in a bitmap's colour table
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 252);
    EXPECT_EQ(bytes[3], 0);
}

// SetPaletteEntry counts entries from 1: entry 1 lands in bitmap colour 0 and PaletteRGB[0]. Entry
// 3 (64, 100, 255) shows as white because every component is above 63.
TEST_F(TileStoreTest, LoadedTilesShowPaletteSixtyThreeAsTwoFiftyTwo) {
    LevelDesc desc = TilesLevel(2);
    desc.SetPaletteEntry(1, 63, 63, 63);
    desc.SetPaletteEntry(2, 0, 0, 0);
    desc.SetPaletteEntry(3, 64, 100, 255);
    Use(desc);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    // The colour table of a loaded tile's bitmap must already carry the times-four values, not the
    // raw 0..63 components.
    const QImage bitmap = gdi.BitmapImage(Tiles().TileBitmaps(1));
    EXPECT_EQ(bitmap.color(0), qRgb(252, 252, 252));
    EXPECT_EQ(bitmap.color(1), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.color(2), qRgb(255, 255, 255));
    EXPECT_EQ(Tiles().PaletteRGB[0].rgbRed, 252);
    EXPECT_EQ(Tiles().PaletteRGB[0].rgbReserved, 0);
}

// ExtraHandles() is checked after each build. Still being 0 after the second, smaller build shows
// that replacing the store leaves none of the first build's handles alive.
TEST_F(TileStoreTest, BuildMakesOneContextAndBitmapPerTileAndReleasesThemAll) {
    Use(TilesLevel(3));
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
    // A second build replaces the first one's contexts, bitmaps and template.
    Use(TilesLevel(2));
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// The windows draw tiles through the bitmaps' table: bitmaps built in another table would be unknown
// there, so they are refused and the bitmaps of the level stay.
TEST_F(TileStoreTest, BitmapsOfAnotherTableAreRefusedAndTheLevelKept) {
    Use(TilesLevel(2));
    // A second PlatformServices on the same drive has its own graphics table, so the three-tile
    // build below creates its handles there and not in gdi.
    PlatformServices other(drive.path());
    LevelData level = ParseDesc(TilesLevel(3));
    TileStore elsewhere;
    BuildTileBitmaps(level, other.Graphics(), other.Drive().TemplateBitmapPath(), elsewhere);
    // 2 + 2 * 2 is what the loaded two-tile store accounts for: a context and a bitmap per tile
    // plus two more. The count is unchanged, so none of the foreign build's handles were counted
    // here.
    EXPECT_EQ(gdi.LiveGdiHandles() - handlesBefore, 2 + 2 * 2) << "the other table's handles are not here";
    // Adopt throws before taking the store, so elsewhere still owns its handles afterwards; the
    // Release below is what frees them.
    EXPECT_THROW(bitmaps->Adopt(std::move(elsewhere), QString()), std::invalid_argument);
    EXPECT_EQ(Tiles().TileDCs.size(), 2);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    elsewhere.Release();
    // After the Release, the other table is back to zero live handles, so the refused store leaked
    // nothing.
    EXPECT_EQ(other.Graphics().LiveGdiHandles(), 0);
}

// A blank tile is the third page, filled entirely with index 255, and its bitmap must hold the
// same indices.
TEST_F(TileStoreTest, BlankTileIsColour255InTilesAndInItsBitmap) {
    Use(TilesLevel(2));
    AppendBlankTile();
    ASSERT_EQ(Level().NumTiles, 3u);
    EXPECT_EQ(LevelPage(*doc, 3), std::vector<uint8_t>(kTileBytes, 255));
    const QImage bitmap = gdi.BitmapImage(Tiles().TileBitmaps(3));
    // The steps of 17 and 13 sample a spread grid of pixels rather than all 65536.
    for (int y = 0; y < kTileSize; y += 17)
        for (int x = 0; x < kTileSize; x += 13)
            ASSERT_EQ(bitmap.pixelIndex(x, y), 255) << x << "," << y;
    // It shows the level's colour 255 at once.
    EXPECT_EQ(TileRgb(*bitmaps, 3).pixel(100, 100), PaletteColorTable(Level().Palette)[255]);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// The selection is 0-based while pages are 1-based, so selecting 0 copies page 1 into the new page
// 2.
TEST_F(TileStoreTest, CopyingTileOneOfAOneTileLevelGivesTwoIdenticalTiles) {
    const LevelDesc desc = TilesLevel(1);
    Use(desc);
    doc->SetSelectedTile(0);
    AppendTileCopy();
    ASSERT_EQ(Level().NumTiles, 2u);
    EXPECT_EQ(LevelPage(*doc, 1), DescPage(desc, 1));
    EXPECT_EQ(LevelPage(*doc, 2), DescPage(desc, 1));
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// Selecting 2 copies page 3 of the three-tile level, and the copy is appended as page 4.
TEST_F(TileStoreTest, CopyAppendsTheSelectedTileAndLeavesExtents) {
    const LevelDesc desc = TilesLevel(3);
    Use(desc);
    const Array1<TextureExtent> extents = Level().TextureExtents;
    doc->SetSelectedTile(2);
    AppendTileCopy();
    ASSERT_EQ(Level().NumTiles, 4u);
    EXPECT_EQ(LevelPage(*doc, 4), DescPage(desc, 3));
    // A copy adds a page only; the extents list is compared whole and must be unchanged.
    EXPECT_TRUE(Level().TextureExtents == extents);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
}

// One deletion scenario. With TilesLevel(3) and selected 0, the extents on tile 0 (attribute 100)
// go. Those on tiles 1 and 2 become 0 and 1, but keep their attributes 101 and 102, which give {
// 0, 1, 0, 1 } and { 101, 102, 101, 102 }.
struct DeleteCase {
    int tiles;
    int selected;                      // 0-based tile deleted
    std::vector<int> remainingSeeds;   // pattern seeds of the pages left, in order
    std::vector<uint16_t> extentTiles; // tile numbers of the extents left, in their old order
    std::vector<uint16_t> attributes;  // and their attributes (100 + old tile number)
};

class DeleteTileTest : public StoreFixture, public ::testing::WithParamInterface<DeleteCase> {};

// Each case checks the pages left, the extents left in their old order with renumbered tiles and
// unchanged attributes, and the reset selection.
TEST_P(DeleteTileTest, RemovesTheTileMovesLaterOnesDownAndRenumbersExtents) {
    const DeleteCase& c = GetParam();
    const LevelDesc desc = TilesLevel(c.tiles);
    Use(desc);
    doc->SetSelectedTile(c.selected);
    ASSERT_TRUE(DeleteCurrentTile());

    const LevelData& level = Level();
    // Deleting removes exactly one page; the page count is compared with the case's tile count
    // less one.
    ASSERT_EQ(level.NumTiles, static_cast<uint32_t>(c.tiles - 1));
    for (std::size_t i = 0; i < c.remainingSeeds.size(); ++i)
        EXPECT_EQ(LevelPage(*doc, static_cast<int>(i) + 1), DescPage(desc, c.remainingSeeds[i]))
            << "page " << i + 1;
    ASSERT_EQ(level.TextureExtents.size(), static_cast<int>(c.extentTiles.size()));
    // NumTextureExtents must follow the array size, or the two would disagree about how many
    // extents the level has.
    EXPECT_EQ(level.NumTextureExtents, c.extentTiles.size());
    // TextureExtents is indexed from 1, so k runs 1..size while the case vectors are read at k -
    // 1.
    for (int k = 1; k <= level.TextureExtents.size(); ++k) {
        EXPECT_EQ(level.TextureExtents(k).Tile, c.extentTiles[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(level.TextureExtents(k).Attribute, c.attributes[static_cast<std::size_t>(k - 1)]) << k;
    }
    // After any deletion the current tile goes back to the first one.
    EXPECT_EQ(doc->SelectedTile(), 0);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// Extents of TilesLevel(n): tile numbers 0 .. n-1, twice.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteTileTest,
                         ::testing::Values(
                             // Tile 2 of 3: tile 3 moves down; extents on 1 go, 2 becomes 1, 0 stays.
                             DeleteCase{3, 1, {1, 3}, {0, 1, 0, 1}, {100, 102, 100, 102}},
                             DeleteCase{3, 0, {2, 3}, {0, 1, 0, 1}, {101, 102, 101, 102}},
                             DeleteCase{3, 2, {1, 2}, {0, 1, 0, 1}, {100, 101, 100, 101}},
                             DeleteCase{2, 1, {1}, {0, 0}, {100, 100}}));

// A one-tile level cannot lose its tile. The command reports false, and the whole level compares
// equal to the copy taken before.
TEST_F(TileStoreTest, DeletingTheOnlyTileIsRefused) {
    const LevelDesc desc = TilesLevel(1);
    Use(desc);
    const LevelData before = Level();
    doc->SetSelectedTile(0);
    EXPECT_FALSE(DeleteCurrentTile());
    EXPECT_TRUE(Level() == before);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
}

// TilesLevel gives every entry a distinct colour, so each RGB pixel of the image can be mapped
// back to exactly one palette index.
TEST_F(TileStoreTest, TwentyFourBitBitmapTakesThePaletteIndexOfEachColourAndUndoes) {
    Use(TilesLevel(2));
    const LevelData before = Level();
    // Left half palette entry 37, right half entry 200: colours the distinct palette has exactly.
    QImage rgb(kTileSize, kTileSize, QImage::Format_RGB888);
    rgb.fill(EntryRgb(Level().Palette[37]));
    for (int y = 0; y < kTileSize; ++y)
        for (int x = kTileSize / 2; x < kTileSize; ++x)
            rgb.setPixel(x, y, EntryRgb(Level().Palette[200]));
    const QString path = files.filePath("rgb.bmp");
    ASSERT_TRUE(rgb.save(path, "BMP"));
    // Byte 28 is the bits-per-pixel field: 14 bytes of file header, then 4 + 4 + 4 + 2 bytes into
    // the 40-byte info header. It proves Qt wrote a 24-bit file rather than an indexed one.
    ASSERT_EQ(static_cast<uint8_t>(FileBytes(path).at(28)), 24); // bits per pixel in the file

    // An empty message means the tile was appended.
    EXPECT_EQ(AppendTileFromImageFile(path), "");
    ASSERT_EQ(Level().NumTiles, 3u);
    const std::vector<uint8_t> page = LevelPage(*doc, 3);
    // Row 5, column 3 is in the left half, so it takes index 37; row 250, column 200 is in the
    // right half, so it takes index 200.
    EXPECT_EQ(page[5 * kTileSize + 3], 37);
    EXPECT_EQ(page[250 * kTileSize + 200], 200);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    // One undo step takes back the whole append, page and bitmap alike.
    doc->History().undo();
    EXPECT_TRUE(Level() == before);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// Each size is wrong in only one dimension, or by one pixel. The refusal is a returned message,
// not an exception, and it leaves the level equal to its earlier copy.
TEST_F(TileStoreTest, EightBitBitmapOfAnotherSizeIsRefusedAndNothingChanges) {
    Use(TilesLevel(2));
    const LevelData before = Level();
    for (const QSize size : {QSize(128, 128), QSize(256, 255), QSize(257, 256), QSize(256, 512)}) {
        const QString path = WriteBytes(files, "odd.bmp",
                                        HandmadeBmp(
                                            BmpLayout::BottomUp, size.width(), size.height(),
                                            [](int x, int y) { return uint8_t(x ^ y); }, GreyTable()));
        EXPECT_EQ(AppendTileFromImageFile(path),
                  QString("%1: a tile must be 256 x 256 pixels, this picture is %2 x %3")
                      .arg(path)
                      .arg(size.width())
                      .arg(size.height()));
        EXPECT_TRUE(Level() == before);
    }
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// A file that cannot be read is reported by throwing GdiError with kErrNoBitmap instead of
// returning a message. The level and store stay as they were.
TEST_F(TileStoreTest, MissingTileFileRaisesTheBitmapErrorAndChangesNothing) {
    Use(TilesLevel(2));
    const LevelData before = Level();
    try {
        AppendTileFromImageFile(files.filePath("missing.bmp"));
        ADD_FAILURE() << "no error raised";
    } catch (const GdiError& error) {
        EXPECT_EQ(error.Number, kErrNoBitmap);
    }
    EXPECT_TRUE(Level() == before);
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// With the template bitmap gone, BuildTileBitmaps throws kErrNoBitmap and leaves the target store
// empty, with no contexts and no template context.
TEST_F(TileStoreTest, TemplateMissingOrNotEightBitFailsTheBuildAndLeavesNothingBehind) {
    Use(TilesLevel(2));
    const LevelData level = Level();
    ASSERT_TRUE(QFile::remove(services.Drive().TemplateBitmapPath()));
    TileStore built;
    try {
        BuildTileBitmaps(level, gdi, services.Drive().TemplateBitmapPath(), built);
        ADD_FAILURE() << "no error raised";
    } catch (const GdiError& error) {
        EXPECT_EQ(error.Number, kErrNoBitmap);
    }
    EXPECT_EQ(built.TileDCs.size(), 0);
    EXPECT_EQ(built.TemplateDC, 0);

    // A 24-bit template also fails the build, as an 8-bit one is needed, and again nothing is left
    // in the store.
    QImage rgb(16, 16, QImage::Format_RGB888);
    rgb.fill(Qt::red);
    ASSERT_TRUE(rgb.save(services.Drive().TemplateBitmapPath(), "BMP"));
    EXPECT_THROW(BuildTileBitmaps(level, gdi, services.Drive().TemplateBitmapPath(), built), GdiError);
    EXPECT_EQ(built.TileDCs.size(), 0);
    // The current store is untouched by the failed builds.
    EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    EXPECT_EQ(ExtraHandles(), 0);
}

// The steps run in order on one level and the store is rechecked after each: 3 tiles, then 4, 5
// and 6 after the appends, 5 and 4 after the deletions, unchanged by the palette, and 5 after the
// last copy.
TEST_F(TileStoreTest, EveryOperationKeepsEachBitmapEqualToItsTile) {
    Use(TilesLevel(3));
    ASSERT_TRUE(StoreMatchesLevel(*doc, *bitmaps));
    const QString file = WriteBytes(files, "tile.bmp",
                                    HandmadeBmp(
                                        BmpLayout::BottomUp, kTileSize, kTileSize,
                                        [](int x, int y) { return uint8_t(7 * x + y); }, GreyTable()));
    const struct {
        const char* name;
        std::function<void()> run;
    } steps[] = {
        {"blank", [this] { AppendBlankTile(); }},
        {"copy tile 2",
         [this] {
             doc->SetSelectedTile(1);
             AppendTileCopy();
         }},
        {"from file", [&] { EXPECT_EQ(AppendTileFromImageFile(file), ""); }},
        {"delete tile 1",
         [this] {
             doc->SetSelectedTile(0);
             EXPECT_TRUE(DeleteCurrentTile());
         }},
        {"delete last",
         [this] {
             // The store has one context per tile, so TileDCs.size() - 1 is the 0-based number of
             // the last tile.
             doc->SetSelectedTile(Tiles().TileDCs.size() - 1);
             EXPECT_TRUE(DeleteCurrentTile());
         }},
        {"new palette",
         [this] {
             // A palette change alters no page; it must reach the colour table of every existing
             // bitmap.
             SetPaletteColour(8, {63, 1, 2});
         }},
        {"copy last",
         [this] {
             doc->SetSelectedTile(Tiles().TileDCs.size() - 1);
             AppendTileCopy();
         }},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps)) << "after " << step.name;
        EXPECT_EQ(ExtraHandles(), 0) << "after " << step.name;
    }
    EXPECT_EQ(Level().NumTiles, 5u);
}

} // namespace
} // namespace dov::test
