#include "oplgen/OPLLinkRows.h"

#include "oplgen/OPLRead.h"
#include "oplgen/RowPositions.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "store/Globals.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OPLRead::LinkRows {

namespace {

// The stored columns read, by name; after them the verb and tag with IFNULL and the pipe
// test, worked out by the database so that they mean what they mean in the statements, and
// then whether an end is a fork and whether both ends exist.
const std::vector<std::string>& StoredColumns() {
    static const std::vector<std::string> columns = {
        "ID",   "OriginID",          "EndID",           "Name",
        "ConnectorText", "Type",     "OriginCardinality", "EndCardinality",
        "OriginConnectionsXY", "EndConnectionsXY", "Probability"};
    return columns;
}
size_t StoredAt(std::string_view name) {
    const auto& columns = StoredColumns();
    return static_cast<size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
}
const size_t kId = StoredAt("ID");
const size_t kOrigin = StoredAt("OriginID");
const size_t kEnd = StoredAt("EndID");
const size_t kType = StoredAt("Type");
const size_t kVerb = StoredColumns().size();  // IFNULL(Name, '')
const size_t kTag = kVerb + 1;                // IFNULL(ConnectorText, '')
const size_t kNotPipe = kVerb + 2;
const size_t kName = StoredAt("Name");
const size_t kEndCardinality = StoredAt("EndCardinality");

// What the statements test of a link row, ready to compare.
struct RowTests {
    std::string verb, tag;
    bool notPipe = false;
    bool atFork = false;
    bool originExists = false;
    bool endExists = false;
    bool EndsExist() const { return originExists && endExists; }
};

// The kept link rows one after another, each with its columns together: a look-up takes
// several columns of one row, and rows far apart in the table are met in any order.
struct LinkTable {
    std::vector<db::Value> values;
    size_t width = 0;
    const db::Value& operator()(size_t row, size_t column) const {
        return values[row * width + column];
    }
    RowId Id(size_t row, size_t column) const { return ToRowId((*this)(row, column)); }
};

struct LinkRowCache {
    bool active = false;
    LinkTable rows;
    std::vector<RowTests> tests;  // one per row
    // LinkGroup's select lists as positions of the stored columns.
    std::map<std::string, std::optional<std::vector<size_t>>> selects;
    // Row positions in ID order of the links from and to each of the diagram's shapes.
    struct Ends {
        std::vector<size_t> from, to;
    };
    RowPositions shapeAt;
    std::vector<Ends> shapes;  // by position in shapeAt
    std::vector<db::Value> shapeTypes;  // the same
    // KindCount's answers for every verb and tag at an origin, counted at once when first
    // asked for: it is asked for every link of a group.
    struct KindTally {
        size_t first = 0;  // the first row of the kind
        size_t count = 0;
    };
    std::unordered_map<RowId, std::vector<KindTally>> kindCounts;
};

// The rows of a link query as read, row after row; none when there are none or the read
// failed (reported as every failed query is).
LinkTable ReadLinkTable(const std::string& sql) {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource(sql);
    if (!rs.open()) {
        StatementChannel::ReportFailedRead(gConnection.lastError());
        return {};
    }
    LinkTable table;
    table.width = rs.columnNames().size();
    table.values = rs.takeValues();
    return table;
}

LinkRowCache& Cache() {
    static LinkRowCache cache;
    return cache;
}

// The rows at `id` by `sideColumn`; null when they were not read.
const std::vector<size_t>* At(const std::string& sideColumn, RowId id) {
    const LinkRowCache& cache = Cache();
    if (!cache.active) return nullptr;
    if (sideColumn != "OriginID" && sideColumn != "EndID") return nullptr;
    const std::optional<size_t> found = cache.shapeAt.Find(id);
    if (!found) return nullptr;
    const LinkRowCache::Ends& ends = cache.shapes[*found];
    return sideColumn == "OriginID" ? &ends.from : &ends.to;
}

const RowTests& Tests(size_t row) { return Cache().tests[row]; }

bool SameKind(size_t row, const std::string& name, const std::string& connectorText) {
    return Tests(row).verb == name && Tests(row).tag == connectorText;
}

// The positions of a select list of plain stored column names; nullopt for any other.
std::optional<std::vector<size_t>> SelectPositions(const std::string& columns) {
    std::vector<size_t> positions;
    for (size_t start = 0; start <= columns.size();) {
        size_t comma = columns.find(',', start);
        if (comma == std::string::npos) comma = columns.size();
        const size_t position = StoredAt(text::Trim(columns.substr(start, comma - start)));
        if (position == StoredColumns().size()) return std::nullopt;
        positions.push_back(position);
        start = comma + 1;
    }
    return positions;
}

}  // namespace

void Load(const std::vector<std::pair<RowId, db::Value>>& shapeTypes) {
    Clear();
    LinkRowCache& cache = Cache();
    // One pass over the table, kept where an end is the diagram's: cheaper than looking up
    // the links of each shape by index.
    std::string select = "SELECT ";
    for (const std::string& column : StoredColumns()) select += column + ", ";
    LinkTable all = ReadLinkTable(
        select + "IFNULL(Name, ''), IFNULL(ConnectorText, ''), IFNULL(Type <> " +
        OpmTypes::Sql(OPMType::Pipe) + ", 0) FROM tblConnector ORDER BY ID");
    if (all.values.empty()) return;  // no links, or the read failed: ask the database
    // An end's type, or nullopt for a missing row; ends outside the diagram are looked up.
    const db::Value fork(OpmTypes::StoredType(OPMType::Fork));
    std::vector<std::pair<RowId, size_t>> positions;
    positions.reserve(shapeTypes.size());
    for (const auto& [id, type] : shapeTypes) {
        positions.emplace_back(id, positions.size());
        cache.shapeTypes.push_back(type);
    }
    cache.shapeAt.Assign(positions);
    cache.shapes.resize(shapeTypes.size());
    auto endState = [&](RowId end, bool& exists, bool& atFork) {
        if (const std::optional<size_t> known = cache.shapeAt.Find(end)) {
            exists = true;
            atFork = cache.shapeTypes[*known] == fork;
            return;
        }
        const Rows row = Query("SELECT Type FROM tblShape WHERE ID = ?", {end});
        exists = RowCount(row) > 0;
        atFork = exists && row[0][0] == fork;
    };
    // The rows kept are moved up in place, in their order.
    const size_t width = all.width;
    size_t kept = 0;
    for (size_t r = 0; r < all.values.size() / width; ++r) {
        const RowId origin = all.Id(r, kOrigin);
        const RowId end = all.Id(r, kEnd);
        const std::optional<size_t> originAt = cache.shapeAt.Find(origin);
        const std::optional<size_t> endAt = cache.shapeAt.Find(end);
        if (!originAt && !endAt) continue;
        bool originExists = false, originFork = false, endExists = false, endFork = false;
        endState(origin, originExists, originFork);
        endState(end, endExists, endFork);
        RowTests tests;
        tests.verb = all(r, kVerb).toString();
        tests.tag = all(r, kTag).toString();
        tests.notPipe = all(r, kNotPipe).toBool();
        tests.atFork = originFork || endFork;
        tests.originExists = originExists;
        tests.endExists = endExists;
        cache.tests.push_back(std::move(tests));
        if (kept != r)
            std::move(all.values.begin() + static_cast<std::ptrdiff_t>(r * width),
                      all.values.begin() + static_cast<std::ptrdiff_t>((r + 1) * width),
                      all.values.begin() + static_cast<std::ptrdiff_t>(kept * width));
        if (originAt) cache.shapes[*originAt].from.push_back(kept);
        if (endAt) cache.shapes[*endAt].to.push_back(kept);
        ++kept;
    }
    all.values.resize(kept * width);
    cache.rows = std::move(all);
    cache.active = true;
}

void Clear() {
    LinkRowCache& cache = Cache();
    cache.active = false;
    cache.rows = LinkTable{};
    cache.tests.clear();
    cache.selects.clear();
    cache.shapeAt.Clear();
    cache.shapes.clear();
    cache.shapeTypes.clear();
    cache.kindCounts.clear();
}

std::optional<Rows> Group(const std::string& columns, const std::string& sideColumn, RowId id,
                          const std::string& name, const std::string& connectorText) {
    const std::vector<size_t>* at = At(sideColumn, id);
    if (!at) return std::nullopt;
    auto& selects = Cache().selects;
    auto select = selects.find(columns);
    if (select == selects.end()) select = selects.emplace(columns, SelectPositions(columns)).first;
    if (!select->second) return std::nullopt;
    const std::vector<size_t>& wanted = *select->second;
    const LinkTable& rows = Cache().rows;
    Rows group(wanted.size());
    for (auto& column : group) column.reserve(at->size());
    for (const size_t r : *at) {
        if (!SameKind(r, name, connectorText) || !Tests(r).notPipe || Tests(r).atFork ||
            !Tests(r).EndsExist())
            continue;
        for (size_t c = 0; c < wanted.size(); ++c) group[c].push_back(rows(r, wanted[c]));
    }
    // A query with no rows reads as none at all.
    if (group[0].empty()) return Rows{};
    return group;
}

std::optional<Rows> Kinds(const std::string& sideColumn, RowId id, const ViewHiddenLinks& view) {
    const std::vector<size_t>* at = At(sideColumn, id);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    Rows kinds(2);
    std::vector<size_t> firsts;  // the first row of each kind
    for (const size_t r : *at) {
        if (!Tests(r).notPipe || Tests(r).atFork) continue;
        if (view && std::find(view->begin(), view->end(), rows.Id(r, kId)) != view->end())
            continue;
        if (std::any_of(firsts.begin(), firsts.end(), [&](size_t first) {
                return SameKind(r, Tests(first).verb, Tests(first).tag);
            }))
            continue;
        kinds[0].push_back(rows(r, kVerb));
        kinds[1].push_back(rows(r, kTag));
        firsts.push_back(r);
    }
    if (kinds[0].empty()) return Rows{};
    return kinds;
}

std::optional<size_t> KindCount(RowId origin, const std::string& name,
                                const std::string& connectorText) {
    const std::vector<size_t>* at = At("OriginID", origin);
    if (!at) return std::nullopt;
    auto [tallies, added] = Cache().kindCounts.try_emplace(origin);
    if (added) {
        for (const size_t r : *at) {
            if (Tests(r).atFork || !Tests(r).EndsExist()) continue;
            const auto same = std::find_if(tallies->second.begin(), tallies->second.end(),
                                           [&](const LinkRowCache::KindTally& tally) {
                                               return SameKind(r, Tests(tally.first).verb,
                                                               Tests(tally.first).tag);
                                           });
            if (same != tallies->second.end())
                ++same->count;
            else
                tallies->second.push_back({r, 1});
        }
    }
    for (const LinkRowCache::KindTally& tally : tallies->second)
        if (SameKind(tally.first, name, connectorText)) return tally.count;
    return 0;
}

std::optional<Rows> From(RowId origin, std::optional<OPMType> type, const ViewHiddenLinks& view) {
    const std::vector<size_t>* at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    const db::Value stored = type ? db::Value(OpmTypes::StoredType(*type)) : db::Value();
    Rows links(2);
    for (const size_t r : *at) {
        if (type && !(rows(r, kType) == stored)) continue;
        if (view && std::find(view->begin(), view->end(), rows.Id(r, kId)) != view->end())
            continue;
        links[0].push_back(rows(r, kEnd));
        links[1].push_back(rows(r, kType));
    }
    if (links[0].empty()) return Rows{};
    return links;
}

std::optional<Rows> WithExistingEnd(RowId origin) {
    const std::vector<size_t>* at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    Rows links(3);
    for (const size_t r : *at) {
        if (!Tests(r).endExists) continue;
        links[0].push_back(rows(r, kEnd));
        links[1].push_back(rows(r, kName));
        links[2].push_back(rows(r, kEndCardinality));
    }
    if (links[0].empty()) return Rows{};
    return links;
}

std::optional<RowId> FirstEndNamed(RowId origin, const std::string& name) {
    const std::vector<size_t>* at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    for (const size_t r : *at) {
        const db::Value& stored = rows(r, kName);
        if (stored.kind() == db::Value::Kind::Text && stored.toString() == name)
            return rows.Id(r, kEnd);
    }
    return kNoRow;
}

std::optional<RowId> WholeOf(RowId part) {
    const std::vector<size_t>* pipes = At("EndID", part);
    if (!pipes) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    const db::Value pipe(OpmTypes::StoredType(OPMType::Pipe));
    std::optional<RowId> first;
    for (const size_t p : *pipes) {
        if (!(rows(p, kType) == pipe)) continue;
        const std::vector<size_t>* wholes = At("EndID", rows.Id(p, kOrigin));
        if (!wholes) return std::nullopt;  // a symbol outside the diagram
        for (const size_t w : *wholes) {
            const db::Value& name = rows(w, kName);
            if (name.kind() != db::Value::Kind::Text || !Tests(w).originExists) continue;
            if (name.toString() != "aggregation" && name.toString() != "exhibition") continue;
            const RowId whole = rows.Id(w, kOrigin);
            if (!first || whole < *first) first = whole;
        }
    }
    return first ? *first : kNoRow;
}

}  // namespace OPLRead::LinkRows
