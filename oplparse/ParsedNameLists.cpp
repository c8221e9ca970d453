#include "oplparse/ParsedNameLists.h"

#include "oplparse/ParseText.h"
#include "oplparse/SentenceParser.h"
#include "oplparse/ParsedCardinality.h"
#include "oplparse/SentenceClassifier.h"

#include "platform/db/Value.h"
#include "store/RowId.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace ParsedNameLists {

void SplitStateList(std::vector<std::string>& states, const std::string& list,
                    const std::string& keyword) {
    const std::vector<std::string> items =
        parsetext::Split(parsetext::Replace(list, ",,", ","), ",");
    states.assign(items.size(), "");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string item = parsetext::Trim(items[i]);
        if (keyword == "can be") {
            states[i] = parsetext::LowerLetters(item);
        } else if ((keyword == "value of" || keyword == "values of") && !item.empty()) {
            states[i] = parsetext::CapitalInitial(item);
        }
    }
}

void ClassifyNameList(std::vector<std::string>& names, std::vector<OPMType>& types,
                      const std::string& list) {
    const std::vector<std::string> items = parsetext::Split(list, ",");
    names.assign(items.size(), "");
    types.assign(items.size(), OPMType::None);
    for (size_t i = 0; i < items.size(); ++i) {
        names[i] = parsetext::Trim(items[i]);
        std::string copy = names[i];
        for (OPMType code : {OPMType::BooleanObject, OPMType::Object, OPMType::Process}) {
            if (SentenceParser::AnalyzeResult(copy, code)) {
                types[i] = code;
                break;
            }
        }
    }
}

std::vector<ListMember> ClassifyMembers(const SystemSession& session, const std::string& list) {
    std::vector<ListMember> members;
    for (const std::string& item : parsetext::Split(list, ",")) {
        ListMember member;
        member.name = parsetext::Trim(item);
        ParsedCardinality::ExtractCardinality(member.cardinality, member.name);
        member.name = parsetext::Trim(member.name);
        // A member whose words in front are no state names no thing (type None).
        if (!SentenceClassifier::ExtractStateWords(member.name, member.state)) {
            members.push_back(std::move(member));
            continue;
        }
        member.name = PartOfStoredWhole(session, member.name);
        for (OPMType code : {OPMType::BooleanObject, OPMType::Object, OPMType::Process}) {
            if (SentenceParser::AnalyzeResult(member.name, code)) {
                member.type = code;
                break;
            }
        }
        members.push_back(std::move(member));
    }
    return members;
}

void ClassifyNameListSafe(std::vector<std::string>& names, std::vector<OPMType>& types,
                          const std::string& list) {
    ClassifyNameList(names, types, list);
}

namespace {

// The first shape row of the current diagram with that name and type; -1 for none.
RowId ShapeOfType(const SystemSession& session, const std::string& name, OPMType type) {
    const auto id = StatementChannel::QueryValue(
        "SELECT ID FROM tblShape WHERE Name = ? AND " +
            StatementChannel::CurrentDiagramCondition(session) +
            " AND Type = " + OpmTypes::Sql(type) + " ORDER BY ID",
        {name}, "ID");
    return id ? ToRowId(*id) : kNoRow;
}

bool HasLink(const SystemSession& session, RowId origin, RowId end, OPMType linkType) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE Type = " +
            OpmTypes::Sql(linkType) + " AND " +
            StatementChannel::CurrentDiagramCondition(session) +
            " AND OriginID = ? AND EndID = ?",
        {origin, end});
}

// The state rows of that name whose parent is named `parentName`, in row order.
std::vector<RowId> StatesUnder(const SystemSession& session, const std::string& parentName,
                               const std::string& childName, OPMType childType) {
    const std::string name = "Name = " + db::SqlText(childName);
    const std::string type = "Type = " + OpmTypes::Sql(childType);
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    if (!parentName.empty()) {
        // Read from the parents of that name down (the "+" keeps the statement off the name,
        // kind and diagram indexes): states of a common name ("new") can be many in a large
        // model, and the diagram's rows are all its things.
        return StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
            "SELECT ID FROM tblShape WHERE +" + name + " AND +" + type + " AND +SD = " +
            db::SqlText(session.CurrentDiagramId()) + " AND +" +
            StatementChannel::OpenSystemCondition(session) +
            " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " + db::SqlText(parentName) +
            ") ORDER BY ID"));
    }
    // An empty name is also what a parent row that is gone reads as.
    const auto rows = StatementChannel::QueryRows("SELECT ParentID, ID FROM tblShape WHERE " + name +
                                              " AND " + diagram + " AND " + type + " ORDER BY ID");
    std::vector<RowId> found;
    const std::vector<RowId> parents = StatementChannel::ColumnAsIds(rows);
    const std::vector<RowId> ids = StatementChannel::ColumnAsIds(rows, 1);
    for (size_t i = 0; i < parents.size(); ++i)
        if (parents[i] != kNoRow && StoreQueries::GetStoredName("tblShape", parents[i]) == parentName)
            found.push_back(ids[i]);
    return found;
}

}  // namespace

bool IsConnectorMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        OPMType linkType) {
    const RowId origin = ShapeOfType(session, originName, originType);
    if (origin == kNoRow) return true;
    const RowId end = ShapeOfType(session, endName, endType);
    if (end == kNoRow) return true;
    if (HasLink(session, origin, end, linkType)) return false;
    // A mutual relation is the same whichever of its two things it names first.
    return linkType != OPMType::MutualRelation || !HasLink(session, end, origin, linkType);
}

bool IsStateNotUnderParent(const SystemSession& session, const std::string& parentName,
                           OPMType /*parentType*/, const std::string& childName,
                           OPMType childType) {
    // Every row of that name and type counts, not only the first: two objects may each hold
    // a state of the same name, and the second must not be taken for missing.
    return StatesUnder(session, parentName, childName, childType).empty();
}

bool IsLinkToStateMissing(const SystemSession& session, const std::string& originName,
                          const std::string& stateName, const std::string& parentName,
                          OPMType linkType, OPMType stateType) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE Name = " + db::SqlText(originName) + " AND " +
        StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID");
    for (RowId origin : StatementChannel::ColumnAsIds(rows))
        for (RowId state : StatesUnder(session, parentName, stateName, stateType))
            if (HasLink(session, origin, state, linkType)) return false;
    return true;
}

std::string StoredStateName(const SystemSession& session, const std::string& objectName,
                            const std::string& stateName) {
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto rows = StatementChannel::QueryRows(
        "SELECT Name FROM tblShape WHERE Type IN " +
        OpmTypes::SqlList({OPMType::State, OPMType::InitialState, OPMType::UltimateState}) +
        " AND " + diagram + " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " +
        db::SqlText(objectName) + " AND " + diagram + ") ORDER BY ID");
    if (rows.empty()) return stateName;
    const std::string wanted = parsetext::LowerLetters(stateName);
    for (const db::Value& name : rows[0])
        if (name.toString() == stateName) return stateName;
    for (const db::Value& name : rows[0])
        if (parsetext::LowerLetters(name.toString()) == wanted) return name.toString();
    return stateName;
}

OPMType StoredStateKind(const SystemSession& session, const std::string& objectName,
                        const std::string& stateName) {
    for (OPMType kind : {OPMType::State, OPMType::InitialState, OPMType::UltimateState})
        if (!StatesUnder(session, objectName, stateName, kind).empty()) return kind;
    return OPMType::State;
}

bool IsDrawnLinkMissing(const SystemSession& session, const std::string& originName,
                        OPMType originType, const std::string& endName, OPMType endType,
                        const std::string& parentName, OPMType linkType) {
    const bool originState = OpmTypes::IsState(originType);
    const bool endState = OpmTypes::IsState(endType);
    if (!originState && !endState)
        return IsConnectorMissing(session, originName, originType, endName, endType, linkType);
    // A state's link may run either way between the thing and the state.
    const std::string& thing = endState ? originName : endName;
    const std::string& state = endState ? endName : originName;
    const OPMType stateType = endState ? endType : originType;
    const auto things = StatementChannel::ColumnAsIds(StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE Name = " + db::SqlText(thing) + " AND " +
        StatementChannel::CurrentDiagramCondition(session) + " ORDER BY ID"));
    for (RowId t : things)
        for (RowId s : StatesUnder(session, parentName, state, stateType))
            if (HasLink(session, t, s, linkType) || HasLink(session, s, t, linkType)) return false;
    return true;
}

bool IsStructureLegMissing(const SystemSession& session, const std::string& wholeName,
                           const std::string& partName, OPMType structureKind) {
    // The names are bound: the check runs for every structure a sentence draws.
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    return !StatementChannel::QueryHasRow(
        "SELECT ID FROM tblConnector WHERE " + diagram + " AND Type = " +
            OpmTypes::Sql(OPMType::Pipe) + " AND EndID IN (SELECT ID FROM tblShape WHERE Name = ? AND " +
            diagram + ") AND OriginID IN (SELECT EndID FROM tblConnector WHERE " +
            StatementChannel::EndTypeCondition(OpmTypes::SqlList({structureKind})) + " AND " +
            diagram + " AND OriginID IN (SELECT ID FROM tblShape WHERE Name = ? AND " + diagram +
            "))",
        {partName, wholeName});
}

std::string PartOfStoredWhole(const SystemSession& session, const std::string& name) {
    size_t of = name.rfind(" of ");
    if (of == std::string::npos) of = name.rfind(" Of ");
    if (of == std::string::npos) return name;
    const std::string part = parsetext::Trim(name.substr(0, of));
    const std::string whole = parsetext::Trim(name.substr(of + 4));
    if (part.empty() || whole.empty()) return name;
    for (OPMType kind : {OPMType::Aggregation, OPMType::Exhibition})
        if (!IsStructureLegMissing(session, whole, part, kind)) return part;
    return name;
}

RowId FindObjectState(const SystemSession& session, const std::string& objectName,
                      const std::string& stateName, OPMType& stateType) {
    const std::string diagram = StatementChannel::CurrentDiagramCondition(session);
    const auto rows = StatementChannel::QueryRows(
        "SELECT ID, Type FROM tblShape WHERE Name = " + db::SqlText(stateName) + " AND Type IN " +
        OpmTypes::SqlList({OPMType::State, OPMType::InitialState, OPMType::UltimateState}) +
        " AND " + diagram +
        " AND ParentID IN (SELECT ID FROM tblShape WHERE Name = " + db::SqlText(objectName) +
        " AND Type IN " + OpmTypes::SqlList({OPMType::Object, OPMType::PhysicalObject}) +
        " AND " + diagram + ") ORDER BY ID");
    if (rows.empty() || rows[0].empty()) return kNoRow;
    stateType = OpmTypes::TypeFromStored(rows[1][0].toInt());
    return ToRowId(rows[0][0]);
}

}  // namespace ParsedNameLists
