/*
 * Reads and deletes the rows of patterns, which are keyed by the Project column of
 * tblAlgorithmShape and tblAlgorithmConnector. Every pattern name is quoted with db::SqlText
 * before it goes into the statement text.
 */
#include "store/PatternRows.h"

#include "store/Globals.h"
#include "store/ModelDatabase.h"

namespace PatternRows {

std::vector<std::string> PatternNames() {
    // Grouping gives each name once; ordering by MIN(ID) puts them in the order of their lowest
    // row ID.
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT Project AS PName FROM tblAlgorithmShape GROUP BY Project ORDER BY MIN(ID)");
    std::vector<std::string> names;
    // An empty result gives an empty list.
    if (!rows.empty()) {
        for (const db::Value& name : rows[0]) names.push_back(name.toString());
    }
    return names;
}

StatementChannel::Rows ShapesOfPattern(const std::string& pattern) {
    return StatementChannel::QueryRows(
        "SELECT " + ModelDatabase::SchemaColumnList("tblAlgorithmShape") +
        " FROM tblAlgorithmShape WHERE Project = " + db::SqlText(pattern) +
        " ORDER BY ParentID ASC, PinY DESC, PinX ASC");
}

StatementChannel::Rows LinksOfPattern(const std::string& pattern) {
    const std::string quoted = db::SqlText(pattern);
    // The subquery leaves out links whose origin is not a shape of the same pattern.
    return StatementChannel::QueryRows(
        "SELECT " + ModelDatabase::SchemaColumnList("tblAlgorithmConnector") +
        " FROM tblAlgorithmConnector WHERE Project = " + quoted +
        " AND OriginID IN (SELECT ID FROM tblAlgorithmShape WHERE Project = " + quoted +
        ") ORDER BY ID");
}

void DeletePattern(const std::string& pattern) {
    const std::string quoted = db::SqlText(pattern);
    db::Transaction transaction(gConnection);
    // Both deletes run in one transaction, committed only when both succeed; a failed shape delete
    // skips the connector delete.
    if (StatementChannel::Execute("DELETE FROM tblAlgorithmShape WHERE Project = " + quoted) &&
        StatementChannel::Execute("DELETE FROM tblAlgorithmConnector WHERE Project = " + quoted)) {
        (void)StatementChannel::CommitOrReport(transaction);
    }
}

}  // namespace PatternRows
