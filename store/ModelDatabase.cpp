#include "store/ModelDatabase.h"

#include "platform/Text.h"
#include "store/ForeignTables.h"
#include "store/Globals.h"
#include "store/SchemaMigration.h"
#include "store/TableDescriptions.h"
#include "store/TableStatements.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace ModelDatabase {

namespace {

const char* const kLogSuffixes[] = {"-wal", "-shm"};

// The write-ahead and shared-memory files that did not exist before this opening, so that
// a refused opening leaves none of its own behind.
std::vector<std::filesystem::path> newLogFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const char* suffix : kLogSuffixes) {
        std::filesystem::path log = file;
        log += suffix;
        if (!std::filesystem::exists(log, ec)) files.push_back(log);
    }
    return files;
}

std::vector<std::string> columnsOf(db::Connection& connection, const std::string& table) {
    db::Recordset rs;
    rs.setActiveConnection(&connection);
    rs.setSource("SELECT name FROM pragma_table_info(" + db::SqlText(table) + ")");
    std::vector<std::string> columns;
    if (!rs.open()) return columns;
    for (; !rs.eof(); rs.moveNext()) columns.push_back(rs.field("name").toString());
    return columns;
}

// Column names compare as SQLite compares them: ignoring the case of ASCII letters.
bool hasColumn(const std::vector<std::string>& columns, std::string_view name) {
    for (const std::string& column : columns)
        if (text::Lower(column) == text::Lower(std::string(name))) return true;
    return false;
}

const char* const kCannotBeWritten =
    "it cannot be written (the file is read-only or you have no permission to change it)";

bool refusedAsReadOnly() {
    return (sqlite3_extended_errcode(gConnection.handle()) & 0xff) == SQLITE_READONLY;
}

// Two programs started at once may switch the file together; SQLite turns one away at once,
// without waiting as it does for a lock. That one waits a moment as long as for a lock and
// tries again, and finds the file switched by the other or switches it itself.
bool switchToWriteAheadLog() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        if (gConnection.useWriteAheadLog()) return true;
        if ((sqlite3_extended_errcode(gConnection.handle()) & 0xff) != SQLITE_BUSY ||
            std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A program started at the same moment creates the file before it makes the tables, so a
// file without any table yet is given a moment to receive them before it is judged (only
// read, never written: a file that stays empty is refused as it is).
void awaitTablesOfAFileBeingMade() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        db::Recordset tables;
        tables.setActiveConnection(&gConnection);
        tables.setSource("SELECT Count(*) AS N FROM sqlite_master");
        const bool read = tables.open();
        const bool busy =
            !read && (sqlite3_extended_errcode(gConnection.handle()) & 0xff) == SQLITE_BUSY;
        const bool empty = read && tables.field("N").toInt() == 0;
        tables.close();
        if ((!empty && !busy) || std::chrono::steady_clock::now() >= giveUp) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// What makes an existing file unusable, or "" when it can be used. Only reads: a file that
// is refused is left as it was.
std::string problemOfExistingFile() {
    if (gConnection.isReadOnly()) return kCannotBeWritten;
    // The database file may be writable while its log files, left by another user's
    // program, are not: taking the write lock, and giving it back at once, tells.
    if (!gConnection.execute("BEGIN IMMEDIATE")) {
        if (refusedAsReadOnly()) return kCannotBeWritten;
    } else if (!gConnection.execute("ROLLBACK")) {
        return "the file is damaged (" + gConnection.lastError() + ")";
    }
    db::Recordset check;
    check.setActiveConnection(&gConnection);
    check.setSource("PRAGMA quick_check(1)");
    if (!check.open()) {
        if (refusedAsReadOnly()) return kCannotBeWritten;
        return "the file is damaged (" + gConnection.lastError() + ")";
    }
    const std::string verdict = check.field("quick_check").toString();
    if (verdict != "ok") return "the file is damaged (" + verdict + ")";
    check.close();
    // A newer program may hold its tables otherwise: its file is refused as such first.
    if (std::string problem = SchemaMigration::ProblemOfVersion(gConnection); !problem.empty())
        return problem;
    // The columns of later versions are added when the file is brought up to this one.
    const int version = SchemaMigration::VersionOf(gConnection).value_or(0);

    // A look-up the database refuses (another program holding the file) is no missing table.
    const auto unread = [] { return "it could not be read (" + gConnection.lastError() + ")"; };
    for (const TableDescriptions::Table& description : TableDescriptions::Tables()) {
        const std::string table(description.name);
        if (!gConnection.tableExists(table)) {
            if (!gConnection.lastError().empty()) return unread();
            if (std::string view = ForeignTables::ViewInPlaceOf(gConnection, table);
                !view.empty())
                return view;
            return "the table " + table + " is missing";
        }
        const std::vector<std::string> present = columnsOf(gConnection, table);
        if (!gConnection.lastError().empty()) return unread();
        for (const TableDescriptions::Column& column : description.columns) {
            if (column.addedInVersion <= version && !hasColumn(present, column.name))
                return "the column " + std::string(column.name) + " of the table " + table +
                       " is missing";
        }
        // Made elsewhere: what our statements would trip over once they write.
        if (std::string problem = ForeignTables::ProblemOf(gConnection, table); !problem.empty())
            return problem;
    }
    return "";
}

}  // namespace

const std::string& SchemaSql() {
    static const std::string schema = SchemaMigration::NewFileScript();
    return schema;
}

const std::string& SchemaColumnList(const std::string& table) {
    static const auto lists = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const TableDescriptions::Table& description : TableDescriptions::Tables())
            out.emplace_back(description.name, TableStatements::ColumnList(description));
        return out;
    }();
    for (const auto& [name, list] : lists)
        if (name == table) return list;
    static const std::string every = "*";
    return every;
}

std::string OpenModelDatabase(SystemSession& session, const std::string& folder) {
    const std::filesystem::path file = std::filesystem::path(folder) / kDatabaseFileName;
    const std::string path = file.string();
    gRecordset.close();
    gConnection.close();
    session.file = path;
    gConnection.setConnectionString(session.file);

    std::error_code ec;
    // A link to a file that is not there (a drive not mounted) is reported, never replaced
    // by a new database at its target, nor removed.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::is_symlink(status) && !std::filesystem::exists(file, ec)) {
        return "The model database " + path + " cannot be used: it is a symbolic link to " +
               std::filesystem::read_symlink(file, ec).string() + ", which does not exist.";
    }
    const bool existed = std::filesystem::exists(status);
    bool madeByAnother = false;  // by a program started at the same moment
    const std::vector<std::filesystem::path> ownLogFiles = newLogFiles(file);
    const auto refuse = [&](const std::string& opening, const std::string& why) {
        gConnection.close();
        if (!madeByAnother) {
            for (const auto& log : ownLogFiles) std::filesystem::remove(log, ec);
            if (!existed) std::filesystem::remove(file, ec);
        }
        return "The model database " + path + opening + why + ".";
    };
    if (!gConnection.open(!existed)) return refuse(" cannot be used: ", gConnection.lastError());

    if (!existed) {
        // A fresh machine has no database yet: create the five tables in one go. Another
        // program started at the same moment may be making them too: the write lock is
        // taken before looking, and a database it made is its, to be opened, not removed.
        if (!switchToWriteAheadLog() || !gConnection.execute("BEGIN IMMEDIATE"))
            return refuse(" cannot be created: ", gConnection.lastError());
        madeByAnother = gConnection.tableExists(std::string(TableDescriptions::Tables()[0].name));
        if (!madeByAnother && !gConnection.lastError().empty()) {
            const std::string why = gConnection.lastError();
            gConnection.execute("ROLLBACK");
            return refuse(" cannot be created: ", why);
        }
        if (madeByAnother) {
            if (!gConnection.execute("ROLLBACK"))
                return refuse(" cannot be used: ", gConnection.lastError());
        } else {
            if (!gConnection.executeScript(SchemaSql()) || !gConnection.execute("COMMIT")) {
                const std::string why = gConnection.lastError();
                if (!sqlite3_get_autocommit(gConnection.handle())) gConnection.execute("ROLLBACK");
                return refuse(" cannot be created: ", why);
            }
            return "";
        }
    }
    awaitTablesOfAFileBeingMade();
    if (const std::string problem = problemOfExistingFile(); !problem.empty())
        return refuse(" cannot be used: ", problem);
    if (!switchToWriteAheadLog()) return refuse(" cannot be used: ", gConnection.lastError());
    if (const std::string problem = SchemaMigration::BringUpToCurrentVersion(gConnection);
        !problem.empty())
        return refuse(" cannot be used: ", problem);
    // The checks (and the indexes made for an older file) read every page of the file. Left
    // in the cache they would cost every later commit that splits a page, as SQLite then
    // walks the whole cache: an action would cost more the more the file holds elsewhere.
    sqlite3_db_release_memory(gConnection.handle());
    return "";
}

void CloseModelDatabase() {
    gRecordset.close();
    gConnection.close();
}

}  // namespace ModelDatabase
