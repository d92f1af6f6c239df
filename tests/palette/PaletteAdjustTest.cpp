// The palette adjustment window opened by View > Palette > Edit Palette.
#include "PaletteAdjust.h"

#include "CommandButton.h"
#include "PaletteFile.h"
#include "PaletteFixture.h"
#include "ScrollBar.h"

#include <QAction>

namespace dov::test {
namespace {

// Fixture that opens the adjust window on the palette level and reads or drives its three
// component bars, its preview picture and its Apply and Revert buttons.
class PaletteAdjustTest : public PaletteFixture {
  protected:
    void SetUp() override {
        PaletteFixture::SetUp();
        LoadPaletteLevel();
        // processEvents lets the triggered action create and show the window before findChild
        // looks for it.
        main->M_editPalette->trigger();
        QApplication::processEvents();
        adjust = main->findChild<PaletteAdjust*>();
        ASSERT_NE(adjust, nullptr);
        ASSERT_NE(PaletteWindow(), nullptr);
    }

    // Order is red, green, blue, from HScroll1, HScroll2 and HScroll3.
    std::vector<int> Bars() const {
        return {adjust->HScroll1->Value(), adjust->HScroll2->Value(), adjust->HScroll3->Value()};
    }
    // Moves the bars as a user drags them.
    void DragBars(int r, int g, int b) {
        adjust->HScroll1->Bar().setValue(r);
        adjust->HScroll2->Bar().setValue(g);
        adjust->HScroll3->Bar().setValue(b);
    }
    QColor Preview() const { return adjust->Picture1->Image().pixelColor(10, 10); }
    void Press(CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    PaletteAdjust* adjust = nullptr;
};

TEST_F(PaletteAdjustTest, EditPaletteShowsBothWindowsWithTheLeftColoursComponents) {
    EXPECT_TRUE(adjust->IsShown());
    EXPECT_EQ(adjust->windowTitle(), "Adjust Palette");
    EXPECT_TRUE(PaletteWindow()->IsShown());
    EXPECT_EQ(Windows().Place(RegistryEntry::Palette).OpenFlag, 0) << "Edit Palette does not flag the window";
    for (ScrollBar* bar : {adjust->HScroll1, adjust->HScroll2, adjust->HScroll3}) {
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->Max(), 63);
    }
    // The left colour's entry 0 holds {10, 20, 30}, and the preview shows each component times
    // four, so 10, 20, 30 become 40, 80, 120.
    EXPECT_EQ(Bars(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Preview(), QColor(40, 80, 120));
    EXPECT_EQ(adjust->Command1->Caption(), "Apply");
    EXPECT_EQ(adjust->Command2->Caption(), "Revert");

    // Triggering the action again must reuse the open window rather than create a second one.
    main->M_editPalette->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main->findChildren<PaletteAdjust*>().size(), 1) << "a second Edit Palette brings it forward";
}

TEST_F(PaletteAdjustTest, MovingABarUpdatesThePreviewOnly) {
    // Values 63, 0, 5 scale by four to 252, 0, 20 in the preview, while the stored entry stays
    // {10, 20, 30}.
    DragBars(63, 0, 5);
    EXPECT_EQ(Preview(), QColor(252, 0, 20));
    EXPECT_EQ(Level().Palette[0], (PaletteEntry{10, 20, 30}));
    EXPECT_TRUE(TilesShowThePalette());
}

TEST_F(PaletteAdjustTest, ApplyWritesTheEntryAndRecoloursEveryTileAndWindow) {
    RefreshCounter* counter = OpenRefreshCounter();
    ASSERT_NE(counter, nullptr);
    adjust->HScroll1->Bar().setValue(63);
    Press(adjust->Command1);

    EXPECT_EQ(Level().Palette[0], (PaletteEntry{63, 20, 30}));
    for (int t = 1; t <= 2; ++t)
        EXPECT_EQ(TilePixelOfIndex(t, 0), QColor(252, 80, 120)) << "page " << t;
    EXPECT_TRUE(TilesShowThePalette());
    EXPECT_TRUE(GridShowsThePalette(*PaletteWindow()));
    EXPECT_EQ(SwatchColour(*PaletteWindow()->Picture2), QColor(252, 80, 120));
    // A single Apply must cause exactly one refresh in the counter window.
    EXPECT_EQ(counter->Refreshes, 1);
}

TEST_F(PaletteAdjustTest, RevertReloadsTheBarsAndLeavesThePalette) {
    const PaletteColours before = Level().Palette;
    DragBars(1, 2, 3);
    Press(adjust->Command2);
    EXPECT_EQ(Bars(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Preview(), QColor(40, 80, 120));
    EXPECT_EQ(Level().Palette, before);
    EXPECT_TRUE(TilesShowThePalette());
}

TEST_F(PaletteAdjustTest, ApplyAfterPickingAnotherColourWritesTheBarsIntoTheNewEntry) {
    const PaletteColours before = Level().Palette;
    adjust->HScroll1->Bar().setValue(40);
    // Clicking at x 55 selects LeftColour 6, which the test expects to map to Palette[5]; the bars
    // keep the dragged 40.
    ClickAt(PaletteWindow()->Picture1, Qt::LeftButton, QPointF(55, 5));
    ASSERT_EQ(Doc().Colours().LeftColour, 6);
    EXPECT_EQ(Bars(), (std::vector<int>{40, 20, 30})) << "picking does not reload the bars";

    Press(adjust->Command1);

    EXPECT_EQ(Level().Palette[5], (PaletteEntry{40, 20, 30}));
    EXPECT_EQ(Level().Palette[0], before[0]);
    // Red 40 times four gives 160 for page 1's pixels of index 5.
    EXPECT_EQ(TilePixelOfIndex(1, 5), QColor(160, 80, 120));

    // Revert reads entry 5, which now holds the applied 40, 20, 30, so the bars do not move.
    // Clicking at x 65 then picks the next colour, and Revert loads entry 6.
    Press(adjust->Command2);
    EXPECT_EQ(Bars(), (std::vector<int>{40, 20, 30}));
    ClickAt(PaletteWindow()->Picture1, Qt::LeftButton, QPointF(65, 5));
    Press(adjust->Command2);
    const PaletteEntry seventh = Level().Palette[6];
    EXPECT_EQ(Bars(), (std::vector<int>{seventh.r, seventh.g, seventh.b}));
}

TEST_F(PaletteAdjustTest, AComponentAboveTheBarsRangeShowsAtTheBarsEnd) {
    // A stored 64 is above the bars' maximum of 63, so Revert shows it as 63, while 0 and 63 pass
    // through unchanged.
    Doc().EditLevel().Palette[0] = {64, 0, 63};
    Press(adjust->Command2);
    EXPECT_EQ(Bars(), (std::vector<int>{63, 0, 63}));
}

} // namespace
} // namespace dov::test
