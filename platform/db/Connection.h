#pragma once
// A small connection and result-set layer over SQLite: one Connection, and Recordsets
// that run one statement each with a static (fully read) cursor.
#include "platform/db/Value.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Either a plain file path or "...;Dbq=<path>;..." (the part after Dbq= up to ';').
    void setConnectionString(const std::string& text) { connectionString_ = text; }
    const std::string& connectionString() const { return connectionString_; }
    std::string databasePath() const;

    // Opens the file named by the connection string; false (with lastError) when it cannot
    // be opened or is no database. Opening an open connection does nothing and answers true.
    // When `createIfMissing` is false a missing file is an error. Opening writes nothing.
    bool open(bool createIfMissing = true);
    // Switches the open file to the write-ahead log, so that every change is durable as it
    // happens. It writes the file: a caller checks first that the file is its own.
    bool useWriteAheadLog();
    // Checkpoints the write-ahead log and closes; closing a closed connection does nothing.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // True when the open file can only be read (SQLite opens such a file read-only).
    bool isReadOnly() const;

    // Runs one statement that returns no rows. False on failure (see lastError).
    bool execute(const std::string& sql);
    // Runs a script of several statements (schema files).
    bool executeScript(const std::string& sql);

    // Identifier of the row added by the last successful insert; -1 after a failed one.
    int64_t lastInsertId() const { return lastInsertId_; }
    // Error text of the last failed statement; empty after a success.
    const std::string& lastError() const { return lastError_; }
    // Rows changed by the last successful insert, update or delete.
    int changes() const { return changes_; }

    // How the outermost transaction begins. Deferred: at once, and the file's write lock is
    // taken at its first write. WriteLockFirst: at its first statement, which first takes
    // the write lock, so that nothing it reads can change before it writes; a transaction
    // that runs no statement locks nothing. When another program holds the lock past the
    // busy timeout it begins deferred: it can still read, and the database refuses a write
    // after a read that another program's commit has made stale.
    enum class Begin { Deferred, WriteLockFirst };

    // Nesting transactions (savepoints). Every begin is ended by exactly one commit or
    // rollback; a rollback undoes the work since its own begin only. A commit that fails
    // undoes its level's work; when the outermost one fails, the whole transaction is undone
    // and the connection is back outside every transaction.
    bool beginTransaction(Begin how = Begin::Deferred);
    [[nodiscard]] bool commit();
    bool rollback();
    int transactionDepth() const { return depth_; }

    // True when another connection has committed a change to the file since it was opened
    // or since acceptOthersChanges(); false also when that cannot be read.
    bool othersChangedFile();
    // What another connection committed up to the last othersChangedFile() is taken in.
    void acceptOthersChanges() { acceptedDataVersion_ = seenDataVersion_; }

    bool tableExists(const std::string& table);
    sqlite3* handle() const { return db_; }

private:
    friend class Recordset;
    void noteError(const std::string& text);
    void noteSuccess(bool wasInsert);
    void forgetEndedTransaction();
    // Begins the outermost transaction that waits for its first statement; false (noted) when
    // it cannot begin, the connection then being outside every transaction.
    bool beginWaitingTransaction();
    // The file's change counter (PRAGMA data_version); -1 when it cannot be read.
    int64_t dataVersion();
    // A statement prepared once and kept for reuse, by its text: parsing costs more than
    // running a small look-up. Null when it cannot be prepared (the error noted, `empty`
    // false) or when the text holds no statement (`empty` true).
    sqlite3_stmt* keptStatement(const std::string& sql, bool& empty);
    void finalizeKeptStatements();

    // The kept statements, the most recently used first; the least recently used one is
    // finalized when more than kMostKeptStatements are kept, as texts that hold values
    // (an identifier, a name) seldom come again.
    static constexpr size_t kMostKeptStatements = 512;
    struct KeptStatement {
        std::string sql;
        sqlite3_stmt* statement = nullptr;
    };
    std::string connectionString_;
    std::list<KeptStatement> keptByUse_;
    std::unordered_map<std::string, std::list<KeptStatement>::iterator> kept_;
    sqlite3* db_ = nullptr;
    int64_t lastInsertId_ = -1;
    std::string lastError_;
    int changes_ = 0;
    int depth_ = 0;
    bool beginWaiting_ = false;    // the outermost transaction begins at the next statement
    bool outermostIsBegin_ = false;  // ... and is ended by COMMIT or ROLLBACK, not RELEASE
    int64_t acceptedDataVersion_ = -1;
    int64_t seenDataVersion_ = -1;
};

// Commits on commit(), rolls back when destroyed uncommitted.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    [[nodiscard]] bool commit();
    bool active() const { return active_; }

private:
    Connection& conn_;
    bool active_ = false;
};

class Recordset {
public:
    void close();
    bool isOpen() const { return open_; }

    void setActiveConnection(Connection* c) { conn_ = c; }
    Connection* activeConnection() const { return conn_; }
    void setSource(const std::string& sql) { source_ = sql; }
    const std::string& source() const { return source_; }
    // Values bound to the source's "?" placeholders in order. Statements are prepared once
    // per connection and reused by their text, so the text should repeat, not the values.
    void setParameters(std::vector<Value> values) { parameters_ = std::move(values); }
    // Room made before reading for about this many rows (0: none), so that a large read
    // fills one block instead of being copied into ever larger ones: every new page of
    // memory costs more than reading the rows it holds, and room never written costs none.
    void setExpectedRows(size_t rows) { expectedRows_ = rows; }

    // Runs the source statement on the active connection and reads every row. A statement
    // that returns no rows (insert, update, delete) leaves an open, empty result. False on
    // failure, with the connection's lastError set.
    bool open();

    bool eof() const { return !open_ || row_ >= rowCount_; }
    // A field of the current row by column name or alias, case-insensitive; the empty
    // value at end of file or for an unknown name (hasField tells the two apart).
    Value field(std::string_view name) const;
    bool hasField(std::string_view name) const;
    // The remaining rows from the current one, indexed [column][row].
    std::vector<std::vector<Value>> getRows() const;
    // The same, moved out: the result is left closed.
    std::vector<std::vector<Value>> takeRows();
    // The remaining rows moved out row after row, [row * columns + column], as they were
    // read: the result is left closed.
    std::vector<Value> takeValues();
    size_t recordCount() const { return rowCount_; }
    void moveFirst() { row_ = 0; }
    void moveNext() { if (row_ < rowCount_) ++row_; }
    const std::vector<std::string>& columnNames() const { return columns_; }

private:
    int columnIndex(std::string_view name) const;
    bool readRows(sqlite3_stmt* st);

    Connection* conn_ = nullptr;
    std::string source_;
    std::vector<Value> parameters_;
    bool open_ = false;
    std::vector<std::string> columns_;
    // Row after row in one block: no allocation per row.
    std::vector<Value> values_;
    size_t expectedRows_ = 0;
    size_t rowCount_ = 0;
    size_t row_ = 0;
};

}  // namespace db
