/*
 * Outlines each selected face as a line loop through its corners, with the camera loaded relative
 * to its room's cluster. Attributes are pushed first and popped at the end, so the view's
 * texturing, depth test, culling, line width and colour return unchanged.
 */
#include "SelectionOutline.h"

#include "CameraOrigin.h"
#include "RoomGeometry.h"

namespace dov::view3DRoombas {

namespace {

// Stored vertex numbers are 0-based and looked up at number + 1. A missing vertex is skipped, so
// the loop closes through the corners that remain.
void Corner(const Room& room, uint16_t number, const MeshOrigin& origin) {
    if (!room.Vertices.contains(int(number) + 1))
        return;
    const std::array<GLfloat, 3> p = VertexPosition(room, room.Vertices(int(number) + 1), origin);
    glVertex3f(p[0], p[1], p[2]);
}

} // namespace

void DrawSelectionOutline(const LevelData& level, const std::vector<FaceRef>& faces, int16_t only,
                          const ViewState& camera) {
    if (faces.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glLineWidth(2);
    glColor3ub(kOutlineRed, kOutlineGreen, kOutlineBlue);
    for (const FaceRef& face : faces) {
        // Faces are skipped before any matrix push, so pushes and pops stay paired.
        if ((only != 0 && face.Room != only) || !level.Rooms.contains(face.Room))
            continue;
        const Room& room = level.Rooms(face.Room);
        // Relative to the room's cluster, as the room itself is drawn, so the outline stays on its face
        // however far from the level's origin the room lies.
        const MeshOrigin origin = ClusterOf(room);
        glPushMatrix();
        LoadCamera(camera, origin);
        glBegin(GL_LINE_LOOP);
        // An index the room lacks still gets an empty glBegin/glEnd pair, drawing nothing.
        if (face.Quad && room.Rectangles.contains(face.Index)) {
            const Face4& f = room.Rectangles(face.Index);
            for (uint16_t v : {f.Vertex1, f.Vertex2, f.Vertex3, f.Vertex4})
                Corner(room, v, origin);
        } else if (!face.Quad && room.Triangles.contains(face.Index)) {
            const Face3& f = room.Triangles(face.Index);
            for (uint16_t v : {f.Vertex1, f.Vertex2, f.Vertex3})
                Corner(room, v, origin);
        }
        glEnd();
        glPopMatrix();
    }
    glPopAttrib();
}

} // namespace dov::view3DRoombas
