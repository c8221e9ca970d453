// A structure's pipe and legs miss the boxes they do not end in and leave their whole and
// parts on the sides that face the relation symbol, as typed, as drawn from the toolbar,
// after a part is dragged above the symbol, and after the system is opened again; they lie
// beneath the boxes they meet, so a press on a part takes the part.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

double Cell(const drawing::Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

using Box = testsupport::PictureBox;

Box BoxOf(const drawing::Shape& s) { return testsupport::PictureBoxOf(s); }

struct Point {
    double x, y;
};

// True when the segment passes through the inside of the box (its outline not counted).
bool CrossesInside(Point a, Point b, const Box& box) {
    return testsupport::SegmentCrosses(a.x, a.y, b.x, b.y, box, 1e-4);
}

bool IsBox(const drawing::Shape& s) {
    const OPMType t = pagelookup::TypeOf(s);
    return !s.Is1D() && (OpmTypes::IsThingOrState(t) || OpmTypes::IsRelationSymbol(t));
}

// A pipe, or a leg leaving a fork.
bool IsStructureLink(const drawing::Shape& s) {
    if (!s.Is1D()) return false;
    if (pagelookup::TypeOf(s) == OPMType::Pipe) return true;
    const drawing::Connects ends = s.Connects();
    return ends.Count() == 2 && pagelookup::TypeOf(ends.Item(1).ToSheet()) == OPMType::Fork;
}

// Sentences typed first; then, for a toolbar model, Library, Shelf and Desk drawn and
// joined with the aggregation tool.
struct Model {
    const char* name;
    std::vector<const char*> typed;
    bool toolbar;
    int links;  // pipes and legs the picture holds
};

std::ostream& operator<<(std::ostream& os, const Model& m) { return os << m.name; }

class StructurePicture : public TypingTest, public ::testing::WithParamInterface<Model> {
protected:
    void draw() {
        for (const char* sentence : GetParam().typed) type(sentence);
        if (GetParam().toolbar) drawWithToolbar(OPMType::Aggregation, "Library", {"Shelf", "Desk"});
    }

    // Drawn from the toolbar: the things one by one, then the whole and its parts selected
    // and the structure's button pressed.
    void drawWithToolbar(OPMType kind, const char* whole, std::vector<const char*> parts) {
        std::vector<const char*> all{whole};
        all.insert(all.end(), parts.begin(), parts.end());
        for (const char* thing : all) {
            view()->viewport()->setFocus();
            prompts.expectInput("", thing);
            clickTool(OPMType::Object);
        }
        ASSERT_TRUE(prompts.finished());
        clickOn(shapeNamed(whole));
        for (const char* part : parts) clickOn(shapeNamed(part), true);
        clickTool(kind);
    }

    std::vector<drawing::Shape> structureLinks() {
        std::vector<drawing::Shape> links;
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (IsStructureLink(s)) links.push_back(s);
        return links;
    }

    // Each pipe and leg: through no box's inside, its ends on sides of their things that
    // face the symbol, and beneath both boxes it meets in the page order.
    void expectSoundPicture(const char* when) {
        SCOPED_TRACE(when);
        const std::vector<drawing::Shape> links = structureLinks();
        EXPECT_EQ(static_cast<int>(links.size()), GetParam().links);
        for (const drawing::Shape& link : links) {
            const Point begin{Cell(link, "BeginX"), Cell(link, "BeginY")};
            const Point end{Cell(link, "EndX"), Cell(link, "EndY")};
            const drawing::Connects ends = link.Connects();
            ASSERT_EQ(ends.Count(), 2);
            const drawing::Shape from = ends.Item(1).ToSheet(), to = ends.Item(2).ToSheet();
            for (const drawing::Shape& s : page().ShapesInOrder()) {
                if (!IsBox(s)) continue;
                const bool symbolEnd = (s == from || s == to) &&
                                       OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s));
                if (symbolEnd) continue;  // its points lie on its outline by design
                EXPECT_FALSE(CrossesInside(begin, end, BoxOf(s)))
                    << link.Name() << " (" << begin.x << "," << begin.y << ")-(" << end.x << ","
                    << end.y << ") through " << BoxOf(s);
            }
            for (const drawing::Shape& thing : {from, to}) {
                if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(thing))) continue;
                const Point at = thing == from ? begin : end;
                const Point far = thing == from ? end : begin;
                const Box b = BoxOf(thing);
                constexpr double kOn = 1e-3;
                // The side the end sits on, and the symbol's point beyond it.
                const bool faces = (std::abs(at.y - b.top) < kOn && far.y >= b.top) ||
                                   (std::abs(at.y - b.bottom) < kOn && far.y <= b.bottom) ||
                                   (std::abs(at.x - b.left) < kOn && far.x <= b.left) ||
                                   (std::abs(at.x - b.right) < kOn && far.x >= b.right);
                EXPECT_TRUE(faces) << link.Name() << " leaves " << b << " at (" << at.x << ","
                                   << at.y << ") towards (" << far.x << "," << far.y << ")";
                EXPECT_LT(link.Index(), thing.Index()) << link.Name() << " over " << b;
            }
            for (const drawing::Shape& symbol : {from, to}) {
                if (OpmTypes::IsRelationSymbol(pagelookup::TypeOf(symbol))) {
                    EXPECT_LT(link.Index(), symbol.Index()) << link.Name() << " over the symbol";
                }
            }
        }
    }

    // A press on each part's centre takes that part.
    void expectPartsTakenAtTheirCentres(const std::vector<const char*>& parts) {
        for (const char* part : parts) {
            const drawing::Shape s = shapeNamed(part);
            clickOn(s);
            const drawing::Selection selected = page().GetSelection();
            ASSERT_EQ(selected.Count(), 1) << part;
            EXPECT_EQ(selected.Item(1), s) << part << " gave " << selected.Item(1).Name();
            window()->DisSelectAll();
        }
    }
};

TEST_P(StructurePicture, PipesAndLegsMissTheirThingsAlsoWhenOpenedAgain) {
    draw();
    ASSERT_TRUE(prompts.finished());
    expectSoundPicture("as drawn");
    expectPartsTakenAtTheirCentres({"Shelf", "Desk"});
    restart();
    expectSoundPicture("opened again");
    expectPartsTakenAtTheirCentres({"Shelf", "Desk"});
}

// A part dragged above the symbol, right of the whole, leaves it on its side that now faces
// the symbol.
TEST_P(StructurePicture, APartDraggedAboveTheSymbolFacesItFromThere) {
    draw();
    ASSERT_TRUE(prompts.finished());
    drawing::Shape symbol;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (!s.Is1D() && OpmTypes::IsRelationSymbol(pagelookup::TypeOf(s))) symbol = s;
    ASSERT_FALSE(symbol.IsNothing());
    const drawing::Shape desk = shapeNamed("Desk");
    const Box library = BoxOf(shapeNamed("Library"));
    // Above the symbol, beside the whole: to its right when the symbol lies beneath it (any
    // of its box), straight over the symbol when the symbol was placed beside it.
    const Box at = BoxOf(symbol);
    const double symbolX = (at.left + at.right) / 2;
    const bool beneathTheWhole = at.right > library.left && at.left < library.right;
    const double x = beneathTheWhole ? library.right + 0.4 + Cell(desk, "Width") / 2 : symbolX;
    const double y = at.top + (beneathTheWhole ? 0.1 : 0.3) + Cell(desk, "Height") / 2;
    clickOn(desk);
    dragOnPage(centreOf(desk), onView(x, y));
    ASSERT_NEAR(Cell(desk, "PinY"), y, 0.05);
    ASSERT_GT(BoxOf(desk).bottom, BoxOf(symbol).top);
    window()->DisSelectAll();
    expectSoundPicture("dragged");
    restart();
    expectSoundPicture("dragged, opened again");
}

// The mark of a structure that is not comprehensive sits on its pipe as drawn: on the route
// around the boxes between the whole and its symbol, not on the straight line they skip.
class NotComprehensivePicture : public TypingTest {
protected:
    // How far the mark's centre lies from the nearest segment of its pipe's route.
    static double OffTheRoute(const drawing::Shape& mark, const drawing::Shape& pipe) {
        const double x = Cell(mark, "PinX"), y = Cell(mark, "PinY");
        const std::vector<drawing::PagePoint> route = pipe.Route();
        double nearest = 1e9;
        for (size_t i = 1; i < route.size(); ++i) {
            const drawing::PagePoint a = route[i - 1], b = route[i];
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            const double u = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(a.x + u * dx - x, a.y + u * dy - y));
        }
        return nearest;
    }
    void expectMarkOnItsPipe(const char* when) {
        SCOPED_TRACE(when);
        drawing::Shape mark;
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (pagelookup::TypeOf(s) == OPMType::NonComprehensive) mark = s;
        ASSERT_FALSE(mark.IsNothing());
        const drawing::Shape pipe =
            pagelookup::ShapeByRow(page(), static_cast<RowId>(Cell(mark, "User.Parent")), RowKind::Link);
        ASSERT_FALSE(pipe.IsNothing());
        ASSERT_GT(pipe.Route().size(), 2u) << "the pipe runs straight";
        EXPECT_LT(OffTheRoute(mark, pipe), 1e-6) << "at (" << Cell(mark, "PinX") << ", " << Cell(mark, "PinY") << ")";
    }
};

TEST_F(NotComprehensivePicture, TheMarkSitsOnTheRouteOfItsPipe) {
    type("Car consists of Wheel, Door, and additional parts.");
    type("Driver is an object.");
    drawing::Shape symbol;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (pagelookup::TypeOf(s) == OPMType::Aggregation) symbol = s;
    ASSERT_FALSE(symbol.IsNothing());
    // The symbol dragged beneath Driver: its pipe from Car runs round Driver and Wheel.
    const Box driver = BoxOf(shapeNamed("Driver"));
    clickOn(symbol);
    dragOnPage(centreOf(symbol), onView((driver.left + driver.right) / 2, driver.bottom - 1.0));
    window()->DisSelectAll();
    ASSERT_TRUE(prompts.finished());
    expectMarkOnItsPipe("dragged");
    restart();
    expectMarkOnItsPipe("opened again");
}

INSTANTIATE_TEST_SUITE_P(
    SmallModels, StructurePicture,
    ::testing::Values(
        Model{"Typed", {"Library consists of Shelf and Desk."}, false, 3},
        Model{"TypedThreeParts", {"Library consists of Shelf, Desk and Counter."}, false, 4},
        Model{"TypedBesideAnotherThing",
              {"Lending requires Desk.", "Library consists of Shelf and Desk."}, false, 3},
        Model{"Toolbar", {}, true, 3}),
    [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

// Card is dragged to just below the straight line from ATM's symbol to the nearest point of
// Screen, and then Screen, down and right, to the end of that line: the pipe took that point
// and ran a hair past Card's corner, where it reads as Card's edge. Another point facing the
// symbol keeps it clear.
class PipeClearOfBoxes : public TypingTest {};

TEST_F(PipeClearOfBoxes, APipeTakesAPointWhoseLineKeepsClearOfTheBoxesItPasses) {
    type("ATM consists of Screen.");
    type("Card is an object.");
    dragTo("Card", 2.86, 5.41);
    dragTo("Screen", 6.0, 4.0);
    ASSERT_TRUE(prompts.finished());
    const Box card = BoxOf(shapeNamed("Card"));
    // The line the pipe took before passes 0.06 in from Card's top right corner.
    ASSERT_NEAR(card.right, 3.6, 0.01);
    ASSERT_NEAR(card.top, 5.78, 0.01);
    // Nearer than this a line reads as the box's edge.
    EXPECT_EQ(LinesThroughBoxes(page(), -0.1), std::vector<std::string>{}) << allText();
}

}  // namespace
