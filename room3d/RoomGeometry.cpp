/*
 * Turns a room's stored vertices and faces into OpenGL positions, vertex brightness and texture
 * coordinates, either sent face by face in immediate mode (FaceWalk) or gathered into one vertex
 * array for BuildRoomMesh and BuildLevelMesh (MeshGatherer). Both paths use VertexAt, AllPresent,
 * VertexPosition and the same corner tables, so they skip and place faces alike. A gatherer is
 * given every cluster when made, then Room for each room in order, then Take, which hands over the
 * runs and empties its face and bounds buffers.
 */
#include "RoomGeometry.h"

#include "CameraOrigin.h"

#include <algorithm>
#include <map>

namespace dov {

namespace {

struct Corner {
    GLfloat s;
    GLfloat t;
};

// Texture coordinates per corner, whatever the face's extent: s from the rectangle's left column (0) to
// its right (1), t from its top row (0) to its bottom (1).
constexpr std::array<Corner, 3> kTriangleCorners{{{0, 0}, {0, 1}, {1, 1}}};
// A quad's first stored vertex takes the top right corner, then top left, bottom left and bottom
// right.
constexpr std::array<Corner, 4> kQuadCorners{{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};

// The room's vertex for a stored 0-based number; null when the room has no such vertex.
const RoomVertex* VertexAt(const Room& room, uint16_t number) {
    // Faces store 0-based vertex numbers while the room's vertices are keyed from 1. Widening to
    // int first keeps 65535 from wrapping to 0.
    const int index = int(number) + 1;
    return room.Vertices.contains(index) ? &room.Vertices(index) : nullptr;
}

template <std::size_t N>
void Send(GLenum mode, const Room& room, const MeshOrigin& origin,
          const std::array<const RoomVertex*, N>& vertices, const std::array<Corner, N>& corners) {
    // glTexCoord2f must come before each glVertex3f, because a vertex takes the texture coordinate
    // current when it is sent.
    glBegin(mode);
    for (std::size_t i = 0; i < N; ++i) {
        glTexCoord2f(corners[i].s, corners[i].t);
        const std::array<GLfloat, 3> p = VertexPosition(room, *vertices[i], origin);
        glVertex3f(p[0], p[1], p[2]);
    }
    glEnd();
}

template <std::size_t N> bool AllPresent(const std::array<const RoomVertex*, N>& vertices) {
    for (const RoomVertex* vertex : vertices)
        if (!vertex)
            return false;
    return true;
}

} // namespace

std::array<GLfloat, 3> VertexPosition(const Room& room, const RoomVertex& vertex) {
    return VertexPosition(room, vertex, MeshOrigin{});
}

std::array<GLfloat, 3> VertexPosition(const Room& room, const RoomVertex& vertex, const MeshOrigin& origin) {
    // The room's y field is added along OpenGL z. Example: room.x 1024, origin X 0, vertex.x 512
    // gives x 1536, sent as -1536.
    const int64_t x = int64_t(room.x) - origin.X + vertex.x;
    const int64_t z = int64_t(room.y) - origin.Z + vertex.z;
    return {static_cast<GLfloat>(-x), static_cast<GLfloat>(-int32_t(vertex.y)), static_cast<GLfloat>(-z)};
}

GLubyte VertexBrightness(int16_t lighting) {
    constexpr int kFull = 8191;
    // Rounds to nearest: 4096 gives 1048575 / 8191 = 128; 8191 gives 255.
    return GLubyte((std::clamp<int>(lighting, 0, kFull) * 255 + kFull / 2) / kFull);
}

GLuint FaceTexture(const ViewResources& resources, uint16_t texture) {
    // Forming extent in size_t keeps texture 65535 from wrapping. Example: texture 3 with three
    // uploaded textures gives extent 4, past the end, so 0.
    const std::size_t extent = std::size_t(texture) + 1;
    return extent <= resources.Textures.size() ? resources.Textures[extent - 1] : 0;
}

void FaceWalk::Bind(uint16_t texture) {
    const GLuint name = FaceTexture(resources_, texture);
    // anyBound_ is needed because bound_ starts at 0, which is also the no-image name: without it
    // a first face with no image would skip its bind.
    if (anyBound_ && name == bound_)
        return;
    glBindTexture(GL_TEXTURE_2D, name);
    bound_ = name;
    anyBound_ = true;
}

void FaceWalk::Triangle(const dov::Room& room, const Face3& face) {
    const std::array<const RoomVertex*, 3> vertices{
        VertexAt(room, face.Vertex1), VertexAt(room, face.Vertex2), VertexAt(room, face.Vertex3)};
    // The check comes before Bind, so a skipped face leaves the bound texture as it was.
    if (!AllPresent(vertices))
        return;
    Bind(face.Texture);
    Send(GL_TRIANGLES, room, origin_, vertices, kTriangleCorners);
}

void FaceWalk::Quad(const dov::Room& room, const Face4& face) {
    const std::array<const RoomVertex*, 4> vertices{
        VertexAt(room, face.Vertex1), VertexAt(room, face.Vertex2), VertexAt(room, face.Vertex3),
        VertexAt(room, face.Vertex4)};
    if (!AllPresent(vertices))
        return;
    Bind(face.Texture);
    Send(GL_QUADS, room, origin_, vertices, kQuadCorners);
}

void FaceWalk::Room(const dov::Room& room, const MeshOrigin& origin) {
    origin_ = origin;
    for (const Face3& face : room.Triangles)
        Triangle(room, face);
    for (const Face4& face : room.Rectangles)
        Quad(room, face);
}

namespace {

// The corners of faces sorted into runs as they are met.
class MeshGatherer {
  public:
    // The clusters of the rooms to come, so that their order is known before the first face.
    explicit MeshGatherer(const std::vector<MeshOrigin>& clusters) {
        // The map orders origins and merges duplicates; numbers are given only after all are in,
        // so they run in ascending origin order. Example: rooms with two distinct origins get
        // clusters 0 and 1.
        for (const MeshOrigin& origin : clusters)
            clusterIndex_.emplace(origin, 0);
        int index = 0;
        for (auto& [origin, number] : clusterIndex_) {
            number = index++;
            clusters_.push_back(origin);
        }
    }

    // The room's faces as the next part of the mesh.
    void Room(const dov::Room& room) {
        // Each room opens a part whose box starts inverted, so its first corner sets both Min and
        // Max; a room with no drawn face keeps Min above Max.
        bounds_.push_back({{kHuge, kHuge, kHuge}, {-kHuge, -kHuge, -kHuge}});
        origin_ = ClusterOf(room);
        // std::map::at throws when the room's cluster was not given to the constructor.
        cluster_ = clusterIndex_.at(origin_);
        partCluster_.push_back(cluster_);
        auto& textures = byCluster_[cluster_];
        for (const Face3& face : room.Triangles)
            Add(room,
                {VertexAt(room, face.Vertex1), VertexAt(room, face.Vertex2), VertexAt(room, face.Vertex3)},
                kTriangleCorners, textures[face.Texture].Triangles);
        for (const Face4& face : room.Rectangles)
            Add(room,
                {VertexAt(room, face.Vertex1), VertexAt(room, face.Vertex2), VertexAt(room, face.Vertex3),
                 VertexAt(room, face.Vertex4)},
                kQuadCorners, textures[face.Texture].Quads);
    }

    MeshData Take() {
        MeshData mesh;
        int cluster = 0;
        // Splits one texture's gathered corners into a run per part, each starting at the mesh's
        // current size. Example: Parts {(0,6),(2,3)} on an empty mesh give runs at 0 of 6 and at 6
        // of 3.
        auto append = [&](uint16_t texture, GLenum mode, const Gathered& gathered) {
            std::size_t from = 0;
            for (const auto& [part, count] : gathered.Parts) {
                mesh.Runs.push_back({texture, mode, GLint(mesh.Vertices.size()), count, part, cluster});
                mesh.Vertices.insert(mesh.Vertices.end(), gathered.Vertices.begin() + std::ptrdiff_t(from),
                                     gathered.Vertices.begin() + std::ptrdiff_t(from + std::size_t(count)));
                from += std::size_t(count);
            }
        };
        // Ordered maps give the runs cluster by cluster, then texture by texture, triangles before
        // quads.
        for (const auto& [number, textures] : byCluster_) {
            cluster = number;
            for (const auto& [texture, runs] : textures) {
                append(texture, GL_TRIANGLES, runs.Triangles);
                append(texture, GL_QUADS, runs.Quads);
            }
        }
        mesh.Bounds = std::move(bounds_);
        mesh.Clusters = clusters_;
        mesh.PartCluster = std::move(partCluster_);
        byCluster_.clear();
        bounds_.clear();
        return mesh;
    }

  private:
    // A value near the float maximum, so any real position falls inside it.
    static constexpr GLfloat kHuge = 3.0e38f;

    // Corners of one texture and type in the file's order, with the number of them each part gave.
    struct Gathered {
        std::vector<MeshVertex> Vertices;
        std::vector<std::pair<int, GLsizei>> Parts;
    };
    struct TextureRuns {
        Gathered Triangles;
        Gathered Quads;
    };

    template <std::size_t N>
    void Add(const dov::Room& room, const std::array<const RoomVertex*, N>& vertices,
             const std::array<Corner, N>& corners, Gathered& out) {
        if (!AllPresent(vertices))
            return;
        // The part is the room being added, the last box opened by Room; Add is only valid after
        // Room has opened one.
        const int part = int(bounds_.size()) - 1;
        // Consecutive faces of one room extend its count; since rooms come one after another, each
        // part appears at most once per Gathered.
        if (out.Parts.empty() || out.Parts.back().first != part)
            out.Parts.push_back({part, 0});
        // Three corners per triangle, four per quad.
        out.Parts.back().second += GLsizei(N);
        MeshBounds& box = bounds_.back();
        for (std::size_t i = 0; i < N; ++i) {
            const std::array<GLfloat, 3> p = VertexPosition(room, *vertices[i], origin_);
            const GLubyte light = VertexBrightness(vertices[i]->Lighting);
            // The brightness fills red, green and blue alike, with alpha 255.
            out.Vertices.push_back({corners[i].s, corners[i].t, light, light, light, 255, p[0], p[1], p[2]});
            for (int axis = 0; axis < 3; ++axis) {
                box.Min[axis] = std::min(box.Min[axis], p[std::size_t(axis)]);
                box.Max[axis] = std::max(box.Max[axis], p[std::size_t(axis)]);
            }
        }
    }

    std::map<MeshOrigin, int> clusterIndex_;
    std::vector<MeshOrigin> clusters_;
    std::map<int, std::map<uint16_t, TextureRuns>> byCluster_;
    std::vector<MeshBounds> bounds_;
    std::vector<int> partCluster_;
    MeshOrigin origin_;
    int cluster_ = 0;
};

} // namespace

MeshData BuildRoomMesh(const dov::Room& room) {
    // A single room yields one cluster, number 0.
    MeshGatherer gatherer({ClusterOf(room)});
    gatherer.Room(room);
    return gatherer.Take();
}

MeshData BuildLevelMesh(const LevelData& level) {
    // Rooms sharing an origin repeat it here; the gatherer merges them.
    std::vector<MeshOrigin> clusters;
    for (const dov::Room& room : level.Rooms)
        clusters.push_back(ClusterOf(room));
    MeshGatherer gatherer(clusters);
    for (const dov::Room& room : level.Rooms)
        gatherer.Room(room);
    return gatherer.Take();
}

} // namespace dov
