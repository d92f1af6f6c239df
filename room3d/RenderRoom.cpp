// Drawing one room or the whole level from vertex buffers made at their first paint, and the face by
// face drawing that they reproduce.
#include "RoomGeometry.h"
#include "RoomOcclusion.h"
#include "view3DRoombas.h"

namespace dov::view3DRoombas {

namespace {

void ClearFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The mesh of key, built and uploaded when the view has none yet.
template <typename Build> const MeshBuffer& EnsureMesh(ViewResources& resources, int key, Build build) {
    auto found = resources.Meshes.find(key);
    if (found != resources.Meshes.end())
        return found->second;
    MeshBuffer& mesh = resources.Meshes[key];
    mesh.Upload(build());
    return mesh;
}

void DrawMesh(const ViewResources& resources, const MeshBuffer& mesh) {
    mesh.Draw([&](uint16_t texture) { return FaceTexture(resources, texture); });
}

} // namespace

void SetCamera(const ViewState& state) {
    if (state.BothSides)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, state.Wireframe ? GL_LINE : GL_FILL);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A level camera leaves the pitch out, so that its transform is exactly the turn and the move.
    if (state.ViewPitch != 0)
        glRotatef(-GLfloat(state.ViewPitch), 1, 0, 0);
    glRotatef(-GLfloat(state.ViewAngle), 0, 1, 0);
    glTranslatef(GLfloat(state.ViewX), GLfloat(state.ViewY), GLfloat(state.ViewZ));
}

void RenderRoom(ViewResources& resources, const LevelData& level, int16_t r) {
    glPushMatrix();
    ClearFrame();
    if (level.Rooms.contains(r)) {
        const Room& room = level.Rooms(r);
        DrawMesh(resources, EnsureMesh(resources, r, [&] { return BuildRoomMesh(room); }));
    }
    glPopMatrix();
}

int RenderLevel(ViewResources& resources, const LevelData& level) {
    glPushMatrix();
    ClearFrame();
    const MeshBuffer& mesh = EnsureMesh(resources, kLevelMesh, [&] { return BuildLevelMesh(level); });
    // Rooms out of sight or hidden behind nearer walls are left out; within each texture the rooms drawn
    // keep the file's order, so the frame is the one that drawing every room gives.
    const int drawn = DrawUnhiddenParts(
        mesh.Bounds(), ViewFrustum::FromCurrentMatrices(), [&](const std::vector<char>& shown) {
            return mesh.Draw([&](uint16_t texture) { return FaceTexture(resources, texture); },
                             [&](int part) { return shown[std::size_t(part)] != 0; });
        });
    glPopMatrix();
    return drawn;
}

void RenderLevelImmediate(const ViewResources& resources, const LevelData& level) {
    glPushMatrix();
    ClearFrame();
    FaceWalk walk(resources);
    for (const Room& room : level.Rooms)
        walk.Room(room);
    glPopMatrix();
}

void RenderRoomImmediate(const ViewResources& resources, const LevelData& level, int16_t r) {
    glPushMatrix();
    ClearFrame();
    if (level.Rooms.contains(r))
        FaceWalk(resources).Room(level.Rooms(r));
    glPopMatrix();
}

void ForgetRoomMesh(ViewResources& resources, int r) {
    for (int key : {r, kLevelMesh}) {
        auto found = resources.Meshes.find(key);
        if (found == resources.Meshes.end())
            continue;
        found->second.Release();
        resources.Meshes.erase(found);
    }
}

} // namespace dov::view3DRoombas
