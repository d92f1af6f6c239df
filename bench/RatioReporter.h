#pragma once
// Console output as usual, keeping each benchmark's time per iteration so that a benchmark program can
// print the ratios between them at the end.
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace dov::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace dov::bench
