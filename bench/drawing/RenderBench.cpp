// Rendering pages of growing size to an image, as printing and the page view paint them.
// The cost must grow no faster than linearly with the page.
#include "bench/support/BenchApplication.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/qt/PageRenderer.h"
#include "store/OpmMasters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// n shapes and links: n/2 named things on a grid filling the page, each linked to the one
// before it, objects and processes alternating; everything lies on the page at every size.
void FillPage(drawing::Page& page, const drawing::Document& masters, int n) {
    const drawing::Master obj = masters.Masters("Object"), proc = masters.Masters("Process");
    const drawing::Master link = masters.Masters("Effect");
    drawing::Shape prev;
    const int things = n / 2;
    const int cols = static_cast<int>(std::ceil(std::sqrt(things * 13.0 / 10.5)));
    const int rows = (things + cols - 1) / cols;
    const double cw = 12.6 / cols, ch = 10.1 / rows;
    for (int i = 0; i < things; ++i) {
        drawing::Shape s = page.Drop(i % 2 ? proc : obj, 0.2 + (i % cols + 0.5) * cw, 0.2 + (i / cols + 0.5) * ch);
        s.SetCells({{"Width", cw * 0.75}, {"Height", ch * 0.7}, {"Char.Size", ch * 0.3}});
        s.SetText(std::to_string(i));
        if (!prev.IsNothing()) {
            drawing::Shape l = page.Drop(link, 1, 1);
            l.Cells("BeginX").GlueTo(prev.Cells("PinX"));
            l.Cells("EndX").GlueTo(s.Cells("PinX"));
        }
        prev = s;
    }
}

void BM_RenderToImage(benchmark::State& state) {
    benchapp::EnsureApplication();
    drawing::Document doc;
    drawing::Document masters(OpmMasters::ForDiagram());
    FillPage(doc.ActivePage(), masters, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QImage img = drawing::qt::PageRenderer::RenderToImage(doc.ActivePage(), 96);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RenderToImage)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
