// A commit that fails must end its transaction: otherwise every later change runs inside
// it and is lost when the connection closes.
#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Reads every Name in table t, ordered by ID, through a Recordset on the given connection. A
// refused open is recorded as a test failure with the connection's error, and the loop still runs.
std::vector<std::string> names(db::Connection& conn) {
    db::Recordset rs;
    rs.setActiveConnection(&conn);
    rs.setSource("SELECT Name FROM t ORDER BY ID");
    EXPECT_TRUE(rs.open()) << conn.lastError();
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field("Name").toString());
    return out;
}

class FailedCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name go into the file name, so concurrent runs and the two
        // tests never share a database.
        path_ = (std::filesystem::temp_directory_path() /
                 ("tq_commit_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                    .string();
        // Clears files left by an earlier run, including the WAL, shared-memory and journal files,
        // so CREATE TABLE starts on an empty database.
        removeFiles();
        conn.setConnectionString(path_);
        ASSERT_TRUE(conn.open()) << conn.lastError();
        ASSERT_TRUE(conn.executeScript("CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT);"));
    }
    void TearDown() override {
        conn.close();
        removeFiles();
    }
    void removeFiles() {
        for (const char* ext : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(path_ + ext);
    }
    void reopen() {
        // Closing discards any transaction still open, so the names read after reopening are only
        // what was really committed.
        conn.close();
        ASSERT_TRUE(conn.open(false)) << conn.lastError();
    }
    std::string path_;
    db::Connection conn;
};

// A lock another program holds past the busy timeout: the commit cannot finish.
TEST_F(FailedCommitTest, ACommitRefusedByALockEndsTheTransaction) {
    // In rollback-journal mode a reader's lock blocks the writer's commit (not its writes).
    ASSERT_TRUE(conn.execute("PRAGMA journal_mode=DELETE"));
    // A 10 ms busy timeout makes the blocked commit give up almost at once instead of waiting.
    sqlite3_busy_timeout(conn.handle(), 10);
    db::Connection reader;
    reader.setConnectionString(path_);
    ASSERT_TRUE(reader.open(false));
    ASSERT_TRUE(reader.execute("PRAGMA journal_mode=DELETE"));

    ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('before')"));
    // The reader's open transaction and the read just after it hold a shared lock until
    // reader.commit below.
    ASSERT_TRUE(reader.beginTransaction());
    EXPECT_EQ(names(reader), std::vector<std::string>{"before"});  // holds its read lock
    {
        db::Transaction change(conn);
        ASSERT_TRUE(change.active());
        // The insert itself succeeds because writing is not blocked by the reader; only the commit
        // needs the lock the reader denies.
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('refused')"));
        EXPECT_FALSE(change.commit());
        EXPECT_FALSE(conn.lastError().empty());
    }
    // transactionDepth is the Connection's own count, and sqlite3_get_autocommit confirms that
    // SQLite itself has also left the transaction.
    EXPECT_EQ(conn.transactionDepth(), 0);
    EXPECT_NE(sqlite3_get_autocommit(conn.handle()), 0) << "still inside a transaction";
    ASSERT_TRUE(reader.commit());
    reader.close();

    // Later changes are stored as they happen.
    ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('after')"));
    {
        db::Transaction change(conn);
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('after, in a transaction')"));
        EXPECT_TRUE(change.commit()) << conn.lastError();
    }
    reopen();
    // 'refused' is absent: its transaction ended without being stored, and 'after' was not
    // swallowed by it.
    EXPECT_EQ(names(conn), (std::vector<std::string>{"before", "after", "after, in a transaction"}));
}

// A nested transaction whose outermost commit fails leaves nothing of either level.
TEST_F(FailedCommitTest, AFailedOutermostCommitUndoesTheNestedWorkToo) {
    bool failCommits = true;
    // While failCommits is true, the hook's non-zero return turns every COMMIT into a rollback.
    // The lambda captures nothing, so it converts to the plain function pointer SQLite takes.
    sqlite3_commit_hook(
        conn.handle(), [](void* fail) { return *static_cast<bool*>(fail) ? 1 : 0; },
        &failCommits);
    {
        db::Transaction outer(conn);
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('outer')"));
        {
            db::Transaction inner(conn);
            ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('inner')"));
            // The inner commit is expected to succeed even though the hook refuses commits, so
            // only the outermost level reaches SQLite's COMMIT.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(conn.transactionDepth(), 0);
    // The hook stays installed; clearing the flag it reads lets the next commit through.
    failCommits = false;
    {
        db::Transaction again(conn);
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('again')"));
        EXPECT_TRUE(again.commit()) << conn.lastError();
    }
    EXPECT_EQ(conn.transactionDepth(), 0);
    reopen();
    // Neither 'outer' nor 'inner' survives: the refused outermost commit undid both levels.
    EXPECT_EQ(names(conn), std::vector<std::string>{"again"});
}

}  // namespace
