// Zoom-in sentences: things held inside things, and the diagrams of a zoomed copy.
#include "tests/oplgen/OplFixture.h"

using enum OPMType;

// Inner things of the holder's kind are listed first, and the rest follow "as well as". A boolean
// object is quoted. A physical inner object also gets its own sentence ahead of the zoom sentence.
TEST_F(OplTest, ZoomInLists) {
    struct Case {
        OPMType holder;
        std::vector<std::pair<std::string, OPMType>> inner;
        std::string expected;
    };
    const Case cases[] = {
        {OPMType::Process, {{"A", OPMType::Process}}, "P zooms into A."},
        {OPMType::Process, {{"A", OPMType::Process}, {"B", OPMType::Process}}, "P zooms into A and B."},
        {OPMType::Process, {{"A", OPMType::Process}, {"B", OPMType::Process}, {"C", OPMType::Process}, {"Open?", BooleanObject}},
         "P zooms into A, B, and C, as well as 'Open?'."},
        {OPMType::Process, {{"A", OPMType::Process}, {"Open?", BooleanObject}}, "P zooms into A, as well as 'Open?'."},
        {OPMType::Process, {{"Open?", BooleanObject}}, "P zooms into 'Open?'."},
        {Object, {{"A", OPMType::Process}, {"X", Object}, {"Y", PhysicalObject}, {"Z", Object}},
         "Y is a physical object.\r\n\r\nP zooms into X, Y, and Z, as well as A."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId p = Thing("P", c.holder);
        for (const auto& [name, type] : c.inner) Thing(name, type, p);
        EXPECT_EQ(Generate(), c.expected + "\r\n\r\n") << c.expected;
    }
}

// The holder lives in the zoomed diagram and points back through zoomedDiagram 0. The cases show
// ids turned into names: "0" to SD, "0.1" to SD1, "0.10" to SD10, with inner zeros kept.
TEST_F(OplTest, ZoomedCopyNamesBothDiagrams) {
    struct Case {
        std::string from, in;
        std::string holder;
        std::string expected;
    };
    const Case cases[] = {
        {"0", "0.1", "P", "P from SD zooms in SD1 into A."},
        {"0.1", "0.1.2", "P", "P from SD1 zooms in SD1.2 into A."},
        {"0.1", "0.1.10", "P", "P from SD1 zooms in SD1.10 into A."},
        {"0.10", "0.10.1", "P", "P from SD10 zooms in SD10.1 into A."},
        {"0", "0.1", "Tank 2.0.1", "Tank 2.0.1 from SD zooms in SD1 into A."},
    };
    for (const Case& c : cases) {
        ClearRows();
        // The session's diagram list is replaced for each case, so each pair of ids stands alone.
        TheSession().diagrams = {{0, c.from, 1}, {1, c.in, 1}};
        testsupport::setCurrentDiagram(1);
        testsupport::ShapeSpec holder;
        holder.name = c.holder;
        holder.type = OPMType::Process;
        holder.diagram = c.in;
        holder.diagramIndex = 1;
        holder.zoomedDiagram = 0;
        holder.zoomStatus = true;
        RowId p = Shape(holder);
        Thing("A", OPMType::Process, p, c.in);
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// A name containing digits and dots, such as "Tank 2.0.1", stays intact in later list positions
// too.
TEST_F(OplTest, LaterItemsKeepTheirNames) {
    RowId p = Process("P");
    Process("A", p);
    Process("Tank 2.0.1", p);
    EXPECT_EQ(Generate(), Opl({"P zooms into A and Tank 2.0.1."}));
}
