// Diagram titles and captions: the refined thing's name, how it is refined, and the short
// diagram id that drops only the leading "0." (and the top diagram's lone "0").
#include "oplgen/OPLRead.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomingIn.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testsupport;

// Ids with a "0" or "1" past the first dot check that nothing but the first two characters is cut:
// "0.10" keeps its zero and "0.1.10" keeps both of its parts.
TEST(ShortDiagramId, DropsOnlyTheLeadingZeroPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"0.1", "1"}, {"0.2", "2"}, {"0.1.2", "1.2"}, {"0.10", "10"},
        {"0.1.10", "1.10"}, {"0.10.2", "10.2"}, {"0.11", "11"}, {"0.1.1", "1.1"},
    };
    // Each failure is reported with the full id that produced it.
    for (auto [id, shortId] : cases) EXPECT_EQ(OPLRead::DiagramLabel(id), shortId) << id;
}

// SetUp files diagrams "0.1" and "0.10" at indexes 1 and 2, so captions can be asked for by those
// indexes besides the top one at 0.
class DiagramTitle : public ::testing::Test {
protected:
    TempDatabase db;
    void SetUp() override {
        addDiagram(1, "0.1");
        addDiagram(2, "0.10");
    }
    // Writes a shape row with ZoomStatus set, the enclosing copy a diagram's title is taken from;
    // it is a process unless a type is given.
    RowId enclosing(const std::string& name, const std::string& diagram, OPMType type = OPMType::Process) {
        ShapeSpec spec;
        spec.name = name;
        spec.type = type;
        spec.diagram = diagram;
        spec.zoomStatus = true;
        return insertShape(spec);
    }
};

TEST_F(DiagramTitle, TopDiagramHasNoTitleAndItsCaptionIsSDAndABlank) {
    insertShape("Car");
    setCurrentDiagram(0);
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(TheSession(), TheSession().currentDiagram), "");
    // The caption is "SD", then the empty short id of "0", a blank and the empty title.
    EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), 0), "SD ");
}

TEST_F(DiagramTitle, InnerThingsMakeAnInZooming) {
    const RowId pump = enclosing("Pump 10", "0.10");
    // Pumping sits inside the enclosing Pump 10 as its child, which makes the title a zooming.
    insertShape("Pumping", OPMType::Process, "0.10", "", pump);
    EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), 2), "SD10 Zooming into Pump 10");
    EXPECT_EQ(TheSession().currentDiagram, 0) << "the caption is taken with the diagram current for the moment";
}

TEST_F(DiagramTitle, StatesAloneDoNotCountAsInnerThings) {
    const RowId car = enclosing("Car", "0.1", OPMType::Object);
    // A state is the only shape under Car, and the title still reads as a zooming, not an
    // unfolding.
    insertShape("red", OPMType::State, "0.1", "", car);
    setCurrentDiagram(1);
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(TheSession(), TheSession().currentDiagram),
              "Zooming into Car");
}

TEST_F(DiagramTitle, AStructurePipeMakesAnUnfolding) {
    const RowId car = enclosing("Car", "0.1", OPMType::Object);
    ShapeSpec symbol;
    symbol.name = "aggregation1";
    symbol.type = OPMType::Aggregation;
    symbol.diagram = "0.1";
    const RowId agg = insertShape(symbol);
    // The pipe from Car to an aggregation symbol is what turns the caption into an unfolding.
    insertLink(car, agg, OPMType::Pipe, "aggregation", "0.1");
    EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), 1), "SD1 Unfolding Car");
}

TEST_F(DiagramTitle, AnotherSystemsEnclosingCopyIsNotTaken) {
    ShapeSpec other;
    other.name = "Engine";
    other.diagram = "0.1";
    other.system = "System2";
    other.zoomStatus = true;
    // Only System2 has an enclosing copy in 0.1, so the open system's diagram gets no title.
    insertShape(other);
    setCurrentDiagram(1);
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(TheSession(), TheSession().currentDiagram), "");
}

// The captions of a whole system, read at once when it opens, are those each diagram has
// alone: an in-zooming, an unfolding, states alone, a diagram that refines nothing, another
// system's copy and two enlarged copies of which the oldest names the diagram.
TEST_F(DiagramTitle, EveryCaptionReadAtOnceIsTheDiagramsOwn) {
    addDiagram(3, "0.1.2");
    addDiagram(4, "0.3");
    addDiagram(5, "0.4");
    const RowId car = enclosing("Car", "0.1", OPMType::Object);
    ShapeSpec symbol;
    symbol.name = "aggregation1";
    symbol.type = OPMType::Aggregation;
    symbol.diagram = "0.1";
    insertLink(car, insertShape(symbol), OPMType::Pipe, "aggregation", "0.1");
    const RowId pump = enclosing("Pump 10", "0.10");
    insertShape("Pumping", OPMType::Process, "0.10", "", pump);
    const RowId tank = enclosing("Tank", "0.1.2", OPMType::Object);
    insertShape("full", OPMType::State, "0.1.2", "", tank);
    ShapeSpec other;
    other.name = "Engine";
    other.diagram = "0.3";
    other.system = "System2";
    other.zoomStatus = true;
    insertShape(other);
    // Boiling is written first and so has the lower row id; the expected caption names it and not
    // Cooling.
    enclosing("Boiling", "0.4");
    enclosing("Cooling", "0.4");

    const std::vector<std::string> expected = {
        "SD ",          "SD1 Unfolding Car", "SD10 Zooming into Pump 10", "SD1.2 Zooming into Tank",
        "SD3 ",         "SD4 Zooming into Boiling",
    };
    // DiagramCaptions gives one caption per entry in index order, six here, and each must equal
    // what DiagramCaption gives for that index alone.
    EXPECT_EQ(ZoomingIn::DiagramCaptions(TheSession()), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ZoomingIn::DiagramCaption(TheSession(), static_cast<int>(i)), expected[i]) << i;
}
