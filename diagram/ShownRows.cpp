#include "diagram/ShownRows.h"

#include "diagram/DiagramWindow.h"
#include "diagram/PageLookup.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "store/StatementChannel.h"

#include <set>
#include <string>

namespace shownrows {

namespace {

// True when `ids` are exactly the live rows of `table` in that diagram of the open system:
// none of them gone, and none stored there that the page does not show.
bool ShownAsStored(const std::string& system, const char* table, const std::set<RowId>& ids,
                   const DiagramTableRow& diagram) {
    std::string list;
    for (const RowId id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    const auto rows = StatementChannel::QueryRows(
        std::string("SELECT Count(*) AS Stored, IFNULL(Sum(ID IN (") + list +
            ")), 0) AS Shown FROM " + table +
            " WHERE Project = ? AND SD = ? AND iSD = ? AND NOT IFNULL(DeleteStatus, FALSE)",
        {system, diagram.id, diagram.index});
    if (rows.size() != 2 || rows[0].empty()) return false;
    const auto count = static_cast<int64_t>(ids.size());
    return rows[0][0].toInt() == count && rows[1][0].toInt() == count;
}

bool SystemMarkedDeleted(const std::string& system) {
    const auto rows = StatementChannel::QueryRows(
        "SELECT Count(*) AS Rows, Sum(IFNULL(DeleteStatus, FALSE)) AS Marked FROM tblShape "
        "WHERE Project = ?",
        {system});
    return rows.size() == 2 && !rows[0].empty() && rows[0][0].toInt() > 0 &&
           rows[1][0].toInt() == rows[0][0].toInt();
}

}  // namespace

bool StandForStoredRows(const SystemSession& session) {
    if (SystemMarkedDeleted(session.name)) return false;
    for (size_t i = 0; i < session.windows.size() && i < session.diagrams.size(); ++i) {
        DiagramWindow* window = session.windows[i];
        if (!window || !window->IsLoaded() || session.diagrams[i].id.empty()) continue;
        std::set<RowId> shapes, links;
        for (const drawing::Shape& s : window->myPage().ShapesInOrder()) {
            RowKind kind;
            const RowId id = pagelookup::RowIdOf(s);
            // A shape not stored yet (the one this command drops) stands for no row.
            if (id < 1 || !RowKindOfType(pagelookup::TypeOf(s), kind)) continue;
            (kind == RowKind::Link ? links : shapes).insert(id);
        }
        if (!ShownAsStored(session.name, "tblShape", shapes, session.diagrams[i]) ||
            !ShownAsStored(session.name, "tblConnector", links, session.diagrams[i]))
            return false;
    }
    return true;
}

}  // namespace shownrows
