/*
 * Reads the open system's diagrams from tblShape: the distinct (SD, iSD) pairs that still hold an
 * undeleted row, the highest index in use, and whether a diagram id is taken. A NULL DeleteStatus
 * counts as not deleted.
 */
#include "store/DiagramTableRows.h"

namespace DiagramTableRows {

bool StoredDiagrams(const SystemSession& session, StatementChannel::Rows& rows) {
    const std::string system = StatementChannel::OpenSystemCondition(session);
    // The recursion walks the pairs one at a time. With rows ("1",1), ("1",3) and ("1.2",2), it
    // visits ("1",1), ("1",3), ("1",NULL), ("1.2",2) and ("1.2",NULL); the NULL entries only mark
    // the end of an id and are dropped, and a pair is kept only if an undeleted row holds it.
    return StatementChannel::TryQueryRows(
        "WITH RECURSIVE pairs(sd, isd) AS ("
        " SELECT SD, iSD FROM (SELECT SD, iSD FROM tblShape WHERE " + system +
            " AND SD IS NOT NULL AND iSD IS NOT NULL ORDER BY SD, iSD LIMIT 1)"
        // The next index of the same diagram id; none (NULL) ends the id ...
        " UNION ALL SELECT sd, (SELECT Min(iSD) FROM tblShape WHERE " + system +
            " AND SD = pairs.sd AND iSD > pairs.isd) FROM pairs WHERE isd IS NOT NULL"
        // ... and the next id follows with its lowest index.
        " UNION ALL SELECT n.SD, n.iSD FROM pairs JOIN tblShape n ON n.ID = (SELECT ID FROM "
            "tblShape WHERE " + system +
            " AND SD > pairs.sd AND iSD IS NOT NULL ORDER BY SD, iSD LIMIT 1)"
            " WHERE pairs.isd IS NULL)"
        " SELECT sd AS SD, isd AS iSD FROM pairs WHERE isd IS NOT NULL AND EXISTS (SELECT 1 FROM"
        " tblShape WHERE " + system +
            " AND SD = pairs.sd AND iSD = pairs.isd AND NOT IFNULL(DeleteStatus, FALSE))",
        rows);
}

std::optional<db::Value> HighestDiagramIndex(const db::Value& system) {
    return StatementChannel::QueryValue(
        "SELECT iSD FROM tblShape WHERE Project = ? AND NOT IFNULL(DeleteStatus, FALSE) "
        "ORDER BY iSD DESC LIMIT 1",
        {system}, "iSD");
}

bool DiagramIdInUse(const db::Value& system, const std::string& id) {
    return StatementChannel::QueryHasRow(
        "SELECT 1 FROM tblShape WHERE Project = ? AND SD = ? AND "
        "NOT IFNULL(DeleteStatus, FALSE) LIMIT 1",
        {system, db::Value(id)});
}

}  // namespace DiagramTableRows
