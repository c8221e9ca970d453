// Saving, reading and painting a document of 1,000, 10,000 and 50,000 symbols (objects,
// processes and the effect links between them), each against its floor in the same run:
//   vyx_save_over_write   saving the file / writing the same bytes the same safe way
//                         (a temporary file beside it, flushed to disk, renamed into place)
//   vyx_read_over_bytes   opening the file / reading its bytes
//   vyx_save_50k_over_10k, vyx_read_50k_over_10k, vyx_paint_50k_over_10k
//                         the same at 50,000 symbols over 10,000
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

// The median seconds `measure` answers for 50,000 symbols over those for 10,000. The two
// sizes are measured in turn, so that a shared machine's changing load falls on both
// alike, and each run finds the caches holding the other document, as a user's action
// finds them after other work, rather than the small document left there by its own
// previous run.
template <typename Measure>
double Growth(Measure&& measure) {
    auto small = LargeDoc(kSmall);
    auto large = LargeDoc(kLarge);
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int run = 0; run < kGrowthRuns; ++run) {
        largeTimes.push_back(measure(*large));
        smallTimes.push_back(measure(*small));
    }
    return MedianOf(std::move(largeTimes)) / MedianOf(std::move(smallTimes));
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
