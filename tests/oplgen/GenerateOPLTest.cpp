// The generation as a whole: empty diagrams, the view's exclusion list, what each call
// resets, no nesting, the unchanged text, missing rows, long texts and the formatting it
// asks of the box.
#include "oplgen/OPLRead.h"
#include "platform/drawing/Document.h"
#include "tests/oplgen/OplFixture.h"
#include "store/ChildRows.h"
#include "store/OpmMasters.h"
#include "store/OplRows.h"

using enum OPMType;

// Preloads the box and snapshot with old text, then stores only shapes the generation tells
// nothing of: a Boolean object with its Boolean state, a thing named Measurement Unit and an
// aggregation symbol with no parts. Both must come back empty, not keep the old text.
TEST_F(OplTest, EmptyDiagramEmptiesTheBoxAndSnapshot) {
    box.SetText("Old.\r\n\r\n");
    TheSession().oplSnapshot = "Old.\r\n\r\n";
    RowId question = Thing("Is Open?", BooleanObject);
    State("yes", question, BooleanState);
    Thing("Measurement Unit");
    testsupport::ShapeSpec symbol;
    symbol.name = "Aggregation.1";
    symbol.type = Aggregation;
    Shape(symbol);
    EXPECT_EQ(Generate(), "");
    EXPECT_EQ(TheSession().oplSnapshot, "");
}

// Selection is 1-based here, so Item(1) is the first shape selected. The empty-diagram run comes
// first so that both the path that writes nothing and the path that writes a sentence are checked
// against the same selection.
TEST_F(OplTest, GenerationLeavesTheSelectionAsItIs) {
    drawing::Document masters(OpmMasters::ForDiagram());
    drawing::Document page;
    const drawing::Shape origin = page.ActivePage().Drop(masters.Masters("Object"), 1, 1);
    const drawing::Shape end = page.ActivePage().Drop(masters.Masters("Process"), 3, 1);
    page.ActivePage().DeselectAll();
    page.ActivePage().Select(origin);
    page.ActivePage().Select(end);
    OplText::GenerateOPL(TheSession());  // an empty diagram
    Thing("Car");
    OplText::GenerateOPL(TheSession());
    const drawing::Selection selected = page.ActivePage().GetSelection();
    ASSERT_EQ(selected.Count(), 2);
    EXPECT_EQ(selected.Item(1), origin);
    EXPECT_EQ(selected.Item(2), end);
}

TEST_F(OplTest, UnchangedTextLeavesTheBoxAlone) {
    RowId a = Thing("A");
    RowId p = Process("Processing");
    Link(a, p, Agent, "handles");
    Generate();
    EXPECT_EQ(box.setTextCalls, 2);  // emptied, then written
    EXPECT_EQ(box.Pieces(box.red), std::vector<std::string>{"A handles Processing."});
    // Same rows and same text as the first run, so the count must stay at 2: no SetText call at
    // all, not even one that empties the box.
    Generate();
    EXPECT_EQ(box.setTextCalls, 2);
}

// The second run folds Bob into the existing sentence. Because that sentence differs from the
// snapshot, all of it is painted red. The period is bold together with the last name, giving
// "Processing." as one piece.
TEST_F(OplTest, NewSentenceIsRedAndNamesAndPeriodsBold) {
    RowId a = Thing("A");
    RowId p = Process("Processing");
    Link(a, p, Agent, "handles");
    Generate();
    RowId b = Thing("Bob");
    Link(b, p, Agent, "handles");
    Generate();
    EXPECT_EQ(box.text, Opl({"A and Bob handle Processing."}));
    EXPECT_EQ(box.Pieces(box.red), std::vector<std::string>{"A and Bob handle Processing."});
    EXPECT_EQ(box.Pieces(box.bold), (std::vector<std::string>{"A", "Bob", "Processing."}));
}

TEST_F(OplTest, DeletionPaintsNothingRed) {
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId p = Process("Processing");
    Link(a, p, Agent, "handles");
    RowId second = Link(b, p, Agent, "handles");
    RowId q = Process("Queuing");
    Link(a, q, Agent, "handles");
    Generate();
    // Rows are deleted with plain SQL, behind the generation's back. The two sentences then
    // regroup into one, yet the test expects nothing red.
    ASSERT_TRUE(gConnection.execute("DELETE FROM tblConnector WHERE ID = " +
                                    std::to_string(second)));
    ASSERT_TRUE(gConnection.execute("DELETE FROM tblShape WHERE ID = " + std::to_string(b)));
    Generate();
    EXPECT_EQ(box.text, Opl({"A handles Processing and Queuing."}));
    EXPECT_TRUE(box.red.empty());
}

TEST_F(OplTest, ExclusionListDropsPhysicalZoomAndStateSentences) {
    RowId p = Thing("Pumping", PhysicalProcess);
    Process("Inner", p);
    RowId water = Thing("Water", PhysicalObject);
    State("cold", water);
    RowId a = Thing("A");
    RowId b = Thing("B");
    RowId first = Link(a, p, Agent, "handles");
    RowId second = Link(a, water, Relation, "relates to");
    Link(a, b, Relation, "relates to");
    EXPECT_EQ(Generate(), Opl({"Water is a physical object.", "Pumping is a physical process.",
                               "A handles Pumping.", "Pumping zooms into Inner.",
                               "Water can be cold.", "A relates to Water and B."}));
    // A group is still told when one of its links is outside the list.
    EXPECT_EQ(Generate(std::vector<RowId>{first, second}), Opl({"A relates to Water and B."}));
    // Dropping second from the list changes nothing: the relation sentence stays because of the
    // a–b link alone.
    EXPECT_EQ(Generate(std::vector<RowId>{first}), Opl({"A relates to Water and B."}));
    // An empty list still drops the physical, zoom and state sentences. Giving any list at all is
    // what removes them, while every link sentence is kept.
    EXPECT_EQ(Generate(std::vector<RowId>{}),
              Opl({"A handles Pumping.", "A relates to Water and B."}));
}

TEST_F(OplTest, MissingRowsWriteNoStandIn) {
    RowId a = Thing("A");
    RowId p = Process("Processing");
    RowId q = Process("Queuing");
    Link(a, p, Agent, "handles");
    Link(a, q, Agent, "handles");
    // These ends are IDs the test stores no row for. The same goes for the state's owner and one
    // part of the aggregation below.
    Link(p, 9999, Yielder, "yields");
    Link(8888, q, Agent, "handles");
    RowId orphan = Thing("Orphan");
    State("lost", 7777);
    Relate(orphan, Aggregation, {9998, a});
    std::string text = Generate();
    EXPECT_EQ(text.find("False"), std::string::npos) << text;
    EXPECT_NE(text.find("A handles Processing and Queuing."), std::string::npos) << text;
}

// The nested request comes from inside SetText. maxDepth of 1 shows it did not run there but was
// queued until the first generation finished.
TEST_F(OplTest, RequestDuringAGenerationRunsAfterIt) {
    class ReenteringBox : public RecordingTextBox {
    public:
        int depth = 0;
        int maxDepth = 0;
        int generations = 0;
        void SetText(const std::string& t) override {
            RecordingTextBox::SetText(t);
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            // A focus change while the box is written asks for a new text.
            if (!t.empty() && generations++ == 0)
                OplText::GenerateOPL(TheSession(), std::vector<RowId>{});
            --depth;
        }
    } reentering;
    OplText::AttachTextBox(&reentering);
    RowId a = Thing("A");
    State("on", a);
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(reentering.maxDepth, 1);
    // The request ran after the first generation: the view's text, without states.
    EXPECT_EQ(reentering.text, "");
    EXPECT_EQ(TheSession().oplSnapshot, "");
    OplText::GenerateOPL(TheSession());
    EXPECT_EQ(reentering.text, Opl({"A can be on."}));
}

// Each name is 42 characters plus up to three digits, and with ", " about 47 per thing. Seven
// hundred of them come to roughly 32,900 characters, past 32767, the largest signed 16-bit value.
TEST_F(OplTest, TextsLongerThan32767Characters) {
    RowId p = Process("Processing");
    for (int i = 0; i < 700; ++i) {
        RowId thing = Thing("Thing with a rather long descriptive name " + std::to_string(i));
        Link(thing, p, Agent, "handles");
    }
    std::string text = Generate();
    ASSERT_GT(text.size(), 32767u);
    EXPECT_EQ(text.rfind("Thing with a rather long descriptive name 0, Thing", 0), 0u);
    EXPECT_NE(text.find(", and Thing with a rather long descriptive name 699 handle Processing.\r\n"),
              std::string::npos);
    ASSERT_FALSE(box.bold.empty());
    const auto& last = box.bold.back();
    EXPECT_EQ(box.text.substr(last.start, last.length), "Processing.");
    // The last bold piece starts past that offset, so formatting positions must reach beyond it.
    EXPECT_GT(last.start, 32767u);
}

// Things are told top to bottom, then left to right, then by ID, with pins as the database
// may hold them: equal, empty, whole, negative, or a text where a number belongs.
// The shapes told in sentences of their own are those the statement condition picks, for
// names and types stored in any form.
TEST_F(OplTest, ShapesWithSentencesOfTheirOwnAsStored) {
    // The literals put NULL, text, real and blob values into Name and Type. The expected IDs come
    // from the same condition run by SQLite; for example, a NULL Type fails NOT IN and is left
    // out.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"'A'", "1"},   {"'Measurement Unit'", "1"}, {"'measurement unit'", "1"},
        {"NULL", "3"},  {"'B'", "2"},     {"'C'", "17"},   {"'D'", "24"},   {"'E'", "20"},
        {"'F'", "NULL"}, {"'G'", "'abc'"}, {"'H'", "3.5"}, {"'I'", "'2'"},  {"'J'", "4"},
        {"'K'", "0"},   {"'L'", "99"},    {"'M'", "16.0"}, {"'N'", "X'02'"}};
    for (const auto& [name, type] : stored) {
        const RowId id = Thing("x");
        ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET Name = " + name + ", Type = " + type +
                                        " WHERE ID = " + std::to_string(id)));
    }
    const OPLRead::Rows expected = OPLRead::Query(
        "SELECT ID FROM tblShape WHERE " + OPLRead::InCurrentDiagram(TheSession()) +
        " AND IFNULL(Name, '') <> 'Measurement Unit' AND Type NOT IN (2, 16, 17, 18, 19, 20, 24)"
        " ORDER BY ID");
    const OPLRead::DiagramShapeRows shapeRows(TheSession());
    const OPLRead::Rows told = shapeRows.Told();
    // Rows is indexed column first, as Id(rows, 0, r) below shows. So size() counts Told's two
    // columns, and told[0] is the whole ID column, which must equal the query's only column.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], expected[0]);
}

// Every ordering rule is left to SQLite's sort of mixed storage classes: NULL before numbers
// before text. Under PinY DESC, the rows with 'y' and then 'x' come first and NULLs last. The two
// 'x' rows are then ordered by PinX: 1.5 before 2.
TEST_F(OplTest, ThingsAreListedInTheOrderOfThePage) {
    const std::vector<std::pair<std::string, std::string>> pins = {
        {"2", "1"},    {"2", "1"},  {"NULL", "3"}, {"5", "NULL"}, {"'abc'", "1"},
        {"-1", "2.5"}, {"2", "'x'"}, {"2.0", "1"}, {"NULL", "NULL"}, {"1.5", "'x'"},
        {"3", "-4"},   {"'abc'", "'y'"}};
    for (size_t i = 0; i < pins.size(); ++i) {
        const RowId id = Thing("T" + std::to_string(i));
        ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET PinX = " + pins[i].first +
                                        ", PinY = " + pins[i].second +
                                        " WHERE ID = " + std::to_string(id)));
    }
    const OPLRead::Rows expected =
        OPLRead::Query("SELECT ID FROM tblShape WHERE " + OPLRead::InCurrentDiagram(TheSession()) +
                       " ORDER BY PinY DESC, PinX ASC, ID ASC");
    // All twelve shapes are in the current diagram; none is left out of the order.
    ASSERT_EQ(OPLRead::RowCount(expected), pins.size());
    const OPLRead::DiagramShapeRows shapeRows(TheSession());
    const OPLRead::Rows told = shapeRows.Told();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], expected[0]);
}

// A thing's states are read in the order the page lays them out, left to right (ties by
// row), whether a generation's rows answer or the store is asked; the other things it holds
// keep their order by row.
TEST_F(OplTest, StatesAreListedLeftToRightAsThePageLaysThemOut) {
    const RowId light = Thing("Light");
    const std::vector<std::pair<OPMType, std::string>> children = {
        {OPMType::State, "3"},    {InitialState, "1"}, {Object, "9"},
        {OPMType::State, "2"},    {UltimateState, "1"}, {OPMType::State, "NULL"},
        {Object, "0"},            {OPMType::State, "'x'"}, {OPMType::State, "2.0"},
        {BooleanState, "0.5"}};
    std::vector<RowId> inner;
    for (size_t i = 0; i < children.size(); ++i) {
        const RowId id = Thing("c" + std::to_string(i), children[i].first, light);
        ASSERT_TRUE(gConnection.execute("UPDATE tblShape SET PinX = " + children[i].second +
                                        " WHERE ID = " + std::to_string(id)));
        // Objects are collected in insertion order, so the one at PinX 9 precedes the one at 0.
        // Their expected order is by row, not by position.
        if (children[i].first == Object) inner.push_back(id);
    }
    std::vector<RowId> drawn;
    ChildRows::GetStateIDs(light, drawn);
    // Eight states: five plain, one initial, one ultimate and one Boolean. The two objects are not
    // counted.
    ASSERT_EQ(drawn.size(), 8u);
    const auto ids = [](const OPLRead::Rows& rows) {
        std::vector<RowId> out;
        for (size_t r = 0; r < OPLRead::RowCount(rows); ++r) out.push_back(OPLRead::Id(rows, 0, r));
        return out;
    };
    // A sentence lists plain, initial and ultimate states; a Boolean state is told otherwise.
    std::vector<RowId> listed;
    // Keeps drawn's left-to-right order and only removes the Boolean state.
    for (const RowId id : drawn)
        if (OPLRead::ShapeType(id) != BooleanState) listed.push_back(id);
    // This read runs before shapeRows exists, and the two below run while it is alive. Together
    // they cover both ways of reading named in the comment above.
    EXPECT_EQ(ids(OplRows::StatesInCurrentDiagram(TheSession(), light)), listed);
    const OPLRead::DiagramShapeRows shapeRows(TheSession());
    EXPECT_EQ(ids(*OPLRead::DiagramChildren(light, OpmTypes::IsState)), drawn);
    EXPECT_EQ(ids(*OPLRead::DiagramChildren(light, OpmTypes::IsObject)), inner);
}
