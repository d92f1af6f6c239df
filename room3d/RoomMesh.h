#pragma once
// Faces drawn from a vertex buffer: the vertex layout, the runs of one texture and primitive type, and
// the buffer that holds them in the view's context.
#include "OGLheader.h"

#include <QOpenGLBuffer>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace dov {

// One corner of a face as the vertex arrays hold it: texture coordinates, the brightness of its vertex's
// Lighting value as a grey colour, then the position (the GL_T2F_C4UB_V3F layout).
struct MeshVertex {
    GLfloat s, t;
    GLubyte r, g, b, a;
    GLfloat x, y, z;
};

// Consecutive vertices of one texture number drawn with one primitive type, all from one part (room)
// of the mesh.
struct MeshRun {
    uint16_t Texture; // stored texture number of the faces
    GLenum Mode;      // GL_TRIANGLES or GL_QUADS
    GLint First;
    GLsizei Count;
    int Part = 0;    // the room the faces belong to: its place among the mesh's rooms, from 0
    int Cluster = 0; // the cluster of that room (MeshData::Clusters)
};

// The level position that a cluster's vertices are kept relative to: rooms whose origins lie in one
// square of the level share it. Positions relative to it stay small, so that single precision holds
// them exactly wherever in the level's range the rooms lie.
struct MeshOrigin {
    int64_t X = 0; // first horizontal level axis
    int64_t Z = 0; // second horizontal level axis
    bool operator<(const MeshOrigin& other) const { return X != other.X ? X < other.X : Z < other.Z; }
    bool operator==(const MeshOrigin& other) const = default;
};

// The box that holds the vertices of one part, in OpenGL coordinates.
struct MeshBounds {
    GLfloat Min[3];
    GLfloat Max[3];
};

// Faces ready for the vertex arrays, grouped into runs (cluster by cluster), and the bounds of each part.
// Positions and bounds are relative to the origin of the part's cluster.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<MeshRun> Runs;
    std::vector<MeshBounds> Bounds; // by part; a part without faces has an empty box (Min > Max)
    std::vector<MeshOrigin> Clusters;
    std::vector<int> PartCluster; // by part: its cluster
};

// The faces of a mesh as the culling sees them: the positions of their corners, each once per part, the
// faces part by part (the largest first), and which neighbour shares each edge.
struct MeshFaces {
    std::vector<std::array<GLfloat, 3>> Points; // part after part, each position once
    std::vector<int> PointStart; // part p has the points PointStart[p] .. PointStart[p + 1] - 1
    std::vector<int> Corners;    // face after face: the index of its point among Points
    std::vector<int> FaceStart;  // face f has the corners FaceStart[f] .. FaceStart[f + 1] - 1
    std::vector<int> PartStart;  // part p has the faces PartStart[p] .. PartStart[p + 1] - 1
    std::vector<int> Ordinal;    // by face: its place among the mesh's faces in the order the buffer has them
    // By corner: the face of the same part that has the edge from this corner to the next running the
    // other way (so that, both drawn alike, the two lie on either side of it on screen), or the first of
    // faces of one plane whose edges together run it the other way, or the face whose longer edge runs
    // this one's the other way; -1 for none or where more than two faces meet.
    std::vector<int> Partner;
};

MeshFaces BuildMeshFaces(const MeshData& mesh);

// The vertices of a mesh in a buffer of the current context, and its runs.
class MeshBuffer {
  public:
    // Replaces the buffer's contents with mesh (a context current); the faces the culling works on are
    // made only for a mesh that is culled (the whole level's).
    void Upload(const MeshData& mesh, bool culled);
    // Deletes the buffer (its context current).
    void Release();
    // Binds the buffer as the vertex and texture coordinate arrays; every run then binds the texture
    // that textureOf gives its texture number and draws. A bind that changes nothing is left out.
    template <typename TextureOf> void Draw(TextureOf textureOf) const {
        Draw(textureOf, [](int) { return true; });
    }
    // The same, leaving out the runs of the parts for which shown(part) is false. The vertices drawn
    // keep their order. The runs of one texture and type are drawn with one call: as one range when
    // they lie one after the other in the buffer, else through a list of their vertices' indices.
    // Returns the number of vertices drawn.
    template <typename TextureOf, typename Shown> int Draw(TextureOf textureOf, Shown shown) const {
        return Draw(textureOf, shown, [](int) {});
    }
    // The same, calling enter(cluster) before the first vertices of each cluster are drawn, so that the
    // camera can be set relative to its origin.
    template <typename TextureOf, typename Shown, typename Enter>
    int Draw(TextureOf textureOf, Shown shown, Enter enter) const {
        return Draw(textureOf, shown, enter, [](int) { return true; });
    }
    // The same, where shown(part) may also be kSomeFaces: then only the faces for which
    // faceShown(ordinal) is true are drawn, ordinal being the face's place among the mesh's faces in the
    // buffer's order.
    static constexpr int kSomeFaces = 2;
    template <typename TextureOf, typename Shown, typename Enter, typename FaceShown>
    int Draw(TextureOf textureOf, Shown shown, Enter enter, FaceShown faceShown) const {
        if (runs_.empty())
            return 0;
        BindArrays();
        GLuint bound = 0;
        bool anyBound = false;
        int drawn = 0;
        int entered = -1;
        for (std::size_t i = 0; i < runs_.size();) {
            const MeshRun& group = runs_[i];
            ranges_.clear();
            for (; i < runs_.size() && runs_[i].Texture == group.Texture && runs_[i].Mode == group.Mode &&
                   runs_[i].Cluster == group.Cluster;
                 ++i) {
                const MeshRun& run = runs_[i];
                const int how = int(shown(run.Part));
                if (how == 0)
                    continue;
                if (how != kSomeFaces) {
                    AddRange(run.First, run.Count);
                    continue;
                }
                const int size = run.Mode == GL_QUADS ? 4 : 3;
                for (int k = 0, ordinal = runFace_[i]; k + size <= run.Count; k += size, ++ordinal)
                    if (faceShown(ordinal))
                        AddRange(run.First + k, size);
            }
            if (ranges_.empty())
                continue;
            if (group.Cluster != entered) {
                enter(group.Cluster);
                entered = group.Cluster;
            }
            const GLuint name = textureOf(group.Texture);
            if (!anyBound || name != bound) {
                glBindTexture(GL_TEXTURE_2D, name);
                bound = name;
                anyBound = true;
            }
            drawn += DrawRanges(group.Mode);
        }
        UnbindArrays();
        return drawn;
    }
    const std::vector<MeshRun>& Runs() const { return runs_; }
    const std::vector<MeshBounds>& Bounds() const { return bounds_; }
    const std::vector<MeshOrigin>& Clusters() const { return clusters_; }
    const std::vector<int>& PartCluster() const { return partCluster_; }
    const MeshFaces& Faces() const { return faces_; }
    // By part: the vertices it draws.
    const std::vector<int>& PartVertices() const { return partVertices_; }
    // Whether the vertices' colours (their light) are sent; without, every face takes the current colour.
    void SetLit(bool lit) const { lit_ = lit; }

  private:
    void BindArrays() const;
    void UnbindArrays() const;
    // Adds vertices first .. first + count - 1 to ranges_, joining them to the last range where they follow
    // it.
    void AddRange(GLint first, GLsizei count) const {
        if (!ranges_.empty() && ranges_.back().first + ranges_.back().second == first)
            ranges_.back().second += count;
        else
            ranges_.push_back({first, count});
    }
    // Draws ranges_ with one call; the number of vertices.
    int DrawRanges(GLenum mode) const;

    mutable QOpenGLBuffer buffer_{QOpenGLBuffer::VertexBuffer};
    mutable QOpenGLBuffer indexBuffer_{QOpenGLBuffer::IndexBuffer}; // 0, 1, 2, ...: each vertex's index
    std::vector<MeshRun> runs_;
    std::vector<MeshBounds> bounds_;
    std::vector<MeshOrigin> clusters_;
    std::vector<int> partCluster_;
    MeshFaces faces_;
    std::vector<int> partVertices_;
    std::vector<int> runFace_; // by run: the place of its first face among the mesh's faces
    mutable bool lit_ = false;
    // Scratch space of Draw, kept to avoid allocating every frame.
    mutable std::vector<std::pair<GLint, GLsizei>> ranges_;
    mutable std::vector<GLuint> indices_;
};

} // namespace dov
