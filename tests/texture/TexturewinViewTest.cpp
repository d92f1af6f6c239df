// The texture window's view: which rectangle each extent shows, at actual size and enlarged, the zoom,
// the choice of extent and the scrolling of the enlarged picture.
#include "CommandButton.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "TextureFixture.h"

#include <QAction>
#include <QMenu>

namespace dov::test {
namespace {

// The fixture opens the texture window before each test, so window is the open viewer.
class TexturewinViewTest : public WindowsFixture<kOpenTexturewin> {
  protected:
    // The enlarged picture's size in pixels.
    QSize ZoomedSize() const { return window->Picture3->size(); }
};

TEST_F(TexturewinViewTest, OpensOnTheFirstExtentCopiedFromItsTileAtActualSizeAndDoubled) {
    EXPECT_EQ(window->windowTitle(), "Texture Viewer");
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->TextureZoom, 2);
    EXPECT_EQ(window->ShownExtent, 1);
    EXPECT_EQ(window->Text1->Text(), "1");
    // The selector's values start at 0, one below the extent number it shows: value extent - 1.
    EXPECT_EQ(window->VScroll1->Max(), kFixtureExtents - 1);
    const ExtentBoundsRecord& bounds = window->ExtentBounds;
    EXPECT_EQ(bounds.Left, 0);
    EXPECT_EQ(bounds.Top, 0);
    EXPECT_EQ(bounds.Width, 64);
    EXPECT_EQ(bounds.Height, 32);
    EXPECT_EQ(bounds.Page, 3) << "tile number 2 is the third page";
    // The actual-size picture has a two-pixel border on each side: 64 + 4 by 32 + 4.
    EXPECT_EQ(window->Picture1->size(), QSize(66, 34)) << "two pixels of border around the rectangle";
    ASSERT_EQ(window->Picture1->Image().size(), QSize(64, 32));
    EXPECT_EQ(ZoomedSize(), QSize(128, 64));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(PixelColour(window->Picture1, x, y), PageColour(3, x, y)) << x << "," << y;
            // At zoom 2 each page pixel becomes a 2 by 2 block; its top-left and bottom-right
            // corners are checked.
            for (const QPoint& corner : {QPoint(0, 0), QPoint(1, 1)})
                ASSERT_EQ(PixelColour(window->Picture3, 2 * x + corner.x(), 2 * y + corner.y()),
                          PageColour(3, x, y))
                    << x << "," << y;
        }
    }
}

struct BoundsCase {
    int extent;
    int left, top, width, height;
    // Corner numbers 1 to 4 that supplied each side; 0 where no corner was found, as in kNoHighX's
    // highX.
    int lowX, highX, lowY, highY;
    bool valid;
};

// Failure messages name the case by its extent number only.
void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << "extent " << c.extent;
}

class ExtentBoundsTest : public TexturewinViewTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ExtentBoundsTest, ChosenExtentShowsItsRectangleOrNothing) {
    const BoundsCase& c = GetParam();
    ShowInTexturewin(c.extent);
    const ExtentBoundsRecord& bounds = window->ExtentBounds;
    EXPECT_EQ(bounds.Valid(), c.valid);
    EXPECT_EQ(bounds.Left, c.left);
    EXPECT_EQ(bounds.Top, c.top);
    EXPECT_EQ(bounds.Width, c.width);
    EXPECT_EQ(bounds.Height, c.height);
    EXPECT_EQ(bounds.LowX, c.lowX);
    EXPECT_EQ(bounds.HighX, c.highX);
    EXPECT_EQ(bounds.LowY, c.lowY);
    EXPECT_EQ(bounds.HighY, c.highY);
    EXPECT_EQ(window->Picture1->Image().size(), QSize(c.width, c.height));
    // The enlarged picture is twice the rectangle, since the window starts at zoom 2.
    EXPECT_EQ(ZoomedSize(), QSize(2 * c.width, 2 * c.height));
}

// kLowXTriangle is 29 wide, from pixel 12; an invalid case shows a zero-size rectangle.
INSTANTIATE_TEST_SUITE_P(
    Extents, ExtentBoundsTest,
    ::testing::Values(BoundsCase{kRect64x32, 0, 0, 64, 32, 4, 3, 2, 4, true},
                      // No corner has XMarker 1: the last of corners 1..3 with XMarker 0 (corner 3, pixel 12)
                      // is the low side, not corner 1 (pixel 5) and not corner 4, which is never examined.
                      BoundsCase{kLowXTriangle, 12, 10, 29, 21, 3, 2, 2, 3, true},
                      BoundsCase{kPaintRect, 64, 32, 32, 32, 4, 3, 2, 4, true},
                      BoundsCase{kQuadAsTriangle, 0, 0, 41, 21, 4, 2, 4, 3, true},
                      // No high x corner, and a tile the level does not have: nothing to show.
                      BoundsCase{kNoHighX, 0, 0, 0, 0, 4, 0, 2, 4, false},
                      BoundsCase{kMissingTile, 0, 0, 0, 0, 4, 3, 2, 4, false},
                      BoundsCase{kWholeTile, 0, 0, 256, 256, 4, 3, 2, 4, true}));

TEST_F(TexturewinViewTest, MouseZoomStepsWithinTwoToSixteen) {
    // Left clicks zoom in up to 16; more clicks change nothing.
    for (int click = 0; click < 16; ++click)
        Click(window->Picture1, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(window->TextureZoom, 16);
    EXPECT_EQ(ZoomedSize(), QSize(64 * 16, 32 * 16));
    Click(window->Picture1, Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(window->TextureZoom, 15);
    EXPECT_EQ(ZoomedSize(), QSize(64 * 15, 32 * 15));
    for (int click = 0; click < 16; ++click)
        Click(window->Picture1, Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(window->TextureZoom, 2);
    EXPECT_EQ(ZoomedSize(), QSize(128, 64));
    Click(window->Picture1, Qt::MiddleButton, QPoint(5, 5));
    EXPECT_EQ(window->TextureZoom, 2);
}

TEST_F(TexturewinViewTest, ZoomMenuEntriesSetTheirZoom) {
    for (int16_t zoom : {4, 5, 10, 3, 2}) {
        ZoomTexturewin(zoom);
        EXPECT_EQ(window->TextureZoom, zoom);
        EXPECT_EQ(ZoomedSize(), QSize(64 * zoom, 32 * zoom)) << zoom;
    }
    // The mouse zoom goes on from the menu's zoom.
    ZoomTexturewin(10);
    // The mouse zoom steps on from the zoom the menu last set: 10 becomes 11.
    Click(window->Picture1, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(window->TextureZoom, 11);
}

struct TypedCase {
    const char* text;
    // For a rejected text the window stays on kPaintRect.
    int shown; // extent shown after "Texture :"; 0 when it stays as it was
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << "typed[" << c.text << "]";
}

class TypedExtentTest : public TexturewinViewTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedExtentTest, TextureButtonGoesToTheTypedExtentOrNowhere) {
    const TypedCase& c = GetParam();
    ShowInTexturewin(kPaintRect);
    Type(window->Text1, c.text);
    window->Command1->click();
    const int expected = c.shown ? c.shown : kPaintRect;
    EXPECT_EQ(window->ShownExtent, expected);
    EXPECT_EQ(window->CurrentExtent, expected);
    EXPECT_EQ(window->VScroll1->Value(), expected - 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedExtentTest,
                         ::testing::Values(TypedCase{"0", 0}, TypedCase{"11", 0}, TypedCase{"-2", 0},
                                           TypedCase{"", 0}, TypedCase{"abc", 0}, TypedCase{"10", 10},
                                           TypedCase{"2.5", 2}, TypedCase{"3.5", 4}, TypedCase{"10.4", 10},
                                           TypedCase{"5th", 5}, TypedCase{" 6", 6}));

TEST_F(TexturewinViewTest, SelectorShowsItsExtentAndResetsBothViewScrollBars) {
    ShowInTexturewin(kWholeTile);
    // 256 x 256 at zoom 2 is larger than the viewport: both view bars can scroll.
    EXPECT_EQ(window->HScroll1->Max(), 512 - window->Picture2->width());
    EXPECT_EQ(window->VScroll2->Max(), 512 - window->Picture2->height());
    // Moving the bars' own controls moves the picture to minus their values.
    window->HScroll1->Bar().setValue(40);
    window->VScroll2->Bar().setValue(30);
    EXPECT_EQ(window->Picture3->pos(), QPoint(-40, -30));

    // Setting the selector to value kLowXTriangle - 1 chooses that extent and puts both view bars
    // back to 0.
    window->VScroll1->Bar().setValue(kLowXTriangle - 1);

    EXPECT_EQ(window->ShownExtent, kLowXTriangle);
    EXPECT_EQ(window->Text1->Text(), "2");
    EXPECT_EQ(window->ExtentBounds.Width, 29);
    EXPECT_EQ(window->HScroll1->Value(), 0);
    EXPECT_EQ(window->VScroll2->Value(), 0);
}

TEST_F(TexturewinViewTest, SmallExtentIsCentredAndItsScrollMaximaAreNegative) {
    const QSize viewport = window->Picture2->size();
    EXPECT_EQ(window->HScroll1->Max(), 128 - viewport.width());
    EXPECT_EQ(window->VScroll2->Max(), 64 - viewport.height());
    // A picture smaller than the viewport is centred: with a viewport 300 wide, the 128-wide
    // picture sits at x = 86.
    EXPECT_EQ(window->Picture3->pos(), QPoint((viewport.width() - 128) / 2, (viewport.height() - 64) / 2));
}

TEST_F(TexturewinViewTest, RefreshFollowsALevelWithFewerExtents) {
    ShowInTexturewin(kWholeTile);
    LevelDesc fewer = TextureLevel();
    // Only three extents remain, so the shown extent must move to 3, the last, with its text and
    // bounds following.
    fewer.TextureExtents.Items.resize(3);
    LoadLevel(fewer);

    EXPECT_EQ(TextureWindow(), window) << "the open window is refreshed, not made again";
    EXPECT_EQ(window->VScroll1->Max(), 2);
    EXPECT_EQ(window->ShownExtent, 3);
    EXPECT_EQ(window->Text1->Text(), "3");
    EXPECT_EQ(window->ExtentBounds.Left, 64);
}

TEST_F(TexturewinViewTest, LevelWithoutExtentsShowsNothingAndIgnoresEveryInput) {
    LevelDesc none = TextureLevel();
    none.TextureExtents.Items.clear();
    LoadLevel(none);
    const std::vector<uint8_t> tiles = doc.Level().Tiles;

    EXPECT_FALSE(window->ExtentBounds.Valid());
    EXPECT_FALSE(window->VScroll1->isEnabled());
    EXPECT_TRUE(window->Picture1->Image().isNull());
    EXPECT_EQ(ZoomedSize(), QSize(0, 0));
    Type(window->Text1, "1");
    window->Command1->click();
    Click(window->Picture1, Qt::LeftButton);
    // The zoom menu still changes the zoom with nothing to show, but no input may change the tile
    // bytes.
    ZoomTexturewin(4);
    ToggleTextureExtents();
    EXPECT_EQ(window->TextureZoom, 4);
    EXPECT_TRUE(doc.Level().Tiles == tiles);
}

TEST_F(TexturewinViewTest, ViewingEnablesZoomMenuAndClosingDisablesItAndStoresThePlace) {
    EXPECT_TRUE(host.ZoomMenuEnabled);
    EXPECT_EQ(Registry().Place(RegistryEntry::Texture).OpenFlag, -1);
    // The first argument is the top and the second the left, as TopTwips and LeftTwips show after
    // reopening.
    window->MoveToTwips(300, 600);
    window->Unload();
    // Pending events are processed before checking that the window is gone and its place stored.
    QApplication::processEvents();

    EXPECT_FALSE(host.ZoomMenuEnabled);
    EXPECT_EQ(TextureWindow(), nullptr);
    EXPECT_EQ(Registry().Place(RegistryEntry::Texture), (WindowPlace{300, 600, 0}));

    // Opening again loads a new window at the stored place, zoom 2 and extent 1.
    window = OpenTexturewin();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TopTwips(), 300);
    EXPECT_EQ(window->LeftTwips(), 600);
    EXPECT_EQ(window->TextureZoom, 2);
    EXPECT_TRUE(host.ZoomMenuEnabled);
}

} // namespace
} // namespace dov::test
