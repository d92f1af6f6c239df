// The vertex buffers against the face by face drawing they replace: frames read back from an offscreen
// framebuffer must be identical pixel for pixel, for the whole level and for single rooms, from cameras
// inside and outside the rooms. The fixture's rooms are boxes apart from each other, so no two faces
// overlap at equal depth.
#include "LevelBuilder.h"
#include "RoomFixtureLevel.h"
#include "RoomGeometry.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <gtest/gtest.h>
#include <memory>

namespace dov::test {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;

struct Point {
    int x, y, z;
};

// Corner order that the view shows from inside the box: the face's normal (right hand, room axes)
// points out of the box, away from a camera inside.
std::array<int, 4> SeenFromInside(const std::array<Point, 4>& p, const Point& outward) {
    const Point a{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const Point b{p[2].x - p[1].x, p[2].y - p[1].y, p[2].z - p[1].z};
    const long long nx = 1LL * a.y * b.z - 1LL * a.z * b.y;
    const long long ny = 1LL * a.z * b.x - 1LL * a.x * b.z;
    const long long nz = 1LL * a.x * b.y - 1LL * a.y * b.x;
    const bool out = nx * outward.x + ny * outward.y + nz * outward.z > 0;
    return out ? std::array<int, 4>{0, 1, 2, 3} : std::array<int, 4>{0, 3, 2, 1};
}

// A box room of size x height x depth at origin (ox, oz): each wall split in two halves, one a quad and
// one two triangles; textures cycle through both extents, numbers past the extents (white) and one face
// with a vertex the room does not have.
RoomDesc BoxRoom(int32_t ox, int32_t oz, int16_t size, int16_t height) {
    RoomDesc room;
    room.x = ox;
    room.y = oz;
    uint16_t texture = 0;
    auto nextTexture = [&] { return uint16_t(texture++ % 5); }; // 0, 1: extents; 2..4: white
    auto addWall = [&](std::array<Point, 4> corners, Point outward) {
        const std::array<int, 4> order = SeenFromInside(corners, outward);
        const int16_t base = int16_t(room.Vertices.Items.size());
        for (int i : order)
            room.Vertices.Items.push_back(
                {int16_t(corners[i].x), int16_t(corners[i].y), int16_t(corners[i].z), 0});
        // The wall's first half (corners 0, 1 and the middles) as a quad, the second as two triangles.
        const auto mid = [&](int from, int to) {
            const RoomVertex& a = room.Vertices.Items[std::size_t(base + from)];
            const RoomVertex& b = room.Vertices.Items[std::size_t(base + to)];
            room.Vertices.Items.push_back(
                {int16_t((a.x + b.x) / 2), int16_t((a.y + b.y) / 2), int16_t((a.z + b.z) / 2), 0});
            return uint16_t(room.Vertices.Items.size() - 1);
        };
        const uint16_t v0 = uint16_t(base), v1 = uint16_t(base + 1), v2 = uint16_t(base + 2),
                       v3 = uint16_t(base + 3);
        const uint16_t m12 = mid(1, 2), m30 = mid(3, 0);
        room.Rectangles.Items.push_back({v0, v1, m12, m30, nextTexture()});
        room.Triangles.Items.push_back({m30, m12, v2, nextTexture()});
        room.Triangles.Items.push_back({m30, v2, v3, nextTexture()});
    };
    const int s = size / 2;
    const int h = -height;
    addWall({{{-s, 0, s}, {s, 0, s}, {s, h, s}, {-s, h, s}}}, {0, 0, 1});
    addWall({{{-s, 0, -s}, {s, 0, -s}, {s, h, -s}, {-s, h, -s}}}, {0, 0, -1});
    addWall({{{s, 0, -s}, {s, 0, s}, {s, h, s}, {s, h, -s}}}, {1, 0, 0});
    addWall({{{-s, 0, -s}, {-s, 0, s}, {-s, h, s}, {-s, h, -s}}}, {-1, 0, 0});
    addWall({{{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}}}, {0, 1, 0});
    addWall({{{-s, h, -s}, {s, h, -s}, {s, h, s}, {-s, h, s}}}, {0, -1, 0});
    // A face naming a vertex past the room's list: left out by both drawings.
    room.Rectangles.Items.push_back({0, 1, 2, uint16_t(room.Vertices.Items.size()), 0});
    return room;
}

LevelData BoxLevel() {
    LevelDesc desc;
    AddTestPage(desc);
    desc.Rooms.Items = {BoxRoom(0, 0, 4096, 2048), BoxRoom(6000, 1000, 3000, 1500),
                        BoxRoom(-5000, 7000, 2048, 3000)};
    return ParseDesc(desc);
}

// A current compatibility context drawing into a picture-sized framebuffer, set up as the view sets up
// its surface.
class RoomBufferMatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "OpenGL needs an X server";
        surface.setFormat(OGLheader::PixelFormat());
        surface.create();
        context.setFormat(OGLheader::PixelFormat());
        ASSERT_TRUE(context.create());
        ASSERT_TRUE(context.makeCurrent(&surface));
        target = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        target->bind();
        view3DRoombas::SetUpRenderContext(resources, level, kWidth, kHeight);
    }

    void TearDown() override {
        if (context.isValid() && context.makeCurrent(&surface)) {
            view3DRoombas::ReleaseResources(resources);
            target.reset();
            context.doneCurrent();
        }
    }

    template <typename Draw> QImage Frame(const ViewState& camera, Draw draw) {
        view3DRoombas::SetCamera(camera);
        draw();
        glFinish();
        return target->toImage().convertToFormat(QImage::Format_RGB32);
    }

    LevelData level = BoxLevel();
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    ViewResources resources;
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

// Pixels covered by something other than the clear colour.
int Covered(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)) > 0;
    return count;
}

TEST_F(RoomBufferMatchTest, BuffersDrawTheFramesOfTheFaceByFaceDrawing) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.where);
        ViewState camera;
        camera.ViewX = c.x;
        camera.ViewY = c.y;
        camera.ViewZ = c.z;
        camera.ViewAngle = c.angle;

        const QImage levelFaces =
            Frame(camera, [&] { view3DRoombas::RenderLevelImmediate(resources, level); });
        const QImage levelBuffer = Frame(camera, [&] { view3DRoombas::RenderLevel(resources, level); });
        EXPECT_GT(Covered(levelFaces), 1000); // the frame shows faces, not only the clear colour
        EXPECT_TRUE(levelBuffer == levelFaces) << "whole level";

        const QImage roomFaces =
            Frame(camera, [&] { view3DRoombas::RenderRoomImmediate(resources, level, c.room); });
        const QImage roomBuffer = Frame(camera, [&] { view3DRoombas::RenderRoom(resources, level, c.room); });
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
        const QImage culled = Frame(camera, [&] { drawn = view3DRoombas::RenderLevel(resources, level); });
        const QImage faces = Frame(camera, [&] { view3DRoombas::RenderLevelImmediate(resources, level); });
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
    // Ascending texture numbers, triangles before quads, then the rooms in order; no gaps between runs.
    GLint next = 0;
    for (std::size_t i = 0; i < mesh.Runs.size(); ++i) {
        const MeshRun& run = mesh.Runs[i];
        EXPECT_EQ(run.First, next);
        next += run.Count;
        if (i > 0) {
            const MeshRun& before = mesh.Runs[i - 1];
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
