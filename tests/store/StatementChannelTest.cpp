/*
 * Checks the statement layer that store reads and writes go through: the stored column order, how
 * identifiers are handed out, how values become statement text, and how failures are reported.
 * Each test arms a PromptScript with the message it expects before making the call that fails.
 * Inside a Command, a failed read stays recorded until the command ends, and writes issued in the
 * meantime fail without running.
 */
#include "store/RowDeletion.h"
#include "store/IdLookups.h"
#include "store/StoreQueries.h"
#include "store/Command.h"
#include "store/StatementChannel.h"
#include "store/RowUpdates.h"
#include "tests/store/StoreTest.h"

namespace {

// Selects every column, so the names come back in the order the table stores them, which is the
// order that positional reads depend on.
std::vector<std::string> columnsOf(const std::string& table) {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource("SELECT * FROM " + table);
    EXPECT_TRUE(rs.open());
    return rs.columnNames();
}

}  // namespace

TEST_F(StoreTest, TablesKeepTheStoredColumnOrder) {
    const std::vector<std::string> shape = {
        "ID", "Name", "VisioName", "Type", "ParentID", "SD", "Project", "PinX", "PinY",
        "Width", "Height", "CharSize", "iSD", "iZoomedSD", "ZoomStatus", "DeleteStatus",
        "Non_Comprehensive", "Vertical", "Horizontal"};
    const std::vector<std::string> link = {
        "ID", "OriginID", "EndID", "Name", "VisioName", "ConnectorText", "Type", "SD",
        "Project", "OriginCardinality", "EndCardinality", "OriginConnectionsXY",
        "EndConnectionsXY", "BeginX", "BeginY", "EndX", "EndY", "BeginArrowSize",
        "EndArrowSize", "CharSize", "iSD", "DeleteStatus", "Non_Comprehensive", "Probability"};
    EXPECT_EQ(columnsOf("tblShape"), shape);
    EXPECT_EQ(columnsOf("tblAlgorithmShape"), shape);
    EXPECT_EQ(columnsOf("tblConnector"), link);
    EXPECT_EQ(columnsOf("tblAlgorithmConnector"), link);
    EXPECT_EQ(columnsOf("tblNoun"), (std::vector<std::string>{"ID", "SingleForm", "PluralForm"}));

    // Read by position: column 4 of a shape is ParentID, column 13 of a link BeginX.
    const RowId car = insertShape("Car");
    const RowId door = insertShape("Door", OPMType::Object, "0", "", car);
    LinkSpec spec;
    spec.origin = car;
    spec.end = door;
    spec.beginX = 1.5;
    insertLink(spec);
    const auto shapes = StatementChannel::QueryRows("SELECT * FROM tblShape ORDER BY ID");
    // QueryRows answers column first, then row, so its size is the column count. shapes[4][1] is
    // therefore the ParentID of the second row, the door, which holds the car's identifier.
    ASSERT_EQ(shapes.size(), 19u);
    EXPECT_EQ(shapes[4][1].toInt(), car);
    const auto links = StatementChannel::QueryRows("SELECT * FROM tblConnector");
    ASSERT_EQ(links.size(), 24u);
    EXPECT_DOUBLE_EQ(links[13][0].toDouble(), 1.5);
}

// An empty table answers null, which ToRowId maps to the fallback 0. The first shape gets 1
// although it sits in System7, so a single numbering spans every system.
TEST_F(StoreTest, GetMaxIDIsEmptyForAnEmptyTableAndCountsEverySystem) {
    EXPECT_TRUE(IdLookups::GetMaxID("tblShape").isNull());
    EXPECT_EQ(ToRowId(IdLookups::GetMaxID("tblShape"), 0), 0);
    const RowId first = insertShape("Car", OPMType::Object, "0", "System7");
    EXPECT_EQ(first, 1);
    const RowId second = insertShape("Car");
    EXPECT_GT(second, first);
    EXPECT_EQ(ToRowId(IdLookups::GetMaxID("tblShape")), second);
    // Pattern tables have their own numbering.
    EXPECT_TRUE(IdLookups::GetMaxID("tblAlgorithmShape").isNull());
}

// Inserting 40000 by hand makes the next generated identifier 40001, past the 16-bit limit of
// 32767. After 40001 is deleted, the next insert gets 40002, so a freed top identifier is not
// given out again.
TEST_F(StoreTest, IdentifiersGoPast32767AndAreNeverReused) {
    ASSERT_TRUE(gConnection.execute(
        "INSERT INTO tblShape (ID, Name, Type, ParentID, SD, Project) "
        "VALUES (40000, 'Big', 1, -1, '0', 'System1')"));
    const RowId next = insertShape("Bigger");
    EXPECT_EQ(next, 40001);
    EXPECT_EQ(IdLookups::GetShapeIDByName(TheSession(), "Bigger", ""), 40001);
    EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", 40001, "Name").toString(), "Bigger");

    ASSERT_TRUE(RowDeletion::DeleteRecordByID("tblShape", next));
    EXPECT_EQ(insertShape("Again"), 40002);
}

// The query for 999 finds no row. The update after it must still land, and the shared recordset
// must be closed afterwards.
TEST_F(StoreTest, AQueryFindingNothingDoesNotDisturbTheNextStatement) {
    const RowId car = insertShape("Car");
    EXPECT_FALSE(StatementChannel::QueryValue("SELECT ID FROM tblShape WHERE ID = 999", "ID"));
    EXPECT_TRUE(RowUpdates::UpdateField(car, "tblShape", "PinX", db::Value(1.5),
                                       RowUpdates::kBareValue));
    EXPECT_EQ(cellOf("tblShape", car, "PinX").toString(), "1.5");
    EXPECT_FALSE(gRecordset.isOpen());
}

// Exactly one message is expected. It has the critical icon, carries the database's error text and
// asks the user to try again.
TEST_F(StoreTest, AFailedWriteIsReportedOnceWithTheDatabaseError) {
    const RowId car = insertShape("Car");
    PromptScript script;
    script.expectMessage("no such column: NoSuchColumn");
    EXPECT_FALSE(RowUpdates::UpdateField(car, "tblShape", "NoSuchColumn", db::Value(1),
                                        RowUpdates::kBareValue));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].icon, ui::Icon::Critical);
    EXPECT_NE(script.messages[0].text.find("Please try again"), std::string::npos);
}

// A failed query is never passed off as "no rows" in silence: it is reported, once per
// command, and the command's writes after it are refused without running.
TEST_F(StoreTest, AFailedQueryIsReportedOncePerCommandAndStopsItsWrites) {
    PromptScript script;
    const RowId car = insertShape("Car");
    script.expectMessage("The model database could not be read: no such column: NoSuchColumn");
    // Outside a command, the failed read is reported and answers boolean false, the same answer a
    // missing row gives.
    EXPECT_EQ(StoreQueries::GetFieldByID("tblShape", car, "NoSuchColumn"), db::Value::boolean(false));
    {
        Command command;
        // This message is expected once although two queries fail, because each command reports
        // only one failed read.
        script.expectMessage("could not be read");
        EXPECT_FALSE(StatementChannel::QueryValue("SELECT Nothing FROM tblShape", "Nothing"));
        EXPECT_FALSE(StatementChannel::QueryValue("SELECT Nothing FROM tblShape", "Nothing"));
        EXPECT_TRUE(StatementChannel::ReadFailedInCommand());
        EXPECT_FALSE(StatementChannel::Execute("DELETE FROM tblShape"));
        EXPECT_EQ(StatementChannel::ExecuteInsert(
                      "INSERT INTO tblShape (Name, Type, ParentID, SD, Project) VALUES ('Bus', 1, "
                      "-1, '0', 'System1')"),
                  kNoRow);
    }
    // Only the car is left, so neither the DELETE nor the INSERT ran.
    EXPECT_EQ(countRows("tblShape"), 1);
    EXPECT_FALSE(StatementChannel::ReadFailedInCommand()) << "the next command starts afresh";
    EXPECT_TRUE(StatementChannel::Execute("UPDATE tblShape SET PinX = 3"));
}

// A single quote inside a string is doubled, so O'Brien stays one literal. A true boolean is
// written as TRUE.
TEST_F(StoreTest, ValuesAreWrittenAsStatementText) {
    EXPECT_EQ(StatementChannel::SqlValue(db::Value()), "NULL");
    EXPECT_EQ(StatementChannel::SqlValue(db::Value(-1)), "-1");
    EXPECT_EQ(StatementChannel::SqlValue(db::Value(1.5)), "1.5");
    EXPECT_EQ(StatementChannel::SqlValue(db::Value::boolean(true)), "TRUE");
    EXPECT_EQ(StatementChannel::SqlValue(db::Value("O'Brien")), "'O''Brien'");
}

// A real bound as written is stored bit for bit as the same number in the statement's text
// is, and compared with a column as that number, whole numbers and long fractions alike.
TEST_F(StoreTest, ARealBoundAsWrittenIsStoredAsItsText) {
    // The values include long fractions such as 0.1 + 0.2 and 1/3, and whole numbers such as 2 and
    // 0 that must still be stored as reals. Each value is inserted once as formatted text and once
    // bound. The two rows must then match in value, and both must be of type real.
    const double values[] = {0.1 + 0.2, 1.0 / 3, -2.5, 2, 1e-7, 123456.78901234567, 0, -0.0001};
    for (const double v : values) {
        const RowId literal = StatementChannel::ExecuteInsert(
            "INSERT INTO tblShape (PinX) VALUES (" + db::formatReal(v) + ")");
        const RowId bound = StatementChannel::ExecuteInsert(
            "INSERT INTO tblShape (PinX) VALUES (?)", {StatementChannel::RealAsWritten(v)});
        const auto same = StatementChannel::QueryValue(
            "SELECT a.PinX = b.PinX AND typeof(a.PinX) = typeof(b.PinX) AND typeof(a.PinX) = "
            "'real' AS Same FROM tblShape a, tblShape b WHERE a.ID = ? AND b.ID = ?",
            {literal, bound}, "Same");
        ASSERT_TRUE(same.has_value()) << v;
        EXPECT_TRUE(same->toBool()) << v;
        // Compared with the column, it is the number the text names.
        EXPECT_TRUE(StatementChannel::QueryHasRow("SELECT ID FROM tblShape WHERE ID = ? AND PinX = ?",
                                                  {literal, StatementChannel::RealAsWritten(v)}))
            << v;
    }
}

// The System9 row took identifier 1, so this insert answers 2. An insert into a missing table
// reports the error and answers kNoRow.
TEST_F(StoreTest, AnInsertAnswersItsOwnIdentifier) {
    insertShape("Car", OPMType::Object, "0", "System9");
    const RowId id = StatementChannel::ExecuteInsert(
        "INSERT INTO tblShape (Name, Type, ParentID, SD, Project) VALUES ('Bus', 1, -1, '0', "
        "'System1')");
    EXPECT_EQ(id, 2);
    PromptScript script;
    script.expectMessage("no such table");
    EXPECT_EQ(StatementChannel::ExecuteInsert("INSERT INTO tblNothing (Name) VALUES ('x')"), kNoRow);
}
