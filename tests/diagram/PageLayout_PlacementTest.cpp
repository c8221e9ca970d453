// Where a thing dropped with no container goes, and how inner shapes follow a container.
#include "diagram/PageLayout_Placement.h"

#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/support/StatementTrace.h"
#include "tests/support/TempDatabase.h"
#include "store/OpmMasters.h"

#include <gtest/gtest.h>

#include <vector>

using PageLayout::FindFreePosition;
using PageLayout::PagePoint;
using testsupport::insertShape;

namespace {

class Placement : public ::testing::Test {
protected:
    testsupport::TempDatabase db;

    RowId shapeAt(double x, double y, const std::string& diagram = "0", const std::string& system = "",
                  double w = 1, double h = 0.5) {
        testsupport::ShapeSpec s = testsupport::shapeSpecAt("T", OPMType::Object, x, y, w, h);
        s.diagram = diagram;
        s.system = system;
        return insertShape(s);
    }
    // A shape of the given size in the current diagram.
    void boxAt(double x, double y, double w, double h) { shapeAt(x, y, "0", "", w, h); }
};

void ExpectPoint(const PagePoint& p, double x, double y, int step) {
    EXPECT_DOUBLE_EQ(p.X, x) << "step " << step;
    EXPECT_DOUBLE_EQ(p.Y, y) << "step " << step;
}

}  // namespace

TEST_F(Placement, FreePositionWalksDownTheMarginThenAlongTheBottom) {
    const std::vector<PagePoint> walk = {
        {1.25, 9.75}, {1.25, 8.25}, {1.25, 6.75}, {1.25, 5.25}, {1.25, 3.75}, {1.25, 2.25},
        {1.25, 0.75}, {3.25, 0.75}, {5.25, 0.75}, {7.25, 0.75}, {9.25, 0.75}, {11, 0.75},
        // The bottom row is full: the rows go on below it, left to right.
        {1.25, -0.75}, {3.25, -0.75},
    };
    for (size_t i = 0; i < walk.size(); ++i) {
        const PagePoint p = FindFreePosition(TheSession(), 13);
        ExpectPoint(p, walk[i].X, walk[i].Y, static_cast<int>(i));
        shapeAt(p.X, p.Y);
    }
}

TEST_F(Placement, ThingsDroppedIntoAFullPageNeverCoverEachOther) {
    using PageLayout::PageBox;
    std::vector<PageBox> placed;
    // Each new thing of the usual size, stored where it was put; answers its box.
    auto dropThing = [&] {
        const PagePoint p = FindFreePosition(TheSession(), 13);
        boxAt(p.X, p.Y, 1.5, 0.75);
        return PageBox::Around(p.X, p.Y, 1.5, 0.75);
    };
    for (int i = 0; i < 40; ++i) {
        const PageBox box = dropThing();
        for (const PageBox& other : placed) ASSERT_FALSE(box.Overlaps(other)) << "drop " << i;
        placed.push_back(box);
    }
    // A large container in the way of the walk is gone round, not covered.
    boxAt(4, -20, 8, 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(dropThing().Overlaps(PageBox::Around(4, -20, 8, 3))) << i;
}

TEST_F(Placement, OnlyTheCurrentDiagramOfTheOpenSystemCounts) {
    testsupport::addDiagram(1, "0.1");
    shapeAt(1.25, 0.75, "0.1");
    shapeAt(1.25, 0.75, "0", "System2");
    ExpectPoint(FindFreePosition(TheSession(), 13), 1.25, 9.75, 0);
    testsupport::setCurrentDiagram(1);
    ExpectPoint(FindFreePosition(TheSession(), 13), 3.25, 0.75, 1);
}

TEST_F(Placement, BottomBandAndClamps) {
    shapeAt(9.5, 1.7);
    shapeAt(3.0, 0.25);
    shapeAt(12.0, 1.8);  // above the band (0.25 + 1.5)
    // Rightmost of the band is 9.5: X 11.5 is clamped to 11; Y 0.25 is raised to 1.25.
    ExpectPoint(PageLayout::WalkedPosition(TheSession(), 13), 11, 1.25, 0);
    // A new thing there would cover the shape at (12, 1.8): it goes into the lowest row.
    ExpectPoint(FindFreePosition(TheSession(), 13), 1.25, 0.25, 1);
}

TEST_F(Placement, LowestShapeExactlyAtTwoBelongsToTheBand) {
    shapeAt(4.0, 2.0);
    shapeAt(6.0, 3.5);
    ExpectPoint(FindFreePosition(TheSession(), 13), 8.0, 2.0, 0);
}

TEST_F(Placement, LowestShapeAtOrAboveTheLimit) {
    shapeAt(4.0, 9.0);
    ExpectPoint(FindFreePosition(TheSession(), 9.0), 1.25, 9.0, 0);
    // Both start at 0, then clamped.
    ExpectPoint(FindFreePosition(TheSession(), 8.0), 1.25, 1.25, 1);
    ExpectPoint(FindFreePosition(TheSession(), 13), 1.25, 7.5, 2);
}

TEST_F(Placement, AFreePositionReadsTheBandItLooksAtNotTheWholeDiagram) {
    // The bottom of the page is full, so that the walk looks below it; many things stand
    // far above, where no band of the search reaches.
    for (double x = 1.25; x <= 11; x += 2) shapeAt(x, 0.75);
    const auto stepsOfAPlacement = [] {
        testsupport::StatementTrace trace;
        FindFreePosition(TheSession(), 13);
        trace.stop();
        return trace.steps();
    };
    for (int i = 0; i < 20; ++i) shapeAt(1 + i % 10, 40 + i / 10);
    const long long few = stepsOfAPlacement();
    for (int i = 0; i < 400; ++i) shapeAt(1 + i % 10, 60 + i / 10);
    const long long many = stepsOfAPlacement();
    // A deeper index costs a few steps more, not a step per row.
    EXPECT_LT(many, few + 100);
}

TEST_F(Placement, ATallContainerFarAwayDoesNotWidenTheBandAPlacementReads) {
    for (double x = 1.25; x <= 11; x += 2) shapeAt(x, 0.75);
    // Taller than the page: a box this tall could reach the bottom from anywhere, but it
    // is read by its height, and the pins near the bottom by their range.
    boxAt(40, 80, 6, 30);
    const auto stepsOfAPlacement = [] {
        testsupport::StatementTrace trace;
        FindFreePosition(TheSession(), 13);
        trace.stop();
        return trace.steps();
    };
    const long long few = stepsOfAPlacement();
    for (int i = 0; i < 400; ++i) shapeAt(1 + i % 10, 6 + (i / 10) * 0.2);
    EXPECT_LT(stepsOfAPlacement(), few + 100);
}

namespace {

class InnerShapes : public Placement {
protected:
    drawing::Document doc;
    drawing::Document masters{OpmMasters::ForDiagram()};
    drawing::Page& page = doc.ActivePage();
    std::vector<std::string> changes;

    InnerShapes() {
        page.Events.CellChanged = [this](const drawing::Cell& c) {
            changes.push_back(c.Shape().Text() + "." + c.Name());
        };
    }

    drawing::Shape drop(const char* master, const char* text, double x, double y, RowId id,
                        RowId parent) {
        drawing::Shape s = page.Drop(masters.Masters(master), x, y);
        s.SetText(text);
        s.Cells("User.ID").SetResultIU(id);
        if (s.CellExists("User.Parent")) s.Cells("User.Parent").SetResultIU(parent);
        return s;
    }
};

}  // namespace

TEST_F(InnerShapes, MoveChildrenWithParentMovesDirectInnerShapesOnly) {
    drawing::Shape box = drop("Object", "Box", 5, 5, 10, -1);
    drawing::Shape state = drop("State", "open", 5, 4.5, 11, 10);
    drawing::Shape inner = drop("Process", "Inner", 5.5, 5.5, 12, 10);
    drawing::Shape grand = drop("State", "deep", 5.5, 5.5, 13, 12);
    drawing::Shape symbol = drop("Aggregation", "Sym", 1.5, 5, 14, 10);
    drawing::Shape link = drop("Agent", "Link", 5, 5, 10, 10);  // a link row may share the id
    changes.clear();

    PageLayout::MoveChildrenWithParent(10, page, "PinX", -2.0);

    EXPECT_DOUBLE_EQ(state.Cells("PinX").ResultIU(), 3.0);
    EXPECT_DOUBLE_EQ(inner.Cells("PinX").ResultIU(), 3.5);
    EXPECT_DOUBLE_EQ(grand.Cells("PinX").ResultIU(), 5.5) << "only direct inner shapes";
    EXPECT_DOUBLE_EQ(symbol.Cells("PinX").ResultIU(), 1.5) << "would reach 0 or below";
    EXPECT_DOUBLE_EQ(box.Cells("PinX").ResultIU(), 5.0);
    EXPECT_EQ(changes, (std::vector<std::string>{"open.PinX", "Inner.PinX"}));
    EXPECT_TRUE(link.Exists());
}

TEST_F(InnerShapes, MoveChildrenSurvivesAHandlerDeletingAShape) {
    drop("Object", "Box", 5, 5, 10, -1);
    drawing::Shape first = drop("State", "a", 4, 4.5, 11, 10);
    drawing::Shape second = drop("State", "b", 6, 4.5, 12, 10);
    page.Events.CellChanged = [&](const drawing::Cell& c) {
        if (c.Shape() == first && second.Exists()) second.Delete();
    };
    PageLayout::MoveChildrenWithParent(10, page, "PinY", 1.0);
    EXPECT_DOUBLE_EQ(first.Cells("PinY").ResultIU(), 5.5);
    EXPECT_FALSE(second.Exists());
}

TEST_F(InnerShapes, AContainerInTheRowsBelowTheSheetCarriesItsInnerShapesDownwards) {
    drop("Object", "Box", 5, -1, 10, -1);
    drawing::Shape state = drop("State", "open", 5, -1.2, 11, 10);
    PageLayout::MoveChildrenWithParent(10, page, "PinY", -1.5);
    EXPECT_DOUBLE_EQ(state.Cells("PinY").ResultIU(), -2.7);
}

TEST_F(InnerShapes, ResetThingTextPlacementWhenNothingIsInside) {
    testsupport::ShapeSpec spec;
    spec.name = "Box";
    spec.vertical = 0;
    const RowId boxId = insertShape(spec);
    drawing::Shape box = drop("Object", "Box", 5, 5, boxId, -1);
    box.Cells("VerticalAlign").SetResultIU(0);
    page.Select(box);

    PageLayout::ResetThingTextPlacement(boxId, page);

    EXPECT_DOUBLE_EQ(box.Cells("VerticalAlign").ResultIU(), 1);
    EXPECT_DOUBLE_EQ(box.Cells("Char.Size").ResultIU(), 0.25);
    for (const char* margin : {"TopMargin", "BottomMargin", "RightMargin", "LeftMargin"})
        EXPECT_DOUBLE_EQ(box.Cells(margin).ResultIU(), 0.01) << margin;
    EXPECT_EQ(testsupport::cellOf("tblShape", boxId, "Vertical").toInt(), 1);
    EXPECT_EQ(page.Selection().Count(), 0);
}

TEST_F(InnerShapes, ResetThingTextPlacementLeavesAThingWithInnerShapes) {
    testsupport::ShapeSpec spec;
    spec.name = "Box";
    spec.vertical = 0;
    const RowId boxId = insertShape(spec);
    insertShape("open", OPMType::State, "0", "", boxId);
    drawing::Shape box = drop("Object", "Box", 5, 5, boxId, -1);
    box.Cells("VerticalAlign").SetResultIU(0);

    PageLayout::ResetThingTextPlacement(boxId, page);

    EXPECT_DOUBLE_EQ(box.Cells("VerticalAlign").ResultIU(), 0);
    EXPECT_EQ(testsupport::cellOf("tblShape", boxId, "Vertical").toInt(), 0);
}
