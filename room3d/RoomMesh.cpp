#include "RoomMesh.h"

#include <cstdint>
#include <numeric>

namespace dov {

void MeshBuffer::Upload(const MeshData& mesh, bool culled) {
    if (!buffer_.isCreated())
        buffer_.create();
    buffer_.setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer_.bind();
    buffer_.allocate(mesh.Vertices.data(), int(mesh.Vertices.size() * sizeof(MeshVertex)));
    buffer_.release();
    // Every vertex's own index, so that a range of vertices is drawn by its indices too.
    std::vector<GLuint> identity(mesh.Vertices.size());
    std::iota(identity.begin(), identity.end(), GLuint(0));
    if (!indexBuffer_.isCreated())
        indexBuffer_.create();
    indexBuffer_.setUsagePattern(QOpenGLBuffer::StaticDraw);
    indexBuffer_.bind();
    indexBuffer_.allocate(identity.data(), int(identity.size() * sizeof(GLuint)));
    indexBuffer_.release();
    runs_ = mesh.Runs;
    bounds_ = mesh.Bounds;
    clusters_ = mesh.Clusters;
    partCluster_ = mesh.PartCluster;
    faces_ = culled ? BuildMeshFaces(mesh) : MeshFaces{};
    partVertices_.assign(bounds_.size(), 0);
    runFace_.clear();
    int faces = 0;
    for (const MeshRun& run : runs_) {
        partVertices_[std::size_t(run.Part)] += run.Count;
        runFace_.push_back(faces);
        faces += run.Count / (run.Mode == GL_QUADS ? 4 : 3);
    }
}

void MeshBuffer::Release() {
    buffer_.destroy();
    indexBuffer_.destroy();
    runs_.clear();
    bounds_.clear();
    clusters_.clear();
    partCluster_.clear();
    faces_ = MeshFaces{};
    partVertices_.clear();
    runFace_.clear();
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

// Every draw goes by indices, one call per run of one texture and type: the graphics card may round a
// face's depths differently when it is drawn from a range of vertices than from their indices, and
// where two faces lie at equal depth that would change which one shows with the rooms left out.
int MeshBuffer::DrawRanges(GLenum mode) const {
    if (ranges_.size() == 1) {
        indexBuffer_.bind();
        // With an index buffer bound the pointer is an offset into it.
        glDrawElements(mode, ranges_[0].second, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::uintptr_t(ranges_[0].first) * sizeof(GLuint)));
        indexBuffer_.release();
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
