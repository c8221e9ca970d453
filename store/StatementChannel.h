#pragma once
// The statement channel: every statement of the program runs through gRecordset on
// gConnection by one routine, which closes the previous result first and copies what the
// caller needs before it closes the result again. A failed write is reported to the
// modeller once, here, with the database's own error text, so no caller can forget it.
#include "platform/db/Value.h"
#include "store/SystemSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db { class Transaction; }

namespace StatementChannel {

// All rows of a result, indexed [column][row], columns in the statement's order.
using Rows = std::vector<std::vector<db::Value>>;

enum class Purpose { Query, Write };

// The one routine: close gRecordset, attach gConnection, set the source, open, copy the
// first row's `column` (when given) or all rows, close. False when the statement failed;
// a failed Write has then been reported through the prompt layer.
bool RunStatement(const std::string& sql, Purpose purpose, const std::string& column = "",
                  db::Value* value = nullptr, Rows* rows = nullptr, bool* hadRow = nullptr);

// The same with values bound to the statement's "?" placeholders in order: a statement run
// for many rows keeps one text, prepared once, and only its values change.
bool RunStatement(const std::string& sql, std::vector<db::Value> values, Purpose purpose,
                  const std::string& column = "", db::Value* value = nullptr,
                  Rows* rows = nullptr, bool* hadRow = nullptr);

// A query's first-row value of `column`; nullopt when there is no row or it failed (a
// failed query is reported, see ReportFailedRead).
std::optional<db::Value> QueryValue(const std::string& sql, const std::string& column);
std::optional<db::Value> QueryValue(const std::string& sql, std::vector<db::Value> values,
                                    const std::string& column);
// All rows of a query, [column][row]; empty when there is none or it failed.
Rows QueryRows(const std::string& sql);
Rows QueryRows(const std::string& sql, std::vector<db::Value> values);
// True when the query yields at least one row.
bool QueryHasRow(const std::string& sql);
bool QueryHasRow(const std::string& sql, std::vector<db::Value> values);
// An insert, update or delete. False (reported once) on failure.
bool Execute(const std::string& sql);
bool Execute(const std::string& sql, std::vector<db::Value> values);

// An insert; answers the new row's ID from the connection, or -1 when it failed (reported):
// an identifier that does not fit a RowId is a failed insert, and the row is not kept.
int32_t ExecuteInsert(const std::string& sql);
int32_t ExecuteInsert(const std::string& sql, std::vector<db::Value> values);
// The same inside a transaction that its caller rolls back whole when the insert fails: no
// savepoint of its own, as releasing one costs more the more the transaction has written.
// A row whose identifier does not fit stays until that rollback.
int32_t ExecuteInsertInOpenTransaction(const std::string& sql);
int32_t ExecuteInsertInOpenTransaction(const std::string& sql, std::vector<db::Value> values);

// The one report of a failed write (also for a savepoint that cannot begin or commit).
void ReportFailedWrite(const std::string& error);

// A query the database refused (a lock held past the busy timeout, an I/O error) is no
// empty answer: it is reported, once per command (store/Command.h), and fails the command,
// which writes nothing after it. Outside a command each is reported.
void ReportFailedRead(const std::string& error);
// True when a query of the running command has failed.
bool ReadFailedInCommand();
// Like QueryRows, but false when the query failed (reported), so that a caller deciding on
// the answer can tell a failure from no rows.
bool TryQueryRows(const std::string& sql, Rows& rows);
bool TryQueryRows(const std::string& sql, std::vector<db::Value> values, Rows& rows);

// Commits the transaction; a commit that fails (its work undone) is reported. True when
// committed.
bool CommitOrReport(db::Transaction& transaction);

// One command's writes: while a scope is open (scopes nest, the outermost counts), only the
// first failed write is reported, so a command says its failure once; failed() tells the
// command to undo what it drew.
class OneFailureReport {
public:
    OneFailureReport();
    ~OneFailureReport();
    OneFailureReport(const OneFailureReport&) = delete;
    OneFailureReport& operator=(const OneFailureReport&) = delete;
    // True when a write failed since the outermost scope opened.
    bool failed() const;
};

// A value as statement text: NULL, a decimal integer, formatReal, SqlText or SqlBool.
std::string SqlValue(const db::Value& value);
// A number to bind for a column of reals, stored (or compared with the column) exactly as
// its formatReal text in the statement would be.
db::Value RealAsWritten(double value);

// "Project = <the session's system name>", "SD = <diagramId> AND Project = <the session's
// system name>" and the same for the session's current diagram's id, quoted.
std::string OpenSystemCondition(const SystemSession& session);
std::string DiagramCondition(const SystemSession& session, const std::string& diagramId);
std::string CurrentDiagramCondition(const SystemSession& session);
// The same condition as a filter the planner takes no index from, for a look-up led by a
// narrower index (a parent, a link end): given the diagram's index, SQLite reads the whole
// diagram and tests each row against the narrower list.
std::string CurrentDiagramFilter(const SystemSession& session);
// A link that ends at a shape whose type is in `typeList`
// (OpmTypes::SqlList), such as a structure symbol of one kind.
std::string EndTypeCondition(const std::string& typeList);

// "?,?,..." for the identifiers, bound in `values` (appended): the text depends on their
// number only.
std::string Placeholders(const std::vector<int32_t>& ids, std::vector<db::Value>& values);

// The rows of one column as identifiers (column 0 of `rows`).
std::vector<int32_t> ColumnAsIds(const Rows& rows, size_t column = 0);

}  // namespace StatementChannel
