#include "store/NameCandidateRows.h"

#include "platform/db/Value.h"
#include "store/RowCopies.h"
#include "store/StatementChannel.h"

#include <algorithm>
#include <utility>

namespace NameCandidateRows {
namespace {

// Printable ASCII only, and not empty (an empty name also equals a stored NULL, which
// neither indexed look-up finds).
bool IsPlainAscii(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// "(Type = 4 OR ...)": the condition on the kinds of the index of states outside any thing.
std::string AnyStateType() {
    std::string kinds;
    for (OPMType state : {OPMType::State, OPMType::InitialState, OPMType::UltimateState,
                          OPMType::BooleanState})
        kinds += (kinds.empty() ? "(" : " OR ") + std::string("Type = ") + OpmTypes::Sql(state);
    return kinds + ")";
}

// The statement reading those rows of `select` whose name may equal `name`, letter case
// ignored, followed by `order`. A name of plain ASCII can only equal a stored name that
// matches it under ASCII folding or that holds other letters; both are found through an
// index, so a large system is not read whole for each name. (The pattern stays in the text:
// the index of names beyond ASCII is made for it.) Any other name reads every row of
// `select`. `values`, the select's bound values, become the statement's.
std::string RowsThatMayBeNamed(const std::string& select, const std::string& name,
                               std::vector<db::Value>& values, const std::string& order) {
    if (!IsPlainAscii(name)) return select + order;
    std::vector<db::Value> both = values;
    both.emplace_back(name);
    both.insert(both.end(), values.begin(), values.end());
    values = std::move(both);
    return select + " AND Name = ? COLLATE NOCASE UNION " + select +
           " AND Name GLOB '*[^ -~]*'" + order;
}

std::vector<std::string> Texts(const std::vector<db::Value>& column) {
    std::vector<std::string> texts;
    texts.reserve(column.size());
    for (const db::Value& stored : column) texts.push_back(stored.toString());
    return texts;
}

}  // namespace

std::optional<std::vector<std::string>> NamesOfKindAt(const SystemSession& session,
                                                      const std::string& name, OPMType typeCode,
                                                      const Place& place) {
    // Inside a container only its inner shapes are read (the "+" keeps SQLite off the index
    // on kind and name: a common state name has many rows). The values are bound, so that
    // the check, run for every thing a sentence names, reuses one prepared statement.
    std::string where = std::string("Project = ? AND ") + (place.container != kNoRow ? "+" : "") +
                        "Type = " + OpmTypes::Sql(typeCode);
    std::vector<db::Value> values{session.name};
    if (place.inCurrentDiagram) {
        where += " AND iSD = ?";
        values.emplace_back(session.currentDiagram);
    }
    if (place.container != kNoRow) {
        where += " AND ParentID = ?";
        values.emplace_back(place.container);
    } else if (place.outsideAnyThing) {
        // The rows outside any thing, in the words of the conditions of the indexes that hold
        // them (for states, that of their own index word for word).
        where += " AND ParentID IS " + std::to_string(kNoRow);
        if (OpmTypes::IsState(typeCode)) where += " AND " + AnyStateType();
    }
    const std::string sql = RowsThatMayBeNamed("SELECT ID, Name FROM tblShape WHERE " + where,
                                               name, values, " ORDER BY ID");
    StatementChannel::Rows rows;
    if (!StatementChannel::TryQueryRows(sql, std::move(values), rows)) return std::nullopt;
    if (rows.size() < 2) return std::vector<std::string>{};
    return Texts(rows[1]);
}

std::optional<std::vector<std::string>> NamesOfSameKind(const SystemSession& session,
                                                        const std::string& name,
                                                        OPMType typeCode, RowId parent) {
    std::vector<db::Value> values;
    const std::string sql = RowsThatMayBeNamed(
        "SELECT DISTINCT Name FROM tblShape WHERE " +
            RowCopies::SameKindAs(session, typeCode, parent),
        name, values, "");
    StatementChannel::Rows rows;
    if (!StatementChannel::TryQueryRows(sql, std::move(values), rows)) return std::nullopt;
    if (rows.empty()) return std::vector<std::string>{};
    return Texts(rows[0]);
}

}  // namespace NameCandidateRows
