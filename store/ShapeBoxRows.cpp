#include "store/ShapeBoxRows.h"

#include "store/OpmTypes.h"
#include "store/PlacementRows.h"
#include "store/StatementChannel.h"

namespace ShapeBoxRows {

namespace {

// Room on both sides of the range of pins, so that rounding in the statement never leaves
// out a box the exact test finds.
constexpr double kPinSlack = 0.01;

// The edges around the stored boxes of the rows whose parent is `parent` and that meet
// `condition` (an SQL condition starting with AND, or nothing).
std::optional<Edges> AroundInnerRows(RowId parent, const std::string& condition) {
    const StatementChannel::Rows box = StatementChannel::QueryRows(
        "SELECT MIN(PinX - Width / 2), MAX(PinX + Width / 2), MIN(PinY - Height / 2), "
        "MAX(PinY + Height / 2) FROM tblShape WHERE ParentID = ?" + condition,
        {parent});
    if (box.size() != 4 || box[0].empty() || box[0][0].isNull()) return std::nullopt;
    return Edges{box[0][0].toDouble(), box[1][0].toDouble(), box[2][0].toDouble(),
                 box[3][0].toDouble()};
}

}  // namespace

std::vector<StoredBox> BoxesReachingInto(const SystemSession& session, const Edges& area,
                                         RowId id) {
    std::vector<StoredBox> boxes;
    // No box reaches further from its pin than half the tallest: the pins come first, as a
    // range of the index on PinY, so that a grown thing does not read the whole diagram.
    const std::optional<db::Value> tallest = PlacementRows::TallestHeightInCurrentDiagram(session);
    if (!tallest || tallest->isNull()) return boxes;
    const double reach = tallest->toDouble() / 2 + kPinSlack;
    const StatementChannel::Rows rows = StatementChannel::QueryRows(
        "SELECT PinX, PinY, Width, Height FROM tblShape WHERE " +
            StatementChannel::CurrentDiagramCondition(session) +
            " AND ID <> ? AND PinY > ? AND PinY < ? AND (PinX + Width / 2) > ? AND "
            "(PinX - Width / 2) < ? AND "
            "(PinY + Height / 2) > ? AND (PinY - Height / 2) < ? AND ID NOT IN (WITH RECURSIVE "
            "Inner(ID) AS (SELECT ID FROM tblShape WHERE ParentID = ? UNION SELECT s.ID FROM "
            "tblShape s JOIN Inner ON s.ParentID = Inner.ID) SELECT ID FROM Inner)",
        {id, area.bottom - reach, area.top + reach, area.left, area.right, area.bottom, area.top,
         id});
    if (rows.size() < 4) return boxes;
    for (size_t r = 0; r < rows[0].size(); ++r)
        boxes.push_back({rows[0][r].toDouble(), rows[1][r].toDouble(), rows[2][r].toDouble(),
                         rows[3][r].toDouble()});
    return boxes;
}

std::optional<Edges> AroundInnerShapes(RowId parent) { return AroundInnerRows(parent, ""); }

std::optional<Edges> AroundInnerThings(RowId parent) {
    static const std::string kThings = " AND Type IN " + OpmTypes::SqlList(OpmTypes::IsThing);
    return AroundInnerRows(parent, kThings);
}

std::optional<StoredBox> StoredBoxOf(RowId id) {
    StatementChannel::Rows rows;
    if (!StatementChannel::TryQueryRows("SELECT PinX, PinY, Width, Height FROM tblShape WHERE ID = ?",
                                        {db::Value(static_cast<int64_t>(id))}, rows) ||
        rows.size() < 4 || rows[0].empty())
        return std::nullopt;
    for (size_t k = 0; k < 4; ++k)
        if (rows[k][0].isNull()) return std::nullopt;
    return StoredBox{rows[0][0].toDouble(), rows[1][0].toDouble(), rows[2][0].toDouble(),
                     rows[3][0].toDouble()};
}

std::map<RowId, RowId> ParentsInCurrentDiagram(const SystemSession& session) {
    std::map<RowId, RowId> parents;
    const StatementChannel::Rows rows =
        StatementChannel::QueryRows("SELECT ID, ParentID FROM tblShape WHERE " +
                                    StatementChannel::CurrentDiagramCondition(session));
    if (rows.size() < 2) return parents;
    for (size_t r = 0; r < rows[0].size(); ++r)
        parents[ToRowId(rows[0][r])] = ToRowId(rows[1][r]);
    return parents;
}

}  // namespace ShapeBoxRows
