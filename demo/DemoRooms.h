#pragma once
// The rooms of the demo level built from the floor plan: floors, walls with their doorways, ceilings, the
// stair and the pool, plates and pictures on the walls, sprites, doorway records, sector grids, lights
// and the crates standing about.
#include "DemoArt.h"
#include "DemoPlan.h"
#include "LevelData.h"

namespace dov::demo {

// Mesh numbers that room objects refer to.
constexpr uint16_t kCrateMesh = 0;
constexpr uint16_t kPyramidMesh = 1;

// Appends one room per planned room, in plan order; each room's origin is the middle of its floor.
void BuildRooms(LevelData& level, const BuildingPlan& plan, const DemoArt& art, uint32_t seed);

} // namespace dov::demo
