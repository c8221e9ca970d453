// The pattern variant of the loaders, which stores what it draws through the page events:
// a link glued while storing is armed keeps its cardinalities, tag and mark flag in its row,
// and a relation symbol's row carries the name the page knows the symbol by.
#include "sysdiagrams/SystemDiagrams.h"
#include "tests/diagram/EditingFixture.h"

using namespace testsupport;

namespace {

class PatternLoad : public Editing {
protected:
    std::string pattern = "Pat";

    RowId patternShape(const std::string& name, OPMType type, double x, double y) {
        ShapeSpec spec;
        spec.table = "tblAlgorithmShape";
        spec.system = pattern;
        spec.name = name;
        spec.type = type;
        spec.pinX = x;
        spec.pinY = y;
        spec.width = type == OPMType::Aggregation ? 0.5 : 1.5;
        spec.height = type == OPMType::Aggregation ? 0.5 : 0.75;
        return insertShape(spec);
    }

    RowId patternLink(LinkSpec spec) {
        spec.table = "tblAlgorithmConnector";
        spec.system = pattern;
        spec.originConnectionsXY = 0;
        spec.endConnectionsXY = 0;
        return insertLink(spec);
    }

    void drawShapes() {
        gSuppressPageEvents = 0;
        gBatchDepth = 0;
        SystemDiagrams::DropShapesFromRows(
            TheSession(),
            queryRows("SELECT * FROM tblAlgorithmShape WHERE Project = " + db::SqlText(pattern) +
                      " ORDER BY ParentID ASC, PinY DESC, PinX ASC"),
            page(), window->MasterDocument(), true);
        page().DeselectAll();
    }

    // One pattern link, drawn with storing armed as the patterns command arms it.
    void drawLinkArmed(RowId patternRow) {
        gConnectorArmed = -1;
        SystemDiagrams::DropConnectorsFromRows(
            queryRows("SELECT * FROM tblAlgorithmConnector WHERE ID = " +
                      std::to_string(patternRow)),
            page(), window->MasterDocument(), true);
    }

    // Origin cardinality, tag, end cardinality, probability and mark flag of the stored
    // links of one type in the open system, in row order.
    std::vector<std::string> storedLinkTexts(OPMType type) {
        const auto rows = queryRows(
            "SELECT IFNULL(OriginCardinality, ''), IFNULL(ConnectorText, ''), "
            "IFNULL(EndCardinality, ''), IFNULL(Probability, ''), Non_Comprehensive "
            "FROM tblConnector WHERE Project = 'System1' AND Type = " +
            OpmTypes::Sql(type) + " ORDER BY ID");
        std::vector<std::string> out;
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            out.push_back(rows[0][r].toString() + "|" + rows[1][r].toString() + "|" +
                          rows[2][r].toString() + "|" + rows[3][r].toString() + "|" +
                          (rows[4][r].toBool() ? "noncomp" : "comp"));
        }
        return out;
    }
};

}  // namespace

TEST_F(PatternLoad, ArmedLinkIsStoredWithItsCardinalitiesAndTag) {
    const struct {
        OPMType type, originType, endType;
        const char *origin, *end;
        const char *originCardinality, *tagOrProbability, *endCardinality;
        const char* stored;
    } cases[] = {
        {OPMType::Relation, OPMType::Object, OPMType::Object, "Driver", "Car", "1", "drives",
         "2..4", "1|drives|2..4||comp"},
        {OPMType::Agent, OPMType::Object, OPMType::Process, "Pilot", "Flying", "2", "0.5", "",
         "2|||0.5|comp"},
    };
    double y = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case draws a pattern of its own beside the earlier ones.
        pattern = c.origin;
        const RowId origin = patternShape(c.origin, c.originType, 2, y);
        const RowId end = patternShape(c.end, c.endType, 7, y);
        y -= 2;
        LinkSpec link;
        link.origin = origin;
        link.end = end;
        link.type = c.type;
        link.originCardinality = c.originCardinality;
        link.endCardinality = c.endCardinality;
        if (c.type == OPMType::Relation) {
            link.connectorText = c.tagOrProbability;
        } else {
            link.probability = c.tagOrProbability;
        }
        const RowId row = patternLink(link);
        drawShapes();
        drawLinkArmed(row);

        EXPECT_EQ(storedLinkTexts(c.type), std::vector<std::string>{c.stored});
        // The page shows the same link as the row: it was not refused or left unglued.
        const drawing::Shape origShape = shapeNamed(c.origin);
        ASSERT_TRUE(origShape.Exists());
        EXPECT_EQ(cellOf("tblConnector",
                         ToRowId(queryRows("SELECT ID FROM tblConnector WHERE Type = " +
                                           OpmTypes::Sql(c.type))[0][0]),
                         "OriginID")
                      .toInt(),
                  id(origShape));
    }
}

TEST_F(PatternLoad, RelationSymbolRowCarriesTheSymbolsDrawingName) {
    const RowId car = patternShape("Car", OPMType::Object, 4, 8);
    const RowId wheel = patternShape("Wheel", OPMType::Object, 4, 4);
    const RowId symbol = patternShape("Aggregation.7", OPMType::Aggregation, 4, 6);
    LinkSpec pipe;
    pipe.type = OPMType::Pipe;
    pipe.verb = "aggregation";
    pipe.origin = car;
    pipe.end = symbol;
    pipe.nonComprehensive = true;
    const RowId into = patternLink(pipe);
    pipe.origin = symbol;
    pipe.end = wheel;
    pipe.nonComprehensive = false;
    pipe.endCardinality = "4";
    const RowId leg = patternLink(pipe);

    drawShapes();
    const auto symbols = queryRows(
        "SELECT ID, Name FROM tblShape WHERE Project = 'System1' AND Type = " +
        OpmTypes::Sql(OPMType::Aggregation));
    ASSERT_EQ(symbols.size(), 2u);
    ASSERT_EQ(symbols[0].size(), 1u);
    EXPECT_EQ(symbols[1][0].toString(), "Aggregation.7");
    const drawing::Shape onPage = page().ShapeByName("Aggregation.7");
    ASSERT_TRUE(onPage.Exists());
    EXPECT_EQ(id(onPage), ToRowId(symbols[0][0]));

    // The pipes find the symbol by that name and store their mark flag and cardinality.
    drawLinkArmed(into);
    drawLinkArmed(leg);
    EXPECT_EQ(storedLinkTexts(OPMType::Pipe),
              (std::vector<std::string>{"||||noncomp", "||4||comp"}));
    EXPECT_EQ(countRows("tblConnector", "Type = " + OpmTypes::Sql(OPMType::Pipe) +
                                            " AND OriginID = " + std::to_string(id(onPage))),
              1);
}
