// No line runs through another link's end mark: a reader takes a line that crosses an
// arrowhead, a circle or a dot as ending in it. A mark at one of the line's own ends is a
// fan's, which the line shares. Read from the page: the routes, and the marks as the page
// draws them on their first and last legs.
#include "tests/support/PagePicture.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

struct MarkOnPage {
    drawing::PagePoint tip;
    std::vector<drawing::PagePoint> outline;
};

// The outline of the mark drawn at `tip`, its line arriving from `from`: a head is the triangle
// back from its tip, a circle sits on the line just inside the tip.
std::vector<drawing::PagePoint> DrawnOutline(drawing::LineEnd kind, drawing::PagePoint tip, drawing::PagePoint from,
                                             double length) {
    const double len = std::hypot(tip.x - from.x, tip.y - from.y);
    if (len <= 0) return {};
    const drawing::PagePoint d{(tip.x - from.x) / len, (tip.y - from.y) / len}, n{-d.y, d.x};
    const double w = length * 0.4;
    const drawing::PagePoint back{tip.x - d.x * length, tip.y - d.y * length};
    switch (kind) {
    case drawing::LineEnd::None: return {};
    case drawing::LineEnd::FilledCircle:
    case drawing::LineEnd::HollowCircle: {
        const drawing::PagePoint c{tip.x - d.x * w, tip.y - d.y * w};
        std::vector<drawing::PagePoint> around;
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159265358979 / 8;
            around.push_back({c.x + w * std::cos(a), c.y + w * std::sin(a)});
        }
        return around;
    }
    case drawing::LineEnd::Harpoon: return {tip, {back.x + n.x * w, back.y + n.y * w}, back};
    case drawing::LineEnd::Arrow:
    case drawing::LineEnd::OpenArrow: break;
    }
    return {tip, {back.x + n.x * w, back.y + n.y * w}, {back.x - n.x * w, back.y - n.y * w}};
}

std::vector<MarkOnPage> MarksOf(const PictureLine& line) {
    const std::vector<drawing::PagePoint>& r = line.route;
    if (r.size() < 2) return {};
    const drawing::MasterLook& look = line.shape.Look();
    const auto length = [&](const char* cell) { return drawing::EndMarkLength(line.shape.Cells(cell).ResultIU()); };
    std::vector<MarkOnPage> marks;
    if (look.begin != drawing::LineEnd::None)
        marks.push_back({r.front(), DrawnOutline(look.begin, r.front(), r[1], length("BeginArrowSize"))});
    if (look.end != drawing::LineEnd::None)
        marks.push_back({r.back(), DrawnOutline(look.end, r.back(), r[r.size() - 2], length("EndArrowSize"))});
    return marks;
}

double Cross(drawing::PagePoint o, drawing::PagePoint a, drawing::PagePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// True when the segment p-q passes through the inside of the convex polygon: a point of it
// lies inside, or it crosses an edge properly.
bool SegmentThroughPolygon(drawing::PagePoint p, drawing::PagePoint q, const std::vector<drawing::PagePoint>& poly) {
    if (poly.size() < 3) return false;
    const auto inside = [&](drawing::PagePoint x) {
        bool pos = false, neg = false;
        for (size_t i = 0; i < poly.size(); ++i) {
            const double c = Cross(poly[i], poly[(i + 1) % poly.size()], x);
            pos = pos || c > 1e-9;
            neg = neg || c < -1e-9;
        }
        return !(pos && neg) && (pos || neg);
    };
    for (int k = 0; k <= 20; ++k) {
        const drawing::PagePoint x{p.x + (q.x - p.x) * k / 20, p.y + (q.y - p.y) * k / 20};
        if (inside(x)) return true;
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        const drawing::PagePoint a = poly[i], b = poly[(i + 1) % poly.size()];
        const double d1 = Cross(p, q, a), d2 = Cross(p, q, b), d3 = Cross(a, b, p), d4 = Cross(a, b, q);
        if (((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
            ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9)))
            return true;
    }
    return false;
}

bool Near(drawing::PagePoint a, drawing::PagePoint b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; }

// Every line of the page whose route runs through an end mark of another, told as "line
// through a mark of line".
std::vector<std::string> LinesThroughMarks(drawing::Page& page) {
    const std::vector<PictureLine> lines = PictureLines(page);
    std::vector<std::string> found;
    for (const PictureLine& line : lines)
        for (const PictureLine& other : lines) {
            if (other.shape == line.shape) continue;
            bool through = false;
            for (const MarkOnPage& mark : MarksOf(other)) {
                if (line.route.empty() || Near(mark.tip, line.route.front()) || Near(mark.tip, line.route.back()))
                    continue;
                for (size_t i = 1; i < line.route.size() && !through; ++i)
                    through = SegmentThroughPolygon(line.route[i - 1], line.route[i], mark.outline);
            }
            if (through) found.push_back(line.name + " through a mark of " + other.name);
        }
    return found;
}

std::string RoutesTold(drawing::Page& page) {
    std::ostringstream told;
    for (const PictureLine& line : PictureLines(page)) {
        told << line.name << ":";
        for (const drawing::PagePoint& p : line.route) told << " (" << p.x << ", " << p.y << ")";
        told << "\n";
    }
    for (const drawing::Shape& s : ModelBoxes(page)) told << PictureBoxOf(s) << "\n";
    return told.str();
}

struct Model {
    const char* name;
    std::vector<const char*> sentences;
};

class LinesClearOfEndMarks : public TypingTest, public ::testing::WithParamInterface<Model> {};
class LinesClearOfEndMarksDragged : public TypingTest {};

TEST_P(LinesClearOfEndMarks, NoLineRunsThroughAnotherLinksMark) {
    for (const char* s : GetParam().sentences) type(s);
    ASSERT_TRUE(prompts.finished());
    EXPECT_EQ(LinesThroughMarks(page()), std::vector<std::string>{}) << RoutesTold(page());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, LinesClearOfEndMarks,
    ::testing::Values(
        // The instrument line leaves Bank Card beside the relation's arrowhead.
        Model{"BankCard",
              {"Bank Card exhibits Card Number.", "Account relates to 2 Bank Card.", "Withdrawing requires Bank Card."}},
        // The condition line and Librarian's agent dot end at Lending side by side.
        Model{"Lending",
              {"Member and Librarian handle Lending.", "Book can be available or loaned.",
               "Lending occurs if Book is available."}},
        // An instrument circle beside an invocation's head at one process.
        Model{"Invoking", {"Printing requires Paper.", "Copying invokes Printing.", "Printing yields Page."}}),
    [](const ::testing::TestParamInfo<Model>& info) { return std::string(info.param.name); });

// Kettle and Washing stand a little apart, the gap between them filled by their effect's two
// arrowheads: Cook's agent line to Heating, above them, goes round the pair, not through the
// gap and an arrowhead.
TEST_F(LinesClearOfEndMarksDragged, LineGoesRoundMarksFillingTheGapBetweenBoxes) {
    type("Washing affects Kettle.");
    type("Cook handles Heating.");
    ASSERT_TRUE(prompts.finished());
    // Out of the way first, so that no drag ends on another thing.
    dragTo("Heating", 16, 16);
    dragTo("Cook", 16, 13);
    dragTo("Kettle", 20, 16);
    dragTo("Washing", 20, 13);
    dragTo("Heating", 1.87, 7.84);
    dragTo("Cook", 1.25, 2.79);
    dragTo("Kettle", 1.25, 4.54);
    dragTo("Washing", 3.06, 4.47);
    EXPECT_EQ(LinesThroughMarks(page()), std::vector<std::string>{}) << RoutesTold(page());
}

}  // namespace
