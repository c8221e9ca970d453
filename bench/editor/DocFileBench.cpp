// Saving, reading and painting a document of 1,000, 10,000 and 50,000 symbols (objects,
// processes and the effect links between them), each against its floor in the same run:
//   vyx_save_over_write   saving the file / writing the same bytes the same safe way
//                         (a temporary file beside it, flushed to disk, renamed into place)
//   vyx_read_over_bytes   opening the file / reading its bytes
//   vyx_save_50k_over_10k, vyx_read_50k_over_10k, vyx_paint_50k_over_10k
//                         the same at 50,000 symbols over 10,000
//   vyx_read15_50k_over_10k
//                         reading a file of the older generation, its objects holding
//                         instances, at 50,000 symbols over 10,000
#include "FileBuilder.h"
#include "SampleDocs.h"

#include "bench/support/BenchApplication.h"
#include "bench/support/BenchTiming.h"
#include "editor/archive/AtomicFile.h"
#include "editor/archive/DocArchive.h"
#include "editor/archive/DocFile.h"
#include "editor/model/AppSettings.h"
#include "editor/model/VyxDocument.h"
#include "editor/view/SchemeWindow.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace vyx;

namespace {

constexpr int kFloorRuns = 5;
constexpr int kGrowthRuns = 7;
constexpr int kSmall = 10000;
constexpr int kLarge = 50000;

std::string FilePath() {
    return (std::filesystem::temp_directory_path() /
            ("vyx_bench_" + std::to_string(getpid()) + ".vyx"))
        .string();
}


std::unique_ptr<VyxDocument> LargeDoc(int symbols) {
    ResetApp();
    auto doc = std::make_unique<VyxDocument>();
    samples::FillLarge(*doc, symbols);
    return doc;
}

// The floor of a save: the same bytes, written as the save writes them.
void WriteSafely(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    if (archive::ReplaceFileContents(path, bytes) != archive::WriteResult::Written) std::abort();
}

double SaveSeconds(VyxDocument& doc, const std::string& path) {
    return benchtiming::Seconds([&] {
        if (!archive::SaveDocumentFile(doc, path)) std::abort();
    });
}

double ReadSeconds(const std::string& path) {
    VyxDocument doc;
    return benchtiming::Seconds([&] {
        if (!archive::OpenDocumentFile(doc, path)) std::abort();
    });
}

// Painting the whole scheme of a view, as the window paints it.
double PaintSeconds(VyxDocument& doc) {
    benchapp::EnsureApplication();
    doc.pending.reopenSchemeId = doc.GetFirstSchemeId();
    SchemeWindow view(&doc);
    view.OnInitialUpdate();
    QImage image(SchemeWindow::kPageWidth / 2, SchemeWindow::kPageHeight / 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return benchtiming::Seconds([&] {
        QPainter painter(&image);
        view.RenderScheme(painter, Rect{0, 0, SchemeWindow::kPageWidth, SchemeWindow::kPageHeight}, true);
    });
}

int Symbols(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void SaveDocument(benchmark::State& state) {
    auto doc = LargeDoc(Symbols(state));
    const std::string path = FilePath();
    const std::vector<std::uint8_t> bytes = archive::SaveToBytes(*doc);
    const double write =
        benchtiming::MedianSeconds([&] { WriteSafely(bytes, path); }, kFloorRuns);
    double saving = 0;
    for (auto _ : state) {
        const double seconds = SaveSeconds(*doc, path);
        state.SetIterationTime(seconds);
        saving += seconds;
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["vyx_save_over_write"] =
        saving / static_cast<double>(state.iterations()) / write;
    std::filesystem::remove(path);
}

void ReadDocument(benchmark::State& state) {
    const std::string path = FilePath();
    if (!archive::SaveDocumentFile(*LargeDoc(Symbols(state)), path)) std::abort();
    std::vector<std::uint8_t> bytes;
    const double read = benchtiming::MedianSeconds(
        [&] { if (!archive::ReadFileBytes(path, bytes)) std::abort(); }, kFloorRuns);
    double reading = 0;
    for (auto _ : state) {
        const double seconds = ReadSeconds(path);
        state.SetIterationTime(seconds);
        reading += seconds;
    }
    state.counters["vyx_read_over_bytes"] =
        reading / static_cast<double>(state.iterations()) / read;
    std::filesystem::remove(path);
}

void PaintScheme(benchmark::State& state) {
    auto doc = LargeDoc(Symbols(state));
    for (auto _ : state) state.SetIterationTime(PaintSeconds(*doc));
}

double MedianOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median seconds `measure` answers for the large input over those for the small one.
// The two are measured in turn, so that a shared machine's changing load falls on both
// alike, and each run finds the caches holding the other input, as a user's action finds
// them after other work, rather than the small one left there by its own previous run.
template <typename Input, typename Measure>
double GrowthOf(Input& small, Input& large, Measure&& measure) {
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int run = 0; run < kGrowthRuns; ++run) {
        largeTimes.push_back(measure(large));
        smallTimes.push_back(measure(small));
    }
    return MedianOf(std::move(largeTimes)) / MedianOf(std::move(smallTimes));
}

// The same for documents of 50,000 symbols over 10,000.
template <typename Measure>
double Growth(Measure&& measure) {
    auto small = LargeDoc(kSmall);
    auto large = LargeDoc(kLarge);
    return GrowthOf(*small, *large, measure);
}

// A file of the older generation: rows of objects, each holding an instance, and
// processes with an effect link to them.
filebuilder::Bytes OlderFile(int symbols) {
    using namespace filebuilder;
    std::vector<Symbol> list;
    std::int32_t id = 1;
    for (int k = 0; static_cast<int>(list.size()) < symbols; ++k) {
        const std::int32_t x = 20 + (k % 20) * 200;
        const std::int32_t y = 20 + (k / 20) * 100;
        Symbol object = thing("CVyxObj", 16, id++, x);
        object.c.t = y;
        object.c.b = y + 60;
        Symbol instance = thing("CInstance", 18, id++, x + 10);
        instance.c.t = y + 20;
        instance.c.r = x + 60;
        instance.c.b = y + 40;
        Symbol process = thing("CProcess", 17, id++, x + 160);
        process.c.t = y;
        process.c.b = y + 60;
        Symbol effect = link(6, {process.c.figureId, object.c.figureId});
        effect.c.figureId = id++;
        for (Symbol* s : {&object, &instance, &process, &effect})
            if (static_cast<int>(list.size()) < symbols) list.push_back(*s);
    }
    return oneScheme(list, id, false);
}

double ReadOlderSeconds(const filebuilder::Bytes& bytes) {
    VyxDocument doc;
    return benchtiming::Seconds([&] {
        archive::ArchiveReader ar(bytes);
        archive::SerializeContents(doc, ar, 0);
    });
}

void Growth(benchmark::State& state) {
    const std::string path = FilePath();
    for (auto _ : state) {
        state.counters["vyx_save_50k_over_10k"] =
            Growth([&](VyxDocument& doc) { return SaveSeconds(doc, path); });
        state.counters["vyx_read_50k_over_10k"] = Growth([&](VyxDocument& doc) {
            if (!archive::SaveDocumentFile(doc, path)) std::abort();
            return ReadSeconds(path);
        });
        state.counters["vyx_paint_50k_over_10k"] = Growth([](VyxDocument& doc) { return PaintSeconds(doc); });
        filebuilder::Bytes smallOlder = OlderFile(kSmall);
        filebuilder::Bytes largeOlder = OlderFile(kLarge);
        state.counters["vyx_read15_50k_over_10k"] =
            GrowthOf(smallOlder, largeOlder, [](const filebuilder::Bytes& bytes) { return ReadOlderSeconds(bytes); });
        state.SetIterationTime(1);
    }
    std::filesystem::remove(path);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("symbols")->Arg(1000)->Arg(10000)->Arg(50000)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(SaveDocument)->Apply(Sizes);
BENCHMARK(ReadDocument)->Apply(Sizes);
BENCHMARK(PaintScheme)->Apply(Sizes);
BENCHMARK(Growth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
