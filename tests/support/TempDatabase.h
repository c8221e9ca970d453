#pragma once
// A temporary model database for one test: a fresh SQLite file with the schema, opened as
// gConnection after ResetGlobals(), removed again afterwards. The open system is "System1"
// with one diagram (index 0, id "0"), the current one.
//
// The row helpers write straight through gConnection (not through the store), so that a
// test states its rows plainly:
//     RowId car = insertShape("Car", OPMType::Object);
//     RowId open = insertShape("open", OPMType::State, "0", "", car);
//     insertLink(driving, car, OPMType::Effect, "affects");
#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/OpmTypes.h"

#include <string>
#include <vector>

namespace testsupport {

class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

// ---- Diagrams of the open system (the session's diagram table) ----------------------------------------------
// Adds a row (index, id, loaded 1) to the session's diagram table and raises the last diagram index to it.
void addDiagram(int index, const std::string& id);
// Makes the diagram at that index the current one.
void setCurrentDiagram(int index);

// ---- Rows --------------------------------------------------------------------------------
struct ShapeSpec {
    std::string name;
    OPMType type = OPMType::Object;
    std::string diagram = "0";
    std::string system;        // "" = the open system's name
    RowId parent = kNoRow;
    double pinX = 2, pinY = 2, width = 1, height = 0.5, charSize = 0.1667;
    int diagramIndex = -1;      // -1 = the index the session's diagram table gives `diagram`, else 0
    int zoomedDiagram = -1;     // -1 = diagramIndex
    std::string visioName;      // "" = the type's name
    bool zoomStatus = false, deleteStatus = false, nonComprehensive = false;
    int vertical = 1, horizontal = 1;
    std::string table = "tblShape";  // or tblAlgorithmShape
};

struct LinkSpec {
    RowId origin = kNoRow;
    RowId end = kNoRow;
    OPMType type = OPMType::Agent;
    std::string verb;           // the Name column
    std::string diagram = "0";
    std::string system;        // "" = the open system's name
    std::string connectorText, originCardinality, endCardinality, probability;
    int originConnectionsXY = 1, endConnectionsXY = 11;
    double beginX = 1, beginY = 1, endX = 3, endY = 3, charSize = 0.1667;
    int beginArrowSize = 2, endArrowSize = 2;
    int diagramIndex = -1;      // -1 = the index the session's diagram table gives `diagram`, else 0
    std::string visioName;      // "" = the type's name
    bool deleteStatus = false, nonComprehensive = false;
    std::string table = "tblConnector";  // or tblAlgorithmConnector
};

// The specs the fixtures start from: the usual columns filled, the rest left to the test.
// A shape row at (x, y) of the given size.
ShapeSpec shapeSpecAt(const std::string& name, OPMType type, double x, double y, double width = 1.5,
                      double height = 0.75);
// A link row between two shape rows. Without stored glue points (0 and 0) the diagram
// glues it wherever its shapes lie.
enum class GluePoints { Stored, None };
LinkSpec linkSpec(RowId origin, RowId end, OPMType type, const std::string& verb = "",
                  GluePoints points = GluePoints::Stored);

// Insert one row and answer its ID (-1, with a test failure, when the insert fails).
RowId insertShape(const std::string& name, OPMType type = OPMType::Object,
                  const std::string& diagram = "0", const std::string& system = "",
                  RowId parent = kNoRow);
RowId insertShape(const ShapeSpec& spec);
RowId insertLink(RowId origin, RowId end, OPMType type, const std::string& verb,
                 const std::string& diagram = "0", const std::string& system = "");
RowId insertLink(const LinkSpec& spec);

// The pattern "Pump": the object Pump handling the process Pumping.
void insertPumpPattern();

// ---- Reading back (through a result set of its own, leaving gRecordset alone) -----------
// All rows of a query, [column][row]; a failed query is a test failure.
std::vector<std::vector<db::Value>> queryRows(const std::string& sql);
// One column of the row with that ID; the empty value when there is no such row.
db::Value cellOf(const std::string& table, RowId id, const std::string& column);
// Rows of a table, optionally with a WHERE condition.
int countRows(const std::string& table, const std::string& where = "");

}  // namespace testsupport
