#pragma once
// A large level made in code for the benchmarks: about 16 pages, 150 rooms, 40,000 room faces and
// 2,000 texture extents.
#include "LevelData.h"

namespace dov::bench {
LevelData LargeLevel();
}
