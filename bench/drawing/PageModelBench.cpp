// Drop, move and delete on pages of growing size, with handlers installed as a diagram window
// installs them. No step may grow faster than linearly with the page.
#include "platform/drawing/Drawing.h"
#include "store/OpmMasters.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Bench {
    drawing::Document doc;
    drawing::Document masters{OpmMasters::ForDiagram()};
    drawing::Page& page = doc.ActivePage();
    long events = 0;

    Bench() {
        doc.Events.ShapeAdded = [this](const drawing::Shape& s) { events += s.Cells("User.ID").ResultIU() < 0; };
        page.Events.CellChanged = [this](const drawing::Cell& c) { events += c.Name().size() > 0; };
        page.Events.ConnectionsAdded = [this](const drawing::Connects& c) { events += c.Count(); };
        page.Events.BeforeShapeDelete = [this](const drawing::Shape& s) { events += s.Index() > 0; };
    }

    // n shapes and links: n/2 things in a grid, each linked to the one before it.
    void Fill(int n) {
        drawing::Master obj = masters.Masters("Object"), link = masters.Masters("Agent");
        drawing::Shape prev;
        for (int i = 0; i < n / 2; ++i) {
            drawing::Shape s = page.Drop(obj, 1 + (i % 50) * 0.25, 1 + (i / 50) * 0.1);
            if (!prev.IsNothing()) {
                drawing::Shape l = page.Drop(link, 1, 1);
                l.Cells("BeginX").GlueTo(prev.Cells("PinX"));
                l.Cells("EndX").GlueTo(s.Cells("PinX"));
            }
            prev = s;
        }
    }
};

void BM_DropAndGlue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bench>();
        state.ResumeTiming();
        b->Fill(static_cast<int>(state.range(0)));
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// Moving one shape with 50 glued links on a page of n shapes: costs what its links cost.
void BM_MoveHubWith50Links(benchmark::State& state) {
    Bench b;
    b.Fill(static_cast<int>(state.range(0)));
    drawing::Shape hub = b.page.Drop(b.masters.Masters("Process"), 6, 9);
    drawing::Master link = b.masters.Masters("Effect");
    for (int i = 0; i < 50; ++i) {
        drawing::Shape far = b.page.Shapes(1 + i * 2);  // things and links alternate
        drawing::Shape l = b.page.Drop(link, 6, 9);
        l.Cells("BeginX").GlueTo(hub.Cells("PinX"));
        l.Cells("EndX").GlueTo(far.Cells("Connections.X3"));
    }
    double x = 6;
    for (auto _ : state) {
        x = x == 6 ? 7 : 6;
        hub.SetCells({{"PinX", x}, {"PinY", 9}});
    }
    state.SetComplexityN(state.range(0));
}

void BM_DeleteAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bench>();
        b->Fill(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        b->page.DeselectAll();
        b->page.SelectAll();
        b->page.DeleteSelection();
        benchmark::DoNotOptimize(b->page.ShapeCount());
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_DropAndGlue)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MoveHubWith50Links)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_DeleteAll)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
