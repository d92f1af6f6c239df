// Drawing one room or the whole level, each kept in a display list after its first paint.
#include "RoomGeometry.h"
#include "view3DRoombas.h"

namespace dov::view3DRoombas {

namespace {

void ClearFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawLevelFaces(const ViewResources& resources, const LevelData& level) {
    FaceWalk walk(resources);
    for (const Room& room : level.Rooms)
        walk.Room(room);
}

// Replays list, or records it while drawing with draw (which starts with the clear).
template <typename Draw> void CallOrRecord(ViewResources& resources, GLuint list, Draw draw) {
    if (glIsList(list)) {
        glCallList(list);
        return;
    }
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    draw();
    glEndList();
    resources.Lists.push_back(list);
}

} // namespace

void SetCamera(const ViewState& state) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-GLfloat(state.ViewAngle), 0, 1, 0);
    glTranslatef(GLfloat(state.ViewX), GLfloat(state.ViewY), GLfloat(state.ViewZ));
}

void RenderRoom(ViewResources& resources, const LevelData& level, int16_t r) {
    glPushMatrix();
    if (level.Rooms.contains(r)) {
        const Room& room = level.Rooms(r);
        CallOrRecord(resources, GLuint(r), [&] {
            ClearFrame();
            FaceWalk(resources).Room(room);
        });
    } else {
        ClearFrame();
    }
    glPopMatrix();
}

void RenderLevel(ViewResources& resources, const LevelData& level) {
    glPushMatrix();
    CallOrRecord(resources, kLevelList, [&] {
        ClearFrame();
        DrawLevelFaces(resources, level);
    });
    glPopMatrix();
}

void RenderLevelImmediate(ViewResources& resources, const LevelData& level) {
    glPushMatrix();
    ClearFrame();
    DrawLevelFaces(resources, level);
    glPopMatrix();
}

} // namespace dov::view3DRoombas
