#include "oplgen/OPLRead.h"

#include "oplgen/OPLLinkRows.h"
#include "oplgen/OplPhrases.h"
#include "oplgen/RowPositions.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/NounLearning.h"
#include "store/OplRows.h"
#include "store/StatementChannel.h"
#include "store/StoreQueries.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

namespace OPLRead {

Rows Query(const std::string& sql) { return StatementChannel::QueryRows(sql); }

Rows Query(const std::string& sql, std::vector<db::Value> values) {
    // Read and closed here like every query of the statement channel; a query that fails
    // reads as no rows, and is reported as there: the text would miss its sentences unsaid.
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource(sql);
    rs.setParameters(std::move(values));
    if (!rs.open()) {
        StatementChannel::ReportFailedRead(gConnection.lastError());
        return {};
    }
    if (rs.eof()) return {};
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
constexpr size_t kCachedZoomStatus = 4;
constexpr size_t kCachedNonComprehensive = 5;

struct ShapeRowCache {
    bool active = false;
    // ID, then CachedColumns(), then PinY and PinX, row after row as read: a row's columns
    // are taken together, and the read is not turned into columns first.
    OplRows::RowTable rows;
    const db::Value& At(size_t row, size_t column) const {
        return rows.values[row * rows.width + column];
    }
    size_t Count() const { return rows.width == 0 ? 0 : rows.values.size() / rows.width; }
    // How many rows the last generation read: the next mostly reads about as many, and
    // room made for them at once spares copying the rows over and over as they come.
    size_t lastCount = 0;
    RowPositions at;
    // Positions of the rows under each parent, by ID.
    std::unordered_map<RowId, std::vector<size_t>> children;
    // Rows of QueryOncePerGeneration by statement and values.
    std::unordered_map<std::string, Rows> queried;
    // PluralForm's answers by noun.
    std::unordered_map<std::string, std::string> plurals;
    // The learned plurals by singular, each its first row's (lowest ID), read at the first
    // plural asked; nullopt until then, and where the nouns are asked one by one.
    std::optional<std::unordered_map<std::string, std::string>> learned;
    bool learnedRead = false;
    // Row positions top to bottom and left to right on the page.
    std::vector<size_t> pageOrder;
    // What the sentences read of each row, by row, side by side in one record: they are
    // asked for the ends of links all over the diagram, and a record read in one look stays
    // near the processor where the stored values, a column each, are three looks far apart.
    struct Shape {
        uint32_t nameAt = 0, nameSize = 0;  // the stored name in `names` ("" for empty)
        // The name with its operators in words in `names`, made when first asked for.
        uint32_t wordedAt = kNotWorded, wordedSize = 0;
        int type = 0;                       // Type and ParentID as whole numbers,
        int parent = 0;                     // empty as 0
        RowId parentId = kNoRow;            // ParentID as an identifier, empty as none
        bool zoomed = false;                // ZoomStatus and Non_Comprehensive as flags
        bool nonComprehensive = false;
    };
    static constexpr uint32_t kNotWorded = static_cast<uint32_t>(-1);
    std::vector<Shape> shapes;
    // The names of all rows in one text, each met once: no block of its own per name.
    std::string names;
    std::string_view Name(const Shape& shape) const {
        return std::string_view(names).substr(shape.nameAt, shape.nameSize);
    }
};

ShapeRowCache& Cache() {
    static ShapeRowCache cache;
    return cache;
}

// A cached row's record; null when the row is not cached.
ShapeRowCache::Shape* CachedShape(RowId id) {
    ShapeRowCache& cache = Cache();
    if (!cache.active) return nullptr;
    const std::optional<size_t> row = cache.at.Find(id);
    if (!row) return nullptr;
    return &cache.shapes[*row];
}

// The name of a cached row with its operators in words, made once; nullopt when not cached.
std::optional<std::string_view> CachedWordedName(RowId id) {
    ShapeRowCache::Shape* shape = CachedShape(id);
    if (!shape) return std::nullopt;
    ShapeRowCache& cache = Cache();
    if (shape->wordedAt == ShapeRowCache::kNotWorded) {
        // An empty name stays empty; most names have no operators and keep their place.
        const std::string stored(cache.Name(*shape));
        const OPMType type = OpmTypes::TypeFromStored(shape->type);
        const std::string worded =
            stored.empty() ? stored : StoreQueries::WordOperators(stored, type);
        if (worded == stored) {
            shape->wordedAt = shape->nameAt;
        } else {
            shape->wordedAt = static_cast<uint32_t>(cache.names.size());
            cache.names += worded;
        }
        shape->wordedSize = static_cast<uint32_t>(worded.size());
    }
    return std::string_view(cache.names).substr(shape->wordedAt, shape->wordedSize);
}

// What GetFieldByID answers for a cached row and column; nullopt when not cached.
std::optional<db::Value> CachedField(RowId id, const std::string& column) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    const std::optional<size_t> row = cache.at.Find(id);
    if (!row) return std::nullopt;
    const auto& columns = CachedColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] != column) continue;
        const db::Value& value = cache.At(*row, c + 1);
        if (column != "Name" || value.isNull()) return value;
        return db::Value(*CachedWordedName(id));
    }
    return std::nullopt;
}

// Two stored values compared as the database orders them: empty first, then numbers by
// value, then texts byte by byte.
int CompareAsStored(const db::Value& a, const db::Value& b) {
    using Kind = db::Value::Kind;
    auto rank = [](const db::Value& v) {
        return v.kind() == Kind::Null ? 0 : v.kind() == Kind::Text ? 2 : 1;
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
    if (rank(a) == 0) return 0;
    if (rank(a) == 2) {
        const int text = a.toString().compare(b.toString());
        return text < 0 ? -1 : text > 0 ? 1 : 0;
    }
    if (a.kind() == Kind::Integer && b.kind() == Kind::Integer)
        return a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
    const auto x = static_cast<long double>(a.kind() == Kind::Integer ? a.toInt() : 0) +
                   (a.kind() == Kind::Integer ? 0 : a.toDouble());
    const auto y = static_cast<long double>(b.kind() == Kind::Integer ? b.toInt() : 0) +
                   (b.kind() == Kind::Integer ? 0 : b.toDouble());
    return x < y ? -1 : x > y ? 1 : 0;
}

// A stored value's place in the database's order, as far as its kind and number tell it.
struct SortKey {
    int rank = 0;  // empty, number, text
    long double number = 0;
    SortKey() = default;
    explicit SortKey(const db::Value& v) {
        using Kind = db::Value::Kind;
        rank = v.kind() == Kind::Null ? 0 : v.kind() == Kind::Text ? 2 : 1;
        if (rank == 1)
            number = v.kind() == Kind::Integer ? static_cast<long double>(v.toInt()) : v.toDouble();
    }
    // As CompareAsStored(a, b) for the values the keys were made of.
    int Compare(const SortKey& other, const db::Value& a, const db::Value& b) const {
        if (rank != other.rank) return rank < other.rank ? -1 : 1;
        if (rank == 2) return CompareAsStored(a, b);
        return number < other.number ? -1 : number > other.number ? 1 : 0;
    }
};

struct PageKey {
    SortKey y, x;
    RowId id = kNoRow;
};

// A number a double holds exactly, as the database compares it; nullopt for any other value.
std::optional<double> ExactNumber(const db::Value& v) {
    constexpr int64_t kExactInteger = int64_t{1} << 53;
    if (v.kind() == db::Value::Kind::Real) return v.toDouble();
    if (v.kind() != db::Value::Kind::Integer) return std::nullopt;
    const int64_t n = v.toInt();
    if (n > kExactInteger || n < -kExactInteger) return std::nullopt;
    return static_cast<double>(n);
}

// The rows in the order of the page (pinY descending, pinX, ID) when every pin is a number
// a double holds: then sorted by plain numbers side by side, as the keys would sort them.
// False, `order` untouched, when a pin is empty, a text or too large a whole number.
bool SortByNumberedPins(const ShapeRowCache& rows, size_t pinY, size_t pinX,
                        std::vector<size_t>& order) {
    struct Place {
        double y, x;
        RowId id;
        size_t row;
    };
    std::vector<Place> places;
    places.reserve(order.size());
    for (size_t r = 0; r < order.size(); ++r) {
        const std::optional<double> y = ExactNumber(rows.At(r, pinY));
        const std::optional<double> x = ExactNumber(rows.At(r, pinX));
        if (!y || !x) return false;
        places.push_back({*y, *x, ToRowId(rows.At(r, 0)), r});
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.y != b.y) return a.y > b.y;
        if (a.x != b.x) return a.x < b.x;
        return a.id < b.id;
    });
    for (size_t i = 0; i < places.size(); ++i) order[i] = places[i].row;
    return true;
}

db::Value ShapeField(RowId id, const std::string& column) {
    if (auto cached = CachedField(id, column)) return *cached;
    const Rows rows = OplRows::ShapeColumnAndType(id, column);
    if (RowCount(rows) == 0) return db::Value::boolean(false);
    const db::Value& value = rows[0][0];
    if (column != "Name" || value.isNull()) return value;
    return db::Value(StoreQueries::WordOperators(value.toString(), Type(rows, 1, 0)));
}

}  // namespace

bool TellsOwnSentences(const db::Value& name, const db::Value& type) {
    using enum OPMType;
    if (name.kind() == db::Value::Kind::Text && name.toString() == "Measurement Unit") return false;
    // As "Type NOT IN (...)" reads it: an empty type is none of them, yet not told; a type
    // stored otherwise than as a whole number equals none of them.
    if (type.isNull()) return false;
    if (type.kind() != db::Value::Kind::Integer) return true;
    static constexpr std::array kUntold = {BooleanObject, Specialization, Aggregation, Exhibition,
                                           Instantiation, BooleanState, Fork};
    return std::find(kUntold.begin(), kUntold.end(), OpmTypes::TypeFromStored(type.toInt())) ==
           kUntold.end();
}

DiagramShapeRows::DiagramShapeRows(const SystemSession& session) {
    ShapeRowCache& cache = Cache();
    // With what Told() needs, so that one read serves both: it is put in the order of the
    // page here rather than by the database, whose sorting costs more than the read.
    cache.rows = OplRows::ShapesOfCurrentDiagram(session, CachedColumns(),
                                                 cache.lastCount + cache.lastCount / 8)
                     .value_or(OplRows::RowTable{});
    const size_t count = cache.Count();
    cache.lastCount = count;
    cache.pageOrder.resize(count);
    for (size_t r = 0; r < count; ++r) cache.pageOrder[r] = r;
    const size_t pinY = CachedColumns().size() + 1, pinX = pinY + 1;
    if (!SortByNumberedPins(cache, pinY, pinX, cache.pageOrder)) {
        // The pins' places in the database's order side by side, so that sorting does not
        // go through the columns; made only here, as pins mostly are plain numbers.
        std::vector<PageKey> keys(count);
        for (size_t r = 0; r < count; ++r)
            keys[r] = {SortKey(cache.At(r, pinY)), SortKey(cache.At(r, pinX)),
                       ToRowId(cache.At(r, 0))};
        std::sort(cache.pageOrder.begin(), cache.pageOrder.end(), [&](size_t a, size_t b) {
            if (const int y = keys[b].y.Compare(keys[a].y, cache.At(b, pinY), cache.At(a, pinY)))
                return y < 0;
            if (const int x = keys[a].x.Compare(keys[b].x, cache.At(a, pinX), cache.At(b, pinX)))
                return x < 0;
            return keys[a].id < keys[b].id;
        });
    }
    cache.shapes.resize(count);
    for (size_t r = 0; r < count; ++r) {
        ShapeRowCache::Shape& shape = cache.shapes[r];
        const db::Value& name = cache.At(r, kCachedName + 1);
        const db::Value& parent = cache.At(r, kCachedParent + 1);
        shape.type = static_cast<int>(cache.At(r, kCachedType + 1).toInt());
        shape.parent = static_cast<int>(parent.toInt());
        shape.parentId = ToRowId(parent);
        shape.zoomed = cache.At(r, kCachedZoomStatus + 1).toBool();
        shape.nonComprehensive = cache.At(r, kCachedNonComprehensive + 1).toBool();
        if (name.isNull()) continue;
        const std::string text = name.toString();
        shape.nameAt = static_cast<uint32_t>(cache.names.size());
        shape.nameSize = static_cast<uint32_t>(text.size());
        cache.names += text;
    }
    std::vector<std::pair<RowId, size_t>> byId;
    byId.reserve(count);
    for (size_t r = 0; r < count; ++r) byId.emplace_back(ToRowId(cache.At(r, 0)), r);
    cache.at.Assign(byId);
    cache.active = count > 0;
    if (!cache.active) return;
    // Children listed in ID order: the rows taken by ID, each added to its parent's list.
    std::sort(byId.begin(), byId.end());
    for (const auto& [id, r] : byId) {
        const db::Value& parent = cache.At(r, kCachedParent + 1);
        if (parent.kind() == db::Value::Kind::Integer)
            cache.children[ToRowId(cache.At(r, kCachedParent + 1))].push_back(r);
    }
    // States, though, as the page draws them, left to right (ChildRows::kStatesLeftToRight):
    // they take the places of their list that states held, so other children keep theirs.
    for (auto& [parent, list] : cache.children) {
        std::vector<size_t> places, states;
        for (size_t i = 0; i < list.size(); ++i) {
            const db::Value& type = cache.At(list[i], kCachedType + 1);
            if (type.kind() == db::Value::Kind::Integer &&
                OpmTypes::IsState(OpmTypes::TypeFromStored(type.toInt()))) {
                places.push_back(i);
                states.push_back(list[i]);
            }
        }
        if (states.size() < 2) continue;
        // Stable, so that states at one place stay in ID order.
        std::stable_sort(states.begin(), states.end(), [&](size_t a, size_t b) {
            const db::Value& xa = cache.At(a, pinX);
            const db::Value& xb = cache.At(b, pinX);
            return SortKey(xa).Compare(SortKey(xb), xa, xb) < 0;
        });
        for (size_t k = 0; k < places.size(); ++k) list[places[k]] = states[k];
    }
    std::vector<std::pair<RowId, db::Value>> shapeTypes;
    shapeTypes.reserve(count);
    for (const auto& [id, row] : byId) shapeTypes.emplace_back(id, cache.At(row, kCachedType + 1));
    LinkRows::Load(shapeTypes, InCurrentDiagram(session));
}

Rows DiagramShapeRows::Told() const {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return {};
    Rows told(2);
    for (const size_t r : cache.pageOrder) {
        if (!TellsOwnSentences(cache.At(r, kCachedName + 1), cache.At(r, kCachedType + 1)))
            continue;
        told[0].push_back(cache.At(r, 0));
        told[1].push_back(cache.At(r, kCachedType + 1));
    }
    if (told[0].empty()) return {};
    return told;
}

DiagramShapeRows::~DiagramShapeRows() {
    ShapeRowCache& cache = Cache();
    cache.active = false;
    cache.rows = OplRows::RowTable{};
    cache.at.Clear();
    cache.children.clear();
    cache.queried.clear();
    cache.plurals.clear();
    cache.learned.reset();
    cache.learnedRead = false;
    cache.shapes.clear();
    cache.names.clear();
    cache.pageOrder.clear();
    LinkRows::Clear();
}

std::optional<Rows> DiagramChildren(RowId parent, bool (*kind)(OPMType)) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    const auto found = cache.children.find(parent);
    if (found == cache.children.end()) return Rows{};
    Rows rows(3);
    for (const size_t r : found->second) {
        const db::Value& type = cache.At(r, kCachedType + 1);
        // As "Type IN (...)" reads it: a stored number of that kind.
        if (type.kind() != db::Value::Kind::Integer ||
            !kind(OpmTypes::TypeFromStored(type.toInt())))
            continue;
        rows[0].push_back(cache.At(r, 0));
        rows[1].push_back(cache.At(r, kCachedName + 1));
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

std::optional<Rows> DiagramNamesOfKind(OPMType type) {
    const ShapeRowCache& cache = Cache();
    if (!cache.active) return std::nullopt;
    // As "Type = n" finds them: the stored whole number of that kind.
    const db::Value stored(OpmTypes::StoredType(type));
    Rows names(1);
    for (const size_t r : cache.pageOrder)
        if (cache.At(r, kCachedType + 1) == stored)
            names[0].push_back(cache.At(r, kCachedName + 1));
    if (names[0].empty()) return Rows{};
    return names;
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

namespace {
// The learned plurals, read in one statement rather than one per noun; null when the file
// holds more of them than the diagram holds shapes: reading them all would then cost more
// than the diagram's own rows, and each noun is asked alone.
const std::unordered_map<std::string, std::string>* LearnedPlurals(ShapeRowCache& cache) {
    if (!cache.learnedRead) {
        cache.learnedRead = true;
        cache.learned = NounLearning::LearnedPlurals(cache.Count());
    }
    return cache.learned ? &*cache.learned : nullptr;
}
}  // namespace

std::string PluralForm(const std::string& noun) {
    ShapeRowCache& cache = Cache();
    if (!cache.active) return NounLearning::GetPluralForm(noun);
    const auto found = cache.plurals.find(noun);
    if (found != cache.plurals.end()) return found->second;
    std::string plural;
    if (const auto* learned = LearnedPlurals(cache)) {
        const auto row = learned->find(noun);
        plural = NounLearning::PluralFormLearnedAs(noun, row == learned->end() ? "" : row->second);
    } else {
        plural = NounLearning::GetPluralForm(noun);
    }
    return cache.plurals.emplace(noun, std::move(plural)).first->second;
}

std::string ShapeName(RowId id) {
    if (const std::optional<std::string_view> name = CachedWordedName(id))
        return std::string(*name);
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
    if (const ShapeRowCache::Shape* cached = CachedShape(id)) {
        name = Cache().Name(*cached);
        parent = cached->parentId;
        type = OpmTypes::TypeFromStored(cached->type);
        return true;
    }
    const Rows rows = OplRows::NameParentAndType(id);
    if (RowCount(rows) == 0) return false;
    name = Text(rows, 0, 0);
    parent = Id(rows, 1, 0);
    type = Type(rows, 2, 0);
    return true;
}

// The two columns asked for most are read from the cache side by side, not by their name.
OPMType ShapeType(RowId id) {
    const ShapeRowCache::Shape* cached = CachedShape(id);
    return OpmTypes::TypeFromStored(cached ? cached->type : ShapeInt(id, "Type"));
}

RowId ShapeParent(RowId id) {
    const ShapeRowCache::Shape* cached = CachedShape(id);
    return static_cast<RowId>(cached ? cached->parent : ShapeInt(id, "ParentID"));
}

int ShapeInt(RowId id, const std::string& column) {
    return static_cast<int>(ShapeField(id, column).toInt());
}

bool ShapeFlag(RowId id, const std::string& column) {
    // The flags the sentences ask for are in the row's record, not looked for by name.
    if (const ShapeRowCache::Shape* cached = CachedShape(id)) {
        if (column == CachedColumns()[kCachedZoomStatus]) return cached->zoomed;
        if (column == CachedColumns()[kCachedNonComprehensive]) return cached->nonComprehensive;
    }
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

namespace {
// Whether the points of a group's links, each a stored whole number, are all one or all
// different: then the group does not split. False when it splits, or a point is of another
// kind.
bool AllOneOrAllApart(const Rows& rows, size_t pointColumn) {
    const std::vector<db::Value>& points = rows[pointColumn];
    for (const db::Value& point : points)
        if (point.kind() != db::Value::Kind::Integer) return false;
    if (std::all_of(points.begin(), points.end(), [&](const db::Value& p) { return p == points[0]; }))
        return true;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[i] == points[j]) return false;
    return true;
}
}  // namespace

std::vector<Rows> SplitAtSharedPoints(Rows rows, size_t pointColumn) {
    const size_t count = RowCount(rows);
    // Points all at one place or each at its own tell one choice: the group stays whole.
    if (count > 0 && AllOneOrAllApart(rows, pointColumn)) {
        std::vector<Rows> whole;
        whole.push_back(std::move(rows));
        return whole;
    }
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
    // Mostly the group splits no further: it is handed back as it came.
    if (std::all_of(groupOf.begin(), groupOf.end(), [&](size_t g) { return g == groupOf[0]; })) {
        groups.push_back(std::move(rows));
        return groups;
    }
    std::vector<size_t> leaders;
    for (size_t i = 0; i < count; ++i) {
        auto at = std::find(leaders.begin(), leaders.end(), groupOf[i]);
        if (at == leaders.end()) {
            leaders.push_back(groupOf[i]);
            groups.push_back(Rows(rows.size()));
            at = leaders.end() - 1;
        }
        Rows& group = groups[static_cast<size_t>(at - leaders.begin())];
        for (size_t c = 0; c < rows.size(); ++c) group[c].push_back(std::move(rows[c][i]));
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

std::string InCurrentDiagram(const SystemSession& session) {
    return "SD = " + Quoted(session.CurrentDiagramId()) + " AND Project = " + Quoted(session.name);
}

std::string DiagramId(const SystemSession& session, int index) {
    if (index < 0 || static_cast<size_t>(index) >= session.diagrams.size()) return "";
    return session.diagrams[static_cast<size_t>(index)].id;
}

std::string DiagramLabel(const std::string& id) {
    if (id == "0") return "";
    if (id.rfind("0.", 0) == 0) return id.substr(2);
    return id;
}

std::string Quoted(const std::string& text) { return db::SqlText(text); }

Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText) {
    if (auto cached = LinkRows::Group(columns, sideColumn, id, name, connectorText))
        return std::move(*cached);
    return OplRows::LinkGroup(columns, sideColumn, id, name, connectorText);
}

size_t LinkGroupSize(const std::string& sideColumn, RowId id, const std::string& name,
                     const std::string& connectorText) {
    if (auto cached = LinkRows::GroupSize(sideColumn, id, name, connectorText)) return *cached;
    return RowCount(LinkGroup("OriginID, EndID, Name, ConnectorText", sideColumn, id, name,
                              connectorText));
}

std::string GroupVerb(const Rows& group) {
    const std::string tag = Text(group, 3, 0);
    return tag.empty() ? Text(group, 2, 0) : tag;
}

void AppendSentence(std::string& written, const std::string& sentence) {
    written += sentence;
    written += kSentenceEnd;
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
