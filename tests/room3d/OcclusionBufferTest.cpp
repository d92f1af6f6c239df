// The occlusion buffer claims a box hidden only where faces certainly cover every pixel it may reach,
// nearer than the box; faces that share an edge cover it together; and a mesh's faces know which
// neighbour shares each edge.
#include "OcclusionBuffer.h"

#include "RoomMesh.h"
#include "RoomOcclusion.h"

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

// The face with these corners as the buffer's picture shows it: false when nothing of it does.
bool Projected(const OcclusionBuffer& buffer, const std::vector<Corner>& corners, ScreenFace& face) {
    std::vector<ClipPoint> clip;
    for (const Corner& c : corners)
        clip.push_back(At(c.x, c.y, c.w));
    return buffer.Project(clip.data(), int(clip.size()), face);
}

void AddFace(OcclusionBuffer& buffer, const std::vector<Corner>& corners, std::vector<bool> shared = {}) {
    ScreenFace face;
    ASSERT_TRUE(Projected(buffer, corners, face));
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

// Whether a face with these corners may show past what the buffer holds, taken at its own depth.
bool FaceMayShow(const OcclusionBuffer& buffer, const std::vector<Corner>& corners) {
    ScreenFace face;
    return Projected(buffer, corners, face) && buffer.MayShow(face, DepthMargin{});
}

// A room seen from inside: a wall over the upper part of the picture at distance 100, and its floor over
// the lower part, meeting the wall along y = 32 and coming nearer towards the bottom. Along the plane of
// the floor 1 / w runs linearly from 1/50 at y = -10 to 1/100 at y = 32, and on beyond the wall.
double FloorW(double y) {
    return 1 / (0.01 + (32 - y) * (0.01 / 42));
}
std::vector<Corner> FloorPart(double x0, double x1, double y0, double y1) {
    return {{x0, y0, FloorW(y0)}, {x1, y0, FloorW(y0)}, {x1, y1, FloorW(y1)}, {x0, y1, FloorW(y1)}};
}

struct FaceCase {
    const char* what;
    double wallRight; // the wall runs from x = -10 to here
    std::vector<Corner> face;
    bool mayShow;
    bool mayShowByDepth; // judged by depth alone, taken 5 units nearer
};

const FaceCase kFaces[] = {
    {"a floor beyond the wall, in the plane of this floor, meeting the wall along its foot", 110,
     FloorPart(20, 70, 32, 50), false, true},
    {"... that floor where the wall stops short of it", 50, FloorPart(20, 70, 32, 50), true, true},
    {"a face lying on this floor shows, as the same face must win whichever rooms are drawn", 110,
     FloorPart(20, 70, 10, 30), true, true},
    {"... and so does one reaching from this floor over the foot of the wall", 110, FloorPart(20, 70, 20, 40),
     true, true},
    {"a face lying on the wall",
     110,
     {{20, 40, 100}, {70, 40, 100}, {70, 60, 100}, {20, 60, 100}},
     true,
     true},
    {"a face touching the wall with one edge and leaning away",
     110,
     {{20, 40, 100}, {70, 40, 100}, {70, 60, 300}, {20, 60, 300}},
     false,
     true},
    {"... leaning towards the camera",
     110,
     {{20, 40, 100}, {70, 40, 100}, {70, 60, 90}, {20, 60, 90}},
     true,
     true},
    {"a face wholly behind the wall",
     110,
     {{20, 40, 400}, {70, 40, 400}, {70, 60, 400}, {20, 60, 400}},
     false,
     false},
    {"a face seen edge-on behind the wall, along the wall's end between two columns of pixel centres",
     50,
     {{50, 40, 300}, {50, 60, 300}, {50, 60, 400}, {50, 40, 400}},
     false,
     false},
    {"... and before it, along a row of pixel centres",
     110,
     {{20, 50.5, 30}, {70, 50.5, 30}, {70, 50.5, 40}, {20, 50.5, 40}},
     true,
     true},
    {"... and leaning, its nearest edge a little behind the wall",
     110,
     {{20, 40, 110}, {70, 40, 110}, {70, 60, 300}, {20, 60, 300}},
     false,
     false},
};

// Faces of a farther room that touch the near room's faces are judged by those faces' planes; by depth
// alone, such a face shows.
TEST(OcclusionBufferTest, AFaceTouchingNearerFacesIsHiddenOnlyWhereTheirPlanesHideIt) {
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(c.what);
        OcclusionBuffer buffer;
        buffer.Reset(kWidth, kHeight);
        const bool whole = c.wallRight >= 110;
        // The foot of the wall is shared with the floor; where the wall stops short, its foot is not.
        AddFace(buffer, {{-10, 32, 100}, {c.wallRight, 32, 100}, {c.wallRight, 80, 100}, {-10, 80, 100}},
                {whole, false, false, false});
        AddFace(buffer, FloorPart(-10, 110, -10, 32), {false, false, whole, false});
        EXPECT_EQ(FaceMayShow(buffer, c.face), c.mayShow);
        ScreenFace face;
        ASSERT_TRUE(Projected(buffer, c.face, face));
        EXPECT_EQ(buffer.MayShow(face, DepthMargin{5, 0}, false), c.mayShowByDepth) << "by depth alone";
    }
}

// A face behind a nearer one by less than a few steps of the depth buffer may win pixels from it once
// the graphics card has rounded their depths: it counts as lying in that face's plane (and so shows),
// while one farther behind is hidden.
TEST(OcclusionBufferTest, AFaceCloserBehindANearerFaceThanDepthsTellApartShows) {
    // The projection of At(): z = w - 2.
    std::array<double, 16> projection{};
    projection[14] = -2;
    const double tie = DepthTie(projection, 24);
    struct Case {
        double w;     // of the face; the wall lies at 100
        bool withTie; // the buffer knows how near depths may round either way
        bool mayShow;
    };
    for (const Case& c :
         {Case{100.004, true, true}, Case{100.004, false, false}, Case{100.05, true, false}}) {
        SCOPED_TRACE("face at " + std::to_string(c.w) + (c.withTie ? " with" : " without") + " the tie");
        OcclusionBuffer buffer;
        buffer.Reset(kWidth, kHeight, c.withTie ? tie : 0);
        AddFace(buffer, {{-10, -10, 100}, {110, -10, 100}, {110, 80, 100}, {-10, 80, 100}});
        ScreenFace face;
        ASSERT_TRUE(Projected(buffer, {{20, 20, c.w}, {70, 20, c.w}, {70, 50, c.w}, {20, 50, c.w}}, face));
        EXPECT_EQ(buffer.MayShow(face, DepthMargin{5, 0}), c.mayShow);
    }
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

// Whether the pixel centre (cx, cy) lies inside a triangle, and where: 1 / w there.
bool Inside(const std::array<Corner, 3>& tri, double cx, double cy, double& near) {
    // Barycentric weights of the centre; 1 / w varies linearly across the picture.
    const auto& [p, q, r] = tri;
    const double det = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    if (det == 0)
        return false;
    const double u = ((cx - p.x) * (r.y - p.y) - (r.x - p.x) * (cy - p.y)) / det;
    const double v = ((q.x - p.x) * (cy - p.y) - (cx - p.x) * (q.y - p.y)) / det;
    if (u < 0 || v < 0 || u + v > 1)
        return false;
    near = (1 - u - v) / p.w + u / q.w + v / r.w;
    return true;
}

// Random triangles, some pairs of them sharing an edge, and random boxes and faces: wherever the buffer
// calls a box hidden, every pixel centre the box may reach lies inside a triangle that is nearer there;
// wherever it calls a face hidden, every pixel centre of the face lies inside a triangle at least as near.
TEST(OcclusionBufferTest, WhatItCallsHiddenIsCoveredAtEveryPixel) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> x(-20, kWidth + 20), y(-20, kHeight + 20), w(50, 2000);
    int hidden = 0, hiddenFaces = 0;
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
                    double near = 0;
                    for (const auto& tri : triangles)
                        covered = covered || (Inside(tri, cx, cy, near) && near > 1 / depth);
                    ASSERT_TRUE(covered) << "round " << round << ", pixel " << px << ", " << py;
                }
        }
        for (int probe = 0; probe < 40; ++probe) {
            // Half the probes lie in the plane of a triangle added, moved back a little or not at all.
            std::array<Corner, 3> face{Corner{x(random), y(random), w(random)},
                                       Corner{x(random), y(random), w(random)},
                                       Corner{x(random), y(random), w(random)}};
            if (probe % 2 == 0) {
                const auto& tri = triangles[std::size_t(probe / 2) % triangles.size()];
                const double back = (probe / 2) % 3 == 0 ? 1 : 1.05;
                for (std::size_t k = 0; k < 3; ++k) {
                    const double u = std::uniform_real_distribution<double>(0, 1)(random);
                    const double v = std::uniform_real_distribution<double>(0, 1 - u)(random);
                    face[k] = {(1 - u - v) * tri[0].x + u * tri[1].x + v * tri[2].x,
                               (1 - u - v) * tri[0].y + u * tri[1].y + v * tri[2].y, 0};
                    double near = 0;
                    Inside(tri, face[k].x, face[k].y, near);
                    face[k].w = back / near;
                }
            }
            if (FaceMayShow(buffer, {face[0], face[1], face[2]}))
                continue;
            ++hiddenFaces;
            for (int py = 0; py < kHeight; ++py)
                for (int px = 0; px < kWidth; ++px) {
                    double own = 0;
                    if (!Inside(face, px + 0.5, py + 0.5, own))
                        continue;
                    bool covered = false;
                    double near = 0;
                    for (const auto& tri : triangles)
                        covered =
                            covered || (Inside(tri, px + 0.5, py + 0.5, near) && near >= own * (1 - 1e-9));
                    ASSERT_TRUE(covered) << "round " << round << ", face pixel " << px << ", " << py;
                }
        }
    }
    EXPECT_GT(hidden, 50) << "the probes call some boxes hidden";
    EXPECT_GT(hiddenFaces, 50) << "the probes call some faces hidden";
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

// One face's edge, and two faces whose edges together run it the other way (a corner of theirs lies inside
// it): when the two lie in one plane turned alike, they are drawn alike from everywhere and share the edge
// between them; when one leans out of that plane, nobody shares it.
TEST(MeshFacesTest, AnEdgeThatFacesOfOnePlaneRunTogetherTheOtherWayIsShared) {
    for (const bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "one leaning");
        const GLfloat lean = flat ? 0 : 1;
        MeshData mesh;
        mesh.Vertices = {V(0, 0, 0), V(2, 0, 0), V(2, 1, 0),    V(0, 1, 0),     // the long edge (2,1)-(0,1)
                         V(0, 1, 0), V(1, 1, 0), V(1, 2, 0),    V(0, 2, 0),     // its left half, forwards
                         V(1, 1, 0), V(2, 1, 0), V(2, 2, lean), V(1, 2, lean)}; // its right half
        mesh.Runs = {{7, GL_QUADS, 0, 12, 0, 0}};
        mesh.Bounds.resize(1);
        mesh.PartCluster = {0};
        mesh.Clusters = {MeshOrigin{}};
        const MeshFaces faces = BuildMeshFaces(mesh);
        ASSERT_EQ(faces.FaceStart.size(), 4u);
        // The largest face comes first; the halves keep their order. Corner 2 of each runs the edge.
        const std::vector<int> expected = flat ? std::vector<int>{1, 0, 0} : std::vector<int>{-1, -1, -1};
        for (int face = 0; face < 3; ++face) {
            const int start = faces.FaceStart[std::size_t(face)];
            // The corner whose edge lies on y = 1 between the halves' ends.
            int partner = -2;
            for (int k = 0; k < 4; ++k) {
                const auto& p = faces.Points[std::size_t(faces.Corners[std::size_t(start + k)])];
                const auto& q = faces.Points[std::size_t(faces.Corners[std::size_t(start + (k + 1) % 4)])];
                if (p[1] == 1 && q[1] == 1 && p[2] == 0 && q[2] == 0)
                    partner = faces.Partner[std::size_t(start + k)];
            }
            EXPECT_EQ(partner, expected[std::size_t(face)]) << "face " << face;
        }
    }
}

} // namespace
} // namespace dov::test
