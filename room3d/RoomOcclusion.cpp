#include "RoomOcclusion.h"

#include "CameraOrigin.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace dov {

namespace {

// A room in the frustum: its part, its box enlarged, whether that box may reach the near plane, and
// where it comes in the order of the test.
struct Candidate {
    int Part;
    MeshBounds Box;
    bool Near;
    double Order;
};

// The box grows by this many units on every side, and by this share of its distance: its front then
// lies clearly before the faces on its walls, in depth and in the pixels it covers, whatever the rounding
// of rasterisation.
constexpr GLfloat kMarginUnits = 16;
constexpr double kMarginPerDepth = 1.0 / 64;
// The test pays when it leaves out at least this share of the vertices in the frustum, and takes less
// than the drawing of what it leaves out, counted this many times over; else the frames draw the
// frustum's rooms without it.
constexpr double kWorthwhileShare = 0.25;
constexpr double kDrawingCounted = 2;
// Frames drawn without the test between two looks at what it would leave out: at first, and at most.
constexpr int kLookEvery = 8;
constexpr int kLookAtMost = 64;

MeshBounds Enlarged(const MeshBounds& box, double depth) {
    const GLfloat margin = kMarginUnits + GLfloat(kMarginPerDepth * std::max(depth, 0.0));
    MeshBounds grown = box;
    for (int axis = 0; axis < 3; ++axis) {
        grown.Min[axis] -= margin;
        grown.Max[axis] += margin;
    }
    return grown;
}

ClipPoint Transform(const std::array<double, 16>& m, double x, double y, double z) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

std::array<ClipPoint, 8> BoxCorners(const std::array<double, 16>& m, const MeshBounds& box) {
    std::array<ClipPoint, 8> corners{};
    for (int corner = 0; corner < 8; ++corner)
        corners[std::size_t(corner)] =
            Transform(m, (corner & 1) ? box.Max[0] : box.Min[0], (corner & 2) ? box.Max[1] : box.Min[1],
                      (corner & 4) ? box.Max[2] : box.Min[2]);
    return corners;
}

// A face whose area on screen is within this many square pixels per pixel of its size of nothing (as
// good as edge-on) may be turned either way once the graphics card has rounded its corners: it is drawn
// whichever way it seems to face.
constexpr double kEdgeOnPerPixel = 0.01;

// Whether a face that lies wholly behind the near plane comes so close to it that single precision may
// put a corner before it.
bool AtNearPlane(const std::array<ClipPoint, 4>& corners, int count) {
    for (int k = 0; k < count; ++k) {
        const ClipPoint& p = corners[std::size_t(k)];
        if (p.z + p.w > -1e-5 * (std::abs(p.z) + std::abs(p.w)))
            return true;
    }
    return false;
}

bool EdgeOn(const ScreenFace& face) {
    const auto count = std::ptrdiff_t(face.Count);
    const auto [minX, maxX] = std::minmax_element(face.X.begin(), face.X.begin() + count);
    const auto [minY, maxY] = std::minmax_element(face.Y.begin(), face.Y.begin() + count);
    return std::abs(face.Area) <= 1 + kEdgeOnPerPixel * (*maxX - *minX + *maxY - *minY);
}

// The faces of one part as the picture shows them: which may show past the buffer, and putting those
// into it.
class PartFaces {
  public:
    PartFaces(const LevelParts& parts, OcclusionBuffer& buffer) : parts_(parts), buffer_(buffer) {}

    // Projects the faces of part. Faces turning clockwise on screen are drawn only when both sides are;
    // else they are left out, as the graphics card leaves them out, unless they are as good as edge-on.
    void Project(int part) {
        const MeshFaces& faces = parts_.Faces;
        first_ = faces.PartStart[std::size_t(part)];
        const int last = faces.PartStart[std::size_t(part) + 1];
        const std::array<double, 16>& m = parts_.Clip[std::size_t(parts_.PartCluster[std::size_t(part)])];
        const int base = faces.PointStart[std::size_t(part)];
        points_.clear();
        for (int i = base; i < faces.PointStart[std::size_t(part) + 1]; ++i) {
            const auto& p = faces.Points[std::size_t(i)];
            points_.push_back(Transform(m, p[0], p[1], p[2]));
        }
        screen_.resize(std::size_t(last - first_));
        sign_.assign(std::size_t(last - first_), 0);
        drawn_.assign(std::size_t(last - first_), 0);
        for (int f = first_; f < last; ++f) {
            const int start = faces.FaceStart[std::size_t(f)],
                      count = faces.FaceStart[std::size_t(f) + 1] - start;
            std::array<ClipPoint, 4> corners{};
            for (int k = 0; k < count; ++k)
                corners[std::size_t(k)] = points_[std::size_t(faces.Corners[std::size_t(start + k)] - base)];
            ScreenFace& face = screen_[std::size_t(f - first_)];
            const std::size_t i = std::size_t(f - first_);
            if (!buffer_.Project(corners.data(), count, face, false)) {
                drawn_[i] = AtNearPlane(corners, count) ? kUntested : 0;
                continue;
            }
            if (face.Area > 0)
                sign_[i] = 1;
            else if (face.Area < 0 && parts_.BothSides)
                sign_[i] = -1;
            drawn_[i] = sign_[i] != 0 || EdgeOn(face) ? kTested : 0;
            if (drawn_[i])
                FitFacePlane(face);
        }
    }

    // Tests the faces the picture may draw against the buffer, until one may show: a face is taken a
    // little nearer than it is, as the boxes are; where that hides it nowhere, the planes of the faces
    // drawn over it decide, so that a floor or wall meeting a nearer room's wall along a line counts as
    // hidden behind it, while a face lying in the plane of one already in the buffer shows. Returns the
    // distance of the nearest corner among the faces that may show (0: none shows).
    // Once one face shows, the part is drawn, and along the line where one of its faces touches a
    // nearer face the rounding of depths may let that face win a pixel: of its other faces, only those
    // that depth alone hides are left out.
    double Test() {
        const DepthMargin margin{kMarginUnits, kMarginPerDepth};
        std::size_t shows = screen_.size();
        for (std::size_t i = 0; i < screen_.size() && shows == screen_.size(); ++i)
            if (drawn_[i] == kTested && buffer_.MayShow(screen_[i], margin))
                shows = i;
        if (shows == screen_.size())
            return 0;
        for (std::size_t i = 0; i < screen_.size(); ++i)
            if (i != shows && drawn_[i] == kTested)
                drawn_[i] = buffer_.MayShow(screen_[i], margin, false);
        // The distance of the nearest corner of a face that may show.
        double seen = 0;
        for (std::size_t i = 0; i < screen_.size(); ++i)
            if (drawn_[i] == kTested) {
                const ScreenFace& face = screen_[i];
                seen = std::max(seen, *std::max_element(face.Near.begin(), face.Near.begin() + face.Count));
            }
        return seen > 0 ? 1 / seen : 1;
    }

    // Marks the faces that may show in shown.
    void Mark(int part, ShownParts& shown) const {
        const MeshFaces& faces = parts_.Faces;
        bool every = true;
        for (std::size_t i = 0; i < screen_.size(); ++i) {
            const int f = first_ + int(i);
            shown.Faces[std::size_t(faces.Ordinal[std::size_t(f)])] = drawn_[i];
            every = every && drawn_[i];
        }
        shown.Parts[std::size_t(part)] = every ? 1 : MeshBuffer::kSomeFaces;
    }

    // Puts the faces that may show into the buffer.
    void Add() {
        const MeshFaces& faces = parts_.Faces;
        for (std::size_t i = 0; i < screen_.size(); ++i) {
            const signed char sign = sign_[i];
            if (sign == 0 || drawn_[i] != kTested)
                continue;
            const int start = faces.FaceStart[std::size_t(first_) + i];
            const int count = faces.FaceStart[std::size_t(first_) + i + 1] - start;
            std::array<bool, 4> shared{};
            for (int k = 0; k < count; ++k) {
                const int partner = faces.Partner[std::size_t(start + k)];
                shared[std::size_t(k)] = partner >= 0 && sign_[std::size_t(partner - first_)] == sign &&
                                         drawn_[std::size_t(partner - first_)] == kTested;
            }
            buffer_.Add(screen_[i], shared.data());
        }
    }

  private:
    const LevelParts& parts_;
    OcclusionBuffer& buffer_;
    int first_ = 0;
    std::vector<ClipPoint> points_;
    std::vector<ScreenFace> screen_;
    std::vector<signed char> sign_; // by face: 1 turning counter-clockwise, -1 clockwise and drawn, else 0
    // By face: 0 left out; kTested drawn if the buffer may not hide it (after Test: and it may show);
    // kUntested drawn without a test (a face wholly behind the near plane but all but on it, which
    // single precision may bring before it).
    static constexpr char kTested = 1, kUntested = 2;
    std::vector<char> drawn_;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

ClusterViews ViewsOfClusters(const std::vector<MeshOrigin>& clusters, const ViewState& camera,
                             const std::array<double, 16>& projection) {
    ClusterViews views;
    for (const MeshOrigin& origin : clusters) {
        const std::array<double, 16> modelView = CameraMatrix(camera, origin);
        views.Frusta.push_back(ViewFrustum::FromMatrices(projection, modelView));
        views.Clip.push_back(ClipMatrix(projection, modelView));
    }
    return views;
}

LevelParts PartsOfMesh(const MeshBuffer& mesh, const ClusterViews& views, int width, int height,
                       const ViewState& camera, double depthTie) {
    return {mesh.Bounds(),       mesh.PartCluster(), views.Frusta, views.Clip,
            mesh.PartVertices(), mesh.Faces(),       width,        height,
            camera.BothSides,    camera.Wireframe,   depthTie};
}

double DepthTie(const std::array<double, 16>& projection, int bits) {
    // The depth written is (1 + z / w) / 2, and z / w = -P[10] + P[14] / w: one step of the buffer spans
    // 2 / |P[14]| / 2^bits in 1 / w. Eight steps leave room for the rounding of the card's arithmetic.
    constexpr double kSteps = 8;
    const double scale = std::abs(projection[14]);
    return scale > 0 ? kSteps * 2 / scale / std::ldexp(1.0, std::clamp(bits, 8, 32)) : 0;
}

void ForgetVisibility(LevelVisibility& memory) {
    memory.SeenAt.clear();
    memory.Occluding = true;
    memory.FramesSinceLook = 0;
    memory.LookEvery = 0;
}

bool CullingPays(int frustumVertices, int shownVertices, double cullSeconds, double secondsPerVertex) {
    if (frustumVertices <= 0)
        return true;
    const int leftOut = frustumVertices - shownVertices;
    return double(leftOut) >= kWorthwhileShare * frustumVertices &&
           (secondsPerVertex <= 0 || cullSeconds < kDrawingCounted * secondsPerVertex * leftOut);
}

ShownParts UnhiddenParts(const LevelParts& parts, LevelVisibility& memory) {
    const auto started = std::chrono::steady_clock::now();
    const std::size_t count = parts.Bounds.size();
    ShownParts shown;
    shown.Parts.assign(count, 0);
    memory.SeenAt.resize(count, 0);
    const bool look = !parts.Outlines && (memory.Occluding || ++memory.FramesSinceLook >= memory.LookEvery);
    std::vector<Candidate> candidates;
    int frustumVertices = 0;
    for (std::size_t part = 0; part < count; ++part) {
        const ViewFrustum& frustum = parts.Frusta[std::size_t(parts.PartCluster[part])];
        if (!frustum.MayShow(parts.Bounds[part]))
            continue;
        frustumVertices += parts.PartVertices[part];
        if (!look) {
            shown.Parts[part] = 1;
            continue;
        }
        const double depth = frustum.NearestDepth(parts.Bounds[part]);
        const MeshBounds box = Enlarged(parts.Bounds[part], depth);
        // The rooms around the camera come first, the one it stands in before all; then the others,
        // nearest first.
        if (frustum.MayReachNearPlane(box))
            candidates.push_back({int(part), box, true, frustum.Distance(parts.Bounds[part]) - 1e30});
        else
            candidates.push_back({int(part), box, false, std::max(depth, memory.SeenAt[part])});
    }
    if (!look)
        return shown;

    shown.Faces.assign(parts.Faces.Ordinal.size(), 0);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.Order < b.Order; });
    memory.Buffer.Reset(parts.Width, parts.Height, parts.DepthTie);
    // Where each candidate may show, and where any of those after it may: a room's faces need to go
    // into the buffer only there.
    auto clipOf = [&](const Candidate& c) -> const std::array<double, 16>& {
        return parts.Clip[std::size_t(parts.PartCluster[std::size_t(c.Part)])];
    };
    std::vector<ScreenArea> later(candidates.size() + 1, ScreenArea{1, 0, 1, 0});
    for (std::size_t i = candidates.size(); i-- > 0;)
        later[i] =
            later[i + 1].Joined(memory.Buffer.Outline(BoxCorners(clipOf(candidates[i]), candidates[i].Box)));
    PartFaces faces(parts, memory.Buffer);
    int shownVertices = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        const std::size_t part = std::size_t(candidate.Part);
        if (!candidate.Near && !memory.Buffer.MayShow(BoxCorners(clipOf(candidate), candidate.Box)))
            continue;
        faces.Project(candidate.Part);
        const double seenAt = faces.Test();
        if (seenAt <= 0)
            continue;
        if (!candidate.Near)
            memory.SeenAt[part] = seenAt;
        faces.Mark(candidate.Part, shown);
        // Whole rooms count: the faces left out of a room that shows are mostly turned away, which the
        // graphics card would not have filled either.
        shownVertices += parts.PartVertices[part];
        if (!later[i + 1].Empty()) {
            memory.Buffer.LimitTo(later[i + 1]);
            faces.Add();
        }
    }
    // Where the test left out too little, the next frames go without it, for longer each time it is found
    // not to pay.
    memory.FramesSinceLook = 0;
    const bool pays = CullingPays(frustumVertices, shownVertices, Seconds(started), memory.SecondsPerVertex);
    memory.LookEvery =
        pays ? kLookEvery : std::min(memory.Occluding ? kLookEvery : 2 * memory.LookEvery, kLookAtMost);
    memory.Occluding = pays;
    return shown;
}

int DrawUnhiddenParts(const LevelParts& parts, const DrawParts& draw, LevelVisibility& memory) {
    const ShownParts shown = UnhiddenParts(parts, memory);
    const auto started = std::chrono::steady_clock::now();
    const int drawn = draw(shown);
    // Per vertex of the rooms drawn, whole: the frames without the test draw whole rooms.
    int roomVertices = 0;
    for (std::size_t part = 0; part < shown.Parts.size(); ++part)
        roomVertices += shown.Parts[part] != 0 ? parts.PartVertices[part] : 0;
    if (drawn > 0 && roomVertices > 0) {
        // Smoothed over the frames: one frame's time is uneven.
        const double perVertex = Seconds(started) / roomVertices;
        memory.SecondsPerVertex =
            memory.SecondsPerVertex > 0 ? 0.8 * memory.SecondsPerVertex + 0.2 * perVertex : perVertex;
    }
    return drawn;
}

} // namespace dov
