#pragma once
// The six planes that bound what the current projection and model-view matrices can show, for leaving
// out rooms that are certainly out of sight: behind the camera, beside the picture or past the far
// plane.
#include "RoomMesh.h"

#include <array>

namespace dov {

class ViewFrustum {
  public:
    // The frustum of the matrices now current in the context.
    static ViewFrustum FromCurrentMatrices();
    // The frustum of clip = projection x model-view (both column-major, as OpenGL keeps them).
    static ViewFrustum FromMatrices(const std::array<double, 16>& projection,
                                    const std::array<double, 16>& modelView);

    // False only when the whole box lies outside one plane by more than rounding could cover, so that
    // nothing in it can reach the picture. An empty box (Min > Max) is never shown.
    bool MayShow(const MeshBounds& box) const;

  private:
    std::array<std::array<double, 4>, 6> planes_{}; // a x + b y + c z + d >= 0 inside
};

} // namespace dov
