// Undo and redo as a property: on fixture levels, random sequences of edits of every kind, undone and
// redone whole or in part, always give back exactly the bytes of the level at that step, and the tile
// bitmaps always equal their pages.
#include "Gdi.h"
#include "LevelBuilder.h"
#include "LevelCommands.h"
#include "LevelDocument.h"
#include "LevelFile.h"
#include "PageBitmaps.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "PlatformServices.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace dov::test {
namespace {

struct PropertyCase {
    const char* name;
    LevelDesc (*level)();
    unsigned seed;
};

LevelDesc OnePageLevel() {
    LevelDesc desc = MinimalLevel();
    desc.Tiles.clear();
    desc.AddPatternTile(5);
    desc.TextureExtents.Items = {RectExtent(0, 0, 0, 31, 31)};
    return desc;
}

class UndoRedoProperty : public testing::TestWithParam<PropertyCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        doc.ReplaceLevel(ParseDesc(GetParam().level()), QString());
        random.seed(GetParam().seed);
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    int Pages() const { return static_cast<int>(doc.Level().Tiles.size() / kTileBytes); }
    std::vector<uint8_t> Bytes() const { return SerializeLevel(doc.Level()); }

    // Every bitmap that follows the document holds exactly its page's bytes.
    testing::AssertionResult BitmapsEqualPages() const {
        const TileStore& store = bitmaps.Store();
        if (store.TileBitmaps.size() != Pages())
            return testing::AssertionFailure()
                   << store.TileBitmaps.size() << " bitmaps for " << Pages() << " pages";
        std::vector<uint8_t> bits(kTileBytes);
        for (int t = 1; t <= Pages(); ++t) {
            gdi.GetBitmapBits(store.TileBitmaps(t), kTileBytes, bits.data());
            if (std::memcmp(bits.data(), doc.Level().TilePage(t), kTileBytes) != 0)
                return testing::AssertionFailure() << "bitmap " << t << " differs from its page";
        }
        return testing::AssertionSuccess();
    }

    // One edit of a kind chosen at random, pushed as the windows push it.
    void RandomEdit() {
        const LevelData& level = doc.Level();
        switch (Pick(0, 8)) {
        case 0: { // a paint stroke of a few squares
            if (Pages() == 0)
                break;
            PaintStroke stroke(doc, Pick(1, Pages()));
            const uint8_t index = static_cast<uint8_t>(Pick(0, 255));
            for (int i = Pick(1, 4); i > 0; --i)
                stroke.Fill(QRect(Pick(-5, 250), Pick(-5, 250), Pick(1, 20), Pick(1, 20)), index);
            stroke.Finish();
            break;
        }
        case 1:
            doc.Push(new AddPageCommand(doc, std::vector<uint8_t>(kTileBytes, 255), "Add Tile"));
            break;
        case 2:
            if (Pages() > 0) {
                const uint8_t* page = level.TilePage(Pick(1, Pages()));
                doc.Push(new AddPageCommand(doc, std::vector<uint8_t>(page, page + kTileBytes), "Copy Tile"));
            }
            break;
        case 3:
            if (Pages() > 1)
                doc.Push(new DeletePageCommand(doc, Pick(0, Pages() - 1)));
            break;
        case 4: {
            std::array<PaletteEntry, 256> palette = level.Palette;
            palette.at(static_cast<std::size_t>(Pick(0, 255))) = {uint8_t(Pick(0, 63)), uint8_t(Pick(0, 63)),
                                                                  uint8_t(Pick(0, 63))};
            doc.Push(new PaletteCommand(doc, palette, "Adjust Palette"));
            break;
        }
        case 5: { // typing into one box of the extent editor: consecutive changes merge
            if (level.TextureExtents.size() == 0)
                break;
            const int k = Pick(1, level.TextureExtents.size());
            const int field = Pick(0, 3);
            for (int i = Pick(1, 3); i > 0; --i) {
                TextureExtent record = doc.Level().TextureExtents(k);
                if (field == 0)
                    record.Attribute = static_cast<uint16_t>(Pick(0, 65535));
                else
                    record.Corner(field).XPixel = static_cast<uint8_t>(Pick(0, 255));
                doc.Push(new ExtentCommand(doc, k, record, "Edit Extent", field));
            }
            break;
        }
        case 6:
            doc.Push(new AddExtentCommand(doc, RectExtent(0, 1, 2, 30, 40, 9)));
            break;
        case 7:
            if (level.Rooms.size() > 0) {
                const int r = Pick(1, level.Rooms.size());
                doc.Push(new RoomFlagsCommand(doc, r, level.Rooms(r).Flags == 1 ? 0 : 1, "Water Filled"));
            }
            break;
        case 8: // a page replaced whole
            if (Pages() > 0) {
                const int t = Pick(1, Pages());
                const QRect all(0, 0, kTileSize, kTileSize);
                std::vector<uint8_t> after(kTileBytes);
                for (uint8_t& b : after)
                    b = static_cast<uint8_t>(Pick(0, 255));
                doc.Push(new PagePixelsCommand(doc, t, all, CopyPageRect(level.TilePage(t), all),
                                               std::move(after), "Replace Tile"));
            }
            break;
        }
    }

    QTemporaryDir drive;
    PlatformServices services{drive.path()};
    Gdi& gdi = services.Graphics();
    LevelDocument doc;
    PageBitmaps bitmaps{doc, gdi, services.Drive().TemplateBitmapPath()};
    std::mt19937 random;
};

TEST_P(UndoRedoProperty, EveryStepComesBackByteForByte) {
    // The bytes of the level at every index of the history.
    std::map<int, std::vector<uint8_t>> at;
    at[0] = Bytes();
    EditHistory& history = doc.History();
    for (int i = 0; i < 40; ++i) {
        RandomEdit();
        at[history.index()] = Bytes();
    }
    ASSERT_GT(history.count(), 5) << "the sequence made too few steps to show anything";
    const std::vector<uint8_t> end = Bytes();

    // Undo of everything gives the loaded level; redo of everything the edited one.
    while (history.canUndo())
        history.undo();
    EXPECT_EQ(Bytes(), at[0]);
    EXPECT_TRUE(BitmapsEqualPages());
    EXPECT_FALSE(doc.IsModified());
    while (history.canRedo())
        history.redo();
    EXPECT_EQ(Bytes(), end);
    EXPECT_TRUE(BitmapsEqualPages());

    // Any prefix: undo to a random step and redo part of the way.
    for (int round = 0; round < 8; ++round) {
        const int target = Pick(0, history.count());
        while (history.index() > target)
            history.undo();
        while (history.index() < target)
            history.redo();
        EXPECT_EQ(Bytes(), at[target]) << "at step " << target;
        EXPECT_TRUE(BitmapsEqualPages()) << "at step " << target;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, UndoRedoProperty,
                         testing::Values(PropertyCase{"rich_1", RichLevel, 1},
                                         PropertyCase{"rich_2", RichLevel, 2},
                                         PropertyCase{"rich_3", RichLevel, 3},
                                         PropertyCase{"one_page_4", OnePageLevel, 4},
                                         PropertyCase{"one_page_5", OnePageLevel, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stroke keeps no more than the bytes of its rectangle, before and after.
TEST(PaintStrokeStorage, AStrokeKeepsOnlyItsRectangle) {
    QTemporaryDir drive;
    PlatformServices services(drive.path());
    ASSERT_TRUE(services.Drive().EnsureDriveRoot());
    {
        LevelDocument doc;
        doc.ReplaceLevel(ParseDesc(RichLevel()), QString());
        PaintStroke stroke(doc, 2);
        stroke.Fill(QRect(10, 20, 3, 3), 7);
        stroke.Fill(QRect(30, 25, 2, 2), 7);
        stroke.Finish();
        ASSERT_EQ(doc.History().count(), 1);
        // The touched rectangle runs from (10, 20) to (31, 26): 22 x 7 pixels.
        EXPECT_EQ(doc.History().StoredBytes(), 2u * 22 * 7);
    }
}

} // namespace
} // namespace dov::test
