#pragma once
// The checks of one texture extent: its tile and the shape its corner markers describe.
#include "LevelCheck.h"

namespace dov {

// Adds the problems of extent k (1-based) of a level holding tiles pages to problems.
void CheckExtent(const TextureExtent& extent, int k, int tiles, std::vector<Problem>& problems);

} // namespace dov
