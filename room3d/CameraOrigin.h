#pragma once
// Drawing anywhere in the level's 32-bit range: rooms are drawn relative to the origin of their cluster,
// and the camera transform is formed in double precision relative to that same origin. The numbers that
// reach OpenGL's single precision then stay small near the camera, so faces meet without cracks and boxes
// keep their places however far from the level's origin the rooms lie.
#include "LevelData.h"
#include "RoomMesh.h"
#include "ViewState.h"

#include <array>

namespace dov {

// The side of a cluster's square on both horizontal axes: positions relative to its origin stay below
// a few hundred thousand units, where single precision resolves a hundredth of a unit.
inline constexpr int64_t kClusterSpan = int64_t(1) << 17;

// The origin of the cluster that room's origin lies in: the multiples of kClusterSpan nearest to it.
MeshOrigin ClusterOf(const Room& room);

// The model-view matrix (column-major) of the camera for vertices relative to origin: the pitch, the turn
// and the move, as the view's camera transform gives for level positions.
std::array<double, 16> CameraMatrix(const ViewState& camera, const MeshOrigin& origin);

// Makes CameraMatrix the current model-view matrix.
void LoadCamera(const ViewState& camera, const MeshOrigin& origin);

} // namespace dov
