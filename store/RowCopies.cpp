#include "store/RowCopies.h"

#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/OpmTypes.h"
#include "store/SameThing.h"
#include "store/StatementChannel.h"

namespace RowCopies {

std::string SameKindAs(const SystemSession& session, OPMType type, RowId parent) {
    const std::string system = StatementChannel::OpenSystemCondition(session);
    if (!OpmTypes::IsState(type)) return system + " AND Type = " + OpmTypes::Sql(type);
    const std::string states =
        system + " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsState);
    // "IS": the condition of the index of names of a kind, which holds these states.
    if (parent == kNoRow) return states + " AND ParentID IS " + std::to_string(kNoRow);
    const std::string p = std::to_string(parent);
    // Found through the copies' inner shapes ("+": not among every row of the system).
    return "+" + states + " AND ParentID IN (SELECT ID FROM tblShape WHERE " + system +
           " AND Name = (SELECT Name FROM tblShape WHERE ID = " + p +
           ") AND Type = (SELECT Type FROM tblShape WHERE ID = " + p + "))";
}

std::string CopiesOf(const SystemSession& session, const std::string& name, OPMType type,
                     RowId parent) {
    return samething::Condition(samething::Of(name, type, parent),
                                StatementChannel::OpenSystemCondition(session));
}

std::string CopiesOfRow(const SystemSession& session, RowId id) {
    samething::Identity identity;
    // An unknown row has no copies.
    if (!samething::OfRow(id, identity)) return "ID = " + std::to_string(id);
    return samething::Condition(identity, StatementChannel::OpenSystemCondition(session));
}

}  // namespace RowCopies
