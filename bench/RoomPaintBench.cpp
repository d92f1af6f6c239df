// Painting the 3D view of a large level (150 box rooms, 40,050 faces, 2,000 extents) into a 480 x 360
// picture from a camera inside a room in the middle of the level. Reported in one run:
//   - the whole level walked face by face, each face with its own bind and begin/end pair;
//   - the whole level replayed from one display list of that walk (how the view drew before buffers);
//   - the whole level as the view draws it: from its vertex buffer (runs per texture and primitive type),
//     leaving out rooms out of sight and rooms hidden behind nearer walls;
//   - a plain floor written here: one vertex buffer of triangles per texture, one draw each;
//   - the whole level from the view's buffer with every room drawn, none left out;
//   - the same leaving out only the rooms out of sight (how the view drew before hidden rooms were left
//     out);
//   - one room from the view's buffer;
//   - from a camera outside the level, before its first row, where many rooms show: the view's drawing
//     and the buffer with every room drawn.
// Each paint ends with glFinish, so the drawing itself is timed, and the last frame of every benchmark
// must not be black. Needs an X server with OpenGL (for example Xvfb with Mesa). At the end the ratios
// are printed.
#include "LargeLevel.h"
#include "RatioReporter.h"
#include "RoomGeometry.h"
#include "ViewFrustum.h"
#include "ViewResources.h"
#include "ViewState.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace dov;

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int16_t kCameraRoom = 83; // row 6, column 8 of the 15 x 10 grid

// The floor: every face as triangles (a quad as two), one buffer per texture number.
class PlainBuffers {
  public:
    void Build(const LevelData& level) {
        std::map<uint16_t, std::vector<MeshVertex>> byTexture;
        const MeshData mesh = BuildLevelMesh(level);
        for (const MeshRun& run : mesh.Runs) {
            std::vector<MeshVertex>& out = byTexture[run.Texture];
            const MeshVertex* v = mesh.Vertices.data() + run.First;
            if (run.Mode == GL_TRIANGLES) {
                out.insert(out.end(), v, v + run.Count);
                continue;
            }
            for (GLsizei q = 0; q < run.Count; q += 4)
                for (int i : {0, 1, 2, 0, 2, 3})
                    out.push_back(v[q + i]);
        }
        for (auto& [texture, vertices] : byTexture) {
            Batch batch{texture, QOpenGLBuffer(QOpenGLBuffer::VertexBuffer), GLsizei(vertices.size())};
            batch.buffer.create();
            batch.buffer.bind();
            batch.buffer.allocate(vertices.data(), int(vertices.size() * sizeof(MeshVertex)));
            batch.buffer.release();
            batches_.push_back(std::move(batch));
        }
    }

    void Draw(const ViewResources& resources) {
        glPushMatrix();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (Batch& batch : batches_) {
            glBindTexture(GL_TEXTURE_2D, FaceTexture(resources, batch.texture));
            batch.buffer.bind();
            glInterleavedArrays(GL_T2F_V3F, 0, nullptr);
            glDrawArrays(GL_TRIANGLES, 0, batch.count);
        }
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
        glPopMatrix();
    }

    void Release() {
        for (Batch& batch : batches_)
            batch.buffer.destroy();
        batches_.clear();
    }

  private:
    struct Batch {
        uint16_t texture;
        QOpenGLBuffer buffer;
        GLsizei count;
    };
    std::vector<Batch> batches_;
};

// A current compatibility context drawing into a picture-sized framebuffer, with the view's textures.
struct Scene {
    LevelData level = bench::LargeLevel();
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    ViewResources resources;
    ViewState camera;
    ViewState outside; // before the level's first row, looking along a column
    GLuint walkList = 0;
    PlainBuffers plain;
    bool ready = false;

    Scene() {
        surface.setFormat(OGLheader::PixelFormat());
        surface.create();
        context.setFormat(OGLheader::PixelFormat());
        if (!context.create() || !context.makeCurrent(&surface))
            return;
        target = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        target->bind();
        view3DRoombas::SetUpRenderContext(resources, level, kWidth, kHeight);
        const Room& room = level.Rooms(kCameraRoom);
        camera.ViewX = room.x;
        camera.ViewZ = room.y;
        camera.ViewY = (room.floor + room.ceiling) / 2;
        camera.ViewAngle = 30;
        outside = camera;
        outside.ViewZ = level.Rooms(8).y - 9000;
        outside.ViewX = level.Rooms(8).x + 1500;
        outside.ViewAngle = 10;
        plain.Build(level);
        ready = true;
    }

    ~Scene() {
        if (!ready)
            return;
        context.makeCurrent(&surface);
        view3DRoombas::ReleaseResources(resources);
        plain.Release();
        if (walkList != 0)
            glDeleteLists(walkList, 1);
        target.reset();
        context.doneCurrent();
    }

    // Pixels of the frame that are not the clear colour.
    int Covered() const {
        const QImage image = target->toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xffffff) != 0;
        return count;
    }
};

// Made by main once the application exists, ended before it.
std::unique_ptr<Scene> g_scene;

// Paints from the camera inside the level, or from the one outside it.
template <typename Paint> void PaintLoop(benchmark::State& state, Paint paint, bool fromOutside = false) {
    Scene& s = *g_scene;
    if (!s.ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const ViewState& camera = fromOutside ? s.outside : s.camera;
    view3DRoombas::SetCamera(camera);
    paint(s); // makes buffers or lists on first use, as the view's first paint does
    glFinish();
    for (auto _ : state) {
        view3DRoombas::SetCamera(camera);
        paint(s);
        glFinish();
    }
    const int covered = s.Covered();
    state.counters["covered_pixels"] = covered;
    if (covered < kWidth * kHeight / (fromOutside ? 4 : 2))
        state.SkipWithError("the frame is mostly black: nothing was drawn");
}

void BM_LevelFaceByFace(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevelImmediate(s.resources, s.level); });
}

void BM_LevelDisplayList(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) {
        if (s.walkList != 0) {
            glCallList(s.walkList);
            return;
        }
        s.walkList = glGenLists(1);
        glNewList(s.walkList, GL_COMPILE_AND_EXECUTE);
        view3DRoombas::RenderLevelImmediate(s.resources, s.level);
        glEndList();
    });
}

void BM_LevelBuffers(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevel(s.resources, s.level); });
}

// The view's buffer with the rooms that shown(frustum, box) keeps; the buffer is made on first use.
template <typename Shown> void DrawLevelMesh(Scene& s, Shown shown) {
    if (!s.resources.Meshes.contains(kLevelMesh)) {
        view3DRoombas::RenderLevel(s.resources, s.level); // makes the buffer
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const MeshBuffer& mesh = s.resources.Meshes.at(kLevelMesh);
    const ViewFrustum frustum = ViewFrustum::FromCurrentMatrices();
    mesh.Draw([&](uint16_t texture) { return FaceTexture(s.resources, texture); },
              [&](int part) { return shown(frustum, mesh.Bounds()[std::size_t(part)]); });
}

void DrawEveryRoom(Scene& s) {
    DrawLevelMesh(s, [](const ViewFrustum&, const MeshBounds&) { return true; });
}

void BM_LevelBuffersEveryRoom(benchmark::State& state) {
    PaintLoop(state, DrawEveryRoom);
}

void BM_LevelBuffersFrustumOnly(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) {
        DrawLevelMesh(s,
                      [](const ViewFrustum& frustum, const MeshBounds& box) { return frustum.MayShow(box); });
    });
}

void BM_LevelBuffersFromOutside(benchmark::State& state) {
    PaintLoop(
        state, [](Scene& s) { view3DRoombas::RenderLevel(s.resources, s.level); }, true);
}

void BM_LevelBuffersEveryRoomFromOutside(benchmark::State& state) {
    PaintLoop(state, DrawEveryRoom, true);
}

void BM_LevelPlainFloor(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { s.plain.Draw(s.resources); });
}

void BM_RoomBuffers(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderRoom(s.resources, s.level, kCameraRoom); });
}

BENCHMARK(BM_LevelFaceByFace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDisplayList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuffers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuffersEveryRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuffersFrustumOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlainFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomBuffers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuffersFromOutside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuffersEveryRoomFromOutside)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_scene = std::make_unique<Scene>();
    dov::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    const bool all = t.count("BM_LevelFaceByFace") && t.count("BM_LevelDisplayList") &&
                     t.count("BM_LevelBuffers") && t.count("BM_LevelPlainFloor") && t.count("BM_RoomBuffers");
    if (all) {
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("face by face / plain floor:   %.2f\n",
                    t["BM_LevelFaceByFace"] / t["BM_LevelPlainFloor"]);
        std::printf("display list / plain floor:   %.2f\n",
                    t["BM_LevelDisplayList"] / t["BM_LevelPlainFloor"]);
        std::printf("level buffers / plain floor:  %.2f (goal at most 1.5)\n",
                    t["BM_LevelBuffers"] / t["BM_LevelPlainFloor"]);
        std::printf("level buffers / room buffers: %.2f\n", t["BM_LevelBuffers"] / t["BM_RoomBuffers"]);
        auto ratio = [&](const char* label, const char* a, const char* b) {
            if (t.count(a) && t.count(b))
                std::printf("%s %.2f\n", label, t[a] / t[b]);
        };
        ratio("level buffers / every room:   ", "BM_LevelBuffers", "BM_LevelBuffersEveryRoom");
        ratio("frustum only / room buffers:  ", "BM_LevelBuffersFrustumOnly", "BM_RoomBuffers");
        ratio("from outside, level buffers / every room:", "BM_LevelBuffersFromOutside",
              "BM_LevelBuffersEveryRoomFromOutside");
    }
    g_scene.reset();
    benchmark::Shutdown();
    return 0;
}
