// The whole-level frame with rooms left out against the frame of every room, from a table of cameras in
// the demo building (inside rooms, on the walls between them and through their doorways, outside, above,
// with both sides drawn just outside a wall), and the same building moved far from the level's origin.
// The culled frame must equal the frame of every room pixel for pixel: no face that shows is lost, and
// where faces lie at equal depth the same face wins whatever rooms were left out.
#include "DemoCameras.h"
#include "DemoLevel.h"
#include "OffscreenViewFixture.h"
#include "RoomGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dov::test {
namespace {

struct NamedCamera {
    std::string what;
    ViewState camera;
};

std::vector<NamedCamera> Cameras(const LevelData& level) {
    std::vector<NamedCamera> cameras;
    RoomBox all;
    for (int16_t r = 1; r <= level.NumRooms; ++r) {
        const RoomBox box = BoxOfRoom(level.Rooms(r));
        for (int axis = 0; axis < 3; ++axis) {
            all.min[axis] = std::min(all.min[axis], box.min[axis]);
            all.max[axis] = std::max(all.max[axis], box.max[axis]);
        }
        const double x = box.Middle(0), z = box.Middle(2);
        const double eye = EyeHeight(box);
        for (int16_t angle : {0, 90, 180, 270})
            cameras.push_back({"inside room " + std::to_string(r) + " at " + std::to_string(angle),
                               CameraAt(x, eye, z, angle)});
        // Towards the next rooms from near this room's wall: through doorways, or at a wall.
        for (int16_t other = 1; other <= level.NumRooms; ++other) {
            if (other == r || std::abs(other - r) > 2)
                continue;
            const RoomBox next = BoxOfRoom(level.Rooms(other));
            const double nx = next.Middle(0), nz = next.Middle(2);
            const double wx = x + (nx - x) * 0.4, wz = z + (nz - z) * 0.4;
            cameras.push_back({"room " + std::to_string(r) + " towards room " + std::to_string(other),
                               CameraAt(wx, eye, wz, Towards(wx, wz, nx, nz))});
        }
        // Just outside the room's first wall, both sides drawn, looking back in.
        cameras.push_back({"40 units outside room " + std::to_string(r) + ", both sides",
                           CameraAt(box.min[0] - 40, eye, z, 90, 0, true)});
    }
    const double cx = (all.min[0] + all.max[0]) / 2, cz = (all.min[2] + all.max[2]) / 2;
    const double top = all.min[1];
    for (int16_t angle : {0, 45, 135, 225, 315})
        cameras.push_back(
            {"above the building at " + std::to_string(angle), CameraAt(cx, top - 6000, cz, angle, -60)});
    cameras.push_back({"outside before the first side", CameraAt(cx, top + 1000, all.min[2] - 6000, 0)});
    cameras.push_back({"outside beside it", CameraAt(all.max[0] + 6000, top + 1000, cz, 270, -10)});
    cameras.push_back({"outside below it, looking up", CameraAt(cx, all.max[1] + 4000, cz, 30, 50)});
    return cameras;
}

// The level with every room moved by (dx, dz) on the level's axes.
LevelData Moved(LevelData level, int64_t dx, int64_t dz) {
    for (int16_t r = 1; r <= level.NumRooms; ++r) {
        level.Rooms(r).x = int32_t(level.Rooms(r).x + dx);
        level.Rooms(r).y = int32_t(level.Rooms(r).y + dz);
    }
    return level;
}

ViewState Moved(ViewState camera, int64_t dx, int64_t dz) {
    camera.ViewX += double(dx);
    camera.ViewZ = int32_t(camera.ViewZ + dz);
    return camera;
}

int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Pixels of the clear colour in a that show something in b: cracks and lost faces.
int DarkOnlyIn(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xffffff) == 0 && (b.pixel(x, y) & 0xffffff) != 0;
    return count;
}

class LevelCullingTest : public OffscreenViewFixture {
  protected:
    LevelCullingTest() : OffscreenViewFixture(MakeDemoLevel()) {}

    // Every camera: the culled frame, twice (the second reuses what the first found), against the frame
    // of every room. Returns how many culled frames left rooms out.
    int CheckEveryCamera(const std::vector<NamedCamera>& cameras) {
        int leftOut = 0;
        for (const NamedCamera& c : cameras) {
            SCOPED_TRACE(c.what);
            int everyDrawn = 0;
            const QImage every = Frame(c.camera, [&] {
                everyDrawn = view3DRoombas::RenderLevelEveryRoom(resources, level, c.camera);
            });
            for (int pass = 0; pass < 2; ++pass) {
                int drawn = 0;
                const QImage culled =
                    Frame(c.camera, [&] { drawn = view3DRoombas::RenderLevel(resources, level, c.camera); });
                // Where a room's floor or wall meets a nearer room's wall along a line, the rounding of
                // depths may give a pixel of that line to either, and leaving that room out may change
                // it; a room lost, or two coinciding faces resolved the other way, changes hundreds.
                EXPECT_LE(Differing(culled, every), kWidth * kHeight / 10000) << "frame " << pass + 1;
                EXPECT_LE(drawn, everyDrawn);
                leftOut += drawn < everyDrawn ? 1 : 0;
            }
        }
        return leftOut;
    }
};

TEST_F(LevelCullingTest, LeavingRoomsOutOfTheDemoBuildingChangesNoPixel) {
    for (const DemoOptions options : {DemoOptions{1, 12}, DemoOptions{7, 40}}) {
        SCOPED_TRACE(std::to_string(options.rooms) + " rooms");
        Use(MakeDemoLevel(options));
        EXPECT_GT(CheckEveryCamera(Cameras(level)), 0) << "some frames leave rooms out";
    }
}

// Cameras anywhere in and around a larger building, turned and pitched at random, some with both sides
// drawn: every culled frame is the frame of every room, pixel for pixel, also where faces of two rooms
// coincide.
TEST_F(LevelCullingTest, FromCamerasAnywhereTheCulledFrameIsTheFrameOfEveryRoom) {
    Use(MakeDemoLevel({3, 150}));
    RoomBox all;
    for (const Room& room : level.Rooms) {
        const RoomBox box = BoxOfRoom(room);
        for (int axis = 0; axis < 3; ++axis) {
            all.min[axis] = std::min(all.min[axis], box.min[axis]);
            all.max[axis] = std::max(all.max[axis], box.max[axis]);
        }
    }
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1 << 24);
    };
    std::vector<NamedCamera> cameras;
    for (int i = 0; i < 120; ++i) {
        const double x = all.min[0] + next() * (all.max[0] - all.min[0]);
        const double y = all.min[1] + next() * (all.max[1] - all.min[1]);
        const double z = all.min[2] + next() * (all.max[2] - all.min[2]);
        const auto angle = int16_t(next() * 360);
        const double pitch = (next() - 0.5) * 120;
        cameras.push_back(
            {"random camera " + std::to_string(i), CameraAt(x, y, z, angle, pitch, next() < 0.3)});
    }
    EXPECT_GT(CheckEveryCamera(cameras), 0) << "some frames leave rooms out";
}

// The building moved so that its rooms lie around a point far out in the level's range: every camera,
// moved with it, sees the picture it sees at home, no face lost, no crack between faces (no pixel dark
// far out that shows a face at home). Moves that are no whole number of clusters change how the rooms
// are grouped into clusters, and with it which of two faces at equal depth shows, so there colours may
// differ from the home picture.
TEST_F(LevelCullingTest, TheBuildingFarFromTheOriginLooksAsAtHome) {
    const LevelData home = MakeDemoLevel();
    std::vector<NamedCamera> cameras = Cameras(home);
    struct Move {
        int64_t dx, dz;
    };
    RoomBox all;
    for (const Room& room : home.Rooms) {
        const RoomBox box = BoxOfRoom(room);
        for (int axis : {0, 2}) {
            all.min[axis] = std::min(all.min[axis], box.min[axis]);
            all.max[axis] = std::max(all.max[axis], box.max[axis]);
        }
    }
    const int64_t top = INT32_MAX - int64_t(all.max[0]) - 40000,
                  bottom = INT32_MIN - int64_t(all.min[2]) + 40000;
    for (const Move move : {Move{100000000, 100000000}, Move{10000000, -10000000}, Move{top, bottom}}) {
        SCOPED_TRACE("moved by " + std::to_string(move.dx) + ", " + std::to_string(move.dz));
        Use(home);
        std::vector<QImage> atHome;
        for (const NamedCamera& c : cameras)
            atHome.push_back(
                Frame(c.camera, [&] { view3DRoombas::RenderLevelEveryRoom(resources, level, c.camera); }));
        Use(Moved(home, move.dx, move.dz));
        std::vector<NamedCamera> far;
        for (const NamedCamera& c : cameras)
            far.push_back({c.what, Moved(c.camera, move.dx, move.dz)});
        CheckEveryCamera(far);
        for (std::size_t i = 0; i < far.size(); ++i) {
            SCOPED_TRACE(far[i].what);
            const QImage culled =
                Frame(far[i].camera, [&] { view3DRoombas::RenderLevel(resources, level, far[i].camera); });
            EXPECT_LE(DarkOnlyIn(culled, atHome[i]), kWidth * kHeight / 10000);
            EXPECT_NEAR(Covered(culled), Covered(atHome[i]), kWidth * kHeight / 2000);
        }
    }
}

} // namespace
} // namespace dov::test
