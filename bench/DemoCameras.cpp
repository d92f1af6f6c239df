/*
 * Places benchmark cameras in a level from the world bounding boxes of its rooms. The room's x and
 * y origin offset each vertex's x and z, while the vertex y is the height. Rooms 1, n/3 and 2n/3
 * each get an inside camera. Each of them also gets a doorway camera, unless it is the last room.
 * Three more cameras then look from above and beside the rooms. The level needs at least one room,
 * because room 1 is always read.
 */
#include "DemoCameras.h"

#include <algorithm>
#include <cmath>

namespace dov::bench {

namespace {

// Starts inverted, so the first vertex sets both bounds; a room without vertices keeps these
// sentinels.
struct Box {
    double min[3] = {1e300, 1e300, 1e300};
    double max[3] = {-1e300, -1e300, -1e300};
    double Middle(int axis) const { return (min[axis] + max[axis]) / 2; }
};

Box BoxOf(const Room& room) {
    Box box;
    for (const RoomVertex& v : room.Vertices) {
        const double p[3] = {double(room.x) + v.x, double(v.y), double(room.y) + v.z};
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = std::min(box.min[axis], p[axis]);
            box.max[axis] = std::max(box.max[axis], p[axis]);
        }
    }
    return box;
}

ViewState At(double x, double y, double z, double angle, double pitch = 0) {
    ViewState camera;
    camera.ViewX = x;
    camera.ViewY = y;
    camera.ViewZ = int32_t(std::lround(z));
    // Wraps the rounded angle into 0..359, so -30 becomes 330.
    camera.ViewAngle = int16_t((int(std::lround(angle)) % 360 + 360) % 360);
    camera.ViewPitch = pitch;
    return camera;
}

// A third of the room's height in from its largest y.
double Eye(const Box& box) {
    return box.max[1] - (box.max[1] - box.min[1]) / 3;
}

} // namespace

std::vector<DemoCamera> DemoCameras(const LevelData& level) {
    std::vector<DemoCamera> cameras;
    const int n = level.NumRooms;
    int inside = 0, doorway = 0;
    // With fewer than three rooms the indices repeat, so n = 2 gives room 1 three times.
    for (int16_t r : {int16_t(1), int16_t(std::max(1, n / 3)), int16_t(std::max(1, 2 * n / 3))}) {
        const Box box = BoxOf(level.Rooms(r));
        cameras.push_back(
            {"inside" + std::to_string(++inside), At(box.Middle(0), Eye(box), box.Middle(2), 30 * inside)});
        if (r + 1 > n)
            continue;
        const Box next = BoxOf(level.Rooms(r + 1));
        const double x = box.Middle(0) + (next.Middle(0) - box.Middle(0)) * 0.4;
        const double z = box.Middle(2) + (next.Middle(2) - box.Middle(2)) * 0.4;
        // Heading in degrees from +z toward +x: a next room straight along +x gives atan2(d, 0) =
        // 90.
        const double angle = std::atan2(next.Middle(0) - x, next.Middle(2) - z) * 180 / 3.141592654;
        cameras.push_back({"doorway" + std::to_string(++doorway), At(x, Eye(box), z, angle)});
    }
    // Above and beside rooms, so that the building fills the picture whatever its size.
    const Box middle = BoxOf(level.Rooms(int16_t(std::max(1, n / 2))));
    cameras.push_back({"above1", At(middle.Middle(0), middle.min[1] - 6000, middle.Middle(2), 20, -60)});
    const Box first = BoxOf(level.Rooms(1));
    cameras.push_back({"above2", At(first.min[0] - 2000, first.min[1] - 3000, first.min[2] - 2000, 45, -35)});
    cameras.push_back({"outside1", At(first.max[0] + 6000, first.min[1] + 1000, first.Middle(2), 270, -10)});
    return cameras;
}

} // namespace dov::bench
