// The graphics set window: its controls, first load, scrolling, refresh, hiding and unload.
#include "DriveRoot.h"
#include "TileCommandsFixture.h"

#include <QMdiSubWindow>
#include <QTest>

namespace dov::test {
namespace {

using ViewGTest = TileCommandsFixture;

// Picture2 is 260 pixels square while its inner area is 258, leaving a one-pixel frame on each
// side. The bar starts at x = 268, which is 8 + 260, right beside the frame.
TEST_F(ViewGTest, ControlsStandAtTheirPlaces) {
    Load(TilesLevel(2));
    ViewG& view = OpenGraphicsSet();
    // The title names the tile shown among how many.
    EXPECT_EQ(view.windowTitle(), "View Graphics Set - Tile 1 of 2");
    EXPECT_EQ(view.Frame()->windowTitle(), "View Graphics Set - Tile 1 of 2");
    // Moving the bar renames the frame at once, from Tile 1 to Tile 2.
    view.VScroll1->SetValue(1);
    EXPECT_EQ(view.Frame()->windowTitle(), "View Graphics Set - Tile 2 of 2");
    view.VScroll1->SetValue(0);
    // Twips / 15 = pixels.
    EXPECT_EQ(view.Picture2->geometry(), QRect(8, 8, 260, 260));
    EXPECT_EQ(view.Picture1->parentWidget(), view.Picture2);
    // At (0, 0) of the frame's inner area, which it fills.
    EXPECT_EQ(view.Picture1->geometry().topLeft(), view.Picture2->contentsRect().topLeft());
    EXPECT_EQ(view.Picture1->size(), QSize(258, 258));
    EXPECT_EQ(view.Picture2->contentsRect().size(), QSize(258, 258));
    EXPECT_EQ(view.VScroll1->geometry(), QRect(268, 8, 17, 260));
    EXPECT_EQ(view.VScroll1->Bar().orientation(), Qt::Vertical);
    EXPECT_EQ(view.VScroll1->Min(), 0);
    EXPECT_EQ(view.CommonDialog1.DefaultExt, ".bmp");
    EXPECT_EQ(view.CommonDialog1.Filter, "Bitmap|*.bmp");
    // The dialog's starting folder is the drive mapping of c:\, which is the drive's root path.
    EXPECT_EQ(view.CommonDialog1.InitDir, services.Drive().MapDrivePath("c:\\"));
    EXPECT_EQ(view.CommonDialog1.InitDir, services.Drive().RootPath());
}

TEST_F(ViewGTest, FirstLoadShowsTileOneWithTheRangeOfTheTiles) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    EXPECT_TRUE(view.IsShown());
    // An OpenFlag of -1 marks the window as open; unloading sets it to 0, as checked further down.
    EXPECT_EQ(Windows().Place(RegistryEntry::GraphicsSet).OpenFlag, -1);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    // The bar's range is 0 to the tile count less one, so three tiles give a maximum of 2.
    EXPECT_EQ(view.VScroll1->Max(), 2);
    EXPECT_EQ(Doc().SelectedTile(), 0);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
    // The tiles are checked to differ, or showing tile 1 would prove nothing.
    EXPECT_NE(TileRgb(main->Bitmaps(), 1), TileRgb(main->Bitmaps(), 2));
}

TEST_F(ViewGTest, ScrollingShowsTheTileOfTheValueAndMakesItTheCurrentTile) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    for (int value : {1, 2, 0, 2}) {
        // The bar value is the 0-based selected tile, and the picture shows the 1-based tile value
        // + 1.
        ScrollTo(view, value);
        EXPECT_EQ(Doc().SelectedTile(), value);
        EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), value + 1)) << value;
    }
    // The arrow keys as a person uses them; the bar stops at the last tile.
    QTest::keyClick(&view.VScroll1->Bar(), Qt::Key_Down);
    EXPECT_EQ(view.VScroll1->Value(), 2);
    QTest::keyClick(&view.VScroll1->Bar(), Qt::Key_Up);
    EXPECT_EQ(view.VScroll1->Value(), 1);
    EXPECT_EQ(Doc().SelectedTile(), 1);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 2));
}

// Loading the smaller level keeps the same window. Position 3 lies past the new maximum of 1, so
// the bar and the selection return to 0.
TEST_F(ViewGTest, ALoadRefreshesTheOpenWindowAndAPositionPastTheLastTileGoesBackToTileOne) {
    Load(TilesLevel(4), "four.lvx");
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 3);
    Load(TilesLevel(2), "two.lvx");
    EXPECT_EQ(View(), &view);
    EXPECT_EQ(view.VScroll1->Max(), 1);
    EXPECT_EQ(view.VScroll1->Value(), 0);
    EXPECT_EQ(Doc().SelectedTile(), 0);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 1));
    // A position that still has a tile stays.
    ScrollTo(view, 1);
    // Position 1 still names a tile in the three-tile level, so it is kept.
    Load(TilesLevel(3), "three.lvx");
    EXPECT_EQ(view.VScroll1->Value(), 1);
    EXPECT_EQ(Doc().SelectedTile(), 1);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 2));
}

TEST_F(ViewGTest, GraphicsSetShowsTheGraphicSetFileEntriesAndClosingHidesThem) {
    Load(TilesLevel(2));
    EXPECT_FALSE(main->fileloadbmp->isVisible());
    EXPECT_TRUE(main->filesavebmp->isVisible()); // from program start until the window first unloads
    ViewG& view = OpenGraphicsSet();
    EXPECT_TRUE(main->sep1->isVisible());
    EXPECT_TRUE(main->fileloadbmp->isVisible());
    EXPECT_TRUE(main->filesavebmp->isVisible());

    // MoveToTwips takes top first: (300, 600) is stored as Top 300 and Left 600. Events are
    // processed so the unload finishes before the checks.
    view.MoveToTwips(300, 600);
    view.Unload();
    QApplication::processEvents();

    EXPECT_FALSE(main->sep1->isVisible());
    EXPECT_FALSE(main->fileloadbmp->isVisible());
    EXPECT_FALSE(main->filesavebmp->isVisible());
    EXPECT_EQ(Windows().Window(RegistryEntry::GraphicsSet), nullptr);
    const WindowPlace place = Windows().Place(RegistryEntry::GraphicsSet);
    EXPECT_EQ(place.Top, 300);
    EXPECT_EQ(place.Left, 600);
    EXPECT_EQ(place.OpenFlag, 0);

    // Opened again: at its stored place, from tile 1, the entries back.
    ViewG& again = OpenGraphicsSet();
    EXPECT_EQ(again.TopTwips(), 300);
    EXPECT_EQ(again.LeftTwips(), 600);
    EXPECT_EQ(again.VScroll1->Value(), 0);
    EXPECT_TRUE(main->fileloadbmp->isVisible());
    EXPECT_TRUE(main->filesavebmp->isVisible());
}

// A window opened by the Add Tile command is unloaded the same way and hides the bitmap entries
// too.
TEST_F(ViewGTest, ClosingAWindowMadeByATileCommandAlsoHidesTheEntries) {
    Load(TilesLevel(2));
    Trigger(main->M_AddTile);
    ASSERT_NE(View(), nullptr);
    View()->Unload();
    QApplication::processEvents();
    EXPECT_FALSE(main->filesavebmp->isVisible());
    EXPECT_EQ(View(), nullptr);
}

// Hiding keeps the same object, its bar position and the OpenFlag of -1, unlike an unload.
TEST_F(ViewGTest, HideKeepsTheWindowItsFlagItsPositionAndTheEntries) {
    Load(TilesLevel(3));
    ViewG& view = OpenGraphicsSet();
    ScrollTo(view, 2);

    main->Filehideview_Click(); // File > Hide > Graphic Set Window (an entry nothing makes visible)
    QApplication::processEvents();

    EXPECT_EQ(View(), &view);
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(Windows().Place(RegistryEntry::GraphicsSet).OpenFlag, -1);
    EXPECT_TRUE(main->fileloadbmp->isVisible());
    // Still refreshed while hidden, being flagged open.
    Trigger(main->M_AddTile);
    EXPECT_EQ(view.VScroll1->Max(), 3);

    // Opening again shows the same object at value 2, which is tile 3.
    OpenGraphicsSet();
    EXPECT_EQ(View(), &view);
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.VScroll1->Value(), 2);
    EXPECT_EQ(ShownTile(view), TileRgb(main->Bitmaps(), 3));
    EXPECT_TRUE(main->fileloadbmp->isVisible());
    EXPECT_TRUE(main->filesavebmp->isVisible());
}

TEST_F(ViewGTest, FlaggedOpenFromTheSettingsTheWindowIsMadeUnshownByTheLoad) {
    // The place is given as Top 150, Left 300 and OpenFlag -1. The load creates the window at that
    // place but does not show it, already filled with tile 1.
    Windows().Place(RegistryEntry::GraphicsSet) = {150, 300, -1};
    Load(TilesLevel(2));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsShown());
    EXPECT_EQ(View()->TopTwips(), 150);
    EXPECT_EQ(View()->LeftTwips(), 300);
    EXPECT_EQ(View()->VScroll1->Max(), 1);
    EXPECT_EQ(ShownTile(*View()), TileRgb(main->Bitmaps(), 1));
}

} // namespace
} // namespace dov::test
