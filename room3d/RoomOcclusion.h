#pragma once
// Leaving out of the whole-level frame the rooms hidden behind nearer walls. Rooms are drawn nearest
// first: those that the near plane cuts (the camera's own room among them) at once, then the others in
// rounds. Each round tests the box of every room not yet drawn, a little enlarged, against the depth drawn
// so far with an occlusion query (colour and depth writes off); a room none of whose box's pixels passes
// the depth test is left out for good, and the nearer half of the others is drawn. A face lies inside its
// room's box, behind the box's front as seen from a camera outside it, so a hidden box hides every face
// in it: the frame stays the one that drawing every room gives.
#include "ViewFrustum.h"

#include <functional>
#include <vector>

namespace dov {

// Draws the parts (rooms) of a mesh whose flag in shown is not 0, keeping the order of the faces of one
// texture within each part; returns the number of vertices drawn.
using DrawParts = std::function<int(const std::vector<char>& shown)>;

// Draws, with a context current, the parts whose boxes (by part) the frustum may show and that nearer
// parts do not hide. Without occlusion queries (OpenGL before 1.5) every part the frustum may show is
// drawn. Returns the number of vertices drawn.
int DrawUnhiddenParts(const std::vector<MeshBounds>& bounds, const ViewFrustum& frustum,
                      const DrawParts& draw);

} // namespace dov
