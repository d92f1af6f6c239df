// The vertex buffers against the face by face drawing they replace: frames read back from an offscreen
// framebuffer must be identical pixel for pixel, for the whole level and for single rooms, from cameras
// inside and outside the rooms. The fixture's rooms are boxes apart from each other, so no two faces
// overlap at equal depth.
#include "LevelBuilder.h"
#include "OffscreenViewFixture.h"
#include "RoomFixtureLevel.h"
#include "RoomGeometry.h"

namespace dov::test {
namespace {

LevelData BoxLevel() {
    LevelDesc desc;
    AddTestPage(desc);
    desc.Rooms.Items = {BoxRoom(0, 0, 4096, 2048), BoxRoom(6000, 1000, 3000, 1500),
                        BoxRoom(-5000, 7000, 2048, 3000)};
    return ParseDesc(desc);
}

class RoomBufferMatchTest : public OffscreenViewFixture {
  protected:
    RoomBufferMatchTest() : OffscreenViewFixture(BoxLevel()) {}
};

struct CameraCase {
    const char* where;
    int16_t room; // room drawn alone
    double x, y;
    int32_t z;
    int16_t angle;
};

// Positions on the level's axes; heights point down, so a camera inside stands at a negative height.
const CameraCase kCameras[] = {
    {"inside room 1, looking ahead", 1, 0, -1024, 0, 0},
    {"inside room 1, turned", 1, 500, -700, -300, 135},
    {"inside room 2, near a corner", 2, 6900, -600, 1900, 300},
    {"inside room 3", 3, -5000, -1500, 7000, 45},
    {"outside every room", 1, 20000, -4000, 20000, 225},
};

TEST_F(RoomBufferMatchTest, BuffersDrawTheFramesOfTheFaceByFaceDrawing) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.where);
        ViewState camera;
        camera.ViewX = c.x;
        camera.ViewY = c.y;
        camera.ViewZ = c.z;
        camera.ViewAngle = c.angle;

        const QImage levelFaces =
            Frame(camera, [&] { view3DRoombas::RenderLevelImmediate(resources, level, camera); });
        const QImage levelBuffer =
            Frame(camera, [&] { view3DRoombas::RenderLevel(resources, level, camera); });
        EXPECT_GT(Covered(levelFaces), 1000); // the frame shows faces, not only the clear colour
        EXPECT_TRUE(levelBuffer == levelFaces) << "whole level";

        const QImage roomFaces =
            Frame(camera, [&] { view3DRoombas::RenderRoomImmediate(resources, level, c.room, camera); });
        const QImage roomBuffer =
            Frame(camera, [&] { view3DRoombas::RenderRoom(resources, level, c.room, camera); });
        EXPECT_TRUE(roomBuffer == roomFaces) << "room " << c.room;
    }
}

TEST_F(RoomBufferMatchTest, RoomsOutOfSightAreLeftOutOfTheWholeLevelWithTheFrameUnchanged) {
    const GLsizei total = GLsizei(BuildLevelMesh(level).Vertices.size());
    int leftOut = 0;
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.where);
        ViewState camera;
        camera.ViewX = c.x;
        camera.ViewY = c.y;
        camera.ViewZ = c.z;
        camera.ViewAngle = c.angle;
        int drawn = 0;
        const QImage culled =
            Frame(camera, [&] { drawn = view3DRoombas::RenderLevel(resources, level, camera); });
        const QImage faces =
            Frame(camera, [&] { view3DRoombas::RenderLevelImmediate(resources, level, camera); });
        EXPECT_TRUE(culled == faces);
        EXPECT_GT(drawn, 0);
        EXPECT_LE(drawn, total);
        leftOut += drawn < total;
    }
    // The cameras inside a room look past at least one other room.
    EXPECT_GT(leftOut, 0);
}

TEST_F(RoomBufferMatchTest, RunsKeepTheFileOrderWithinEachTexture) {
    const MeshData mesh = BuildLevelMesh(level);
    ASSERT_FALSE(mesh.Runs.empty());
    // Within each cluster ascending texture numbers, triangles before quads, then the rooms in order; no
    // gaps between runs. The rooms around the origin make one cluster.
    GLint next = 0;
    for (std::size_t i = 0; i < mesh.Runs.size(); ++i) {
        const MeshRun& run = mesh.Runs[i];
        EXPECT_EQ(run.First, next);
        next += run.Count;
        if (i > 0) {
            const MeshRun& before = mesh.Runs[i - 1];
            EXPECT_EQ(run.Cluster, 0);
            EXPECT_TRUE(
                before.Texture < run.Texture ||
                (before.Texture == run.Texture && before.Mode == GL_TRIANGLES && run.Mode == GL_QUADS) ||
                (before.Texture == run.Texture && before.Mode == run.Mode && before.Part < run.Part));
        }
    }
    EXPECT_EQ(std::size_t(next), mesh.Vertices.size());
    // The first quad of texture 0 is room 1's first quad, corner for corner.
    const Room& first = level.Rooms(1);
    const Face4& quad = first.Rectangles(1);
    auto quads = std::find_if(mesh.Runs.begin(), mesh.Runs.end(),
                              [](const MeshRun& run) { return run.Texture == 0 && run.Mode == GL_QUADS; });
    ASSERT_NE(quads, mesh.Runs.end());
    const MeshVertex& v = mesh.Vertices[std::size_t(quads->First)];
    ASSERT_EQ(mesh.Clusters.size(), 1u);
    EXPECT_EQ(mesh.Clusters[0], MeshOrigin{});
    const std::array<GLfloat, 3> p = VertexPosition(first, first.Vertices(quad.Vertex1 + 1));
    EXPECT_EQ(v.x, p[0]);
    EXPECT_EQ(v.y, p[1]);
    EXPECT_EQ(v.z, p[2]);
    EXPECT_EQ(v.s, 1);
    EXPECT_EQ(v.t, 0);
    // 6 walls of 1 quad and 2 triangles in each of 3 rooms; the face with a missing vertex is left out.
    EXPECT_EQ(mesh.Vertices.size(), std::size_t(3 * 6 * (4 + 2 * 3)));
}

} // namespace
} // namespace dov::test
