// The level's own light, opt-in: with "Lighting" checked each face is shaded from its vertices'
// Lighting values (0 and below dark, 8191 and above full brightness, linear between), read back at known
// pixels of a grey square; unchecked, the faces show their textures unchanged. "Smooth" draws filtered,
// mipmapped textures. Both follow paint and palette changes.
#include "RoomViewFixture.h"
#include "view3DRoombas.h"

#include <cmath>

namespace dov::test {
namespace {

// The square ahead on the grey extent (2), its corners lit top right, top left, bottom left, bottom right.
LevelDesc LitSquare(int16_t topRight, int16_t topLeft, int16_t bottomLeft, int16_t bottomRight) {
    LevelDesc desc = SquareLevel();
    desc.Rooms.Items[0].Rectangles.Items = {FrontQuad(1)};
    const int16_t lights[4] = {topRight, topLeft, bottomLeft, bottomRight};
    for (int i = 0; i < 4; ++i)
        desc.Rooms.Items[0].Vertices.Items[std::size_t(i)].Lighting = lights[i];
    return desc;
}

struct LightCase {
    const char* what;
    int16_t corners[4];
    double left, middle, right; // brightness expected at the square's left, middle and right
};

const LightCase kLights[] = {
    {"full light", {8191, 8191, 8191, 8191}, 1, 1, 1},
    {"half light", {4096, 4096, 4096, 4096}, 0.5, 0.5, 0.5},
    {"no light", {0, 0, 0, 0}, 0, 0, 0},
    {"below 0 is dark, above 8191 full", {-500, 30000, 30000, -500}, 1, 0.5, 0},
    {"dark on the left, full on the right", {8191, 0, 0, 8191}, 0, 0.5, 1},
};

class LightingTest : public RoomViewFixture {
  protected:
    // The grey channel of the picture at (x, y).
    static int Grey(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }
};

TEST_F(LightingTest, EachFaceIsShadedFromItsVerticesLightingWhenChecked) {
    SKIP_WITHOUT_DISPLAY();
    const int grey = Shown(kGrey).red();
    // Columns of the square (84..396) near its left and right edges and in its middle, on its middle row.
    const int columns[3] = {96, 240, 384};
    for (const LightCase& c : kLights) {
        SCOPED_TRACE(c.what);
        Load(LitSquare(c.corners[0], c.corners[1], c.corners[2], c.corners[3]));
        view3DRoom* view = RoomViewWindow() ? RoomViewWindow() : OpenView();
        ASSERT_NE(view, nullptr);
        view->LightingBox->SetValue(0);
        view->DrawingOptions_Click();
        QImage image = Picture(*view);
        for (int x : columns)
            EXPECT_EQ(Grey(image, x, 180), grey) << "unlit, column " << x;

        view->LightingBox->SetValue(1);
        view->DrawingOptions_Click();
        image = Picture(*view);
        const double expected[3] = {c.left, c.middle, c.right};
        for (int i = 0; i < 3; ++i) {
            // Near the edges the shade has moved a little way towards the middle.
            const double tolerance = i == 1 ? 4 : grey * 0.06 + 2;
            EXPECT_NEAR(Grey(image, columns[i], 180), grey * expected[i], tolerance)
                << "column " << columns[i];
        }
    }
}

TEST_F(LightingTest, TheBoxesAreOffAtFirstAndSmoothTexturesFollowPaintAndPalette) {
    SKIP_WITHOUT_DISPLAY();
    Load(LitSquare(4096, 4096, 4096, 4096));
    view3DRoom* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LightingBox->Value(), 0);
    EXPECT_EQ(view->SmoothBox->Value(), 0);
    EXPECT_FALSE(RoomViewState().Lighting);
    EXPECT_FALSE(RoomViewState().Smooth);
    const QImage sharp = Picture(*view);

    view->SmoothBox->SetValue(1);
    view->DrawingOptions_Click();
    EXPECT_TRUE(RoomViewState().Smooth);
    // A flat grey extent looks the same filtered, inside the square.
    const QImage smooth = Picture(*view);
    EXPECT_EQ(smooth.pixel(240, 180), sharp.pixel(240, 180));

    // A palette change reaches the smooth texture as it reaches the plain one.
    doc.EditLevel().Palette[kGrey.index].r = 63;
    emit doc.PaletteChanged();
    const QImage changed = Picture(*view);
    EXPECT_EQ(qRed(changed.pixel(240, 180)), 252);
    EXPECT_EQ(qGreen(changed.pixel(240, 180)), Shown(kGrey).green());
}

} // namespace
} // namespace dov::test
