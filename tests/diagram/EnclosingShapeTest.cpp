// Which stored shape encloses a moved shape's new box.
#include "diagram/EnclosingShape.h"

#include "store/Globals.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using EnclosingShape::GetNewParentID;

namespace {

// Each test gets its own temporary database in db; box inserts one shape row and returns its
// RowId, which later boxes pass in as their parent.
class Enclosing : public ::testing::Test {
protected:
    testsupport::TempDatabase db;

    // By default a box is a top-level Object in diagram "0" with an empty system, always named
    // "B"; the tests change only the parent, type, diagram or system.
    RowId box(double x, double y, double w, double h, RowId parent = kNoRow, OPMType type = OPMType::Object,
              const std::string& diagram = "0", const std::string& system = "") {
        testsupport::ShapeSpec s = testsupport::shapeSpecAt("B", type, x, y, w, h);
        s.parent = parent;
        s.diagram = diagram;
        s.system = system;
        return insertShape(s);
    }
};

}  // namespace

TEST_F(Enclosing, NothingEnclosesAFreeBox) {
    box(2, 2, 1, 1);
    // 99 is a row id that no box here has, so no stored row is left out as the moved shape's own;
    // the box at (8, 8) lies apart from the only stored box at (2, 2).
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 8, 8, 1, 1), kNoRow);
}

TEST_F(Enclosing, EqualEdgesCountAsEnclosing) {
    const RowId outer = box(4.3, 5.1, 2.2, 1.4);
    // The moved box shares every edge with the outer one, in coordinates that do not add
    // up exactly in binary.
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 4.3, 5.1, 2.2, 1.4), outer);
    // The numbers fit x and y being centres: the outer box spans 3.2..5.4 by 4.4..5.8, and this
    // one spans 4.3..5.4 by 5.1..5.8, so its right and top edges meet the outer ones exactly. At
    // 4.86 its right edge reaches 5.41.
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 4.85, 5.45, 1.1, 0.7), outer);
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 4.86, 5.45, 1.1, 0.7), kNoRow)
        << "past the right edge";
}

TEST_F(Enclosing, FirstRowRefinedInwardByItsChildren) {
    const RowId a = box(5, 5, 8, 8);
    const RowId b = box(5, 5, 6, 6, a);
    const RowId c = box(5, 5, 4, 4, b);
    // a, b and c are nested and share one centre; the answer is the innermost of them, c.
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 5, 5, 1, 1), c);
    // With c as the moved shape, the search stops one level out, at b.
    EXPECT_EQ(GetNewParentID(TheSession(), c, 5, 5, 1, 1), b)
        << "the moved shape's own row never answers";
}

// c is stored naming a row id that b only gets later, so c is read before its parent exists.
TEST_F(Enclosing, ChildReadBeforeItsParentIsPassedOver) {
    const RowId a = box(5, 5, 8, 8);
    const RowId c = box(5, 5, 4, 4, a + 2);  // the child of b, stored before b
    const RowId b = box(5, 5, 6, 6, a);
    ASSERT_EQ(c, a + 1);
    ASSERT_EQ(b, a + 2);
    // Expected b, not c: c was read before its parent, so it is passed over.
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 5, 5, 1, 1), b);
}

// Neither the box in diagram "0.1" nor the one tagged "System2" may enclose; a State box in
// diagram "0" then does.
TEST_F(Enclosing, StatesTakePartAndOtherDiagramsDoNot) {
    testsupport::addDiagram(1, "0.1");
    box(5, 5, 8, 8, kNoRow, OPMType::Object, "0.1");
    box(5, 5, 8, 8, kNoRow, OPMType::Object, "0", "System2");
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 5, 5, 1, 1), kNoRow);
    const RowId state = box(5, 5, 2, 2, kNoRow, OPMType::State);
    EXPECT_EQ(GetNewParentID(TheSession(), 99, 5, 5, 1, 1), state);
}
