// The page bitmaps are a render cache beside the level document: a command changes level data and no
// bitmap, and the bitmaps that follow the document equal freshly built ones after every command, undo
// and redo.
#include "LevelCommands.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "StoreFixture.h"
#include "TileCommandsFixture.h"

#include <QFile>

namespace dov::test {
namespace {

struct CommandCase {
    const char* name;
    void (*run)(LevelDocument& doc);
};

const CommandCase kCommands[] = {
    {"PaintStroke",
     [](LevelDocument& doc) {
         PaintStroke stroke(doc, 2);
         stroke.Fill(QRect(10, 20, 30, 5), 3);
         stroke.Fill(QRect(200, 250, 60, 60), 250);
         stroke.Finish();
     }},
    {"PaletteApply",
     [](LevelDocument& doc) {
         std::array<PaletteEntry, 256> palette = doc.Level().Palette;
         palette[3] = {63, 0, 0};
         palette[250] = {0, 0, 63};
         doc.Push(new PaletteCommand(doc, palette, "Apply Palette"));
     }},
    {"DeleteTile", [](LevelDocument& doc) { doc.Push(new DeletePageCommand(doc, 0)); }},
    {"AddTile",
     [](LevelDocument& doc) {
         doc.Push(new AddPageCommand(doc, std::vector<uint8_t>(kTileBytes, 255), "Add Tile"));
     }},
    {"ReplaceTile",
     [](LevelDocument& doc) {
         const QRect whole(0, 0, kTileSize, kTileSize);
         std::vector<uint8_t> after(kTileBytes);
         for (std::size_t i = 0; i < after.size(); ++i)
             after[i] = static_cast<uint8_t>(i * 7 / 3);
         doc.Push(new PagePixelsCommand(doc, 3, whole, CopyPageRect(doc.Level().TilePage(3), whole),
                                        std::move(after), "Replace Tile"));
     }},
};

class PageBitmapsTest : public StoreFixture, public testing::WithParamInterface<CommandCase> {
  protected:
    // Every bitmap of store as an image: its pixels and its colour table.
    std::vector<QImage> Images(const TileStore& store) const {
        std::vector<QImage> images;
        for (HBITMAP bitmap : store.TileBitmaps)
            images.push_back(gdi.BitmapImage(bitmap));
        return images;
    }
    // The bitmaps a load of the document's level would build now.
    std::vector<QImage> FreshImages() const {
        TileStore fresh;
        BuildTileBitmaps(Level(), gdi, services.Drive().TemplateBitmapPath(), fresh);
        std::vector<QImage> images = Images(fresh);
        fresh.Release();
        return images;
    }
};

TEST_P(PageBitmapsTest, TheCommandChangesTheLevelAndNoBitmap) {
    LevelDocument alone;
    alone.ReplaceLevel(ParseDesc(TilesLevel(3)), QString());
    TileStore aside;
    BuildTileBitmaps(alone.Level(), gdi, services.Drive().TemplateBitmapPath(), aside);
    const std::vector<QImage> before = Images(aside);
    const int handles = gdi.LiveGdiHandles();
    const LevelData original = alone.Level();

    GetParam().run(alone);
    EXPECT_FALSE(alone.Level() == original) << "the command changed nothing";
    EXPECT_EQ(gdi.LiveGdiHandles(), handles) << "the command made or freed a context or bitmap";
    EXPECT_EQ(Images(aside), before) << "the command wrote into a bitmap";
    aside.Release();
}

TEST_P(PageBitmapsTest, TheBitmapsShownAfterDoUndoAndRedoEqualFreshOnes) {
    Use(TilesLevel(3));
    ASSERT_EQ(Images(Tiles()), FreshImages());
    const LevelData original = Level();
    const struct {
        const char* step;
        void (*run)(LevelDocument& doc);
    } steps[] = {
        {"do", [](LevelDocument& doc) { GetParam().run(doc); }},
        {"undo", [](LevelDocument& doc) { doc.Undo(); }},
        {"redo", [](LevelDocument& doc) { doc.Redo(); }},
    };
    for (const auto& step : steps) {
        step.run(*doc);
        EXPECT_EQ(Images(Tiles()), FreshImages()) << "after " << step.step;
        EXPECT_TRUE(StoreMatchesLevel(*doc, *bitmaps)) << "after " << step.step;
        EXPECT_EQ(ExtraHandles(), 0) << "after " << step.step;
    }
    EXPECT_FALSE(Level() == original);
    EXPECT_EQ(bitmaps->Failure(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Commands, PageBitmapsTest, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// In the editor: bitmaps that cannot be made after a command leave the command done and say why once;
// the next step that can make them builds them all again, with no message.
using EditorBitmapsTest = TileCommandsFixture;

TEST_F(EditorBitmapsTest, AFailureToMakeBitmapsIsShownOnceAndTheCommandStays) {
    Load(TilesLevel(3));
    OpenGraphicsSet();
    ASSERT_TRUE(gdi.DeleteDC(main->Bitmaps().Store().TemplateDC));
    ASSERT_TRUE(QFile::remove(services.Drive().TemplateBitmapPath()));
    const qsizetype messages = dialogs.Messages().size();

    Trigger(main->M_AddTile);
    EXPECT_EQ(Level().NumTiles, 4u);
    EXPECT_TRUE(Doc().History().canUndo());
    ASSERT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_EQ(LastMessage(), "Error &H80040002: no bitmap could be made or read");
    EXPECT_EQ(Tiles().TileDCs.size(), 0);

    ASSERT_TRUE(services.Drive().EnsureDriveRoot());
    Trigger(main->EditUndo);
    EXPECT_EQ(Level().NumTiles, 3u);
    EXPECT_EQ(dialogs.Messages().size(), messages + 1);
    EXPECT_TRUE(StoreMatchesLevel(Doc(), main->Bitmaps()));
    EXPECT_EQ(ShownTile(*View()), TileRgb(main->Bitmaps(), 1));
}

} // namespace
} // namespace dov::test
