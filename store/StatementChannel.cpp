#include "store/StatementChannel.h"

#include "platform/ui/Prompt.h"
#include "store/Command.h"
#include "store/Globals.h"
#include "store/RowId.h"
#include "store/WritesInCommands.h"

#include <cassert>
#include <limits>

namespace StatementChannel {

namespace {
int gReportScopes = 0;
bool gScopeFailed = false;
WriteOutsideCommandHandler gWriteOutsideCommand = nullptr;
}  // namespace

void SetWriteOutsideCommandHandler(WriteOutsideCommandHandler handler) {
    gWriteOutsideCommand = handler;
}

void StopOnWriteOutsideCommand(const std::string& sql) {
    (void)sql;
    assert(!"a write outside a command");
}

OneFailureReport::OneFailureReport() {
    if (gReportScopes++ == 0) gScopeFailed = false;
}

OneFailureReport::~OneFailureReport() { --gReportScopes; }

bool OneFailureReport::failed() const { return gScopeFailed; }

namespace {
// The message of a failed statement, unless the open report scope has said its one already.
void reportUnlessSaid(const std::string& whatFailed, const std::string& error, bool read) {
    bool first = Command::NoteFailure(read);
    if (gReportScopes > 0) {
        first = first && !gScopeFailed;
        gScopeFailed = true;
    }
    if (!first) return;
    const std::string why = error.empty() ? "the database is not open" : error;
    ui::MsgBox("The model database " + whatFailed + ": " + why + "\nPlease try again",
               ui::Buttons::OK, ui::Icon::Critical);
}

}  // namespace

void ReportFailedWrite(const std::string& error) {
    reportUnlessSaid("did not accept the change", error, false);
}

bool CommitOrReport(db::Transaction& transaction) {
    if (transaction.commit()) return true;
    ReportFailedWrite(gConnection.lastError());
    return false;
}

void ReportFailedRead(const std::string& error) {
    // Within a command the failed read is its failure: said once, and the command is undone.
    reportUnlessSaid("could not be read", error, true);
}

bool ReadFailedInCommand() { return Command::ReadFailed(); }

bool RunStatement(const std::string& sql, Purpose purpose, const std::string& column,
                  db::Value* value, Rows* rows, bool* hadRow) {
    return RunStatement(sql, {}, purpose, column, value, rows, hadRow);
}

bool RunStatement(const std::string& sql, std::vector<db::Value> values, Purpose purpose,
                  const std::string& column, db::Value* value, Rows* rows, bool* hadRow) {
    if (hadRow) *hadRow = false;
    // A failed command is rolled back whole: it writes nothing more (a failed read decided
    // on a wrong answer). Nor does one over rows another program changed under the page.
    if (purpose == Purpose::Write && !Command::MayWrite()) return false;
    if (purpose == Purpose::Write && !Command::Running() && gWriteOutsideCommand)
        gWriteOutsideCommand(sql);
    // Closing first frees whatever the previous statement left open.
    gRecordset.close();
    gRecordset.setActiveConnection(&gConnection);
    gRecordset.setSource(sql);
    gRecordset.setParameters(std::move(values));
    const bool opened = gRecordset.open();
    gRecordset.setParameters({});
    if (!opened) {
        const std::string error = gConnection.lastError();
        gRecordset.close();
        if (purpose == Purpose::Write)
            ReportFailedWrite(error);
        else
            ReportFailedRead(error);
        return false;
    }
    if (!gRecordset.eof()) {
        if (hadRow) *hadRow = true;
        if (value && !column.empty()) *value = gRecordset.field(column);
        if (rows) *rows = gRecordset.takeRows();
    }
    gRecordset.close();
    return true;
}

std::optional<db::Value> QueryValue(const std::string& sql, const std::string& column) {
    db::Value value;
    bool hadRow = false;
    if (!RunStatement(sql, Purpose::Query, column, &value, nullptr, &hadRow) || !hadRow) {
        return std::nullopt;
    }
    return value;
}

std::optional<db::Value> QueryValue(const std::string& sql, std::vector<db::Value> values,
                                    const std::string& column) {
    db::Value value;
    bool hadRow = false;
    if (!RunStatement(sql, std::move(values), Purpose::Query, column, &value, nullptr, &hadRow) ||
        !hadRow) {
        return std::nullopt;
    }
    return value;
}

Rows QueryRows(const std::string& sql) { return QueryRows(sql, {}); }

Rows QueryRows(const std::string& sql, std::vector<db::Value> values) {
    Rows rows;
    RunStatement(sql, std::move(values), Purpose::Query, "", nullptr, &rows, nullptr);
    return rows;
}

bool TryQueryRows(const std::string& sql, Rows& rows) { return TryQueryRows(sql, {}, rows); }

bool TryQueryRows(const std::string& sql, std::vector<db::Value> values, Rows& rows) {
    rows.clear();
    return RunStatement(sql, std::move(values), Purpose::Query, "", nullptr, &rows, nullptr);
}

bool QueryHasRow(const std::string& sql) { return QueryHasRow(sql, {}); }

bool QueryHasRow(const std::string& sql, std::vector<db::Value> values) {
    bool hadRow = false;
    RunStatement(sql, std::move(values), Purpose::Query, "", nullptr, nullptr, &hadRow);
    return hadRow;
}

bool Execute(const std::string& sql) { return Execute(sql, {}); }

bool Execute(const std::string& sql, std::vector<db::Value> values) {
    return RunStatement(sql, std::move(values), Purpose::Write);
}

namespace {
// Runs the insert; answers the new row's ID, or kNoRow (reported) when it failed or its
// identifier does not fit a RowId: a wrapped number would name another row or none.
int32_t InsertRow(const std::string& sql, std::vector<db::Value> values) {
    if (!RunStatement(sql, std::move(values), Purpose::Write)) return kNoRow;
    // Read only after a successful insert, never as Max(ID) afterwards.
    const int64_t id = gConnection.lastInsertId();
    if (id < std::numeric_limits<RowId>::min() || id > std::numeric_limits<RowId>::max()) {
        ReportFailedWrite("the new row's identifier " + std::to_string(id) +
                          " is past the largest identifier " +
                          std::to_string(std::numeric_limits<RowId>::max()));
        return kNoRow;
    }
    return static_cast<RowId>(id);
}
}  // namespace

int32_t ExecuteInsert(const std::string& sql) { return ExecuteInsert(sql, {}); }

int32_t ExecuteInsert(const std::string& sql, std::vector<db::Value> values) {
    // A command rolls back whole when an insert of it fails.
    if (Command::Running()) return InsertRow(sql, std::move(values));
    // The row is taken back when its identifier does not fit.
    db::Transaction insert(gConnection);
    if (!insert.active()) {
        ReportFailedWrite(gConnection.lastError());
        return kNoRow;
    }
    const int32_t id = InsertRow(sql, std::move(values));
    if (id == kNoRow) return kNoRow;
    if (!CommitOrReport(insert)) return kNoRow;
    return id;
}

int32_t ExecuteInsertInOpenTransaction(const std::string& sql) { return InsertRow(sql, {}); }

int32_t ExecuteInsertInOpenTransaction(const std::string& sql, std::vector<db::Value> values) {
    return InsertRow(sql, std::move(values));
}

std::string SqlValue(const db::Value& value) {
    switch (value.kind()) {
        case db::Value::Kind::Null: return "NULL";
        case db::Value::Kind::Integer: return std::to_string(value.toInt());
        case db::Value::Kind::Real: return db::formatReal(value.toDouble());
        case db::Value::Kind::Boolean: return db::SqlBool(value.toBool());
        case db::Value::Kind::Text: break;
    }
    return db::SqlText(value.toString());
}

db::Value RealAsWritten(double value) {
    // Bound as that text, the column's affinity reads it as the statement's parser would.
    return db::Value(db::formatReal(value));
}

std::string OpenSystemCondition(const SystemSession& session) {
    return "Project = " + db::SqlText(session.name);
}

std::string DiagramCondition(const SystemSession& session, const std::string& diagramId) {
    return "SD = " + db::SqlText(diagramId) + " AND " + OpenSystemCondition(session);
}

std::string CurrentDiagramCondition(const SystemSession& session) {
    return DiagramCondition(session, session.CurrentDiagramId());
}

std::string CurrentDiagramFilter(const SystemSession& session) {
    return "+SD = " + db::SqlText(session.CurrentDiagramId()) + " AND +Project = " +
           db::SqlText(session.name);
}

std::string EndTypeCondition(const std::string& typeList) {
    // The end's own row, by its identifier: a list of every such shape would read them all,
    // in every diagram and system.
    return "(SELECT Type FROM tblShape WHERE ID = EndID) IN " + typeList;
}

std::string Placeholders(const std::vector<int32_t>& ids, std::vector<db::Value>& values) {
    std::string text;
    for (const int32_t id : ids) {
        text += text.empty() ? "?" : ",?";
        values.emplace_back(id);
    }
    return text;
}

std::vector<int32_t> ColumnAsIds(const Rows& rows, size_t column) {
    std::vector<int32_t> ids;
    if (column >= rows.size()) return ids;
    ids.reserve(rows[column].size());
    for (const db::Value& v : rows[column]) ids.push_back(ToRowId(v));
    return ids;
}

}  // namespace StatementChannel
