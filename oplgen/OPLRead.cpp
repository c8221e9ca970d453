#include "oplgen/OPLRead.h"

#include "oplgen/mdlOPLHelpers.h"
#include "platform/db/Value.h"
#include "store/Globals.h"
#include "store/mdlMisc.h"

#include <QChar>
#include <QString>

#include <set>

namespace OPLRead {

Rows Query(const std::string& sql) { return mdlStatement::QueryRows(sql); }

size_t RowCount(const Rows& rows) { return rows.empty() ? 0 : rows[0].size(); }

std::string Text(const Rows& rows, size_t column, size_t row) {
    return rows[column][row].toString();
}

RowId Id(const Rows& rows, size_t column, size_t row) { return ToRowId(rows[column][row]); }

int Int(const Rows& rows, size_t column, size_t row) {
    return static_cast<int>(rows[column][row].toInt());
}

bool IsNull(const Rows& rows, size_t column, size_t row) { return rows[column][row].isNull(); }

std::string ShapeName(RowId id) {
    db::Value v = mdlMisc::GetFieldByID("tblShape", id, "Name");
    // The store answers the Boolean False for a missing row; a stored name is text.
    if (v.kind() == db::Value::Kind::Boolean) throw SkipSentence{};
    return v.toString();
}

std::string StoredName(RowId id) {
    auto rows = Query("SELECT Name FROM tblShape WHERE ID = " + std::to_string(id));
    if (RowCount(rows) == 0) throw SkipSentence{};
    return Text(rows, 0, 0);
}

int ShapeType(RowId id) { return ShapeInt(id, "Type"); }

RowId ShapeParent(RowId id) { return static_cast<RowId>(ShapeInt(id, "ParentID")); }

int ShapeInt(RowId id, const std::string& column) {
    return static_cast<int>(mdlMisc::GetFieldByID("tblShape", id, column).toInt());
}

bool ShapeFlag(RowId id, const std::string& column) {
    return mdlMisc::GetFieldByID("tblShape", id, column).toBool();
}

bool IsStateType(int type) { return type == 4 || type == 5 || type == 6 || type == 20; }

bool IsValueName(std::string_view name) {
    QString trimmed = QString::fromStdString(mdlOPLHelpers::TrimBlanks(name));
    if (trimmed.isEmpty()) return true;
    char32_t c = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1
                     ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1))
                     : trimmed.at(0).unicode();
    return QChar::toUpper(c) == c;
}

std::string InCurrentDiagram() {
    return "SD = " + Quoted(CurrentSDId()) + " AND Project = " + Quoted(gSystemName);
}

std::string SDId(int index) {
    if (index < 0 || static_cast<size_t>(index) >= gSDTable.size()) return "";
    return gSDTable[static_cast<size_t>(index)].id;
}

std::string SDLabel(const std::string& id) {
    if (id == "0") return "";
    if (id.rfind("0.", 0) == 0) return id.substr(2);
    return id;
}

std::string ExclusionClause(const std::string& excludeIDs) {
    std::string list;
    size_t pos = 0;
    while (pos <= excludeIDs.size()) {
        size_t end = excludeIDs.find(',', pos);
        if (end == std::string::npos) end = excludeIDs.size();
        std::string item = mdlOPLHelpers::TrimBlanks(excludeIDs.substr(pos, end - pos));
        pos = end + 1;
        if (item.empty()) continue;
        size_t digits = (item[0] == '-') ? 1 : 0;
        if (digits == item.size()) continue;
        bool numeric = true;
        for (size_t i = digits; i < item.size(); ++i)
            if (item[i] < '0' || item[i] > '9') numeric = false;
        if (!numeric || item.size() > 11) continue;
        if (!list.empty()) list += ",";
        list += item;
    }
    return list.empty() ? "" : " AND ID NOT IN (" + list + ")";
}

std::string NoForkClause() {
    // Looked up by row identifier, so the test costs the same however large the table.
    return " AND NOT EXISTS (SELECT 1 FROM tblShape AS f WHERE f.ID IN (OriginID, EndID)"
           " AND f.Type = 24)";
}

std::string ExistingRowClause(const std::string& column) {
    return " AND EXISTS (SELECT 1 FROM tblShape AS e WHERE e.ID = " + column + ")";
}

std::string Quoted(const std::string& text) { return db::SqlText(text); }

Rows LinkGroup(const std::string& columns, const std::string& sideColumn, RowId id,
               const std::string& name, const std::string& connectorText) {
    return Query("SELECT " + columns + " FROM tblConnector WHERE " + sideColumn + " = " +
                 std::to_string(id) + " AND IFNULL(Name, '') = " + Quoted(name) +
                 " AND IFNULL(ConnectorText, '') = " + Quoted(connectorText) +
                 " AND Type <> 15" + NoForkClause() + ExistingRowClause("OriginID") +
                 ExistingRowClause("EndID") + " ORDER BY ID");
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
