#include "RoomMesh.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dov {

MeshFaces BuildMeshFaces(const MeshData& mesh) {
    struct Face {
        int Part, First, Count;
    };
    std::vector<Face> faces;
    for (const MeshRun& run : mesh.Runs) {
        const int size = run.Mode == GL_QUADS ? 4 : 3;
        for (int k = 0; k + size <= run.Count; k += size)
            faces.push_back({run.Part, run.First + k, size});
    }
    // Part by part, the largest faces first: they cover most, and what lies behind them is then passed over
    // quickly.
    auto area = [&](const Face& face) {
        const MeshVertex* v = &mesh.Vertices[std::size_t(face.First)];
        double sum = 0;
        for (int k = 1; k + 1 < face.Count; ++k) {
            const double ax = v[k].x - v[0].x, ay = v[k].y - v[0].y, az = v[k].z - v[0].z;
            const double bx = v[k + 1].x - v[0].x, by = v[k + 1].y - v[0].y, bz = v[k + 1].z - v[0].z;
            const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
            sum += std::sqrt(cx * cx + cy * cy + cz * cz);
        }
        return sum;
    };
    std::vector<std::pair<int, double>> order;
    for (std::size_t i = 0; i < faces.size(); ++i)
        order.push_back({int(i), area(faces[i])});
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const int pa = faces[std::size_t(a.first)].Part, pb = faces[std::size_t(b.first)].Part;
        return pa != pb ? pa < pb : a.second > b.second;
    });
    std::vector<Face> sorted;
    for (const auto& [index, size] : order)
        sorted.push_back(faces[std::size_t(index)]);
    faces.swap(sorted);
    MeshFaces out;
    out.PartStart.assign(mesh.Bounds.size() + 1, 0);
    for (const Face& face : faces) {
        out.FaceStart.push_back(int(out.Corners.size()));
        for (int k = 0; k < face.Count; ++k) {
            const MeshVertex& v = mesh.Vertices[std::size_t(face.First + k)];
            out.Corners.push_back({v.x, v.y, v.z});
        }
        ++out.PartStart[std::size_t(face.Part) + 1];
    }
    out.FaceStart.push_back(int(out.Corners.size()));
    for (std::size_t p = 1; p < out.PartStart.size(); ++p)
        out.PartStart[p] += out.PartStart[p - 1];
    out.Partner.assign(out.Corners.size(), -1);

    // Edges of one part, each as (from, to, corner); an edge meets its partner running the other way.
    using Point = std::array<GLfloat, 3>;
    struct Edge {
        Point From, To;
        int Corner, Face;
    };
    std::vector<Edge> edges;
    for (std::size_t part = 0; part + 1 < out.PartStart.size(); ++part) {
        edges.clear();
        for (int f = out.PartStart[part]; f < out.PartStart[part + 1]; ++f) {
            const int first = out.FaceStart[std::size_t(f)],
                      count = out.FaceStart[std::size_t(f) + 1] - first;
            for (int k = 0; k < count; ++k)
                edges.push_back({out.Corners[std::size_t(first + k)],
                                 out.Corners[std::size_t(first + (k + 1) % count)], first + k, f});
        }
        // Sorted by the edge without its direction, so that both runnings of one edge come together.
        auto key = [](const Edge& e) { return std::minmax(e.From, e.To); };
        std::sort(edges.begin(), edges.end(), [&](const Edge& a, const Edge& b) { return key(a) < key(b); });
        for (std::size_t i = 0; i < edges.size();) {
            std::size_t j = i + 1;
            while (j < edges.size() && key(edges[j]) == key(edges[i]))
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
    return out;
}

void MeshBuffer::Upload(const MeshData& mesh) {
    if (!buffer_.isCreated())
        buffer_.create();
    buffer_.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer_.bind();
    buffer_.allocate(mesh.Vertices.data(), int(mesh.Vertices.size() * sizeof(MeshVertex)));
    buffer_.release();
    runs_ = mesh.Runs;
    bounds_ = mesh.Bounds;
    clusters_ = mesh.Clusters;
    partCluster_ = mesh.PartCluster;
    faces_ = BuildMeshFaces(mesh);
    partVertices_.assign(bounds_.size(), 0);
    for (const MeshRun& run : runs_)
        partVertices_[std::size_t(run.Part)] += run.Count;
}

void MeshBuffer::Release() {
    buffer_.destroy();
    runs_.clear();
    bounds_.clear();
    clusters_.clear();
    partCluster_.clear();
    faces_ = MeshFaces{};
    partVertices_.clear();
}

void MeshBuffer::BindArrays() const {
    buffer_.bind();
    // With a buffer bound the pointer is an offset into it.
    glInterleavedArrays(GL_T2F_C4UB_V3F, 0, nullptr);
    if (!lit_)
        glDisableClientState(GL_COLOR_ARRAY);
}

void MeshBuffer::UnbindArrays() const {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // A colour array leaves the current colour undefined: back to white, as the faces are drawn unlit.
    glColor3f(1, 1, 1);
    buffer_.release();
}

} // namespace dov

namespace dov {

int MeshBuffer::DrawRanges(GLenum mode) const {
    if (ranges_.size() == 1) {
        glDrawArrays(mode, ranges_[0].first, ranges_[0].second);
        return ranges_[0].second;
    }
    indices_.clear();
    for (const auto& [first, count] : ranges_)
        for (GLsizei k = 0; k < count; ++k)
            indices_.push_back(GLuint(first + k));
    // No element buffer is bound: the indices are read from memory.
    glDrawElements(mode, GLsizei(indices_.size()), GL_UNSIGNED_INT, indices_.data());
    return int(indices_.size());
}

} // namespace dov
