// Rooms hidden behind nearer walls are left out of the whole-level frame, and the frame stays the one
// that drawing every face gives, pixel for pixel. Three box rooms in a row ahead of the camera, each
// wholly behind the one before as the camera sees them: the camera's room, closed or with an opening in
// its wall ahead, then a middle room and a far room that the middle room's far wall covers.
#include "RoomOcclusion.h"

#include "DemoLevel.h"
#include "LevelBuilder.h"
#include "OffscreenViewFixture.h"
#include "RoomFixtureLevel.h"
#include "RoomGeometry.h"
#include "ViewFrustum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace dov::test {
namespace {

LevelData RowOfRooms(bool openAhead) {
    LevelDesc desc;
    AddTestPage(desc);
    desc.Rooms.Items = {BoxRoom(0, 0, 4096, 2048, openAhead), BoxRoom(0, 6000, 3000, 1500),
                        BoxRoom(0, 11000, 2048, 1000)};
    return ParseDesc(desc);
}

class RoomOcclusionTest : public OffscreenViewFixture {
  protected:
    RoomOcclusionTest() : OffscreenViewFixture(RowOfRooms(false)) {}

    int VerticesOf(int16_t r) const { return int(BuildRoomMesh(level.Rooms(r)).Vertices.size()); }

    // The rooms the culling of one frame keeps (by room, from 0), from a fresh start, and the number of
    // vertices the frame draws.
    std::pair<std::vector<char>, int> Kept(const ViewState& camera) {
        std::vector<char> rooms;
        int drawn = 0;
        Frame(camera, [&] {
            drawn = view3DRoombas::RenderLevel(resources, level, camera);
            std::array<double, 16> projection{};
            glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
            const MeshBuffer& mesh = resources.Meshes.at(kLevelMesh);
            const ClusterViews views = ViewsOfClusters(mesh.Clusters(), camera, projection);
            const LevelParts parts =
                PartsOfMesh(mesh, views, kWidth, kHeight, camera, DepthTie(projection, 24));
            LevelVisibility fresh;
            for (char how : UnhiddenParts(parts, fresh).Parts)
                rooms.push_back(how != 0);
        });
        return {rooms, drawn};
    }

    // Whether the frustum of the camera leaves room r in the picture.
    bool InFrustum(const ViewState& camera, int16_t r) {
        view3DRoombas::SetCamera(camera);
        const MeshData mesh = BuildRoomMesh(level.Rooms(r));
        return ViewFrustum::FromCurrentMatrices().MayShow(mesh.Bounds.front());
    }
};

// In the middle of room 1, looking along the row.
ViewState CameraInFirstRoom(bool bothSides = false, bool wireframe = false) {
    ViewState camera;
    camera.ViewY = -1024;
    camera.BothSides = bothSides;
    camera.Wireframe = wireframe;
    return camera;
}

struct RowCase {
    const char* what;
    bool openAhead;
    bool bothSides;
    bool wireframe;
    bool middleDrawn; // room 2 seen through the opening
    bool farDrawn;    // room 3 seen past room 2
};

const RowCase kRows[] = {
    {"closed room: the rooms behind its wall are left out", false, false, false, false, false},
    {"closed room, both sides drawn", false, true, false, false, false},
    {"an opening shows part of the middle room, whose far wall hides the far room", true, false, false, true,
     false},
    {"an opening, both sides drawn", true, true, false, true, false},
    // Outlines hide nothing behind them: every room in sight is drawn.
    {"closed room in outline", false, false, true, true, true},
};

TEST_F(RoomOcclusionTest, HiddenRoomsAreLeftOutAndTheFrameIsTheFaceByFaceFrame) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.what);
        Use(RowOfRooms(c.openAhead));
        const ViewState camera = CameraInFirstRoom(c.bothSides, c.wireframe);
        // Not merely out of sight: every room lies inside the frustum.
        for (int16_t r : {1, 2, 3})
            EXPECT_TRUE(InFrustum(camera, r)) << "room " << r;

        int drawn = 0;
        const QImage culled =
            Frame(camera, [&] { drawn = view3DRoombas::RenderLevel(resources, level, camera); });
        // In outline the edges that neighbouring faces share overlap at equal depth, and the order of the
        // faces decides which shows: there the frame is that of the buffer with every room drawn.
        const QImage every = Frame(camera, [&] {
            if (c.wireframe)
                view3DRoombas::RenderLevelEveryRoom(resources, level, camera);
            else
                view3DRoombas::RenderLevelImmediate(resources, level, camera);
        });
        EXPECT_TRUE(culled == every);
        const auto [kept, keptDrawn] = Kept(camera);
        EXPECT_EQ(kept, (std::vector<char>{1, c.middleDrawn, c.farDrawn}));
        EXPECT_EQ(keptDrawn, drawn);
        // Of the rooms kept, the faces behind the camera are left out, and with one side drawn those
        // turned away too; in outline every face of them is drawn.
        const int whole =
            VerticesOf(1) + (c.middleDrawn ? VerticesOf(2) : 0) + (c.farDrawn ? VerticesOf(3) : 0);
        if (c.wireframe)
            EXPECT_EQ(drawn, whole);
        else
            EXPECT_LT(drawn, whole);

        // What the opening shows of the rooms behind is in the frame: it differs from room 1 alone.
        const QImage alone =
            Frame(camera, [&] { view3DRoombas::RenderRoomImmediate(resources, level, 1, camera); });
        EXPECT_EQ(culled != alone, c.middleDrawn);
    }
}

TEST_F(RoomOcclusionTest, FromOutsideTheNearestRoomIsDrawnFirstAndHidesTheOthers) {
    // Behind room 1, outside it, looking along the row: room 1's far wall covers the rooms beyond it.
    ViewState camera = CameraInFirstRoom();
    camera.ViewZ = -8000;
    int drawn = 0;
    const QImage culled =
        Frame(camera, [&] { drawn = view3DRoombas::RenderLevel(resources, level, camera); });
    const QImage faces =
        Frame(camera, [&] { view3DRoombas::RenderLevelImmediate(resources, level, camera); });
    EXPECT_GT(Covered(faces), 1000);
    EXPECT_TRUE(culled == faces);
    EXPECT_EQ(Kept(camera).first, (std::vector<char>{1, 0, 0}));
    // From outside, room 1's near walls turn their backs to the camera: only its far wall, floor and
    // ceiling are drawn, yet the frame is whole.
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, VerticesOf(1));
}

// The depth of every pixel of the frame just drawn.
std::vector<GLfloat> DepthFrame(int width, int height) {
    std::vector<GLfloat> depths(std::size_t(width) * std::size_t(height));
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    return depths;
}

// The largest difference between two depth frames of one size.
GLfloat LargestDifference(const std::vector<GLfloat>& a, const std::vector<GLfloat>& b) {
    GLfloat largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// The demo level's rooms open into one another through doorways and corridors: from the middle of each
// room, looking four ways, leaving out hidden rooms changes no pixel's depth and no pixel's colour, so no
// surface that shows is lost and where faces lie at equal depth the same one wins.
TEST_F(RoomOcclusionTest, InTheDemoLevelLeavingOutHiddenRoomsChangesNoDepth) {
    Use(MakeDemoLevel());
    int leftOut = 0;
    for (int16_t r = 1; r <= level.NumRooms; ++r) {
        const Room& room = level.Rooms(r);
        for (int16_t angle : {0, 90, 180, 270}) {
            ViewState camera;
            camera.ViewX = room.x;
            camera.ViewZ = room.y;
            camera.ViewY = (room.floor + room.ceiling) / 2.0;
            camera.ViewAngle = angle;
            int drawn = 0;
            std::vector<GLfloat> culledDepth;
            const QImage culled = Frame(camera, [&] {
                drawn = view3DRoombas::RenderLevel(resources, level, camera);
                culledDepth = DepthFrame(kWidth, kHeight);
            });
            int everyDrawn = 0;
            std::vector<GLfloat> everyDepth;
            const QImage every = Frame(camera, [&] {
                everyDrawn = view3DRoombas::RenderLevelEveryRoom(resources, level, camera);
                everyDepth = DepthFrame(kWidth, kHeight);
            });
            EXPECT_EQ(LargestDifference(culledDepth, everyDepth), 0.0f)
                << "room " << r << ", angle " << angle;
            int differing = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    differing += culled.pixel(x, y) != every.pixel(x, y);
            EXPECT_EQ(differing, 0) << "room " << r << ", angle " << angle;
            leftOut += drawn < everyDrawn ? 1 : 0;
        }
    }
    EXPECT_GT(leftOut, 0) << "some view leaves rooms out";
}

// Leaving rooms out pays only where it leaves out a quarter of the frustum and costs less than drawing
// what it left out, counted twice for the pixels; before the drawing's cost is known, the share decides.
TEST(CullingPaysTest, WeighsTheTestAgainstTheDrawingItSaves) {
    struct Case {
        const char* what;
        int frustum, shown;
        double cullSeconds, secondsPerVertex;
        bool pays;
    } const cases[] = {
        {"an empty frustum", 0, 0, 1, 1e-6, true},
        {"most left out, drawing not yet timed", 1000, 100, 1, 0, true},
        {"a fifth left out", 1000, 800, 0, 0, false},
        {"a quarter left out, cheaply", 1000, 750, 1e-4, 1e-6, true},
        {"most left out, the test cheaper than twice the drawing saved", 10000, 1000, 0.017, 1e-6, true},
        {"... dearer", 10000, 1000, 0.019, 1e-6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CullingPays(c.frustum, c.shown, c.cullSeconds, c.secondsPerVertex), c.pays) << c.what;
}

} // namespace
} // namespace dov::test
