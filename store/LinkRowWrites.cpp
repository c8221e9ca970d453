/*
 * Writes the link rows of tblConnector. CompleteLinkRow fills one row from a link shape's fields
 * with bound values. CopiesOfLink lists the link rows of the open system that join copies of the
 * same two ends. SetLinkTexts writes one row's cardinalities and its tag or probability. The three
 * calls share no state; each works on the row ids it is given.
 */
#include "store/LinkRowWrites.h"

#include "store/RowCopies.h"
#include "store/StatementChannel.h"

#include <utility>

namespace LinkRowWrites {

// Only Type and Non_Comprehensive are written into the statement text; every other value is bound.
// The list below must follow the order of the ? marks, from VisioName through Probability, then
// the ID last. `fields` is taken by value, so its strings and values can be moved into the list.
bool CompleteLinkRow(RowId link, LinkRowFields fields) {
    return StatementChannel::Execute(
        "UPDATE tblConnector SET VisioName = ?, ConnectorText = ?, Type = " +
            OpmTypes::Sql(fields.type) +
            ", OriginCardinality = ?, EndCardinality = ?, OriginConnectionsXY = ?, "
            "EndConnectionsXY = ?, BeginX = ?, BeginY = ?, EndX = ?, EndY = ?, "
            "BeginArrowSize = ?, EndArrowSize = ?, CharSize = ?, DeleteStatus = FALSE, "
            "Non_Comprehensive = " +
            db::SqlBool(fields.nonComprehensive) + ", Probability = ? WHERE ID = ?",
        {std::move(fields.visioName), std::move(fields.tag),
         std::move(fields.originCardinality), std::move(fields.endCardinality),
         fields.originPoint, fields.endPoint, std::move(fields.beginX),
         std::move(fields.beginY), std::move(fields.endX), std::move(fields.endY),
         std::move(fields.beginArrowSize), std::move(fields.endArrowSize),
         std::move(fields.charSize), std::move(fields.probability), link});
}

std::vector<LinkCopy> CopiesOfLink(const SystemSession& session, RowId origin, RowId end,
                                   OPMType type) {
    // The copies join copies of the same two ends: a state end only within copies of its
    // own object, never a like-named state of another. They are found by their ends ("+":
    // not among every link of the system's diagrams).
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID, iSD FROM tblConnector WHERE OriginID IN (SELECT ID FROM tblShape WHERE " +
        RowCopies::CopiesOfRow(session, origin) +
        ") AND EndID IN (SELECT ID FROM tblShape WHERE " + RowCopies::CopiesOfRow(session, end) +
        ") AND Type = " + OpmTypes::Sql(type) + " AND +" +
        StatementChannel::OpenSystemCondition(session) + " ORDER BY ID");
    std::vector<LinkCopy> copies;
    // QueryRows answers one vector per selected column (rows[0] the IDs, rows[1] the iSD values).
    // Fewer than two columns gives an empty list rather than an out-of-range read.
    if (rows.size() < 2) return copies;
    for (size_t r = 0; r < rows[0].size(); ++r)
        copies.push_back({ToRowId(rows[0][r]), static_cast<int>(rows[1][r].toInt())});
    return copies;
}

void SetLinkTexts(RowId link, OPMType type, const std::string& data1, const std::string& data2,
                  const std::string& data3) {
    std::string second;
    // A kind that is neither of these leaves `data2` unused and writes only the two cardinalities.
    if (type == OPMType::MutualRelation || type == OPMType::Relation || type == OPMType::Pipe)
        second = "ConnectorText = " + db::SqlText(data2) + ", ";
    else if (OpmTypes::IsProceduralLink(type))
        second = "Probability = " + db::SqlText(data2) + ", ";
    // The texts are quoted through SqlText rather than bound, so the statement text differs for
    // each link.
    StatementChannel::Execute("UPDATE tblConnector SET " + second +
                              "OriginCardinality = " + db::SqlText(data1) +
                              ", EndCardinality = " + db::SqlText(data3) +
                              " WHERE ID = " + std::to_string(link));
}

}  // namespace LinkRowWrites
