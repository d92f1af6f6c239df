// Tiles: a blank tile added, a tile copied, a tile saved to a bitmap file, a tile deleted and the saved
// one loaded back, all through the Graphics menu with the tile chosen in the graphics set window. The
// information window, the graphics set window, the texture window and the extent editor show the new
// tiles and extents, and the saved level holds them.
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "Infowin.h"
#include "JourneyFixture.h"
#include "Label.h"
#include "LevelFile.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "ViewG.h"

#include <QAction>

namespace dov::test {
namespace {

using TileJourneyTest = JourneyFixture;

std::vector<uint8_t> Page(const LevelDesc& desc, int t) {
    const auto start = desc.Tiles.begin() + static_cast<std::ptrdiff_t>(t - 1) * kTileBytes;
    return {start, start + kTileBytes};
}

void AppendPage(LevelDesc& desc, const std::vector<uint8_t>& page) {
    desc.Tiles.insert(desc.Tiles.end(), page.begin(), page.end());
}

// Points spread over a page, corners included.
std::vector<QPoint> SamplePoints(int width, int height) {
    std::vector<QPoint> points;
    for (int y : {0, height / 3, height / 2, height - 1})
        for (int x : {0, width / 4, width / 2 + 1, width - 1})
            points.push_back({x, y});
    return points;
}

TEST_F(TileJourneyTest, AddCopyDeleteAndLoadShowInEveryWindowAndReachTheFile) {
    const LevelDesc desc = RichLevel();
    ASSERT_EQ(desc.PageCount(), 3);
    LoadLevel("tiles.lvx", desc);
    auto* info = Window<Infowin>(RegistryEntry::Info);
    ASSERT_NE(info, nullptr);
    Choose(main->M_GraphicsSet);
    ViewG* set = Window<ViewG>(RegistryEntry::GraphicsSet);
    ASSERT_NE(set, nullptr);
    Choose(main->ViewTextures);
    Texturewin* texture = Window<Texturewin>(RegistryEntry::Texture);
    ASSERT_NE(texture, nullptr);
    constexpr int kTextureShows = 4;
    TypeInto(texture->Text1, QString::number(kTextureShows));
    ClickButton(texture->Command1);
    Choose(main->M_editTextExtent);
    EditTextExtents* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_NE(editor, nullptr);
    constexpr int kEditorShows = 3;
    TypeInto(editor->Text21, QString::number(kEditorShows));
    ClickButton(editor->Command8);

    LevelDesc expected = desc;
    // Add Texture Tile: a blank page, every pixel colour 255.
    Choose(main->M_AddTile);
    AppendPage(expected, std::vector<uint8_t>(kTileBytes, 255));
    EXPECT_EQ(info->Label4->Caption(), QString::number(expected.PageCount()));

    // Copy Current Tile with tile 2 shown.
    ScrollTo(*set->VScroll1, 1);
    Choose(main->M_CopyTile);
    AppendPage(expected, Page(desc, 2));
    EXPECT_EQ(set->VScroll1->Max(), expected.PageCount() - 1);

    // Save Current Tile with tile 3 shown.
    ScrollTo(*set->VScroll1, 2);
    const QString tileFile = files.filePath("tile3.bmp");
    dialogs.QueueFileName(tileFile);
    Choose(main->M_saveTile);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tile Saved Succesfully"});

    // Delete Current Tile with tile 2 shown: its extents go, those of later tiles follow it down.
    ScrollTo(*set->VScroll1, 1);
    Choose(main->M_delete_tile);
    const auto secondPage = expected.Tiles.begin() + kTileBytes;
    expected.Tiles.erase(secondPage, secondPage + kTileBytes);
    std::vector<TextureExtent> kept;
    for (TextureExtent extent : expected.TextureExtents.Items) {
        if (extent.Tile == 1)
            continue;
        if (extent.Tile > 1)
            --extent.Tile;
        kept.push_back(extent);
    }
    ASSERT_LT(kept.size(), expected.TextureExtents.Items.size());
    expected.TextureExtents.Items = kept;

    // Load New Tile: the saved tile comes back as the last one.
    dialogs.QueueFileName(tileFile);
    Choose(main->M_LoadTile);
    AppendPage(expected, Page(desc, 3));
    EXPECT_EQ(dialogs.Messages(), QStringList{"Tile Saved Succesfully"});

    // The information window counts the tiles and extents.
    const int extents = static_cast<int>(expected.TextureExtents.Items.size());
    EXPECT_EQ(info->Label4->Caption(), QString::number(expected.PageCount()));
    EXPECT_EQ(info->Label8->Caption(), QString::number(extents));

    // The graphics set window reaches the last tile and shows it.
    EXPECT_EQ(set->VScroll1->Max(), expected.PageCount() - 1);
    ScrollTo(*set->VScroll1, expected.PageCount() - 1);
    for (const QPoint& p : SamplePoints(kTileSize, kTileSize))
        EXPECT_EQ(PixelAt(set->Picture1, p.x(), p.y()),
                  ScreenColour(expected, expected.TilePixel(expected.PageCount(), p.x(), p.y())))
            << "graphics set window at " << p.x() << "," << p.y();

    // The texture window and the editor stay on their extents while there are enough, else on the
    // last, and show them from the new tiles.
    const int textureShows = std::min(kTextureShows, extents);
    EXPECT_EQ(texture->Text1->Text(), QString::number(textureShows));
    const TextureExtent& shown = expected.TextureExtents.Items[textureShows - 1];
    const int width = shown.Corner(2).XPixel - shown.Corner(1).XPixel + 1;
    const int height = shown.Corner(3).YPixel - shown.Corner(2).YPixel + 1;
    for (const QPoint& p : SamplePoints(width, height))
        EXPECT_EQ(PixelAt(texture->Picture1, p.x(), p.y()),
                  ScreenColour(expected, expected.TilePixel(shown.Tile + 1, shown.Corner(1).XPixel + p.x(),
                                                            shown.Corner(1).YPixel + p.y())))
            << "texture window at " << p.x() << "," << p.y();
    const int editorShows = std::min(kEditorShows, extents);
    EXPECT_TRUE(EditorShows(*editor, editorShows, expected.TextureExtents.Items[editorShows - 1]));

    // The saved level: the tiles in their new order and the renumbered extents, the rest as it was.
    const QString saved = SaveLevelAs("tiles-edited.lvx");
    LevelData reread;
    ASSERT_EQ(ReadLevelFile(saved, reread), std::nullopt);
    EXPECT_EQ(reread.NumTiles, static_cast<uint32_t>(expected.PageCount()));
    EXPECT_EQ(reread.NumTextureExtents, static_cast<uint32_t>(extents));
    EXPECT_TRUE(SameBytesAsBuilt(ReadFileBytes(saved), Build(expected)));
}

} // namespace
} // namespace dov::test
