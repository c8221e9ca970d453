#include "store/DiagramDeletionRows.h"

#include "store/StatementChannel.h"

namespace DiagramDeletionRows {
namespace {

// The diagrams below `diagramId`: diagram ids are numbers and points, nothing in them means
// more to LIKE.
std::string Below(const std::string& diagramId) { return diagramId + ".%"; }

}  // namespace

std::optional<ZoomOfShape> ZoomOf(RowId id) {
    const StatementChannel::Rows rows =
        StatementChannel::QueryRows("SELECT iZoomedSD, iSD, SD FROM tblShape WHERE ID = ?", {id});
    if (rows.size() < 3 || rows[0].empty() || rows[0][0].isNull()) return std::nullopt;
    return ZoomOfShape{rows[0][0].toInt(), rows[1][0].toInt(), rows[2][0].toString()};
}

bool RefinedFromOutside(const SystemSession& session, int refining, const std::string& diagramId) {
    return StatementChannel::QueryHasRow(
        "SELECT ID FROM tblShape WHERE Project = ? AND iZoomedSD = ? AND iSD <> ? "
        "AND NOT (SD = ? OR SD LIKE ?)",
        {session.name, refining, refining, diagramId, Below(diagramId)});
}

void DeleteRowsOfDiagramAndBelow(const SystemSession& session, const std::string& diagramId) {
    for (const char* table : {"tblConnector", "tblShape"})
        StatementChannel::Execute(std::string("DELETE FROM ") + table +
                                      " WHERE Project = ? AND (SD = ? OR SD LIKE ?)",
                                  {session.name, diagramId, Below(diagramId)});
}

bool DatabaseReadable() {
    // The newest row's identifier is one seek, whatever the file holds.
    StatementChannel::Rows readable;
    return StatementChannel::TryQueryRows("SELECT Max(ID) FROM tblShape", readable);
}

}  // namespace DiagramDeletionRows
