#include "store/RowCopies.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace RowCopies {

std::string SameKindAs(OPMType type, RowId parent) {
    const std::string system = StatementChannel::OpenSystemCondition();
    if (!OpmTypes::IsState(type)) return system + " AND Type = " + OpmTypes::Sql(type);
    const std::string states =
        system + " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsState);
    if (parent == kNoRow) return states + " AND ParentID = " + std::to_string(kNoRow);
    const std::string p = std::to_string(parent);
    return states + " AND ParentID IN (SELECT ID FROM tblShape WHERE " + system +
           " AND Name = (SELECT Name FROM tblShape WHERE ID = " + p +
           ") AND Type = (SELECT Type FROM tblShape WHERE ID = " + p + "))";
}

std::string CopiesOf(const std::string& name, OPMType type, RowId parent) {
    return "Name = " + db::SqlText(name) + " AND " + SameKindAs(type, parent);
}

std::string CopiesOfRow(RowId id) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT Name, Type, ParentID FROM tblShape WHERE ID = " + std::to_string(id));
    // An unknown row has no copies.
    if (rows.size() != 3 || rows[0].empty()) return "ID = " + std::to_string(id);
    return CopiesOf(rows[0][0].toString(), OpmTypes::TypeFromStored(rows[1][0].toInt()),
                    ToRowId(rows[2][0]));
}

}  // namespace RowCopies
