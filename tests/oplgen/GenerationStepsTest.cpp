// The work of generation's reads of links, counted in SQLite's steps (the same on every
// machine), against one read of the diagram's links; a link whose row is stored in another
// diagram still told when an end of it stands here; the learned plurals read once.
#include "tests/oplgen/OplFixture.h"
#include "tests/support/StatementTrace.h"

#include "platform/db/Connection.h"
#include "store/StatementChannel.h"

#include <algorithm>
#include <string>

namespace {

class GenerationStepsTest : public OplTest {
protected:
    // Steps of one read of the diagram's link rows, every column.
    long long StepsOfOneReadOfTheLinks() {
        testsupport::StatementTrace trace;
        db::Recordset rs;
        rs.setActiveConnection(&gConnection);
        rs.setSource("SELECT * FROM tblConnector WHERE " +
                     StatementChannel::CurrentDiagramCondition(TheSession()));
        EXPECT_TRUE(rs.open());
        return trace.steps();
    }
};

// Reading the links through the indexes on both their ends fetched every row from each
// side and sorted them afterwards.
TEST_F(GenerationStepsTest, ReadsTheDiagramsLinksInAboutTheStepsOfOneRead) {
    constexpr int kPairs = 300;
    db::Transaction inserting(gConnection);
    for (int i = 0; i < kPairs; ++i) {
        const RowId process = Process("Making " + std::to_string(i));
        Link(process, Thing("Part " + std::to_string(i)), OPMType::Consumer, "consumes");
        Link(process, Thing("Tool " + std::to_string(i)), OPMType::Instrument, "requires");
    }
    ASSERT_TRUE(inserting.commit());
    const long long floor = StepsOfOneReadOfTheLinks();
    testsupport::StatementTrace trace;
    Generate();
    trace.stop();
    long long linkSteps = 0;
    for (const auto& [statement, steps] : trace.stepsOfOneRun())
        if (statement.find("tblConnector") != std::string::npos) linkSteps += steps;
    // The rows of the diagram in one pass, and two counts over the ends' indexes for those
    // stored elsewhere: no more steps than one read of every column, where looking up the
    // links at each thing's two ends took half as many again.
    EXPECT_LE(static_cast<double>(linkSteps), 1.0 * static_cast<double>(floor))
        << "one read takes " << floor << " steps";
}

TEST_F(GenerationStepsTest, TellsALinkStoredInAnotherDiagramAtAThingHere) {
    const RowId process = Process("Making");
    const RowId part = Thing("Part");
    const RowId tool = Thing("Tool");
    // Stored with the other diagram, and first: a group of links is told in ID order.
    LinkOpts elsewhere;
    elsewhere.diagram = "1";
    Link(process, tool, OPMType::Consumer, "consumes", elsewhere);
    Link(process, part, OPMType::Consumer, "consumes");
    Link(tool, part, OPMType::Effect, "affects");
    const std::string text = Generate();
    EXPECT_NE(text.find("Making consumes Tool and Part."), std::string::npos) << text;
    EXPECT_NE(text.find("Tool affects Part."), std::string::npos) << text;
}

// Each noun told in the plural asked the learned plurals a statement of its own. A file
// that learned more nouns than the diagram holds shapes has them asked noun by noun still,
// and tells the same plurals.
TEST_F(GenerationStepsTest, ReadsTheLearnedPluralsInOneStatement) {
    for (const int otherNouns : {0, 20}) {
        ClearRows();
        ASSERT_TRUE(gConnection.execute(
            "INSERT INTO tblNoun (SingleForm, PluralForm) VALUES ('Mouse', 'Mice'), ('Box', ''),"
            " ('Box', 'Boxen'), ('Mouse', 'Mouses')"));
        for (int i = 0; i < otherNouns; ++i)
            ASSERT_TRUE(gConnection.execute("INSERT INTO tblNoun (SingleForm, PluralForm) VALUES"
                                            " ('Goose " + std::to_string(i) + "', 'Geese')"));
        const RowId making = Process("Making");
        LinkOpts many;
        many.endCard = "m";
        for (const char* name : {"Mouse", "Box", "Cheese", "Grain", "Packing"})
            Link(making, Thing(name), OPMType::Effect, "affects", many);
        testsupport::StatementTrace trace;
        const std::string text = Generate();
        trace.stop();
        const auto& statements = trace.statements();
        const auto nounReads = std::count_if(statements.begin(), statements.end(),
                                             [](const std::string& s) {
                                                 return s.find("tblNoun") != std::string::npos;
                                             });
        EXPECT_EQ(nounReads, otherNouns == 0 ? 1 : 1 + 5);
        // The first learned row of a noun tells its plural, an empty one none.
        EXPECT_NE(text.find("Making affects many Mice, many Boxs, many Cheeses, many Grains, "
                            "and many Packing."),
                  std::string::npos)
            << otherNouns << " other nouns: " << text;
    }
}

}  // namespace
