#pragma once
// Cameras in the demo building for the 3D view's benchmarks: inside rooms, on the way from a room to the
// next (doorways in view), above the building looking down and outside beside it.
#include "LevelData.h"
#include "ViewState.h"

#include <string>
#include <vector>

namespace dov::bench {

struct DemoCamera {
    std::string Name; // "inside", "doorway", "above", "outside" and a number
    ViewState Camera;
};

std::vector<DemoCamera> DemoCameras(const LevelData& level);

} // namespace dov::bench
