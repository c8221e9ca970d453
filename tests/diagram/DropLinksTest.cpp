// Dropping links: fans of every procedural kind, tagged relations with their tags and
// cardinalities, glue points, the questions before a link is stored, a repeated link, a
// link end pulled off and glued back or dropped, and a link end moved to another shape.
#include "diagram/PageLayout_GluePoints.h"
#include "tests/diagram/EditingFixture.h"

using namespace testsupport;
using ui::Answer;

namespace {

// One fan: the link tool used, the kinds of the hub and of the two other shapes, and the kind the
// links are stored as.
struct FanCase {
    OPMType tool;
    OPMType hubType, otherType;  // the first selected shape and the two others
    OPMType storedType;
    const char* expected[2];  // "origin>end:verb"
};

}  // namespace

// Each case drops a hub and two other shapes, then the tool with all three selected, hub first,
// and expects one link between the hub and each other shape, ordered as the stored kind requires.
TEST_F(Editing, EveryPairOfAFanIsOrderedByTheChosenKind) {
    // The sixth case uses the Yielder tool from an object to processes, and the links are stored
    // as Consumer, running from each process to the object.
    const FanCase cases[] = {
        {OPMType::Agent, OPMType::Object, OPMType::Process, OPMType::Agent,
         {"Hub0>Aing0:handles", "Hub0>Bing0:handles"}},
        {OPMType::Agent, OPMType::Process, OPMType::Object, OPMType::Agent,
         {"A1>Hubing1:handles", "B1>Hubing1:handles"}},
        {OPMType::Instrument, OPMType::Object, OPMType::Process, OPMType::Instrument,
         {"Aing2>Hub2:requires", "Bing2>Hub2:requires"}},
        {OPMType::Consumer, OPMType::Process, OPMType::Object, OPMType::Consumer,
         {"Hubing3>A3:consumes", "Hubing3>B3:consumes"}},
        {OPMType::Yielder, OPMType::Process, OPMType::Object, OPMType::Yielder,
         {"Hubing4>A4:yields", "Hubing4>B4:yields"}},
        {OPMType::Yielder, OPMType::Object, OPMType::Process, OPMType::Consumer,
         {"Aing5>Hub5:consumes", "Bing5>Hub5:consumes"}},
        {OPMType::Effect, OPMType::Object, OPMType::Process, OPMType::Effect,
         {"Aing6>Hub6:affects", "Bing6>Hub6:affects"}},
        {OPMType::Invocation, OPMType::Process, OPMType::Process, OPMType::Invocation,
         {"Hubing7>Aing7:invokes", "Hubing7>Bing7:invokes"}},
    };
    int n = 0;
    for (const FanCase& c : cases) {
        // The case number ends every name, so each case's links can be found among all those
        // stored so far.
        const std::string k = std::to_string(n++);
        auto named = [&](OPMType type, const std::string& stem) {
            // Processes get "ing" before the number: with k = "1", the hub process is "Hubing1"
            // and the objects are "A1" and "B1".
            return OpmTypes::IsProcess(type) ? stem + "ing" + k : stem + k;
        };
        const drawing::Shape hub = drop(c.hubType, named(c.hubType, "Hub"));
        const drawing::Shape a = drop(c.otherType, named(c.otherType, "A"));
        const drawing::Shape b = drop(c.otherType, named(c.otherType, "B"));
        drop(c.tool, "", {hub, a, b});
        std::vector<std::string> stored;
        // Only links whose origin or end name ends in this case's number are kept; this holds
        // while there are fewer than ten cases.
        for (const std::string& l : links(c.storedType))
            if (l.find(k + ">") != std::string::npos || l.find(k + ":") != std::string::npos)
                stored.push_back(l);
        EXPECT_EQ(stored, (std::vector<std::string>{c.expected[0], c.expected[1]}))
            << "case " << k;
    }
    // Eight fans of two links each leave 16 connector rows.
    EXPECT_EQ(countRows("tblConnector"), 16);
}

TEST_F(Editing, TaggedRelationsAndProceduralLinksKeepTagsAndCardinalities) {
    // The text typed on the link, the text then shown on it, and what each tblConnector column
    // must hold.
    struct Case {
        OPMType tool;
        const char* text;
        const char* shown;
        const char* tag;          // ConnectorText
        const char* probability;
        const char* originCard;
        const char* endCard;
    };
    // The text is split at commas into origin cardinality, middle field and end cardinality; for
    // Agent the middle field is kept as Probability, for the relations as ConnectorText.
    const Case cases[] = {
        {OPMType::Relation, "1..2, owns, *", "1..2\nowns\n*", "owns", "", "1..2", "*"},
        {OPMType::Relation, "?, relates to, +", "?\n+", "", "", "?", "+"},
        {OPMType::MutualRelation, "?, friends, +", "friends", "friends", "", "?", "+"},
        {OPMType::Agent, "?, 0.5, m", "?\nm", "", "0.5", "?", "m"},
        {OPMType::Agent, ", , +", "+", "", "", "", "+"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string k = std::to_string(n++);
        // An agent link needs a process at its end, so B is a process only for the Agent cases.
        const drawing::Shape a = drop(OPMType::Object, "A" + k);
        const drawing::Shape b = c.tool == OPMType::Agent ? drop(OPMType::Process, "Bing" + k)
                                                          : drop(OPMType::Object, "B" + k);
        const drawing::Shape link = drop(c.tool, c.text, {a, b});
        // The shown text keeps non-empty cardinalities and the tag on separate lines. The mutual
        // relation shows only its tag, and the probability 0.5 is stored but not shown.
        EXPECT_EQ(link.Text(), c.shown);
        const RowId row = id(link);
        ASSERT_GT(row, 0);
        EXPECT_EQ(cellOf("tblConnector", row, "ConnectorText").toString(), c.tag);
        EXPECT_EQ(cellOf("tblConnector", row, "Probability").toString(), c.probability);
        EXPECT_EQ(cellOf("tblConnector", row, "OriginCardinality").toString(), c.originCard);
        EXPECT_EQ(cellOf("tblConnector", row, "EndCardinality").toString(), c.endCard);
        EXPECT_EQ(cell(link, "Char.Size"), 0.2);
        // Relations are stored with an end arrow size of 4, the other tools with 5.
        const double arrow = c.tool == OPMType::Relation ? 4 : 5;
        EXPECT_EQ(cellOf("tblConnector", row, "EndArrowSize").toDouble(), arrow);
    }
}

TEST_F(Editing, GluePointsAreStoredForBothEnds) {
    // Side by side, top above bottom: the facing sides are used.
    const drawing::Shape left = drop(OPMType::Object, "Left");
    const drawing::Shape right = drop(OPMType::Object, "Right");
    // Right is moved to x 6 at Left's height, and Low 3 below Left, so each link has one pair of
    // facing sides.
    right.CenterOn(6, cell(left, "PinY"));
    const drawing::Shape low = drop(OPMType::Object, "Low");
    low.CenterOn(cell(left, "PinX"), cell(left, "PinY") - 3);
    const drawing::Shape across = drop(OPMType::Relation, "", {left, right});
    const drawing::Shape down = drop(OPMType::Relation, "", {left, low});
    auto stored = [](const drawing::Shape& l, const char* column) {
        return static_cast<int>(cellOf("tblConnector", id(l), column).toInt());
    };
    // Going by these ranges, points 1 to 5 lie on top, 6 to 10 on the right side, 11 to 15 on the
    // bottom, and 16 and up on the left side.
    EXPECT_GE(stored(across, "OriginConnectionsXY"), 6);   // right side of Left
    EXPECT_LE(stored(across, "OriginConnectionsXY"), 10);
    EXPECT_GE(stored(across, "EndConnectionsXY"), 16);     // left side of Right
    EXPECT_GE(stored(down, "OriginConnectionsXY"), 11);    // bottom of Left
    EXPECT_LE(stored(down, "OriginConnectionsXY"), 15);
    EXPECT_GE(stored(down, "EndConnectionsXY"), 1);        // top of Low
    EXPECT_LE(stored(down, "EndConnectionsXY"), 5);
    // The stored end point matches the end point on the page.
    EXPECT_DOUBLE_EQ(cellOf("tblConnector", id(across), "EndX").toDouble(),
                     cell(across, "EndX"));
}

TEST_F(Editing, IllegalLinkIsRemovedAndTheFanGoesOn) {
    const drawing::Shape p = drop(OPMType::Process, "Making");
    const drawing::Shape q = drop(OPMType::Process, "Baking");
    const drawing::Shape o = drop(OPMType::Object, "Cake");
    // A yield between two processes is illegal; a message is expected for that pair, and the fan
    // goes on to Cake.
    prompts.expectMessage("You are trying to perform an illigal connection.");
    drop(OPMType::Yielder, "", {p, q, o});
    EXPECT_EQ(links(OPMType::Yielder), std::vector<std::string>{"Making>Cake:yields"});
    // Four shapes remain: the three things and the one legal link.
    EXPECT_EQ(page().ShapeCount(), 4);
}

TEST_F(Editing, SecondLinkBetweenTwoShapesAsksForPrecedence) {
    const drawing::Shape a = drop(OPMType::Object, "A");
    const drawing::Shape b = drop(OPMType::Object, "B");
    drop(OPMType::Relation, "", {a, b});
    // With No, the second link is removed, so there is still one row and three shapes.
    prompts.expectMessage("A and B are already connected via another link.", Answer::No);
    drop(OPMType::MutualRelation, "", {a, b});
    EXPECT_EQ(countRows("tblConnector"), 1);
    EXPECT_EQ(page().ShapeCount(), 3);

    // With Yes, the new link replaces the relation in the same place, so the page still holds
    // three shapes.
    prompts.expectMessage("Would you like to replace the existing link", Answer::Yes);
    drop(OPMType::MutualRelation, "", {a, b});
    EXPECT_TRUE(links(OPMType::Relation).empty());
    EXPECT_EQ(links(OPMType::MutualRelation), std::vector<std::string>{"A>B:are related"});
    EXPECT_EQ(page().ShapeCount(), 3);
}

TEST_F(Editing, RedundantLinkToTheSuperClassIsAskedAbout) {
    const drawing::Shape p = drop(OPMType::Process, "Producing");
    // Pressing is dropped with Producing selected, and the messages below call Producing its
    // super-class.
    const drawing::Shape p2 = drop(OPMType::Process, "Pressing", {p});
    const drawing::Shape b = drop(OPMType::Object, "Bread");
    drop(OPMType::Yielder, "", {p, b});
    prompts.expectMessage(
        "Bread is generated by the super-class Producing.\r\nWould you like to be more "
        "specific and delete the existing link?",
        Answer::No);
    // With No, the new, more specific link is not stored and the super-class link stays.
    drop(OPMType::Yielder, "", {p2, b});
    EXPECT_EQ(links(OPMType::Yielder), std::vector<std::string>{"Producing>Bread:yields"});

    prompts.expectMessage("is generated by the super-class", Answer::Yes);
    // With Yes, the super-class link is deleted and the new one is stored in its place.
    drop(OPMType::Yielder, "", {p2, b});
    EXPECT_EQ(links(OPMType::Yielder), std::vector<std::string>{"Pressing>Bread:yields"});
}

TEST_F(Editing, RepeatedPipeIsRefusedBeforeAnythingIsStored) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape wheel = drop(OPMType::Object, "Wheel");
    drop(OPMType::Aggregation, "", {car, wheel});
    // The aggregation drop has drawn a symbol named "Aggregation", with pipes from Car and to
    // Wheel.
    const drawing::Shape symbol = shapeNamed("Aggregation");
    const int before = countRows("tblConnector");
    const int shapes = page().ShapeCount();
    prompts.expectMessage("This link already exists.");
    // A pipe from Car to the symbol already exists, so the drop is refused before any row or shape
    // is added, and the message shows the exclamation icon.
    drop(OPMType::Pipe, "", {car, symbol});
    EXPECT_EQ(countRows("tblConnector"), before);
    EXPECT_EQ(page().ShapeCount(), shapes);
    EXPECT_EQ(prompts.messages.back().icon, ui::Icon::Exclamation);
}

// Each end in turn is dragged off to (11,1) and must come back to its old shape, so begin stays on
// A and end on B.
TEST_F(Editing, PulledOffLinkEndIsGluedBack) {
    const drawing::Shape a = drop(OPMType::Object, "A");
    const drawing::Shape b = drop(OPMType::Object, "B");
    b.CenterOn(6, 6);
    const drawing::Shape link = drop(OPMType::Relation, "", {a, b});
    const RowId row = id(link);
    for (drawing::LinkEnd end : {drawing::LinkEnd::End, drawing::LinkEnd::Begin}) {
        drawing::Gestures::DragLinkEnd(page(), link, end, 11, 1);
        ASSERT_EQ(link.Connects().Count(), 2);
        EXPECT_EQ(link.Connects().Item(1).ToSheet(), a);
        EXPECT_EQ(link.Connects().Item(2).ToSheet(), b);
        // Neither drag counts as a reglue.
        EXPECT_EQ(gReglueCount, 0);
    }
    // The link keeps its row, and no second row is stored.
    EXPECT_EQ(id(link), row);
    EXPECT_EQ(countRows("tblConnector"), 1);
}

TEST_F(Editing, LinkThatCannotBeGluedBackGoesAtTheThirdTry) {
    const drawing::Shape a = drop(OPMType::Object, "A");
    const drawing::Shape b = drop(OPMType::Object, "B");
    b.CenterOn(6, 6);
    // A link glued by hand while nothing is armed has no row to tell its ends apart.
    gConnectorArmed = 0;
    const drawing::Shape link =
        page().Drop(window->MasterDocument().Masters("Relation"), 3, 3);
    link.Cells("BeginX").GlueTo(a.Cells("PinX"));
    link.Cells("EndX").GlueTo(b.Cells("PinX"));
    drawing::Gestures::DragLinkEnd(page(), link, drawing::LinkEnd::End, 11, 1);
    // The link that cannot be glued back is deleted from the page, leaving only A and B.
    EXPECT_FALSE(link.Exists());
    EXPECT_EQ(countRows("tblConnector"), 0);
    EXPECT_EQ(page().ShapeCount(), 2);
}

TEST_F(Editing, LinkEndMovedToAnotherShapeIsStoredAgain) {
    const drawing::Shape p = drop(OPMType::Process, "Painting");
    const drawing::Shape wall = drop(OPMType::Object, "Wall");
    const drawing::Shape door = drop(OPMType::Object, "Door");
    door.CenterOn(8, 3);
    const drawing::Shape link = drop(OPMType::Effect, "", {p, wall});
    const RowId old = id(link);
    // Wall's end is dragged onto Door at (8,3).
    drawing::Gestures::DragLinkEnd(page(), link, drawing::LinkEnd::End, 8, 3);
    EXPECT_EQ(links(OPMType::Effect), std::vector<std::string>{"Painting>Door:affects"});
    // The moved link is stored again under a new, higher ID, and the old row is removed.
    EXPECT_GT(id(link), old);
    EXPECT_EQ(countRows("tblConnector", "ID = " + std::to_string(old)), 0);

    // An end dropped on another link goes to that link's end shape.
    const drawing::Shape cleaning = drop(OPMType::Process, "Cleaning");
    const drawing::Shape brush = drop(OPMType::Object, "Brush");
    // Cleaning and Brush sit one above the other at x 11, so the midpoint of the link between them
    // is clear of every thing.
    cleaning.CenterOn(11, 9);
    brush.CenterOn(11, 5);
    const drawing::Shape other = drop(OPMType::Effect, "", {cleaning, brush});
    const drawing::Shape tool = drop(OPMType::Instrument, "", {p, wall});
    const double midX = (cell(other, "BeginX") + cell(other, "EndX")) / 2;
    const double midY = (cell(other, "BeginY") + cell(other, "EndY")) / 2;
    // The point must hit the other link, not the dragged one or a thing, for the check below to
    // mean anything.
    ASSERT_EQ(page().ShapeAt(midX, midY, 0.05, tool), other);
    drawing::Gestures::DragLinkEnd(page(), tool, drawing::LinkEnd::End, midX, midY);
    // The dropped end follows the other link to its end shape, Brush, and is stored as the
    // instrument Painting>Brush.
    EXPECT_EQ(tool.Connects().Item(2).ToSheet(), brush);
    EXPECT_EQ(links(OPMType::Instrument), std::vector<std::string>{"Painting>Brush:requires"});
}

// Another program on the same file deletes a thing the page still shows; a link drawn to it
// is refused with a message, no link row points at the missing row, and the page shows the
// rows again.
TEST_F(Editing, ALinkToAThingAnotherProgramDeletedIsRefused) {
    struct Case {
        bool originGone;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        // Each run starts from an empty system, so the two runs do not see each other's rows.
        restartOnEmptySystem();
        const drawing::Shape driver = drop(OPMType::Object, "Driver");
        const drawing::Shape driving = drop(OPMType::Process, "Driving");
        drop(OPMType::Object, "Bus");
        drop(OPMType::Process, "Parking");
        db::Connection other;
        other.setConnectionString(db.path());
        ASSERT_TRUE(other.open(false));
        // One run deletes the link's origin, the other its end, through a second connection to the
        // same database file.
        const RowId gone = id(c.originGone ? driver : driving);
        ASSERT_TRUE(other.execute("DELETE FROM tblShape WHERE ID = " + std::to_string(gone)));
        other.close();

        // The expected message mentions another program.
        prompts.expectMessage("another program");
        drop(OPMType::Agent, "", {driver, driving});
        EXPECT_EQ(countRows("tblConnector"), 0);
        EXPECT_EQ(countRows("tblConnector", "OriginID NOT IN (SELECT ID FROM tblShape) OR "
                                            "EndID NOT IN (SELECT ID FROM tblShape)"),
                  0);
        EXPECT_EQ(page().ShapeCount(), 3) << "the refused link is not left drawn, nor the thing";
        // The deleted thing's shape is gone from the page as well.
        EXPECT_TRUE(shapeNamed(c.originGone ? "Driver" : "Driving").IsNothing());

        // Links between the things that remain are stored as before.
        drop(OPMType::Agent, "", {shapeNamed("Bus"), shapeNamed("Parking")});
        EXPECT_EQ(links(OPMType::Agent), std::vector<std::string>{"Bus>Parking:handles"});
    }
}
