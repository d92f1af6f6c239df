// Painting in the texture window on a large level (16 pages, 2,000 extents) with all six child windows
// of the main window open:
//  - the end of a stroke (its command pushed, every window brought up to date) against drawing the
//    changed region once and against a full refresh of every open window;
//  - a 200-event stroke across a 256 x 256 extent at zoom 10 with brush 20, joining successive pointer
//    positions against painting one square per event.
// Needs an X server (for example xvfb-run). At the end the ratios are printed.
#include "Gdi.h"
#include "LargeLevel.h"
#include "LevelDocument.h"
#include "Mainform.h"
#include "PageBitmaps.h"
#include "PictureBox.h"
#include "PlatformServices.h"
#include "RatioReporter.h"
#include "ScrollBar.h"
#include "Texturewin.h"
#include "WindowRegistry.h"
#include "texturewinbas.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace dov;

constexpr int kStrokeEvents = 200;
constexpr int kBrush = 20;
constexpr int16_t kZoom = 10;

// The main window with the large level and every child window open; the texture window shows an
// extent over a whole page.
struct Scene {
    QTemporaryDir drive;
    PlatformServices services{drive.path()};
    std::unique_ptr<Mainform> main;
    Texturewin* texture = nullptr;
    int wholePageExtent = 0;

    Scene() {
        services.Drive().EnsureDriveRoot();
        main = std::make_unique<Mainform>(services);
        main->show();
        LevelData level = bench::LargeLevel();
        TextureExtent whole;
        whole.Tile = 0;
        whole.Corner(1) = {1, 0, 1, 0};
        whole.Corner(2) = {255, 255, 1, 0};
        whole.Corner(3) = {255, 255, 255, 255};
        whole.Corner(4) = {1, 0, 255, 255};
        level.TextureExtents.push_back(whole);
        level.NumTextureExtents = static_cast<uint32_t>(level.TextureExtents.size());
        wholePageExtent = static_cast<int>(level.TextureExtents.size());
        main->Document().ReplaceLevel(std::move(level), QString());
        for (RegistryEntry entry :
             {RegistryEntry::Palette, RegistryEntry::Info, RegistryEntry::Texture, RegistryEntry::TextureAnim,
              RegistryEntry::GraphicsSet, RegistryEntry::ExtentEditor})
            main->Registry().Open(entry);
        texture = dynamic_cast<Texturewin*>(main->Registry().Window(RegistryEntry::Texture));
        QApplication::processEvents();
    }
    ~Scene() {
        main->Registry().DestroyWindows();
        main.reset();
    }

    void ShowExtent(int n, int16_t zoom) {
        texture->ShownExtent = n;
        texture->TextureZoom = zoom;
        texture->Do_zoom(texture->TextureZoom);
        QApplication::processEvents();
    }
};

std::unique_ptr<Scene> g_scene;

// The 20 x 20 square the stroke of the first three benchmarks paints, in the shown extent's page.
QRect PaintedSquare(const Texturewin& window) {
    const ExtentBoundsRecord& b = window.ExtentBounds;
    return QRect(b.Left, b.Top, kBrush, kBrush);
}

void BM_StrokeButtonUp(benchmark::State& state) {
    Scene& s = *g_scene;
    s.ShowExtent(s.wholePageExtent, 2);
    LevelDocument& doc = s.main->Document();
    uint8_t index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PaintStroke stroke(doc, s.texture->ExtentBounds.Page);
        stroke.Fill(PaintedSquare(*s.texture), ++index);
        state.ResumeTiming();
        stroke.Finish();
        QApplication::processEvents();
    }
}

void BM_DrawChangedRegionOnce(benchmark::State& state) {
    Scene& s = *g_scene;
    s.ShowExtent(s.wholePageExtent, 2);
    const QRect rect = PaintedSquare(*s.texture);
    const ExtentBoundsRecord& b = s.texture->ExtentBounds;
    const int zoom = s.texture->TextureZoom;
    for (auto _ : state) {
        const int x = rect.left() - b.Left;
        const int y = rect.top() - b.Top;
        s.services.Graphics().BitBlt(s.texture->Picture1->hDC(), x, y, rect.width(), rect.height(),
                                     s.main->Bitmaps().PageDC(b.Page), rect.left(), rect.top(), SRCCOPY);
        s.services.Graphics().StretchBlt(s.texture->Picture3->hDC(), zoom * x, zoom * y, zoom * rect.width(),
                                         zoom * rect.height(), s.texture->Picture1->hDC(), x, y, rect.width(),
                                         rect.height(), SRCCOPY);
        s.texture->Picture1->Refresh();
        s.texture->Picture3->Refresh();
        QApplication::processEvents();
    }
}

void BM_RefreshEveryOpenWindow(benchmark::State& state) {
    Scene& s = *g_scene;
    s.ShowExtent(s.wholePageExtent, 2);
    for (auto _ : state) {
        s.main->Registry().RefreshOpenWindows();
        QApplication::processEvents();
    }
}

// One stroke of 200 pointer events diagonally across the whole-page extent; joined paints the line
// from each position to the next, unjoined one brush square per position.
void StrokeLoop(benchmark::State& state, bool joined) {
    Scene& s = *g_scene;
    s.ShowExtent(s.wholePageExtent, kZoom);
    s.texture->HScroll2->SetValue(kBrush);
    LevelDocument& doc = s.main->Document();
    for (auto _ : state) {
        s.texture->Stroke.emplace(doc, s.texture->ExtentBounds.Page);
        QPoint last(0, 0);
        for (int i = 0; i < kStrokeEvents; ++i) {
            const QPoint p(i * 255 / (kStrokeEvents - 1), i * 255 / (kStrokeEvents - 1));
            texturewinbas::PaintLine(*s.texture, joined ? last : p, p, kZoom, 1 + (i & 1));
            last = p;
        }
        QApplication::processEvents();
        s.texture->Stroke.reset();
    }
    state.counters["per_event_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStrokeEvents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StrokeJoined(benchmark::State& state) {
    StrokeLoop(state, true);
}
void BM_StrokeUnjoined(benchmark::State& state) {
    StrokeLoop(state, false);
}

BENCHMARK(BM_StrokeButtonUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawChangedRegionOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshEveryOpenWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeJoined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeUnjoined)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_scene = std::make_unique<Scene>();
    dov::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_scene.reset();
    auto& t = reporter.times;
    auto ratio = [&](const char* a, const char* b) {
        return t.count(a) && t.count(b) && t[b] > 0 ? t[a] / t[b] : 0.0;
    };
    std::printf("stroke button-up / draw changed region once: %.2f\n",
                ratio("BM_StrokeButtonUp", "BM_DrawChangedRegionOnce"));
    std::printf("stroke button-up / refresh every open window: %.2f\n",
                ratio("BM_StrokeButtonUp", "BM_RefreshEveryOpenWindow"));
    std::printf("joined stroke / unjoined stroke (per event): %.2f\n",
                ratio("BM_StrokeJoined", "BM_StrokeUnjoined"));
    benchmark::Shutdown();
    return 0;
}
