#pragma once
// Cameras in the demo building for the 3D view's tests and benchmarks: the box of a room, a camera placed
// at a point and turned towards another, and a small set of named cameras inside rooms, on the way from a
// room to the next (doorways in view), above the building looking down and outside beside it.
#include "LevelData.h"
#include "ViewState.h"

#include <string>
#include <vector>

namespace dov {

// The box of a room's vertices on the level's axes: min and max of x, height, z.
struct RoomBox {
    double min[3] = {1e300, 1e300, 1e300};
    double max[3] = {-1e300, -1e300, -1e300};
    double Middle(int axis) const { return (min[axis] + max[axis]) / 2; }
};

RoomBox BoxOfRoom(const Room& room);

// The eye height in a room: a third of the way up from its floor (heights point down).
double EyeHeight(const RoomBox& box);

// A camera at (x, y, z) turned angle degrees (0..359) and pitched pitch degrees.
ViewState CameraAt(double x, double y, double z, int16_t angle, double pitch = 0, bool bothSides = false);

// The angle (whole degrees, 0..359) that looks from (x, z) towards (tx, tz).
int16_t Towards(double x, double z, double tx, double tz);

struct DemoCamera {
    std::string Name; // "inside", "doorway", "above", "outside" and a number
    ViewState Camera;
};

// A few cameras that show the building whatever its size: inside three rooms, from each of them towards
// the next, above the building and outside beside it.
std::vector<DemoCamera> DemoCameras(const LevelData& level);

} // namespace dov
