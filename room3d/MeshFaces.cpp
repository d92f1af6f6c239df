// The faces of a mesh as the culling sees them, built once with the mesh.
#include "RoomMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dov {

namespace {

using Point = std::array<GLfloat, 3>;

struct Face {
    int Part, First, Count;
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
    for (const MeshRun& run : mesh.Runs) {
        const int size = run.Mode == GL_QUADS ? 4 : 3;
        for (int k = 0; k + size <= run.Count; k += size) {
            const Face face{run.Part, run.First + k, size};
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
            for (int k = 0; k < faces[f].Count; ++k, ++corner)
                out.Corners.push_back(pointOf[corner]);
        }
        out.PartStart[part + 1] = int(out.FaceStart.size());
        out.PointStart[part + 1] = int(out.Points.size());
    }
    out.FaceStart.push_back(int(out.Corners.size()));
    out.Partner.assign(out.Corners.size(), -1);
    for (std::size_t part = 0; part < parts; ++part)
        FindPartners(out, out.PartStart[part], out.PartStart[part + 1]);
    return out;
}

} // namespace dov
