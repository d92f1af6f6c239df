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
//     and the buffer with every room drawn;
//   - the demo building at 150 and 1000 rooms from cameras inside rooms, at doorways, above and outside:
//     the view's drawing (repeated from one camera, as while flying slowly), only the rooms that own a
//     pixel of the frame (found beforehand by drawing each room in a colour of its own), and every room
//     in the frustum, and the culling of a frame alone. Reported: view / only visible (median over the
//     cameras, goal at most 1.25), view / frustum only (goal at most 1.0 at every camera) and the
//     culling's share of the view's frame.
// Each paint ends with glFinish, so the drawing itself is timed, and the last frame of every benchmark
// must not be black. Needs an X server with OpenGL (for example Xvfb with Mesa). At the end the ratios
// are printed.
#include "CameraOrigin.h"
#include "DemoCameras.h"
#include "DemoLevel.h"
#include "LargeLevel.h"
#include "RatioReporter.h"
#include "RoomGeometry.h"
#include "RoomOcclusion.h"
#include "ViewFrustum.h"
#include "ViewTarget.h"
#include "view3DRoombas.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
            glInterleavedArrays(GL_T2F_C4UB_V3F, 0, nullptr);
            glDisableClientState(GL_COLOR_ARRAY);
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
struct Scene : bench::ViewTarget {
    LevelData level = bench::LargeLevel();
    ViewState camera;
    ViewState outside; // before the level's first row, looking along a column
    GLuint walkList = 0;
    PlainBuffers plain;

    Scene() {
        if (!Open(level, kWidth, kHeight))
            return;
        camera = bench::CameraInRoom(level.Rooms(kCameraRoom));
        outside = camera;
        outside.ViewZ = level.Rooms(8).y - 9000;
        outside.ViewX = level.Rooms(8).x + 1500;
        outside.ViewAngle = 10;
        plain.Build(level);
    }

    // What the scene made itself; the view's resources and the framebuffer go with the target.
    ~Scene() {
        if (!ready)
            return;
        context.makeCurrent(&surface);
        plain.Release();
        if (walkList != 0)
            glDeleteLists(walkList, 1);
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
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevelImmediate(s.resources, s.level, s.camera); });
}

void BM_LevelDisplayList(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) {
        if (s.walkList != 0) {
            glCallList(s.walkList);
            return;
        }
        s.walkList = glGenLists(1);
        glNewList(s.walkList, GL_COMPILE_AND_EXECUTE);
        view3DRoombas::RenderLevelImmediate(s.resources, s.level, s.camera);
        glEndList();
    });
}

void BM_LevelBuffers(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { view3DRoombas::RenderLevel(s.resources, s.level, s.camera); });
}

// The view's buffer with the rooms that shown(frustum, box) keeps, each cluster drawn with the camera
// relative to its origin; the buffer is made on first use.
template <typename Shown> void DrawLevelMesh(Scene& s, const ViewState& camera, Shown shown) {
    if (!s.resources.Meshes.contains(kLevelMesh)) {
        view3DRoombas::RenderLevel(s.resources, s.level, camera); // makes the buffer
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const MeshBuffer& mesh = s.resources.Meshes.at(kLevelMesh);
    std::array<double, 16> projection{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    std::vector<ViewFrustum> frusta;
    for (const MeshOrigin& origin : mesh.Clusters())
        frusta.push_back(ViewFrustum::FromMatrices(projection, CameraMatrix(camera, origin)));
    glPushMatrix();
    mesh.Draw([&](uint16_t texture) { return FaceTexture(s.resources, texture); },
              [&](int part) {
                  const int cluster = mesh.PartCluster()[std::size_t(part)];
                  return shown(frusta[std::size_t(cluster)], mesh.Bounds()[std::size_t(part)]);
              },
              [&](int cluster) { LoadCamera(camera, mesh.Clusters()[std::size_t(cluster)]); });
    glPopMatrix();
}

void DrawEveryRoom(Scene& s, const ViewState& camera) {
    DrawLevelMesh(s, camera, [](const ViewFrustum&, const MeshBounds&) { return true; });
}

void BM_LevelBuffersEveryRoom(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { DrawEveryRoom(s, s.camera); });
}

void BM_LevelBuffersFrustumOnly(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) {
        DrawLevelMesh(s, s.camera,
                      [](const ViewFrustum& frustum, const MeshBounds& box) { return frustum.MayShow(box); });
    });
}

void BM_LevelBuffersFromOutside(benchmark::State& state) {
    PaintLoop(
        state, [](Scene& s) { view3DRoombas::RenderLevel(s.resources, s.level, s.outside); }, true);
}

void BM_LevelBuffersEveryRoomFromOutside(benchmark::State& state) {
    PaintLoop(
        state, [](Scene& s) { DrawEveryRoom(s, s.outside); }, true);
}

void BM_LevelPlainFloor(benchmark::State& state) {
    PaintLoop(state, [](Scene& s) { s.plain.Draw(s.resources); });
}

void BM_RoomBuffers(benchmark::State& state) {
    PaintLoop(state,
              [](Scene& s) { view3DRoombas::RenderRoom(s.resources, s.level, kCameraRoom, s.camera); });
}

// The demo building with its own textures in the scene's context, its cameras and, per camera, the rooms
// that own a pixel of the frame.
struct DemoScene {
    LevelData level;
    ViewResources resources;
    std::vector<DemoCamera> cameras;
    std::vector<std::vector<char>> visible; // by camera, by part

    explicit DemoScene(int rooms) : level(MakeDemoLevel({1, rooms})) {
        view3DRoombas::UploadTextures(resources, level);
        cameras = DemoCameras(level);
        for (const DemoCamera& c : cameras)
            visible.push_back(OwnersOfPixels(c.Camera));
    }
    ~DemoScene() { view3DRoombas::ReleaseResources(resources); }

    const MeshBuffer& Mesh(const ViewState& camera) {
        if (!resources.Meshes.contains(kLevelMesh))
            view3DRoombas::RenderLevelEveryRoom(resources, level, camera);
        return resources.Meshes.at(kLevelMesh);
    }

    // Draws the rooms shown keeps, each cluster with the camera relative to its origin.
    template <typename Shown> void DrawParts(const ViewState& camera, Shown shown) {
        const MeshBuffer& mesh = Mesh(camera);
        glPushMatrix();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        mesh.Draw([&](uint16_t texture) { return FaceTexture(resources, texture); }, shown,
                  [&](int cluster) { LoadCamera(camera, mesh.Clusters()[std::size_t(cluster)]); });
        glPopMatrix();
    }

    // Every room drawn untextured in a colour made of its number; the colours read back name the rooms
    // that own a pixel.
    std::vector<char> OwnersOfPixels(const ViewState& camera) {
        const MeshBuffer& mesh = Mesh(camera);
        glPushMatrix();
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
        glDisable(GL_TEXTURE_2D);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view3DRoombas::SetCamera(camera);
        for (std::size_t part = 0; part < mesh.Bounds().size(); ++part) {
            const std::size_t id = part + 1;
            glColor3ub(GLubyte(id & 0xff), GLubyte((id >> 8) & 0xff), GLubyte((id >> 16) & 0xff));
            mesh.Draw([](uint16_t) { return GLuint(0); }, [&](int p) { return std::size_t(p) == part; },
                      [&](int cluster) { LoadCamera(camera, mesh.Clusters()[std::size_t(cluster)]); });
        }
        glPopAttrib();
        glPopMatrix();
        glFinish();
        std::vector<GLubyte> pixels(std::size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<char> owners(mesh.Bounds().size(), 0);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            const std::size_t id = pixels[i] | (pixels[i + 1] << 8) | (std::size_t(pixels[i + 2]) << 16);
            if (id > 0 && id <= owners.size())
                owners[id - 1] = 1;
        }
        return owners;
    }
};

std::map<int, std::unique_ptr<DemoScene>> g_demos;

DemoScene& Demo(int rooms) {
    std::unique_ptr<DemoScene>& scene = g_demos[rooms];
    if (!scene)
        scene = std::make_unique<DemoScene>(rooms);
    return *scene;
}

// What a demo benchmark draws.
enum class DemoDraw { View, VisibleOnly, FrustumOnly, CullOnly };

// The culling of one frame alone, from a fresh start (so that it always tests), drawing nothing.
ShownParts CullOnly(const MeshBuffer& mesh, const ViewState& camera, const std::array<double, 16>& projection,
                    LevelVisibility& memory) {
    const ClusterViews views = ViewsOfClusters(mesh.Clusters(), camera, projection);
    ForgetVisibility(memory);
    return UnhiddenParts(PartsOfMesh(mesh, views, kWidth, kHeight, camera, DepthTie(projection, 24)), memory);
}

void DemoLoop(benchmark::State& state, int rooms, std::size_t cameraIndex, DemoDraw what) {
    if (!g_scene->ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    DemoScene& demo = Demo(rooms);
    const ViewState& camera = demo.cameras[cameraIndex].Camera;
    std::array<double, 16> projection{};
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    const MeshBuffer& mesh = demo.Mesh(camera);
    std::vector<char> inFrustum(mesh.Bounds().size(), 0);
    for (std::size_t part = 0; part < inFrustum.size(); ++part) {
        const MeshOrigin& origin = mesh.Clusters()[std::size_t(mesh.PartCluster()[part])];
        inFrustum[part] =
            ViewFrustum::FromMatrices(projection, CameraMatrix(camera, origin)).MayShow(mesh.Bounds()[part]);
    }
    const std::vector<char>& visible = demo.visible[cameraIndex];
    int drawn = 0;
    LevelVisibility cullMemory;
    auto paint = [&] {
        view3DRoombas::SetCamera(camera);
        switch (what) {
        case DemoDraw::View:
            drawn = view3DRoombas::RenderLevel(demo.resources, demo.level, camera);
            break;
        case DemoDraw::VisibleOnly:
            demo.DrawParts(camera, [&](int part) { return visible[std::size_t(part)] != 0; });
            break;
        case DemoDraw::FrustumOnly:
            demo.DrawParts(camera, [&](int part) { return inFrustum[std::size_t(part)] != 0; });
            break;
        case DemoDraw::CullOnly:
            benchmark::DoNotOptimize(CullOnly(mesh, camera, projection, cullMemory));
            return;
        }
        glFinish();
    };
    paint();
    for (auto _ : state)
        paint();
    state.counters["rooms_visible"] = double(std::count(visible.begin(), visible.end(), 1));
    state.counters["rooms_in_frustum"] = double(std::count(inFrustum.begin(), inFrustum.end(), 1));
    if (what == DemoDraw::View) {
        int visibleVertices = 0;
        for (std::size_t part = 0; part < visible.size(); ++part)
            visibleVertices += visible[part] ? mesh.PartVertices()[part] : 0;
        // Vertices the view drew for each vertex of the rooms that own a pixel.
        state.counters["drawn_per_visible"] = double(drawn) / std::max(1, visibleVertices);
    }
}

constexpr const char* kDemoDrawNames[] = {"view", "visible_only", "frustum_only", "cull_only"};

std::string DemoName(int rooms, const std::string& camera, DemoDraw what) {
    return "BM_Demo" + std::to_string(rooms) + "/" + camera + "/" + kDemoDrawNames[int(what)];
}

// Registers the demo benchmarks; the camera names of each building, in order.
std::map<int, std::vector<std::string>> RegisterDemoBenchmarks() {
    std::map<int, std::vector<std::string>> names;
    for (int rooms : {150, 1000}) {
        const std::vector<DemoCamera> cameras = DemoCameras(MakeDemoLevel({1, rooms}));
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            names[rooms].push_back(cameras[i].Name);
            for (DemoDraw what :
                 {DemoDraw::View, DemoDraw::VisibleOnly, DemoDraw::FrustumOnly, DemoDraw::CullOnly})
                benchmark::RegisterBenchmark(
                    DemoName(rooms, cameras[i].Name, what).c_str(),
                    [rooms, i, what](benchmark::State& state) { DemoLoop(state, rooms, i, what); })
                    ->Unit(benchmark::kMillisecond);
        }
    }
    return names;
}

// The demo ratios of one run: per building, view / only visible (median over the cameras) and the
// largest view / frustum only.
void PrintDemoRatios(const std::map<int, std::vector<std::string>>& names, std::map<std::string, double>& t) {
    for (const auto& [rooms, cameras] : names) {
        std::vector<double> toVisible;
        double worstToFrustum = 0;
        std::string worstCamera;
        for (const std::string& camera : cameras) {
            const std::string view = DemoName(rooms, camera, DemoDraw::View);
            const std::string visible = DemoName(rooms, camera, DemoDraw::VisibleOnly);
            const std::string frustum = DemoName(rooms, camera, DemoDraw::FrustumOnly);
            if (!t.count(view) || !t.count(visible) || !t.count(frustum))
                continue;
            toVisible.push_back(t[view] / t[visible]);
            if (t[view] / t[frustum] > worstToFrustum) {
                worstToFrustum = t[view] / t[frustum];
                worstCamera = camera;
            }
            const std::string cull = DemoName(rooms, camera, DemoDraw::CullOnly);
            std::printf("demo %4d rooms, %-9s view / only visible %.2f, view / frustum only %.2f, culling / "
                        "view %.2f\n",
                        rooms, camera.c_str(), t[view] / t[visible], t[view] / t[frustum],
                        t.count(cull) ? t[cull] / t[view] : 0.0);
        }
        if (toVisible.empty())
            continue;
        std::sort(toVisible.begin(), toVisible.end());
        const std::size_t n = toVisible.size();
        const double median = n % 2 ? toVisible[n / 2] : (toVisible[n / 2 - 1] + toVisible[n / 2]) / 2;
        std::printf("demo %4d rooms: view / only visible, median %.2f (goal at most 1.25); view / frustum "
                    "only, largest %.2f at %s (goal at most 1.0)\n",
                    rooms, median, worstToFrustum, worstCamera.c_str());
    }
}

// Making the whole level's mesh of the 1000-room demo building (as after every edit of a room), and the
// faces the culling keeps of it, made with it.
void BM_DemoMeshBuild(benchmark::State& state) {
    const LevelData level = MakeDemoLevel({1, 1000});
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildLevelMesh(level));
}

void BM_DemoMeshFacesBuild(benchmark::State& state) {
    const MeshData mesh = BuildLevelMesh(MakeDemoLevel({1, 1000}));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildMeshFaces(mesh));
}

BENCHMARK(BM_DemoMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoMeshFacesBuild)->Unit(benchmark::kMillisecond);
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
    const std::map<int, std::vector<std::string>> demoNames = RegisterDemoBenchmarks();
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
    if (t.count("BM_DemoMeshBuild") && t.count("BM_DemoMeshFacesBuild"))
        std::printf("demo 1000 rooms, culling's faces / level mesh: %.2f\n",
                    t["BM_DemoMeshFacesBuild"] / t["BM_DemoMeshBuild"]);
    PrintDemoRatios(demoNames, t);
    if (g_scene->ready)
        g_scene->context.makeCurrent(&g_scene->surface);
    g_demos.clear();
    g_scene.reset();
    benchmark::Shutdown();
    return 0;
}
