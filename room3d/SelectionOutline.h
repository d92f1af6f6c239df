#pragma once
// The outline of the selected faces over the 3D picture: each face's edges in one colour, drawn after
// the faces and seen through nearer walls, so that a selection is never hidden.
#include "FaceUsage.h"
#include "LevelData.h"
#include "ViewState.h"

#include <vector>

namespace dov::view3DRoombas {

// The colour of the outline: a yellow no level palette is likely to fill a wall with.
inline constexpr unsigned char kOutlineRed = 255, kOutlineGreen = 230, kOutlineBlue = 0;

// Draws the outlines of faces with the current model-view matrix (the camera's); with room not 0 only
// those of that room. Leaves the view's OpenGL state as it was.
void DrawSelectionOutline(const LevelData& level, const std::vector<FaceRef>& faces, int16_t room,
                          const ViewState& camera);

} // namespace dov::view3DRoombas
