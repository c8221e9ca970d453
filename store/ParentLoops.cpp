#include "store/ParentLoops.h"

#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <map>
#include <set>

namespace ParentLoops {

std::vector<std::string> BreakParentLoops() {
    std::vector<std::string> freed;
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT ID, ParentID, Name FROM tblShape WHERE " + StatementChannel::OpenSystemCondition() +
        " AND ParentID <> -1 ORDER BY ID");
    if (rows.empty() || rows[0].empty()) return freed;
    std::map<RowId, RowId> parent;
    std::map<RowId, std::string> name;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        parent[ToRowId(rows[0][r])] = ToRowId(rows[1][r]);
        name[ToRowId(rows[0][r])] = rows[2][r].toString();
    }
    std::set<RowId> done;  // rows whose way up is known to end
    for (const auto& [start, unused] : parent) {
        std::vector<RowId> path;
        std::set<RowId> onPath;
        RowId at = start;
        while (parent.count(at) && !done.count(at)) {
            onPath.insert(at);
            path.push_back(at);
            const RowId up = parent[at];
            if (onPath.count(up)) {
                // `at` closes the loop: it leaves its container.
                StatementChannel::Execute("UPDATE tblShape SET ParentID = -1 WHERE ID = " +
                                          std::to_string(at));
                parent.erase(at);
                freed.push_back(name[at]);
                break;
            }
            at = up;
        }
        done.insert(path.begin(), path.end());
    }
    return freed;
}

}  // namespace ParentLoops
