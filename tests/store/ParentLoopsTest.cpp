// Containment stored in a loop is broken once, at its oldest row (a container dragged into
// its own inner thing is the row that took the wrong container); what hangs off the loop
// and what lies outside it keep their containers.
#include "store/ParentLoops.h"

#include "tests/store/StoreTest.h"

#include <map>
#include <set>

namespace {

void SetParent(RowId row, RowId parent) {
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET ParentID = " + std::to_string(parent) +
                                    " WHERE ID = " + std::to_string(row)));
}

RowId ParentOf(RowId row) { return ToRowId(cellOf("tblShape", row, "ParentID")); }

bool AnyLoop() {
    const auto rows = queryRows("SELECT ID, ParentID FROM tblShape");
    std::map<RowId, RowId> parent;
    for (size_t r = 0; r < rows[0].size(); ++r) parent[ToRowId(rows[0][r])] = ToRowId(rows[1][r]);
    for (const auto& [id, first] : parent) {
        std::set<RowId> seen{id};
        for (RowId p = first; p != kNoRow && parent.count(p); p = parent[p])
            if (!seen.insert(p).second) return true;
    }
    return false;
}

}  // namespace

TEST_F(StoreTest, EveryParentLoopIsBrokenOnceAtItsOldestRow) {
    const RowId a = insertShape("A", OPMType::Process);
    const RowId b = insertShape("B", OPMType::Process, "0", "", a);
    const RowId c = insertShape("C", OPMType::Process, "0", "", b);
    SetParent(a, c);  // A in C in B in A
    const RowId d = insertShape("D", OPMType::Object, "0", "", a);  // hangs off the loop
    const RowId e = insertShape("E", OPMType::Object);
    const RowId f = insertShape("F", OPMType::Object, "0", "", e);  // no loop
    const RowId g = insertShape("G", OPMType::Process);
    SetParent(g, g);  // inside itself

    const std::vector<std::string> freed = ParentLoops::BreakParentLoops(TheSession());
    EXPECT_EQ(freed, (std::vector<std::string>{"A", "G"}));
    EXPECT_FALSE(AnyLoop());
    EXPECT_EQ(ParentOf(a), kNoRow);
    EXPECT_EQ(ParentOf(b), a);
    EXPECT_EQ(ParentOf(c), b);
    EXPECT_EQ(ParentOf(d), a);
    EXPECT_EQ(ParentOf(f), e);
    EXPECT_EQ(ParentOf(g), kNoRow);
    EXPECT_TRUE(ParentLoops::BreakParentLoops(TheSession()).empty());  // nothing left to break
}

// A row older than the loop it hangs off is walked first: the loop is broken where that walk
// enters it, as when every inner row is walked.
TEST_F(StoreTest, ALoopIsBrokenWhereItsOldestHangerEntersIt) {
    const RowId tail = insertShape("T", OPMType::Object);
    const RowId x = insertShape("X", OPMType::Process);
    const RowId y = insertShape("Y", OPMType::Process, "0", "", x);
    SetParent(x, y);
    SetParent(tail, y);
    const RowId other = insertShape("Z", OPMType::Process);
    SetParent(other, other);
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET Project = 'System2' WHERE ID = " +
                                    std::to_string(other)));  // another system's, not broken

    EXPECT_EQ(ParentLoops::BreakParentLoops(TheSession()), std::vector<std::string>{"Y"});
    EXPECT_EQ(ParentOf(y), kNoRow);
    EXPECT_EQ(ParentOf(x), y);
    EXPECT_EQ(ParentOf(tail), y);
    EXPECT_EQ(ParentOf(other), other);
}
