/*
 * Reads the shape rows and link rows that one diagram is drawn from, with every column the table
 * description lists, and leaves out rows marked deleted. Each function fills `rows` and returns
 * the success flag of TryQueryRows.
 */
#include "store/DrawnDiagramRows.h"

#include "platform/db/Value.h"
#include "store/ModelDatabase.h"

namespace DrawnDiagramRows {

namespace {
// Rows marked deleted wait for Purge: they are never drawn.
const char* const kLive = " AND NOT IFNULL(DeleteStatus, FALSE)";
// Containers first, then from the top of the page down and left to right.
const char* const kDrawOrder = " ORDER BY ParentID ASC, PinY DESC, PinX ASC, ID ASC";
}  // namespace

bool ShapesToDraw(const SystemSession& session, const std::string& diagramId,
                  StatementChannel::Rows& rows) {
    using db::SqlText;
    // The system name is quoted as SQL text once and spliced into the statement.
    const std::string system = SqlText(session.name);
    return StatementChannel::TryQueryRows(
        "SELECT " + ModelDatabase::SchemaColumnList("tblShape") +
            " FROM tblShape WHERE Project = " + system + " AND SD = " + SqlText(diagramId) +
            kLive + kDrawOrder,
        rows);
}

bool LinksToDraw(const SystemSession& session, const std::string& diagramId,
                 StatementChannel::Rows& rows) {
    using db::SqlText;
    const std::string system = SqlText(session.name);
    // The diagram id is quoted once and used both for the link's SD and for the origin subquery.
    const std::string linksOf = SqlText(diagramId);
    // The origin must be a shape row of the same diagram and system, so a link whose SD matches
    // but whose origin lies elsewhere is not drawn. The origin subquery does not test
    // DeleteStatus.
    return StatementChannel::TryQueryRows(
        "SELECT " + ModelDatabase::SchemaColumnList("tblConnector") +
            " FROM tblConnector WHERE SD = " + linksOf + " AND Project = " + system + kLive +
            " AND OriginID IN (SELECT ID FROM tblShape WHERE SD = " + linksOf +
            " AND Project = " + system + ") ORDER BY ID ASC",
        rows);
}

}  // namespace DrawnDiagramRows
