/*
 * Builds one SELECT that takes, for each diagram (SD), the shape row with the lowest ID among
 * those with ZoomStatus TRUE. It then tests that row for inner shapes that are not states and for
 * pipe links leaving it for a structure symbol, giving one EnlargedCopy per diagram.
 */
#include "store/DiagramTitleRows.h"

#include "platform/db/Value.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"

namespace DiagramTitleRows {

std::vector<EnlargedCopy> EnlargedCopies(const SystemSession& session,
                                         const std::optional<std::string>& diagramId) {
    // With a diagram id, the extra condition narrows the grouping to that one SD, so at most one
    // copy comes back.
    const std::string sdCondition = diagramId ? " AND SD = " + db::SqlText(*diagramId) : "";
    const auto rows = StatementChannel::QueryRows(
        "SELECT z.SD AS SD, z.Name AS Name, "
        // Inner things other than the enlarged copy's own states make it an in-zooming.
        "EXISTS (SELECT 1 FROM tblShape WHERE ParentID = z.ID AND Type NOT IN " +
        OpmTypes::SqlList(OpmTypes::IsState) +
        ") AS HoldsThings, "
        "EXISTS (SELECT 1 FROM tblConnector WHERE OriginID = z.ID AND Type = " +
        OpmTypes::Sql(OPMType::Pipe) + " AND " +
        StatementChannel::EndTypeCondition(OpmTypes::SqlList(OpmTypes::IsStructureSymbol)) +
        ") AS Unfolded "
        "FROM (SELECT Min(ID) AS ID FROM tblShape WHERE ZoomStatus = TRUE AND " +
        StatementChannel::OpenSystemCondition(session) + sdCondition +
        " GROUP BY SD) AS oldest JOIN tblShape z ON z.ID = oldest.ID");
    std::vector<EnlargedCopy> copies;
    // Rows are read column by column: rows[c][r] is column c of result row r. When fewer than four
    // columns come back, the loop does not run and the list is empty.
    for (size_t r = 0; rows.size() >= 4 && r < rows[0].size(); ++r)
        copies.push_back({rows[0][r].toString(), rows[1][r].toString(), rows[2][r].toBool(),
                          rows[3][r].toBool()});
    return copies;
}

}  // namespace DiagramTitleRows
