/*
 * Builds the SQL queries that placing a new shape runs on the current diagram's shape rows, each
 * restricted by CurrentDiagramCondition. BoxesOfCurrentDiagram joins up to three SELECTs with
 * UNION ALL and binds its values through ? placeholders, so its values vector must follow the
 * placeholders' order exactly. The other queries answer one aggregate or whether a row exists.
 */
#include "store/PlacementRows.h"

#include <string>
#include <utility>
#include <vector>

namespace PlacementRows {

namespace {
// Box edges from pin and absolute height, with null as 0: PinY 3 and Height -2 give bottom 2 and
// top 4.
const char* const kStoredBottom = "(IFNULL(PinY, 0) - ABS(IFNULL(Height, 0)) / 2.0)";
const char* const kStoredTop = "(IFNULL(PinY, 0) + ABS(IFNULL(Height, 0)) / 2.0)";

std::string RowsOfCurrentDiagram(const SystemSession& session) {
    return "FROM tblShape WHERE " + StatementChannel::CurrentDiagramCondition(session);
}
}  // namespace

StatementChannel::Rows BoxesOfCurrentDiagram(const SystemSession& session, RowId except,
                                             const std::optional<Band>& band) {
    const std::string rowsOf = "SELECT PinX, PinY, Width, Height FROM tblShape WHERE " +
                               StatementChannel::CurrentDiagramCondition(session) +
                               " AND ID <> ?";
    std::string sql = rowsOf;
    // The first placeholder is the ID <> ? of rowsOf.
    std::vector<db::Value> values{except};
    // Without a band the query is just rowsOf: every row but `except`.
    if (band) {
        std::string pins = "PinY < ?";
        std::vector<db::Value> pinValues{band->pinsBelow};
        if (band->pinsAbove) {
            pins += " AND PinY > ?";
            pinValues.emplace_back(*band->pinsAbove);
        }
        std::string boxes = std::string(kStoredBottom) + " < ?";
        std::vector<db::Value> boxValues{band->reachesBelow};
        if (band->reachesAbove) {
            boxes += " AND " + std::string(kStoredTop) + " > ?";
            boxValues.emplace_back(*band->reachesAbove);
        }
        const std::string height = "ABS(IFNULL(Height, 0))";
        // Written so that it matches no index: the pins' range is the one to read by.
        if (band->tallerThan) pins += " AND ABS(IFNULL(+Height, 0)) <= ?";
        // The pins in range, and apart the rows without a pin (which lie at 0): joined by OR
        // in one condition, the range could not be read from the index of pins and every row
        // of the diagram was read for each placement.
        sql += " AND " + pins + " AND " + boxes + " UNION ALL " + rowsOf +
               " AND PinY IS NULL AND " + boxes;
        // Values follow the placeholders: the pinned branch takes except, the pins' bounds,
        // tallerThan, then the box bounds; the unpinned branch except and the box bounds again;
        // the tall branch except, tallerThan and the box bounds. With every bound given that is 6,
        // 3 and 4 values. The branches never overlap: PinY < ? excludes null pins, the second
        // takes only null pins, and the third takes only heights above those the first allows, so
        // UNION ALL yields each row at most once.
        values.insert(values.end(), pinValues.begin(), pinValues.end());
        if (band->tallerThan) values.emplace_back(*band->tallerThan);
        values.insert(values.end(), boxValues.begin(), boxValues.end());
        values.emplace_back(except);
        values.insert(values.end(), boxValues.begin(), boxValues.end());
        if (band->tallerThan) {
            // The tall boxes, from the index on heights.
            sql += " UNION ALL " + rowsOf + " AND " + height + " > ? AND PinY IS NOT NULL AND " +
                   boxes;
            values.emplace_back(except);
            values.emplace_back(*band->tallerThan);
            values.insert(values.end(), boxValues.begin(), boxValues.end());
        }
    }
    return StatementChannel::QueryRows(sql, std::move(values));
}

std::optional<db::Value> TallestHeightInCurrentDiagram(const SystemSession& session) {
    // Max over absolute heights with null heights as 0; no rows give SQL null.
    return StatementChannel::QueryValue(
        "SELECT Max(ABS(IFNULL(Height, 0))) AS Tallest FROM tblShape WHERE " +
            StatementChannel::CurrentDiagramCondition(session),
        "Tallest");
}

std::optional<db::Value> LowestPinInCurrentDiagram(const SystemSession& session) {
    // Min skips rows without a pin, which AnyUnpinnedShapeInCurrentDiagram reports apart.
    return StatementChannel::QueryValue("SELECT Min(PinY) AS MinY " + RowsOfCurrentDiagram(session),
                                        "MinY");
}

bool AnyUnpinnedShapeInCurrentDiagram(const SystemSession& session) {
    return StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE PinY IS NULL AND " +
                                         StatementChannel::CurrentDiagramCondition(session));
}

std::optional<db::Value> RightmostPinAtOrBelow(const SystemSession& session, db::Value pinY) {
    // pinY is bound as a parameter; rows with a null PinY never match <=, and with no matching row
    // Max answers null.
    return StatementChannel::QueryValue(
        "SELECT Max(PinX) AS MaxX " + RowsOfCurrentDiagram(session) + " AND PinY <= ?",
        {std::move(pinY)}, "MaxX");
}

}  // namespace PlacementRows
