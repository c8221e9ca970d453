// The system-diagram table: filled by index from the stored rows, gaps kept in place, the
// open list and the count of loaded diagrams.
#include "diagram/DiagramWindow.h"
#include "diagram/TiledStrip.h"
#include "store/Globals.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Writes one shape row named "Thing " plus its diagram id, filed under that id and index; calling
// it twice for one diagram gives that diagram two rows.
void shapeIn(const std::string& diagram, int diagramIndex, const std::string& system = "") {
    ShapeSpec spec;
    spec.name = "Thing " + diagram;
    spec.diagram = diagram;
    spec.diagramIndex = diagramIndex;
    spec.system = system;
    insertShape(spec);
}

}  // namespace

// The one row belongs to system "Other", so LoadDiagramTable finds none for the open system,
// returns -1 and leaves the table's lone entry "0" in place.
TEST(LoadDiagramTable, ASystemWithoutRowsAnswersMinusOneAndKeepsTheTable) {
    TempDatabase db;
    shapeIn("0", 0, "Other");
    EXPECT_EQ(SystemDiagrams::LoadDiagramTable(TheSession()), -1);
    ASSERT_EQ(TheSession().diagrams.size(), 1u);
    EXPECT_EQ(TheSession().diagrams[0].id, "0");
}

// The result is the highest index found, here 3; the table gets one entry per index 0 to 3 however
// the rows were written, the second 0.1 row adds no entry, only entry 0 counts as loaded, and one
// window slot is made per entry.
TEST(LoadDiagramTable, RowsAreFiledByIndexWhateverTheirOrder) {
    TempDatabase db;
    shapeIn("0.1.1", 3);
    shapeIn("0.2", 2);
    shapeIn("0", 0);
    shapeIn("0.1", 1);
    shapeIn("0.1", 1);
    EXPECT_EQ(SystemDiagrams::LoadDiagramTable(TheSession()), 3);
    ASSERT_EQ(TheSession().diagrams.size(), 4u);
    const char* ids[] = {"0", "0.1", "0.2", "0.1.1"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TheSession().diagrams[k].index, k);
        EXPECT_EQ(TheSession().diagrams[k].id, ids[k]);
        EXPECT_EQ(TheSession().diagrams[k].loaded, k == 0 ? 1 : 0);
    }
    EXPECT_EQ(TheSession().windows.size(), 4u);
}

// With rows at indexes 0 and 2 the result is 2 and the table still has three entries, so 0.2 stays
// at position 2 behind an empty entry 1.
TEST(LoadDiagramTable, AnIndexWithoutRowsKeepsItsPlaceAndNamesNoDiagram) {
    TempDatabase db;
    shapeIn("0", 0);
    shapeIn("0.2", 2);  // every shape of 0.1 (index 1) was deleted
    EXPECT_EQ(SystemDiagrams::LoadDiagramTable(TheSession()), 2);
    ASSERT_EQ(TheSession().diagrams.size(), 3u);
    EXPECT_EQ(TheSession().diagrams[2].id, "0.2");
    EXPECT_EQ(TheSession().diagrams[1].index, 1);
    EXPECT_EQ(TheSession().diagrams[1].id, "");
    EXPECT_EQ(TheSession().diagrams[1].loaded, 0);
}

// Only index 1 has rows, yet entry 0 is still filled as "0" and loaded, and the result is 1.
TEST(LoadDiagramTable, TheTopDiagramIsKeptWhenAllItsShapesWereDeleted) {
    TempDatabase db;
    shapeIn("0.1", 1);
    EXPECT_EQ(SystemDiagrams::LoadDiagramTable(TheSession()), 1);
    EXPECT_EQ(TheSession().diagrams[0].id, "0");
    EXPECT_EQ(TheSession().diagrams[0].loaded, 1);
}

// Entries 0 and 3 stay loaded, 3 being current. Traced: passing 0 lists {0} and sets tiled, -1
// lists {0, 3} in index order, agreeing with the count of 2, and 5 gives an empty list.
TEST(BuildOpenDiagramList, ListsLoadedDiagramsPackedWithOrWithoutTheCurrentOne) {
    TempDatabase db;
    addDiagram(1, "0.1");
    addDiagram(2, "0.2");
    addDiagram(3, "0.3");
    TheSession().diagrams[1].loaded = 0;
    TheSession().diagrams[2].loaded = 0;
    setCurrentDiagram(3);

    TiledStrip strip;
    SystemDiagrams::BuildOpenDiagramList(TheSession(), strip, 0);
    EXPECT_EQ(strip.openDiagrams, std::vector<int>({0}));
    EXPECT_TRUE(strip.tiled);
    SystemDiagrams::BuildOpenDiagramList(TheSession(), strip, -1);
    EXPECT_EQ(strip.openDiagrams, std::vector<int>({0, 3}));
    EXPECT_EQ(SystemDiagrams::CountOpenDiagrams(TheSession()), 2);

    SystemDiagrams::BuildOpenDiagramList(TheSession(), strip, 5);
    EXPECT_TRUE(strip.openDiagrams.empty());
}

TEST(BuildOpenDiagramList, AnEmptyListLeavesTheTiledFlagAlone) {
    TempDatabase db;
    TiledStrip strip;
    // Only the current diagram is loaded.
    SystemDiagrams::BuildOpenDiagramList(TheSession(), strip, 0);
    EXPECT_TRUE(strip.openDiagrams.empty());
    EXPECT_FALSE(strip.tiled);
}
