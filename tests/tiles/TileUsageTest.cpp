// Where tiles and extents are used, as the windows tell it: the graphics set window's count of the extents
// on the shown tile, "Find Unused", and what Delete Current Tile says it took with it.
#include "Label.h"
#include "ScrollBar.h"
#include "StatusBar.h"
#include "TileCommandsFixture.h"
#include "ViewG.h"

namespace dov::test {
namespace {

class TileUsageTest : public TileCommandsFixture {};

TEST_F(TileUsageTest, TheGraphicsSetWindowCountsTheExtentsOnTheShownTile) {
    // The rich level's extents lie on tiles 1, 2, 3, 3 and 2; a fourth tile has none.
    LevelDesc desc = RichLevel();
    desc.AddPatternTile(7);
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    const char* const expected[] = {"Tile 1: used by 1 extent", "Tile 2: used by 2 extents",
                                    "Tile 3: used by 2 extents", "Tile 4: used by 0 extents"};
    for (int t = 0; t < 4; ++t) {
        ScrollTo(view, t);
        EXPECT_EQ(view.TileUsage->text(), expected[t]);
    }
}

TEST_F(TileUsageTest, FindUnusedListsTheExtentsAndTilesNothingUses) {
    LevelDesc desc = RichLevel();
    desc.AddPatternTile(7);
    desc.AddPatternTile(8);
    desc.TextureExtents.Items.push_back(RectExtent(0, 0, 0, 7, 7));
    Load(desc);
    Trigger(main->M_FindUnused);
    EXPECT_EQ(LastMessage(),
              "Extents no face or animation range uses (1): 6\n\nTiles no extent uses (2): 4, 5");
}

TEST_F(TileUsageTest, DeleteCurrentTileNamesTheExtentsItTookAndTheFacesLeftPastTheEnd) {
    const LevelDesc desc = RichLevel();
    Load(desc);
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 2);
    Trigger(main->M_delete_tile);
    // Tile 3 carries extents 3 and 4; three remain, so faces on stored numbers 3 and up name none.
    int removed = 0;
    for (const TextureExtent& extent : desc.TextureExtents.Items)
        removed += extent.Tile == 2 ? 1 : 0;
    const int remaining = int(desc.TextureExtents.Items.size()) - removed;
    int past = 0;
    for (const RoomDesc& room : desc.Rooms.Items) {
        for (const Face4& face : room.Rectangles.Items)
            past += face.Texture >= remaining ? 1 : 0;
        for (const Face3& face : room.Triangles.Items)
            past += face.Texture >= remaining ? 1 : 0;
    }
    EXPECT_EQ(
        main->StatusBar1->PanelText(3),
        QString("Tile 3 deleted with %1 extents; %2 faces now name an extent past the end of the list (Undo "
                "brings all back)")
            .arg(removed)
            .arg(past));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(past, 2);
    Trigger(main->EditUndo);
    EXPECT_EQ(Level().TextureExtents.size(), 5);
}

} // namespace
} // namespace dov::test
