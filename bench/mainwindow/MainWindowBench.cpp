// The modeller's everyday actions on a growing model (300, 1,000 and 3,000 things; opening,
// Zoom Out, Fold and Consolidate also at 10,000), each against its floor measured in the
// same run:
//   show_over_generate      the OPL text rebuilt and shown in the OPL window / rebuilt alone
//   drop_over_generate      a link dropped with the OPL window shown / one rebuild shown
//   open_over_scan          opening the system (main window) / one read of the diagram's rows
//   zoom_in_over_copy,      Zoom In and Zoom Out of a thing, Unfold and Fold of a whole with
//   zoom_out_over_copy,     a tenth of the things as parts, Consolidate of a tenth of the
//   unfold_over_copy,       things / one copy of the diagram's rows
//   fold_over_copy, consolidate_over_copy
//   open_3000_over_300,     the same action at 3,000 things / at 300 things
//   zoom_in_3000_over_300, zoom_out_3000_over_300, unfold_3000_over_300, fold_3000_over_300,
//   consolidate_3000_over_300
//   open_10000_over_1000,   the same at 10,000 things / at 1,000 things
//   zoom_out_10000_over_1000, fold_10000_over_1000, consolidate_10000_over_1000
#include "bench/mainwindow/BenchWindow.h"
#include "bench/support/BenchModel.h"
#include "bench/support/BenchTiming.h"
#include "oplgen/OplText.h"
#include "store/Globals.h"
#include "tests/oplgen/RecordingTextBox.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchwindow::OpenModel;

constexpr int kFloorRuns = 5;
// The thing zoomed into and out of: a physical process with links of several kinds.
const std::string kZoomedThing = "Processing 0";

// The whole text rebuilt, rewritten and formatted, as after an edit that changed it.
void RebuildWholeText() {
    if (OPLTextBox* box = OplText::AttachedTextBox()) box->SetText("");
    TheSession().oplSnapshot.clear();
    OplText::GenerateOPL(TheSession());
}

int Things(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void ShowOPLText(benchmark::State& state) {
    OpenModel model(Things(state));
    OPLTextBox* window = OplText::AttachedTextBox();
    RecordingTextBox alone;
    double shown = 0;
    double generated = 0;
    for (auto _ : state) {
        OplText::AttachTextBox(&alone);
        generated += benchtiming::Seconds(RebuildWholeText);
        OplText::AttachTextBox(window);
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
            benchtiming::Seconds([&] { model.Main().Toolbar1_ButtonClick(OPMType::Effect); });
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

// A diagram command of the View menu and what it acts on, made ready on a fresh model:
// rows added before the model opens (`addRows`, may be null) and the selection after.
struct DiagramCommand {
    void (MainWindow::*command)();
    void (*addRows)(int things);
    void (*select)(OpenModel& model, int things);
};

// The thing unfolded and folded: an object with a tenth of the model's things as its parts.
const std::string kWhole = "Object 2";
// The name typed for the thing that consolidates a tenth of the model's things.
const std::string kConsolidated = "Grouping";

int Tenth(int things) { return things / 10; }

void SelectZoomedThing(OpenModel& model, int) { model.Select({kZoomedThing}); }
void AddParts(int things) { benchmodel::GiveParts(kWhole, Tenth(things)); }
void SelectWhole(OpenModel& model, int) { model.Select({kWhole}); }
void SelectTenth(OpenModel& model, int things) {
    std::vector<std::string> names;
    for (int i = 0; i < Tenth(things); ++i) names.push_back(benchmodel::ThingName(i));
    model.TypeInto(kConsolidated);
    model.Select(names);
}

const DiagramCommand kZoomIn{&MainWindow::mnuZoomIn_Click, nullptr, SelectZoomedThing};
const DiagramCommand kZoomOut{&MainWindow::mnuZoomOut_Click, nullptr, SelectZoomedThing};
const DiagramCommand kUnfold{&MainWindow::mnuUnfold_Click, AddParts, SelectWhole};
const DiagramCommand kFold{&MainWindow::mnuFold_Click, AddParts, SelectWhole};
const DiagramCommand kConsolidate{&MainWindow::mnuConsolidate_Click, nullptr, SelectTenth};

// Seconds of the command on a freshly opened model, made ready for it. Each command here
// adds a diagram; one that did not measured a refusal, not the command.
double CommandSeconds(int things, const DiagramCommand& command) {
    return benchwindow::MedianOnFreshModel(
        things, 1,
        [&](OpenModel& model) {
            if (command.addRows) command.addRows(things);
            model.Open();
            command.select(model, things);
        },
        [&](OpenModel& model) {
            const size_t diagrams = TheSession().diagrams.size();
            (model.Main().*command.command)();
            if (TheSession().diagrams.size() <= diagrams) {
                std::cerr << "benchmark: the command added no diagram\n";
                std::abort();
            }
        });
}

// The command against one copy of the rows of the diagram it acts on.
void RunCommand(benchmark::State& state, const DiagramCommand& command, const char* counter) {
    double copy = 0;
    {
        OpenModel model(Things(state), false);
        if (command.addRows) command.addRows(Things(state));
        copy = benchtiming::MedianSeconds(benchmodel::CopyDiagramRows, kFloorRuns);
    }
    double running = 0;
    for (auto _ : state) {
        const double seconds = CommandSeconds(Things(state), command);
        state.SetIterationTime(seconds);
        running += seconds;
    }
    state.counters[counter] = running / static_cast<double>(state.iterations()) / copy;
}

void ZoomIn(benchmark::State& state) { RunCommand(state, kZoomIn, "zoom_in_over_copy"); }
void ZoomOut(benchmark::State& state) { RunCommand(state, kZoomOut, "zoom_out_over_copy"); }
void Unfold(benchmark::State& state) { RunCommand(state, kUnfold, "unfold_over_copy"); }
void Fold(benchmark::State& state) { RunCommand(state, kFold, "fold_over_copy"); }
void Consolidate(benchmark::State& state) {
    RunCommand(state, kConsolidate, "consolidate_over_copy");
}

// Growth per ten times the model: each action at the larger size over the same at the
// smaller, the median of several runs of each, so that one run slowed by the shared machine
// counts little. The sizes take turns, so that a machine growing busier or quieter during
// the measurement weighs on both alike.
constexpr int kGrowthRuns = 5;

template <typename Measure>
double Growth(Measure&& measure, int small, int large) {
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int run = 0; run < kGrowthRuns; ++run) {
        smallTimes.push_back(measure(small));
        largeTimes.push_back(measure(large));
    }
    return benchtiming::Median(std::move(largeTimes)) / benchtiming::Median(std::move(smallTimes));
}

// The growth counters of opening and of `commands`, named "<action>_<large>_over_<small>".
void RecordGrowth(benchmark::State& state, int small, int large,
                  const std::vector<std::pair<std::string, const DiagramCommand*>>& commands) {
    const std::string sizes = "_" + std::to_string(large) + "_over_" + std::to_string(small);
    state.counters["open" + sizes] = Growth(OpenSeconds, small, large);
    for (const auto& [action, command] : commands) {
        state.counters[action + sizes] = Growth(
            [&](int things) { return CommandSeconds(things, *command); }, small, large);
    }
}

void Growth(benchmark::State& state) {
    for (auto _ : state) {
        RecordGrowth(state, 300, 3000,
                     {{"zoom_in", &kZoomIn}, {"zoom_out", &kZoomOut}, {"unfold", &kUnfold},
                      {"fold", &kFold}, {"consolidate", &kConsolidate}});
        state.SetIterationTime(1);
    }
}

void GrowthToTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        RecordGrowth(state, 1000, 10000,
                     {{"zoom_out", &kZoomOut}, {"fold", &kFold}, {"consolidate", &kConsolidate}});
        state.SetIterationTime(1);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("things")->Arg(300)->Arg(1000)->Arg(3000)->UseManualTime()->Iterations(1)->Unit(
        benchmark::kMillisecond);
}

// The sizes, and 10,000 things for the actions measured one size up.
void SizesUpToTenThousand(benchmark::internal::Benchmark* b) { Sizes(b); b->Arg(10000); }

}  // namespace

BENCHMARK(ShowOPLText)->Apply(Sizes);
BENCHMARK(DropLink)->Apply(Sizes);
BENCHMARK(OpenSystem)->Apply(SizesUpToTenThousand);
BENCHMARK(ZoomIn)->Apply(Sizes);
BENCHMARK(ZoomOut)->Apply(SizesUpToTenThousand);
BENCHMARK(Unfold)->Apply(Sizes);
BENCHMARK(Fold)->Apply(SizesUpToTenThousand);
BENCHMARK(Consolidate)->Apply(SizesUpToTenThousand);
BENCHMARK(Growth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GrowthToTenThousand)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
