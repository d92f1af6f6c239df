#pragma once
// What one opening of the 3D view has made in its contexts: a texture per texture extent and the vertex
// buffers of the rooms and of the whole level made so far. The contexts share their objects with each
// other and with the program's other contexts, so the view deletes exactly these when it closes and every
// opening starts empty.
#include "OGLheader.h"
#include "RoomMesh.h"
#include "RoomOcclusion.h"

#include <map>
#include <vector>

namespace dov {

struct ViewResources {
    std::vector<GLuint> Textures;     // entry k - 1: texture of extent k; 0 when the extent has no image
    std::map<int, MeshBuffer> Meshes; // by room number, or kLevelMesh for the whole level
    LevelVisibility Visibility;       // what the last whole-level frame found in view
    bool SmoothTextures = false;      // textures made filtered and mipmapped
};

// The key of the whole level's mesh: no room number (1..32767) is 0.
constexpr int kLevelMesh = 0;

} // namespace dov
