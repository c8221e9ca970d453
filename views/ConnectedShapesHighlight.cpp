#include "views/ConnectedShapesHighlight.h"

#include "store/Globals.h"
#include "store/StoreQueries.h"
#include "store/OpmTypes.h"
#include "store/ChildRows.h"
#include "store/StatementChannel.h"

#include <string>
#include <vector>

namespace ConnectedShapesHighlight {
namespace {

struct LinkRow {
    RowId id, origin, end;
};

std::vector<LinkRow> LinkRows(const std::string& sql) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(sql);
    std::vector<LinkRow> out;
    if (rows.size() < 3) return out;
    for (size_t r = 0; r < rows[0].size(); ++r)
        out.push_back({ToRowId(rows[0][r]), ToRowId(rows[1][r]), ToRowId(rows[2][r])});
    return out;
}

// The origin of the first link that enters a fork: the thing the fork splits.
RowId ForkSource(RowId fork) {
    const auto value = StatementChannel::QueryValue(
        "SELECT OriginID FROM tblConnector WHERE EndID = " + std::to_string(fork) +
            " ORDER BY ID",
        "OriginID");
    return value ? ToRowId(*value) : kNoRow;
}

}  // namespace

void HighlightLinks(const SystemSession& session, RowId iShapeID, int direction) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    std::string sql = "SELECT ID, OriginID, EndID FROM tblConnector WHERE " +
                      StatementChannel::CurrentDiagramCondition(session);
    sql += direction == 1 ? " AND OriginID = " + std::to_string(iShapeID)
                          : " AND EndID = " + std::to_string(iShapeID) + " AND Type <> " + OpmTypes::Sql(OPMType::Pipe);
    for (const LinkRow& link : LinkRows(sql + " ORDER BY ID")) {
        window->HighlightShape(link.id, RowKind::Link, true);
        const RowId far = direction == 1 ? link.end : link.origin;
        const OPMType farType = StoreQueries::GetShapeType(far);
        if (farType == OPMType::Fork) {
            window->HighlightShape(ForkSource(far), RowKind::Shape, true);
        } else {
            window->HighlightShape(far, RowKind::Shape, true);
        }
        if (OpmTypes::IsObject(farType)) window->HighlightStates(far);
    }
}

void HighlightParts(const SystemSession& session, RowId iShapeID) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT EndID FROM tblConnector WHERE OriginID = " +
        std::to_string(iShapeID) + " AND Type = " + OpmTypes::Sql(OPMType::Pipe) + ") ORDER BY ID");
    for (RowId symbol : StatementChannel::ColumnAsIds(rows)) HighlightLinks(session, symbol, 1);
}

void HighlightWholes(const SystemSession& session, RowId iShapeID) {
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID FROM tblShape WHERE ID IN (SELECT OriginID FROM tblConnector WHERE EndID IN "
        "(SELECT OriginID FROM tblConnector WHERE EndID = " +
        std::to_string(iShapeID) + " AND Type = " + OpmTypes::Sql(OPMType::Pipe) + ")) ORDER BY ID");
    for (RowId whole : StatementChannel::ColumnAsIds(rows)) {
        HighlightWholeLinks(session, whole, 1);
        HighlightWholeLinks(session, whole, 2);
    }
}

void HighlightWholeLinks(const SystemSession& session, RowId iWholeID, int direction) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    const std::string sql =
        "SELECT ID, OriginID, EndID FROM tblConnector WHERE " +
        StatementChannel::CurrentDiagramCondition(session) +
        (direction == 1 ? " AND OriginID = " : " AND EndID = ") + std::to_string(iWholeID) +
        " AND Type <> " + OpmTypes::Sql(OPMType::Pipe) + " ORDER BY ID";
    // Every row alike: a link that ends at a state colours the link and the state's object.
    for (const LinkRow& link : LinkRows(sql)) {
        const RowId far = direction == 1 ? link.end : link.origin;
        window->HighlightShape(link.id, RowKind::Link, true);
        if (StoreQueries::IsStateShape(far)) {
            window->HighlightShape(ToRowId(StoreQueries::GetFieldByID("tblShape", far, "ParentID")),
                                   RowKind::Shape, true);
        } else {
            window->HighlightShape(far, RowKind::Shape, true);
        }
    }
}

void ShowConnectedShapes(const SystemSession& session, RowRef chosen) {
    DiagramWindow* window = session.CurrentWindow();
    if (!window) return;
    if (chosen.kind == RowKind::Link) {
        window->HighlightShape(chosen.id, RowKind::Link, true);
        return;
    }
    const RowId id = chosen.id;
    window->HighlightShape(id, RowKind::Shape, true);
    if (OpmTypes::IsObject(StoreQueries::GetShapeType(id))) window->HighlightStates(id);
    HighlightLinks(session, id, 1);
    HighlightLinks(session, id, 2);
    HighlightParts(session, id);
    HighlightWholes(session, id);
}

}  // namespace ConnectedShapesHighlight
