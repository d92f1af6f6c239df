#include "CameraOrigin.h"

#include "OGLheader.h"

#include <cmath>
#include <numbers>

namespace dov {

namespace {

// The multiple of the span nearest to value: a level around the origin is one cluster at the origin.
int64_t NearestSpan(int64_t value) {
    const int64_t shifted = value + kClusterSpan / 2;
    const int64_t below =
        shifted >= 0 ? shifted / kClusterSpan : -((-shifted + kClusterSpan - 1) / kClusterSpan);
    return below * kClusterSpan;
}

using Matrix = std::array<double, 16>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[std::size_t(k * 4 + row)] * b[std::size_t(column * 4 + k)];
            out[std::size_t(column * 4 + row)] = sum;
        }
    return out;
}

// A turn by degrees about axis 0 (across) or 1 (up), as glRotate turns.
Matrix Rotation(double degrees, int axis) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    Matrix m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (axis == 0) {
        m[5] = c, m[6] = s, m[9] = -s, m[10] = c;
    } else {
        m[0] = c, m[2] = -s, m[8] = s, m[10] = c;
    }
    return m;
}

} // namespace

MeshOrigin ClusterOf(const Room& room) {
    return {NearestSpan(room.x), NearestSpan(room.y)};
}

std::array<double, 16> CameraMatrix(const ViewState& camera, const MeshOrigin& origin) {
    // A vertex relative to the origin lies at its level position plus (X, 0, Z) in OpenGL axes (all
    // three negated), so the move to the camera shrinks by the origin.
    Matrix move{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    move[12] = camera.ViewX - double(origin.X);
    move[13] = camera.ViewY;
    move[14] = double(camera.ViewZ) - double(origin.Z);
    return Multiply(Multiply(Rotation(-camera.ViewPitch, 0), Rotation(-camera.ViewAngle, 1)), move);
}

void LoadCamera(const ViewState& camera, const MeshOrigin& origin) {
    const Matrix m = CameraMatrix(camera, origin);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(m.data());
}

} // namespace dov
