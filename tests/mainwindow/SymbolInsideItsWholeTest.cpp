// A structure symbol the modeller drags inside its whole: the pipe from the whole stays
// inside the whole's outline and is short, reaching the symbol from the nearest side of the
// whole. Read from the page's geometry after the modeller's own steps.
#include "tests/support/OpenPages.h"
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

using Faults = std::vector<std::string>;

// A container made by the typed sentences, or by consolidating two things into it and
// zooming into that (set apart first); a structure typed on its page; and the place inside the container where
// its symbol is dragged, as fractions of the container's box.
struct Case {
    const char* name;
    std::vector<const char*> typed;
    std::vector<const char*> consolidated;  // two things made into the whole, or none
    std::vector<const char*> structure;
    const char* whole;
    const char* symbol;
    double atX, atY;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

double RouteLength(const std::vector<drawing::PagePoint>& route) {
    double length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length += std::hypot(route[i].x - route[i - 1].x, route[i].y - route[i - 1].y);
    return length;
}

class SymbolInsideItsWhole : public TypingTest, public ::testing::WithParamInterface<Case> {
protected:
    std::string picture() {
        std::ostringstream out;
        for (const drawing::Shape& b : ModelBoxes(page())) out << "  " << PictureBoxOf(b) << "\n";
        for (const PictureLine& line : PictureLines(page())) {
            out << "  " << line.name << ":";
            for (const drawing::PagePoint& p : line.route) out << " (" << p.x << ", " << p.y << ")";
            out << "\n";
        }
        return out.str();
    }
};

TEST_P(SymbolInsideItsWhole, KeepsItsPipeInsideAndShort) {
    const Case& c = GetParam();
    for (const char* sentence : c.typed) type(sentence);
    if (!c.consolidated.empty()) {
        // Set apart, so that their container has room between them.
        const PictureBox first = PictureBoxOf(shapeNamed(c.consolidated[0]));
        dragTo(c.consolidated[1], first.right + 3, (first.bottom + first.top) / 2);
        clickOn(shapeNamed(c.consolidated[0]));
        clickOn(shapeNamed(c.consolidated[1]), true);
        prompts.expectInput("", c.whole);
        prompts.expectMessage("physical object", ui::Answer::No);
        main->Item("mnuConsolidate")->trigger();
        clickOn(shapeNamed(c.whole));
        main->Item("mnuZoomIn")->trigger();
    }
    for (const char* sentence : c.structure) type(sentence);
    const PictureBox whole = PictureBoxOf(shapeNamed(c.whole));
    const drawing::Shape symbol = pagelookup::ShapeByName(page(), c.symbol, "");
    ASSERT_FALSE(symbol.IsNothing()) << picture();
    prompts.expectMessage("embed", ui::Answer::Yes);
    dragTo(symbol, whole.left + c.atX * (whole.right - whole.left),
           whole.bottom + c.atY * (whole.top - whole.bottom));
    ASSERT_TRUE(prompts.finished()) << picture();
    const PictureBox placed = PictureBoxOf(symbol);
    ASSERT_TRUE(whole.left < placed.left && placed.right < whole.right && whole.bottom < placed.bottom &&
                placed.top < whole.top)
        << picture();
    EXPECT_EQ(RoutesInAndOutOfTheirEnds(page()), Faults{}) << picture();
    EXPECT_EQ(LinesThroughBoxes(page()), Faults{}) << picture();
    EXPECT_EQ(PageCheckFaults(""), Faults{}) << picture();
    EXPECT_EQ(PagesAgainstRows(), Faults{});
    // The pipe runs from the whole's outline nearest the symbol: no longer than the gap
    // between the symbol's box and the nearest side of the whole's box, and a bend's worth.
    const double gap = std::min({placed.left - whole.left, whole.right - placed.right, placed.bottom - whole.bottom,
                                 whole.top - placed.top});
    for (const PictureLine& line : PictureLines(page())) {
        if (line.name.rfind("Pipe " + std::string(c.whole), 0) != 0) continue;
        for (const drawing::PagePoint& p : line.route)
            EXPECT_TRUE(whole.left - 1e-9 <= p.x && p.x <= whole.right + 1e-9 && whole.bottom - 1e-9 <= p.y &&
                        p.y <= whole.top + 1e-9)
                << line.name << " at (" << p.x << ", " << p.y << ")\n"
                << picture();
        EXPECT_LT(RouteLength(line.route), gap + 1.0) << line.name << "\n" << picture();
    }
}

// Washing zoomed into holds Boiling and Rinsing side by side, and exhibits Book.
const std::vector<const char*> kZoomed{"Washing zooms into Boiling and Rinsing."};
const std::vector<const char*> kExhibits{"Washing exhibits Book."};

INSTANTIATE_TEST_SUITE_P(
    Wholes, SymbolInsideItsWhole,
    ::testing::Values(Case{"RightOfAZoomedProcess", kZoomed, {}, kExhibits, "Washing", "Exhibition", 0.8, 0.5},
                      Case{"BelowInAZoomedProcess", kZoomed, {}, kExhibits, "Washing", "Exhibition", 0.5, 0.2},
                      Case{"LeftOfAZoomedProcess", kZoomed, {}, kExhibits, "Washing", "Exhibition", 0.2, 0.5},
                      Case{"UpperRightInAZoomedProcess", kZoomed, {}, kExhibits, "Washing", "Exhibition", 0.72, 0.75},
                      Case{"HighInAConsolidatedObject", {"Book is an object.", "Card is an object."}, {"Book", "Card"},
                           {"Kettle consists of Lamp and Meal."}, "Kettle", "Aggregation", 0.5, 0.7}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
