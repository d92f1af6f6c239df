// Loading and saving a large level against a plain read and a plain atomic write of the same bytes.
// At the end the ratios load / plain read and save / plain write are printed.
#include "LargeLevel.h"
#include "LevelFile.h"
#include "RatioReporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Serializes the large level once and writes it as the file that is read; its bytes also feed the
// plain-write baseline.
struct Files {
    QTemporaryDir dir;
    QString source;
    QString target;
    std::vector<uint8_t> bytes;
    Files() {
        source = dir.filePath("large.lvx");
        target = dir.filePath("saved.lvx");
        bytes = dov::SerializeLevel(dov::bench::LargeLevel());
        dov::WriteFileAtomically(source, bytes);
    }
};

// Built on first use and shared by every benchmark, so the level is made only once.
Files& files() {
    static Files f;
    return f;
}

// Baseline for loading: the same bytes read whole, with no parsing.
void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(files().source);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}

// Each iteration parses into a fresh LevelData, so no state carries over between runs.
void BM_LoadLevel(benchmark::State& state) {
    for (auto _ : state) {
        dov::LevelData level;
        if (dov::ReadLevelFile(files().source, level))
            state.SkipWithError("load failed");
    }
}

void BM_PlainWrite(benchmark::State& state) {
    for (auto _ : state)
        dov::WriteFileAtomically(files().target, files().bytes);
}

// The level is loaded before the loop, so only serializing and writing are timed.
void BM_SaveLevel(benchmark::State& state) {
    dov::LevelData level;
    dov::ReadLevelFile(files().source, level);
    for (auto _ : state) {
        if (!dov::WriteLevelFile(files().target, level))
            state.SkipWithError("save failed");
    }
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLevel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    dov::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    // Ratios are printed only when all four benchmarks ran, so a filter that leaves one out prints
    // nothing.
    if (t.count("BM_LoadLevel") && t.count("BM_PlainRead") && t.count("BM_SaveLevel") &&
        t.count("BM_PlainWrite")) {
        std::printf("file size: %zu bytes\n", files().bytes.size());
        std::printf("load / plain read:  %.2f\n", t["BM_LoadLevel"] / t["BM_PlainRead"]);
        std::printf("save / plain write: %.2f\n", t["BM_SaveLevel"] / t["BM_PlainWrite"]);
    }
    benchmark::Shutdown();
    return 0;
}
