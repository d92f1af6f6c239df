#include "DemoCameras.h"

#include <algorithm>
#include <cmath>

namespace dov::bench {

namespace {

struct Box {
    double min[3] = {1e300, 1e300, 1e300};
    double max[3] = {-1e300, -1e300, -1e300};
    void Add(const Box& other) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], other.min[axis]);
            max[axis] = std::max(max[axis], other.max[axis]);
        }
    }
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
    camera.ViewAngle = int16_t((int(std::lround(angle)) % 360 + 360) % 360);
    camera.ViewPitch = pitch;
    return camera;
}

double Eye(const Box& box) {
    return box.max[1] - (box.max[1] - box.min[1]) / 3;
}

} // namespace

std::vector<DemoCamera> DemoCameras(const LevelData& level) {
    std::vector<DemoCamera> cameras;
    Box all;
    for (const Room& room : level.Rooms)
        all.Add(BoxOf(room));
    const int n = level.NumRooms;
    int inside = 0, doorway = 0;
    for (int16_t r : {int16_t(1), int16_t(std::max(1, n / 3)), int16_t(std::max(1, 2 * n / 3))}) {
        const Box box = BoxOf(level.Rooms(r));
        cameras.push_back(
            {"inside" + std::to_string(++inside), At(box.Middle(0), Eye(box), box.Middle(2), 30 * inside)});
        if (r + 1 > n)
            continue;
        const Box next = BoxOf(level.Rooms(r + 1));
        const double x = box.Middle(0) + (next.Middle(0) - box.Middle(0)) * 0.4;
        const double z = box.Middle(2) + (next.Middle(2) - box.Middle(2)) * 0.4;
        const double angle = std::atan2(next.Middle(0) - x, next.Middle(2) - z) * 180 / 3.141592654;
        cameras.push_back({"doorway" + std::to_string(++doorway), At(x, Eye(box), z, angle)});
    }
    cameras.push_back({"above1", At(all.Middle(0), all.min[1] - 6000, all.Middle(2), 20, -60)});
    cameras.push_back({"above2", At(all.min[0], all.min[1] - 3000, all.min[2], 45, -35)});
    cameras.push_back({"outside1", At(all.max[0] + 6000, all.min[1] + 1000, all.Middle(2), 270, -10)});
    return cameras;
}

} // namespace dov::bench
