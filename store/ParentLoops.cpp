#include "store/ParentLoops.h"

#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <map>
#include <set>

namespace ParentLoops {

std::vector<std::string> BreakParentLoops(const SystemSession& session) {
    std::vector<std::string> freed;
    // Round a loop the identifiers cannot only fall, so every loop holds a row whose container
    // is not older than itself. Such rows are few (the file's index of them is small), and the
    // rows that lead into a loop all lie below one of them: those alone are read and walked,
    // not every state in its object and every thing in an enlarged copy.
    const std::string system = StatementChannel::OpenSystemCondition(session);
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "WITH RECURSIVE below(id) AS (SELECT ID FROM tblShape WHERE " + system +
        " AND ParentID >= ID AND ParentID <> -1 UNION SELECT c.ID FROM tblShape c JOIN below ON "
        "c.ParentID = below.id WHERE c." + system + " AND c.ParentID <> -1) "
        "SELECT s.ID AS ID, s.ParentID AS ParentID, s.Name AS Name FROM below JOIN tblShape s "
        "ON s.ID = below.id ORDER BY s.ID");
    if (rows.empty() || rows[0].empty()) return freed;
    std::vector<RowId> ids;
    std::map<RowId, RowId> parent;
    std::map<RowId, std::string> name;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        ids.push_back(ToRowId(rows[0][r]));
        parent[ids.back()] = ToRowId(rows[1][r]);
        name[ids.back()] = rows[2][r].toString();
    }
    std::set<RowId> done;  // rows whose way up is known to end
    for (const RowId start : ids) {
        std::vector<RowId> path;
        std::set<RowId> onPath;
        RowId at = start;
        while (parent.count(at) && !done.count(at)) {
            onPath.insert(at);
            path.push_back(at);
            const RowId up = parent[at];
            if (onPath.count(up)) {
                // The loop is entered at `up`, its oldest row when the walk starts in it
                // (rows are walked oldest first): that row leaves its container.
                StatementChannel::Execute("UPDATE tblShape SET ParentID = -1 WHERE ID = " +
                                          std::to_string(up));
                parent[up] = kNoRow;
                freed.push_back(name[up]);
                break;
            }
            at = up;
        }
        done.insert(path.begin(), path.end());
    }
    return freed;
}

}  // namespace ParentLoops
