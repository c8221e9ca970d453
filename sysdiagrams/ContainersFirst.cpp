/*
 * Reorders column-major shape rows so each container comes before its contents. A depth-first walk
 * places a row's parent chain before the row itself.
 */
#include "sysdiagrams/ContainersFirst.h"

#include "store/RowId.h"

#include <map>
#include <set>
#include <vector>

StatementChannel::Rows ContainersFirst(const StatementChannel::Rows& rows, size_t idColumn,
                                   size_t parentColumn) {
    // Without the ID or ParentID column, the rows come back unchanged.
    if (rows.size() <= idColumn || rows.size() <= parentColumn) return rows;
    const size_t n = rows[idColumn].size();
    std::map<RowId, size_t> rowOf;
    // With duplicate IDs, the last row of an ID is the one its children follow.
    for (size_t r = 0; r < n; ++r) rowOf[ToRowId(rows[idColumn][r])] = r;
    std::vector<size_t> order;
    std::set<size_t> placed;
    std::set<size_t> visiting;
    auto place = [&](auto&& self, size_t r) -> void {
        // Reaching a row already on the current chain stops there, which ends a parent loop.
        if (placed.count(r) || visiting.count(r)) return;
        visiting.insert(r);
        const auto parent = rowOf.find(ToRowId(rows[parentColumn][r]));
        if (parent != rowOf.end()) self(self, parent->second);
        visiting.erase(r);
        placed.insert(r);
        order.push_back(r);
    };
    // Walking in read order turns rows "child of 7" then "7" into "7" then "child", and leaves
    // unrelated rows in read order.
    for (size_t r = 0; r < n; ++r) place(place, r);
    StatementChannel::Rows out(rows.size());
    for (size_t c = 0; c < rows.size(); ++c) {
        out[c].reserve(n);
        for (size_t r : order) out[c].push_back(rows[c][r]);
    }
    return out;
}
