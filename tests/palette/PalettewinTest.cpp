// The palette window driven through the main window: showing it, what it draws, picking colours,
// unloading, and the palette commands before any level is loaded.
#include "PaletteAdjust.h"
#include "PaletteFixture.h"

#include <QAction>

namespace dov::test {
namespace {

class PalettewinTest : public PaletteFixture {};

// Before any level is loaded, none of the four palette actions opens a window, a dialog or a
// message box, and the palette's open flag stays 0. processEvents lets anything the actions queued
// run first.
TEST_F(PalettewinTest, PaletteCommandsDoNothingBeforeTheFirstLoad) {
    for (QAction* action : {main->viewPal, main->M_editPalette, main->M_savePal, main->M_loadPalette})
        action->trigger();
    QApplication::processEvents();
    EXPECT_EQ(PaletteWindow(), nullptr);
    EXPECT_EQ(main->findChild<PaletteAdjust*>(), nullptr);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(Windows().Place(RegistryEntry::Palette).OpenFlag, 0);
}

TEST_F(PalettewinTest, ShowPalettePlacesFlagsAndDrawsTheGridAndSwatches) {
    // The place is top 150, left 600 in twips, with open flag 0; once shown, the window takes that
    // place and the flag becomes -1.
    Windows().Place(RegistryEntry::Palette) = {150, 600, 0};
    LoadPaletteLevel();
    main->viewPal->trigger();

    palettewin* window = PaletteWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->windowTitle(), "KZ Palette");
    EXPECT_EQ(Windows().Place(RegistryEntry::Palette).OpenFlag, -1);
    EXPECT_EQ(window->TopTwips(), 150);
    EXPECT_EQ(window->LeftTwips(), 600);
    EXPECT_TRUE(GridShowsThePalette(*window));
    // A load makes colour 1 (entry 0) left and colour 255 (entry 254) right.
    EXPECT_EQ(SwatchColour(*window->Picture2), QColor(40, 80, 120));
    // Entry 254 is colour 255, the right swatch after a load.
    EXPECT_EQ(SwatchColour(*window->Picture3), Shown(254));
}

TEST_F(PalettewinTest, ComponentsAboveTheStoredRangeShowAtFullStrengthWithoutWrapping) {
    LevelDesc level = PaletteLevel();
    // Entry 0 is set to (64, 255, 63). Times four, 64 gives 256 and 255 gives 1020, both shown as
    // 255 rather than wrapped, while 63 gives 252.
    level.SetPaletteEntry(1, 64, 255, 63);
    LoadPaletteLevel(level);
    main->viewPal->trigger();
    ASSERT_NE(PaletteWindow(), nullptr);
    const QColor expected(255, 255, 252);
    EXPECT_EQ(PaletteWindow()->Picture1->Image().pixelColor(5, 5), expected);
    EXPECT_EQ(SwatchColour(*PaletteWindow()->Picture2), expected);
    EXPECT_EQ(TilePixelOfIndex(1, 0), expected);
}

TEST_F(PalettewinTest, PickingWithEitherButtonSelectsTheColourUnderThePointer) {
    LoadPaletteLevel();
    main->viewPal->trigger();
    palettewin* window = PaletteWindow();
    ASSERT_NE(window, nullptr);
    const struct {
        QPointF at;
        int colour;
    } cases[] = {{{0, 0}, 1},
                 {{319, 79}, 256},
                 {{9, 9}, 1},
                 {{10, 0}, 2},
                 {{0, 10}, 33},
                 {{57, 23}, 70},
                 // Coordinates are rounded first, halves to even.
                 {{9.4, 0}, 1},
                 {{9.5, 0}, 2},
                 {{0, 19.5}, 65},
                 {{10.5, 0}, 2},
                 // The picture is a pixel wider and taller than the grid: its edge picks the edge square.
                 {{320, 80}, 256},
                 {{320, 0}, 32}};
    for (const auto& c : cases) {
        ClickAt(window->Picture1, Qt::LeftButton, c.at);
        EXPECT_EQ(Doc().Colours().LeftColour, c.colour) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(SwatchColour(*window->Picture2), Shown(c.colour - 1));
        ClickAt(window->Picture1, Qt::RightButton, c.at);
        EXPECT_EQ(Doc().Colours().RightColour, c.colour) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(SwatchColour(*window->Picture3), Shown(c.colour - 1));
    }
    Doc().SetLeftColour(5);
    Doc().SetRightColour(6);
    // The middle button changes neither colour.
    ClickAt(window->Picture1, Qt::MiddleButton, QPointF(100, 50));
    EXPECT_EQ(Doc().Colours().LeftColour, 5);
    EXPECT_EQ(Doc().Colours().RightColour, 6);
}

TEST_F(PalettewinTest, PickedColoursPaintTheSwatchesUntilTheNextLoadResetsThem) {
    LoadPaletteLevel();
    main->viewPal->trigger();
    palettewin* window = PaletteWindow();
    ASSERT_NE(window, nullptr);
    // (35, 45) is column 3, row 4, so entry 131 is on the left. (205, 5) is column 20, so entry 20
    // is on the right.
    ClickAt(window->Picture1, Qt::LeftButton, QPointF(35, 45));
    ClickAt(window->Picture1, Qt::RightButton, QPointF(205, 5));
    window->do_dirty();
    EXPECT_EQ(SwatchColour(*window->Picture2), Shown(4 * 32 + 3));
    EXPECT_EQ(SwatchColour(*window->Picture3), Shown(20));

    LevelDesc next = PaletteLevel();
    next.SetPaletteEntry(1, 1, 2, 3);
    next.SetPaletteEntry(255, 60, 50, 40);
    next.SetPaletteEntry(100, 7, 7, 7);
    LoadThroughMenu(WriteLevel("next.lvx", next));

    EXPECT_EQ(PaletteWindow(), window) << "the open window is refreshed, not made again";
    EXPECT_TRUE(GridShowsThePalette(*window));
    // After the next load the swatches show colour 1, entry 0 = (1, 2, 3) times four, and colour
    // 255, entry 254 = (60, 50, 40) times four.
    EXPECT_EQ(SwatchColour(*window->Picture2), QColor(4, 8, 12));
    EXPECT_EQ(SwatchColour(*window->Picture3), QColor(240, 200, 160));
}

TEST_F(PalettewinTest, AnUnsetLeftColourBecomesTheFirstColourWhenDrawn) {
    LoadPaletteLevel();
    main->viewPal->trigger();
    ASSERT_NE(PaletteWindow(), nullptr);
    // A left colour of 0 is set to 1 the next time the window draws, so the left swatch shows
    // entry 0.
    Doc().SetLeftColour(0);
    PaletteWindow()->do_dirty();
    EXPECT_EQ(Doc().Colours().LeftColour, 1);
    EXPECT_EQ(SwatchColour(*PaletteWindow()->Picture2), QColor(40, 80, 120));
}

TEST_F(PalettewinTest, ClosingTheWindowStoresItsPlaceAndClearsItsFlag) {
    LoadPaletteLevel();
    main->viewPal->trigger();
    palettewin* window = PaletteWindow();
    ASSERT_NE(window, nullptr);
    // MoveToTwips takes the top first and then the left; Unload stores both with an open flag of
    // 0, and reopening the window uses them.
    window->MoveToTwips(300, 450);
    window->Unload();
    QApplication::processEvents();
    EXPECT_EQ(Windows().Place(RegistryEntry::Palette), (WindowPlace{300, 450, 0}));
    EXPECT_EQ(PaletteWindow(), nullptr);

    main->viewPal->trigger();
    ASSERT_NE(PaletteWindow(), nullptr);
    EXPECT_EQ(PaletteWindow()->TopTwips(), 300);
    EXPECT_EQ(PaletteWindow()->LeftTwips(), 450);
}

} // namespace
} // namespace dov::test
