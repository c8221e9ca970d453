// A thing never comes to hold a thing that holds it: a container dragged over its own inner
// thing is not offered to it, and a database whose rows already hold such a loop opens.
#include "diagram/EnclosingShape.h"
#include "platform/drawing/Gestures.h"
#include "tests/diagram/MoveDeleteFixture.h"

#include <cstdlib>
#include <set>

using movedelete::DiagramTest;

namespace {

class ThingInsideItself : public DiagramTest {};

// True when following ParentID from any row of tblShape comes back to it.
bool AnyParentLoop() {
    const auto rows = testsupport::queryRows("SELECT ID, ParentID FROM tblShape");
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

// Two same-sized processes, Rinsing embedded in Washing; Washing dragged left and back
// lies over Rinsing, and every question is answered Yes. The run happens in a child
// process, since the fault it guards against overflows the stack.
TEST_F(ThingInsideItself, AContainerDraggedOverItsInnerThingIsNotEmbeddedInIt) {
    // A child forked from a process that earlier tests left with threads may crash on its
    // own; the child starts the test binary afresh instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RowId washing = shape("Washing", OPMType::Process, 5, 5, 2, 1);
    const RowId rinsing = shape("Rinsing", OPMType::Process, 5, 5, 2, 1, washing);
    open(0);
    EXPECT_EXIT(
        {
            script.onFailure = [](const std::string&) {};
            for (int i = 0; i < 8; ++i) script.expectMessage("", ui::Answer::Yes);
            const drawing::Shape w = onPage(washing);
            drawing::Gestures::MoveShapes({w}, -1, 0);
            drawing::Gestures::MoveShapes({w}, 1, 0);
            const bool loop = AnyParentLoop();
            const bool rinsingInWashing =
                ToRowId(testsupport::cellOf("tblShape", rinsing, "ParentID")) == washing;
            std::exit(!loop && rinsingInWashing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The enclosing shape of a container's box is never the container's own inner thing, nor
// anything inside that.
TEST_F(ThingInsideItself, TheEnclosingShapeLeavesOutEverythingInsideTheMovedShape) {
    const RowId washing = shape("Washing", OPMType::Process, 5, 5, 4, 3);
    const RowId rinsing = shape("Rinsing", OPMType::Process, 5, 5, 4, 3, washing);
    shape("Spraying", OPMType::Process, 5, 5, 4, 3, rinsing);
    EXPECT_EQ(EnclosingShape::GetNewParentID(TheSession(), washing, 5, 5, 4, 3), kNoRow);
    // A thing beside the loop of containment still takes the box.
    const RowId plant = shape("Plant", OPMType::Object, 5, 5, 6, 4);
    EXPECT_EQ(EnclosingShape::GetNewParentID(TheSession(), washing, 5, 5, 4, 3), plant);
}
