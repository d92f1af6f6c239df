// The occlusion buffer claims a box hidden only where faces certainly cover every pixel it may reach,
// nearer than the box; faces that share an edge cover it together; and a mesh's faces know which
// neighbour shares each edge.
#include "OcclusionBuffer.h"

#include "RoomMesh.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace dov::test {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

// The clip point that the picture shows at pixel position (x, y), at distance w from the camera.
ClipPoint At(double x, double y, double w) {
    return {(2 * x / kWidth - 1) * w, (2 * y / kHeight - 1) * w, w - 2, w};
}

// A box whose every corner shows within x0..x1, y0..y1 and lies at distance w.
std::array<ClipPoint, 8> FlatBox(double x0, double x1, double y0, double y1, double w) {
    std::array<ClipPoint, 8> corners{};
    for (int k = 0; k < 8; ++k)
        corners[std::size_t(k)] = At((k & 1) ? x1 : x0, (k & 2) ? y1 : y0, w);
    return corners;
}

struct Corner {
    double x, y, w;
};

void AddFace(OcclusionBuffer& buffer, const std::vector<Corner>& corners, std::vector<bool> shared = {}) {
    std::vector<ClipPoint> clip;
    for (const Corner& c : corners)
        clip.push_back(At(c.x, c.y, c.w));
    ScreenFace face;
    ASSERT_TRUE(buffer.Project(clip.data(), int(clip.size()), face));
    shared.resize(corners.size(), false);
    std::array<bool, 4> flags{};
    for (std::size_t k = 0; k < shared.size(); ++k)
        flags[k] = shared[k];
    buffer.Add(face, flags.data());
}

struct BoxCase {
    const char* what;
    std::vector<std::vector<Corner>> faces;
    std::vector<std::vector<bool>> shared;
    std::array<double, 5> box; // x0, x1, y0, y1, w
    bool mayShow;
};

const std::vector<Corner> kScreen = {{-10, -10, 100}, {110, -10, 100}, {110, 80, 100}, {-10, 80, 100}};
// The picture cut along its diagonal into two faces, running the diagonal opposite ways.
const std::vector<Corner> kLowerHalf = {{-10, -10, 100}, {110, -10, 100}, {110, 80, 100}};
const std::vector<Corner> kUpperHalf = {{-10, -10, 100}, {110, 80, 100}, {-10, 80, 100}};

const BoxCase kBoxes[] = {
    {"nothing added: every box may show", {}, {}, {10, 20, 10, 20, 500}, true},
    {"a face over the picture hides a box behind it", {kScreen}, {}, {10, 20, 10, 20, 500}, false},
    {"... but not a box before it", {kScreen}, {}, {10, 20, 10, 20, 50}, true},
    {"... nor one at its own distance", {kScreen}, {}, {10, 20, 10, 20, 100}, true},
    {"a face over part of the picture hides a box behind that part",
     {{{0, 0, 100}, {48, 0, 100}, {48, 64, 100}, {0, 64, 100}}},
     {},
     {5, 30, 5, 50, 400},
     false},
    {"... not a box that reaches past its edge",
     {{{0, 0, 100}, {48, 0, 100}, {48, 64, 100}, {0, 64, 100}}},
     {},
     {5, 52, 5, 50, 400},
     true},
    {"two faces sharing an edge hide what lies behind the edge",
     {kLowerHalf, kUpperHalf},
     {{false, false, true}, {true, false, false}},
     {40, 60, 25, 45, 300},
     false},
    {"the same faces, the edge not known as shared, leave a gap along it",
     {kLowerHalf, kUpperHalf},
     {},
     {40, 60, 25, 45, 300},
     true},
    {"a face leaning away hides only what lies behind its far end",
     {{{-10, -10, 100}, {110, -10, 1000}, {110, 80, 1000}, {-10, 80, 100}}},
     {},
     {10, 90, 10, 50, 300},
     true},
    {"... and what lies behind all of it",
     {{{-10, -10, 100}, {110, -10, 1000}, {110, 80, 1000}, {-10, 80, 100}}},
     {},
     {10, 90, 10, 50, 1200},
     false},
    {"a quad that is not flat adds nothing",
     {{{-10, -10, 100}, {110, -10, 100}, {110, 80, 300}, {-10, 80, 100}}},
     {},
     {10, 20, 10, 20, 900},
     true},
};

TEST(OcclusionBufferTest, HidesABoxOnlyWhereFacesCoverItNearer) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.what);
        OcclusionBuffer buffer;
        buffer.Reset(kWidth, kHeight);
        for (std::size_t i = 0; i < c.faces.size(); ++i)
            AddFace(buffer, c.faces[i], i < c.shared.size() ? c.shared[i] : std::vector<bool>{});
        const auto& b = c.box;
        EXPECT_EQ(buffer.MayShow(FlatBox(b[0], b[1], b[2], b[3], b[4])), c.mayShow);
    }
}

TEST(OcclusionBufferTest, ABoxBeforeTheNearPlaneAlwaysMayShow) {
    OcclusionBuffer buffer;
    buffer.Reset(kWidth, kHeight);
    AddFace(buffer, kScreen);
    std::array<ClipPoint, 8> box = FlatBox(10, 20, 10, 20, 500);
    box[3] = {0, 0, -2, 0.5}; // z + w < 0: before the near plane
    EXPECT_TRUE(buffer.MayShow(box));
}

TEST(OcclusionBufferTest, AFaceCutByTheNearPlaneKeepsItsPartAhead) {
    OcclusionBuffer buffer;
    buffer.Reset(kWidth, kHeight);
    // Two corners before the near plane (z + w < 0): the face is cut there, one more corner each side.
    const std::array<ClipPoint, 4> corners = {At(-10, -10, 100), At(110, -10, 100), ClipPoint{0, 0, -3, 1},
                                              ClipPoint{0, 0, -4, 1}};
    ScreenFace face;
    ASSERT_TRUE(buffer.Project(corners.data(), 4, face));
    EXPECT_EQ(face.Count, 4);
    int cuts = 0;
    for (int k = 0; k < face.Count; ++k) {
        EXPECT_GE(face.Near[std::size_t(k)], 0.0);
        cuts += face.Edge[std::size_t(k)] < 0 ? 1 : 0;
    }
    EXPECT_EQ(cuts, 1) << "one edge runs along the near plane";
    // Wholly before the near plane: nothing to show.
    const std::array<ClipPoint, 3> before = {ClipPoint{0, 0, -3, 1}, ClipPoint{1, 0, -3, 1},
                                             ClipPoint{0, 1, -3, 1}};
    EXPECT_FALSE(buffer.Project(before.data(), 3, face));
}

// Random triangles, some pairs of them sharing an edge, and random boxes: wherever the buffer calls a
// box hidden, every pixel centre the box may reach lies inside a triangle that is nearer there.
TEST(OcclusionBufferTest, AHiddenBoxIsCoveredNearerAtEveryPixel) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> x(-20, kWidth + 20), y(-20, kHeight + 20), w(50, 2000);
    int hidden = 0;
    for (int round = 0; round < 300; ++round) {
        OcclusionBuffer buffer;
        buffer.Reset(kWidth, kHeight);
        std::vector<std::array<Corner, 3>> triangles;
        for (int t = 0; t < 6; ++t) {
            // A quad as two triangles that run their shared diagonal opposite ways.
            const Corner a{x(random), y(random), w(random)}, b{x(random), y(random), w(random)};
            const Corner c{x(random), y(random), w(random)}, d{x(random), y(random), w(random)};
            // Running the diagonal opposite ways, the two lie on its two sides when they turn alike.
            auto turn = [](const Corner& p, const Corner& q, const Corner& r) {
                return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y) > 0;
            };
            const bool pair = t % 2 == 0;
            const bool shared = pair && turn(a, b, c) == turn(a, c, d);
            AddFace(buffer, {a, b, c}, {false, false, shared});
            triangles.push_back({a, b, c});
            if (pair) {
                AddFace(buffer, {a, c, d}, {shared, false, false});
                triangles.push_back({a, c, d});
            }
        }
        for (int probe = 0; probe < 40; ++probe) {
            double x0 = x(random), x1 = x(random), y0 = y(random), y1 = y(random);
            if (x0 > x1)
                std::swap(x0, x1);
            if (y0 > y1)
                std::swap(y0, y1);
            const double depth = w(random);
            if (buffer.MayShow(FlatBox(x0, x1, y0, y1, depth)))
                continue;
            ++hidden;
            for (int py = 0; py < kHeight; ++py)
                for (int px = 0; px < kWidth; ++px) {
                    const double cx = px + 0.5, cy = py + 0.5;
                    if (cx < x0 || cx > x1 || cy < y0 || cy > y1)
                        continue;
                    bool covered = false;
                    for (const auto& tri : triangles) {
                        // Barycentric weights of the centre; 1 / w varies linearly across the picture.
                        const auto& [p, q, r] = tri;
                        const double det = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
                        if (det == 0)
                            continue;
                        const double u = ((cx - p.x) * (r.y - p.y) - (r.x - p.x) * (cy - p.y)) / det;
                        const double v = ((q.x - p.x) * (cy - p.y) - (cx - p.x) * (q.y - p.y)) / det;
                        if (u < 0 || v < 0 || u + v > 1)
                            continue;
                        const double near = (1 - u - v) / p.w + u / q.w + v / r.w;
                        covered = covered || near > 1 / depth;
                    }
                    ASSERT_TRUE(covered) << "round " << round << ", pixel " << px << ", " << py;
                }
        }
    }
    EXPECT_GT(hidden, 50) << "the probes call some boxes hidden";
}

MeshVertex V(GLfloat x, GLfloat y, GLfloat z) {
    return {0, 0, 255, 255, 255, 255, x, y, z};
}

TEST(MeshFacesTest, FacesThatShareAnEdgeRunningOppositeWaysArePartners) {
    MeshData mesh;
    // Face 0 and face 1 share the edge (1,0,0)-(1,1,0) running opposite ways; face 2 runs it the same way
    // as face 1 but lies in another part.
    mesh.Vertices = {V(0, 0, 0), V(1, 0, 0), V(1, 1, 0), V(0, 1, 0), // face 0
                     V(1, 1, 0), V(1, 0, 0), V(2, 0, 0), V(2, 1, 0), // face 1
                     V(1, 0, 0), V(1, 1, 0), V(5, 5, 5)};            // face 2, part 1
    mesh.Runs = {{7, GL_QUADS, 0, 8, 0, 0}, {7, GL_TRIANGLES, 8, 3, 1, 0}};
    mesh.Bounds.resize(2);
    mesh.PartCluster = {0, 0};
    mesh.Clusters = {MeshOrigin{}};
    const MeshFaces faces = BuildMeshFaces(mesh);
    ASSERT_EQ(faces.PartStart, (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(faces.FaceStart.size(), 4u);
    // Each position once per part: 6 in part 0, 3 in part 1; every corner names its own position.
    EXPECT_EQ(faces.PointStart, (std::vector<int>{0, 6, 9}));
    std::vector<std::array<GLfloat, 3>> named;
    for (int corner : faces.Corners)
        named.push_back(faces.Points[std::size_t(corner)]);
    std::sort(named.begin(), named.end());
    std::vector<std::array<GLfloat, 3>> sent;
    for (const MeshVertex& v : mesh.Vertices)
        sent.push_back({v.x, v.y, v.z});
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(named, sent);
    int pairs = 0;
    for (std::size_t corner = 0; corner < faces.Partner.size(); ++corner) {
        const int partner = faces.Partner[corner];
        if (partner < 0)
            continue;
        ++pairs;
        // The partner lies in the same part and is not the face itself.
        const int own = int(std::upper_bound(faces.FaceStart.begin(), faces.FaceStart.end(), int(corner)) -
                            faces.FaceStart.begin()) -
                        1;
        EXPECT_NE(partner, own);
        EXPECT_LT(partner, 2);
        EXPECT_LT(own, 2);
    }
    EXPECT_EQ(pairs, 2) << "one shared edge, known from both sides";
}

} // namespace
} // namespace dov::test
