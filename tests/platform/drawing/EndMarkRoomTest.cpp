// Where a link end's mark has room at the points of a box: the boxes around them read once
// for a choice of points, and the answers while the other ends are kept for a pass those
// asked afresh, as ends are glued to other points and taken off.
#include "platform/drawing/EndMarkRoom.h"

#include "platform/drawing/Gestures.h"
#include "platform/drawing/PageImpl.h"
#include "tests/platform/drawing/DrawingFixture.h"

#include <set>
#include <string>
#include <vector>

namespace drawing::test {
namespace {

class EndMarkRoomTest : public DrawingFixture {};

// Twenty points weighed around one box ask about one neighbourhood: its boxes are read from
// the page's grid once, not once or more for each point.
TEST_F(EndMarkRoomTest, ThePointsOfABoxReadTheBoxesAroundItOnce) {
    Shape heating = Thing("Process", "Heating", 4, 4);
    Shape lamp = Thing("Object", "Lamp", 4, 6.2);
    Shape stove = Thing("Object", "Stove", 6.6, 4);
    Thing("Object", "Kettle", 1.4, 4);
    Marked(Link("Instrument", heating, 3, lamp, 13));
    Marked(Link("Effect", heating, 8, stove, 18));
    Shape link = Marked(Link("Consumer", lamp, 12, heating, 2));

    const std::size_t& lookUps = page.Impl().routes.boxLookUps;
    const std::size_t before = lookUps;
    PointsWithoutRoomForEnd(link, 2, heating, 20);
    EXPECT_EQ(lookUps - before, 1u);
}

class EndMarkRoom : public DrawingFixture {
protected:
    Shape Box(const char* master, double x, double y) {
        Shape s = Drop(master, x, y);
        s.SetCells({{"Width", 2}, {"Height", 1}});
        return s;
    }
    void GlueAt(const Shape& link, const char* end, const Shape& box, int point) {
        link.Cells(end).GlueTo(box.Cells("Connections.X" + std::to_string(point)));
    }
    // For each link, the points of `whole` without room for its end there.
    std::vector<std::set<int>> Answers(const std::vector<Shape>& links, const Shape& whole) {
        std::vector<std::set<int>> out;
        for (const Shape& l : links) out.push_back(PointsWithoutRoomForEnd(l, 2, whole, 20));
        return out;
    }
};

TEST_F(EndMarkRoom, KeptEndsAnswerAsEndsAskedAfresh) {
    Shape whole = Box("Object", 10, 10);
    whole.SetCells({{"Width", 1}});
    std::vector<Shape> links;
    for (int i = 0; i < 8; ++i) {
        const Shape process = Box("Process", 3.0 * i, 4);
        Shape l = Drop(i % 2 == 0 ? "Effect" : "Instrument", 3.0 * i, 7);
        l.Cells("EndArrowSize").SetResultIU(5);
        GlueAt(l, "BeginX", process, 3);
        GlueAt(l, "EndX", whole, i < 4 ? 13 : 12 + i % 3);
        links.push_back(l);
    }
    // Ends moved to other points of the whole, one glued elsewhere, one taken off it and one
    // link deleted.
    const Shape elsewhere = Box("Object", 30, 10);
    const std::vector<std::set<int>> before = Answers(links, whole);
    std::vector<std::set<int>> whileKept;
    {
        const EndRoomsKept kept;
        EXPECT_EQ(Answers(links, whole), before);
        GlueAt(links[0], "EndX", whole, 11);
        GlueAt(links[1], "EndX", whole, 3);
        GlueAt(links[2], "EndX", elsewhere, 13);
        ReleaseLinkEnd(links[3], LinkEnd::End, 20, 20);
        GlueAt(links[5], "EndX", whole, 11);
        links[7].Delete();
        links.pop_back();
        whileKept = Answers(links, whole);
        const EndRoomsKept inner;  // leaves the ends to the one kept already
        EXPECT_EQ(Answers(links, whole), whileKept);
    }
    const std::vector<std::set<int>> afresh = Answers(links, whole);
    EXPECT_EQ(whileKept, afresh);
    EXPECT_NE(afresh, std::vector<std::set<int>>(before.begin(), before.end() - 1))
        << "the moves crowd or free points of the whole";
}

}  // namespace
}  // namespace drawing::test
