#include "ViewFrustum.h"

#include <cmath>

namespace dov {

ViewFrustum ViewFrustum::FromCurrentMatrices() {
    std::array<double, 16> projection{}, modelView{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    return FromMatrices(projection, modelView);
}

ViewFrustum ViewFrustum::FromMatrices(const std::array<double, 16>& projection,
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
    return frustum;
}

bool ViewFrustum::MayShow(const MeshBounds& box) const {
    for (int axis = 0; axis < 3; ++axis)
        if (box.Min[axis] > box.Max[axis])
            return false;
    for (const std::array<double, 4>& p : planes_) {
        bool anyInside = false;
        for (int corner = 0; corner < 8 && !anyInside; ++corner) {
            const double x = (corner & 1) ? box.Max[0] : box.Min[0];
            const double y = (corner & 2) ? box.Max[1] : box.Min[1];
            const double z = (corner & 4) ? box.Max[2] : box.Min[2];
            const double distance = p[0] * x + p[1] * y + p[2] * z + p[3];
            // OpenGL works in single precision: a corner this close to the plane may still be drawn.
            const double slack =
                1e-4 * (std::abs(p[0] * x) + std::abs(p[1] * y) + std::abs(p[2] * z) + std::abs(p[3]));
            anyInside = distance >= -slack;
        }
        if (!anyInside)
            return false;
    }
    return true;
}

} // namespace dov
