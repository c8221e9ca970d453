// The system-diagram table: filling it when a system opens, the open list and the count of
// loaded diagrams.
#include "diagram/DiagramTable.h"

#include "diagram/DiagramWindow.h"
#include "diagram/TiledStrip.h"

#include "platform/db/Value.h"
#include "store/DiagramTableRows.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/StatementChannel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace SystemDiagrams {

namespace {
// Marks the numbers k of the table's diagrams named "<parentId>.k", in one pass over the
// table: a system of a thousand diagrams is not copied into a set of names for each new one.
std::vector<bool> ChildNumbersListed(const SystemSession& session, const std::string& parentId) {
    const std::string prefix = parentId + ".";
    std::vector<bool> listed;
    for (const DiagramTableRow& row : session.diagrams) {
        if (row.id.size() <= prefix.size() || row.id.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view number = std::string_view(row.id).substr(prefix.size());
        // Numbers are written without leading zeros: "0.02" is not diagram 2 of "0".
        if (number.size() > 9 || number.front() == '0' ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const size_t k = std::stoul(std::string(number));
        if (k >= listed.size()) listed.resize(k + 1, false);
        listed[k] = true;
    }
    return listed;
}

}  // namespace

int LoadDiagramTable(SystemSession& session) {
    StatementChannel::Rows rows;
    DiagramTableRows::StoredDiagrams(session, rows);
    if (rows.size() < 2 || rows[0].empty()) return -1;

    // Sized by the highest index: an index whose shapes were all deleted keeps its place,
    // so that row k still describes the diagram whose iSD is k.
    int last = 0;
    for (const db::Value& v : rows[1]) {
        const int k = static_cast<int>(v.toInt());
        if (k > last) last = k;
    }
    session.diagrams.assign(static_cast<size_t>(last) + 1, DiagramTableRow{});
    for (int k = 0; k <= last; ++k) session.diagrams[static_cast<size_t>(k)].index = k;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        const int k = static_cast<int>(rows[1][r].toInt());
        if (k < 0) continue;
        DiagramTableRow& row = session.diagrams[static_cast<size_t>(k)];
        row.id = rows[0][r].toString();
    }
    // The top diagram exists in every system, also when all its shapes were deleted.
    session.diagrams[0].id = "0";
    session.diagrams[0].loaded = 1;
    session.windows.resize(static_cast<size_t>(last) + 1, nullptr);
    return last;
}

NewDiagram FreeChildDiagram(const SystemSession& session, const std::string& parentId) {
    // Asked of the rows as well as the table, since another program may have added diagrams;
    // each answer comes by index, so a system with many diagrams is not read whole for it.
    // Rows that cannot be read (reported) fail the command: the table alone numbers it.
    const db::Value system(session.name);
    int last = session.lastDiagram;
    const std::optional<db::Value> highest = DiagramTableRows::HighestDiagramIndex(system);
    if (highest && !highest->isNull()) last = std::max(last, static_cast<int>(highest->toInt()));
    const std::vector<bool> taken = ChildNumbersListed(session, parentId);
    // The first free number from 1, so that after 1 to 10 comes 11.
    for (int k = 1;; ++k) {
        if (static_cast<size_t>(k) < taken.size() && taken[static_cast<size_t>(k)]) continue;
        std::string id = parentId + "." + std::to_string(k);
        if (DiagramTableRows::DiagramIdInUse(system, id)) continue;
        return NewDiagram{last + 1, std::move(id)};
    }
}

std::optional<bool> DiagramTableAsStored(const SystemSession& session) {
    StatementChannel::Rows rows;
    if (!DiagramTableRows::StoredDiagrams(session, rows)) return std::nullopt;
    size_t stored = 0;
    for (size_t r = 0; rows.size() >= 2 && r < rows[0].size(); ++r) {
        const int64_t k = rows[1][r].toInt();
        const std::string id = rows[0][r].toString();
        if (k == 0 && id == "0") continue;  // the top diagram is always listed
        if (k < 0 || static_cast<size_t>(k) >= session.diagrams.size() ||
            session.diagrams[static_cast<size_t>(k)].id != id)
            return false;
        ++stored;
    }
    size_t listed = 0;
    for (size_t k = 1; k < session.diagrams.size(); ++k)
        if (!session.diagrams[k].id.empty()) ++listed;
    return stored == listed;
}

void BuildOpenDiagramList(const SystemSession& session, TiledStrip& strip, int mode) {
    std::vector<int> list;
    if (mode == -1 || mode == 0) {
        for (const DiagramTableRow& row : session.diagrams) {
            if (row.loaded != 1) continue;
            if (mode == 0 && row.index == session.currentDiagram) continue;
            list.push_back(row.index);
        }
    }
    // An empty list is kept empty; the tiling then has nothing to lay out.
    if (!list.empty()) strip.tiled = true;
    strip.openDiagrams = std::move(list);
}

int CountOpenDiagrams(const SystemSession& session) {
    int n = 0;
    for (const DiagramTableRow& row : session.diagrams) {
        if (row.loaded == 1) ++n;
    }
    return n;
}

}  // namespace SystemDiagrams
