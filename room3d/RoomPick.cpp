#include "RoomPick.h"

#include "NumberText.h"
#include "RoomGeometry.h"

#include <array>
#include <cmath>

namespace dov {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kFieldOfView = 60; // vertical, degrees, as the view's perspective
// The depth range of the view's perspective; the ray's direction has depth 1 per unit, so distances along
// it are depths.
constexpr double kNear = 1;
constexpr double kFar = 40960;

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Rotations about the first and the vertical axis by degrees, as glRotatef turns.
Vec RotateX(Vec v, double degrees) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec RotateY(Vec v, double degrees) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

struct Ray {
    Vec origin;
    Vec direction;
};

// Distance along the ray to a front-facing triangle (counter-clockwise on screen), or none.
std::optional<double> Hit(const Ray& ray, Vec a, Vec b, Vec c, bool bothSides) {
    const Vec e1 = b - a, e2 = c - a;
    // A face turning clockwise on screen is culled by the view: its normal points away from the camera.
    if (!bothSides && Dot(Cross(e1, e2), ray.direction) >= 0)
        return std::nullopt;
    const Vec p = Cross(ray.direction, e2);
    const double det = Dot(e1, p);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    const Vec s = ray.origin - a;
    const double u = Dot(s, p) / det;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec q = Cross(s, e1);
    const double v = Dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const double t = Dot(e2, q) / det;
    return t > 0 ? std::optional<double>(t) : std::nullopt;
}

class Picker {
  public:
    Picker(Ray ray, bool bothSides) : ray_(ray), bothSides_(bothSides) {}

    void Room(const dov::Room& room, int16_t r) {
        for (int i = 1; i <= room.Triangles.size(); ++i) {
            const Face3& f = room.Triangles(i);
            Consider(room, {f.Vertex1, f.Vertex2, f.Vertex3}, {r, false, i, f.Texture});
        }
        for (int i = 1; i <= room.Rectangles.size(); ++i) {
            const Face4& f = room.Rectangles(i);
            Consider(room, {f.Vertex1, f.Vertex2, f.Vertex3, f.Vertex4}, {r, true, i, f.Texture});
        }
    }

    std::optional<PickedFace> Nearest() const { return nearest_; }

  private:
    void Consider(const dov::Room& room, std::initializer_list<uint16_t> numbers, PickedFace face) {
        std::array<Vec, 4> corners{};
        std::size_t n = 0;
        for (uint16_t number : numbers) {
            if (!room.Vertices.contains(int(number) + 1))
                return;
            const std::array<GLfloat, 3> p = VertexPosition(room, room.Vertices(int(number) + 1));
            corners[n++] = {p[0], p[1], p[2]};
        }
        // A quad as its two triangles; the far corner decides nothing for a flat quad.
        std::optional<double> t = Hit(ray_, corners[0], corners[1], corners[2], bothSides_);
        if (!t && n == 4)
            t = Hit(ray_, corners[0], corners[2], corners[3], bothSides_);
        if (t && *t >= kNear && *t <= kFar && (!nearest_ || *t < distance_)) {
            nearest_ = face;
            distance_ = *t;
        }
    }

    Ray ray_;
    bool bothSides_;
    std::optional<PickedFace> nearest_;
    double distance_ = 0;
};

} // namespace

QString PickedFace::TreeKey() const {
    return (Quad ? "rectchild" : "trichild") + SignedBlankNumber(Index);
}

std::optional<PickedFace> PickFace(const LevelData& level, const ViewState& state, int16_t room, double x,
                                   double y, int width, int height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // The ray in eye space through the pixel's point, then turned back into level space: the view
    // pitches, turns and moves the level, so the camera stands at minus the move.
    const double slope = std::tan(kFieldOfView / 2 * kPi / 180);
    const double ndcX = 2 * x / width - 1;
    const double ndcY = 1 - 2 * y / height;
    Vec direction{ndcX * slope * width / height, ndcY * slope, -1};
    direction = RotateY(RotateX(direction, state.ViewPitch), state.ViewAngle);
    const Ray ray{{-state.ViewX, -state.ViewY, -double(state.ViewZ)}, direction};
    Picker picker(ray, state.BothSides);
    if (room != 0) {
        if (level.Rooms.contains(room))
            picker.Room(level.Rooms(room), room);
    } else {
        for (int r = 1; r <= level.Rooms.size(); ++r)
            picker.Room(level.Rooms(r), int16_t(r));
    }
    return picker.Nearest();
}

} // namespace dov
