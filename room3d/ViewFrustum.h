#pragma once
// The six planes that bound what the current projection and model-view matrices can show, for leaving
// out rooms that are certainly out of sight: behind the camera, beside the picture or past the far
// plane; and where boxes lie from the camera, for drawing the nearest first.
#include "RoomMesh.h"

#include <array>
#include <cstddef>

namespace dov {

// clip = projection x model-view, both column-major as OpenGL keeps them.
std::array<double, 16> ClipMatrix(const std::array<double, 16>& projection,
                                  const std::array<double, 16>& modelView);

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
    // True when the box may meet the part of the picture's pyramid before the near plane, which the near
    // plane cuts away: a box that does not is drawn whole wherever it shows, its front not cut open.
    // Always true when the matrices are not a perspective projection of a turned and moved camera.
    bool MayReachNearPlane(const MeshBounds& box) const;
    // How far the box lies from the camera: 0 when the camera is inside it.
    double Distance(const MeshBounds& box) const;
    // How far ahead of the camera the box's nearest corner lies, along the line of sight (the clip w of
    // a perspective projection); negative when a corner lies behind the camera.
    double NearestDepth(const MeshBounds& box) const;

  private:
    // The camera's position and how far the near plane reaches from it, from the matrices.
    void FindCamera(const std::array<double, 16>& projection, const std::array<double, 16>& modelView);
    // The value a x + b y + c z + d of plane p at a corner of box (bit 0, 1, 2: the maximum on x, y, z).
    static double At(const std::array<double, 4>& p, const MeshBounds& box, int corner);
    // How far from 0 OpenGL's single precision may put the value of p at that corner.
    static double Slack(const std::array<double, 4>& p, const MeshBounds& box, int corner);

    std::array<std::array<double, 4>, 6> planes_{}; // a x + b y + c z + d >= 0 inside
    std::array<double, 4> depth_{};                 // the clip w of a point
    std::array<double, 3> eye_{};                   // the camera's position
    double nearReach_ = -1; // how far from the camera the near plane's corners lie; < 0 when unknown
};

} // namespace dov
