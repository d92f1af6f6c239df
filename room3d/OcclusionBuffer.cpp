#include "OcclusionBuffer.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <limits>

namespace dov {

namespace {

constexpr int kSide = 8; // pixels on a block's side
constexpr uint64_t kAll = ~uint64_t(0);
// A face is put in only where it lies at least this much nearer (in 1 / w) than what covers its blocks.
constexpr double kWorthNearer = 1.0 / 1.1;
constexpr float kNothing = std::numeric_limits<float>::infinity();

// The distance in pixels by which a face's edge may lie elsewhere on the graphics card, which works in
// single precision: a base share of a pixel, growing near the camera, where a small error in a position
// moves its pixel most.
double EdgeMargin(double nearest, int size) {
    return 0.25 + 0.05 * size * nearest;
}

// The bits of the pixels in columns c0..c1 and rows r0..r1 of a block (bit r * 8 + c).
uint64_t RectBits(int c0, int c1, int r0, int r1) {
    const uint64_t row = ((uint64_t(2) << (c1 - c0)) - 1) << c0;
    uint64_t bits = 0;
    for (int r = r0; r <= r1; ++r)
        bits |= row << (kSide * r);
    return bits;
}

// The pixel centres x + 0.5 from lo to hi: the first and last x, clamped to 0..size-1.
std::pair<int, int> Centres(double lo, double hi, int size) {
    const int first = std::max(0, int(std::ceil(std::max(lo - 0.5, -1.0))));
    const int last = std::min(size - 1, int(std::floor(std::min(hi - 0.5, double(size)))));
    return {first, last};
}

// An edge as a line on screen: inside where A x + B y + C >= T.
struct EdgeLine {
    double A, B, C, T;
};

// The pixels of the block whose first centre is (ox, oy) that lie inside the edge. The edge's value
// is worked out once at the first centre in double precision; across the block it changes by less than
// the block's size times the edge's slope, which single precision carries far more finely than the
// edge's margin.
uint64_t EdgeMask(const EdgeLine& e, double ox, double oy) {
    const float start = float(e.A * ox + e.B * oy + e.C - e.T);
    const float a = float(e.A), b = float(e.B);
#if defined(__SSE2__)
    const __m128 left = _mm_add_ps(_mm_set1_ps(start), _mm_mul_ps(_mm_set1_ps(a), _mm_set_ps(3, 2, 1, 0)));
    const __m128 right = _mm_add_ps(left, _mm_set1_ps(4 * a));
    const __m128 zero = _mm_setzero_ps();
    uint64_t mask = 0;
    for (int r = 0; r < kSide; ++r) {
        const __m128 down = _mm_set1_ps(b * float(r));
        const int low = _mm_movemask_ps(_mm_cmpge_ps(_mm_add_ps(left, down), zero));
        const int high = _mm_movemask_ps(_mm_cmpge_ps(_mm_add_ps(right, down), zero));
        mask |= uint64_t(low | (high << 4)) << (kSide * r);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (start + a * float(c) + b * float(r) >= 0)
                mask |= uint64_t(1) << (kSide * r + c);
    return mask;
#endif
}

constexpr double kLast = kSide - 1;

// The edges of a convex face as lines inside which its pixels lie, each moved outwards by out pixels
// (inwards where out is negative), and where size is given by the margin of its nearer end besides;
// where shared[k] is given and true, the edge from corner k instead lies a hair outwards, for its
// neighbour takes what the face leaves there.
int FaceEdges(const ScreenFace& face, double out, const bool* shared,
              std::array<EdgeLine, ScreenFace::kMost>& edges, int size = 0) {
    const int n = face.Count;
    const double s = face.Area > 0 ? 1 : -1;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = std::size_t(i), q = std::size_t((i + 1) % n);
        const double dx = face.X[q] - face.X[p], dy = face.Y[q] - face.Y[p];
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length < 1e-9)
            continue;
        const int own = face.Edge[p];
        const bool joined = shared && own >= 0 && shared[own];
        EdgeLine& e = edges[std::size_t(count++)];
        e.A = -dy * s;
        e.B = dx * s;
        e.C = -(e.A * face.X[p] + e.B * face.Y[p]);
        const double margin = size > 0 ? EdgeMargin(std::max(face.Near[p], face.Near[q]), size) : 0;
        e.T = (joined ? -0.01 : -out - margin) * length;
    }
    return count;
}

// The pixels of the block whose first centre is (ox, oy) inside every edge.
uint64_t BlockMask(const std::array<EdgeLine, ScreenFace::kMost>& edges, int count, double ox, double oy) {
    uint64_t mask = kAll;
    for (int k = 0; k < count && mask != 0; ++k) {
        const EdgeLine& e = edges[std::size_t(k)];
        const double low =
            e.A * ox + e.B * oy + e.C + std::min(0.0, kLast * e.A) + std::min(0.0, kLast * e.B);
        if (low < e.T)
            mask &= EdgeMask(e, ox, oy);
    }
    return mask;
}

// Where a face lies against the plane of another: 1 when no corner lies nearer than the plane and one
// lies beyond it by more than tie (in 1 / w), 2 when every corner lies in it or within tie beyond it, 0
// when a corner lies nearer.
int SideOf(const ScreenFace& face, const ScreenPlane& plane, double tie) {
    bool beyond = false;
    for (int k = 0; k < face.Count; ++k) {
        const std::size_t i = std::size_t(k);
        const double there = plane.At(face.X[i], face.Y[i]);
        const double tolerance = 1e-9 * std::max(std::abs(there), std::abs(face.Near[i]));
        if (face.Near[i] > there + tolerance)
            return 0;
        beyond = beyond || face.Near[i] < there - std::max(tolerance, tie);
    }
    return beyond ? 1 : 2;
}

} // namespace

double DepthMargin::Nearer(double near) const {
    const double depth = 1 / near;
    const double margined = depth - Units - PerDepth * depth;
    return margined > 0 ? 1 / margined : kNothing;
}

bool FitPlane(const ScreenFace& face, ScreenPlane& plane) {
    const int n = face.Count;
    if (n < 3)
        return false;
    const auto& X = face.X;
    const auto& Y = face.Y;
    const auto& N = face.Near;
    auto at = [n](int i) { return std::size_t((i + n) % n); };
    // From the fan triangle of the largest area.
    int best = 1;
    double bestArea = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const double area =
            std::abs((X[at(i)] - X[0]) * (Y[at(i + 1)] - Y[0]) - (X[at(i + 1)] - X[0]) * (Y[at(i)] - Y[0]));
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (bestArea < 1e-6)
        return false;
    const std::size_t i1 = at(best), i2 = at(best + 1);
    const double x1 = X[i1] - X[0], y1 = Y[i1] - Y[0], n1 = N[i1] - N[0];
    const double x2 = X[i2] - X[0], y2 = Y[i2] - Y[0], n2 = N[i2] - N[0];
    const double det = x1 * y2 - x2 * y1;
    plane.A = (n1 * y2 - n2 * y1) / det;
    plane.B = (x1 * n2 - x2 * n1) / det;
    plane.C = N[0] - plane.A * X[0] - plane.B * Y[0];
    // A face that is not flat is drawn in two halves whose depths the plane does not give.
    for (int i = 0; i < n; ++i)
        if (std::abs(plane.At(X[at(i)], Y[at(i)]) - N[at(i)]) > 1e-4 * N[at(i)])
            return false;
    return true;
}

void OcclusionBuffer::Reset(int width, int height, double tie) {
    tie_ = std::max(0.0, tie);
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kSide - 1) / kSide;
    rows_ = (height_ + kSide - 1) / kSide;
    const std::size_t count = std::size_t(columns_) * std::size_t(rows_);
    if (outside_.size() != count || blocks_.size() != count) {
        outside_.assign(count, 0);
        for (int by = 0; by < rows_; ++by)
            for (int bx = 0; bx < columns_; ++bx) {
                const int c1 = std::min(kSide, width_ - bx * kSide),
                          r1 = std::min(kSide, height_ - by * kSide);
                outside_[std::size_t(by * columns_ + bx)] = ~RectBits(0, c1 - 1, 0, r1 - 1);
            }
        blocks_.resize(count);
    }
    for (std::size_t i = 0; i < count; ++i)
        blocks_[i] = Block{outside_[i], kNothing, 0, 0, {}, {}};
    planes_.clear();
    limit_ = {0, double(width_), 0, double(height_)};
}

void FitFacePlane(ScreenFace& face) {
    face.Flat = std::abs(face.Area) >= 0.01 && FitPlane(face, face.Plane);
}

bool OcclusionBuffer::Project(const ClipPoint* corners, int count, ScreenFace& face, bool withPlane) const {
    face.Count = 0;
    face.Flat = false;
    auto emit = [&](const ClipPoint& p, int edge) {
        if (face.Count >= ScreenFace::kMost || p.w <= 1e-9)
            return;
        const std::size_t k = std::size_t(face.Count++);
        face.X[k] = (p.x / p.w + 1) * 0.5 * width_;
        face.Y[k] = (p.y / p.w + 1) * 0.5 * height_;
        face.Near[k] = 1 / p.w;
        face.Edge[k] = edge;
    };
    // The near plane keeps z + w >= 0; where it cuts, the new edge lies along it.
    for (int i = 0; i < count; ++i) {
        const ClipPoint& p = corners[i];
        const ClipPoint& q = corners[(i + 1) % count];
        const double dp = p.z + p.w, dq = q.z + q.w;
        if (dp >= 0)
            emit(p, i);
        if ((dp >= 0) != (dq >= 0)) {
            const double t = dp / (dp - dq);
            const ClipPoint cut{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z),
                                p.w + t * (q.w - p.w)};
            emit(cut, dp >= 0 ? -1 : i);
        }
    }
    if (face.Count < 3)
        return false;
    double twice = 0;
    for (int i = 0; i < face.Count; ++i) {
        const int j = (i + 1) % face.Count;
        twice +=
            face.X[std::size_t(i)] * face.Y[std::size_t(j)] - face.X[std::size_t(j)] * face.Y[std::size_t(i)];
    }
    face.Area = twice / 2;
    if (withPlane)
        FitFacePlane(face);
    return true;
}

void OcclusionBuffer::Add(const ScreenFace& face, const bool* shared) {
    const int n = face.Count;
    if (n < 3 || std::abs(face.Area) < 0.01 || blocks_.empty())
        return;
    const double s = face.Area > 0 ? 1 : -1;
    const auto& X = face.X;
    const auto& Y = face.Y;
    const auto& N = face.Near;
    auto at = [n](int i) { return std::size_t((i + n) % n); };
    double nearest = 0, farthest = kNothing;
    double minX = X[0], maxX = X[0], minY = Y[0], maxY = Y[0];
    for (int i = 0; i < n; ++i) {
        nearest = std::max(nearest, N[at(i)]);
        farthest = std::min(farthest, N[at(i)]);
        minX = std::min(minX, X[at(i)]);
        maxX = std::max(maxX, X[at(i)]);
        minY = std::min(minY, Y[at(i)]);
        maxY = std::max(maxY, Y[at(i)]);
    }
    // Nothing to do outside the area asked about.
    const auto [px0, px1] = Centres(std::max(minX, limit_.X0 - 1), std::min(maxX, limit_.X1 + 1), width_);
    const auto [py0, py1] = Centres(std::max(minY, limit_.Y0 - 1), std::min(maxY, limit_.Y1 + 1), height_);
    if (px0 > px1 || py0 > py1)
        return;
    // A face that lies hardly nearer than what already covers every block it touches adds too little to
    // be worth its pixels.
    bool worth = false;
    for (int by = py0 / kSide; by <= py1 / kSide && !worth; ++by)
        for (int bx = px0 / kSide; bx <= px1 / kSide && !worth; ++bx)
            worth = !(blocks_[std::size_t(by * columns_ + bx)].Settled >= kWorthNearer * farthest);
    if (!worth)
        return;
    // Convex on screen: every corner turns the same way.
    for (int i = 0; i < n; ++i) {
        const double ax = X[at(i + 1)] - X[at(i)], ay = Y[at(i + 1)] - Y[at(i)];
        const double bx = X[at(i + 2)] - X[at(i + 1)], by = Y[at(i + 2)] - Y[at(i + 1)];
        if (s * (ax * by - ay * bx) < -1e-9 * (std::abs(ax * by) + std::abs(ay * bx)))
            return;
    }
    if (!face.Flat)
        return;
    const ScreenPlane& plane = face.Plane;
    const double a = plane.A, b = plane.B;
    std::array<EdgeLine, ScreenFace::kMost> edges{};
    const int edgeCount = FaceEdges(face, -EdgeMargin(nearest, std::max(width_, height_)), shared, edges);
    const int planeIndex = int(planes_.size());
    planes_.push_back(plane);
    const int bx0 = px0 / kSide, bx1 = px1 / kSide;
    for (int by = py0 / kSide; by <= py1 / kSide; ++by) {
        const double oy = by * kSide + 0.5;
        // Along the row of blocks each edge's value grows by 8 A a block: the blocks wholly inside it and
        // those it does not wholly leave out form runs.
        int fullLo = bx0, fullHi = bx1, anyLo = bx0, anyHi = bx1;
        for (int k = 0; k < edgeCount; ++k) {
            const EdgeLine& e = edges[std::size_t(k)];
            const double base = e.A * 0.5 + e.B * oy + e.C;
            const double low = std::min(0.0, kLast * e.A) + std::min(0.0, kLast * e.B);
            const double high = std::max(0.0, kLast * e.A) + std::max(0.0, kLast * e.B);
            if (e.A == 0) {
                if (base + low < e.T)
                    fullHi = bx0 - 1;
                if (base + high < e.T)
                    anyHi = bx0 - 1;
                continue;
            }
            const double fullAt = (e.T - base - low) / (kSide * e.A),
                         anyAt = (e.T - base - high) / (kSide * e.A);
            auto clampInt = [](double v) { return int(std::clamp(v, -1e6, 1e6)); };
            if (e.A > 0) {
                fullLo = std::max(fullLo, clampInt(std::ceil(fullAt + 1e-9)));
                anyLo = std::max(anyLo, clampInt(std::floor(anyAt)));
            } else {
                fullHi = std::min(fullHi, clampInt(std::floor(fullAt - 1e-9)));
                anyHi = std::min(anyHi, clampInt(std::ceil(anyAt)));
            }
        }
        for (int bx = anyLo; bx <= anyHi; ++bx) {
            const double ox = bx * kSide + 0.5;
            Block& block = blocks_[std::size_t(by * columns_ + bx)];
            // The least 1 / w of the plane over the block's pixel centres, and never below the face's own.
            const double corner = plane.At(a >= 0 ? ox : ox + kLast, b >= 0 ? oy : oy + kLast);
            const float near = float(std::max(corner, farthest));
            if (!(near > block.Settled))
                continue;
            const uint64_t mask = (bx < fullLo || bx > fullHi) ? BlockMask(edges, edgeCount, ox, oy) : kAll;
            if (mask != 0)
                AddToBlock(block, mask, near, planeIndex);
        }
    }
}

void OcclusionBuffer::AddToBlock(Block& block, uint64_t mask, float near, int plane) {
    const std::size_t index = std::size_t(&block - blocks_.data());
    if (block.Covers < kCovers) {
        block.CoverMask[std::size_t(block.Covers)] = mask;
        block.CoverPlane[std::size_t(block.Covers++)] = plane;
    }
    if (mask == kAll) {
        block.Settled = near;
        // What was gathered stays while it lies nearer still.
        if (block.MaskNear > block.Settled)
            return;
    } else {
        block.Mask |= mask;
        block.MaskNear = std::min(block.MaskNear, near);
        if (block.Mask != kAll)
            return;
        block.Settled = std::max(block.Settled, block.MaskNear);
    }
    block.Mask = outside_[index];
    block.MaskNear = kNothing;
}

ScreenArea ScreenArea::Joined(const ScreenArea& other) const {
    if (Empty())
        return other;
    if (other.Empty())
        return *this;
    return {std::min(X0, other.X0), std::max(X1, other.X1), std::min(Y0, other.Y0), std::max(Y1, other.Y1)};
}

ScreenArea OcclusionBuffer::Outline(const std::array<ClipPoint, 8>& corners) const {
    ScreenArea area{kNothing, -kNothing, kNothing, -kNothing};
    for (const ClipPoint& p : corners) {
        if (p.w <= 1e-9 || p.z + p.w < 0)
            return {0, double(width_), 0, double(height_)};
        const double x = (p.x / p.w + 1) * 0.5 * width_, y = (p.y / p.w + 1) * 0.5 * height_;
        area = {std::min(area.X0, x), std::max(area.X1, x), std::min(area.Y0, y), std::max(area.Y1, y)};
    }
    return area;
}

bool OcclusionBuffer::MayShow(const std::array<ClipPoint, 8>& corners) const {
    double nearest = 0;
    for (const ClipPoint& p : corners) {
        if (p.w <= 1e-9 || p.z + p.w < 0)
            return true;
        nearest = std::max(nearest, 1 / p.w);
    }
    const ScreenArea area = Outline(corners);
    return MayShowArea(area.X0, area.X1, area.Y0, area.Y1, nearest);
}

bool OcclusionBuffer::MayShow(const ScreenFace& face, const DepthMargin& margin, bool planes) const {
    if (face.Count < 1)
        return false;
    const auto count = std::ptrdiff_t(face.Count);
    const auto [minX, maxX] = std::minmax_element(face.X.begin(), face.X.begin() + count);
    const auto [minY, maxY] = std::minmax_element(face.Y.begin(), face.Y.begin() + count);
    const double faceNearest = *std::max_element(face.Near.begin(), face.Near.begin() + count);
    if (!MayShowArea(*minX, *maxX, *minY, *maxY, margin.Nearer(faceNearest)))
        return false;
    // A second look, block by block: the face's own depth over each block, then the planes of the faces
    // that cover the pixels it may reach. A face with no plane of its own (as good as edge-on) is taken
    // at its nearest corner throughout, and only depth counts.
    const bool flat = face.Flat;
    const ScreenPlane plane = flat ? face.Plane : ScreenPlane{0, 0, faceNearest};
    std::array<EdgeLine, ScreenFace::kMost> outer{}, core{};
    const int outerCount = FaceEdges(face, 0, nullptr, outer, std::max(width_, height_));
    const int coreCount = FaceEdges(face, 0, nullptr, core);
    const auto [px0, px1] = Centres(*minX - 1, *maxX + 1, width_);
    const auto [py0, py1] = Centres(*minY - 1, *maxY + 1, height_);
    for (int by = py0 / kSide; by <= py1 / kSide && px0 <= px1; ++by)
        for (int bx = px0 / kSide; bx <= px1 / kSide; ++bx) {
            const std::size_t index = std::size_t(by * columns_ + bx);
            const Block& block = blocks_[index];
            const double ox = bx * kSide + 0.5, oy = by * kSide + 0.5;
            const double most = plane.At(plane.A >= 0 ? ox + kLast : ox, plane.B >= 0 ? oy + kLast : oy);
            const double near = margin.Nearer(std::min(faceNearest, most));
            if (block.Settled > near)
                continue;
            const uint64_t reach = BlockMask(outer, outerCount, ox, oy) & ~outside_[index];
            if (reach == 0 || ((block.Mask & reach) == reach && block.MaskNear > near))
                continue;
            if (!planes || !flat ||
                MayShowPastCovers(block, face, reach, BlockMask(core, coreCount, ox, oy) & reach)) {
                return true;
            }
        }
    return false;
}

bool OcclusionBuffer::MayShowPastCovers(const Block& block, const ScreenFace& face, uint64_t outer,
                                        uint64_t core) const {
    uint64_t behind = 0, flush = 0;
    for (int i = 0; i < block.Covers; ++i) {
        const uint64_t mask = block.CoverMask[std::size_t(i)];
        if ((outer & mask) == 0)
            continue;
        const int side = SideOf(face, planes_[std::size_t(block.CoverPlane[std::size_t(i)])], tie_);
        if (side == 1)
            behind |= mask;
        else if (side == 2)
            flush |= mask;
    }
    // Where the face's pixel centres lie, something it lies behind must be drawn; where only rounding
    // could give it a pixel, a face in its plane drawn there is enough too.
    return (core & ~behind) != 0 || (outer & ~(behind | flush)) != 0;
}

bool OcclusionBuffer::MayShowArea(double x0, double x1, double y0, double y1, double nearest) const {
    if (blocks_.empty())
        return true;
    // A pixel beyond the outline is taken too, for rounding.
    const auto [px0, px1] = Centres(x0 - 1, x1 + 1, width_);
    const auto [py0, py1] = Centres(y0 - 1, y1 + 1, height_);
    for (int by = py0 / kSide; by <= py1 / kSide && px0 <= px1; ++by)
        for (int bx = px0 / kSide; bx <= px1 / kSide; ++bx) {
            const Block& block = blocks_[std::size_t(by * columns_ + bx)];
            if (block.Settled > nearest)
                continue;
            const uint64_t rect =
                RectBits(std::max(px0 - bx * kSide, 0), std::min(px1 - bx * kSide, kSide - 1),
                         std::max(py0 - by * kSide, 0), std::min(py1 - by * kSide, kSide - 1));
            if ((block.Mask & rect) == rect && block.MaskNear > nearest)
                continue;
            return true;
        }
    return false;
}

} // namespace dov
