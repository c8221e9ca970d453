#include "store/StateRows.h"

#include "store/StatementChannel.h"
#include "store/StoreQueries.h"

namespace StateRows {

std::vector<RowId> NamedUnderParentNamed(const SystemSession& session,
                                         const std::string& parentName,
                                         const std::string& childName, OPMType childType) {
    const std::string type = "Type = " + OpmTypes::Sql(childType);
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    if (!parentName.empty()) {
        // Read from the parents of that name down (the "+" keeps the statement off the name,
        // kind and diagram indexes): states of a common name ("new") can be many in a large
        // model, and the diagram's rows are all its things. The names are bound: the look-up
        // runs for every state a sentence names. (The parents are of the open system: the
        // index of names leads with the system.)
        const std::string system = StatementChannel::OpenSystemCondition(session);
        return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
            "SELECT ID FROM tblShape WHERE +Name = ? AND +" + type + " AND +SD = " +
                db::SqlText(session.CurrentDiagramId()) + " AND +" + system +
                " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = ? AND " + system +
                ") ORDER BY ID",
            {childName, parentName}));
    }
    // An empty name is also what a parent row that is gone reads as.
    const auto rows = StatementChannel::QueryRows(
        "SELECT ParentID, ID FROM tblShape WHERE Name = ? AND " + diagram + " AND " + type +
            " ORDER BY ID",
        {childName});
    std::vector<RowId> found;
    const std::vector<RowId> parents = StatementChannel::ColumnAsIds(rows);
    const std::vector<RowId> ids = StatementChannel::ColumnAsIds(rows, 1);
    for (size_t i = 0; i < parents.size(); ++i)
        if (parents[i] != kNoRow && StoreQueries::GetStoredName("tblShape", parents[i]) == parentName)
            found.push_back(ids[i]);
    return found;
}

std::vector<std::string> StateNamesInside(const SystemSession& session,
                                          const std::string& objectName) {
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto rows = StatementChannel::QueryRows(
        "SELECT Name FROM tblShape WHERE Type IN " +
        OpmTypes::SqlList({OPMType::State, OPMType::InitialState, OPMType::UltimateState}) +
        " AND " + diagram + " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " +
        db::SqlText(objectName) + " AND " + diagram + ") ORDER BY ID");
    std::vector<std::string> names;
    if (!rows.empty()) {
        for (const db::Value& name : rows[0]) names.push_back(name.toString());
    }
    return names;
}

std::optional<std::pair<RowId, OPMType>> StateOfObject(const SystemSession& session,
                                                        const std::string& objectName,
                                                        const std::string& stateName) {
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, Type FROM tblShape WHERE Name = " + db::SqlText(stateName) + " AND Type IN " +
        OpmTypes::SqlList({OPMType::State, OPMType::InitialState, OPMType::UltimateState}) +
        " AND " + diagram +
        " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " + db::SqlText(objectName) +
        " AND Type IN " + OpmTypes::SqlList({OPMType::Object, OPMType::PhysicalObject}) +
        " AND " + diagram + ") ORDER BY ID");
    if (rows.empty() || rows[0].empty()) return std::nullopt;
    return std::pair{ToRowId(rows[0][0]), OpmTypes::TypeFromStored(rows[1][0].toInt())};
}

}  // namespace StateRows
