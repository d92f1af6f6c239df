/*
 * Builds named cameras for the demo building from boxes around rooms. BoxOfRoom puts a room's
 * vertices into level coordinates, and EyeHeight, Towards and CameraAt turn a box into a
 * ViewState. DemoCameras takes rooms 1, n / 3 and 2n / 3 (room numbers start at 1), adds one
 * camera inside each and one partway towards the next room, then adds views above and outside.
 */
#include "DemoCameras.h"

#include <algorithm>
#include <cmath>

namespace dov {

RoomBox BoxOfRoom(const Room& room) {
    RoomBox box;
    for (const RoomVertex& v : room.Vertices) {
        // Vertex x and z are offsets from the room's x and y, while the height is taken as it
        // stands.
        const double p[3] = {double(room.x) + v.x, double(v.y), double(room.y) + v.z};
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = std::min(box.min[axis], p[axis]);
            box.max[axis] = std::max(box.max[axis], p[axis]);
        }
    }
    return box;
}

double EyeHeight(const RoomBox& box) {
    // Heights grow downwards, so max is the floor. For min 0 and max 3000 the eye is at 2000.
    return box.max[1] - (box.max[1] - box.min[1]) / 3;
}

ViewState CameraAt(double x, double y, double z, int16_t angle, double pitch, bool bothSides) {
    ViewState camera;
    camera.ViewX = x;
    camera.ViewY = y;
    camera.ViewZ = int32_t(std::lround(z));
    // This maps any angle into 0..359, for example -90 to 270.
    camera.ViewAngle = int16_t((angle % 360 + 360) % 360);
    camera.ViewPitch = pitch;
    camera.BothSides = bothSides;
    return camera;
}

int16_t Towards(double x, double z, double tx, double tz) {
    // atan2(dx, dz) makes 0 face +z and 90 face +x.
    const double degrees = std::atan2(tx - x, tz - z) * 180 / 3.141592654;
    return int16_t((int(std::lround(degrees)) % 360 + 360) % 360);
}

std::vector<DemoCamera> DemoCameras(const LevelData& level) {
    std::vector<DemoCamera> cameras;
    const int n = level.NumRooms;
    int inside = 0, doorway = 0;
    // In small levels the three rooms can repeat. With n = 2, all three are room 1.
    for (int16_t r : {int16_t(1), int16_t(std::max(1, n / 3)), int16_t(std::max(1, 2 * n / 3))}) {
        const RoomBox box = BoxOfRoom(level.Rooms(r));
        cameras.push_back({"inside" + std::to_string(++inside),
                           CameraAt(box.Middle(0), EyeHeight(box), box.Middle(2), int16_t(30 * inside))});
        // The last room has no next room, so it gets no doorway camera.
        if (r + 1 > n)
            continue;
        const RoomBox next = BoxOfRoom(level.Rooms(r + 1));
        // The doorway camera stands 40% of the way from this room's middle towards the next room's
        // middle.
        const double x = box.Middle(0) + (next.Middle(0) - box.Middle(0)) * 0.4;
        const double z = box.Middle(2) + (next.Middle(2) - box.Middle(2)) * 0.4;
        cameras.push_back({"doorway" + std::to_string(++doorway),
                           CameraAt(x, EyeHeight(box), z, Towards(x, z, next.Middle(0), next.Middle(2)))});
    }
    // Above and beside rooms, so that the building fills the picture whatever its size.
    const RoomBox middle = BoxOfRoom(level.Rooms(int16_t(std::max(1, n / 2))));
    cameras.push_back(
        {"above1", CameraAt(middle.Middle(0), middle.min[1] - 6000, middle.Middle(2), 20, -60)});
    const RoomBox first = BoxOfRoom(level.Rooms(1));
    cameras.push_back(
        {"above2", CameraAt(first.min[0] - 2000, first.min[1] - 3000, first.min[2] - 2000, 45, -35)});
    cameras.push_back(
        {"outside1", CameraAt(first.max[0] + 6000, first.min[1] + 1000, first.Middle(2), 270, -10)});
    return cameras;
}

} // namespace dov
