// The demo level in the 3D view: every face turns its front to the middle of its own room under the
// view's culling, with its extent upright, and the first room shows its textures.
#include "DemoLevel.h"
#include "RoomGeometry.h"
#include "RoomViewFixture.h"
#include "TileImage.h"

#include <QSet>

namespace dov::test {
namespace {

using Vec = std::array<double, 3>;

Vec Minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Where the view sends a room vertex.
Vec Position(const Room& room, const RoomVertex& v) {
    const std::array<GLfloat, 3> p = VertexPosition(room, v);
    return {p[0], p[1], p[2]};
}

// The normal of a polygon by Newell's rule: it points to the side from which its corners turn
// counter-clockwise, the side OpenGL's default culling keeps.
Vec Normal(const std::vector<Vec>& corners) {
    Vec n{0, 0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec& a = corners[i];
        const Vec& b = corners[(i + 1) % corners.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

// Corners as the view sends them, and whether the face is seen from eye and lies flat in one plane.
testing::AssertionResult SeenFrom(const Vec& eye, const std::vector<Vec>& corners) {
    const Vec n = Normal(corners);
    for (const Vec& c : corners)
        if (std::abs(Dot(n, Minus(c, corners[0]))) > 1e-3 * std::sqrt(Dot(n, n)) * 4096)
            return testing::AssertionFailure() << "corners not in one plane";
    const double facing = Dot(n, Minus(eye, corners[0]));
    if (facing > 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the back is turned to the room's middle (" << facing << ")";
}

// On an upright face the corners that take the top of the extent lie higher than those that take its
// bottom (the view's vertical axis points up).
testing::AssertionResult Upright(const std::vector<Vec>& corners, const std::vector<int>& topCorners) {
    const Vec n = Normal(corners);
    if (std::abs(n[1]) > 1e-6 * std::sqrt(Dot(n, n)))
        return testing::AssertionSuccess(); // not upright
    double lowestTop = 1e30, highestBottom = -1e30;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const bool top = std::find(topCorners.begin(), topCorners.end(), int(i)) != topCorners.end();
        if (top)
            lowestTop = std::min(lowestTop, corners[i][1]);
        else
            highestBottom = std::max(highestBottom, corners[i][1]);
    }
    if (lowestTop > highestBottom)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the extent stands on its head or on its side";
}

struct DemoCase {
    const char* name;
    DemoOptions options;
};

void PrintTo(const DemoCase& c, std::ostream* out) {
    *out << c.name;
}

class DemoLevelFacesTest : public testing::TestWithParam<DemoCase> {};

TEST_P(DemoLevelFacesTest, EveryFaceTurnsItsFrontToTheMiddleOfItsRoomAndStandsUpright) {
    const LevelData level = MakeDemoLevel(GetParam().options);
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        const Room& room = level.Rooms(r);
        SCOPED_TRACE("room " + std::to_string(r));
        // The room's origin, where the view puts the camera for it, halfway between floor and ceiling.
        const Vec eye = Position(room, {0, int16_t((room.floor + room.ceiling) / 2), 0, 0});
        auto corner = [&](uint16_t n) { return Position(room, room.Vertices(n + 1)); };
        int failures = 0;
        for (const Face4& f : room.Rectangles) {
            const std::vector<Vec> corners{corner(f.Vertex1), corner(f.Vertex2), corner(f.Vertex3),
                                           corner(f.Vertex4)};
            const bool ok = SeenFrom(eye, corners) && Upright(corners, {0, 1});
            EXPECT_TRUE(SeenFrom(eye, corners) && Upright(corners, {0, 1}))
                << "quad " << f.Vertex1 << " " << f.Vertex2 << " " << f.Vertex3 << " " << f.Vertex4;
            if (!ok && ++failures > 5)
                return;
        }
        for (const Face3& f : room.Triangles) {
            const std::vector<Vec> corners{corner(f.Vertex1), corner(f.Vertex2), corner(f.Vertex3)};
            EXPECT_TRUE(SeenFrom(eye, corners) && Upright(corners, {0}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLevelFacesTest,
                         testing::Values(DemoCase{"default", {}}, DemoCase{"seed_7", {7, 12}},
                                         DemoCase{"rooms_150", {2, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A face seen from behind is what the check must catch: the same quad with its corners reversed.
TEST(DemoLevelFaces, AQuadTurnedRoundIsSeenFromBehind) {
    const LevelData level = MakeDemoLevel();
    const Room& room = level.Rooms(1);
    const Vec eye = Position(room, {0, int16_t((room.floor + room.ceiling) / 2), 0, 0});
    const Face4& f = room.Rectangles(1);
    auto corner = [&](uint16_t n) { return Position(room, room.Vertices(n + 1)); };
    EXPECT_TRUE(SeenFrom(eye, {corner(f.Vertex1), corner(f.Vertex2), corner(f.Vertex3), corner(f.Vertex4)}));
    EXPECT_FALSE(SeenFrom(eye, {corner(f.Vertex4), corner(f.Vertex3), corner(f.Vertex2), corner(f.Vertex1)}));
}

class DemoLevelViewTest : public RoomViewFixture {};

// Standing in the first room, the picture shows textures: many different palette colours, hardly a pixel
// of another colour (the white of a face without texture), and no black gap except through the doorway
// when the room is drawn alone.
TEST_F(DemoLevelViewTest, TheFirstRoomShowsItsTextures) {
    SKIP_WITHOUT_DISPLAY();
    const LevelData level = MakeDemoLevel();
    LevelData copy = level;
    doc.ReplaceLevel(std::move(copy), QString());
    ASSERT_EQ(doc.Level().NumRooms, level.NumRooms);
    QSet<QRgb> palette;
    for (const PaletteEntry& p : level.Palette)
        palette.insert(EntryRgb(p));

    for (bool wholeLevel : {true, false}) {
        SCOPED_TRACE(wholeLevel ? "whole level" : "first room");
        SetDrawLevel(wholeLevel);
        view3DRoom* view = OpenView();
        ASSERT_NE(view, nullptr);
        const QImage image = Picture(*view);
        QSet<QRgb> colours;
        int black = 0, foreign = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xFF000000u;
                colours.insert(c);
                black += c == qRgb(0, 0, 0) ? 1 : 0;
                foreign += palette.contains(c) ? 0 : 1;
            }
        const int pixels = image.width() * image.height();
        EXPECT_GE(colours.size(), 24) << "distinct colours";
        // Alone, the first room shows nothing through its doorway.
        EXPECT_LT(black, wholeLevel ? pixels / 100 : pixels / 10) << "pixels where nothing is drawn";
        EXPECT_LT(foreign, pixels / 100) << "pixels that are no palette colour";
        view->Unload();
        ProcessDeletes();
    }
}

} // namespace
} // namespace dov::test
