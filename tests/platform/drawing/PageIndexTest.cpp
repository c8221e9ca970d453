// The page's look-ups by a cell's number and by text: after every kind of change they answer
// what a walk of the page order picks, in page order.
#include "DrawingFixture.h"

namespace drawing::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PageIndexTest : public DrawingFixture {
protected:
    static std::vector<std::string> Names(const std::vector<Shape>& shapes) {
        std::vector<std::string> names;
        for (const Shape& s : shapes) names.push_back(s.Name());
        return names;
    }

    std::vector<std::string> ById(double id) {
        return Names(page.ShapesWithCellValue("User.ID", id));
    }
    std::vector<std::string> ByText(const std::string& text) {
        return Names(page.ShapesWithText(text));
    }

    // What the walk picks, for every value and text the test uses.
    void ExpectAsTheWalk() {
        for (double id : {-1.0, 1.0, 2.0, 7.0}) {
            std::vector<std::string> walked;
            for (const Shape& s : page.ShapesInOrder()) {
                try {
                    if (s.Cells("User.ID").ResultIU() == id) walked.push_back(s.Name());
                } catch (const Error&) {
                }
            }
            EXPECT_EQ(ById(id), walked) << "User.ID " << id;
        }
        for (const std::string text : {"", "Car", "Bus"}) {
            std::vector<std::string> walked;
            for (const Shape& s : page.ShapesInOrder())
                if (s.Text() == text) walked.push_back(s.Name());
            EXPECT_EQ(ByText(text), walked) << "text " << text;
        }
    }
};

TEST_F(PageIndexTest, FollowsDropsWritesTextsOrderDeletionsAndClosing) {
    Shape car = Drop("Object", 1, 1);
    Shape driving = Drop("Process", 3, 1);
    car.Cells("User.ID").SetResultIU(1);
    car.SetText("Car");
    ExpectAsTheWalk();  // the first look-ups walk the page

    Shape bus = Drop("Object", 5, 1);  // dropped after: found with the master's -1
    EXPECT_THAT(ById(-1), ElementsAre(driving.Name(), bus.Name()));
    bus.Cells("User.ID").SetResultIU(1);
    bus.SetText("Car");
    EXPECT_THAT(ById(1), ElementsAre(car.Name(), bus.Name()));
    EXPECT_THAT(ByText("Car"), ElementsAre(car.Name(), bus.Name()));
    ExpectAsTheWalk();

    car.BringToFront();  // page order, not the order of the writes
    EXPECT_THAT(ById(1), ElementsAre(bus.Name(), car.Name()));
    bus.SetText("Bus");  // renamed: gone from the old text
    EXPECT_THAT(ByText("Car"), ElementsAre(car.Name()));
    ExpectAsTheWalk();

    driving.Cells("User.ID").SetResultStr("7");  // a text that reads as a number
    EXPECT_THAT(ById(7), ElementsAre(driving.Name()));
    driving.Cells("User.ID").SetResultStr("seven");
    EXPECT_THAT(ById(7), IsEmpty());
    driving.Cells("User.ID").SetFormulaU("2");
    ExpectAsTheWalk();

    car.Delete();
    EXPECT_THAT(ById(1), ElementsAre(bus.Name()));
    ExpectAsTheWalk();

    // Many deletions make the page renumber its order: the look-ups keep it.
    std::vector<Shape> many;
    for (int i = 0; i < 150; ++i) many.push_back(Drop("Object", 1, 1));
    many.back().Cells("User.ID").SetResultIU(1);
    for (size_t i = 0; i + 1 < many.size(); ++i) many[i].Delete();
    EXPECT_THAT(ById(1), ElementsAre(bus.Name(), many.back().Name()));
    ExpectAsTheWalk();

    page.Close();
    EXPECT_THAT(ById(1), IsEmpty());
    EXPECT_THAT(ByText("Bus"), IsEmpty());
    Shape again = Drop("Object", 1, 1);
    again.Cells("User.ID").SetResultIU(1);
    EXPECT_THAT(ById(1), ElementsAre(again.Name()));
    ExpectAsTheWalk();
}

TEST_F(PageIndexTest, SubShapesThePageSheetAndGeometricCellsAreNotLookedUp) {
    Shape state = Drop("Boolean Object", 1, 1);
    ASSERT_GT(state.SubShapeCount(), 0);
    state.Shapes(1).Cells("LineColor").SetResultIU(5);
    EXPECT_THAT(Names(page.ShapesWithCellValue("LineColor", 5)), IsEmpty());
    EXPECT_THAT(Names(page.ShapesWithCellValue("PageWidth", 13)), IsEmpty());
    EXPECT_THROW(page.ShapesWithCellValue("PinX", 1), Error);
    EXPECT_THROW(page.ShapesWithCellValue("Connections.X1", 0), Error);
}

TEST_F(PageIndexTest, NextShapeIdIsTheIdOfTheNextDrop) {
    const std::uint64_t next = page.NextShapeID();
    Shape s = Drop("Object", 1, 1);
    EXPECT_EQ(s.ID(), next);
    s.Delete();
    EXPECT_GT(page.NextShapeID(), next) << "never reused";
}

}  // namespace
}  // namespace drawing::test
