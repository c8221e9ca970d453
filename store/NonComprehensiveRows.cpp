/*
 * Finds and flags the rows touched when a structure is marked not comprehensive. It finds a zoomed
 * shape by its name and diagrams, and the unmarked pipes of a kind from a whole. It then sets the
 * flag on one pipe or one shape row.
 */
#include "store/NonComprehensiveRows.h"

#include "platform/db/Value.h"

namespace NonComprehensiveRows {

std::optional<RowId> ZoomedShapeNamed(const SystemSession& session, int diagramIndex,
                                      const std::string& name, int zoomedDiagram) {
    using db::SqlText;
    // Project and name are quoted into the text by SqlText rather than bound, and ORDER BY ID puts
    // the oldest row first.
    const auto copy = StatementChannel::QueryValue(
        "SELECT ID FROM tblShape WHERE iSD = " + std::to_string(diagramIndex) + " AND Project = " +
            SqlText(session.name) + " AND Name = " + SqlText(name) + " AND iZoomedSD = " +
            std::to_string(zoomedDiagram) + " AND ZoomStatus = TRUE ORDER BY ID",
        "ID");
    if (!copy) return std::nullopt;
    return ToRowId(*copy);
}

StatementChannel::Rows UnmarkedPipeFrom(const SystemSession& session, RowId whole,
                                        const std::string& kind) {
    using db::SqlText;
    return StatementChannel::QueryRows(
        "SELECT ID, EndID FROM tblConnector WHERE OriginID = " + std::to_string(whole) +
        " AND Project = " + SqlText(session.name) + " AND Name = " + SqlText(kind) +
        " AND NOT IFNULL(Non_Comprehensive, FALSE) ORDER BY ID");
}

bool MarkPipe(RowId pipe) {
    // A pipe already marked stays TRUE, so marking it twice changes nothing.
    return StatementChannel::Execute("UPDATE tblConnector SET Non_Comprehensive = TRUE WHERE ID = " +
                                     std::to_string(pipe));
}

bool MarkSymbol(RowId symbol) {
    return StatementChannel::Execute("UPDATE tblShape SET Non_Comprehensive = TRUE WHERE ID = " +
                                     std::to_string(symbol));
}

}  // namespace NonComprehensiveRows
