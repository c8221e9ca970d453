#include "bench/support/BenchModel.h"

#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/ModelDatabase.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "store/TableStatements.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace benchmodel {

namespace {

constexpr int kColumnsOfThings = 20;
constexpr double kThingWidth = 1.5;
constexpr double kThingHeight = 0.75;

// A state's size, the step between the states of one object and how far below the
// object's pin they stand; a structure symbol's size.
constexpr double kStateWidth = 0.45;
constexpr double kStateHeight = 0.25;
constexpr double kStateStep = 0.5;
constexpr double kStateBelowPin = 0.2;
constexpr double kSymbolWidth = 1.0;
constexpr double kSymbolHeight = 0.9;

struct Place {
    double x = 0;
    double y = 0;
};

void Fail(const std::string& what) {
    std::cerr << "benchmark model: " << what << ": " << gConnection.lastError() << "\n";
    std::abort();
}

RowId Insert(const std::string& sql) {
    if (!gConnection.execute(sql)) Fail(sql);
    return static_cast<RowId>(gConnection.lastInsertId());
}

std::string Number(double value) { return StatementChannel::SqlValue(db::Value(value)); }

// Every column of the table but ID, in its order: the order of the values written below.
std::string ColumnsGivenValues(const std::string& table) {
    return TableStatements::InsertColumnList(*TableDescriptions::Find(table));
}

// Where a writer's rows go: a system and one of its diagrams, and the words before the
// names of the things there (other things than the model's).
struct Diagram {
    std::string system = kSystem;
    std::string id = "0";
    int index = 0;
    std::string namePrefix;
};

class ModelWriter {
public:
    explicit ModelWriter(Diagram diagram = {}) : diagram_(std::move(diagram)) {}

    const std::string& NamePrefix() const { return diagram_.namePrefix; }

    RowId Shape(const std::string& name, OPMType type, RowId parent, Place at,
                Place size = {kThingWidth, kThingHeight}) {
        const RowId id = Insert(
            "INSERT INTO tblShape (" + ColumnsGivenValues("tblShape") + ") VALUES (" +
            db::SqlText(name) + ", " + db::SqlText(OpmTypes::TypeName(type)) +
            ", " + OpmTypes::Sql(type) + ", " + std::to_string(parent) + ", " +
            db::SqlText(diagram_.id) + ", " + db::SqlText(diagram_.system) + ", " +
            Number(at.x) + ", " + Number(at.y) + ", " + Number(size.x) + ", " +
            Number(size.y) + ", 0.1667, " + std::to_string(diagram_.index) + ", " +
            std::to_string(diagram_.index) + ", FALSE, FALSE, FALSE, 1, 1)");
        places_[id] = at;
        return id;
    }

    Place PlaceOf(RowId id) const {
        const auto known = places_.find(id);
        return known == places_.end() ? Place{} : known->second;
    }

    // A shape the writer did not make, so that its links start and end at its place.
    void Know(RowId id, Place at) { places_[id] = at; }

    void Link(RowId origin, RowId end, OPMType type, const std::string& verb, int originPoint,
              int endPoint, const std::string& endCard = "") {
        const Place from = places_[origin];
        const Place to = places_[end];
        Insert("INSERT INTO tblConnector (" + ColumnsGivenValues("tblConnector") + ") VALUES (" +
               std::to_string(origin) + ", " + std::to_string(end) + ", " + db::SqlText(verb) +
               ", " + db::SqlText(OpmTypes::TypeName(type)) + ", '', " +
               OpmTypes::Sql(type) + ", " + db::SqlText(diagram_.id) + ", " +
               db::SqlText(diagram_.system) + ", '', " +
               db::SqlText(endCard) + ", " + std::to_string(originPoint) + ", " +
               std::to_string(endPoint) + ", " + Number(from.x) + ", " + Number(from.y) +
               ", " + Number(to.x) + ", " + Number(to.y) +
               ", 2, 2, 0.1667, " + std::to_string(diagram_.index) + ", FALSE, FALSE, '')");
    }

private:
    Diagram diagram_;
    std::map<RowId, Place> places_;
};

// The model's rows in `diagram`; answers the row of its first thing.
RowId BuildModel(int things, const Diagram& diagram = {}) {
    using enum OPMType;
    const int states = things / 3;
    const int links = 2 * things;
    ModelWriter model(diagram);
    std::mt19937 random(42);
    auto pick = [&](const std::vector<RowId>& from) { return from[random() % from.size()]; };
    std::vector<RowId> objects, processes, stateIds;
    for (int i = 0; i < things; ++i) {
        const bool process = IsProcessThing(i);
        const OPMType type =
            process ? (i % 17 == 0 ? PhysicalProcess : Process) : (i % 13 == 0 ? PhysicalObject : Object);
        const Place at{1 + (i % kColumnsOfThings) * 2.0, 2 + (i / kColumnsOfThings) * 1.5};
        (process ? processes : objects)
            .push_back(model.Shape(model.NamePrefix() + ThingName(i), type, -1, at));
    }
    for (int i = 0; i < states; ++i) {
        const RowId owner = objects[static_cast<size_t>(i / 3) % objects.size()];
        // Side by side along the bottom of their object, as the editor sets them.
        const Place in = model.PlaceOf(owner);
        const Place at{in.x + (i % 3 - 1) * kStateStep, in.y - kStateBelowPin};
        stateIds.push_back(model.Shape("state" + std::to_string(i),
                                       i % 7 == 0 ? InitialState : State, owner, at,
                                       {kStateWidth, kStateHeight}));
    }
    int made = 0;
    int point = 1;
    int symbols = 0;
    while (made < links) {
        const int p1 = point++ % 20 + 1;
        const int p2 = point++ % 20 + 1;
        switch (made % 10) {
            case 0: model.Link(pick(objects), pick(processes), Agent, "handles", p1, p2); break;
            case 1: model.Link(pick(processes), pick(objects), Instrument, "requires", p1, p2, "?"); break;
            case 2: model.Link(pick(processes), pick(objects), Consumer, "consumes", p1, p2); break;
            case 3: model.Link(pick(processes), pick(objects), Yielder, "yields", 1, p2); break;
            case 4: model.Link(pick(processes), pick(objects), Effect, "affects", p1, p2, "m"); break;
            case 5: model.Link(pick(objects), pick(objects), Relation, "relates to", p1, p2); break;
            case 6: model.Link(pick(processes), pick(processes), Invocation, "invokes", p1, p2); break;
            case 7: model.Link(pick(processes), pick(stateIds), Instrument, "occurs if", p1, p2); break;
            case 8: model.Link(pick(processes), pick(stateIds), Yielder, "yields", p1, p2); break;
            case 9: {
                // An aggregation: the whole, its symbol and two parts (three pipes). The
                // symbols stand in rows of their own below the things, each at its place.
                const Place at{1 + (symbols % kColumnsOfThings) * 2.0,
                               -(symbols / kColumnsOfThings) * 1.5};
                ++symbols;
                const RowId symbol = model.Shape("Aggregation." + std::to_string(made),
                                                 Aggregation, -1, at, {kSymbolWidth, kSymbolHeight});
                model.Link(pick(objects), symbol, Pipe, "aggregation", 1, 1);
                model.Link(symbol, pick(objects), Pipe, "aggregation", 1, 1);
                model.Link(symbol, pick(objects), Pipe, "aggregation", 1, 1, "+");
                made += 2;
                break;
            }
        }
        ++made;
    }
    return objects.empty() ? processes.front() : std::min(objects.front(), processes.front());
}

// The crowd of a file: the same model again and again, in refined diagrams of the model's
// own system (each holding the enlarged copy of a thing, as a zoomed-into diagram does) or
// in diagrams of other systems.
void BuildCrowd(Crowd crowd) {
    if (crowd == Crowd::None) return;
    const bool same = crowd == Crowd::SameSystem;
    const int places = same ? kCrowdDiagrams : kCrowdSystems;
    const int things = kCrowdThings / places;
    for (int k = 1; k <= places; ++k) {
        const std::string prefix = "Crowd " + std::to_string(k) + " ";
        const Diagram diagram = same ? Diagram{kSystem, "0." + std::to_string(k), k, prefix}
                                     : Diagram{"Other " + std::to_string(k), "0", 0, prefix};
        const RowId first = BuildModel(things, diagram);
        if (same && !gConnection.execute("UPDATE tblShape SET ZoomStatus = TRUE WHERE ID = " +
                                         std::to_string(first)))
            Fail("mark the enlarged copy");
    }
}

fs::path Folder(const std::string& name) {
    return fs::temp_directory_path() / ("tq_bench_" + std::to_string(getpid()) + "_" + name);
}

void SetOpenSystem() {
    TheSession().name = kSystem;
    TheSession().diagrams = {{0, "0", 1}};
    TheSession().currentDiagram = 0;
    TheSession().lastDiagram = 0;
}

// The pristine model files, built on first use and removed when the benchmark ends.
struct PristineModels {
    std::map<std::pair<int, Crowd>, fs::path> built;
    ~PristineModels() {
        for (const auto& [things, folder] : built) fs::remove_all(folder);
        fs::remove_all(Folder("work"));
    }
};

fs::path PristineModel(int things, Crowd crowd) {
    static PristineModels models;
    auto& built = models.built;
    auto found = built.find({things, crowd});
    if (found != built.end()) return found->second;
    const fs::path folder = Folder("pristine_" + std::to_string(things) + "_" +
                                   std::to_string(static_cast<int>(crowd)));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ResetGlobals();
    if (!ModelDatabase::OpenModelDatabase(TheSession(), folder.string()).empty())
        Fail("open " + folder.string());
    SetOpenSystem();
    {
        db::Transaction writing(gConnection);
        // The crowd first, so that the model's rows are the newest: the system opened.
        BuildCrowd(crowd);
        BuildModel(things);
        if (!writing.commit()) Fail("store the model: " + gConnection.lastError());
    }
    ModelDatabase::CloseModelDatabase();
    ResetGlobals();
    built[{things, crowd}] = folder;
    return folder;
}

// Writes a copied file through to the disk, as a modeller's file is before it is opened: the
// system's writing-back of a fresh copy of many megabytes would otherwise weigh on whatever
// the benchmark times next, and more on the larger files.
void WriteThrough(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) Fail("open " + file.string());
    const bool written = ::fsync(fd) == 0;
    ::close(fd);
    if (!written) Fail("write " + file.string());
}

}  // namespace

bool IsProcessThing(int i) { return i % 5 < 2; }

std::string ThingName(int i) {
    return (IsProcessThing(i) ? "Processing " : "Object ") + std::to_string(i);
}

std::string OpenFreshModel(int things, Crowd crowd) {
    const fs::path pristine = PristineModel(things, crowd);
    const fs::path folder = Folder("work");
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(pristine)) {
        fs::copy_file(entry.path(), folder / entry.path().filename());
        WriteThrough(folder / entry.path().filename());
    }
    ResetGlobals();
    if (!ModelDatabase::OpenModelDatabase(TheSession(), folder.string()).empty())
        Fail("open " + folder.string());
    SetOpenSystem();
    return folder.string();
}

void CloseModel() {
    ModelDatabase::CloseModelDatabase();
    ResetGlobals();
}

namespace {
// Every column of every row of a statement, read straight from SQLite; answers the rows.
int ReadEveryColumn(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(gConnection.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        Fail(sql);
    int rows = 0;
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: bytes += static_cast<size_t>(sqlite3_column_int64(statement, c) & 1); break;
                case SQLITE_FLOAT: bytes += sqlite3_column_double(statement, c) > 0 ? 1 : 0; break;
                case SQLITE_TEXT: bytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))).size(); break;
                default: break;
            }
        }
    }
    sqlite3_finalize(statement);
    return rows + static_cast<int>(bytes % 2);
}
}  // namespace

void ScanDiagramRows() {
    const std::string where = " WHERE " + StatementChannel::CurrentDiagramCondition(TheSession());
    if (ReadEveryColumn("SELECT * FROM tblShape" + where) +
            ReadEveryColumn("SELECT * FROM tblConnector" + where) == 0)
        Fail("scan");
}

void CopyDiagramRows() {
    const std::string where = " WHERE " + StatementChannel::CurrentDiagramCondition(TheSession());
    const std::string shapeColumns = ColumnsGivenValues("tblShape");
    const std::string linkColumns = ColumnsGivenValues("tblConnector");
    db::Transaction copying(gConnection);
    if (!gConnection.execute("INSERT INTO tblShape (" + shapeColumns + ") SELECT " +
                             shapeColumns + " FROM tblShape" + where) ||
        !gConnection.execute("INSERT INTO tblConnector (" + linkColumns + ") SELECT " +
                             linkColumns + " FROM tblConnector" + where)) {
        Fail("copy");
    }
    // Rolled back when `copying` ends: the floor leaves the model as it was.
}

void GiveParts(const std::string& whole, int parts) {
    ModelWriter model;
    // The row of a thing of the current diagram by its name, made known to the writer.
    const auto known = [&](const std::string& name) {
        const auto rows =
            StatementChannel::QueryRows("SELECT ID, PinX, PinY FROM tblShape WHERE " +
                                        StatementChannel::CurrentDiagramCondition(TheSession()) +
                                        " AND Name = " + db::SqlText(name));
        if (rows.size() < 3 || rows[0].empty()) Fail("no thing " + name);
        const RowId id = ToRowId(rows[0][0]);
        model.Know(id, {rows[1][0].toDouble(), rows[2][0].toDouble()});
        return id;
    };
    db::Transaction writing(gConnection);
    const RowId wholeId = known(whole);
    const RowId symbol = model.Shape("Aggregation.parts", OPMType::Aggregation, -1, {1, 1});
    model.Link(wholeId, symbol, OPMType::Pipe, "aggregation", 1, 1);
    for (int i = 0, given = 0; given < parts; ++i) {
        if (IsProcessThing(i) || ThingName(i) == whole) continue;
        model.Link(symbol, known(ThingName(i)), OPMType::Pipe, "aggregation", 1, 1);
        ++given;
    }
    if (!writing.commit()) Fail("store the aggregation: " + gConnection.lastError());
}

int DiagramRowCount() {
    const std::string where = " WHERE " + StatementChannel::CurrentDiagramCondition(TheSession());
    const auto shapes = StatementChannel::QueryValue("SELECT COUNT(*) AS n FROM tblShape" + where, "n");
    const auto links =
        StatementChannel::QueryValue("SELECT COUNT(*) AS n FROM tblConnector" + where, "n");
    return static_cast<int>((shapes ? shapes->toInt() : 0) + (links ? links->toInt() : 0));
}

}  // namespace benchmodel
