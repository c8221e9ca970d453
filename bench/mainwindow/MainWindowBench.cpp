// The modeller's everyday actions on a growing model (300, 1,000 and 3,000 things), each
// against its floor measured in the same run:
//   show_over_generate      the OPL text rebuilt and shown in the OPL window / rebuilt alone
//   drop_over_generate      a link dropped with the OPL window shown / one rebuild shown
//   open_over_scan          opening the system (main window) / one read of the diagram's rows
//   zoom_in_over_copy,      Zoom In and Zoom Out of a thing / one copy of the diagram's rows
//   zoom_out_over_copy
//   open_3000_over_300,     the same action at 3,000 things / at 300 things
//   zoom_in_3000_over_300, zoom_out_3000_over_300
#include "bench/mainwindow/BenchWindow.h"
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "oplgen/mdlOPL.h"
#include "store/Globals.h"
#include "tests/oplgen/RecordingTextBox.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using benchwindow::OpenModel;

constexpr int kFloorRuns = 5;
constexpr int kSmall = 300;
constexpr int kLarge = 3000;
// The thing zoomed into and out of: a physical process with links of several kinds.
const std::string kZoomedThing = "Processing 0";

// The whole text rebuilt, rewritten and formatted, as after an edit that changed it.
void RebuildWholeText() {
    if (OPLTextBox* box = mdlOPL::AttachedTextBox()) box->SetText("");
    gOPLSnapshot.clear();
    mdlOPL::GenerateOPL();
}

int Things(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void ShowOPLText(benchmark::State& state) {
    OpenModel model(Things(state));
    OPLTextBox* window = mdlOPL::AttachedTextBox();
    RecordingTextBox alone;
    double shown = 0;
    double generated = 0;
    for (auto _ : state) {
        mdlOPL::AttachTextBox(&alone);
        generated += benchtiming::Seconds(RebuildWholeText);
        mdlOPL::AttachTextBox(window);
        const double seconds = benchtiming::Seconds(RebuildWholeText);
        state.SetIterationTime(seconds);
        shown += seconds;
    }
    state.counters["show_over_generate"] = shown / generated;
}

void DropLink(benchmark::State& state) {
    OpenModel model(Things(state));
    const double rebuild = benchtiming::MedianSeconds(RebuildWholeText, kFloorRuns);
    double dropping = 0;
    int k = 0;
    for (auto _ : state) {
        // A new effect link between an object and a process not yet linked by one.
        model.Select({"Object " + std::to_string(5 * k + 2), "Processing " + std::to_string(5 * k)});
        ++k;
        const double seconds =
            benchtiming::Seconds([&] { model.Main().Toolbar1_ButtonClick("Effect"); });
        state.SetIterationTime(seconds);
        dropping += seconds;
    }
    state.counters["drop_over_generate"] =
        dropping / static_cast<double>(state.iterations()) / rebuild;
}

double OpenSeconds(int things) {
    OpenModel model(things, false);
    return benchtiming::Seconds([&] { model.Open(); });
}

void OpenSystem(benchmark::State& state) {
    double scan = 0;
    {
        OpenModel model(Things(state), false);
        scan = benchtiming::MedianSeconds(benchmodel::ScanDiagramRows, kFloorRuns);
    }
    double opening = 0;
    for (auto _ : state) {
        const double seconds = OpenSeconds(Things(state));
        state.SetIterationTime(seconds);
        opening += seconds;
    }
    state.counters["open_over_scan"] = opening / static_cast<double>(state.iterations()) / scan;
}

// Seconds of a zoom command on the zoomed thing, selected in a freshly opened model.
double ZoomSeconds(int things, void (MDIForm1::*command)()) {
    OpenModel model(things);
    model.Select({kZoomedThing});
    return benchtiming::Seconds([&] { (model.Main().*command)(); });
}

void Zoom(benchmark::State& state, void (MDIForm1::*command)(), const char* counter) {
    double copy = 0;
    {
        OpenModel model(Things(state), false);
        copy = benchtiming::MedianSeconds(benchmodel::CopyDiagramRows, kFloorRuns);
    }
    double zooming = 0;
    for (auto _ : state) {
        const double seconds = ZoomSeconds(Things(state), command);
        state.SetIterationTime(seconds);
        zooming += seconds;
    }
    state.counters[counter] = zooming / static_cast<double>(state.iterations()) / copy;
}

void ZoomIn(benchmark::State& state) { Zoom(state, &MDIForm1::mnuZoomIn_Click, "zoom_in_over_copy"); }
void ZoomOut(benchmark::State& state) {
    Zoom(state, &MDIForm1::mnuZoomOut_Click, "zoom_out_over_copy");
}

// Growth per ten times the model: each action at 3,000 things over the same at 300.
template <typename Measure>
double Growth(Measure&& measure) {
    double small = 0;
    double large = 0;
    for (int run = 0; run < kFloorRuns; ++run) small += measure(kSmall);
    large = measure(kLarge);
    return large / (small / kFloorRuns);
}

void Growth(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["open_3000_over_300"] = Growth(OpenSeconds);
        state.counters["zoom_in_3000_over_300"] =
            Growth([](int things) { return ZoomSeconds(things, &MDIForm1::mnuZoomIn_Click); });
        state.counters["zoom_out_3000_over_300"] =
            Growth([](int things) { return ZoomSeconds(things, &MDIForm1::mnuZoomOut_Click); });
        state.SetIterationTime(1);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("things")->Arg(300)->Arg(1000)->Arg(3000)->UseManualTime()->Iterations(1)->Unit(
        benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(ShowOPLText)->Apply(Sizes);
BENCHMARK(DropLink)->Apply(Sizes);
BENCHMARK(OpenSystem)->Apply(Sizes);
BENCHMARK(ZoomIn)->Apply(Sizes);
BENCHMARK(ZoomOut)->Apply(Sizes);
BENCHMARK(Growth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
