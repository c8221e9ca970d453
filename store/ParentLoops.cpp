#include "store/ParentLoops.h"

#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <map>
#include <set>

namespace ParentLoops {

std::vector<std::string> BreakParentLoops() {
    std::vector<std::string> freed;
    // Only a row whose container is held by another row of the system can be on a loop or
    // lead into one; the others (every state in its object, every thing in an enlarged copy)
    // stay in SQLite rather than be copied out and walked.
    const std::string system = StatementChannel::OpenSystemCondition();
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT c.ID AS ID, c.ParentID AS ParentID, c.Name AS Name FROM tblShape c "
        "JOIN tblShape p ON p.ID = c.ParentID WHERE c." + system + " AND c.ParentID <> -1 AND p." +
        system + " AND p.ParentID <> -1 ORDER BY c.ID");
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
