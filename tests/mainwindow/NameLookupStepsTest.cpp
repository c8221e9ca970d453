// A sentence typed into a diagram of many things finds the rows it asks about by their name
// or their container: no look-up of one thing reads every row of the diagram, so that an
// import costs each sentence the same however many things came before it.
#include "tests/support/StatementTrace.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

constexpr int kThings = 400;

class NameLookupSteps : public TypingTest {
protected:
    void storeRows() override {
        // The car and its states among many things of the same diagram.
        for (int i = 0; i < kThings; ++i) {
            ShapeSpec spec = shapeSpecAt("Thing " + std::to_string(i), OPMType::Object,
                                         1.5 + 2 * (i % 5), 9.5 - 1.2 * (i / 5));
            spec.system = "Garage";
            insertShape(spec);
        }
        ShapeSpec car = shapeSpecAt("Car", OPMType::Object, 4, 2);
        car.system = "Garage";
        insertShape(car);
    }
};

TEST_F(NameLookupSteps, ALookUpOfOneThingTakesFewerStepsThanTheDiagramHasRows) {
    ASSERT_EQ(TheSession().name, "Garage");
    StatementTrace trace;
    type("Car can be new or old.");
    type("Washing affects Car.");
    trace.stop();
    EXPECT_TRUE(prompts.finished());
    ASSERT_FALSE(trace.stepsOfOneRun().empty());
    int lookUps = 0;
    for (const auto& [sql, steps] : trace.stepsOfOneRun()) {
        if (sql.rfind("SELECT ID FROM tblShape WHERE ", 0) != 0) continue;
        if (sql.find("Name = ") == std::string::npos) continue;
        ++lookUps;
        EXPECT_LT(steps, kThings / 4) << sql;
    }
    EXPECT_GT(lookUps, 0);
}

// Many wholes with their parts in the diagram: the check that a structure sentence's part is
// not yet joined to its whole reads the links of the two names, not every link of it.
class StructureLookupSteps : public TypingTest {
protected:
    void storeRows() override {
        for (int i = 0; i < kThings; ++i) {
            ShapeSpec whole = shapeSpecAt("Whole " + std::to_string(i), OPMType::Object,
                                          1.5 + 2 * (i % 5), 9.5 - 1.2 * (i / 5));
            whole.system = "Garage";
            const RowId wholeRow = insertShape(whole);
            ShapeSpec symbol = shapeSpecAt("", OPMType::Aggregation, 2 + 2 * (i % 5),
                                           9 - 1.2 * (i / 5), 0.5, 0.5);
            symbol.system = "Garage";
            const RowId symbolRow = insertShape(symbol);
            ShapeSpec part = shapeSpecAt("Piece " + std::to_string(i), OPMType::Object,
                                         2.5 + 2 * (i % 5), 8.8 - 1.2 * (i / 5));
            part.system = "Garage";
            const RowId partRow = insertShape(part);
            insertLink(wholeRow, symbolRow, OPMType::Pipe, "", "0", "Garage");
            insertLink(symbolRow, partRow, OPMType::Pipe, "", "0", "Garage");
        }
        ShapeSpec car = shapeSpecAt("Car", OPMType::Object, 4, 2);
        car.system = "Garage";
        insertShape(car);
    }
};

TEST_F(StructureLookupSteps, TheCheckOfAPartsLegTakesFewerStepsThanTheDiagramHasLinks) {
    ASSERT_EQ(TheSession().name, "Garage");
    StatementTrace trace;
    type("Car consists of Wheel and Door.");
    trace.stop();
    EXPECT_TRUE(prompts.finished());
    int legChecks = 0;
    for (const auto& [sql, steps] : trace.stepsOfOneRun()) {
        if (sql.rfind("SELECT ID FROM tblConnector WHERE ", 0) != 0) continue;
        if (sql.find("Name = ") == std::string::npos) continue;
        ++legChecks;
        EXPECT_LT(steps, kThings / 4) << sql;
    }
    EXPECT_GT(legChecks, 0);
}

}  // namespace
