// A car wash typed sentence by sentence into the OPL window, as a new modeller would: no
// shape of the page hides another, and the diagram drawn again from its rows shows every
// link between the same shapes with its ends where they were.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/oplparse/SentenceFixture.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>

namespace {

// A link as the modeller sees it: its two glued shapes and where its two ends stand.
struct LinkPicture {
    RowId origin = kNoRow;
    RowId end = kNoRow;
    double bx = 0, by = 0, ex = 0, ey = 0;
};

std::ostream& operator<<(std::ostream& os, const LinkPicture& l) {
    return os << l.origin << "->" << l.end << " (" << l.bx << "," << l.by << ")-(" << l.ex
              << "," << l.ey << ")";
}

class CarWashPicture : public testsupport::SentenceWindow {
protected:
    void typeCarWash() {
        for (const char* sentence :
             {"Washing changes Car from dirty to clean.",
              "Washing consumes Water.", "Washing requires Brush.", "Operator handles Washing.",
              "Washing yields Waste Water.", "Washing affects Soap.",
              "Car Wash consists of Pump and Nozzle.", "Customer relates to Car.",
              "Washing zooms into Rinsing, Drying, and Waxing.", "Paying invokes Washing.",
              "Heater is a Device.", "Towel is an instance of Cloth."})
            type(sentence);
    }

    // Every link of the page by its row.
    std::map<RowId, LinkPicture> linkPictures() {
        std::map<RowId, LinkPicture> out;
        for (const drawing::Shape& s : page().ShapesInOrder()) {
            if (!s.Is1D()) continue;
            LinkPicture l;
            const drawing::Connects ends = s.Connects();
            if (ends.Count() != 2) continue;
            l.origin = id(ends.Item(1).ToSheet());
            l.end = id(ends.Item(2).ToSheet());
            l.bx = cell(s, "BeginX");
            l.by = cell(s, "BeginY");
            l.ex = cell(s, "EndX");
            l.ey = cell(s, "EndY");
            out[id(s)] = l;
        }
        return out;
    }

    // The diagram window closed and drawn again from the rows, as reopening does.
    void reopen() {
        DiagramWindow::DestroyAll(TheSession());
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
        window->OpenDocument(TheSession().diagrams[0].id);
        gSuppressPageEvents = 0;
    }
};

struct Box {
    std::string name;
    double left, right, bottom, top;
};

Box BoxOf(const drawing::Shape& s) {
    const double x = s.Cells("PinX").ResultIU(), y = s.Cells("PinY").ResultIU();
    const double w = s.Cells("Width").ResultIU() / 2, h = s.Cells("Height").ResultIU() / 2;
    return {s.Text(), x - w, x + w, y - h, y + h};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

RowId ParentOf(const drawing::Shape& s) {
    return static_cast<RowId>(std::lround(s.Cells("User.Parent").ResultIU()));
}

// Two shapes may share room only when one holds the other (a container and its inner
// shapes, an object and its states).
bool Nested(drawing::Page& page, const drawing::Shape& a, const drawing::Shape& b) {
    for (drawing::Shape inner : {a, b}) {
        const drawing::Shape outer = inner == a ? b : a;
        for (RowId p = ParentOf(inner); p != kNoRow;) {
            if (p == pagelookup::RowIdOf(outer)) return true;
            const drawing::Shape up = pagelookup::ShapeByRow(page, p, RowKind::Shape);
            if (up.IsNothing()) break;
            p = ParentOf(up);
        }
    }
    return false;
}

void ExpectNoShapeCoversAnother(drawing::Page& page) {
    std::vector<drawing::Shape> boxes;
    for (const drawing::Shape& s : page.ShapesInOrder())
        if (!s.Is1D() && s.CellExists("User.Parent")) boxes.push_back(s);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (Nested(page, boxes[i], boxes[j])) continue;
            const Box a = BoxOf(boxes[i]), b = BoxOf(boxes[j]);
            EXPECT_FALSE(Overlap(a, b)) << a.name << " and " << b.name;
        }
}

}  // namespace

TEST_F(CarWashPicture, NoShapeCoversAnother) {
    typeCarWash();
    ExpectNoShapeCoversAnother(page());
    // The parts of the zoomed process each have a place inside it, which grew to hold them.
    const Box washing = BoxOf(shapeNamed("Washing"));
    for (const char* part : {"Rinsing", "Drying", "Waxing"}) {
        const drawing::Shape s = shapeNamed(part);
        EXPECT_EQ(ParentOf(s), id(shapeNamed("Washing"))) << part;
        const Box b = BoxOf(s);
        EXPECT_TRUE(washing.left <= b.left && b.right <= washing.right &&
                    washing.bottom <= b.bottom && b.top <= washing.top) << part;
    }
}

TEST_F(CarWashPicture, ReopeningShowsEveryLinkBetweenTheSameShapesWithItsEndsWhereTheyWere) {
    typeCarWash();
    const std::map<RowId, LinkPicture> before = linkPictures();
    ASSERT_GE(before.size(), 15u);
    reopen();
    const std::map<RowId, LinkPicture> after = linkPictures();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [row, was] : before) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(after.count(row));
        const LinkPicture& now = after.at(row);
        EXPECT_EQ(now.origin, was.origin) << now;
        EXPECT_EQ(now.end, was.end) << now;
        EXPECT_NEAR(now.bx, was.bx, 1e-6) << was << " now " << now;
        EXPECT_NEAR(now.by, was.by, 1e-6) << was << " now " << now;
        EXPECT_NEAR(now.ex, was.ex, 1e-6) << was << " now " << now;
        EXPECT_NEAR(now.ey, was.ey, 1e-6) << was << " now " << now;
    }
}

// A state change is drawn from the process: the consumption of the input state begins at
// the process (where its head is drawn) and the result ends at the output state.
TEST_F(CarWashPicture, AStateChangeRunsFromTheInputStateIntoTheProcessAndOnIntoTheOutput) {
    type("Washing changes Car from dirty to clean.");
    std::map<std::string, std::pair<std::string, std::string>> ends;
    for (const drawing::Shape& s : page().ShapesInOrder()) {
        if (!s.Is1D() || s.Connects().Count() != 2) continue;
        ends[s.MasterName()] = {s.Connects().Item(1).ToSheet().Text(),
                                s.Connects().Item(2).ToSheet().Text()};
    }
    using Ends = std::pair<std::string, std::string>;
    EXPECT_EQ(ends["Consumer"], (Ends{"Washing", "dirty"}));
    EXPECT_EQ(ends["Yielder"], (Ends{"Washing", "clean"}));
}

// A sentence about a process already drawn keeps its kind: the new end is not taken for the
// first selected shape (which would turn a result into a consumption).
TEST_F(CarWashPicture, AResultTypedForAProcessAlreadyDrawnStaysAResult) {
    type("Washing consumes Water.");
    type("Washing yields Waste Water.");
    EXPECT_EQ(links(OPMType::Yielder), (std::vector<std::string>{"Washing>Waste Water:yields"}));
    EXPECT_EQ(links(OPMType::Consumer), (std::vector<std::string>{"Washing>Water:consumes"}));
}
