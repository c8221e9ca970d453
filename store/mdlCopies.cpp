/*
 * Builds SQL conditions that pick out the tblShape rows of the open system standing for the same
 * thing. CopiesOfRow reads a row's name, type and parent and passes them to CopiesOf, which adds
 * the name test to SameKindAs.
 */
#include "store/mdlCopies.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/mdlOPMHelpers.h"
#include "store/mdlStatement.h"

namespace mdlCopies {

std::string StateTypesSql() {
    std::string list;
    for (int t : {OPMType::State, OPMType::InitialState, OPMType::UltimateState,
                  OPMType::BooleanState}) {
        // The first code opens the list, so the four state codes give "(4, 5, 6, 20)".
        list += (list.empty() ? "(" : ", ") + std::to_string(t);
    }
    return list + ")";
}

std::string SameKindAs(int type, RowId parent) {
    const std::string system = mdlStatement::OpenSystemCondition();
    if (!mdlOPMHelpers::IsState(type)) return system + " AND Type = " + std::to_string(type);
    const std::string states = system + " AND Type IN " + StateTypesSql();
    if (parent == kNoRow) return states + " AND ParentID = " + std::to_string(kNoRow);
    const std::string p = std::to_string(parent);
    // A state's copies are states whose parent has the same name and type as this state's parent,
    // so a state under one copy of an object matches that state under the others.
    return states + " AND ParentID IN (SELECT ID FROM tblShape WHERE " + system +
           " AND Name = (SELECT Name FROM tblShape WHERE ID = " + p +
           ") AND Type = (SELECT Type FROM tblShape WHERE ID = " + p + "))";
}

std::string CopiesOf(const std::string& name, int type, RowId parent) {
    return "Name = " + db::SqlText(name) + " AND " + SameKindAs(type, parent);
}

std::string CopiesOfRow(RowId id) {
    const mdlStatement::Rows rows = mdlStatement::QueryRows(
        "SELECT Name, Type, ParentID FROM tblShape WHERE ID = " + std::to_string(id));
    // An unknown row has no copies.
    if (rows.size() != 3 || rows[0].empty()) return "ID = " + std::to_string(id);
    return CopiesOf(rows[0][0].toString(), static_cast<int>(rows[1][0].toInt()),
                    ToRowId(rows[2][0]));
}

}  // namespace mdlCopies
