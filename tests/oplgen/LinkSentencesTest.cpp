// Sentences of link groups: 1:1, fan-outs and fan-ins, XOR fans and probabilities,
// cardinalities, conditions, state changes, equivalences and determinations.
#include "oplgen/OplPhrases.h"
#include "tests/oplgen/OplFixture.h"

using enum OPMType;

// One link gives one sentence only: the whole text is compared, so a sentence told again at the
// link's other end would fail the test.
TEST_F(OplTest, SingleLinkIsToldOnceFromItsEnd) {
    RowId a = Thing("A");
    RowId p = Process("Processing");
    Link(a, p, Agent, "handles");
    EXPECT_EQ(Generate(), Opl({"A handles Processing."}));
}

// Both yielders are given no glue point, so the fixture numbers each from 101 upward and they
// leave Making at points of their own; the fan is plain and joined with "and".
TEST_F(OplTest, FanOutPlainAndXor) {
    RowId p = Process("Making");
    RowId a = Thing("A");
    RowId b = Thing("B");
    Link(p, a, Yielder, "yields");
    Link(p, b, Yielder, "yields");
    EXPECT_EQ(Generate(), Opl({"Making yields A and B."}));
}

// All three consumers leave Making at glue point 3, so they are alternatives: "either … or", each
// end followed by its stored probability, in the order the links were inserted.
TEST_F(OplTest, FanOutFromOneGluePointIsXorWithProbabilities) {
    RowId p = Process("Making");
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Link(p, a, Consumer, "consumes", {.probability = "0.2", .originPoint = 3});
    Link(p, b, Consumer, "consumes", {.probability = "0.3", .originPoint = 3});
    Link(p, c, Consumer, "consumes", {.probability = "0.5", .originPoint = 3});
    EXPECT_EQ(Generate(), Opl({"Making consumes either A, with probability 0.2 or B, with "
                               "probability 0.3 or C, with probability 0.5."}));
}

// Probabilities are stored, but the links leave from points 101, 102 and 103, so no fan is XOR and
// none is told; three ends take the serial comma, two take none.
TEST_F(OplTest, PlainFanOutOfThreeShowsNoProbabilities) {
    RowId p = Process("Making");
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Link(p, a, Yielder, "yields", {.probability = "0.2"});
    Link(p, b, Yielder, "yields", {.probability = "0.3"});
    Link(p, c, Yielder, "yields", {.probability = "0.5"});
    EXPECT_EQ(Generate(), Opl({"Making yields A, B, and C."}));
}

// The links that share a point are the alternatives; one at a point of its own is told
// apart, wherever it stands among them.
TEST_F(OplTest, ALinkAtAPointOfItsOwnIsNoAlternative) {
    // points[i] is the origin glue point of the link to names[i]; the end points are left to the
    // fixture.
    struct Case {
        int points[3];
        std::string expected;
    };
    // Traced: {6, 6, 11} makes A and B alternatives at 6 and tells C apart; {11, 6, 6} tells A
    // first, as its link comes first; {6, 7, 8} has no shared point and gives one plain list; {6,
    // 6, 6} is one XOR of three.
    const Case cases[] = {
        {{6, 6, 11}, Opl({"Making yields either A or B.", "Making yields C."})},
        {{11, 6, 6}, Opl({"Making yields A.", "Making yields either B or C."})},
        {{6, 7, 8}, Opl({"Making yields A, B, and C."})},
        {{6, 6, 6}, Opl({"Making yields either A or B or C."})},
    };
    for (const Case& c : cases) {
        // Each case begins on an empty database; without ClearRows the rows of the previous case
        // would add their own sentences to the compared text.
        ClearRows();
        RowId p = Process("Making");
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) Link(p, Thing(names[i]), Yielder, "yields", {.originPoint = c.points[i]});
        // The three points are streamed so that a failure names its case.
        EXPECT_EQ(Generate(), c.expected) << c.points[0] << c.points[1] << c.points[2];
    }
}

// A fan-in is judged on the end points at Processing as a fan-out is on its origin points: A and B
// share 16, C alone at 6 gets a sentence of its own.
TEST_F(OplTest, AnAgentAtAPointOfItsOwnIsNoAlternative) {
    RowId p = Process("Processing");
    Link(Thing("A"), p, Agent, "handles", {.endPoint = 16});
    Link(Thing("B"), p, Agent, "handles", {.endPoint = 16});
    Link(Thing("C"), p, Agent, "handles", {.endPoint = 6});
    EXPECT_EQ(Generate(), Opl({"Either A or B handles Processing.", "C handles Processing."}));
}

TEST_F(OplTest, FanInPlainAndXor) {
    struct Case {
        int origins;
        bool samePoint;
        std::string expected;
    };
    // With samePoint every link ends at point 16 and the origins are alternatives told with their
    // probabilities; otherwise endPoint 0 lets the fixture give each link a point of its own, and
    // the probabilities stay untold.
    const Case cases[] = {
        {2, false, "A and B handle Processing."},
        {2, true, "Either A, with probability 0.2 or B, with probability 0.3 handles Processing."},
        {3, false, "A, B, and C handle Processing."},
        {3, true, "Either A, with probability 0.2 or B, with probability 0.3, or C, with "
                  "probability 0.5 handle Processing."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId p = Process("Processing");
        const char* names[] = {"A", "B", "C"};
        const char* probabilities[] = {"0.2", "0.3", "0.5"};
        std::vector<RowId> origins;
        // All the origins' rows are inserted before any link, so every link's row comes after the
        // things it joins.
        for (int i = 0; i < c.origins; ++i) origins.push_back(Thing(names[i]));
        for (int i = 0; i < c.origins; ++i)
            Link(origins[i], p, Agent, "handles",
                 {.probability = probabilities[i], .endPoint = c.samePoint ? 16 : 0});
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// The link A to Processing belongs to A's fan-out (with Queuing) and to Processing's fan-in (with
// B), and is told in both sentences.
TEST_F(OplTest, LinkInFanInAndFanOutIsToldInBoth) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId p = Process("Processing");
    RowId q = Process("Queuing");
    Link(a, p, Agent, "handles");
    Link(a, q, Agent, "handles");
    Link(b, p, Agent, "handles");
    EXPECT_EQ(Generate(), Opl({"A handles Processing and Queuing.", "A and B handle Processing."}));
}

TEST_F(OplTest, CardinalitiesAndPlurals) {
    struct Case {
        std::string originCard, endCard, expected;
    };
    // An origin cardinality of "*", "m", a range, "M" or a number makes the subject plural and the
    // verb "handle"; "?" and "+" keep it singular behind "an optional" or "at least one". An end
    // cardinality changes only the object noun.
    const Case cases[] = {
        {"", "", "Driver handles Car."},
        {"?", "", "An optional Driver handles Car."},
        {"+", "", "At least one Driver handles Car."},
        {"*", "", "Optional Drivers handle Car."},
        {"m", "", "Many Drivers handle Car."},
        {"2..5", "", "2 to 5 Drivers handle Car."},
        {"M", "", "M Drivers handle Car."},
        {"3", "", "3 Drivers handle Car."},
        {"", "?", "Driver handles an optional Car."},
        {"", "+", "Driver handles at least one Car."},
        {"", "*", "Driver handles optional Cars."},
        {"", "m", "Driver handles many Cars."},
        {"", "1..3", "Driver handles 1 to 3 Cars."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId driver = Thing("Driver");
        RowId car = Thing("Car");
        // Only the cardinalities change from case to case; the verb stays "handles".
        Link(driver, car, Agent, "handles", {.originCard = c.originCard, .endCard = c.endCard});
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.originCard << "/" << c.endCard;
    }
}

TEST_F(OplTest, RequiresOptionalIsWrittenAsUses) {
    struct Case {
        std::string originCard, endCard, expected;
    };
    // An Instrument link "requires" into an optional end, "*" or "?", is written "uses"; the
    // origin cardinality still makes the subject and the verb plural.
    const Case cases[] = {
        {"", "*", "Maker uses optional Tools."},
        {"", "?", "Maker uses an optional Tool."},
        {"*", "*", "Optional Makers use optional Tools."},
        {"*", "?", "Optional Makers use an optional Tool."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId making = Thing("Maker");
        RowId tool = Thing("Tool");
        Link(making, tool, Instrument, "requires",
             {.originCard = c.originCard, .endCard = c.endCard});
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// The text is generated twice from unchanged rows; the box counts its writes and keeps the ranges
// shown in red.
TEST_F(OplTest, RequiresOptionalTextIsLeftAsShownWhenNothingChanged) {
    RowId p = Process("Making");
    RowId tool = Thing("Tool");
    Link(p, tool, Instrument, "requires", {.endCard = "?"});
    Generate();
    // Taken after the first run, for comparison with the second.
    int writes = box.setTextCalls;
    const auto red = box.red;
    ASSERT_FALSE(red.empty());  // the first text is new
    Generate();
    // The wording "uses an optional" is generated as it is shown, so, as for any other text,
    // the box is not written again and keeps its red sentence.
    EXPECT_EQ(box.setTextCalls, writes);
    EXPECT_EQ(box.red, red);
}

// The state's own sentence comes before the condition, which names the object and then "is open".
TEST_F(OplTest, ConditionOnStateOfObject) {
    RowId enter = Process("Entering");
    RowId door = Thing("Door");
    RowId open = State("open", door);
    Link(enter, open, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Door can be open.", "Entering occurs if Door is open."}));
}

// A physical object gets a sentence of its own, and its condition names the state before the
// object: "open Door".
TEST_F(OplTest, ConditionOnStateOfPhysicalObject) {
    RowId enter = Process("Entering");
    RowId door = Thing("Door", PhysicalObject);
    RowId open = State("open", door);
    Link(enter, open, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Door is a physical object.", "Door can be open.",
                               "Entering occurs if open Door."}));
}

// Two conditions make one fan sentence with a clause for each object, and it comes before the
// states' sentences, where a single condition above follows them.
TEST_F(OplTest, FanOutOfConditions) {
    RowId p = Process("Moving");
    RowId door = Thing("Door");
    RowId open = State("open", door);
    RowId light = Thing("Light");
    RowId on = State("on", light);
    Link(p, open, Instrument, "occurs if");
    Link(p, on, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Moving occurs if Door is open and Light is on.",
                               "Door can be open.", "Light can be on."}));
}

// An object whose name ends in "?" with yes and no states of BooleanState; as PhrasesTest shows,
// the phrase drops the "?" and a no state puts "not" after "Is".
class BooleanConditionTest : public OplTest {
protected:
    // The base SetUp runs first so that the recording box is attached before any row is added.
    void SetUp() override {
        OplTest::SetUp();
        enter = Process("Entering");
        wait = Process("Waiting");
        door = Thing("Door Is Open?", BooleanObject);
        yes = State("yes", door, BooleanState);
        no = State("no", door, BooleanState);
    }
    RowId enter, wait, door, yes, no;
};

// A yes condition on one process and a no condition on another join into one "otherwise" sentence;
// the Boolean states get no "can be" sentence.
TEST_F(BooleanConditionTest, YesAndNoGiveTheOtherwiseSentence) {
    Link(enter, yes, Instrument, "occurs if");
    Link(wait, no, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is Open, otherwise Waiting occurs."}));
}

TEST_F(BooleanConditionTest, OnlyYes) {
    Link(enter, yes, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is Open."}));
}

// A no state alone is told with "not" put into the question.
TEST_F(BooleanConditionTest, OnlyNo) {
    Link(wait, no, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Waiting occurs if Door Is not Open."}));
}

// Two processes on yes and one on no: only the first by ID is paired with Waiting.
TEST_F(BooleanConditionTest, TwoProcessesOnYesWriteTheSentenceOnce) {
    RowId run = Process("Running");
    Link(enter, yes, Instrument, "occurs if");
    Link(run, yes, Instrument, "occurs if");
    Link(wait, no, Instrument, "occurs if");
    // The otherwise sentence names one of them; the other is told on its own.
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is Open, otherwise Waiting occurs.",
                               "Running occurs if Door Is Open."}));
}

// The fixture's rows are cleared and stored again with no before yes; the sentence stays the same,
// so the pairing does not hang on the order of the states' rows.
TEST_F(BooleanConditionTest, StatesStoredNoFirstGiveTheSameSentence) {
    ClearRows();
    RowId enter2 = Process("Entering");
    RowId wait2 = Process("Waiting");
    RowId door2 = Thing("Door Is Open?", BooleanObject);
    RowId no2 = State("no", door2, BooleanState);
    RowId yes2 = State("yes", door2, BooleanState);
    Link(wait2, no2, Instrument, "occurs if");
    Link(enter2, yes2, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is Open, otherwise Waiting occurs."}));
}

// The "not" already in the name is kept in the yes phrase; the unlinked no state adds no otherwise
// clause.
TEST_F(BooleanConditionTest, ObjectNameHoldingNotIsNoNoState) {
    ClearRows();
    RowId enter2 = Process("Entering");
    RowId door2 = Thing("Door Is not Locked?", BooleanObject);
    RowId yes2 = State("yes", door2, BooleanState);
    State("no", door2, BooleanState);
    Link(enter2, yes2, Instrument, "occurs if");
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is not Locked."}));
}

// An Effect link "determines whether" into the Boolean object names the question without its "?".
TEST_F(BooleanConditionTest, DeterminesWhether) {
    RowId check = Process("Checking");
    Link(check, door, Effect, "determines whether");
    EXPECT_EQ(Generate(), Opl({"Checking determines whether Door Is Open."}));
}

// Whether the origin tells a single link is its verb's matter: names that hold the words of
// a determination or a condition leave the link to its end, told once.
TEST_F(OplTest, NamesHoldingTheWordsOfAVerbLeaveTheSentenceToTheEnd) {
    // The names contain the verbs' words, yet each link is told by its own verb "affects", once.
    RowId checking = Process("Checking");
    RowId asking = Process("Asking");
    RowId who = Thing("Who determines whether");
    RowId rain = Thing("Rain occurs if");
    Link(checking, who, Effect, "affects");
    Link(asking, rain, Effect, "affects");
    EXPECT_EQ(Generate(), Opl({"Checking affects Who determines whether.",
                               "Asking affects Rain occurs if."}));
}

// A consumer into one state and a yielder into another of the same object become one "changes …
// from … to" sentence instead of two link sentences.
TEST_F(OplTest, StateChangeIsOneSentence) {
    RowId heat = Process("Heating");
    RowId water = Thing("Water");
    RowId cold = State("cold", water);
    RowId hot = State("hot", water);
    Link(heat, cold, Consumer, "consumes");
    Link(heat, hot, Yielder, "yields");
    EXPECT_EQ(Generate(), Opl({"Water can be cold or hot.",
                               "Heating changes Water from cold to hot."}));
}

// Relate stores an aggregation symbol with pipes from Kettle and to Water, so Water is named with
// its whole.
TEST_F(OplTest, StateChangeOfAPartNamesItsWhole) {
    RowId heat = Process("Heating");
    RowId kettle = Thing("Kettle");
    RowId water = Thing("Water");
    RowId cold = State("cold", water);
    RowId hot = State("hot", water);
    Relate(kettle, Aggregation, {water});
    Link(heat, cold, Consumer, "consumes");
    Link(heat, hot, Yielder, "yields");
    EXPECT_EQ(Generate(), Opl({"Kettle consists of Water.", "Water can be cold or hot.",
                               "Heating changes Water of Kettle from cold to hot."}));
}

// Only cold pairs with a result into Water, so A and C are told alone; both yields into hot and
// warm are still told as a fan, and the change names hot, the first.
TEST_F(OplTest, ConsumptionFanWithOneEndInAChange) {
    RowId p = Process("Processing");
    RowId a = Thing("A");
    RowId water = Thing("Water");
    RowId cold = State("cold", water);
    RowId hot = State("hot", water);
    RowId warm = State("warm", water);
    RowId c = Thing("C");
    Link(p, a, Consumer, "consumes");
    Link(p, cold, Consumer, "consumes");
    Link(p, c, Consumer, "consumes");
    Link(p, hot, Yielder, "yields");
    Link(p, warm, Yielder, "yields");
    // Two results into states of Water make the consumption of cold part of a change.
    EXPECT_EQ(Generate(),
              Opl({"Processing consumes A and C.", "Processing yields hot Water and warm Water.",
                   "Water can be cold, hot, or warm.",
                   "Processing changes Water from cold to hot."}));
}

// A state as the origin of an Agent link is told as a requirement, "must be open for … to occur",
// not with the verb.
TEST_F(OplTest, AgentThatIsAState) {
    RowId door = Thing("Door");
    RowId open = State("open", door);
    RowId enter = Process("Entering");
    Link(open, enter, Agent, "handles");
    EXPECT_EQ(Generate(), Opl({"Door can be open.", "Door must be open for Entering to occur."}));
}

// A mutual relation between two states is told as "are equivalent", one between things with its
// verb, and a tag takes the verb's place.
TEST_F(OplTest, MutualRelations) {
    RowId door = Thing("Door");
    RowId open = State("open", door);
    RowId closed = State("closed", door);
    RowId ann = Thing("Ann");
    RowId bob = Thing("Bob");
    RowId cy = Thing("Cy");
    Link(open, closed, MutualRelation, "are related");
    Link(ann, bob, MutualRelation, "are related");
    Link(bob, cy, MutualRelation, "are related", {.tag = "are partners"});
    EXPECT_EQ(Generate(), Opl({"Door can be open or closed.",
                               "open Door and closed Door are equivalent.",
                               "Ann and Bob are related.", "Bob and Cy are partners."}));
}

// A state of Height whose exhibited unit has the state "cm" is told as a value, "20 cm", both in
// its own sentence and in the link.
TEST_F(OplTest, ValueStateInALink) {
    RowId p = Process("Measuring");
    RowId height = Thing("Height");
    RowId twenty = State("20", height);
    RowId unit = Thing("Measurement Unit");
    State("cm", unit);
    // Relate adds an exhibition symbol from Height to Measurement Unit.
    Relate(height, Exhibition, {unit});
    Link(p, twenty, Yielder, "yields");
    EXPECT_EQ(Generate(), Opl({"Value of Height is 20 cm.",
                               "Measuring yields Height with value 20 cm."}));
}

// Links differing only in their tags form two groups, each told with its tag or, when there is
// none, its verb.
TEST_F(OplTest, TagDifferingFromNoTagMakesTwoSentences) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Link(a, b, Relation, "relates to");
    Link(a, c, Relation, "relates to", {.tag = "owns"});
    EXPECT_EQ(Generate(), Opl({"A relates to B.", "A owns C."}));
}

// Equal tags keep the links in one group even with a comma inside them, and the tag is told in the
// verb's place.
TEST_F(OplTest, CommaInsideATagKeepsTheGroup) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId c = Thing("C");
    Link(a, b, Relation, "relates to", {.tag = "likes, loves"});
    Link(a, c, Relation, "relates to", {.tag = "likes, loves"});
    EXPECT_EQ(Generate(), Opl({"A likes, loves B and C."}));
}

// The apostrophe stored in the tag reaches the sentence as it stands.
TEST_F(OplTest, QuoteInsideATagWorks) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    Link(a, b, Relation, "relates to", {.tag = "is Bob's"});
    EXPECT_EQ(Generate(), Opl({"A is Bob's B."}));
}

// The wording of an empty verb is not fixed here: the text of one origin is taken as it comes and
// the fan of two must match it with "A " read as "A and B ".
TEST_F(OplTest, AFanInWithAnEmptyVerbIsStillWritten) {
    RowId p = Process("Processing");
    RowId a = Thing("A");
    Link(a, p, Agent, "");
    const std::string single = Generate();
    ASSERT_NE(single, "");
    RowId b = Thing("B");
    Link(b, p, Agent, "");
    // The sentence of one origin, told of two.
    EXPECT_EQ(Generate(), OplPhrases::ReplaceAll(single, "A ", "A and B "));
}

// Rows a link points to that no longer exist (a damaged file) are not there: the sentence
// is told of the ends that remain.
TEST_F(OplTest, LinksToMissingRowsAreLeftOutOfTheirFan) {
    // missing is an index into the three ends, whose shape row is deleted while its link row
    // remains.
    struct Case {
        bool fanIn;
        int missing;  // index of the origin (fan-in) or end (fan-out) whose row is gone
        std::string expected;
    };
    const Case cases[] = {
        {true, 0, "B and C handle Processing."},
        {true, 1, "A and C handle Processing."},
        {true, 2, "A and B handle Processing."},
        {false, 0, "Processing yields B and C."},
        {false, 1, "Processing yields A and C."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId p = Process("Processing");
        std::vector<RowId> others = {Thing("A"), Thing("B"), Thing("C")};
        for (RowId other : others) {
            if (c.fanIn)
                Link(other, p, Agent, "handles");
            else
                Link(p, other, Yielder, "yields");
        }
        // Deleting only the shape leaves the connector pointing at an ID with no row.
        ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape WHERE ID = " +
                                        std::to_string(others[static_cast<size_t>(c.missing)])));
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.expected;
    }
}

// A fan whose other end's row has gone is told as the one link that remains.
TEST_F(OplTest, FanOfTwoWithOneEndRowMissingIsToldAsTheRemainingLink) {
    // Each link type in turn: the fan of Alpha and Beta loses Alpha's shape row and must be told
    // as the single link to Beta.
    struct Case {
        OPMType type;
        const char* verb;
        std::string expected;
    };
    const Case cases[] = {
        {Yielder, "yields", "Processing yields Beta."},
        {Consumer, "consumes", "Processing consumes Beta."},
        {Effect, "affects", "Processing affects Beta."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId p = Process("Processing");
        RowId alpha = Thing("Alpha");
        RowId beta = Thing("Beta");
        Link(p, alpha, c.type, c.verb);
        Link(p, beta, c.type, c.verb);
        ASSERT_TRUE(
            gConnection.execute("DELETE FROM tblShape WHERE ID = " + std::to_string(alpha)));
        EXPECT_EQ(Generate(), Opl({c.expected})) << c.verb;
    }
    // A fan-in the same way.
    ClearRows();
    // The same with two agents ending at Processing.
    RowId p = Process("Processing");
    RowId alpha = Thing("Alpha");
    RowId beta = Thing("Beta");
    Link(alpha, p, Agent, "handles");
    Link(beta, p, Agent, "handles");
    ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape WHERE ID = " + std::to_string(alpha)));
    EXPECT_EQ(Generate(), Opl({"Beta handles Processing."}));
}

// A probability stored on a link is told also when a state change takes the other links of
// its fan out of the list, and a cardinality on a condition link into a Boolean object's state
// is not told in the condition sentence.
TEST_F(OplTest, AFanThinnedByAChangeKeepsItsProbabilities) {
    // fan is the type of the XOR pair at point 3; the two links of the other type into Water make
    // the fan's link into Water part of a change.
    struct Case {
        OPMType fan;        // the XOR fan's links, one into a state of Water
        const char* verb;
        const char* told;   // the one link the change leaves of the fan
    };
    const Case cases[] = {
        {Consumer, "consumes", "Measuring consumes Battery with value Low, with probability 0.5."},
        {Yielder, "yields", "Measuring yields Battery with value Low, with probability 0.5."},
    };
    for (const Case& c : cases) {
        ClearRows();
        RowId measure = Process("Measuring");
        RowId battery = Thing("Battery");
        RowId low = State("Low", battery);
        RowId water = Thing("Water");
        RowId cold = State("cold", water);
        RowId hot = State("hot", water);
        RowId warm = State("warm", water);
        // The other side's type and verb are the opposite of the fan's, so the change always has
        // one consumer and one yielder into Water.
        const OPMType other = c.fan == Consumer ? Yielder : Consumer;
        const char* otherVerb = c.fan == Consumer ? "yields" : "consumes";
        // Both fan links carry probability 0.5; once the link into Water leaves for the change,
        // only the Low link of the fan is left to be told.
        Link(measure, low, c.fan, c.verb, {.probability = "0.5", .originPoint = 3});
        Link(measure, c.fan == Consumer ? cold : hot, c.fan, c.verb,
             {.probability = "0.5", .originPoint = 3});
        // Two links of the other side into Water make the fan's link into it part of a change.
        Link(measure, c.fan == Consumer ? hot : cold, other, otherVerb);
        Link(measure, warm, other, otherVerb);
        // Only the one sentence is looked for; the rest of the text is not compared.
        const std::string text = Generate();
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
    }
}

// Two processes with condition links into yes, each with end cardinality "m": each is told in a
// sentence of its own, without "many".
TEST_F(BooleanConditionTest, ACardinalityIsNotToldInTheConditionSentence) {
    RowId anchor = Process("Anchoring");
    Link(enter, yes, Instrument, "occurs if", {.endCard = "m"});
    Link(anchor, yes, Instrument, "occurs if", {.endCard = "m"});
    EXPECT_EQ(Generate(), Opl({"Entering occurs if Door Is Open.",
                               "Anchoring occurs if Door Is Open."}));
}
