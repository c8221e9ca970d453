/*
 * Builds a throwaway model database for each test and writes fixture rows to it as plain SQL
 * through gConnection. The constructor resets the globals, makes a unique temporary folder, opens
 * the model database there and sets the session to "System1" with one diagram; the destructor
 * closes it, resets the globals again and deletes the folder. The insert helpers fill empty fields
 * from the session (diagram index, system name) or from the type's name, and answer the new row's
 * ID. The readers use a result set of their own. Failures are non-fatal test failures that answer
 * kNoRow, no rows or 0, so a TempDatabase must be alive before any helper runs.
 */
#include "tests/support/TempDatabase.h"

#include "platform/db/Connection.h"
#include "store/Globals.h"
#include "store/ModelDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

namespace {

// mkdtemp replaces the trailing XXXXXX of the pattern in place and creates the folder, so the
// writable buffer from data() is needed. On failure the answer is "", and the destructor then
// removes nothing.
std::string makeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tq_store_test_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return "";
    }
    return pattern;
}

// A linear search of the session's diagram table by id; the first match wins. An unknown id gives
// 0. For example, after addDiagram(3, "7") the id "7" gives 3.
int indexOfDiagram(const std::string& diagram) {
    for (const DiagramTableRow& row : TheSession().diagrams) {
        if (row.id == diagram) return row.index;
    }
    return 0;
}

std::string projectOr(const std::string& system) {
    return system.empty() ? TheSession().name : system;
}

std::string visioNameOr(const std::string& visioName, OPMType type) {
    return visioName.empty() ? OpmTypes::TypeName(type) : visioName;
}

// On success the answer is the rowid SQLite gave the inserted row; on failure it is kNoRow, after
// reporting the connection's error with the statement.
RowId insertRow(const std::string& sql) {
    if (!gConnection.execute(sql)) {
        ADD_FAILURE() << "fixture insert failed: " << gConnection.lastError() << "\n" << sql;
        return kNoRow;
    }
    return static_cast<RowId>(gConnection.lastInsertId());
}

}  // namespace

// ResetGlobals comes first so that no state from an earlier test reaches the open.
TempDatabase::TempDatabase() {
    ResetGlobals();
    folder_ = makeTempFolder();
    path_ = (std::filesystem::path(folder_) / ModelDatabase::kDatabaseFileName).string();
    const std::string problem = ModelDatabase::OpenModelDatabase(TheSession(), folder_);
    if (!problem.empty()) ADD_FAILURE() << problem;
    // These are set after the open, so they are the values every test starts from, whatever the
    // open left in the session.
    TheSession().name = "System1";
    // Index 0, id "0", loaded 1: the same field order addDiagram uses.
    TheSession().diagrams = {{0, "0", 1}};
    TheSession().lastDiagram = 0;
    TheSession().currentDiagram = 0;
}

// The database is closed before its folder is deleted. The error_code overload keeps a failed
// removal from throwing out of the destructor.
TempDatabase::~TempDatabase() {
    ModelDatabase::CloseModelDatabase();
    ResetGlobals();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void addDiagram(int index, const std::string& id) {
    TheSession().diagrams.push_back({index, id, 1});
    // The last diagram index is only ever raised: adding index 2 and then index 1 leaves it at 2.
    // Duplicate ids are not checked, and the lookup takes the first.
    if (index > TheSession().lastDiagram) TheSession().lastDiagram = index;
}

void setCurrentDiagram(int index) {
    TheSession().currentDiagram = index;
}

ShapeSpec shapeSpecAt(const std::string& name, OPMType type, double x, double y, double width,
                      double height) {
    ShapeSpec spec;
    spec.name = name;
    spec.type = type;
    spec.pinX = x;
    spec.pinY = y;
    spec.width = width;
    spec.height = height;
    return spec;
}

LinkSpec linkSpec(RowId origin, RowId end, OPMType type, const std::string& verb, GluePoints points) {
    LinkSpec spec;
    spec.origin = origin;
    spec.end = end;
    spec.type = type;
    spec.verb = verb;
    // Only None changes the glue points; Stored keeps the spec's defaults of 1 and 11.
    if (points == GluePoints::None) {
        spec.originConnectionsXY = 0;
        spec.endConnectionsXY = 0;
    }
    return spec;
}

RowId insertShape(const std::string& name, OPMType type, const std::string& diagram,
                  const std::string& system, RowId parent) {
    ShapeSpec spec;
    spec.name = name;
    spec.type = type;
    spec.diagram = diagram;
    spec.system = system;
    spec.parent = parent;
    return insertShape(spec);
}

RowId insertShape(const ShapeSpec& s) {
    // An explicit index of 0 or more wins; otherwise the diagram id is looked up. With the
    // defaults, diagram "0" gives index 0, so iSD and iZoomedSD are both 0.
    const int diagramIndex = s.diagramIndex >= 0 ? s.diagramIndex : indexOfDiagram(s.diagram);
    const int zoomedDiagram = s.zoomedDiagram >= 0 ? s.zoomedDiagram : diagramIndex;
    // The table name and the numbers go in unquoted and the strings go through db::SqlText, so
    // spec.table must name a real table.
    return insertRow(
        "INSERT INTO " + s.table +
        " (Name, VisioName, Type, ParentID, SD, Project, PinX, PinY, Width, Height, CharSize,"
        " iSD, iZoomedSD, ZoomStatus, DeleteStatus, Non_Comprehensive, Vertical, Horizontal)"
        " VALUES (" +
        db::SqlText(s.name) + ", " + db::SqlText(visioNameOr(s.visioName, s.type)) + ", " +
        OpmTypes::Sql(s.type) + ", " + std::to_string(s.parent) + ", " + db::SqlText(s.diagram) +
        ", " + db::SqlText(projectOr(s.system)) + ", " + db::formatReal(s.pinX) + ", " +
        db::formatReal(s.pinY) + ", " + db::formatReal(s.width) + ", " +
        db::formatReal(s.height) + ", " + db::formatReal(s.charSize) + ", " +
        std::to_string(diagramIndex) + ", " + std::to_string(zoomedDiagram) + ", " +
        db::SqlBool(s.zoomStatus) + ", " + db::SqlBool(s.deleteStatus) + ", " +
        db::SqlBool(s.nonComprehensive) + ", " + std::to_string(s.vertical) + ", " +
        std::to_string(s.horizontal) + ")");
}

RowId insertLink(RowId origin, RowId end, OPMType type, const std::string& verb,
                 const std::string& diagram, const std::string& system) {
    LinkSpec spec = linkSpec(origin, end, type, verb);
    spec.diagram = diagram;
    spec.system = system;
    return insertLink(spec);
}

RowId insertLink(const LinkSpec& s) {
    // The index is resolved as for shapes; a link row has no zoomed-diagram column.
    const int diagramIndex = s.diagramIndex >= 0 ? s.diagramIndex : indexOfDiagram(s.diagram);
    return insertRow(
        "INSERT INTO " + s.table +
        " (OriginID, EndID, Name, VisioName, ConnectorText, Type, SD, Project,"
        " OriginCardinality, EndCardinality, OriginConnectionsXY, EndConnectionsXY,"
        " BeginX, BeginY, EndX, EndY, BeginArrowSize, EndArrowSize, CharSize, iSD,"
        " DeleteStatus, Non_Comprehensive, Probability) VALUES (" +
        std::to_string(s.origin) + ", " + std::to_string(s.end) + ", " + db::SqlText(s.verb) +
        ", " + db::SqlText(visioNameOr(s.visioName, s.type)) + ", " +
        db::SqlText(s.connectorText) + ", " + OpmTypes::Sql(s.type) + ", " +
        db::SqlText(s.diagram) + ", " + db::SqlText(projectOr(s.system)) + ", " +
        db::SqlText(s.originCardinality) + ", " + db::SqlText(s.endCardinality) + ", " +
        std::to_string(s.originConnectionsXY) + ", " + std::to_string(s.endConnectionsXY) +
        ", " + db::formatReal(s.beginX) + ", " + db::formatReal(s.beginY) + ", " +
        db::formatReal(s.endX) + ", " + db::formatReal(s.endY) + ", " +
        std::to_string(s.beginArrowSize) + ", " + std::to_string(s.endArrowSize) + ", " +
        db::formatReal(s.charSize) + ", " + std::to_string(diagramIndex) + ", " +
        db::SqlBool(s.deleteStatus) + ", " + db::SqlBool(s.nonComprehensive) + ", " +
        db::SqlText(s.probability) + ")");
}

// The recordset is opened on gConnection and closed once its rows are copied out.
std::vector<std::vector<db::Value>> queryRows(const std::string& sql) {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource(sql);
    if (!rs.open()) {
        ADD_FAILURE() << "fixture query failed: " << gConnection.lastError() << "\n" << sql;
        return {};
    }
    auto rows = rs.getRows();
    rs.close();
    return rows;
}

// The column and table are spliced in as written, so the column may be any SQL expression.
// rows[0][0] is the first cell whichever way the rows are laid out.
db::Value cellOf(const std::string& table, RowId id, const std::string& column) {
    const auto rows =
        queryRows("SELECT " + column + " FROM " + table + " WHERE ID = " + std::to_string(id));
    return rows.empty() || rows[0].empty() ? db::Value() : rows[0][0];
}

// The condition is appended verbatim after WHERE; an empty one counts every row.
int countRows(const std::string& table, const std::string& where) {
    const auto rows = queryRows("SELECT Count(*) AS N FROM " + table +
                                (where.empty() ? "" : " WHERE " + where));
    return rows.empty() || rows[0].empty() ? 0 : static_cast<int>(rows[0][0].toInt());
}

void insertPumpPattern() {
    RowId ids[2]{};
    const char* names[] = {"Pump", "Pumping"};
    const OPMType types[] = {OPMType::Object, OPMType::Process};
    for (int i = 0; i < 2; ++i) {
        // i = 0 puts Pump at x 2 and i = 1 puts Pumping at x 6, both at y 6 with the default 1.5
        // by 0.75 size.
        ShapeSpec spec = shapeSpecAt(names[i], types[i], 2 + 4 * i, 6);
        spec.system = "Pump";
        spec.table = "tblAlgorithmShape";
        ids[i] = insertShape(spec);
    }
    // An Agent link from Pump to Pumping, without stored glue points, on diagram "0" of the system
    // "Pump".
    LinkSpec link = linkSpec(ids[0], ids[1], OPMType::Agent, "handles", GluePoints::None);
    link.system = "Pump";
    link.table = "tblAlgorithmConnector";
    insertLink(link);
}

}  // namespace testsupport
