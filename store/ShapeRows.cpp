/*
 * Reads and writes tblShape rows for the layers above. Each function builds one SQL statement and
 * runs it through StatementChannel, which binds values, reports failures and refuses the writes a
 * failed command forbids. Look-ups are scoped to the open system or the current diagram with the
 * channel's condition builders, and they order by ID so the oldest row comes first. Results come
 * back column by column, so rows[c][r] is column c of row r. Moves and scalings of nested shapes
 * each take one statement that walks ParentID recursively.
 */
#include "store/ShapeRows.h"

#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace ShapeRows {

// Only the session's Project scopes this, so every diagram of the system counts. ColumnAsIds turns
// the ID column into RowIds, and the list is empty when nothing matches or the read failed.
std::vector<RowId> ShapesNamedInOpenSystem(const SystemSession& session, const std::string& name) {
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE Project = " + db::SqlText(session.name) +
        " AND Name = " + db::SqlText(name) + " ORDER BY ID"));
}

std::vector<RowId> ShapesNamedInCurrentDiagram(const SystemSession& session,
                                               const std::string& name) {
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE Name = " + db::SqlText(name) + " AND " +
        StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID"));
}

RowId ShapeNamedOfKindInCurrentDiagram(const SystemSession& session, const std::string& name,
                                       OPMType type) {
    const auto id = StatementChannel::QueryValue(
        "SELECT ID FROM tblShape WHERE Name = ? AND " +
            StatementChannel::CurrentDiagramCondition(session) +
            " AND Type = " + OpmTypes::Sql(type) + " ORDER BY ID",
        {name}, "ID");
    // QueryValue gives nullopt both for no match and for a failed read, and either way the answer
    // is kNoRow.
    return id ? ToRowId(*id) : kNoRow;
}

bool AnyShapeNamedOfKindInOpenSystem(const SystemSession& session, const std::string& name,
                                     OPMType type) {
    // The name is bound: every thing of every sentence is asked about.
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Name = ? AND Type = " + OpmTypes::Sql(type) + " AND " +
            StatementChannel::OpenSystemCondition(session),
        {name});
}

bool AnyShapeNamedInCurrentDiagram(const SystemSession& session, const std::string& name) {
    // Found by its name ("+" keeps SQLite off the index of the diagram's rows, which reads
    // them all). The name is bound: the check runs for every name a sentence brings.
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Name = ? AND +iSD = " +
            std::to_string(session.currentDiagram) + " AND " +
            StatementChannel::OpenSystemCondition(session),
        {name});
}

OPMType KindOfThingNamedInCurrentDiagram(const SystemSession& session, const std::string& name) {
    const auto type = StatementChannel::QueryValue(
        "SELECT Type FROM tblShape WHERE Name = " + db::SqlText(name) + " AND Type IN " +
            OpmTypes::SqlList({OPMType::Object, OPMType::PhysicalObject, OPMType::Process,
                               OPMType::PhysicalProcess, OPMType::BooleanObject}) +
            " AND " + StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID",
        "Type");
    // The stored Type integer is mapped back through TypeFromStored; no matching row gives None.
    return type ? OpmTypes::TypeFromStored(static_cast<int>(type->toInt())) : OPMType::None;
}

std::optional<RowId> ContainerOf(RowId id) {
    const auto source =
        StatementChannel::QueryRows("SELECT ParentID FROM tblShape WHERE ID = ?", {id});
    // A missing row or a failed read leaves no columns, hence nullopt; otherwise the answer is the
    // first row's ParentID.
    if (source.empty() || source[0].empty()) return std::nullopt;
    return ToRowId(source[0][0]);
}

std::vector<RowId> StatesInside(RowId parent) {
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE ParentID = ? AND Type IN " +
            OpmTypes::SqlList(OpmTypes::IsState) + " ORDER BY ID",
        {parent}));
}

RowId NewestShapeOfCurrentDiagram(const SystemSession& session) {
    const auto newest =
        StatementChannel::QueryValue("SELECT Max(ID) AS MaxID FROM tblShape WHERE " +
                                         StatementChannel::CurrentDiagramCondition(session),
                                     "MaxID");
    // Max over no rows still yields one row holding NULL, so a present value must also be non-null
    // before it becomes an ID.
    return newest && !newest->isNull() ? ToRowId(*newest) : kNoRow;
}

std::vector<RowId> ShapesInsideInCurrentDiagram(const SystemSession& session,
                                                const std::vector<RowId>& containers) {
    std::vector<db::Value> values;
    const std::string parents = StatementChannel::Placeholders(containers, values);
    // Placeholders adds one bound ? per container. The + on SD and Project keeps those columns'
    // indexes unused, so the ParentID list picks the rows.
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE " + StatementChannel::CurrentDiagramFilter(session) +
            " AND ParentID IN (" + parents + ")",
        std::move(values)));
}

bool DeleteShapes(const std::vector<RowId>& shapes) {
    std::vector<db::Value> removed;
    const std::string removedIds = StatementChannel::Placeholders(shapes, removed);
    return StatementChannel::Execute("DELETE FROM tblShape WHERE ID IN (" + removedIds + ")",
                                     std::move(removed));
}

bool SetContainer(RowId id, RowId container) {
    return StatementChannel::Execute("UPDATE tblShape SET ParentID = ? WHERE ID = ?",
                                     {container, id});
}

bool SetPinAndSize(RowId id, db::Value pinX, db::Value pinY, db::Value width, db::Value height) {
    return StatementChannel::Execute(
        "UPDATE tblShape SET PinX = ?, PinY = ?, Width = ?, Height = ? WHERE ID = ?",
        {std::move(pinX), std::move(pinY), std::move(width), std::move(height), id});
}

StatementChannel::Rows BoxesOfDiagram(const SystemSession& session, int diagramIndex) {
    return StatementChannel::QueryRows(
        "SELECT ID, ParentID, PinX, PinY, Width, Height FROM tblShape WHERE " +
        StatementChannel::OpenSystemCondition(session) + " AND iSD = " +
        std::to_string(diagramIndex));
}

bool MoveWithInnerShapes(RowId id, double dx, double dy) {
    // The recursive set starts at id and adds each row whose ParentID is already in it, so a
    // shape, its state and that state's state all move. UNION drops repeats, which also ends the
    // walk if ParentIDs form a loop. Values are bound in placeholder order: dx, dy, id.
    return StatementChannel::Execute(
        "UPDATE tblShape SET PinX = PinX + ?, PinY = PinY + ? WHERE ID IN (WITH RECURSIVE "
        "Moved(ID) AS (SELECT ? UNION SELECT s.ID FROM tblShape s JOIN Moved ON s.ParentID = "
        "Moved.ID) SELECT ID FROM Moved)",
        {dx, dy, id});
}

bool SetPin(RowId id, db::Value pinX, db::Value pinY) {
    return StatementChannel::Execute("UPDATE tblShape SET PinX = ?, PinY = ? WHERE ID = ?",
                                     {std::move(pinX), std::move(pinY), id});
}

bool MoveShapesBy(const std::vector<RowId>& ids, db::Value dx, db::Value dy) {
    // An empty list writes nothing and succeeds, so no statement is built with an empty IN list.
    if (ids.empty()) return true;
    // dx and dy come first to match the two leading ?. Each id then adds one ?, so ids {7,9} give
    // "?,?" and values {dx, dy, 7, 9}.
    std::vector<db::Value> values{std::move(dx), std::move(dy)};
    std::string marks;
    for (const RowId id : ids) {
        marks += marks.empty() ? "?" : ",?";
        values.emplace_back(id);
    }
    return StatementChannel::Execute(
        "UPDATE tblShape SET PinX = PinX + ?, PinY = PinY + ? WHERE ID IN (" + marks + ")",
        std::move(values));
}

bool ReadPinAndSize(RowId id, double& pinX, double& pinY, double& width, double& height) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT PinX, PinY, Width, Height FROM tblShape WHERE ID = ?", {id});
    // All four columns are needed. rows[1][0] is the PinY of the first row, not a value from a
    // second row.
    if (rows.size() < 4 || rows[0].empty()) return false;
    pinX = rows[0][0].toDouble();
    pinY = rows[1][0].toDouble();
    width = rows[2][0].toDouble();
    height = rows[3][0].toDouble();
    return true;
}

bool TryReadGeometry(RowId id, StatementChannel::Rows& row) {
    return StatementChannel::TryQueryRows(
        "SELECT PinX, PinY, Width, Height, CharSize FROM tblShape WHERE ID = ?", {id}, row);
}

bool ScaleInnerStates(RowId object, double x, double y, double fx, double fy) {
    const std::string states = OpmTypes::SqlList(OpmTypes::IsState);
    // Each pin moves about (x, y): with x 10, fx 2 and PinX 13, the new PinX is 10 + 3 * 2 = 16,
    // and widths scale by the same factor. The walk starts at the object's direct state children
    // and follows only states downward, so the object itself, any non-state child and what lies
    // inside that child stay as they are.
    return StatementChannel::Execute(
        "UPDATE tblShape SET PinX = ? + (PinX - ?) * ?, PinY = ? + (PinY - ?) * ?, "
        "Width = Width * ?, Height = Height * ? WHERE ID IN (WITH RECURSIVE Inner(ID) AS ("
        "SELECT ID FROM tblShape WHERE ParentID = ? AND Type IN " + states +
            " UNION SELECT s.ID FROM tblShape s JOIN Inner ON s.ParentID = Inner.ID WHERE s.Type IN " +
            states + ") SELECT ID FROM Inner)",
        {x, x, fx, y, y, fy, fx, fy, object});
}

}  // namespace ShapeRows
