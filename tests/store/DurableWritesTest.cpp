// What the store keeps when writes fail: a failed commit takes only its own change with it,
// and an identifier that does not fit a RowId is a failed insert.
#include "store/ModelDatabase.h"
#include "store/StatementChannel.h"
#include "tests/store/StoreTest.h"

#include <sqlite3.h>

#include <limits>

namespace {

// Builds an insert of one top-level shape, with ParentID -1, in System1. SqlText supplies the name
// as an SQL literal.
std::string insertSql(const std::string& name) {
    return "INSERT INTO tblShape (Name, Type, ParentID, SD, Project) VALUES (" +
           db::SqlText(name) + ", 1, -1, '0', 'System1')";
}

// The first element of the query result is read as the list of names in ID order. An empty result
// gives an empty list.
std::vector<std::string> storedNames() {
    const auto rows = queryRows("SELECT Name FROM tblShape ORDER BY ID");
    std::vector<std::string> out;
    if (!rows.empty())
        for (const db::Value& v : rows[0]) out.push_back(v.toString());
    return out;
}

}  // namespace

TEST_F(StoreTest, AFailedCommitLosesOnlyItsOwnChange) {
    ASSERT_NE(StatementChannel::ExecuteInsert(insertSql("Before")), kNoRow);

    // The disk refuses every commit for a while.
    bool failCommits = true;
    // While the flag is true the hook returns nonzero, and SQLite then turns each commit into a
    // rollback. The flag is read through a pointer, so clearing it later lets commits through
    // again.
    sqlite3_commit_hook(
        gConnection.handle(), [](void* fail) { return *static_cast<bool*>(fail) ? 1 : 0; },
        &failCommits);
    {
        PromptScript script;
        script.expectMessage("did not accept the change");
        {
            db::Transaction zoom(gConnection);
            ASSERT_NE(StatementChannel::ExecuteInsert(insertSql("Lost in a transaction")), kNoRow);
            // The insert inside the transaction reports success, but commit returns false and that
            // row never reaches the disk.
            EXPECT_FALSE(zoom.commit());
        }
        // Outside a transaction the insert commits on its own, so the refused commit makes the
        // insert itself return kNoRow.
        EXPECT_EQ(StatementChannel::ExecuteInsert(insertSql("Lost alone")), kNoRow);
        // The two failures together raise exactly one message.
        EXPECT_EQ(script.messages.size(), 1u);
    }
    // No transaction stays open after the refused commits.
    EXPECT_EQ(gConnection.transactionDepth(), 0);

    failCommits = false;
    EXPECT_NE(StatementChannel::ExecuteInsert(insertSql("After")), kNoRow);
    {
        db::Transaction zoom(gConnection);
        EXPECT_NE(StatementChannel::ExecuteInsert(insertSql("After, in a transaction")), kNoRow);
        EXPECT_TRUE(zoom.commit()) << gConnection.lastError();
    }

    // Closing and reopening reads back only what was committed, so both lost rows are missing from
    // the names.
    ModelDatabase::CloseModelDatabase();
    ASSERT_EQ(ModelDatabase::OpenModelDatabase(TheSession(), database.folder()), "");
    EXPECT_EQ(storedNames(),
              (std::vector<std::string>{"Before", "After", "After, in a transaction"}));
}

TEST_F(StoreTest, AnIdentifierPastTheRowIdRangeIsAFailedInsert) {
    ASSERT_NE(StatementChannel::ExecuteInsert(insertSql("Car")), kNoRow);
    // Setting the table's autoincrement counter to the largest RowId makes the next identifier one
    // past what a RowId can hold.
    const int64_t last = std::numeric_limits<RowId>::max();
    ASSERT_TRUE(gConnection.execute("UPDATE sqlite_sequence SET seq = " + std::to_string(last) +
                                    " WHERE name = 'tblShape'"));
    {
        PromptScript script;
        script.expectMessage("identifier");
        // The insert reports kNoRow along with a message about the identifier, and the row is not
        // kept.
        EXPECT_EQ(StatementChannel::ExecuteInsert(insertSql("Too far")), kNoRow);
        EXPECT_EQ(script.messages.size(), 1u);
    }
    EXPECT_EQ(storedNames(), std::vector<std::string>{"Car"});
    EXPECT_EQ(gConnection.transactionDepth(), 0);
}
