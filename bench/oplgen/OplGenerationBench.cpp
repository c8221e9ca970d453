// Generation of one diagram's OPL text as the model grows (300, 1,000, 3,000 and 10,000 things),
// against its floor measured in the same run: one read of the diagram's rows, both tables,
// every column. generate_over_scan is the ratio of the two.
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "oplgen/OplText.h"
#include "store/Globals.h"
#include "tests/oplgen/RecordingTextBox.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFloorRuns = 9;

void GenerateDiagram(benchmark::State& state) {
    benchmodel::OpenFreshModel(static_cast<int>(state.range(0)));
    const double scan = benchtiming::MedianSeconds(benchmodel::ScanDiagramRows, kFloorRuns);

    RecordingTextBox box;
    OplText::AttachTextBox(&box);
    double generating = 0;
    for (auto _ : state) {
        // Every round rebuilds, rewrites and formats the whole text.
        const double seconds = benchtiming::Seconds([&] {
            box.SetText("");
            TheSession().oplSnapshot.clear();
            OplText::GenerateOPL(TheSession());
        });
        state.SetIterationTime(seconds);
        generating += seconds;
        benchmark::DoNotOptimize(box.text.size());
    }
    state.counters["chars"] = static_cast<double>(box.text.size());
    state.counters["generate_over_scan"] =
        generating / static_cast<double>(state.iterations()) / scan;
    OplText::AttachTextBox(nullptr);
    benchmodel::CloseModel();
}

}  // namespace

BENCHMARK(GenerateDiagram)
    ->ArgName("things")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
