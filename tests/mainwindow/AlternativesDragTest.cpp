// Alternatives drawn from one point stay alternatives when the modeller drags one link end
// onto another thing: the end not dragged keeps the point it shares with the others.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

using AlternativesDrag = TypingTest;

using Names = std::vector<std::string>;

// "origin>end" of each link of that type, with the point it leaves its origin from.
struct YieldRows {
    Names links;
    std::vector<std::string> originPoints;
};

YieldRows Yields() {
    YieldRows out;
    const auto rows = queryRows(
        "SELECT o.Name || '>' || e.Name, IFNULL(c.OriginConnectionsXY, '') FROM tblConnector c "
        "JOIN tblShape o ON o.ID = c.OriginID JOIN tblShape e ON e.ID = c.EndID WHERE c.Type = " +
        OpmTypes::Sql(OPMType::Yielder) + " ORDER BY o.Name, e.Name");
    if (rows.empty()) return out;
    for (size_t r = 0; r < rows[0].size(); ++r) {
        out.links.push_back(rows[0][r].toString());
        out.originPoints.push_back(rows[1][r].toString());
    }
    return out;
}

TEST_F(AlternativesDrag, AnEndDraggedOntoAnotherThingKeepsItsOriginAtTheSharedPoint) {
    type("Baking yields either Cake or Pie.");
    type("Tart is an object.");
    ASSERT_TRUE(saysSentence("Baking yields either Cake or Pie.")) << allText();
    const YieldRows before = Yields();
    ASSERT_EQ(before.links, (Names{"Baking>Cake", "Baking>Pie"}));
    ASSERT_EQ(before.originPoints[0], before.originPoints[1]);

    drawing::Shape toCake;
    for (const drawing::Shape& s : page().ShapesInOrder())
        if (s.Is1D() && pagelookup::TypeOf(s) == OPMType::Yielder &&
            s.Connects().Count() == 2 && s.Connects().Item(2).ToSheet() == shapeNamed("Cake"))
            toCake = s;
    ASSERT_FALSE(toCake.IsNothing());
    const double beginX = toCake.Cells("BeginX").ResultIU();
    const double beginY = toCake.Cells("BeginY").ResultIU();
    dragOnPage(onView(toCake.Cells("EndX").ResultIU(), toCake.Cells("EndY").ResultIU()),
               centreOf(shapeNamed("Tart")));

    EXPECT_TRUE(saysSentence("Baking yields either Pie or Tart.")) << allText();
    EXPECT_FALSE(saysSentence("Baking yields Pie and Tart.")) << allText();
    const YieldRows after = Yields();
    EXPECT_EQ(after.links, (Names{"Baking>Pie", "Baking>Tart"}));
    ASSERT_EQ(after.originPoints.size(), 2u);
    EXPECT_EQ(after.originPoints[0], before.originPoints[0]);
    EXPECT_EQ(after.originPoints[1], before.originPoints[0]);
    // The begin was not dragged: it stays where it was on the page.
    EXPECT_DOUBLE_EQ(toCake.Cells("BeginX").ResultIU(), beginX);
    EXPECT_DOUBLE_EQ(toCake.Cells("BeginY").ResultIU(), beginY);
    EXPECT_EQ(toCake.Connects().Item(2).ToSheet(), shapeNamed("Tart"));
    EXPECT_TRUE(prompts.finished());
}

}  // namespace
