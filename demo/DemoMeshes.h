#pragma once
// The two meshes that room objects of the demo level stand for: a crate and a pyramid.
#include "DemoArt.h"
#include "LevelData.h"

namespace dov::demo {

// Fills Meshes, the mesh pointers (byte offsets into the mesh block) and the block's size in words.
// The block's bytes are left to the writer, which lays the meshes out from these records.
void AddMeshes(LevelData& level, const DemoArt& art);

} // namespace dov::demo
