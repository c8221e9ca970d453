// A deletion carried into the diagrams below the current one, through their windows where
// they have one and in their rows otherwise; sibling and upper diagrams are left alone.
#include "diagram/CascadingDeletion.h"

#include "tests/diagram/MoveDeleteFixture.h"

#include <map>
#include <vector>

using movedelete::DiagramTest;

namespace {

// The same small model in every diagram of a tree:
//   0 (window) -- 0.1 (window, current) -- 0.1.1 (no window)
//                                       \- 0.1.2 (window)
//              \- 0.2 (no window: a sibling)
struct Rows {
    RowId thing, state, process, agent, effect, instrument;
};

struct NameCase {
    const char* thing;
    OPMType type;
    const char* state;
};

class Cascade : public DiagramTest, public ::testing::WithParamInterface<NameCase> {
protected:
    const std::vector<std::string> ids = {"0", "0.1", "0.2", "0.1.1", "0.1.2"};
    const std::vector<bool> windows = {true, true, false, false, true};
    std::map<int, Rows> rows;
    RowId symbolBelow = kNoRow, partBelow = kNoRow;
    std::vector<RowId> pipesBelow;

    void SetUp() override {
        TheSession().diagrams.clear();
        for (size_t i = 0; i < ids.size(); ++i)
            testsupport::addDiagram(static_cast<int>(i), ids[i]);
        const NameCase c = GetParam();
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string& diagram = ids[i];
            Rows r;
            r.thing = shape(c.thing, c.type, 3, 7, 3, 1.5, kNoRow, diagram);
            r.state = shape(c.state, OPMType::State, 3, 6.7, 1, 0.4, r.thing, diagram);
            r.process = shape("Checking", OPMType::Process, 9, 7, 1.5, 0.75, kNoRow, diagram);
            r.agent = testsupport::insertLink(r.thing, r.process, OPMType::Agent, "", diagram);
            r.effect = testsupport::insertLink(r.process, r.thing, OPMType::Effect, "", diagram);
            r.instrument =
                testsupport::insertLink(r.thing, r.process, OPMType::Instrument, "", diagram);
            rows[static_cast<int>(i)] = r;
        }
        // In 0.1.1, which has no window, the thing is also the whole of an aggregation.
        partBelow = shape("Part", OPMType::Object, 3, 3, 1, 0.5, kNoRow, "0.1.1");
        symbolBelow = shape("aggregation1", OPMType::Aggregation, 3, 5, 0.5, 0.5, kNoRow, "0.1.1");
        pipesBelow = {pipe(rows[3].thing, symbolBelow, true, "0.1.1"),
                      pipe(symbolBelow, partBelow, false, "0.1.1")};
        for (size_t i = 0; i < ids.size(); ++i) {
            if (windows[i]) open(static_cast<int>(i));
            else TheSession().diagrams[i].loaded = 0;
        }
        TheSession().currentDiagram = 1;
    }

    static bool below(int diagram) { return diagram == 1 || diagram == 3 || diagram == 4; }

    // The thing of 0.1 was deleted: it went there and below, with its state and links.
    void expectThingGoneBelow() {
        for (const auto& [diagram, r] : rows) {
            SCOPED_TRACE(ids[static_cast<size_t>(diagram)]);
            const bool gone = below(diagram);
            EXPECT_EQ(hasRow("tblShape", r.thing), !gone);
            EXPECT_EQ(hasRow("tblShape", r.state), !gone);
            EXPECT_TRUE(hasRow("tblShape", r.process));
            for (RowId link : {r.agent, r.effect, r.instrument})
                EXPECT_EQ(hasRow("tblConnector", link), !gone);
            if (windows[static_cast<size_t>(diagram)]) {
                EXPECT_EQ(onPage(r.thing, RowKind::Shape, diagram).IsNothing(), gone);
                EXPECT_EQ(onPage(r.state, RowKind::Shape, diagram).IsNothing(), gone);
            }
        }
        // The windowless diagram lost the orphaned symbol with its pipe and leg, not its part.
        EXPECT_FALSE(hasRow("tblShape", symbolBelow));
        for (RowId p : pipesBelow) EXPECT_FALSE(hasRow("tblConnector", p));
        EXPECT_TRUE(hasRow("tblShape", partBelow));
    }
};

}  // namespace

TEST_P(Cascade, AThingGoesInItsDiagramAndBelowOnly) {
    onPage(rows[1].thing, RowKind::Shape, 1).Delete();

    expectThingGoneBelow();
    EXPECT_EQ(TheSession().currentDiagram, 1);
    EXPECT_EQ(box.rebuilds, 1);
    EXPECT_EQ(box.rebuildsInsideBatch, 0);
}

TEST_P(Cascade, ALinkGoesBetweenTheSameNamesWithTheSameTypeAndDirectionOnly) {
    onPage(rows[1].agent, RowKind::Link, 1).Delete();

    for (const auto& [diagram, r] : rows) {
        SCOPED_TRACE(ids[static_cast<size_t>(diagram)]);
        EXPECT_EQ(hasRow("tblConnector", r.agent), !below(diagram));
        EXPECT_TRUE(hasRow("tblConnector", r.effect));      // the other direction
        EXPECT_TRUE(hasRow("tblConnector", r.instrument));  // another type
        if (windows[static_cast<size_t>(diagram)]) {
            EXPECT_EQ(onPage(r.agent, RowKind::Link, diagram).IsNothing(), below(diagram));
        }
    }
    EXPECT_EQ(box.rebuilds, 1);
}

// The deletion is made on 0.1's page while 0 stays current: the same rows and pages go, and
// the current diagram keeps its place and its text.
TEST_P(Cascade, AThingDeletedInAWindowThatIsNotCurrentGoesTheSameWay) {
    TheSession().currentDiagram = 0;

    onPage(rows[1].thing, RowKind::Shape, 1).Delete();

    expectThingGoneBelow();
    EXPECT_EQ(TheSession().currentDiagram, 0);
    EXPECT_EQ(box.rebuilds, 1);
    EXPECT_EQ(box.rebuildsInsideBatch, 0);
    // The text shown is the current diagram's, as rebuilding it now gives it.
    const std::string shown = box.text;
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(box.text, shown);
}

// A state is the same only inside an object of the same name: below, where no such object
// is, neither a loose state of that name nor one inside another object goes.
TEST_P(Cascade, AStateGoesInsideItsObjectsCopiesOnly) {
    const NameCase c = GetParam();
    ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET Name = 'Other' WHERE ID = " +
                                    std::to_string(rows[3].thing)));
    const RowId loose = shape(c.state, OPMType::State, 8, 3, 1, 0.4, kNoRow, "0.1.1");

    onPage(rows[1].state, RowKind::Shape, 1).Delete();

    EXPECT_FALSE(hasRow("tblShape", rows[1].state));
    EXPECT_FALSE(hasRow("tblShape", rows[4].state));
    EXPECT_TRUE(hasRow("tblShape", rows[3].state));
    EXPECT_TRUE(hasRow("tblShape", loose));
    EXPECT_TRUE(hasRow("tblShape", rows[0].state));
}

INSTANTIATE_TEST_SUITE_P(
    Names, Cascade,
    ::testing::Values(NameCase{"Alarm", OPMType::Object, "on"},
                      NameCase{"O'Hara's 100% _Tank_", OPMType::Object, "it's 50%"},
                      NameCase{"Temperature > 100?", OPMType::BooleanObject, "x <= 5"}));

TEST(DiagramsBelow, ByIdPrefixNotByIndex) {
    testsupport::TempDatabase db;
    TheSession().diagrams.clear();
    const char* ids[] = {"0", "0.1", "0.10", "0.1.1", "0.2", "0.1.10.3"};
    for (int i = 0; i < 6; ++i) testsupport::addDiagram(i, ids[i]);
    EXPECT_EQ(CascadingDeletion::DiagramsBelow(TheSession(), 1), (std::vector<int>{3, 5}));
    EXPECT_EQ(CascadingDeletion::DiagramsBelow(TheSession(), 0), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(CascadingDeletion::DiagramsBelow(TheSession(), 4).empty());
}

namespace {

// Two objects with a state "yes" each, both instruments of Ringing, in 0, in 0.1 (window)
// and in 0.2 (no window).
class StateLinkCascade : public DiagramTest {
protected:
    struct Ends {
        RowId alphaYes, betaYes, alphaLink, betaLink;
    };
    std::map<int, Ends> ends;

    void SetUp() override {
        TheSession().diagrams.clear();
        const std::vector<std::string> ids = {"0", "0.1", "0.2"};
        for (size_t i = 0; i < ids.size(); ++i) {
            testsupport::addDiagram(static_cast<int>(i), ids[i]);
            const std::string& diagram = ids[i];
            const RowId alpha = shape("Alpha", OPMType::Object, 3, 8, 2, 1, kNoRow, diagram);
            const RowId beta = shape("Beta", OPMType::Object, 3, 3, 2, 1, kNoRow, diagram);
            const RowId ringing = shape("Ringing", OPMType::Process, 9, 5, 1.5, 0.75, kNoRow, diagram);
            Ends e;
            e.alphaYes = shape("yes", OPMType::State, 3, 7.8, 0.6, 0.3, alpha, diagram);
            e.betaYes = shape("yes", OPMType::State, 3, 2.8, 0.6, 0.3, beta, diagram);
            e.alphaLink = testsupport::insertLink(e.alphaYes, ringing, OPMType::Instrument, "", diagram);
            e.betaLink = testsupport::insertLink(e.betaYes, ringing, OPMType::Instrument, "", diagram);
            ends[static_cast<int>(i)] = e;
        }
        open(0);
        open(1);
        TheSession().diagrams[2].loaded = 0;
        TheSession().currentDiagram = 0;
    }
};

TEST_F(StateLinkCascade, OnlyTheCopiesOfTheDeletedLinkGo) {
    onPage(ends[0].alphaLink, RowKind::Link, 0).Delete();

    for (const auto& [diagram, e] : ends) {
        SCOPED_TRACE(diagram);
        EXPECT_FALSE(hasRow("tblConnector", e.alphaLink));
        EXPECT_TRUE(hasRow("tblConnector", e.betaLink));
        EXPECT_TRUE(hasRow("tblShape", e.alphaYes));
        EXPECT_TRUE(hasRow("tblShape", e.betaYes));
        if (diagram < 2) {
            EXPECT_TRUE(onPage(e.alphaLink, RowKind::Link, diagram).IsNothing());
            EXPECT_FALSE(onPage(e.betaLink, RowKind::Link, diagram).IsNothing());
        }
    }
    EXPECT_EQ(testsupport::countRows("tblConnector"), 3);
}

}  // namespace
