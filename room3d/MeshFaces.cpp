// The faces of a mesh as the culling sees them, built once with the mesh.
#include "RoomMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace dov {

namespace {

using Point = std::array<GLfloat, 3>;

struct Face {
    int Part, First, Count;
    int Ordinal; // its place among the mesh's faces in the buffer's order
};

double AreaOf(const MeshData& mesh, const Face& face) {
    const MeshVertex* v = &mesh.Vertices[std::size_t(face.First)];
    double sum = 0;
    for (int k = 1; k + 1 < face.Count; ++k) {
        const double ax = v[k].x - v[0].x, ay = v[k].y - v[0].y, az = v[k].z - v[0].z;
        const double bx = v[k + 1].x - v[0].x, by = v[k + 1].y - v[0].y, bz = v[k + 1].z - v[0].z;
        const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
        sum += std::sqrt(cx * cx + cy * cy + cz * cz);
    }
    return sum;
}

// The faces of the runs, part by part, the largest first: they cover most, and what lies behind them is
// then passed over quickly. Faces of one size keep the order of the runs.
std::vector<Face> FacesInOrder(const MeshData& mesh) {
    std::vector<int> start(mesh.Bounds.size() + 1, 0);
    for (const MeshRun& run : mesh.Runs)
        start[std::size_t(run.Part) + 1] += run.Count / (run.Mode == GL_QUADS ? 4 : 3);
    for (std::size_t p = 1; p < start.size(); ++p)
        start[p] += start[p - 1];
    std::vector<std::pair<double, Face>> faces(std::size_t(start.back()));
    std::vector<int> next(start.begin(), start.end() - 1);
    int ordinal = 0;
    for (const MeshRun& run : mesh.Runs) {
        const int size = run.Mode == GL_QUADS ? 4 : 3;
        for (int k = 0; k + size <= run.Count; k += size) {
            const Face face{run.Part, run.First + k, size, ordinal++};
            faces[std::size_t(next[std::size_t(run.Part)]++)] = {-AreaOf(mesh, face), face};
        }
    }
    for (std::size_t p = 0; p + 1 < start.size(); ++p)
        std::stable_sort(faces.begin() + start[p], faces.begin() + start[p + 1],
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Face> ordered;
    ordered.reserve(faces.size());
    for (const auto& [area, face] : faces)
        ordered.push_back(face);
    return ordered;
}

// Marks the faces of one part that share an edge running the other way as partners.
void FindPartners(MeshFaces& out, int firstFace, int lastFace) {
    struct Edge {
        uint64_t Key; // the two points, the smaller first: both runnings of an edge have one key
        int From, To, Corner, Face;
    };
    std::vector<Edge> edges;
    for (int f = firstFace; f < lastFace; ++f) {
        const int first = out.FaceStart[std::size_t(f)], count = out.FaceStart[std::size_t(f) + 1] - first;
        for (int k = 0; k < count; ++k) {
            const int from = out.Corners[std::size_t(first + k)];
            const int to = out.Corners[std::size_t(first + (k + 1) % count)];
            const auto [low, high] = std::minmax(from, to);
            edges.push_back({(uint64_t(uint32_t(low)) << 32) | uint32_t(high), from, to, first + k, f});
        }
    }
    // Sorted by the edge without its direction, so that both runnings of one edge come together.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.Key < b.Key; });
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i + 1;
        while (j < edges.size() && edges[j].Key == edges[i].Key)
            ++j;
        const Edge& a = edges[i];
        const Edge& b = edges[i + 1 < j ? i + 1 : i];
        if (j - i == 2 && a.From == b.To && a.To == b.From && a.From != a.To) {
            out.Partner[std::size_t(a.Corner)] = b.Face;
            out.Partner[std::size_t(b.Corner)] = a.Face;
        }
        i = j;
    }
}

// Where a corner of some faces lies inside the edge of another (a T-junction), no single face shares
// that edge, yet the faces along it share it between them: the edge's partner is then the first of them,
// when they lie in one plane turned the same way (so that they are drawn alike from everywhere), and each
// of them has the long edge's face as partner. Works on whole-number positions, exactly.
void FindSplitPartners(MeshFaces& out, int firstFace, int lastFace) {
    using Wide = __int128;
    struct Piece {
        std::array<int64_t, 6> Line; // direction (reduced, first non-zero part positive) and moment
        bool Forward;                // runs along the direction
        int64_t Low, High;           // its ends along the line
        int Corner, Face;
    };
    auto whole = [](GLfloat v) { return std::nearbyint(v) == v && std::abs(v) < 1e9f; };
    std::vector<std::array<int64_t, 3>> normals(std::size_t(lastFace - firstFace));
    std::vector<Piece> pieces;
    for (int f = firstFace; f < lastFace; ++f) {
        const int first = out.FaceStart[std::size_t(f)], count = out.FaceStart[std::size_t(f) + 1] - first;
        auto point = [&](int k) {
            return out.Points[std::size_t(out.Corners[std::size_t(first + k % count)])];
        };
        bool allWhole = true;
        for (int k = 0; k < count; ++k)
            for (GLfloat v : point(k))
                allWhole = allWhole && whole(v);
        if (!allWhole)
            continue;
        const auto p0 = point(0), p1 = point(1), p2 = point(2);
        const int64_t ax = int64_t(p1[0] - p0[0]), ay = int64_t(p1[1] - p0[1]), az = int64_t(p1[2] - p0[2]);
        const int64_t bx = int64_t(p2[0] - p0[0]), by = int64_t(p2[1] - p0[1]), bz = int64_t(p2[2] - p0[2]);
        normals[std::size_t(f - firstFace)] = {ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
        for (int k = 0; k < count; ++k) {
            if (out.Partner[std::size_t(first + k)] >= 0)
                continue;
            const auto p = point(k), q = point(k + 1);
            std::array<int64_t, 3> d = {int64_t(q[0] - p[0]), int64_t(q[1] - p[1]), int64_t(q[2] - p[2])};
            const int64_t g = std::gcd(std::gcd(std::abs(d[0]), std::abs(d[1])), std::abs(d[2]));
            if (g == 0)
                continue;
            for (int64_t& c : d)
                c /= g;
            const int64_t lead = d[0] != 0 ? d[0] : d[1] != 0 ? d[1] : d[2];
            const bool forward = lead > 0;
            if (!forward)
                for (int64_t& c : d)
                    c = -c;
            const std::array<int64_t, 3> at = {int64_t(p[0]), int64_t(p[1]), int64_t(p[2])};
            const std::array<int64_t, 3> moment = {at[1] * d[2] - at[2] * d[1], at[2] * d[0] - at[0] * d[2],
                                                   at[0] * d[1] - at[1] * d[0]};
            const int64_t from = at[0] * d[0] + at[1] * d[1] + at[2] * d[2];
            const int64_t to = int64_t(q[0]) * d[0] + int64_t(q[1]) * d[1] + int64_t(q[2]) * d[2];
            pieces.push_back({{d[0], d[1], d[2], moment[0], moment[1], moment[2]},
                              forward,
                              std::min(from, to),
                              std::max(from, to),
                              first + k,
                              f});
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return std::tie(a.Line, a.Forward, a.Low) < std::tie(b.Line, b.Forward, b.Low);
    });
    auto alike = [&](int f, int g) {
        const auto& n = normals[std::size_t(f - firstFace)];
        const auto& m = normals[std::size_t(g - firstFace)];
        const Wide cx = Wide(n[1]) * m[2] - Wide(n[2]) * m[1], cy = Wide(n[2]) * m[0] - Wide(n[0]) * m[2],
                   cz = Wide(n[0]) * m[1] - Wide(n[1]) * m[0];
        return cx == 0 && cy == 0 && cz == 0 && Wide(n[0]) * m[0] + Wide(n[1]) * m[1] + Wide(n[2]) * m[2] > 0;
    };
    for (std::size_t i = 0; i < pieces.size();) {
        std::size_t j = i;
        while (j < pieces.size() && pieces[j].Line == pieces[i].Line)
            ++j;
        // Within one line: the pieces running backwards, then forwards, each by their low end.
        const auto split =
            std::partition_point(pieces.begin() + std::ptrdiff_t(i), pieces.begin() + std::ptrdiff_t(j),
                                 [](const Piece& p) { return !p.Forward; });
        const std::vector<Piece> backward(pieces.begin() + std::ptrdiff_t(i), split);
        const std::vector<Piece> forward(split, pieces.begin() + std::ptrdiff_t(j));
        for (const auto& [longs, shorts] : {std::pair{&forward, &backward}, std::pair{&backward, &forward}})
            for (const Piece& edge : *longs) {
                auto k = std::lower_bound(shorts->begin(), shorts->end(), edge.Low,
                                          [](const Piece& p, int64_t low) { return p.Low < low; });
                // The pieces from the edge's low end on, each starting where the last ended.
                auto end = k;
                int64_t reached = edge.Low;
                while (end != shorts->end() && end->Low == reached && end->High <= edge.High &&
                       alike(end->Face, k->Face)) {
                    reached = end->High;
                    ++end;
                }
                if (reached != edge.High || end - k < 2)
                    continue;
                out.Partner[std::size_t(edge.Corner)] = k->Face;
                for (auto piece = k; piece != end; ++piece)
                    if (out.Partner[std::size_t(piece->Corner)] < 0)
                        out.Partner[std::size_t(piece->Corner)] = edge.Face;
            }
        i = j;
    }
}

} // namespace

MeshFaces BuildMeshFaces(const MeshData& mesh) {
    const std::vector<Face> faces = FacesInOrder(mesh);
    const std::size_t parts = mesh.Bounds.size();
    MeshFaces out;
    out.PartStart.assign(parts + 1, 0);
    out.PointStart.assign(parts + 1, 0);
    std::vector<Point> positions;
    std::size_t next = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t first = next;
        positions.clear();
        for (; next < faces.size() && std::size_t(faces[next].Part) == part; ++next)
            for (int k = 0; k < faces[next].Count; ++k) {
                const MeshVertex& v = mesh.Vertices[std::size_t(faces[next].First + k)];
                positions.push_back({v.x, v.y, v.z});
            }
        // Each position once: the corners of the part's faces name their point.
        std::vector<int> byPosition(positions.size());
        for (std::size_t i = 0; i < byPosition.size(); ++i)
            byPosition[i] = int(i);
        std::sort(byPosition.begin(), byPosition.end(),
                  [&](int a, int b) { return positions[std::size_t(a)] < positions[std::size_t(b)]; });
        std::vector<int> pointOf(positions.size());
        for (std::size_t i = 0; i < byPosition.size(); ++i) {
            const std::size_t at = std::size_t(byPosition[i]);
            if (i == 0 || positions[at] != out.Points.back())
                out.Points.push_back(positions[at]);
            pointOf[at] = int(out.Points.size()) - 1;
        }
        std::size_t corner = 0;
        for (std::size_t f = first; f < next; ++f) {
            out.FaceStart.push_back(int(out.Corners.size()));
            out.Ordinal.push_back(faces[f].Ordinal);
            for (int k = 0; k < faces[f].Count; ++k, ++corner)
                out.Corners.push_back(pointOf[corner]);
        }
        out.PartStart[part + 1] = int(out.FaceStart.size());
        out.PointStart[part + 1] = int(out.Points.size());
    }
    out.FaceStart.push_back(int(out.Corners.size()));
    out.Partner.assign(out.Corners.size(), -1);
    for (std::size_t part = 0; part < parts; ++part) {
        FindPartners(out, out.PartStart[part], out.PartStart[part + 1]);
        FindSplitPartners(out, out.PartStart[part], out.PartStart[part + 1]);
    }
    return out;
}

} // namespace dov
