// lvxtool check against lvxtool info on the 1,000-room demo level (written by lvxtool demo): both load
// the file whole; check then lists every problem of the level. At the end the ratio check / info is
// printed; it should stay at most 2.
#include "LvxTool.h"
#include "RatioReporter.h"

#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct DemoFile {
    QTemporaryDir dir;
    QString path;
    bool ok = false;
    DemoFile() {
        path = dir.filePath("demo1000.lvx");
        QString out, err;
        QTextStream o(&out), e(&err);
        ok = dov::tool::Run({"demo", path, "--rooms", "1000"}, o, e) == dov::tool::kOk;
    }
};

DemoFile& demo() {
    static DemoFile file;
    return file;
}

// Runs lvxtool as the command line does, its output kept in memory.
void RunTool(benchmark::State& state, const QStringList& arguments, int expected) {
    if (!demo().ok) {
        state.SkipWithError("lvxtool demo failed");
        return;
    }
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        if (dov::tool::Run(arguments, o, e) != expected) {
            state.SkipWithError("unexpected exit status");
            return;
        }
        o.flush();
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_LvxInfo(benchmark::State& state) {
    RunTool(state, {"info", demo().path}, dov::tool::kOk);
}

void BM_LvxCheck(benchmark::State& state) {
    RunTool(state, {"check", demo().path}, dov::tool::kOk);
}

BENCHMARK(BM_LvxInfo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LvxCheck)->Unit(benchmark::kMillisecond);

// The ratio of real times, and of processor times, which a machine busy with other work disturbs less.
class CheckReporter : public dov::bench::RatioReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
        RatioReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CheckReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    auto& cpu = reporter.cpu;
    if (t.count("BM_LvxInfo") && t.count("BM_LvxCheck") && t["BM_LvxInfo"] > 0 && cpu["BM_LvxInfo"] > 0) {
        std::printf("lvxtool check / lvxtool info (1,000-room demo): %.2f real time, %.2f processor time\n",
                    t["BM_LvxCheck"] / t["BM_LvxInfo"], cpu["BM_LvxCheck"] / cpu["BM_LvxInfo"]);
    }
    benchmark::Shutdown();
    return 0;
}
