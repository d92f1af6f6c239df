// Drawing one room or the whole level from vertex buffers made at their first paint, and the face by
// face drawing that they reproduce.
#include "CameraOrigin.h"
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
    mesh.Upload(build(), key == kLevelMesh);
    return mesh;
}

// Draws the parts of mesh that shown(part) keeps, each cluster with the camera relative to its origin.
template <typename Shown, typename FaceShown>
int DrawMesh(const ViewResources& resources, const MeshBuffer& mesh, const ViewState& camera, Shown shown,
             FaceShown faceShown) {
    mesh.SetLit(camera.Lighting);
    return mesh.Draw([&](uint16_t texture) { return FaceTexture(resources, texture); }, shown,
                     [&](int cluster) { LoadCamera(camera, mesh.Clusters()[std::size_t(cluster)]); },
                     faceShown);
}

int DrawMesh(const ViewResources& resources, const MeshBuffer& mesh, const ViewState& camera) {
    return DrawMesh(
        resources, mesh, camera, [](int) { return 1; }, [](int) { return true; });
}

} // namespace

void SetCamera(const ViewState& state) {
    if (state.BothSides)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, state.Wireframe ? GL_LINE : GL_FILL);
    // Lit faces multiply their texture by the light of their vertices, blended across the face.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(state.Lighting ? GL_MODULATE : GL_DECAL));
    glShadeModel(state.Lighting ? GL_SMOOTH : GL_FLAT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A level camera leaves the pitch out, so that its transform is exactly the turn and the move.
    if (state.ViewPitch != 0)
        glRotatef(-GLfloat(state.ViewPitch), 1, 0, 0);
    glRotatef(-GLfloat(state.ViewAngle), 0, 1, 0);
    glTranslatef(GLfloat(state.ViewX), GLfloat(state.ViewY), GLfloat(state.ViewZ));
}

void RenderRoom(ViewResources& resources, const LevelData& level, int16_t r, const ViewState& camera) {
    glPushMatrix();
    ClearFrame();
    if (level.Rooms.contains(r)) {
        const Room& room = level.Rooms(r);
        DrawMesh(resources, EnsureMesh(resources, r, [&] { return BuildRoomMesh(room); }), camera);
    }
    glPopMatrix();
}

int RenderLevel(ViewResources& resources, const LevelData& level, const ViewState& camera) {
    glPushMatrix();
    ClearFrame();
    const MeshBuffer& mesh = EnsureMesh(resources, kLevelMesh, [&] { return BuildLevelMesh(level); });
    std::array<double, 16> projection{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const ClusterViews views = ViewsOfClusters(mesh.Clusters(), camera, projection);
    // Rooms out of sight or hidden behind nearer walls are left out; the rooms drawn keep the buffer's
    // order, so the frame is the one that drawing every room gives.
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    const LevelParts parts = PartsOfMesh(mesh, views, viewport[2], viewport[3], camera,
                                         DepthTie(projection, depthBits > 0 ? depthBits : 24));
    const int drawn = DrawUnhiddenParts(
        parts,
        [&](const ShownParts& shown) {
            return DrawMesh(
                resources, mesh, camera, [&](int part) { return shown.Parts[std::size_t(part)]; },
                [&](int ordinal) { return shown.FaceShown(ordinal); });
        },
        resources.Visibility);
    glPopMatrix();
    return drawn;
}

int RenderLevelEveryRoom(ViewResources& resources, const LevelData& level, const ViewState& camera) {
    glPushMatrix();
    ClearFrame();
    const MeshBuffer& mesh = EnsureMesh(resources, kLevelMesh, [&] { return BuildLevelMesh(level); });
    const int drawn = DrawMesh(resources, mesh, camera);
    glPopMatrix();
    return drawn;
}

void RenderLevelImmediate(const ViewResources& resources, const LevelData& level, const ViewState& camera) {
    glPushMatrix();
    ClearFrame();
    FaceWalk walk(resources);
    for (const Room& room : level.Rooms) {
        LoadCamera(camera, ClusterOf(room));
        walk.Room(room, ClusterOf(room));
    }
    glPopMatrix();
}

void RenderRoomImmediate(const ViewResources& resources, const LevelData& level, int16_t r,
                         const ViewState& camera) {
    glPushMatrix();
    ClearFrame();
    if (level.Rooms.contains(r)) {
        const Room& room = level.Rooms(r);
        LoadCamera(camera, ClusterOf(room));
        FaceWalk(resources).Room(room, ClusterOf(room));
    }
    glPopMatrix();
}

void ForgetRoomMesh(ViewResources& resources, int r) {
    ForgetVisibility(resources.Visibility);
    for (int key : {r, kLevelMesh}) {
        auto found = resources.Meshes.find(key);
        if (found == resources.Meshes.end())
            continue;
        found->second.Release();
        resources.Meshes.erase(found);
    }
}

} // namespace dov::view3DRoombas
