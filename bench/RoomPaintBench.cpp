// Painting the 3D view of a large level (150 rooms, 40,000 faces, 2,000 extents) into a 480 x 360
// picture: the whole level walked face by face at every paint, the whole level replayed from its display
// list, and one room replayed from its list. Each paint ends with glFinish, so the drawing itself is timed.
// Needs an X server with OpenGL (for example Xvfb with Mesa). At the end the ratios are printed.
#include "LargeLevel.h"
#include "RatioReporter.h"
#include "ViewResources.h"
#include "ViewState.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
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

// A current compatibility context drawing into a picture-sized framebuffer, with the view's textures.
struct Scene {
    LevelData level = bench::LargeLevel();
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    ViewResources resources;
    ViewState camera;
    bool ready = false;

    Scene() {
        QSurfaceFormat format;
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(16);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        if (!context.create() || !context.makeCurrent(&surface))
            return;
        target = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        target->bind();
        view3DRoombas::SetUpRenderContext(resources, level, kWidth, kHeight);
        view3DRoombas::InitialiseView(camera, level);
        ready = true;
    }
};

// Made by main once the application exists, ended before it.
std::unique_ptr<Scene> g_scene;

Scene& scene() {
    return *g_scene;
}

template <typename Paint> void PaintLoop(benchmark::State& state, Paint paint) {
    Scene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    paint(s); // records a list on its first use, as the view's first paint does
    glFinish();
    for (auto _ : state) {
        view3DRoombas::SetCamera(s.camera);
        paint(s);
        glFinish();
    }
}

void BM_LevelImmediate(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevelImmediate(s.resources, s.level); });
}

void BM_LevelList(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevel(s.resources, s.level); });
}

void BM_RoomList(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderRoom(s.resources, s.level, 1); });
}

BENCHMARK(BM_LevelImmediate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomList)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_scene = std::make_unique<Scene>();
    dov::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    if (t.count("BM_LevelImmediate") && t.count("BM_LevelList") && t.count("BM_RoomList")) {
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("level walked / level list: %.2f\n", t["BM_LevelImmediate"] / t["BM_LevelList"]);
        std::printf("level walked / room list:  %.2f\n", t["BM_LevelImmediate"] / t["BM_RoomList"]);
        std::printf("level list / room list:    %.2f\n", t["BM_LevelList"] / t["BM_RoomList"]);
    }
    if (scene().ready)
        view3DRoombas::ReleaseResources(scene().resources);
    g_scene.reset();
    benchmark::Shutdown();
    return 0;
}
