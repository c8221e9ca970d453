// Routing the links of a page around its boxes, against drawing the same page (the floor),
// and the cost of a drag, which routes again only the links near the moved box, on pages of
// 300 and 3,000 things.
#include "bench/support/BenchApplication.h"
#include "bench/support/BenchTiming.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/qt/PageRenderer.h"
#include "store/OpmMasters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kColumn = 2.5, kRow = 1.6;  // inches between neighbouring things
constexpr int kColumns = 30;

struct RoutedPage {
    drawing::Document doc;
    drawing::Document masters{OpmMasters::ForDiagram()};
    std::vector<drawing::Shape> things;
    drawing::Page& page() { return doc.ActivePage(); }
};

void Glue(drawing::Page& page, const drawing::Master& master, const drawing::Shape& a, int from,
          const drawing::Shape& b, int to, const char* text) {
    drawing::Shape l = page.Drop(master, 1, 1);
    l.Cells("BeginX").GlueTo(a.Cells("Connections.X" + std::to_string(from)));
    l.Cells("EndX").GlueTo(b.Cells("Connections.X" + std::to_string(to)));
    l.SetText(text);
}

// Named things of the masters' size on a grid, objects and processes alternating, each linked
// to its right neighbour (a straight line), to the thing after it (around the neighbour in
// between) and to the thing below it; a third of the lines carry a label.
std::unique_ptr<RoutedPage> MakePage(int things) {
    auto p = std::make_unique<RoutedPage>();
    drawing::Page& page = p->page();
    const int rows = (things + kColumns - 1) / kColumns;
    page.PageSheet().Cells("PageWidth").SetResultIU(kColumns * kColumn + 1);
    page.PageSheet().Cells("PageHeight").SetResultIU(rows * kRow + 1);
    const drawing::Master obj = p->masters.Masters("Object"), proc = p->masters.Masters("Process");
    for (int i = 0; i < things; ++i) {
        drawing::Shape s = page.Drop(i % 2 ? proc : obj, 1.5 + (i % kColumns) * kColumn,
                                     rows * kRow - (i / kColumns) * kRow);
        s.SetText("Thing " + std::to_string(i));
        p->things.push_back(s);
    }
    const drawing::Master effect = p->masters.Masters("Effect"), agent = p->masters.Masters("Agent");
    const drawing::Master instrument = p->masters.Masters("Instrument");
    for (int i = 0; i < things; ++i) {
        const int col = i % kColumns;
        if (col + 1 < kColumns && i + 1 < things) Glue(page, effect, p->things[i], 8, p->things[i + 1], 18, "");
        if (col + 2 < kColumns && i + 2 < things) Glue(page, agent, p->things[i], 3, p->things[i + 2], 4, i % 3 ? "" : "3");
        if (i + kColumns < things) Glue(page, instrument, p->things[i], 13, p->things[i + kColumns], 3, "");
    }
    return p;
}

double RouteSeconds(int things) {
    auto p = MakePage(things);
    return benchtiming::Seconds([&] { p->page().UpdateRoutes(); });
}

double DrawSeconds(RoutedPage& p) {
    p.page().UpdateRoutes();
    // About 2,000 pixels across at every size: the floor is the shapes, not the paper.
    const double dpi = 2000.0 / (kColumns * kColumn + 1);
    return benchtiming::Seconds([&] {
        QImage img = drawing::qt::PageRenderer::RenderToImage(p.page(), dpi);
        benchmark::DoNotOptimize(img.constBits());
    });
}

// A thing in the middle of the page dragged a little and back, its lines routed again.
double DragSeconds(RoutedPage& p) {
    const drawing::Shape moved = p.things[p.things.size() / 2 + kColumns / 2];
    return benchtiming::Seconds([&] {
        for (int k = 0; k < 10; ++k) {
            drawing::Gestures::MoveShapes({moved}, 0.3, 0.2);
            p.page().UpdateRoutes();
            drawing::Gestures::MoveShapes({moved}, -0.3, -0.2);
            p.page().UpdateRoutes();
        }
    }) / 20;
}

void BM_RouteAgainstDrawing(benchmark::State& state) {
    benchapp::EnsureApplication();
    const int things = static_cast<int>(state.range(0));
    auto drawn = MakePage(things);
    const double draw = benchtiming::MedianSeconds([&] { DrawSeconds(*drawn); }, 3);
    double routing = 0;
    for (auto _ : state) {
        const double seconds = RouteSeconds(things);
        state.SetIterationTime(seconds);
        routing += seconds;
    }
    state.counters["route_over_draw"] = routing / static_cast<double>(state.iterations()) / draw;
}

// The drag's cost on 3,000 things over its cost on 300, measured in turn.
void BM_DragGrowth(benchmark::State& state) {
    benchapp::EnsureApplication();
    auto small = MakePage(300), large = MakePage(3000);
    small->page().UpdateRoutes();
    large->page().UpdateRoutes();
    for (auto _ : state) {
        std::vector<double> smallTimes, largeTimes;
        for (int run = 0; run < 41; ++run) {
            largeTimes.push_back(DragSeconds(*large));
            smallTimes.push_back(DragSeconds(*small));
        }
        const double smallDrag = benchtiming::Median(smallTimes), largeDrag = benchtiming::Median(largeTimes);
        state.counters["drag_3000_over_300"] = largeDrag / smallDrag;
        state.counters["drag_ms_300"] = smallDrag * 1e3;
        state.SetIterationTime(1);
    }
}

}  // namespace

BENCHMARK(BM_RouteAgainstDrawing)->ArgName("things")->Arg(300)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragGrowth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
