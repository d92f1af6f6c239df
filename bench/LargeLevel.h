#pragma once
// A large level made in code for the benchmarks: 16 pages, 150 rooms, 40,050 room faces and 2,000
// texture extents. Every room is a closed box with floor, walls and ceiling of real area, in a grid of
// 15 x 10 rooms with gaps between them; room 1's origin is at the middle of its floor.
#include "LevelData.h"

namespace dov::bench {
LevelData LargeLevel();
}
