// Inner things lie inside their container's outline (the ellipse of a process, the box of
// an object) as the modeller draws them after Zoom In, drags them in, drags the container
// against the page's edge, and after the system is opened again.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

using Box = PictureBox;

Box BoxOf(const drawing::Shape& s) { return PictureBoxOf(s); }

// The box lies inside the container's outline: every corner inside the ellipse drawn in the
// process's box, or inside the object's box.
bool InsideOutline(const Box& inner, const drawing::Shape& container) {
    const Box c = BoxOf(container);
    constexpr double kSlack = 1e-6;
    if (inner.left < c.left - kSlack || inner.right > c.right + kSlack ||
        inner.bottom < c.bottom - kSlack || inner.top > c.top + kSlack)
        return false;
    if (!OpmTypes::IsProcess(pagelookup::TypeOf(container))) return true;
    const double cx = (c.left + c.right) / 2, cy = (c.bottom + c.top) / 2;
    const double a = (c.right - c.left) / 2, b = (c.top - c.bottom) / 2;
    for (const double x : {inner.left, inner.right})
        for (const double y : {inner.bottom, inner.top}) {
            const double dx = (x - cx) / a, dy = (y - cy) / b;
            if (dx * dx + dy * dy > 1 + kSlack) return false;
        }
    return true;
}

class InnerThings : public TypingTest {
protected:
    // Every shape of the current page that has a container lies inside its outline; answers
    // how many were looked at.
    int expectInsideTheirOutlines() {
        int inner = 0;
        for (const drawing::Shape& s : page().ShapesInOrder()) {
            if (s.Is1D() || !s.CellExists("User.Parent")) continue;
            const auto parent = static_cast<RowId>(std::lround(Cell(s, "User.Parent")));
            if (parent == kNoRow) continue;
            const drawing::Shape container = pagelookup::ShapeByRow(page(), parent, RowKind::Shape);
            if (container.IsNothing()) continue;
            ++inner;
            EXPECT_TRUE(InsideOutline(BoxOf(s), container)) << BoxOf(s) << " in " << BoxOf(container);
        }
        return inner;
    }

    // Zoom In on the thing, as the modeller selects it and chooses the menu item.
    void zoomInto(const char* thing) {
        clickOn(shapeNamed(thing));
        main->Item("mnuZoomIn")->trigger();
    }

    // The system opened again, on the diagram of that index.
    void reopenOn(int diagram) {
        restart();
        if (diagram > 0) main->mnuDiagram(diagram)->trigger();
    }
};

struct Refinement {
    std::vector<const char*> sentences;
    const char* refined;
    std::vector<std::pair<OPMType, const char*>> drawn;
};

class DrawnInnerThings : public InnerThings, public ::testing::WithParamInterface<Refinement> {};

TEST_P(DrawnInnerThings, LieInsideTheOutlineAlsoWhenOpenedAgain) {
    for (const char* sentence : GetParam().sentences) type(sentence);
    zoomInto(GetParam().refined);
    ASSERT_EQ(TheSession().currentDiagram, 1);
    for (const auto& [tool, name] : GetParam().drawn) drawInto(GetParam().refined, tool, name);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(expectInsideTheirOutlines(), static_cast<int>(GetParam().drawn.size()));
    // The container's links end on it, not on what it holds.
    EXPECT_EQ(LinesThroughBoxes(page()), std::vector<std::string>{});
    reopenOn(1);
    EXPECT_EQ(expectInsideTheirOutlines(), static_cast<int>(GetParam().drawn.size()));
    EXPECT_EQ(LinesThroughBoxes(page()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    SmallModels, DrawnInnerThings,
    ::testing::Values(
        Refinement{{"Lending consumes Book.", "Lending affects Catalog."}, "Lending",
                   {{OPMType::Process, "Checking"}}},
        Refinement{{"Lending consumes Book."}, "Lending",
                   {{OPMType::Process, "Checking"}, {OPMType::Process, "Stamping"},
                    {OPMType::Process, "Recording"}}},
        Refinement{{"Lending requires Desk."}, "Lending",
                   {{OPMType::Object, "Slip"}, {OPMType::Process, "Checking"},
                    {OPMType::Object, "Card"}, {OPMType::Process, "Stamping"},
                    {OPMType::Process, "Recording"}}},
        Refinement{{"Member handles Lending."}, "Member",
                   {{OPMType::Object, "Card"}, {OPMType::Process, "Renewing"}}}));

// A thing drawn on the open page of the refined diagram and dragged into Lending's box,
// where the question is answered Yes: it ends inside Lending's ellipse, also when dropped
// in a corner of the box that the ellipse leaves out, or when the ellipse has no room left.
struct DropPoint {
    const char* where;
    double acrossWidth, upHeight;  // fractions of Lending's box from its bottom left corner
    std::vector<const char*> drawnBefore = {"Stamping"};
};

class DraggedIn : public InnerThings, public ::testing::WithParamInterface<DropPoint> {};

TEST_P(DraggedIn, LiesInsideTheOutline) {
    type("Lending consumes Book.");
    zoomInto("Lending");
    for (const char* name : GetParam().drawnBefore) drawInto("Lending", OPMType::Process, name);
    page().DeselectAll();
    prompts.expectInput("", "Checking");
    clickTool(OPMType::Process);
    const drawing::Shape checking = shapeNamed("Checking");
    ASSERT_FALSE(checking.IsNothing());
    ASSERT_EQ(Cell(checking, "User.Parent"), kNoRow);

    const Box lending = BoxOf(shapeNamed("Lending"));
    const double x = lending.left + GetParam().acrossWidth * (lending.right - lending.left);
    const double y = lending.bottom + GetParam().upHeight * (lending.top - lending.bottom);
    prompts.expectMessage("Do you wish to embed Checking inside Lending?", ui::Answer::Yes);
    clickOn(checking);
    dragOnPage(centreOf(checking), onView(x, y));
    ASSERT_TRUE(prompts.finished());
    EXPECT_NE(Cell(checking, "User.Parent"), kNoRow);
    const int inner = static_cast<int>(GetParam().drawnBefore.size()) + 1;
    EXPECT_EQ(expectInsideTheirOutlines(), inner);
    EXPECT_NE(allText().find("and Checking."), std::string::npos) << allText();
    reopenOn(1);
    EXPECT_EQ(expectInsideTheirOutlines(), inner);
}

INSTANTIATE_TEST_SUITE_P(
    IntoLending, DraggedIn,
    ::testing::Values(DropPoint{"BottomLeftCorner", 0.14, 0.25},
                      DropPoint{"BottomRightCorner", 0.86, 0.25},
                      DropPoint{"TopRightCorner", 0.86, 0.75},
                      DropPoint{"Middle", 0.6, 0.4},
                      DropPoint{"MiddleOfAFullEllipse", 0.5, 0.4,
                                {"Stamping", "Recording", "Filing", "Stacking"}}),
    [](const auto& info) { return std::string(info.param.where); });

// Lending, holding Checking, dragged by its name past an edge of the page and back to the
// middle: Checking goes along both ways and stays inside, and the text still tells it so.
struct PageEdge {
    const char* edge;
    double across, up;  // where the name is dropped, in fractions of the page's width and
                        // height from its bottom left corner
};

class DraggedToAnEdge : public InnerThings, public ::testing::WithParamInterface<PageEdge> {};

TEST_P(DraggedToAnEdge, TakesItsInnerThingsAlongAndBack) {
    type("Lending consumes Book.");
    zoomInto("Lending");
    drawInto("Lending", OPMType::Process, "Checking");
    const drawing::Shape lending = shapeNamed("Lending");
    const drawing::Shape checking = shapeNamed("Checking");
    const auto nameOf = [&] {
        return onView(Cell(lending, "PinX"), Cell(lending, "PinY") + Cell(lending, "Height") / 2 - 0.2);
    };
    const double pageWidth = page().PageSheet().Cells("PageWidth").ResultIU();
    const double pageHeight = page().PageSheet().Cells("PageHeight").ResultIU();
    clickOn(lending);
    dragOnPage(nameOf(), onView(GetParam().across * pageWidth, GetParam().up * pageHeight));
    EXPECT_EQ(expectInsideTheirOutlines(), 1);
    EXPECT_GE(BoxOf(checking).left, 0) << BoxOf(checking);
    dragOnPage(nameOf(), onView(pageWidth / 2, pageHeight / 2));
    EXPECT_EQ(expectInsideTheirOutlines(), 1);
    EXPECT_NE(allText().find("into Checking"), std::string::npos) << allText();
    reopenOn(1);
    EXPECT_EQ(expectInsideTheirOutlines(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DraggedToAnEdge,
    ::testing::Values(PageEdge{"Left", -0.15, 0.5}, PageEdge{"Right", 1.15, 0.5},
                      PageEdge{"Top", 0.5, 1.15}, PageEdge{"Bottom", 0.5, -0.15},
                      PageEdge{"BottomLeftCorner", -0.1, -0.1}),
    [](const auto& info) { return std::string(info.param.edge); });

// Lending, holding Checking and Slip, grown (or narrowed) by a handle the modeller drags:
// both stay inside its outline, also when the system is opened again.
struct HandleDrag {
    const char* what;
    int handle;      // 0 top left, then clockwise to 7 left
    double dx, dy;   // inches the handle is dragged
};

class ResizedContainer : public InnerThings, public ::testing::WithParamInterface<HandleDrag> {};

TEST_P(ResizedContainer, KeepsItsInnerThingsInsideItsOutline) {
    type("Lending consumes Book.");
    zoomInto("Lending");
    drawInto("Lending", OPMType::Process, "Checking");
    drawInto("Lending", OPMType::Object, "Slip");
    ASSERT_TRUE(prompts.finished());
    ASSERT_EQ(expectInsideTheirOutlines(), 2);
    const drawing::Shape lending = shapeNamed("Lending");
    const Box b = BoxOf(lending);
    // Selected by its name, at the top, where no inner thing lies.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      onView((b.left + b.right) / 2, b.top - 0.2));
    const double mx = (b.left + b.right) / 2, my = (b.bottom + b.top) / 2;
    const double hx[] = {b.left, mx, b.right, b.right, b.right, mx, b.left, b.left};
    const double hy[] = {b.top, b.top, b.top, my, b.bottom, b.bottom, b.bottom, my};
    const int h = GetParam().handle;
    dragOnPage(onView(hx[h], hy[h]), onView(hx[h] + GetParam().dx, hy[h] + GetParam().dy));
    const Box after = BoxOf(lending);
    EXPECT_FALSE(after.left == b.left && after.right == b.right && after.bottom == b.bottom &&
                 after.top == b.top) << "the handle did not move";
    EXPECT_EQ(expectInsideTheirOutlines(), 2);
    ASSERT_TRUE(prompts.finished());
    EXPECT_NE(allText().find("into Checking"), std::string::npos) << allText();
    reopenOn(1);
    EXPECT_EQ(expectInsideTheirOutlines(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizedContainer,
    ::testing::Values(HandleDrag{"WiderToTheRight", 3, 3, 0},
                      HandleDrag{"WiderToTheLeft", 7, -2, 0},
                      HandleDrag{"TallerDownwards", 5, 0, -2},
                      HandleDrag{"LargerAtTheTopRight", 2, 2, 1.5},
                      HandleDrag{"NarrowerFromTheRight", 3, -1.5, 0},
                      HandleDrag{"LowerFromTheBottom", 5, 0, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// Steam, grown by the modeller's corner handle, and Book drawn into it: Book takes a place
// inside Steam as it stands, and Steam does not grow for it.
TEST_F(InnerThings, ThingDrawnIntoAContainerGrownByItsHandleTakesItsRoom) {
    type("Steam is an object.");
    const drawing::Shape steam = shapeNamed("Steam");
    const Box before = BoxOf(steam);
    clickOn(steam);
    dragOnPage(onView(before.right, before.bottom), onView(before.right + 2.5, before.bottom - 2.8));
    const Box grown = BoxOf(steam);
    ASSERT_GT(grown.right - grown.left, before.right - before.left + 2) << "the handle did not move";
    drawInto("Steam", OPMType::PhysicalObject, "Book");
    ASSERT_TRUE(prompts.finished());
    const Box after = BoxOf(steam);
    EXPECT_NEAR(after.left, grown.left, 1e-6);
    EXPECT_NEAR(after.right, grown.right, 1e-6);
    EXPECT_NEAR(after.bottom, grown.bottom, 1e-6);
    EXPECT_NEAR(after.top, grown.top, 1e-6);
    EXPECT_EQ(expectInsideTheirOutlines(), 1);
}

}  // namespace
