// Painting in the texture window: the brush square under the pointer goes into the tile's bytes and its
// bitmap, only inside the extent's rectangle, and every open window shows the stroke when it ends.
#include "Gdi.h"
#include "LevelFile.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextureFixture.h"
#include "TileStore.h"

#include <QAction>
#include <set>

namespace dov::test {
namespace {

constexpr int kPage = 2;  // the page kPaintRect lies on
constexpr int kLeft = 64; // its rectangle
constexpr int kTop = 32;
constexpr int kLeftIndex = 7; // palette indices of the two painting colours
constexpr int kRightIndex = 199;

// Page pixels whose byte differs between two copies of a page.
std::set<std::pair<int, int>> Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::set<std::pair<int, int>> changed;
    for (int i = 0; i < kTileBytes; ++i)
        if (before[i] != after[i])
            changed.insert({i % kTileSize, i / kTileSize});
    return changed;
}

class TexturewinPaintTest : public PaintingFixture {
  protected:
    void SetUp() override {
        PaintingFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        doc.SetLeftColour(kLeftIndex + 1);
        doc.SetRightColour(kRightIndex + 1);
        before = PageBytes(kPage);
    }

    std::vector<uint8_t> before;
};

TEST_F(TexturewinPaintTest, EachButtonPaintsThePixelUnderThePointerWithItsColour) {
    const std::pair<Qt::MouseButton, int> buttons[] = {{Qt::LeftButton, kLeftIndex},
                                                       {Qt::RightButton, kRightIndex}};
    for (const auto& [button, index] : buttons) {
        SCOPED_TRACE(index);
        before = PageBytes(kPage);
        ZoomTexturewin(4);
        // (9, 6) at zoom 4 lies on extent pixel (2, 1).
        Press(window->Picture3, button, QPoint(9, 6));
        EXPECT_TRUE(window->PaintingActive);
        const std::set<std::pair<int, int>> expected{{kLeft + 2, kTop + 1}};
        EXPECT_EQ(Changed(before, PageBytes(kPage)), expected);
        EXPECT_EQ(doc.Level().TilePage(kPage)[(kTop + 1) * kTileSize + kLeft + 2], index);
        EXPECT_TRUE(BitmapEqualsBytes(kPage));
        EXPECT_EQ(PixelColour(window->Picture1, 2, 1), PaletteColour(index));
        EXPECT_EQ(PixelColour(window->Picture1, 3, 1), PageColour(kPage, kLeft + 3, kTop + 1));
        for (const QPoint& p : {QPoint(8, 4), QPoint(11, 7)})
            EXPECT_EQ(PixelColour(window->Picture3, p.x(), p.y()), PaletteColour(index));
        EXPECT_NE(PixelColour(window->Picture3, 12, 4), PaletteColour(index));
        Release(window->Picture3, button, QPoint(9, 6));
        EXPECT_FALSE(window->PaintingActive);
    }
}

TEST_F(TexturewinPaintTest, LargeBrushNearTheRightEdgeChangesOnlyColumnsInsideTheRectangle) {
    SetBrush(20);
    // Extent pixel (27, 0) at zoom 2: five columns remain to the rectangle's right edge.
    Press(window->Picture3, Qt::LeftButton, QPoint(54, 0));
    Release(window->Picture3, Qt::LeftButton, QPoint(54, 0));

    const std::set<std::pair<int, int>> changed = Changed(before, PageBytes(kPage));
    std::set<int> columns, rows;
    for (const auto& [x, y] : changed) {
        columns.insert(x);
        rows.insert(y);
    }
    EXPECT_EQ(changed.size(), 5u * 20u);
    EXPECT_EQ(columns, (std::set<int>{91, 92, 93, 94, 95}));
    EXPECT_EQ(*rows.begin(), kTop);
    EXPECT_EQ(*rows.rbegin(), kTop + 19);
    EXPECT_TRUE(BitmapEqualsBytes(kPage));
}

TEST_F(TexturewinPaintTest, DragPaintsWhileExactlyOneButtonIsHeldAndNeverOutsideTheRectangle) {
    ZoomTexturewin(4);
    Press(window->Picture3, Qt::LeftButton, QPoint(9, 6));
    Drag(window->Picture3, Qt::LeftButton, QPoint(30, 21));      // extent pixel (7, 5)
    Drag(window->Picture3, Qt::LeftButton, QPoint(-40, 300));    // beyond the left and bottom edges
    Drag(window->Picture3, Qt::LeftButton, QPoint(4 * 31, 0));   // the top right pixel
    Press(window->Picture3, Qt::RightButton, QPoint(4 * 31, 0)); // both held: the press paints right
    Drag(window->Picture3, Qt::LeftButton | Qt::RightButton, QPoint(4 * 20, 4 * 20));
    Release(window->Picture3, Qt::RightButton, QPoint(4 * 20, 4 * 20));
    EXPECT_FALSE(window->PaintingActive);
    const std::vector<uint8_t> stroke = PageBytes(kPage);
    Drag(window->Picture3, Qt::LeftButton, QPoint(4 * 25, 4 * 25)); // no stroke after a button came up
    Release(window->Picture3, Qt::LeftButton, QPoint(4 * 25, 4 * 25));
    EXPECT_EQ(PageBytes(kPage), stroke);

    // The lines between the positions are painted up to the rectangle's edges and no further: the
    // line out to the bottom left leaves through the bottom edge near the left, the line back to the
    // top right comes in through the bottom edge and goes up to the corner.
    const std::set<std::pair<int, int>> changed = Changed(before, stroke);
    std::set<int> rowsLeft, rowsRight;
    for (const auto& [x, y] : changed) {
        EXPECT_TRUE(x >= kLeft && x < kLeft + 32 && y >= kTop && y < kTop + 32) << x << "," << y;
        (x - kLeft < 8 ? rowsLeft : rowsRight).insert(y - kTop);
        EXPECT_EQ(stroke[y * kTileSize + x], x == kLeft + 31 && y == kTop ? kRightIndex : kLeftIndex)
            << x << "," << y;
    }
    for (int y = 5; y < 32; ++y)
        EXPECT_TRUE(rowsLeft.count(y) || before[(kTop + y) * kTileSize + kLeft] == kLeftIndex) << "row " << y;
    for (int y = 0; y < 32; ++y)
        EXPECT_TRUE(rowsRight.count(y)) << "row " << y;
    EXPECT_TRUE(changed.count({kLeft + 2, kTop + 1}));
    EXPECT_TRUE(changed.count({kLeft + 7, kTop + 5}));
    EXPECT_TRUE(BitmapEqualsBytes(kPage));
}

TEST_F(TexturewinPaintTest, MiddleButtonStartsAStrokeThatPaintsNothing) {
    Press(window->Picture3, Qt::MiddleButton, QPoint(10, 10));
    EXPECT_TRUE(window->PaintingActive);
    Drag(window->Picture3, Qt::MiddleButton, QPoint(20, 20));
    Release(window->Picture3, Qt::MiddleButton, QPoint(20, 20));
    EXPECT_TRUE(Changed(before, PageBytes(kPage)).empty());
}

TEST_F(TexturewinPaintTest, ExtentWithoutRectangleTakesNoPaint) {
    for (int extent : {static_cast<int>(kNoHighX), static_cast<int>(kMissingTile)}) {
        ShowInTexturewin(extent);
        const std::vector<uint8_t> tiles = doc.Level().Tiles;
        Press(window->Picture3, Qt::LeftButton, QPoint(0, 0));
        Release(window->Picture3, Qt::LeftButton, QPoint(0, 0));
        EXPECT_TRUE(doc.Level().Tiles == tiles) << extent;
    }
}

TEST_F(TexturewinPaintTest, EndOfStrokeRedrawsEveryOpenWindowFromTheTile) {
    EditTextExtents* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ShowInEditor(kPaintRect);
    ASSERT_NE(PixelColour(editor->Picture1, 2, 1), PaletteColour(kLeftIndex));

    ZoomTexturewin(4);
    Press(window->Picture3, Qt::LeftButton, QPoint(9, 6));
    EXPECT_NE(PixelColour(editor->Picture1, 2, 1), PaletteColour(kLeftIndex))
        << "not before the button comes up";
    Release(window->Picture3, Qt::LeftButton, QPoint(9, 6));

    EXPECT_EQ(PixelColour(editor->Picture1, 2, 1), PaletteColour(kLeftIndex));
    // The texture window itself was redrawn from the tile: the painted pixel is there, zoomed too.
    EXPECT_EQ(PixelColour(window->Picture1, 2, 1), PaletteColour(kLeftIndex));
    EXPECT_EQ(PixelColour(window->Picture3, 9, 6), PaletteColour(kLeftIndex));
}

TEST_F(TexturewinPaintTest, PaintedBytesAreSavedAndLoadBack) {
    SetBrush(3);
    Press(window->Picture3, Qt::LeftButton, QPoint(10, 10));
    Release(window->Picture3, Qt::LeftButton, QPoint(10, 10));
    const std::vector<uint8_t> painted = doc.Level().Tiles;
    ASSERT_EQ(Changed(before, PageBytes(kPage)).size(), 9u);

    const QString path = files.filePath("painted.lvx");
    ASSERT_TRUE(WriteLevelFile(path, doc.Level()));
    LoadFile(path);

    EXPECT_TRUE(doc.Level().Tiles == painted);
    EXPECT_EQ(doc.Level().TilePage(kPage)[(kTop + 5) * kTileSize + kLeft + 5], kLeftIndex);
    EXPECT_TRUE(BitmapEqualsBytes(kPage));
}

TEST_F(TexturewinPaintTest, BrushPreviewShowsTheBrushSize) {
    auto boxPixels = [&] {
        int count = 0;
        const QImage& image = window->Picture4->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == QColor(1, 0, 0) ? 1 : 0;
        return count;
    };
    // A filled box covers both its corners: a brush of b shows b + 1 pixels a side.
    EXPECT_EQ(boxPixels(), 2 * 2);
    SetBrush(20);
    EXPECT_EQ(boxPixels(), 21 * 21);
    SetBrush(5);
    EXPECT_EQ(boxPixels(), 6 * 6) << "the preview is cleared before the new box";
}

} // namespace
} // namespace dov::test
