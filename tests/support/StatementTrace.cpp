/*
 * Records what gConnection runs while a trace is alive and checks query plans for whole-table
 * reads of the shape and link tables. The constructor resets the step counters of statements
 * already prepared and registers onStatement for statement starts and completions. A start adds
 * the expanded SQL once; a completion adds that run's steps to the total and to the statement's
 * highest count. WholeTableReads later explains each recorded statement and passes each plan step,
 * with the tables' names and aliases, to readsWholeTable.
 */
#include "tests/support/StatementTrace.h"

#include "platform/db/Connection.h"
#include "store/Globals.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

namespace testsupport {

namespace {

// The four table names in lower case. They always belong to the checked names, so a table used
// without an alias still matches.
const std::set<std::string> kBigTables = {"tblshape", "tblconnector", "tblalgorithmshape",
                                          "tblalgorithmconnector"};

// The cast to unsigned char avoids passing a negative char to std::tolower, which is undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The big tables' names and the aliases a statement gives them, in lower case: a query plan
// names a table by its alias.
std::set<std::string> namesOfBigTables(const std::string& sql) {
    // Keywords the regex can capture after a table name, as in "FROM tblShape WHERE", which must
    // not be taken as aliases.
    static const std::set<std::string> notAliases = {
        "where", "join", "on", "order", "group", "limit", "union", "set", "values", "left",
        "inner", "cross", "natural", "indexed", "not", "and", "or", "except", "intersect",
        "having", "window", "select", "from", "default", "using", "as"};
    // Matches a table name, an optional AS and the next identifier, case-insensitively. For
    // example, "FROM tblShape AS s JOIN tblConnector c" adds "s" and "c" to the four names.
    static const std::regex named(
        R"(\b(tblShape|tblConnector|tblAlgorithmShape|tblAlgorithmConnector)\b(?:\s+AS)?\s+([A-Za-z_]\w*))",
        std::regex::icase);
    std::set<std::string> names = kBigTables;
    for (std::sregex_iterator m(sql.begin(), sql.end(), named), end; m != end; ++m) {
        const std::string alias = lower((*m)[2].str());
        if (!notAliases.count(alias)) names.insert(alias);
    }
    return names;
}

// A plan step reads "<kind> <table or alias> ...". A step with no space is never a whole-table
// read, and only steps on the given names count.
bool readsWholeTable(const std::string& step, const std::set<std::string>& bigNames) {
    std::string kind, table;
    const size_t space = step.find(' ');
    if (space == std::string::npos) return false;
    kind = step.substr(0, space);
    const size_t next = step.find(' ', space + 1);
    // The name runs up to the second space, or to the end when there is none.
    table = lower(step.substr(space + 1, next == std::string::npos ? std::string::npos
                                                                     : next - space - 1));
    if (!bigNames.count(table)) return false;
    if (kind == "SCAN") return true;
    if (kind != "SEARCH") return false;
    // A search bound by no value walks its index from one end until a row fits; one bound
    // by neither a system, a row nor a name (a kind, a band of pins) reads rows of every
    // diagram of every system.
    const size_t bound = step.find('(');
    // A SEARCH with no bound list counts only when it goes through an index.
    if (bound == std::string::npos) return step.find(" USING ") != std::string::npos;
    // A column counts as identifying only after "(" or a space and before =, >, < or a space. So
    // "(Project=?" or " rowid>?" matches, but "(ProjectType=?" does not.
    static const std::regex identifying(R"([(\s](Project|rowid|ID|OriginID|EndID|ParentID|Name)[=>< ])");
    // The search starts at "(", so the index name before it can never match.
    return !std::regex_search(step.begin() + static_cast<std::ptrdiff_t>(bound), step.end(),
                              identifying);
}

}  // namespace

StatementTrace::StatementTrace() {
    // Statements prepared before count their steps from now on.
    for (sqlite3_stmt* s = sqlite3_next_stmt(gConnection.handle(), nullptr); s;
         s = sqlite3_next_stmt(gConnection.handle(), s))
        sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
    // Passes this as the callback's context. running_ holds whether registration succeeded, so
    // stop clears only a trace this object installed; registering replaces any trace the
    // connection had.
    running_ = sqlite3_trace_v2(gConnection.handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE,
                                &onStatement, this) == SQLITE_OK;
}

// Stopping here keeps SQLite from calling back into a destroyed object.
StatementTrace::~StatementTrace() { stop(); }

void StatementTrace::stop() {
    // The call is skipped when the connection has no handle. running_ is cleared either way, so a
    // second stop does nothing.
    if (running_ && gConnection.handle())
        sqlite3_trace_v2(gConnection.handle(), 0, nullptr, nullptr);
    running_ = false;
}

namespace {
// The statement with its bound values written in.
std::string expandedText(void* statement, const char* raw) {
    // When expansion yields null the raw text is used, or "" when there is none; freeing the null
    // result is harmless.
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    std::string sql = expanded ? expanded : (raw ? raw : "");
    sqlite3_free(expanded);
    return sql;
}
}  // namespace

int StatementTrace::onStatement(unsigned kind, void* trace, void* statement, void* text) {
    auto* self = static_cast<StatementTrace*>(trace);
    if (kind == SQLITE_TRACE_PROFILE) {
        // Reading with the reset flag returns the steps since the last reset and zeroes the
        // counter, so each completion gives exactly one run's steps.
        const long long steps = sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement),
                                                    SQLITE_STMTSTATUS_VM_STEP, 1);
        self->steps_ += steps;
        // The key is the expanded SQL, so the same statement with other bound values has an entry
        // of its own; a new entry starts at 0.
        long long& most = self->stepsOfOneRun_[expandedText(statement, nullptr)];
        most = std::max(most, steps);
        return 0;
    }
    if (kind != SQLITE_TRACE_STMT) return 0;
    const char* raw = static_cast<const char*>(text);
    if (raw && raw[0] == '-' && raw[1] == '-') return 0;  // a trigger's comment line
    std::string sql = expandedText(statement, raw);
    auto& statements = self->statements_;
    // The linear search drops repeats while keeping first-run order.
    if (std::find(statements.begin(), statements.end(), sql) == statements.end())
        statements.push_back(std::move(sql));
    return 0;
}

std::vector<std::string> WholeTableReads(const std::vector<std::string>& statements) {
    std::vector<std::string> reads;
    for (const std::string& sql : statements) {
        sqlite3_stmt* plan = nullptr;
        const std::string explain = "EXPLAIN QUERY PLAN " + sql;
        // The statements are explained against gConnection as it is now, so a table that no longer
        // exists makes the prepare fail.
        if (sqlite3_prepare_v2(gConnection.handle(), explain.c_str(), -1, &plan, nullptr) !=
            SQLITE_OK) {
            reads.push_back(std::string("cannot be explained (") +
                            sqlite3_errmsg(gConnection.handle()) + ")  in  " + sql);
            // The plan may be null here; finalizing null does nothing.
            sqlite3_finalize(plan);
            continue;
        }
        const std::set<std::string> bigNames = namesOfBigTables(sql);
        // Read back from the newest row, it stops at the first that fits.
        static const std::regex newestFirst(R"(ORDER BY ID DESC LIMIT 1\s*$)");
        // For example, "... FROM tblShape WHERE Type=1 ORDER BY ID DESC LIMIT 1" checks only steps
        // that use an index; a bare SCAN step is skipped.
        const bool stopsAtNewest = std::regex_search(sql, newestFirst);
        while (sqlite3_step(plan) == SQLITE_ROW) {
            // Column 3 of an EXPLAIN QUERY PLAN row holds the step's detail text.
            const auto* detail = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
            const std::string step = detail ? detail : "";
            if (stopsAtNewest && step.find(" USING ") == std::string::npos) continue;
            if (readsWholeTable(step, bigNames)) reads.push_back(step + "  in  " + sql);
        }
        sqlite3_finalize(plan);
    }
    return reads;
}

}  // namespace testsupport
