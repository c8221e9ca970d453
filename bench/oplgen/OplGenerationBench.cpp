// Generation time of one diagram's OPL text, for a diagram and one ten times smaller, so
// that growth with the size of the diagram shows.
#include "oplgen/mdlOPL.h"
#include "store/Globals.h"
#include "store/mdlDatabase.h"
#include "tests/oplgen/RecordingTextBox.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

RowId Insert(const std::string& sql) {
    if (!gConnection.execute(sql)) std::abort();
    return static_cast<RowId>(gConnection.lastInsertId());
}

RowId Shape(const std::string& name, int type, RowId parent, double x, double y) {
    return Insert("INSERT INTO tblShape (Name, VisioName, Type, ParentID, SD, Project, PinX, "
                  "PinY, iSD, iZoomedSD, ZoomStatus, Non_Comprehensive) VALUES ('" + name +
                  "', '', " + std::to_string(type) + ", " + std::to_string(parent) +
                  ", '0', 'Bench', " + std::to_string(x) + ", " + std::to_string(y) +
                  ", 0, 0, FALSE, FALSE)");
}

void Link(RowId origin, RowId end, int type, const std::string& verb, int originPoint,
          int endPoint, const std::string& endCard = "") {
    Insert("INSERT INTO tblConnector (OriginID, EndID, Name, VisioName, ConnectorText, Type, "
           "SD, Project, OriginCardinality, EndCardinality, OriginConnectionsXY, "
           "EndConnectionsXY, Probability) VALUES (" +
           std::to_string(origin) + ", " + std::to_string(end) + ", '" + verb + "', '', '', " +
           std::to_string(type) + ", '0', 'Bench', '', '" + endCard + "', " +
           std::to_string(originPoint) + ", " + std::to_string(endPoint) + ", '')");
}

// A diagram of `things` things, `states` states and `links` links of mixed kinds
// (procedural links, tagged relations, conditions, state changes and aggregations).
void BuildDiagram(int things, int states, int links) {
    std::mt19937 random(42);
    auto pick = [&](const std::vector<RowId>& from) { return from[random() % from.size()]; };
    std::vector<RowId> objects, processes, stateIds;
    for (int i = 0; i < things; ++i) {
        bool process = i % 5 < 2;
        int type = process ? (i % 17 == 0 ? 22 : 3) : (i % 13 == 0 ? 21 : 1);
        std::string name = process ? "Processing " + std::to_string(i) : "Object " + std::to_string(i);
        RowId id = Shape(name, type, -1, (i % 20) * 0.6, 10 - (i / 20) * 0.5);
        (process ? processes : objects).push_back(id);
    }
    for (int i = 0; i < states; ++i) {
        RowId owner = objects[static_cast<size_t>(i / 3) % objects.size()];
        stateIds.push_back(Shape("state" + std::to_string(i), i % 7 == 0 ? 5 : 4, owner, 1, 1));
    }
    int made = 0;
    int point = 1;
    while (made < links) {
        int kind = made % 10;
        int p1 = point++ % 20 + 1;
        int p2 = point++ % 20 + 1;
        switch (kind) {
            case 0: Link(pick(objects), pick(processes), 11, "handles", p1, p2); break;
            case 1: Link(pick(processes), pick(objects), 10, "requires", p1, p2, "?"); break;
            case 2: Link(pick(processes), pick(objects), 8, "consumes", p1, p2); break;
            case 3: Link(pick(processes), pick(objects), 7, "yields", 1, p2); break;
            case 4: Link(pick(processes), pick(objects), 9, "affects", p1, p2, "m"); break;
            case 5: Link(pick(objects), pick(objects), 14, "relates to", p1, p2); break;
            case 6: Link(pick(processes), pick(processes), 13, "invokes", p1, p2); break;
            case 7: Link(pick(processes), pick(stateIds), 10, "occurs if", p1, p2); break;
            case 8: Link(pick(processes), pick(stateIds), 7, "yields", p1, p2); break;
            case 9: {
                // An aggregation: the whole, its symbol and two parts (four pipes).
                RowId symbol = Shape("Aggregation." + std::to_string(made), 17, -1, 1, 1);
                Link(pick(objects), symbol, 15, "aggregation", 1, 1);
                Link(symbol, pick(objects), 15, "aggregation", 1, 1);
                Link(symbol, pick(objects), 15, "aggregation", 1, 1, "+");
                made += 2;
                break;
            }
        }
        ++made;
    }
}

void GenerateDiagram(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() /
                          ("tq_bench_oplgen_" + std::to_string(scale)))
                             .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ResetGlobals();
    if (!mdlDatabase::OpenModelDatabase(folder).empty()) std::abort();
    gSystemName = "Bench";
    gSDTable = {{0, "0", 1}};
    gCurrentSD = 0;
    BuildDiagram(30 * scale, 10 * scale, 60 * scale);

    RecordingTextBox box;
    mdlOPL::AttachTextBox(&box);
    for (auto _ : state) {
        // Every round rebuilds, rewrites and formats the whole text.
        box.SetText("");
        gOPLSnapshot.clear();
        mdlOPL::GenerateOPL();
        benchmark::DoNotOptimize(box.text.size());
    }
    state.counters["chars"] = static_cast<double>(box.text.size());
    mdlOPL::AttachTextBox(nullptr);
    mdlDatabase::CloseModelDatabase();
    ResetGlobals();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(GenerateDiagram)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
