// The check that a thing's or state's new name is free reads the names of its kind in the
// system through an index that holds all the look-up asks: its query plan stays the same when
// the row of shapes is widened, as a column added by a later version widens it, rather than
// turning on SQLite's choice between two indexes of near-equal cost.
#include "store/ModelDatabase.h"
#include "store/NameCandidateRows.h"
#include "store/SystemSession.h"
#include "tests/store/StoreTest.h"
#include "tests/support/StatementTrace.h"

#include <string>
#include <vector>

namespace {

struct Widening {
    const char* what;
    std::vector<std::string> columnTypes;  // the columns added to the row of shapes
};

class NameCheckPlan : public StoreTest, public ::testing::WithParamInterface<Widening> {
protected:
    void SetUp() override {
        car = insertShape("Car", OPMType::Object);
        insertShape("clean", OPMType::State, "0", "", car);
        insertShape("Washing", OPMType::Process);
    }

    // The query plans of the statements the check runs for a thing and for a state of Car.
    std::vector<std::string> plansOfTheCheck() const {
        StatementTrace trace;
        EXPECT_TRUE(NameCandidateRows::NamesOfSameKind(TheSession(), "Road", OPMType::Object,
                                                       kNoRow));
        EXPECT_TRUE(
            NameCandidateRows::NamesOfSameKind(TheSession(), "dirty", OPMType::State, car));
        trace.stop();
        std::vector<std::string> plans;
        for (const std::string& sql : trace.statements()) {
            plans.push_back(sql);
            const auto steps = queryRows("EXPLAIN QUERY PLAN " + sql);
            if (steps.size() < 4) continue;
            for (const db::Value& step : steps[3]) plans.push_back("  " + step.toString());
        }
        return plans;
    }

    RowId car = kNoRow;
};

TEST_P(NameCheckPlan, KeepsItsPlanWhenTheRowOfShapesIsWidened) {
    const std::vector<std::string> narrow = plansOfTheCheck();
    ASSERT_GT(narrow.size(), 2u);
    int added = 0;
    for (const std::string& type : GetParam().columnTypes)
        ASSERT_TRUE(gConnection.execute("ALTER TABLE tblShape ADD COLUMN Added" +
                                        std::to_string(++added) + " " + type))
            << gConnection.lastError();
    // Opened again, as a file of the wider row is: SQLite weighs a row's width when it reads
    // the table's description.
    ModelDatabase::CloseModelDatabase();
    ASSERT_EQ(ModelDatabase::OpenModelDatabase(TheSession(), database.folder()), "");
    EXPECT_EQ(plansOfTheCheck(), narrow);
}

void PrintTo(const Widening& widening, std::ostream* out) { *out << widening.what; }

INSTANTIATE_TEST_SUITE_P(
    Widenings, NameCheckPlan,
    ::testing::Values(Widening{"OneTextColumn", {"TEXT"}},
                      Widening{"ThreeTextColumns", {"TEXT", "TEXT", "TEXT"}},
                      Widening{"FiveIntegerColumns",
                               {"INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER"}},
                      Widening{"EightRealColumns",
                               {"REAL", "REAL", "REAL", "REAL", "REAL", "REAL", "REAL", "REAL"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
