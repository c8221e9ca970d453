// Saving and reading a document of 10,000 symbols (objects, processes and the effect
// links between them).
#include "SampleDocs.h"

#include "editor/archive/DocArchive.h"
#include "editor/model/AppSettings.h"

#include <benchmark/benchmark.h>

using namespace vyx;

namespace {

constexpr int kSymbols = 10000;

void BM_SaveDocument(benchmark::State& state) {
    ResetApp();
    CVyxDoc doc;
    samples::FillLarge(doc, kSymbols);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = archive::SaveToBytes(doc);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state) {
    ResetApp();
    std::vector<std::uint8_t> file;
    {
        CVyxDoc doc;
        samples::FillLarge(doc, kSymbols);
        file = archive::SaveToBytes(doc);
    }
    for (auto _ : state) {
        CVyxDoc doc;
        archive::ArchiveReader ar(file);
        archive::SerializeContents(doc, ar, 1);
        benchmark::DoNotOptimize(doc.schemes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
