// A link's texts carried to its copies in every diagram: rows found by the stored names of
// its ends (quotes included), pages updated only where the diagram is drawn.
#include "diagram/PageRowUpdates_Links.h"
#include "tests/diagram/EditingFixture.h"

using namespace testsupport;

TEST_F(Editing, LinkDataReachesEveryCopyAndTheDrawnPages) {
    const drawing::Shape a = drop(OPMType::Object, "O'Hara's Car");
    const drawing::Shape b = drop(OPMType::Object, "Garage");
    const drawing::Shape link = drop(OPMType::Relation, "", {a, b});
    const std::string stored = a.Text();

    // Copies in 0.1 (drawn in its window) and 0.2 (no window), and an agent left alone.
    addDiagram(1, "0.1");
    addDiagram(2, "0.2");
    TheSession().diagrams[2].loaded = 0;
    std::vector<RowId> copies;
    for (const char* diagram : {"0.1", "0.2"}) {
        copies.push_back(insertLink(insertShape(stored, OPMType::Object, diagram),
                                    insertShape("Garage", OPMType::Object, diagram),
                                    OPMType::Relation, "relates to", diagram));
    }
    const RowId agent = insertLink(id(a), id(b), OPMType::Agent, "handles");
    DiagramWindow* drawn = DiagramWindow::Create(TheSession());
    TheSession().windows = {window, drawn, nullptr};
    setCurrentDiagram(1);
    drawn->OpenDocument("0.1");
    gSuppressPageEvents = 0;
    setCurrentDiagram(0);

    link.SetData1("1");
    link.SetData2("parks in");
    link.SetData3("*");
    link.SetText("1\nparks in\n*");
    PageRowUpdates::ApplyConnectorDataToCopies(TheSession(), link);

    for (RowId row : {id(link), copies[0], copies[1]}) {
        EXPECT_EQ(cellOf("tblConnector", row, "ConnectorText").toString(), "parks in") << row;
        EXPECT_EQ(cellOf("tblConnector", row, "OriginCardinality").toString(), "1") << row;
        EXPECT_EQ(cellOf("tblConnector", row, "EndCardinality").toString(), "*") << row;
    }
    EXPECT_EQ(cellOf("tblConnector", agent, "ConnectorText").toString(), "");
    const drawing::Shape shown = pagelookup::ShapeByRow(drawn->myPage(), copies[0], RowKind::Link);
    ASSERT_FALSE(shown.IsNothing());
    EXPECT_EQ(shown.Text(), "1\nparks in\n*");
}
