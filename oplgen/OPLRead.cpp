#include "oplgen/OPLRead.h"

#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplPhrases.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/StoreQueries.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace OPLRead {

Rows Query(const std::string& sql) { return StatementChannel::QueryRows(sql); }

Rows Query(const std::string& sql, std::vector<db::Value> values) {
    // Read and closed here like every query of the statement channel; a query that fails
    // reads as no rows, as there.
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource(sql);
    rs.setParameters(std::move(values));
    if (!rs.open() || rs.eof()) return {};
    return rs.takeRows();
}

size_t RowCount(const Rows& rows) { return rows.empty() ? 0 : rows[0].size(); }

std::string Text(const Rows& rows, size_t column, size_t row) {
    return rows[column][row].toString();
}

RowId Id(const Rows& rows, size_t column, size_t row) { return ToRowId(rows[column][row]); }

int Int(const Rows& rows, size_t column, size_t row) {
    return static_cast<int>(rows[column][row].toInt());
}

OPMType Type(const Rows& rows, size_t column, size_t row) {
    return OpmTypes::TypeFromStored(rows[column][row].toInt());
}

bool IsNull(const Rows& rows, size_t column, size_t row) { return rows[column][row].isNull(); }

namespace {

// The columns of a shape row the builders ask for by identifier.
const std::vector<std::string>& CachedColumns() {
    static const std::vector<std::string> columns = {"Name", "Type", "ParentID", "iZoomedSD",
                                                     "ZoomStatus", "Non_Comprehensive"};
    return columns;
}
constexpr size_t kCachedName = 0;
constexpr size_t kCachedType = 1;
constexpr size_t kCachedParent = 2;

struct ShapeRowCache {
    bool active = false;
    Rows rows;  // ID, then CachedColumns()
    std::unordered_map<RowId, size_t> at;
    // Positions of the rows under each parent, by ID.
    std::unordered_map<RowId, std::vector<size_t>> children;
    // Rows of QueryOncePerGeneration by statement and values.
    std::unordered_map<std::string, Rows> queried;
};

ShapeRowCache& Cache() {
    static ShapeRowCache cache;
    return cache;
}

// What GetFieldByID answers for a cached row and column; nullopt when not cached.
std::optional<db::Value> CachedField(RowId id, const std::string& column) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    const auto row = cache.at.find(id);
    if (row == cache.at.end()) return std::nullopt;
    const auto& columns = CachedColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] != column) continue;
        const db::Value& value = cache.rows[c + 1][row->second];
        if (column != "Name" || value.isNull()) return value;
        return db::Value(StoreQueries::WordOperators(value.toString(),
                                                Type(cache.rows, kCachedType + 1, row->second)));
    }
    return std::nullopt;
}

db::Value ShapeField(RowId id, const std::string& column) {
    if (auto cached = CachedField(id, column)) return *cached;
    // As GetFieldByID asks it, with the ID bound.
    const Rows rows = Query("SELECT " + column + ", Type FROM tblShape WHERE ID = ?", {id});
    if (RowCount(rows) == 0) return db::Value::boolean(false);
    const db::Value& value = rows[0][0];
    if (column != "Name" || value.isNull()) return value;
    return db::Value(StoreQueries::WordOperators(value.toString(), Type(rows, 1, 0)));
}

}  // namespace

DiagramShapeRows::DiagramShapeRows() {
    ShapeRowCache& cache = Cache();
    std::string select = "SELECT ID";
    for (const std::string& column : CachedColumns()) select += ", " + column;
    cache.rows = Query(select + " FROM tblShape WHERE " + InCurrentDiagram());
    cache.at.clear();
    for (size_t r = 0; r < RowCount(cache.rows); ++r) cache.at.emplace(Id(cache.rows, 0, r), r);
    cache.active = RowCount(cache.rows) > 0;
    if (!cache.active) return;
    for (size_t r = 0; r < RowCount(cache.rows); ++r) {
        const db::Value& parent = cache.rows[kCachedParent + 1][r];
        if (parent.kind() == db::Value::Kind::Integer)
            cache.children[Id(cache.rows, kCachedParent + 1, r)].push_back(r);
    }
    for (auto& [parent, rows] : cache.children)
        std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
            return Id(cache.rows, 0, a) < Id(cache.rows, 0, b);
        });
    std::unordered_map<RowId, db::Value> shapeTypes;
    for (const auto& [id, row] : cache.at) shapeTypes.emplace(id, cache.rows[kCachedType + 1][row]);
    LinkRows::Load(shapeTypes);
}

DiagramShapeRows::~DiagramShapeRows() {
    ShapeRowCache& cache = Cache();
    cache.active = false;
    cache.rows.clear();
    cache.at.clear();
    cache.children.clear();
    cache.queried.clear();
    LinkRows::Clear();
}

std::optional<Rows> DiagramChildren(RowId parent, bool (*kind)(OPMType)) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    Rows rows(3);
    const auto found = cache.children.find(parent);
    if (found == cache.children.end()) return Rows{};
    for (const size_t r : found->second) {
        const db::Value& type = cache.rows[kCachedType + 1][r];
        // As "Type IN (...)" reads it: a stored number of that kind.
        if (type.kind() != db::Value::Kind::Integer || !kind(Type(cache.rows, kCachedType + 1, r)))
            continue;
        rows[0].push_back(cache.rows[0][r]);
        rows[1].push_back(cache.rows[kCachedName + 1][r]);
        rows[2].push_back(type);
    }
    if (rows[0].empty()) return Rows{};
    return rows;
}

std::optional<size_t> DiagramChildCount(RowId parent) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    const auto found = cache.children.find(parent);
    return found == cache.children.end() ? 0 : found->second.size();
}

Rows QueryOncePerGeneration(const std::string& sql, std::vector<db::Value> values) {
    ShapeRowCache& cache = Cache();
    if (!cache.active) return Query(sql, std::move(values));
    // Each value with its kind, so that the text 1 and the number 1 stay apart.
    std::string key = sql;
    for (const db::Value& v : values) {
        key += '\0';
        key += std::to_string(static_cast<int>(v.kind()));
        key += ':';
        key += v.toString();
    }
    const auto found = cache.queried.find(key);
    if (found != cache.queried.end()) return found->second;
    Rows rows = Query(sql, std::move(values));
    cache.queried.emplace(std::move(key), rows);
    return rows;
}

std::string ShapeName(RowId id) {
    db::Value v = ShapeField(id, "Name");
    // The store answers the Boolean False for a missing row; a stored name is text.
    if (v.kind() == db::Value::Kind::Boolean) throw SkipSentence{};
    return v.toString();
}

std::string StoredName(RowId id) {
    std::string name;
    RowId parent = kNoRow;
    OPMType type = OPMType::None;
    if (!StoredShape(id, name, parent, type)) throw SkipSentence{};
    return name;
}

bool StoredShape(RowId id, std::string& name, RowId& parent, OPMType& type) {
    const ShapeRowCache& cache = Cache();
    const auto cached = cache.active ? cache.at.find(id) : cache.at.end();
    if (cached != cache.at.end()) {
        const size_t row = cached->second;
        name = Text(cache.rows, kCachedName + 1, row);
        parent = Id(cache.rows, kCachedParent + 1, row);
        type = Type(cache.rows, kCachedType + 1, row);
        return true;
    }
    const Rows rows = Query("SELECT Name, ParentID, Type FROM tblShape WHERE ID = ?", {id});
    if (RowCount(rows) == 0) return false;
    name = Text(rows, 0, 0);
    parent = Id(rows, 1, 0);
    type = Type(rows, 2, 0);
    return true;
}

OPMType ShapeType(RowId id) { return OpmTypes::TypeFromStored(ShapeInt(id, "Type")); }

RowId ShapeParent(RowId id) { return static_cast<RowId>(ShapeInt(id, "ParentID")); }

int ShapeInt(RowId id, const std::string& column) {
    return static_cast<int>(ShapeField(id, column).toInt());
}

bool ShapeFlag(RowId id, const std::string& column) {
    return ShapeField(id, column).toBool();
}

bool IsXorFanKind(OPMType type) {
    return type != OPMType::BooleanObject && OpmTypes::IsThingOrState(type);
}

bool IsXorFan(OPMType thingType, const Rows& rows, size_t pointColumn) {
    if (!IsXorFanKind(thingType) || RowCount(rows) < 2) return false;
    if (IsNull(rows, pointColumn, 0) || IsNull(rows, pointColumn, 1)) return true;
    return rows[pointColumn][0] == rows[pointColumn][1];
}

std::vector<Rows> SplitAtSharedPoints(const Rows& rows, size_t pointColumn) {
    const size_t count = RowCount(rows);
    std::vector<std::string> point(count);
    for (size_t i = 0; i < count; ++i)
        point[i] = IsNull(rows, pointColumn, i) ? (i == 0 ? "" : point[0]) : Text(rows, pointColumn, i);
    // Each row's group: the first row of its point when the point is shared, else the
    // first row alone at its point.
    std::vector<size_t> groupOf(count);
    std::optional<size_t> firstAlone;
    for (size_t i = 0; i < count; ++i) {
        size_t first = i, sharers = 0;
        for (size_t j = 0; j < count; ++j) {
            if (point[j] != point[i]) continue;
            if (sharers++ == 0) first = j;
        }
        if (sharers > 1) {
            groupOf[i] = first;
        } else {
            if (!firstAlone) firstAlone = i;
            groupOf[i] = *firstAlone;
        }
    }
    std::vector<Rows> groups;
    std::vector<size_t> leaders;
    for (size_t i = 0; i < count; ++i) {
        auto at = std::find(leaders.begin(), leaders.end(), groupOf[i]);
        if (at == leaders.end()) {
            leaders.push_back(groupOf[i]);
            groups.push_back(Rows(rows.size()));
            at = leaders.end() - 1;
        }
        Rows& group = groups[static_cast<size_t>(at - leaders.begin())];
        for (size_t c = 0; c < rows.size(); ++c) group[c].push_back(rows[c][i]);
    }
    return groups;
}

bool IsValueName(std::string_view name) {
    QString trimmed = QString::fromStdString(text::Trim(name));
    if (trimmed.isEmpty()) return true;
    char32_t c = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1
                     ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1))
                     : trimmed.at(0).unicode();
    return QChar::toUpper(c) == c;
}

std::string InCurrentDiagram() {
    return "SD = " + Quoted(CurrentDiagramId()) + " AND Project = " + Quoted(gSystemName);
}

std::string DiagramId(int index) {
    if (index < 0 || static_cast<size_t>(index) >= gDiagramTable.size()) return "";
    return gDiagramTable[static_cast<size_t>(index)].id;
}

std::string DiagramLabel(const std::string& id) {
    if (id == "0") return "";
    if (id.rfind("0.", 0) == 0) return id.substr(2);
    return id;
}

std::string ExclusionClause(const ViewHiddenLinks& view) {
    if (!view || view->empty()) return "";
    std::string list;
    for (const RowId id : *view) {
        if (!list.empty()) list += ",";
        list += std::to_string(id);
    }
    return " AND ID NOT IN (" + list + ")";
}

std::string NoForkClause() {
    // Looked up by row identifier, so the test costs the same however large the table.
    return " AND NOT EXISTS (SELECT 1 FROM tblShape AS f WHERE f.ID IN (OriginID, EndID)"
           " AND f.Type = " +
           OpmTypes::Sql(OPMType::Fork) + ")";
}

std::string ExistingRowClause(const std::string& column) {
    return " AND EXISTS (SELECT 1 FROM tblShape AS e WHERE e.ID = " + column + ")";
}

std::string Quoted(const std::string& text) { return db::SqlText(text); }

Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText) {
    if (auto cached = LinkRows::Group(columns, sideColumn, id, name, connectorText))
        return std::move(*cached);
    return Query("SELECT " + columns + " FROM tblConnector WHERE " + sideColumn +
                     " = ? AND IFNULL(Name, '') = ? AND IFNULL(ConnectorText, '') = ?"
                     " AND Type <> " +
                     OpmTypes::Sql(OPMType::Pipe) + NoForkClause() +
                     ExistingRowClause("OriginID") + ExistingRowClause("EndID") + " ORDER BY ID",
                 {id, name, connectorText});
}

std::string GroupVerb(const Rows& group) {
    const std::string tag = Text(group, 3, 0);
    return tag.empty() ? Text(group, 2, 0) : tag;
}

void AppendSentence(const std::string& sentence) {
    gOPLText += sentence;
    gOPLText += kSentenceEnd;
}

namespace {
std::set<RowId>& OtherwiseWritten() {
    static std::set<RowId> written;
    return written;
}
}  // namespace

void ResetGenerationMarks() { OtherwiseWritten().clear(); }

bool FirstOtherwiseFor(RowId booleanObject) {
    return OtherwiseWritten().insert(booleanObject).second;
}

}  // namespace OPLRead
