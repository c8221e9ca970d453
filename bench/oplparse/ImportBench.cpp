// Importing a text of N sentences into an empty diagram, beside its floor: inserting the
// rows the import stored straight into an empty database of the same schema, in one
// transaction. Counters: the import's time per sentence and its ratio to the floor. The same
// with a third of the sentences structure sentences ("Car consists of Wheel and Door."), and
// the growth of that import from 300 to 3,000 sentences (import_3000_over_300). The growth of
// either import from 100 to 1,000 sentences (import_1000_over_100), in processor time: the
// time of BM_ImportSentences is the wall clock's, which on a shared machine counts the waits
// for the disk and for a processor.
#include "bench/support/BenchTiming.h"
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow_OPLCommands.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "store/Globals.h"
#include "store/ModelDatabase.h"
#include "tests/support/AnswerAll.h"
#include "tests/support/ImportText.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::MixedSentences;
using Mix = testsupport::SentenceMix;

std::filesystem::path Folder(const char* name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string("tq_bench_") + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void OpenEmpty(const std::filesystem::path& folder) {
    ResetGlobals();
    if (!ModelDatabase::OpenModelDatabase(TheSession(), folder.string()).empty()) std::abort();
    TheSession().name = "System1";
    TheSession().diagrams = {{0, "0", 1}};
    TheSession().lastDiagram = 0;
    TheSession().currentDiagram = 0;
}

// The stored rows of both tables as INSERT statements, read before the database closes.
std::vector<std::string> RowsAsInserts() {
    std::vector<std::string> inserts;
    for (const char* table : {"tblShape", "tblConnector"}) {
        db::Recordset columns;
        columns.setActiveConnection(&gConnection);
        columns.setSource(std::string("SELECT name FROM pragma_table_info('") + table + "')");
        if (!columns.open()) std::abort();
        std::string select;
        for (; !columns.eof(); columns.moveNext())
            select += (select.empty() ? "" : " || ', ' || ") + std::string("quote(") +
                      columns.field("name").toString() + ")";
        db::Recordset rows;
        rows.setActiveConnection(&gConnection);
        rows.setSource("SELECT 'INSERT INTO " + std::string(table) + " VALUES (' || " + select +
                       " || ')' AS Sql FROM " + table);
        if (!rows.open()) std::abort();
        for (; !rows.eof(); rows.moveNext()) inserts.push_back(rows.field("Sql").toString());
    }
    return inserts;
}

void BM_ImportSentences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text =
        MixedSentences(count, state.range(1) ? Mix::WithStructures : Mix::Procedural);
    double importSeconds = 0, insertSeconds = 0;
    size_t rowCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenEmpty(Folder("import"));
        TheSession().windows = {DiagramWindow::Create(TheSession())};
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        oplcommands::ImportSentences(TheSession(), text);
        importSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        const std::vector<std::string> inserts = RowsAsInserts();
        rowCount = inserts.size();
        DiagramWindow::DestroyAll(TheSession());
        TheSession().windows.clear();
        ModelDatabase::CloseModelDatabase();

        // The floor: the same rows inserted straight, in one transaction.
        OpenEmpty(Folder("insert"));
        const auto floorStart = std::chrono::steady_clock::now();
        db::Transaction all(gConnection);
        for (const std::string& sql : inserts)
            if (!gConnection.execute(sql)) std::abort();
        if (!all.commit()) std::abort();
        insertSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - floorStart).count();
        ModelDatabase::CloseModelDatabase();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rowCount);
    state.counters["import_ms"] = importSeconds / runs * 1e3;
    state.counters["insert_ms"] = insertSeconds / runs * 1e3;
    state.counters["ratio_to_insert"] = importSeconds / insertSeconds;
}

// Seconds of importing `text` into an empty diagram, the median of `runs`.
double ImportSeconds(const std::string& text, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        OpenEmpty(Folder("import"));
        TheSession().windows = {DiagramWindow::Create(TheSession())};
        times.push_back(
            benchtiming::Seconds([&] { oplcommands::ImportSentences(TheSession(), text); }));
        DiagramWindow::DestroyAll(TheSession());
        TheSession().windows.clear();
        ModelDatabase::CloseModelDatabase();
    }
    return benchtiming::Median(std::move(times));
}

// Growth per ten times the text, with structure sentences: 3,000 over 300 sentences.
void BM_ImportGrowthWithStructures(benchmark::State& state) {
    for (auto _ : state) {
        const double small = ImportSeconds(MixedSentences(300, Mix::WithStructures), 5);
        const double large = ImportSeconds(MixedSentences(3000, Mix::WithStructures), 3);
        state.counters["import_3000_over_300"] = large / small;
        state.SetIterationTime(large);
    }
}

// Growth per ten times the text, of the import of each mix: 1,000 over 100 sentences. The
// sizes take turns, so that a machine growing busier or quieter weighs on both alike.
void BM_ImportGrowth(benchmark::State& state) {
    const Mix mix = state.range(0) ? Mix::WithStructures : Mix::Procedural;
    const std::string small = MixedSentences(100, mix);
    const std::string large = MixedSentences(1000, mix);
    for (auto _ : state) {
        std::vector<double> smallTimes;
        std::vector<double> largeTimes;
        for (int run = 0; run < 3; ++run) {
            smallTimes.push_back(ImportSeconds(small, 1));
            largeTimes.push_back(ImportSeconds(large, 1));
        }
        const double largeSeconds = benchtiming::Median(std::move(largeTimes));
        state.counters["import_1000_over_100"] =
            largeSeconds / benchtiming::Median(std::move(smallTimes));
        state.SetIterationTime(largeSeconds);
    }
}

BENCHMARK(BM_ImportSentences)
    ->ArgNames({"sentences", "structures"})
    ->ArgsProduct({{100, 1000, 3000}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportGrowthWithStructures)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ImportGrowth)
    ->ArgName("structures")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testsupport::AnswerAll answers;
    ui::setPrompts(&answers);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
