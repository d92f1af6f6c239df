// The rectangle a texture extent covers (markers 1 and 255, the fallback to an unused corner) and its RGB
// image for the 3D view.
#include "ExtentImage.h"

#include "LevelFile.h"
#include "TileImage.h"
#include "TilesTestSupport.h"

namespace dov::test {
namespace {

struct RectCase {
    const char* name;
    TextureExtent extent;
    bool valid;
    int left, top, width, height;
    int lowX, highX, lowY, highY;
};

class ExtentRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(ExtentRectTest, FindsTheCornersAndTheRectangle) {
    const RectCase& c = GetParam();
    const ExtentRect rect = FindExtentRect(c.extent);
    EXPECT_EQ(rect.Valid, c.valid);
    EXPECT_EQ(rect.LowX, c.lowX);
    EXPECT_EQ(rect.HighX, c.highX);
    EXPECT_EQ(rect.LowY, c.lowY);
    EXPECT_EQ(rect.HighY, c.highY);
    if (!c.valid)
        return;
    EXPECT_EQ(rect.Left, c.left);
    EXPECT_EQ(rect.Top, c.top);
    EXPECT_EQ(rect.Width, c.width);
    EXPECT_EQ(rect.Height, c.height);
    EXPECT_EQ(rect.FirstRow, c.extent.Tile * 256 + c.top);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtentRectTest,
                         ::testing::Values(
                             // Corners with XMarker 1, 255, 255, 1 and XPixel 0, 63, 63, 0.
                             RectCase{"PartExample",
                                      Extent(2, {Corner(1, 0, 1, 10), Corner(255, 63, 1, 10),
                                                 Corner(255, 63, 255, 40), Corner(1, 0, 255, 40)}),
                                      true, 0, 10, 64, 31, 4, 3, 2, 4},
                             // No corner with XMarker 1: the last of corners 1..3 with XMarker 0 is the low-x
                             // corner (3, not corner 4, whose XMarker is 0 too).
                             RectCase{"FallbackToLastUnusedAmongFirstThree",
                                      Extent(0, {Corner(0, 10, 1, 5), Corner(255, 100, 1, 5),
                                                 Corner(0, 20, 255, 50), Corner(0, 30, 0, 0)}),
                                      true, 20, 5, 81, 46, 3, 2, 2, 3},
                             // The same for y: corner 1 is the only one of 1..3 with YMarker 0.
                             RectCase{"FallbackForY",
                                      Extent(1, {Corner(1, 4, 0, 7), Corner(255, 8, 255, 9),
                                                 Corner(255, 8, 255, 9), Corner(1, 4, 0, 1)}),
                                      true, 4, 7, 5, 3, 4, 3, 1, 3},
                             // A triangle: corners 1..3, corner 4 all 0 and ignored by the fallback.
                             RectCase{"Triangle",
                                      Extent(2, {Corner(1, 10, 1, 20), Corner(255, 200, 1, 20),
                                                 Corner(1, 10, 255, 220), Corner(0, 0, 0, 0)}),
                                      true, 10, 20, 191, 201, 3, 2, 2, 3},
                             // 254 is not a high marker.
                             RectCase{"TwoFiftyFourIsNoHighMarker",
                                      Extent(0, {Corner(1, 0, 1, 0), Corner(254, 63, 1, 0),
                                                 Corner(254, 63, 254, 63), Corner(1, 0, 254, 63)}),
                                      false, 0, 0, 0, 0, 4, 0, 2, 0},
                             // A high pixel below the low one gives no rectangle.
                             RectCase{"HighBelowLow",
                                      Extent(0, {Corner(1, 50, 1, 0), Corner(255, 40, 1, 0),
                                                 Corner(255, 40, 255, 9), Corner(1, 50, 255, 9)}),
                                      false, 0, 0, 0, 0, 4, 3, 2, 4},
                             // One pixel: low and high on the same column and row.
                             RectCase{"OnePixel",
                                      Extent(3, {Corner(1, 255, 1, 255), Corner(255, 255, 255, 255),
                                                 Corner(0, 0, 0, 0), Corner(0, 0, 0, 0)}),
                                      true, 255, 255, 1, 1, 1, 2, 1, 2}),
                         [](const ::testing::TestParamInfo<RectCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExtentImage, HoldsThePaletteColoursTimesFourOfTheRectangle) {
    LevelDesc desc = TilesLevel(3);
    desc.SetPaletteEntry(1 + PatternPixel(3, 5, 7), 63, 0, 1);
    desc.TextureExtents.Items = {RectExtent(2, 5, 7, 9, 10)};
    const LevelData level = ParseDesc(desc);
    const ExtentImage image = BuildExtentImage(level, 1);
    ASSERT_EQ(image.Width, 5);
    ASSERT_EQ(image.Height, 4);
    ASSERT_EQ(image.Rgb.size(), 5u * 4u * 3u);
    const QList<QRgb> palette = PaletteColorTable(level.Palette);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb expected = palette[PatternPixel(3, 5 + x, 7 + y)];
            const std::size_t at = (static_cast<std::size_t>(y) * 5 + x) * 3;
            EXPECT_EQ(image.Rgb[at], qRed(expected));
            EXPECT_EQ(image.Rgb[at + 1], qGreen(expected));
            EXPECT_EQ(image.Rgb[at + 2], qBlue(expected));
        }
    EXPECT_EQ(image.Rgb[0], 252);
    EXPECT_EQ(image.Rgb[2], 4);
}

TEST(ExtentImage, IsEmptyWithoutARectangleOrATileOrAnExtent) {
    LevelDesc desc = TilesLevel(2);
    desc.TextureExtents.Items = {
        Extent(0, {Corner(1, 0, 1, 0), Corner(1, 9, 1, 0), Corner(1, 9, 255, 9), Corner(1, 0, 255, 9)}),
        RectExtent(2, 0, 0, 255, 255), // tile number 2 of a two-tile level
    };
    const LevelData level = ParseDesc(desc);
    for (int k : {1, 2, 0, 3}) {
        const ExtentImage image = BuildExtentImage(level, k);
        EXPECT_EQ(image.Width, 0) << k;
        EXPECT_EQ(image.Height, 0) << k;
        EXPECT_TRUE(image.Rgb.empty()) << k;
    }
}

} // namespace
} // namespace dov::test
