#include "store/ShapeRows.h"

#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace ShapeRows {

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
    // them all).
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Name = " + db::SqlText(name) +
        " AND +iSD = " + std::to_string(session.currentDiagram) + " AND " +
        StatementChannel::OpenSystemCondition(session));
}

OPMType KindOfThingNamedInCurrentDiagram(const SystemSession& session, const std::string& name) {
    const auto type = StatementChannel::QueryValue(
        "SELECT Type FROM tblShape WHERE Name = " + db::SqlText(name) + " AND Type IN " +
            OpmTypes::SqlList({OPMType::Object, OPMType::PhysicalObject, OPMType::Process,
                               OPMType::PhysicalProcess, OPMType::BooleanObject}) +
            " AND " + StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID",
        "Type");
    return type ? OpmTypes::TypeFromStored(static_cast<int>(type->toInt())) : OPMType::None;
}

std::optional<RowId> ContainerOf(RowId id) {
    const auto source =
        StatementChannel::QueryRows("SELECT ParentID FROM tblShape WHERE ID = ?", {id});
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
    return newest && !newest->isNull() ? ToRowId(*newest) : kNoRow;
}

std::vector<RowId> ShapesInsideInCurrentDiagram(const SystemSession& session,
                                                const std::vector<RowId>& containers) {
    std::vector<db::Value> values;
    const std::string parents = StatementChannel::Placeholders(containers, values);
    return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE " + StatementChannel::CurrentDiagramCondition(session) +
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

}  // namespace ShapeRows
