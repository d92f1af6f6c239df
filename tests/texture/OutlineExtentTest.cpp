// The extent outline: light grey lines joining the corners, in the texture window only while "Draw
// Texture Extents" is checked, in the editor's preview always.
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TextureFixture.h"

#include <QAction>

namespace dov::test {
namespace {

struct OutlineCase {
    int extent;
    std::vector<QPoint> grey;  // pixels of Picture1 on an outline line
    std::vector<QPoint> clear; // pixels no line crosses
    int count;                 // grey pixels in all
};

void PrintTo(const OutlineCase& c, std::ostream* out) {
    *out << "extent " << c.extent;
}

class OutlineExtentTest : public WindowsFixture<kOpenTexturewin>,
                          public ::testing::WithParamInterface<OutlineCase> {
  protected:
    void ExpectOutline(const PictureBox* picture, const OutlineCase& c) {
        for (const QPoint& p : c.grey)
            EXPECT_TRUE(IsOutlineGrey(picture, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint& p : c.clear)
            EXPECT_FALSE(IsOutlineGrey(picture, p.x(), p.y())) << p.x() << "," << p.y();
        EXPECT_EQ(CountOutlinePixels(picture), c.count);
    }
};

TEST_P(OutlineExtentTest, DrawnOnlyWhileTheMarkIsCheckedInTheTextureWindow) {
    const OutlineCase& c = GetParam();
    ShowInTexturewin(c.extent);
    EXPECT_FALSE(host.DrawExtents) << "the mark starts cleared";
    EXPECT_EQ(CountOutlinePixels(window->Picture1), 0);

    ToggleTextureExtents();
    EXPECT_TRUE(host.DrawExtents) << "one use flips the mark once";
    ExpectOutline(window->Picture1, c);
    // A fresh drawing shows the outline at actual size only.
    EXPECT_EQ(CountOutlinePixels(window->Picture3), 0);

    ToggleTextureExtents();
    EXPECT_FALSE(host.DrawExtents);
    EXPECT_EQ(CountOutlinePixels(window->Picture1), 0);
}

TEST_P(OutlineExtentTest, AlwaysDrawnInTheEditorPreview) {
    const OutlineCase& c = GetParam();
    ASSERT_NE(OpenEditor(), nullptr);
    ShowInEditor(c.extent);
    ExpectOutline(Editor()->Picture1, c);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineExtentTest,
    ::testing::Values(
        // The rectangle (0, 0) .. (63, 31): its whole border.
        OutlineCase{kBlackRect,
                    {{0, 0}, {63, 0}, {63, 31}, {0, 31}, {30, 0}, {63, 15}, {30, 31}, {0, 15}},
                    {{1, 1}, {62, 30}, {30, 15}},
                    2 * 64 + 2 * 30},
        // The triangle (10, 10), (30, 10), (10, 30) on a rectangle from (10, 10): lines 1-2, 2-3, 3-1.
        OutlineCase{kBlackTriangle,
                    {{0, 0}, {20, 0}, {0, 20}, {10, 0}, {10, 10}, {0, 10}},
                    {{5, 5}, {15, 15}, {20, 20}},
                    20 + 20 + 20},
        // Corner 4 at pixel (0, 0) makes a triangle: no line from 3 to 4 nor from 4 to 1.
        OutlineCase{kQuadAsTriangle,
                    {{40, 0}, {40, 10}, {40, 20}, {20, 20}, {0, 20}, {20, 10}},
                    {{0, 10}, {20, 0}, {0, 0}},
                    20 + 40 + 40}));

using OutlineZoomTest = TextureFixture;

TEST_F(OutlineZoomTest, ScrollingStretchesTheOutlineOverTheEnlargedPicture) {
    Texturewin* window = OpenTexturewin();
    ASSERT_NE(window, nullptr);
    ShowInTexturewin(kBlackRect);
    ZoomTexturewin(10);
    ToggleTextureExtents();
    // 640 x 320 at zoom 10: the view can scroll; the fresh picture is black where the outline lies.
    ASSERT_GT(window->HScroll1->Max(), 0);
    EXPECT_EQ(PixelColour(window->Picture3, 5, 5), QColor(0, 0, 0));

    window->HScroll1->Bar().setValue(1);

    // The outline ORed over black: each outline pixel is a 10 x 10 grey block now.
    EXPECT_TRUE(IsOutlineGrey(window->Picture3, 5, 5));
    EXPECT_TRUE(IsOutlineGrey(window->Picture3, 9, 9));
    EXPECT_FALSE(IsOutlineGrey(window->Picture3, 15, 15));
    EXPECT_EQ(window->Picture3->pos().x(), -1);
}

} // namespace
} // namespace dov::test
