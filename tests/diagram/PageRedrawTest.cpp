// Drawing the open pages again from their rows: each page from its own diagram's rows,
// whichever diagram is current; the current one stays current and its text is rebuilt once.
#include "diagram/PageRedraw.h"

#include "tests/diagram/MoveDeleteFixture.h"

using movedelete::DiagramTest;

namespace {

class RedrawnPages : public DiagramTest {
protected:
    void SetUp() override {
        TheSession().diagrams.clear();
        testsupport::addDiagram(0, "0");
        testsupport::addDiagram(1, "0.1");
    }
};

}  // namespace

TEST_F(RedrawnPages, EachPageShowsItsOwnRowsAndTheCurrentDiagramKeepsItsText) {
    const RowId driving = shape("Driving", OPMType::Process, 9, 7, 1.5, 0.75);
    const RowId car = shape("Car", OPMType::Object, 3, 7, 2, 1);
    const RowId drives = testsupport::insertLink(driving, car, OPMType::Effect, "affects");
    const RowId rolling = shape("Rolling", OPMType::Process, 9, 7, 1.5, 0.75, kNoRow, "0.1");
    const RowId wheel = shape("Wheel", OPMType::Object, 3, 7, 2, 1, kNoRow, "0.1");
    const RowId rolls =
        testsupport::insertLink(rolling, wheel, OPMType::Effect, "affects", "0.1");
    open(0);
    open(1);
    TheSession().currentDiagram = 0;

    // Rows the pages do not show yet, in the diagram that is not current.
    const RowId driver = shape("Driver", OPMType::Object, 3, 3, 2, 1, kNoRow, "0.1");
    const RowId handles =
        testsupport::insertLink(driver, rolling, OPMType::Agent, "handles", "0.1");

    pageredraw::RedrawOpenPages(TheSession());

    EXPECT_EQ(TheSession().currentDiagram, 0);
    for (const RowId id : {rolling, wheel, driver})
        EXPECT_FALSE(onPage(id, RowKind::Shape, 1).IsNothing());
    for (const RowId id : {rolls, handles})
        EXPECT_FALSE(onPage(id, RowKind::Link, 1).IsNothing());
    EXPECT_TRUE(onPage(drives, RowKind::Link, 1).IsNothing());
    EXPECT_EQ(page(1).ShapeCount(), 5);
    for (const RowId id : {driving, car})
        EXPECT_FALSE(onPage(id, RowKind::Shape, 0).IsNothing());
    EXPECT_FALSE(onPage(drives, RowKind::Link, 0).IsNothing());
    EXPECT_EQ(page(0).ShapeCount(), 3);

    EXPECT_NE(box.text.find("Driving affects Car"), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("Rolling"), std::string::npos) << box.text;
    EXPECT_EQ(box.rebuilds, 1);
}
