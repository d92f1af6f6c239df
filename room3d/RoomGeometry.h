#pragma once
// The faces of a room as OpenGL draws them: where a room vertex lies, which texture a face binds, and
// the triangles and quads sent in immediate mode.
#include "LevelData.h"
#include "RoomMesh.h"
#include "ViewResources.h"

#include <array>

namespace dov {

// A room vertex in OpenGL coordinates: all three axes negated, the horizontal ones offset by the room
// origin. The sums are formed wide enough that no origin overflows them.
std::array<GLfloat, 3> VertexPosition(const Room& room, const RoomVertex& vertex);
// The same relative to origin: the level position plus (origin X, 0, origin Z) in OpenGL axes.
std::array<GLfloat, 3> VertexPosition(const Room& room, const RoomVertex& vertex, const MeshOrigin& origin);

// The brightness of a vertex's Lighting value, 0 (dark) to 255 (full light): values of 0 and below are
// dark, values of 8191 and above full, linear between.
GLubyte VertexBrightness(int16_t lighting);

// The texture that a face's stored texture number t (0-based) binds: that of extent t + 1, or 0 (no
// image, the face shows untextured white) when the view uploaded no image for such an extent.
GLuint FaceTexture(const ViewResources& resources, uint16_t texture);

// Sends faces in immediate mode, each with its own texture bind and begin/end pair. A bind that would not
// change the bound texture is left out; the first face of a walk always binds.
class FaceWalk {
  public:
    explicit FaceWalk(const ViewResources& resources) : resources_(resources) {}

    // Triangles, then quads, relative to origin. A face naming a vertex the room does not have is
    // skipped.
    void Room(const dov::Room& room, const MeshOrigin& origin = {});

  private:
    void Bind(uint16_t texture);
    void Triangle(const dov::Room& room, const Face3& face);
    void Quad(const dov::Room& room, const Face4& face);
    MeshOrigin origin_;

    const ViewResources& resources_;
    GLuint bound_ = 0;
    bool anyBound_ = false;
};

// Faces gathered by cluster and texture: cluster by cluster (ClusterOf, in ascending order of origin), for
// each stored texture number in ascending order, its triangles and then its quads, each in the file's
// face order (rooms in order, faces in order within a room), positions relative to the cluster's origin.
// Corners and skipped faces are those of FaceWalk.
MeshData BuildRoomMesh(const dov::Room& room);
MeshData BuildLevelMesh(const LevelData& level);

} // namespace dov
