#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace db {

namespace {
bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The database's own error text, but for a lock another program holds past the busy
// timeout: the modeller is told what the program waited for, not how the file is locked.
std::string errorText(sqlite3* db) {
    if (!db) return "cannot open the file";
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY)
        return "another program is changing this file";
    return sqlite3_errmsg(db);
}

bool isBooleanDecl(const char* decl) {
    return decl && (iequals(decl, "BOOLEAN") || iequals(decl, "BOOL"));
}

Value readColumn(sqlite3_stmt* st, int i, bool booleanColumn) {
    switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: {
            const int64_t v = sqlite3_column_int64(st, i);
            if (booleanColumn) return Value::boolean(v != 0);
            return Value(v);
        }
        case SQLITE_FLOAT: return Value(sqlite3_column_double(st, i));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            // Copied once, into the value: no text of its own first.
            return Value(std::string_view(text ? text : "",
                                          static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
    }
}

int bindValue(sqlite3_stmt* st, int at, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null: return sqlite3_bind_null(st, at);
        case Value::Kind::Integer: return sqlite3_bind_int64(st, at, v.toInt());
        // Stored as TRUE and FALSE are: 1 and 0.
        case Value::Kind::Boolean: return sqlite3_bind_int64(st, at, v.toBool() ? 1 : 0);
        case Value::Kind::Real: return sqlite3_bind_double(st, at, v.toDouble());
        case Value::Kind::Text: {
            const std::string text = v.toString();
            return sqlite3_bind_text(st, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    return SQLITE_MISUSE;
}
}  // namespace

Connection::~Connection() { close(); }

std::string Connection::databasePath() const {
    const std::string& s = connectionString_;
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t at = lower.find("dbq=");
    if (at == std::string::npos) return s;
    const size_t start = at + 4;
    const size_t end = s.find(';', start);
    return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool Connection::open(bool createIfMissing) {
    if (db_) return true;
    const std::string path = databasePath();
    if (path.empty()) {
        noteError("no database file is named");
        return false;
    }
    if (!createIfMissing && !fileExists(path)) {
        noteError("the file does not exist");
        return false;
    }
    // One thread uses a connection: SQLite's own locking of it would only cost time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (createIfMissing ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        noteError(errorText(handle));
        sqlite3_close(handle);
        return false;
    }
    db_ = handle;
    sqlite3_busy_timeout(db_, 2000);
    // A file that is not a database fails here; reading its schema changes nothing.
    if (!execute("PRAGMA synchronous=FULL") || !execute("SELECT count(*) FROM sqlite_master")) {
        const std::string why = lastError_;
        sqlite3_close(db_);
        db_ = nullptr;
        noteError(why);
        return false;
    }
    // The temporary tables a statement builds (IN lists, sorts) stay in memory: inside a
    // savepoint each would otherwise open a file of its own.
    execute("PRAGMA temp_store=MEMORY");
    // The page cache holds a large model whole (about 4.7 MB at 10,000 things): with the
    // default 2 MB, every read of a larger model goes to the file again, and a long write
    // transaction spills its pages and reads them back.
    execute("PRAGMA cache_size=-65536");
    acceptedDataVersion_ = seenDataVersion_ = dataVersion();
    lastError_.clear();
    return true;
}

bool Connection::useWriteAheadLog() {
    if (!execute("PRAGMA journal_mode=WAL")) return false;
    // The switch counts as a change of the file, though it is this connection's own.
    acceptedDataVersion_ = seenDataVersion_ = dataVersion();
    return true;
}

void Connection::close() {
    if (!db_) return;
    finalizeKeptStatements();
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
    beginWaiting_ = false;
}

sqlite3_stmt* Connection::keptStatement(const std::string& sql, bool& empty) {
    empty = false;
    const auto found = kept_.find(sql);
    if (found != kept_.end()) {
        keptByUse_.splice(keptByUse_.begin(), keptByUse_, found->second);
        return found->second->statement;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        noteError(errorText(db_));
        return nullptr;
    }
    if (!st) {
        empty = true;
        return nullptr;
    }
    if (keptByUse_.size() >= kMostKeptStatements) {
        sqlite3_finalize(keptByUse_.back().statement);
        kept_.erase(keptByUse_.back().sql);
        keptByUse_.pop_back();
    }
    keptByUse_.push_front({sql, st});
    kept_.emplace(sql, keptByUse_.begin());
    return st;
}

void Connection::finalizeKeptStatements() {
    for (KeptStatement& kept : keptByUse_) sqlite3_finalize(kept.statement);
    keptByUse_.clear();
    kept_.clear();
}

bool Connection::isReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void Connection::noteError(const std::string& text) {
    lastError_ = text.empty() ? "unknown database error" : text;
}

void Connection::noteSuccess(bool wasInsert) {
    lastError_.clear();
    if (db_) {
        changes_ = sqlite3_changes(db_);
        if (wasInsert) lastInsertId_ = sqlite3_last_insert_rowid(db_);
    }
}

static bool isInsert(const std::string& sql) {
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    return sql.size() - i >= 6 && iequals(std::string_view(sql).substr(i, 6), "insert");
}

bool Connection::execute(const std::string& sql) {
    Recordset rs;
    rs.setActiveConnection(this);
    rs.setSource(sql);
    return rs.open();
}

bool Connection::executeScript(const std::string& sql) {
    if (!db_) {
        noteError("the database is not open");
        return false;
    }
    if (beginWaiting_ && !beginWaitingTransaction()) return false;
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const bool busy = (sqlite3_extended_errcode(db_) & 0xff) == SQLITE_BUSY;
        noteError(err && !busy ? err : errorText(db_));
        sqlite3_free(err);
        return false;
    }
    noteSuccess(false);
    return true;
}

bool Connection::beginTransaction(Begin how) {
    forgetEndedTransaction();
    if (depth_ == 0 && how == Begin::WriteLockFirst) {
        beginWaiting_ = true;
        depth_ = 1;
        return true;
    }
    // Savepoint statements run as kept statements: every insert of the program opens one.
    if (!execute("SAVEPOINT tq_" + std::to_string(depth_ + 1))) return false;
    if (depth_ == 0) outermostIsBegin_ = false;
    ++depth_;
    return true;
}

bool Connection::beginWaitingTransaction() {
    beginWaiting_ = false;
    outermostIsBegin_ = true;
    if (execute("BEGIN IMMEDIATE") || execute("BEGIN")) return true;
    const std::string why = lastError_;
    depth_ = 0;
    noteError(why);
    return false;
}

bool Connection::commit() {
    forgetEndedTransaction();
    if (depth_ == 0) {
        noteError("the transaction has already ended");
        return false;
    }
    if (depth_ == 1 && beginWaiting_) {  // it ran no statement: nothing to end
        beginWaiting_ = false;
        depth_ = 0;
        return true;
    }
    const bool outermostBegin = depth_ == 1 && outermostIsBegin_;
    if (execute(outermostBegin ? std::string("COMMIT") : "RELEASE tq_" + std::to_string(depth_))) {
        --depth_;
        return true;
    }
    // A commit that cannot finish (disk full, a lock held past the busy timeout) may leave
    // the transaction open; every later change would then run inside it and be lost when
    // the connection closes. Its work is undone instead, and the failure kept.
    const std::string why = lastError_;
    if (depth_ == 1) {
        if (!sqlite3_get_autocommit(db_)) executeScript("ROLLBACK");
        depth_ = 0;
    } else {
        rollback();
    }
    forgetEndedTransaction();
    noteError(why);
    return false;
}

bool Connection::rollback() {
    forgetEndedTransaction();
    if (depth_ == 0) return false;
    if (depth_ == 1 && (beginWaiting_ || outermostIsBegin_)) {
        const bool ok = beginWaiting_ || executeScript("ROLLBACK");
        beginWaiting_ = false;
        depth_ = 0;
        return ok;
    }
    const std::string name = "tq_" + std::to_string(depth_);
    const bool ok = executeScript("ROLLBACK TO " + name) && executeScript("RELEASE " + name);
    --depth_;
    return ok;
}

void Connection::forgetEndedTransaction() {
    // SQLite ends a transaction by itself on some failures (a refused commit, an I/O
    // error); no savepoint of ours is left then.
    if (db_ && depth_ > 0 && !beginWaiting_ && sqlite3_get_autocommit(db_)) depth_ = 0;
}

int64_t Connection::dataVersion() {
    Recordset rs;
    rs.setActiveConnection(this);
    rs.setSource("PRAGMA data_version");
    if (!rs.open() || rs.eof()) return -1;
    return rs.field("data_version").toInt();
}

bool Connection::othersChangedFile() {
    const int64_t version = dataVersion();
    if (version < 0) return false;
    seenDataVersion_ = version;
    return version != acceptedDataVersion_;
}

bool Connection::tableExists(const std::string& table) {
    Recordset rs;
    rs.setActiveConnection(this);
    rs.setSource("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
    return rs.open() && !rs.eof();
}

Transaction::Transaction(Connection& c) : conn_(c) { active_ = conn_.beginTransaction(); }
Transaction::~Transaction() {
    if (active_) conn_.rollback();
}
bool Transaction::commit() {
    if (!active_) return false;
    active_ = false;
    return conn_.commit();
}

void Recordset::close() {
    open_ = false;
    columns_.clear();
    values_.clear();
    rowCount_ = 0;
    row_ = 0;
}

bool Recordset::open() {
    close();
    if (!conn_ || !conn_->db_) {
        if (conn_) conn_->noteError("the database is not open");
        return false;
    }
    // A transaction waiting for its first statement begins now.
    if (conn_->beginWaiting_ && !conn_->beginWaitingTransaction()) return false;
    sqlite3* db = conn_->db_;
    bool empty = false;
    sqlite3_stmt* st = conn_->keptStatement(source_, empty);
    if (empty) {
        if (!parameters_.empty()) {
            conn_->noteError("the statement is empty");
            return false;
        }
        open_ = true;
        conn_->noteSuccess(false);
        return true;
    }
    if (!st) {
        if (isInsert(source_)) conn_->lastInsertId_ = -1;
        return false;
    }
    bool ok = true;
    for (size_t i = 0; ok && i < parameters_.size(); ++i)
        ok = bindValue(st, static_cast<int>(i + 1), parameters_[i]) == SQLITE_OK;
    if (!ok) conn_->noteError(errorText(db));
    ok = ok && readRows(st);
    // Reset at once: a kept statement left mid-way would hold the database's read lock.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

bool Recordset::readRows(sqlite3_stmt* st) {
    sqlite3* db = conn_->db_;
    const int n = sqlite3_column_count(st);
    std::vector<bool> booleanColumn;
    for (int i = 0; i < n; ++i) {
        columns_.emplace_back(sqlite3_column_name(st, i));
        booleanColumn.push_back(isBooleanDecl(sqlite3_column_decltype(st, i)));
    }
    values_.reserve(expectedRows_ * static_cast<size_t>(n));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            values_.push_back(readColumn(st, i, booleanColumn[static_cast<size_t>(i)]));
        ++rowCount_;
    }
    if (rc != SQLITE_DONE) {
        conn_->noteError(errorText(db));
        if (isInsert(source_)) conn_->lastInsertId_ = -1;
        close();
        return false;
    }
    open_ = true;
    conn_->noteSuccess(isInsert(source_));
    return true;
}

int Recordset::columnIndex(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (iequals(columns_[i], name)) return static_cast<int>(i);
    return -1;
}

bool Recordset::hasField(std::string_view name) const { return columnIndex(name) >= 0; }

Value Recordset::field(std::string_view name) const {
    const int i = columnIndex(name);
    if (i < 0 || eof()) return {};
    return values_[row_ * columns_.size() + static_cast<size_t>(i)];
}

std::vector<std::vector<Value>> Recordset::getRows() const {
    std::vector<std::vector<Value>> out(columns_.size());
    if (!open_) return out;
    for (size_t c = 0; c < columns_.size(); ++c) {
        out[c].reserve(rowCount_ - std::min(row_, rowCount_));
        for (size_t r = row_; r < rowCount_; ++r) out[c].push_back(values_[r * columns_.size() + c]);
    }
    return out;
}

std::vector<std::vector<Value>> Recordset::takeRows() {
    std::vector<std::vector<Value>> out(columns_.size());
    if (open_) {
        const size_t from = std::min(row_, rowCount_);
        for (size_t c = 0; c < columns_.size(); ++c) {
            out[c].reserve(rowCount_ - from);
            for (size_t r = from; r < rowCount_; ++r)
                out[c].push_back(std::move(values_[r * columns_.size() + c]));
        }
    }
    close();
    return out;
}

std::vector<Value> Recordset::takeValues() {
    std::vector<Value> out;
    if (open_) {
        const size_t from = std::min(row_, rowCount_) * columns_.size();
        out = std::move(values_);
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(from));
    }
    close();
    return out;
}

}  // namespace db
