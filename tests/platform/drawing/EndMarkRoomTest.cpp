// Where a link end's mark has room at the points of a box, as a choice of points asks it.
#include "DrawingFixture.h"

#include "platform/drawing/EndMarkRoom.h"
#include "platform/drawing/PageImpl.h"

#include <string>

namespace drawing::test {
namespace {

class EndMarkRoomTest : public DrawingFixture {
protected:
    Shape Thing(const char* master, const std::string& name, double x, double y) {
        Shape s = Drop(master, x, y);
        s.SetText(name);
        return s;
    }

    // A link from point `from` of a to point `to` of b, its marks at the modeller's size.
    Shape MarkedLink(const char* master, const Shape& a, int from, const Shape& b, int to) {
        Shape l = Drop(master, 1, 1);
        l.Cells("BeginX").GlueTo(a.Cells("Connections.X" + std::to_string(from)));
        l.Cells("EndX").GlueTo(b.Cells("Connections.X" + std::to_string(to)));
        l.Cells("BeginArrowSize").SetResultIU(5);
        l.Cells("EndArrowSize").SetResultIU(5);
        return l;
    }
};

// Twenty points weighed around one box ask about one neighbourhood: its boxes are read from
// the page's grid once, not once or more for each point.
TEST_F(EndMarkRoomTest, ThePointsOfABoxReadTheBoxesAroundItOnce) {
    Shape heating = Thing("Process", "Heating", 4, 4);
    Shape lamp = Thing("Object", "Lamp", 4, 6.2);
    Shape stove = Thing("Object", "Stove", 6.6, 4);
    Thing("Object", "Kettle", 1.4, 4);
    MarkedLink("Instrument", heating, 3, lamp, 13);
    MarkedLink("Effect", heating, 8, stove, 18);
    Shape link = MarkedLink("Consumer", lamp, 12, heating, 2);

    const std::size_t& lookUps = page.Impl().routes.boxLookUps;
    const std::size_t before = lookUps;
    PointsWithoutRoomForEnd(link, 2, heating, 20);
    EXPECT_EQ(lookUps - before, 1u);
}

}  // namespace
}  // namespace drawing::test
