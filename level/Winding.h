#pragma once
// The corner order of a flat four-cornered face whose normal (right hand, in room axes, heights pointing
// down) points along a given direction. The 3D view shows a face from the side its normal points away
// from, so a room's walls, floor and ceiling seen from inside take their outward direction here.
#include <array>

namespace dov {

// A point or direction in room axes.
struct RoomPoint {
    int x, y, z;
};

inline std::array<int, 4> CornerOrderFacing(const std::array<RoomPoint, 4>& p, const RoomPoint& along) {
    const RoomPoint a{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const RoomPoint b{p[2].x - p[1].x, p[2].y - p[1].y, p[2].z - p[1].z};
    const long long nx = 1LL * a.y * b.z - 1LL * a.z * b.y;
    const long long ny = 1LL * a.z * b.x - 1LL * a.x * b.z;
    const long long nz = 1LL * a.x * b.y - 1LL * a.y * b.x;
    const bool facing = nx * along.x + ny * along.y + nz * along.z > 0;
    return facing ? std::array<int, 4>{0, 1, 2, 3} : std::array<int, 4>{0, 3, 2, 1};
}

} // namespace dov
