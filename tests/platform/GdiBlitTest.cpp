// Block transfers: both raster operations into 8-bit and RGB destinations, stretching, clipping, and a
// block that overlaps itself.
#include "GdiFixture.h"

#include <vector>

namespace dov {
namespace {

class GdiBlit : public GdiTest {
  protected:
    // A 2 x 2 source with indices 1 2 / 2 1; entry 1 is (0x10, 0x20, 0x30), entry 2 is (1, 2, 3).
    Context Source() {
        // Indices 1 and 2 lie on the diagonals, so the block reads the same turned half a turn.
        const Context source = Indexed(2, 2);
        const uint8_t pixels[] = {1, 2, 2, 1};
        gdi.SetBitmapBits(source.bitmap, sizeof pixels, pixels);
        SetEntry(source, 1, 0x10, 0x20, 0x30);
        SetEntry(source, 2, 1, 2, 3);
        return source;
    }
};

// One case for a 2 x 2 copy of the source into a 4 x 4 destination at (1, 1).
struct BlitCase {
    const char* name;
    bool indexedDest; // 8-bit destination with the source's colour table, filled with index 4; else RGB 0x40
    uint32_t rop;
    COLORREF at11; // destination (1, 1), where source (0, 0) lands
    COLORREF at21; // destination (2, 1), where source (1, 0) lands
};

TEST_F(GdiBlit, RasterOperations) {
    const BlitCase cases[] = {
        {"copy into RGB", false, SRCCOPY, RGB(0x10, 0x20, 0x30), RGB(1, 2, 3)},
        {"OR into RGB", false, SRCPAINT, RGB(0x50, 0x60, 0x70), RGB(0x41, 0x42, 0x43)},
        {"copy into 8-bit", true, SRCCOPY, RGB(0x10, 0x20, 0x30), RGB(1, 2, 3)},
        {"OR into 8-bit ORs the indices", true, SRCPAINT, RGB(5, 5, 5), RGB(6, 6, 6)},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Context source = Source();
        const COLORREF before = c.indexedDest ? RGB(4, 4, 4) : RGB(0x40, 0x40, 0x40);
        // The 8-bit destination's entries 4, 5 and 6 were never set and read as grey at their own
        // index, which is why OR results show as RGB(5, 5, 5) and RGB(6, 6, 6).
        const Context dest = c.indexedDest ? Indexed(4, 4, 4, source.dc) : Rgb(4, 4, before);

        // ORing into RGB works per channel: 0x40 | 0x10 = 0x50 and 0x40 | 1 = 0x41. ORing into
        // 8-bit combines indices: 4 | 1 = 5 and 4 | 2 = 6.
        ASSERT_TRUE(gdi.BitBlt(dest.dc, 1, 1, 2, 2, source.dc, 0, 0, c.rop));
        EXPECT_EQ(gdi.GetPixel(dest.dc, 1, 1), c.at11);
        EXPECT_EQ(gdi.GetPixel(dest.dc, 2, 1), c.at21);
        EXPECT_EQ(gdi.GetPixel(dest.dc, 1, 2), c.at21);
        EXPECT_EQ(gdi.GetPixel(dest.dc, 2, 2), c.at11);
        for (const QPoint outside : {QPoint(0, 0), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)})
            EXPECT_EQ(gdi.GetPixel(dest.dc, outside.x(), outside.y()), before);
    }
}

TEST_F(GdiBlit, StretchRepeatsEachSourcePixel) {
    for (const uint32_t rop : {SRCCOPY, SRCPAINT}) {
        SCOPED_TRACE(rop);
        const Context source = Source();
        const Context dest = Indexed(4, 4, 8, source.dc);
        // Doubling 2 x 2 to 4 x 4 repeats each source pixel in a 2 x 2 block. The destination
        // holds 8, which shares no bit with 1 or 2, so OR adds exactly 8.
        ASSERT_TRUE(gdi.StretchBlt(dest.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, rop));
        const int expected[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {2, 2, 1, 1}, {2, 2, 1, 1}};
        const int added = rop == SRCPAINT ? 8 : 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(IndexAt(dest, x, y), expected[y][x] + added) << "at " << x << "," << y;
    }
}

TEST_F(GdiBlit, ShrinkTakesTheCoveredPixels) {
    const Context source = Indexed(4, 1);
    const uint8_t pixels[4] = {10, 11, 12, 13};
    gdi.SetBitmapBits(source.bitmap, sizeof pixels, pixels);
    const Context dest = Indexed(2, 1);
    // Halving the width takes the source pixels at x = 0 and x = 2.
    ASSERT_TRUE(gdi.StretchBlt(dest.dc, 0, 0, 2, 1, source.dc, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(IndexAt(dest, 0, 0), 10);
    EXPECT_EQ(IndexAt(dest, 1, 0), 12);
}

TEST_F(GdiBlit, BlocksAreClippedToBothImages) {
    const Context source = Source();
    const Context dest = Indexed(3, 3, 9, source.dc);
    // Starts above and left of the destination: only source (1, 1) lands, at (0, 0).
    ASSERT_TRUE(gdi.BitBlt(dest.dc, -1, -1, 2, 2, source.dc, 0, 0, SRCCOPY));
    // Reaches past the source's right and bottom edges: only source (1, 1) exists, landing at (2, 2).
    ASSERT_TRUE(gdi.BitBlt(dest.dc, 2, 2, 3, 3, source.dc, 1, 1, SRCCOPY));
    // Both clipped blocks put source (1, 1), index 1, into the two corners; everything else keeps
    // its 9.
    const int expected[3][3] = {{1, 9, 9}, {9, 9, 9}, {9, 9, 1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(IndexAt(dest, x, y), expected[y][x]) << "at " << x << "," << y;
}

TEST_F(GdiBlit, OverlappingBlockReadsTheOldPixels) {
    const Context row = Indexed(4, 1);
    const uint8_t pixels[4] = {1, 2, 3, 4};
    gdi.SetBitmapBits(row.bitmap, sizeof pixels, pixels);
    // Copying one step right over itself gives 1 1 2 3, not 1 1 1 1, so every pixel is read before
    // any is written.
    ASSERT_TRUE(gdi.BitBlt(row.dc, 1, 0, 3, 1, row.dc, 0, 0, SRCCOPY));
    std::vector<uint8_t> after(4);
    gdi.GetBitmapBits(row.bitmap, 4, after.data());
    EXPECT_EQ(after, (std::vector<uint8_t>{1, 1, 2, 3}));
}

TEST_F(GdiBlit, RgbIntoIndexedTakesTheNearestEntry) {
    const Context source = Rgb(1, 1, RGB(200, 10, 10));
    const Context dest = Indexed(1, 1);
    SetEntry(dest, 7, 190, 0, 0);
    // Entry 7, (190, 0, 0), is the nearest entry to RGB(200, 10, 10), so the copy stores index 7.
    ASSERT_TRUE(gdi.BitBlt(dest.dc, 0, 0, 1, 1, source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(IndexAt(dest, 0, 0), 7);
}

} // namespace
} // namespace dov
