// Diagram titles and captions: the refined thing's name, how it is refined, and the short
// diagram id that drops only the leading "0." (and the top diagram's lone "0").
#include "oplgen/OPLRead.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomingIn.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(ShortDiagramId, DropsOnlyTheLeadingZeroPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"0.1", "1"}, {"0.2", "2"}, {"0.1.2", "1.2"}, {"0.10", "10"},
        {"0.1.10", "1.10"}, {"0.10.2", "10.2"}, {"0.11", "11"}, {"0.1.1", "1.1"},
    };
    for (auto [id, shortId] : cases) EXPECT_EQ(OPLRead::DiagramLabel(id), shortId) << id;
}

class DiagramTitle : public ::testing::Test {
protected:
    TempDatabase db;
    void SetUp() override {
        addDiagram(1, "0.1");
        addDiagram(2, "0.10");
    }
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
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(gCurrentDiagram), "");
    EXPECT_EQ(ZoomingIn::DiagramCaption(0), "SD ");
}

TEST_F(DiagramTitle, InnerThingsMakeAnInZooming) {
    const RowId pump = enclosing("Pump 10", "0.10");
    insertShape("Pumping", OPMType::Process, "0.10", "", pump);
    EXPECT_EQ(ZoomingIn::DiagramCaption(2), "SD10 Zooming into Pump 10");
    EXPECT_EQ(gCurrentDiagram, 0) << "the caption is taken with the diagram current for the moment";
}

TEST_F(DiagramTitle, StatesAloneDoNotCountAsInnerThings) {
    const RowId car = enclosing("Car", "0.1", OPMType::Object);
    insertShape("red", OPMType::State, "0.1", "", car);
    setCurrentDiagram(1);
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(gCurrentDiagram), "Zooming into Car");
}

TEST_F(DiagramTitle, AStructurePipeMakesAnUnfolding) {
    const RowId car = enclosing("Car", "0.1", OPMType::Object);
    ShapeSpec symbol;
    symbol.name = "aggregation1";
    symbol.type = OPMType::Aggregation;
    symbol.diagram = "0.1";
    const RowId agg = insertShape(symbol);
    insertLink(car, agg, OPMType::Pipe, "aggregation", "0.1");
    EXPECT_EQ(ZoomingIn::DiagramCaption(1), "SD1 Unfolding Car");
}

TEST_F(DiagramTitle, AnotherSystemsEnclosingCopyIsNotTaken) {
    ShapeSpec other;
    other.name = "Engine";
    other.diagram = "0.1";
    other.system = "System2";
    other.zoomStatus = true;
    insertShape(other);
    setCurrentDiagram(1);
    EXPECT_EQ(ZoomingIn::GetDiagramTitle(gCurrentDiagram), "");
}
