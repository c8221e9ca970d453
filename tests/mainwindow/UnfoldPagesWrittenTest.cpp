// Unfold writes the pages its copies need, however many other objects of the file carry
// states of the same names: a copied state's index entries land among its own system's, not
// in the runs of its namesakes, a page each. Counted as the pages SQLite writes for the
// command, against the same model alone in the file: a larger file adds a few for the depth
// of its indexes, not one for each copied state. Among the same system's diagrams the index of
// the names in the system, which has a system's rows by name, holds the copied states apart:
// that one index, not the others too.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

using namespace testsupport;

namespace {

struct Crowd {
    const char* what;
    bool inOwnSystem;    // the crowd's objects in refined diagrams of the open system
    int spreadingIndexes;  // the indexes that may give each copied state a page of its own
};

class UnfoldPagesWritten : public TypingTest, public ::testing::WithParamInterface<Crowd> {
protected:
    static constexpr int kStates = 40;
    static constexpr int kCrowd = 300;  // objects carrying states of the same names

    static std::string stateName(int i) { return "state" + std::to_string(i); }

    // An object with its states along its bottom, in `system`'s diagram `diagram`.
    static void storeObject(const std::string& name, const std::string& system,
                            const std::string& diagram, int index) {
        ShapeSpec object = shapeSpecAt(name, OPMType::Object, 8, 3, 2 * kStates, 1.5);
        object.system = system;
        object.diagram = diagram;
        object.diagramIndex = index;
        const RowId owner = insertShape(object);
        for (int i = 0; i < kStates; ++i) {
            ShapeSpec state =
                shapeSpecAt(stateName(i), OPMType::State, 8 - kStates + 2 * i + 1, 2.5, 1.5, 0.3);
            state.system = system;
            state.diagram = diagram;
            state.diagramIndex = index;
            state.parent = owner;
            insertShape(state);
        }
    }

    void storeOwnRows() { storeObject("Road", "Garage", "0", 0); }

    void storeRows() override {
        ASSERT_TRUE(gConnection.beginTransaction());
        for (int k = 0; k < kCrowd; ++k) {
            const std::string name = "Tank " + std::to_string(k);
            if (GetParam().inOwnSystem)
                storeObject(name, "Garage", "0." + std::to_string(k + 1), k + 1);
            else
                storeObject(name, "Crowd " + std::to_string(k), "0", 0);
        }
        storeOwnRows();  // stored last: the system opened at start-up
        ASSERT_TRUE(gConnection.commit());
    }

    static int pagesWrittenSoFar() {
        int current = 0, highest = 0;
        sqlite3_db_status(gConnection.handle(), SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest,
                          0);
        return current;
    }

    // The pages written by Unfold of Road, given a lane as its part.
    int pagesOfUnfold() {
        type("Road consists of Lane.");
        clickOn(shapeNamed("Road"));
        const int before = pagesWrittenSoFar();
        main->Item("mnuUnfold")->trigger();
        const int written = pagesWrittenSoFar() - before;
        EXPECT_EQ(main->mnuDiagram(TheSession().currentDiagram)->text().toStdString(),
                  "SD" + std::to_string(TheSession().currentDiagram) + " Unfolding Road");
        return written;
    }
};

TEST_P(UnfoldPagesWritten, AsAloneButForTheCrowdsOwnPages) {
    const int crowded = pagesOfUnfold();
    main.reset();
    ASSERT_TRUE(gConnection.executeScript("DELETE FROM tblShape; DELETE FROM tblConnector;"));
    storeOwnRows();
    restart();
    const int alone = pagesOfUnfold();
    EXPECT_TRUE(prompts.finished());
    EXPECT_LT(crowded, alone + (GetParam().spreadingIndexes + 1) * kStates) << "alone " << alone;
}

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.what; }

INSTANTIATE_TEST_SUITE_P(
    Crowds, UnfoldPagesWritten,
    ::testing::Values(Crowd{"InOtherSystems", false, 0}, Crowd{"InItsOwnSystem", true, 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
