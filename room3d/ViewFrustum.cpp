#include "ViewFrustum.h"

#include <algorithm>
#include <cmath>

namespace dov {

std::array<double, 16> ClipMatrix(const std::array<double, 16>& projection,
                                  const std::array<double, 16>& modelView) {
    // clip[column * 4 + row], as the matrices are kept.
    std::array<double, 16> clip{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection[std::size_t(k * 4 + row)] * modelView[std::size_t(column * 4 + k)];
            clip[std::size_t(column * 4 + row)] = sum;
        }
    return clip;
}

ViewFrustum ViewFrustum::FromCurrentMatrices() {
    std::array<double, 16> projection{}, modelView{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    return FromMatrices(projection, modelView);
}

ViewFrustum ViewFrustum::FromMatrices(const std::array<double, 16>& projection,
                                      const std::array<double, 16>& modelView) {
    const std::array<double, 16> clip = ClipMatrix(projection, modelView);
    auto row = [&](int r, int column) { return clip[std::size_t(column * 4 + r)]; };
    ViewFrustum frustum;
    // A point is seen when -w <= x, y, z <= w in clip coordinates: w + x >= 0, w - x >= 0, and so on.
    int plane = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (double sign : {1.0, -1.0}) {
            for (int column = 0; column < 4; ++column)
                frustum.planes_[std::size_t(plane)][std::size_t(column)] =
                    row(3, column) + sign * row(axis, column);
            ++plane;
        }
    for (int column = 0; column < 4; ++column)
        frustum.depth_[std::size_t(column)] = row(3, column);
    frustum.FindCamera(projection, modelView);
    return frustum;
}

void ViewFrustum::FindCamera(const std::array<double, 16>& projection,
                             const std::array<double, 16>& modelView) {
    auto m = [&](int row, int column) { return modelView[std::size_t(column * 4 + row)]; };
    // A turn and a move: the camera stands at -R^T t, for the turn R and the move t.
    for (int axis = 0; axis < 3; ++axis)
        eye_[std::size_t(axis)] = -(m(0, axis) * m(0, 3) + m(1, axis) * m(1, 3) + m(2, axis) * m(2, 3));
    // A perspective projection (as gluPerspective makes) looking down -z: its near plane lies at
    // n = p[14] / (p[10] - 1), and spans n / p[0] across and n / p[5] up from the middle.
    const std::array<double, 16>& p = projection;
    bool rigid = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double dot = m(0, i) * m(0, j) + m(1, i) * m(1, j) + m(2, i) * m(2, j);
            rigid = rigid && std::abs(dot - (i == j ? 1 : 0)) < 1e-6;
        }
    const bool perspective = rigid && p[11] == -1 && p[15] == 0 && p[0] != 0 && p[5] != 0 && p[10] != 1;
    const double n = perspective ? p[14] / (p[10] - 1) : -1;
    nearReach_ = n > 0 ? n * std::sqrt(1 + 1 / (p[0] * p[0]) + 1 / (p[5] * p[5])) : -1;
}

bool ViewFrustum::MayShow(const MeshBounds& box) const {
    for (int axis = 0; axis < 3; ++axis)
        if (box.Min[axis] > box.Max[axis])
            return false;
    for (const std::array<double, 4>& p : planes_) {
        bool anyInside = false;
        // A corner this close outside the plane may still be drawn.
        for (int corner = 0; corner < 8 && !anyInside; ++corner)
            anyInside = At(p, box, corner) >= -Slack(p, box, corner);
        if (!anyInside)
            return false;
    }
    return true;
}

bool ViewFrustum::MayReachNearPlane(const MeshBounds& box) const {
    if (nearReach_ < 0)
        return true;
    // The part of the pyramid before the near plane lies within nearReach_ of the camera.
    const double reach =
        nearReach_ * 1.01 + 1e-4 * (std::abs(eye_[0]) + std::abs(eye_[1]) + std::abs(eye_[2]));
    return Distance(box) <= reach;
}

double ViewFrustum::Distance(const MeshBounds& box) const {
    double squared = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double below = double(box.Min[axis]) - eye_[axis], above = eye_[axis] - double(box.Max[axis]);
        const double outside = std::max({below, above, 0.0});
        squared += outside * outside;
    }
    return std::sqrt(squared);
}

double ViewFrustum::NearestDepth(const MeshBounds& box) const {
    double nearest = At(depth_, box, 0);
    for (int corner = 1; corner < 8; ++corner)
        nearest = std::min(nearest, At(depth_, box, corner));
    return nearest;
}

double ViewFrustum::At(const std::array<double, 4>& p, const MeshBounds& box, int corner) {
    const double x = (corner & 1) ? box.Max[0] : box.Min[0];
    const double y = (corner & 2) ? box.Max[1] : box.Min[1];
    const double z = (corner & 4) ? box.Max[2] : box.Min[2];
    return p[0] * x + p[1] * y + p[2] * z + p[3];
}

double ViewFrustum::Slack(const std::array<double, 4>& p, const MeshBounds& box, int corner) {
    const double x = (corner & 1) ? box.Max[0] : box.Min[0];
    const double y = (corner & 2) ? box.Max[1] : box.Min[1];
    const double z = (corner & 4) ? box.Max[2] : box.Min[2];
    // OpenGL works in single precision.
    return 1e-4 * (std::abs(p[0] * x) + std::abs(p[1] * y) + std::abs(p[2] * z) + std::abs(p[3]));
}

} // namespace dov
