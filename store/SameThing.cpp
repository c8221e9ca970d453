#include "store/SameThing.h"

#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace samething {

namespace {

// Name and Type of row `id`; false when there is no such row.
bool NameAndType(RowId id, std::string& name, OPMType& type) {
    const auto rows =
        StatementChannel::QueryRows("SELECT Name, Type FROM tblShape WHERE ID = ?", {id});
    if (rows.size() < 2 || rows[0].empty()) return false;
    name = rows[0][0].toString();
    type = OpmTypes::TypeFromStored(rows[1][0].toInt());
    return true;
}

RowId ParentOf(RowId id) {
    const auto parent = StatementChannel::QueryValue(
        "SELECT ParentID FROM tblShape WHERE ID = ?", {id}, "ParentID");
    return parent ? ToRowId(*parent) : kNoRow;
}

}  // namespace

bool OfRow(RowId id, Identity& identity) {
    std::string name;
    OPMType type = OPMType::None;
    if (!NameAndType(id, name, type)) return false;
    identity = Of(name, type, OpmTypes::IsState(type) ? ParentOf(id) : kNoRow);
    return true;
}

Identity Of(const std::string& name, OPMType type, RowId parent) {
    Identity identity;
    identity.name = name;
    identity.type = type;
    identity.isState = OpmTypes::IsState(type);
    identity.inObject = identity.isState && parent != kNoRow;
    if (identity.inObject) NameAndType(parent, identity.objectName, identity.objectType);
    return identity;
}

namespace {

// The condition, each name put in by `name` (quoted, or a placeholder whose value it keeps).
template <typename PutName>
std::string ConditionWith(const Identity& identity, const std::string& systemTerm,
                          PutName putName) {
    // The rows are read through the index on the name in the system, or for a state inside
    // an object through its objects' inner shapes: a "+" keeps SQLite off the other indexes,
    // which would read every row of the kind or of the system, or every state of a common
    // name ("yes").
    const std::string name = "Name = " + putName(identity.name);
    const std::string type = "+Type = " + OpmTypes::Sql(identity.type);
    if (!identity.isState) return name + " AND " + type + " AND " + systemTerm;
    if (!identity.inObject)
        return name + " AND " + type + " AND ParentID = " + std::to_string(kNoRow) + " AND " +
               systemTerm;
    return "+" + name + " AND " + type + " AND +" + systemTerm +
           " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " +
           putName(identity.objectName) + " AND +Type = " + OpmTypes::Sql(identity.objectType) +
           " AND " + systemTerm + ")";
}

}  // namespace

std::string Condition(const Identity& identity, const std::string& systemTerm) {
    return ConditionWith(identity, systemTerm,
                         [](const std::string& name) { return db::SqlText(name); });
}

std::string Condition(const Identity& identity, const std::string& systemTerm,
                      std::vector<db::Value>& values) {
    return ConditionWith(identity, systemTerm, [&values](const std::string& name) {
        values.emplace_back(name);
        return std::string("?");
    });
}

}  // namespace samething
