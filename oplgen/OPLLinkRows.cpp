#include "oplgen/OPLLinkRows.h"

#include "oplgen/OPLRead.h"
#include "oplgen/RowPositions.h"
#include "platform/Text.h"
#include "platform/db/Value.h"
#include "store/OplRows.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace OPLRead::LinkRows {

namespace {

// The stored columns read, by name. What the statements work out of them (the verb and tag
// with IFNULL, the pipe test) is worked out here in the same way, rather than by the
// database for every row of the table.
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
const size_t kName = StoredAt("Name");
const size_t kTag = StoredAt("ConnectorText");
const size_t kEndCardinality = StoredAt("EndCardinality");

// A link's verb and tag as the statements compare them: IFNULL(column, '').
std::string VerbText(const db::Value& value) {
    return value.isNull() ? std::string() : value.toString();
}

// "IFNULL(Type <> <pipe>, 0)" of a stored type: a type column holds a whole number where
// it can, so only the pipe's own number is equal; an empty type passes no test.
bool NotPipe(const db::Value& type) {
    if (type.isNull()) return false;
    return !(type.kind() == db::Value::Kind::Integer &&
             type.toInt() == OpmTypes::StoredType(OPMType::Pipe));
}

// Verb and tag pairs in order, found by a pair of views without copying the texts asked for.
struct KindOrder {
    using is_transparent = void;
    using Views = std::pair<std::string_view, std::string_view>;
    static Views View(const std::pair<std::string, std::string>& kind) {
        return {kind.first, kind.second};
    }
    static Views View(const Views& kind) { return kind; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};

// What the statements test of a link row, ready to compare. The verb and tag pair is
// numbered, the same number for the same pair, so that a group is told by one number.
struct RowTests {
    uint32_t kind = 0;
    OPMType endType = OPMType::None;  // None too when the end's row is missing
    // The link's type when stored as a whole number of that size, so that a type is tested
    // without reading the row; else the row's Type is compared.
    int32_t type = 0;
    bool typeHere = false;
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

// A link in the list of a shape's links: its row, and what is tested of it, so that the
// tests of a shape's links are read one after another rather than row by row across the
// table.
struct SideLink {
    uint32_t row = 0;
    RowTests tests;
};

struct LinkRowCache {
    bool active = false;
    LinkTable rows;
    // The distinct verb and tag pairs by their number, and the numbers by pair.
    std::vector<Kind> kinds;
    std::map<std::pair<std::string, std::string>, size_t, KindOrder> kindNumbers;
    // LinkGroup's select lists as positions of the stored columns.
    std::map<std::string, std::optional<std::vector<size_t>>> selects;
    // The links in ID order from and to each of the diagram's shapes, all in one list each,
    // shape by shape: the links from the shape at position k are from[fromStart[k]] up to
    // from[fromStart[k + 1]]. One list, not one per shape, as a diagram has many shapes with
    // a few links each.
    RowPositions shapeAt;
    std::vector<SideLink> from, to;
    std::vector<uint32_t> fromStart, toStart;  // by position in shapeAt, and the end
    std::vector<db::Value> shapeTypes;  // the same
    // KindCount's answers for every verb and tag at each origin, counted with the lists:
    // it is asked for every link of a group. Those of the shape at position k are
    // kindCounts[kindCountStart[k]] up to kindCounts[kindCountStart[k + 1]].
    struct KindTally {
        uint32_t kind = 0;
        uint32_t count = 0;
    };
    std::vector<KindTally> kindCounts;
    std::vector<uint32_t> kindCountStart;
    // The pair last numbered by KindNumber: a group's look-ups ask for one pair in a row.
    struct LastKind {
        std::string name, connectorText;
        std::optional<size_t> number;
    };
    std::optional<LastKind> lastKind;
};

LinkRowCache& Cache() {
    static LinkRowCache cache;
    return cache;
}

using RowList = std::span<const SideLink>;

// The rows at `id` by `sideColumn`; nullopt when they were not read.
std::optional<RowList> At(std::string_view sideColumn, RowId id) {
    const LinkRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    if (sideColumn != "OriginID" && sideColumn != "EndID") return std::nullopt;
    const std::optional<size_t> found = cache.shapeAt.Find(id);
    if (!found) return std::nullopt;
    const bool from = sideColumn == "OriginID";
    const std::vector<SideLink>& rows = from ? cache.from : cache.to;
    const std::vector<uint32_t>& starts = from ? cache.fromStart : cache.toStart;
    return RowList(rows.data() + starts[*found], starts[*found + 1] - starts[*found]);
}

// A stored type as a statement's "Type = n" finds it: None for one stored otherwise than
// as a whole number.
OPMType TypeAsFound(const db::Value& stored) {
    return stored.kind() == db::Value::Kind::Integer ? OpmTypes::TypeFromStored(stored.toInt())
                                                     : OPMType::None;
}

// The type of one of the diagram's shapes, as found; None for any other row.
OPMType DiagramShapeType(RowId id) {
    const LinkRowCache& cache = Cache();
    const std::optional<size_t> at = cache.shapeAt.Find(id);
    return at ? TypeAsFound(cache.shapeTypes[*at]) : OPMType::None;
}

// The number of a verb and tag pair; nullopt when no row has it.
std::optional<size_t> KindNumber(const std::string& name, const std::string& connectorText) {
    LinkRowCache& cache = Cache();
    if (cache.lastKind && cache.lastKind->name == name &&
        cache.lastKind->connectorText == connectorText)
        return cache.lastKind->number;
    const auto found = cache.kindNumbers.find(KindOrder::Views(name, connectorText));
    const std::optional<size_t> number =
        found == cache.kindNumbers.end() ? std::nullopt : std::optional<size_t>(found->second);
    cache.lastKind = LinkRowCache::LastKind{name, connectorText, number};
    return number;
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

void Load(const std::vector<std::pair<RowId, db::Value>>& shapeTypes,
          const std::string& shapeCondition) {
    Clear();
    LinkRowCache& cache = Cache();
    // Found by their ends through the indexes on them: the file may hold many more links
    // in other diagrams and systems.
    // Rows of the diagram with no end here are read as well: they are dropped below, as is
    // any row with neither end among the shapes.
    std::vector<RowId> shapeIds;
    shapeIds.reserve(shapeTypes.size());
    for (const auto& shape : shapeTypes) shapeIds.push_back(shape.first);
    std::optional<OplRows::RowTable> read =
        OplRows::DiagramLinks(StoredColumns(), shapeCondition, shapeIds);
    if (!read) return;  // the read failed: ask the database
    LinkTable all{std::move(read->values), read->width};
    const db::Value fork(OpmTypes::StoredType(OPMType::Fork));
    std::vector<std::pair<RowId, size_t>> positions;
    positions.reserve(shapeTypes.size());
    cache.shapeTypes.reserve(shapeTypes.size());
    for (const auto& [id, type] : shapeTypes) {
        positions.emplace_back(id, positions.size());
        cache.shapeTypes.push_back(type);
    }
    cache.shapeAt.Assign(positions);
    // Whether an end's row exists and whether it is a fork; answers its type as found. Ends
    // outside the diagram are looked up.
    auto endState = [&](RowId end, bool& exists, bool& atFork) {
        const db::Value* stored = nullptr;
        Rows row;
        if (const std::optional<size_t> known = cache.shapeAt.Find(end)) {
            stored = &cache.shapeTypes[*known];
        } else {
            row = OplRows::TypeOfShape(end);
            if (RowCount(row) > 0) stored = &row[0][0];
        }
        exists = stored != nullptr;
        atFork = exists && *stored == fork;
        return exists ? TypeAsFound(*stored) : OPMType::None;
    };
    // The rows kept are moved up in place, in their order, each with the positions of its
    // ends among the shapes.
    const size_t width = all.width;
    size_t kept = 0;
    const size_t count = width == 0 ? 0 : all.values.size() / width;
    std::vector<RowTests> rowTests;
    rowTests.reserve(count);
    constexpr size_t kNoShape = static_cast<size_t>(-1);
    struct RowEnds {
        size_t origin, end;
    };
    std::vector<RowEnds> ends;
    ends.reserve(count);
    for (size_t r = 0; r < count; ++r) {
        const RowId origin = all.Id(r, kOrigin);
        const RowId end = all.Id(r, kEnd);
        const std::optional<size_t> originAt = cache.shapeAt.Find(origin);
        const std::optional<size_t> endAt = cache.shapeAt.Find(end);
        if (!originAt && !endAt) continue;
        bool originExists = false, originFork = false, endExists = false, endFork = false;
        RowTests tests;
        endState(origin, originExists, originFork);
        tests.endType = endState(end, endExists, endFork);
        std::string verb = VerbText(all(r, kName)), tag = VerbText(all(r, kTag));
        auto number = cache.kindNumbers.find(KindOrder::Views(verb, tag));
        if (number == cache.kindNumbers.end()) {
            cache.kinds.emplace_back(verb, tag);
            number = cache.kindNumbers.emplace(std::pair{std::move(verb), std::move(tag)},
                                               cache.kinds.size() - 1).first;
        }
        tests.kind = static_cast<uint32_t>(number->second);
        const db::Value& type = all(r, kType);
        tests.notPipe = NotPipe(type);
        tests.typeHere = type.kind() == db::Value::Kind::Integer &&
                         type.toInt() == static_cast<int32_t>(type.toInt());
        if (tests.typeHere) tests.type = static_cast<int32_t>(type.toInt());
        tests.atFork = originFork || endFork;
        tests.originExists = originExists;
        tests.endExists = endExists;
        rowTests.push_back(tests);
        if (kept != r)
            std::move(all.values.begin() + static_cast<std::ptrdiff_t>(r * width),
                      all.values.begin() + static_cast<std::ptrdiff_t>((r + 1) * width),
                      all.values.begin() + static_cast<std::ptrdiff_t>(kept * width));
        ends.push_back({originAt.value_or(kNoShape), endAt.value_or(kNoShape)});
        ++kept;
    }
    all.values.resize(kept * width);
    // Each shape's lists, in the order of the rows: counted, then filled in place.
    const auto list = [&](size_t RowEnds::*side, std::vector<SideLink>& rows,
                          std::vector<uint32_t>& starts) {
        starts.assign(shapeTypes.size() + 1, 0);
        for (const RowEnds& row : ends)
            if (row.*side != kNoShape) ++starts[row.*side + 1];
        for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
        rows.resize(starts.back());
        std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
        for (size_t r = 0; r < ends.size(); ++r)
            if (ends[r].*side != kNoShape)
                rows[next[ends[r].*side]++] = {static_cast<uint32_t>(r), rowTests[r]};
    };
    list(&RowEnds::origin, cache.from, cache.fromStart);
    list(&RowEnds::end, cache.to, cache.toStart);
    // Each origin's count of links of each verb and tag, no forks, both ends existing, in
    // the order of their first link.
    cache.kindCountStart.assign(shapeTypes.size() + 1, 0);
    for (size_t k = 0; k < shapeTypes.size(); ++k) {
        const size_t start = cache.kindCounts.size();
        for (uint32_t i = cache.fromStart[k]; i < cache.fromStart[k + 1]; ++i) {
            const RowTests& tests = cache.from[i].tests;
            if (tests.atFork || !tests.EndsExist()) continue;
            size_t same = start;
            while (same < cache.kindCounts.size() && cache.kindCounts[same].kind != tests.kind)
                ++same;
            if (same < cache.kindCounts.size())
                ++cache.kindCounts[same].count;
            else
                cache.kindCounts.push_back({tests.kind, 1});
        }
        cache.kindCountStart[k + 1] = static_cast<uint32_t>(cache.kindCounts.size());
    }
    cache.rows = std::move(all);
    cache.active = true;
}

void Clear() {
    LinkRowCache& cache = Cache();
    cache.active = false;
    cache.rows = LinkTable{};
    cache.kinds.clear();
    cache.kindNumbers.clear();
    cache.selects.clear();
    cache.shapeAt.Clear();
    cache.from.clear();
    cache.fromStart.clear();
    cache.to.clear();
    cache.toStart.clear();
    cache.shapeTypes.clear();
    cache.kindCounts.clear();
    cache.kindCountStart.clear();
    cache.lastKind.reset();
}

namespace {

// Whether a link's Type equals `stored` (a whole number), as "Type = n" finds it.
bool HasType(const SideLink& link, const db::Value& stored) {
    if (link.tests.typeHere) return stored == db::Value(static_cast<int64_t>(link.tests.type));
    return Cache().rows(link.row, kType) == stored;
}

// Calls `member(row)` for each row of the group LinkGroup reads, by ID.
template <typename Member>
void ForGroupMembers(RowList at, const std::string& name,
                     const std::string& connectorText, Member&& member) {
    const std::optional<size_t> kind = KindNumber(name, connectorText);
    if (!kind) return;
    for (const SideLink& link : at) {
        const RowTests& tests = link.tests;
        if (tests.kind == *kind && tests.notPipe && !tests.atFork && tests.EndsExist())
            member(link.row);
    }
}

}  // namespace

std::optional<size_t> GroupSize(const std::string& sideColumn, RowId id, const std::string& name,
                                const std::string& connectorText) {
    const std::optional<RowList> at = At(sideColumn, id);
    if (!at) return std::nullopt;
    size_t size = 0;
    ForGroupMembers(*at, name, connectorText, [&](size_t) { ++size; });
    return size;
}

std::optional<Rows> Group(const std::string& columns, const std::string& sideColumn, RowId id,
                          const std::string& name, const std::string& connectorText) {
    const std::optional<RowList> at = At(sideColumn, id);
    if (!at) return std::nullopt;
    auto& selects = Cache().selects;
    auto select = selects.find(columns);
    if (select == selects.end()) select = selects.emplace(columns, SelectPositions(columns)).first;
    if (!select->second) return std::nullopt;
    const std::vector<size_t>& wanted = *select->second;
    const LinkTable& rows = Cache().rows;
    // The rows counted first, so that the columns are made once at their size.
    size_t members = 0;
    ForGroupMembers(*at, name, connectorText, [&](size_t) { ++members; });
    // A query with no rows reads as none at all.
    if (members == 0) return Rows{};
    Rows group(wanted.size());
    for (std::vector<db::Value>& column : group) column.reserve(members);
    ForGroupMembers(*at, name, connectorText, [&](size_t r) {
        for (size_t c = 0; c < wanted.size(); ++c) group[c].push_back(rows(r, wanted[c]));
    });
    return group;
}

std::optional<std::vector<const Kind*>> Kinds(std::string_view sideColumn, RowId id,
                                              const ViewHiddenLinks& view) {
    const std::optional<RowList> at = At(sideColumn, id);
    if (!at) return std::nullopt;
    const LinkRowCache& cache = Cache();
    const LinkTable& rows = cache.rows;
    std::vector<const Kind*> kinds;
    for (const SideLink& link : *at) {
        const RowTests& tests = link.tests;
        if (!tests.notPipe || tests.atFork) continue;
        if (view && std::find(view->begin(), view->end(), rows.Id(link.row, kId)) != view->end())
            continue;
        const Kind* kind = &cache.kinds[tests.kind];
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

std::optional<size_t> KindCount(RowId origin, const std::string& name,
                                const std::string& connectorText) {
    const LinkRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    const std::optional<size_t> at = cache.shapeAt.Find(origin);
    if (!at) return std::nullopt;
    const std::optional<size_t> kind = KindNumber(name, connectorText);
    if (!kind) return 0;
    for (uint32_t i = cache.kindCountStart[*at]; i < cache.kindCountStart[*at + 1]; ++i)
        if (cache.kindCounts[i].kind == *kind) return cache.kindCounts[i].count;
    return 0;
}

std::optional<Rows> From(RowId origin, std::optional<OPMType> type, const ViewHiddenLinks& view) {
    const std::optional<RowList> at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    const db::Value stored = type ? db::Value(OpmTypes::StoredType(*type)) : db::Value();
    Rows links(2);
    for (const SideLink& link : *at) {
        const size_t r = link.row;
        if (type && !HasType(link, stored)) continue;
        if (view && std::find(view->begin(), view->end(), rows.Id(r, kId)) != view->end())
            continue;
        links[0].push_back(rows(r, kEnd));
        links[1].push_back(rows(r, kType));
    }
    if (links[0].empty()) return Rows{};
    return links;
}

std::optional<Rows> WithExistingEnd(RowId origin) {
    const std::optional<RowList> at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    Rows links(3);
    for (const SideLink& link : *at) {
        const size_t r = link.row;
        if (!link.tests.endExists) continue;
        links[0].push_back(rows(r, kEnd));
        links[1].push_back(rows(r, kName));
        links[2].push_back(rows(r, kEndCardinality));
    }
    if (links[0].empty()) return Rows{};
    return links;
}

std::optional<RowId> FirstPipeEnd(RowId origin, std::optional<OPMType> endType) {
    const std::optional<RowList> at = At("OriginID", origin);
    if (!at) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    const db::Value pipe(OpmTypes::StoredType(OPMType::Pipe));
    for (const SideLink& link : *at) {
        if (!HasType(link, pipe)) continue;
        if (endType && (!link.tests.endExists || link.tests.endType != *endType)) continue;
        return rows.Id(link.row, kEnd);
    }
    return kNoRow;
}

std::optional<RowId> WholeOf(RowId part) {
    const std::optional<RowList> pipes = At("EndID", part);
    if (!pipes) return std::nullopt;
    const LinkTable& rows = Cache().rows;
    const db::Value pipe(OpmTypes::StoredType(OPMType::Pipe));
    std::optional<RowId> first;
    for (const SideLink& pipeLink : *pipes) {
        if (!HasType(pipeLink, pipe)) continue;
        const RowId symbol = rows.Id(pipeLink.row, kOrigin);
        const std::optional<RowList> wholes = At("EndID", symbol);
        if (!wholes) return std::nullopt;  // a symbol outside the diagram
        const OPMType symbolType = DiagramShapeType(symbol);
        if (symbolType != OPMType::Aggregation && symbolType != OPMType::Exhibition) continue;
        for (const SideLink& wholeLink : *wholes) {
            if (!HasType(wholeLink, pipe) || !wholeLink.tests.originExists) continue;
            const RowId whole = rows.Id(wholeLink.row, kOrigin);
            if (!first || whole < *first) first = whole;
        }
    }
    return first ? *first : kNoRow;
}

}  // namespace OPLRead::LinkRows
