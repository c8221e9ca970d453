/*
 * Tests the SQLite-backed db::Connection, Recordset, Transaction and Value. Each DbTest case opens
 * a new file in the temp directory, creates table t and removes the file with its -wal and -shm
 * files afterwards. The cases cover insert ids, reading fields by name and rows by column, room
 * reserved for rows, nested savepoints, write-lock-first transactions watched from a second
 * connection, number formatting and quoting under a comma locale, texts of many lengths, and bound
 * statements run again with new values.
 */
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and separate cases from sharing a
        // file; the remove below clears one left by an earlier run.
        path_ = std::filesystem::temp_directory_path() /
                ("tq_db_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(path_);
        // The test at 517 shows that databasePath pulls the file path out of this form and also
        // takes a bare path as it is.
        conn.setConnectionString("Driver={x};Dbq=" + path_.string() + ";Uid=sa;Pwd=");
        ASSERT_TRUE(conn.open()) << conn.lastError();
        ASSERT_TRUE(conn.executeScript(
            "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, X REAL, Flag BOOLEAN);"));
    }
    void TearDown() override {
        conn.close();
        // The -wal and -shm files appear once write-ahead logging is on (624), so they are removed
        // with the database.
        for (auto ext : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + ext);
    }
    std::filesystem::path path_;
    db::Connection conn;
};

TEST_F(DbTest, ConnectionStringNamesTheFile) {
    EXPECT_EQ(conn.databasePath(), path_.string());
    db::Connection plain;
    plain.setConnectionString("/tmp/a.db");
    EXPECT_EQ(plain.databasePath(), "/tmp/a.db");
}

TEST_F(DbTest, InsertIdComesFromTheInsertAndFailedInsertAnswersMinusOne) {
    ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES (" + db::SqlText("O'Brien's Car") + ")"));
    EXPECT_EQ(conn.lastInsertId(), 1);
    ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('b')"));
    EXPECT_EQ(conn.lastInsertId(), 2);
    EXPECT_FALSE(conn.execute("INSERT INTO nosuch (Name) VALUES ('c')"));
    // A failed insert resets the id to -1 instead of leaving the 2 from the last success.
    EXPECT_EQ(conn.lastInsertId(), -1);
    EXPECT_NE(conn.lastError().find("nosuch"), std::string::npos);
    // Ids are never reused, even after the newest row is deleted.
    ASSERT_TRUE(conn.execute("DELETE FROM t WHERE ID = 2"));
    ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('d')"));
    // AUTOINCREMENT remembers the highest id ever used, so after row 2 is deleted the next row
    // gets 3, not 2.
    EXPECT_EQ(conn.lastInsertId(), 3);
}

TEST_F(DbTest, RecordsetReadsFieldsByNameAndRowsByColumn) {
    // SqlBool(-1) writes TRUE; read back, the column has kind Boolean, toInt gives -1 and toString
    // gives "True".
    conn.execute("INSERT INTO t (Name, X, Flag) VALUES ('a', 1.5, " + db::SqlBool(int64_t{-1}) + ")");
    conn.execute("INSERT INTO t (Name, X, Flag) VALUES ('b', 2, FALSE)");
    db::Recordset rs;
    rs.setActiveConnection(&conn);
    rs.setSource("SELECT Max(ID) AS MaxID, Count(ID) AS n FROM t");
    ASSERT_TRUE(rs.open());
    // Field names match regardless of case: "maxid" finds MaxID and "N" finds n; an unknown name
    // gives a null Value, not a failure.
    EXPECT_EQ(rs.field("maxid").toInt(), 2);
    EXPECT_EQ(rs.field("N").toInt(), 2);
    EXPECT_TRUE(rs.field("nothing").isNull());

    rs.setSource("SELECT * FROM t ORDER BY ID");
    ASSERT_TRUE(rs.open());
    EXPECT_EQ(rs.recordCount(), 2u);
    // getRows is column-major, rows[column][row]: four columns ID, Name, X, Flag give four
    // vectors, so rows[1][0] is the Name of the first row.
    auto rows = rs.getRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][0].toString(), "a");
    EXPECT_EQ(rows[2][0].toString(), "1.5");
    EXPECT_EQ(rows[3][0].kind(), db::Value::Kind::Boolean);
    EXPECT_EQ(rows[3][0].toInt(), -1);
    EXPECT_EQ(rows[3][0].toString(), "True");
    EXPECT_EQ(rows[3][1].toString(), "False");
    rs.moveNext();
    EXPECT_EQ(rs.field("Name").toString(), "b");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.moveFirst();
    EXPECT_EQ(rs.field("name").toString(), "a");

    rs.setSource("SELECT ID FROM t WHERE ID = 99");
    ASSERT_TRUE(rs.open());
    EXPECT_TRUE(rs.eof());
    // An empty result still yields one vector per column, each of size zero.
    EXPECT_EQ(rs.getRows().at(0).size(), 0u);
}

// Room made for the rows expected: the rows read are the same whether fewer, as many or more
// come than expected, and as many as expected are written into one block, never copied into
// a larger one as they come.
TEST_F(DbTest, RowsComeAlikeWhateverRoomWasMadeForThem) {
    constexpr size_t kRows = 300;
    for (size_t i = 0; i < kRows; ++i)
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name, X) VALUES ('name " + std::to_string(i) +
                                 " of a longer text', " + std::to_string(i) + ")"));
    const std::string sql = "SELECT ID, Name, X FROM t ORDER BY ID";
    db::Recordset plain;
    plain.setActiveConnection(&conn);
    plain.setSource(sql);
    ASSERT_TRUE(plain.open());
    const std::vector<db::Value> expected = plain.takeValues();
    ASSERT_EQ(expected.size(), 3 * kRows);
    // Rooms 0, 1 and 299 are below the 300 rows, 300 matches and 3000 exceeds; every read must
    // equal the plain one.
    for (const size_t room : {size_t{0}, size_t{1}, kRows - 1, kRows, 10 * kRows}) {
        db::Recordset rs;
        rs.setActiveConnection(&conn);
        rs.setSource(sql);
        rs.setExpectedRows(room);
        ASSERT_TRUE(rs.open()) << room;
        EXPECT_EQ(rs.recordCount(), kRows) << room;
        const std::vector<db::Value> values = rs.takeValues();
        EXPECT_EQ(values, expected) << room;
        if (room >= kRows) {
            // Capacity exactly 3 * room shows the block reserved up front was never regrown, e.g.
            // room 3000 gives 9000; below 300 growth is allowed, so capacity is not checked.
            EXPECT_EQ(values.capacity(), 3 * room) << room;
        }
    }
}

TEST_F(DbTest, SavepointsNest) {
    ASSERT_TRUE(conn.beginTransaction());
    conn.execute("INSERT INTO t (Name) VALUES ('outer')");
    {
        // Opened at depth 1, this Transaction is a savepoint; destroyed uncommitted, it undoes
        // only 'inner', so the commit at 610 keeps just 'outer'.
        db::Transaction inner(conn);
        conn.execute("INSERT INTO t (Name) VALUES ('inner')");
    }  // rolled back
    ASSERT_TRUE(conn.commit());
    db::Recordset rs;
    rs.setActiveConnection(&conn);
    rs.setSource("SELECT Name FROM t");
    ASSERT_TRUE(rs.open());
    ASSERT_EQ(rs.recordCount(), 1u);
    EXPECT_EQ(rs.field("Name").toString(), "outer");
    EXPECT_EQ(conn.transactionDepth(), 0);
}

// A transaction that takes the write lock first holds nothing until its first statement,
// then keeps another connection from writing until it ends; committed or rolled back, with
// savepoints inside it, it ends as any other. The other's commits are told apart from its own.
TEST_F(DbTest, AWriteLockFirstTransactionLocksFromItsFirstStatement) {
    ASSERT_TRUE(conn.useWriteAheadLog());
    db::Connection other;
    other.setConnectionString(path_.string());
    // open(false) is the form that fails on a missing file (688), so other only attaches to the
    // file conn created.
    ASSERT_TRUE(other.open(false)) << other.lastError();
    auto otherCanWrite = [&] {
        const bool wrote = other.execute("INSERT INTO t (Name) VALUES ('other')");
        if (!wrote) {
            EXPECT_NE(other.lastError().find("another program is changing this file"), std::string::npos);
        }
        return wrote;
    };
    auto names = [&] {
        db::Recordset rs;
        rs.setActiveConnection(&conn);
        rs.setSource("SELECT group_concat(Name) AS Names FROM t");
        return rs.open() ? rs.field("Names").toString() : std::string("?");
    };
    // A zero busy timeout makes a blocked insert fail at once with the lock message instead of
    // waiting, which is what otherCanWrite observes.
    sqlite3_busy_timeout(other.handle(), 0);
    EXPECT_FALSE(conn.othersChangedFile());

    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        // WriteLockFirst begins without a lock: other can still insert at 648.
        ASSERT_TRUE(conn.beginTransaction(db::Connection::Begin::WriteLockFirst));
        EXPECT_EQ(conn.transactionDepth(), 1);
        EXPECT_TRUE(otherCanWrite()) << "no statement yet, no lock";
        // Other's insert at 648 counts as someone else's change until acceptOthersChanges is
        // called.
        EXPECT_TRUE(conn.othersChangedFile());
        conn.acceptOthersChanges();
        EXPECT_FALSE(otherCanWrite()) << "the first statement took the lock";
        {
            // Committing the inner Transaction releases its savepoint; its row then lives or dies
            // with the outer transaction.
            db::Transaction inner(conn);
            ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('inner')"));
            ASSERT_TRUE(inner.commit());
        }
        ASSERT_TRUE(conn.execute("INSERT INTO t (Name) VALUES ('outer')"));
        if (commit) {
            ASSERT_TRUE(conn.commit());
        } else {
            ASSERT_TRUE(conn.rollback());
        }
        EXPECT_EQ(conn.transactionDepth(), 0);
        // The lock ends with the transaction, whether committed or rolled back.
        EXPECT_TRUE(otherCanWrite()) << "the lock went with the transaction";
        EXPECT_TRUE(conn.othersChangedFile());
        conn.acceptOthersChanges();
    }
    // Traced: pass one adds other, inner, outer (committed), other; pass two adds other, then
    // inner and outer are rolled back, then other; hence other,inner,outer,other,other,other.
    EXPECT_EQ(names(), "other,inner,outer,other,other,other");
    // conn's own commits in the loop are not reported as changes by others.
    EXPECT_FALSE(conn.othersChangedFile()) << "its own commits are no others' changes";

    // One that runs no statement ends without touching the file.
    ASSERT_TRUE(conn.beginTransaction(db::Connection::Begin::WriteLockFirst));
    // A write-lock-first transaction with no statement commits and rolls back successfully and
    // leaves depth 0.
    EXPECT_TRUE(conn.commit());
    ASSERT_TRUE(conn.beginTransaction(db::Connection::Begin::WriteLockFirst));
    EXPECT_TRUE(conn.rollback());
    EXPECT_EQ(conn.transactionDepth(), 0);
    other.close();
}

TEST(DbOpen, NotADatabaseAndMissingFileFail) {
    auto p = std::filesystem::temp_directory_path() / ("tq_bad_" + std::to_string(::getpid()) + ".db");
    { std::ofstream(p) << "this is not a database file, just some text that is long enough......"; }
    db::Connection c;
    c.setConnectionString(p.string());
    // A text file is refused on open and leaves an error message.
    EXPECT_FALSE(c.open());
    EXPECT_FALSE(c.lastError().empty());
    std::filesystem::remove(p);
    // With the file deleted, open(false) fails and the connection stays closed.
    EXPECT_FALSE(c.open(false));
    EXPECT_FALSE(c.isOpen());
}

TEST(DbValue, RealsAndQuotesAreWrittenSafely) {
    // If the locale is not installed, setlocale fails and the cases run in the C locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale, where available
    struct Case { double v; const char* text; };
    // 0.1 + 0.2 must print as "0.3" and 1e20 in full digits, no exponent; the round trip at 701
    // checks the text survives parse and format, not the exact double.
    for (const Case& c : {Case{1.5, "1.5"}, Case{-0.25, "-0.25"}, Case{0, "0"}, Case{13, "13"},
                          Case{0.1 + 0.2, "0.3"}, Case{123456789012.5, "123456789012.5"},
                          Case{1e20, "100000000000000000000"}}) {
        EXPECT_EQ(db::formatReal(c.v), c.text) << c.v;
        double back = 0;
        ASSERT_TRUE(db::parseNumber(db::formatReal(c.v), back));
        EXPECT_EQ(db::formatReal(back), c.text);
    }
    // Restores the C locale so later tests are not run under a comma decimal.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(db::SqlText("O'Brien's"), "'O''Brien''s'");
    EXPECT_EQ(db::SqlBool(int64_t{-1}), "TRUE");
    EXPECT_EQ(db::SqlBool(int64_t{0}), "FALSE");
    EXPECT_EQ(db::Value("True").toInt(), -1);
    // Text converts by rounding: "2.6" gives 3, and "True" gives -1.
    EXPECT_EQ(db::Value("2.6").toInt(), 3);
    EXPECT_EQ(db::Value().toString(), "");
}

// Texts short enough to sit in the value and longer ones, each copied, moved, assigned
// over another text and read back through a table unchanged.
TEST_F(DbTest, TextsOfEveryLengthSurviveCopiesMovesAndTheTable) {
    // The length constructor keeps the bytes after the embedded NUL, so the value is five bytes
    // long.
    const std::string withNul("ab\0cd", 5);
    for (const std::string& text : {std::string(), std::string("TRUE"), std::string("1234567"),
                                    std::string("12345678"), std::string("O'Brien's long name"),
                                    withNul, std::string(70000, 'x')}) {
        const db::Value value(text);
        db::Value copy = value;
        db::Value moved = std::move(copy);
        db::Value assigned("something longer than eight");
        // A long text is replaced first by copy assignment, then by move assignment from a
        // temporary.
        assigned = moved;
        assigned = db::Value(text);
        for (const db::Value& v : {value, moved, assigned}) {
            EXPECT_EQ(v.kind(), db::Value::Kind::Text);
            EXPECT_EQ(v.toString(), text);
            EXPECT_EQ(v, value);
        }
        db::Recordset rs;
        rs.setActiveConnection(&conn);
        rs.setSource("INSERT INTO t (Name) VALUES (?)");
        // The text is bound as a parameter, so its quotes and NUL go in without escaping.
        rs.setParameters({value});
        ASSERT_TRUE(rs.open()) << conn.lastError();
    }
    EXPECT_EQ(db::Value("TRUE").toInt(), -1);
    EXPECT_EQ(db::Value("12345678").toDouble(), 12345678.0);
    EXPECT_FALSE(db::Value("1234567") == db::Value("12345678"));
    // Equality compares kind as well as content: text "1" differs from integer 1.
    EXPECT_FALSE(db::Value("1") == db::Value(1));

    db::Recordset rs;
    rs.setActiveConnection(&conn);
    rs.setSource("SELECT Name FROM t ORDER BY ID");
    ASSERT_TRUE(rs.open());
    const auto rows = rs.takeRows();
    // rows[0] is the Name column holding the seven texts in insert order, so index 3 is "12345678"
    // and 6 the 70000-character text.
    ASSERT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(rows[0][3].toString(), "12345678");
    EXPECT_EQ(rows[0][4].toString(), "O'Brien's long name");
    EXPECT_EQ(rows[0][6].toString(), std::string(70000, 'x'));
}

}  // namespace

namespace {
// Runs sql with bound values, takes all rows column by column and expects takeRows to leave the
// recordset closed.
std::vector<std::vector<db::Value>> BoundQuery(db::Connection& conn, const std::string& sql,
                                               std::vector<db::Value> values) {
    db::Recordset rs;
    rs.setActiveConnection(&conn);
    rs.setSource(sql);
    rs.setParameters(std::move(values));
    EXPECT_TRUE(rs.open()) << conn.lastError();
    auto rows = rs.takeRows();
    EXPECT_FALSE(rs.isOpen());
    return rows;
}
}  // namespace

TEST_F(DbTest, BoundStatementsAreReusedWithNewValuesAndSeeLaterChanges) {
    conn.execute("INSERT INTO t (Name, X) VALUES ('a', 1)");
    conn.execute("INSERT INTO t (Name, X) VALUES ('it''s', 2)");
    const std::string byName = "SELECT ID, X FROM t WHERE Name = ? AND ID > ? ORDER BY ID";
    // The row inserted as 'it''s' stores it's, which the bound value matches with no escaping; it
    // has ID 2.
    auto rows = BoundQuery(conn, byName, {db::Value("it's"), db::Value(0)});
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    // The same text again, other values: nothing of the first run is left over.
    EXPECT_TRUE(BoundQuery(conn, byName, {db::Value("a"), db::Value(1)})[0].empty());
    rows = BoundQuery(conn, byName, {db::Value("a"), db::Value(0)});
    ASSERT_EQ(rows[0].size(), 1u);
    // rows[1] is the X column; the 'a' row holds 1.
    EXPECT_EQ(rows[1][0].toDouble(), 1.0);
    // A kept statement neither blocks writes nor misses them, nor a changed table.
    ASSERT_TRUE(conn.execute("INSERT INTO t (Name, X) VALUES ('a', 3)"));
    ASSERT_TRUE(conn.executeScript("ALTER TABLE t ADD COLUMN Extra TEXT"));
    // After the insert and ALTER TABLE the same query text finds both 'a' rows.
    EXPECT_EQ(BoundQuery(conn, byName, {db::Value("a"), db::Value(0)})[0].size(), 2u);
    // A failing bound statement reports its error; closing with kept statements works.
    db::Recordset bad;
    bad.setActiveConnection(&conn);
    bad.setSource("SELECT Nope FROM t WHERE ID = ?");
    bad.setParameters({db::Value(1)});
    EXPECT_FALSE(bad.open());
    EXPECT_NE(conn.lastError().find("Nope"), std::string::npos);
    // Closing succeeds with prepared statements kept, and after reopening the query runs again
    // with the same two rows.
    conn.close();
    EXPECT_FALSE(conn.isOpen());
    ASSERT_TRUE(conn.open());
    EXPECT_EQ(BoundQuery(conn, byName, {db::Value("a"), db::Value(0)})[0].size(), 2u);
}
