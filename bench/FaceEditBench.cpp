// Texturing faces of the large level (150 rooms, 40,050 faces) against one whole-level frame of the 3D
// view, in one run:
//   - one whole-level frame as the view draws it (its buffer made), from inside the level, 480 x 360;
//   - selecting 1,000 faces spread over the level (every 40th) and applying an extent to them as one
//     command, then undoing it (so that every iteration starts from the same level);
//   - counting the use of one extent (faces, rooms, animation ranges);
//   - the same apply followed by the next whole-level frame, which makes the level's buffer again.
// Needs an X server with OpenGL (for example Xvfb with Mesa). At the end the ratios are printed; the goal
// is at most 2 for the first two.
#include "FaceCommands.h"
#include "FaceSelection.h"
#include "FaceUsage.h"
#include "Gdi.h"
#include "LargeLevel.h"
#include "LevelDocument.h"
#include "RatioReporter.h"
#include "ViewTarget.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace dov;

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int16_t kCameraRoom = 83;
constexpr int kFaces = 1000;
constexpr int kUsageExtent = 1;

// A current context drawing into a picture-sized framebuffer with the view's textures, and a document
// holding the level; the document goes before the context.
struct Scene : bench::ViewTarget {
    LevelDocument doc;
    ViewState camera;
    std::vector<FaceRef> faces; // every 40th face of the level

    Scene() {
        doc.ReplaceLevel(bench::LargeLevel(), QString());
        const LevelData& level = doc.Level();
        int n = 0;
        for (int r = 1; r <= level.Rooms.size(); ++r) {
            for (int i = 1; i <= level.Rooms(r).Rectangles.size(); ++i, ++n)
                if (n % 40 == 0 && int(faces.size()) < kFaces)
                    faces.push_back({int16_t(r), true, i});
            for (int i = 1; i <= level.Rooms(r).Triangles.size(); ++i, ++n)
                if (n % 40 == 0 && int(faces.size()) < kFaces)
                    faces.push_back({int16_t(r), false, i});
        }
        if (!Open(level, kWidth, kHeight))
            return;
        camera = bench::CameraInRoom(level.Rooms(kCameraRoom));
        // The view forgets the buffers of the rooms an edit changes, as it does on the document's signal.
        QObject::connect(&doc, &LevelDocument::RoomChanged,
                         [this](int r) { view3DRoombas::ForgetRoomMesh(resources, r); });
    }

    void Frame() {
        view3DRoombas::SetCamera(camera);
        view3DRoombas::RenderLevel(resources, doc.Level(), camera);
        glFinish();
    }

    // Selects the faces and gives them extent k: one command (none when they all show k already).
    void SelectAndApply(int k) {
        FaceSelection selection;
        selection.SelectAll(faces);
        if (FacesCommand* command = MakeApplyExtentCommand(doc, selection.Faces(), k))
            doc.Push(command);
    }
};

std::unique_ptr<Scene> g_scene;

bool Ready(benchmark::State& state) {
    if (!g_scene->ready)
        state.SkipWithError("no OpenGL context");
    return g_scene->ready;
}

void BM_WholeLevelFrame(benchmark::State& state) {
    if (!Ready(state))
        return;
    g_scene->Frame(); // makes the buffer, as the view's first paint does
    for (auto _ : state)
        g_scene->Frame();
}

void BM_SelectAndApply1000Faces(benchmark::State& state) {
    Scene& s = *g_scene;
    for (auto _ : state) {
        s.SelectAndApply(7);
        s.doc.History().undo();
    }
    state.counters["faces"] = double(s.faces.size());
}

void BM_ExtentUsage(benchmark::State& state) {
    Scene& s = *g_scene;
    ExtentUsage usage;
    for (auto _ : state) {
        usage = CountExtentUsage(s.doc.Level(), kUsageExtent);
        benchmark::DoNotOptimize(usage);
    }
    state.counters["faces_using"] = usage.Faces;
}

void BM_ApplyAndNextFrame(benchmark::State& state) {
    if (!Ready(state))
        return;
    Scene& s = *g_scene;
    s.Frame();
    // Every apply changes all the faces: they take extent 8 and 9 in turn, also from one run to the next.
    static int k = 8;
    for (auto _ : state) {
        k = k == 8 ? 9 : 8;
        s.SelectAndApply(k);
        s.Frame();
    }
}

BENCHMARK(BM_WholeLevelFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAndApply1000Faces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtentUsage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyAndNextFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_scene = std::make_unique<Scene>();
    dov::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    auto ratio = [&](const char* label, const char* a, const char* b) {
        if (t.count(a) && t.count(b) && t[b] > 0)
            std::printf("%s %.3f\n", label, t[a] / t[b]);
    };
    ratio("select + apply 1000 faces / whole-level frame:", "BM_SelectAndApply1000Faces",
          "BM_WholeLevelFrame");
    ratio("usage of one extent / whole-level frame:      ", "BM_ExtentUsage", "BM_WholeLevelFrame");
    ratio("apply + next frame / whole-level frame:       ", "BM_ApplyAndNextFrame", "BM_WholeLevelFrame");
    g_scene.reset();
    benchmark::Shutdown();
    return 0;
}
