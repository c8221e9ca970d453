// Parsed sentences draw what they say: link data, fans, directions, the things and states
// already stored, conditions and structures; and the generated text survives being imported
// into an empty system and generated again.
#include "mainwindow/MainWindow_OPLCommands.h"
#include "store/OpmTypes.h"
#include "store/StatementChannel.h"
#include "tests/oplparse/SentenceFixture.h"

#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using testsupport::queryRows;
using Names = std::vector<std::string>;

// Each helper reads the store through queryRows, whose result is indexed by column first and then
// by row: rows[0] holds the first selected column's value for every row, so rows[0].size() is the
// number of rows.
class ParsedSentences : public testsupport::SentenceWindow {
protected:
    // Every link row as "origin>end kind [origin cardinality|tag or probability|end cardinality]".
    Names linkData() {
        Names out;
        // Tag and probability are joined into one middle field, so a relation's tag shows there:
        // "Sensor owns Lamp." reads "Sensor>Lamp Relation [|owns|]", and "At least one Pilot" puts
        // "+" in the origin field.
        const auto rows = queryRows(
            "SELECT o.Name, e.Name, c.VisioName, IFNULL(c.OriginCardinality, ''), "
            "IFNULL(c.ConnectorText, '') || IFNULL(c.Probability, ''), "
            "IFNULL(c.EndCardinality, '') FROM tblConnector c JOIN tblShape o ON o.ID = "
            "c.OriginID JOIN tblShape e ON e.ID = c.EndID ORDER BY c.ID");
        // An empty result has no columns at all, so rows[0] may only be read after this check.
        if (rows.empty()) return out;
        // Row r is put together from the same index r of each of the six columns.
        for (size_t r = 0; r < rows[0].size(); ++r)
            out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + " " +
                          rows[2][r].toString() + " [" + rows[3][r].toString() + "|" +
                          rows[4][r].toString() + "|" + rows[5][r].toString() + "]");
        return out;
    }
    // The glue points of the links of one kind at one side ("OriginConnectionsXY" or
    // "EndConnectionsXY"), in row order.
    std::vector<int> points(OPMType kind, const std::string& column) {
        std::vector<int> out;
        // The column name is spliced into the SQL text, so only the two connector column names
        // given in the comment above belong here; the kind is written as SQL through
        // OpmTypes::Sql.
        const auto rows = queryRows("SELECT " + column + " FROM tblConnector WHERE Type = " +
                                    OpmTypes::Sql(kind) + " ORDER BY ID");
        if (!rows.empty())
            for (const auto& v : rows[0]) out.push_back(static_cast<int>(v.toInt()));
        return out;
    }
    // The windows closed, every row gone, and new windows opened on the empty system.
    void emptySystem() {
        // The windows are closed before any row is deleted and opened again only after both tables
        // are empty, so the new windows start on a system with no shapes or links.
        TearDown();
        // Links go before shapes, so no connector row is left naming an origin or end that no
        // longer exists.
        StatementChannel::Execute("DELETE FROM tblConnector");
        StatementChannel::Execute("DELETE FROM tblShape");
        SetUp();
    }
    // The shapes and the links with their data, the structures' marks included.
    Names rows() {
        // Only shapes with a nonzero Non_Comprehensive mark are listed, as "Name:mark", so a round
        // trip also compares marks such as those of "additional parts".
        Names out = shapes();
        for (const std::string& link : linkData()) out.push_back(link);
        const auto marks = queryRows(
            "SELECT Name || ':' || IFNULL(Non_Comprehensive, 0) FROM tblShape WHERE "
            "IFNULL(Non_Comprehensive, 0) <> 0 ORDER BY ID");
        if (!marks.empty())
            for (const auto& v : marks[0]) out.push_back(v.toString());
        return out;
    }
    Names generated() {
        // The text is generated again from the store before it is read, so the sentences reflect
        // every row typed so far.
        OplText::GenerateOPL(TheSession());
        return sentences();
    }
};

// Only the cardinality fields and a relation's tag hold data: "many" stores "m" at the end, "at
// least one" stores "+" at the origin, and the plural "Meals" is stored as the thing "Meal".
TEST_F(ParsedSentences, LinksStoreOnlyCardinalitiesAndTheirTags) {
    type("Making consumes A.");
    // A change sentence stores two links, a Consumer to the first state and a Yielder to the
    // second; the generated text then puts "Water can be cold or hot." before it.
    type("Heating changes Water from cold to hot.");
    type("At least one Pilot handles Flying.");
    type("Cooking yields many Meals.");
    type("Sensor owns Lamp.");
    EXPECT_EQ(linkData(), (Names{"Making>A Consumer [||]", "Heating>cold Consumer [||]",
                                 "Heating>hot Yielder [||]", "Pilot>Flying Agent [+||]",
                                 "Cooking>Meal Yielder [||m]", "Sensor>Lamp Relation [|owns|]"}));
    EXPECT_EQ(generated(), (Names{"Making consumes A.", "Water can be cold or hot.",
                                  "Heating changes Water from cold to hot.",
                                  "At least one Pilot handles Flying.",
                                  "Cooking yields many Meals.", "Sensor owns Lamp."}));
}

TEST_F(ParsedSentences, FansArePlainOrAlternativeAsTheSentenceSays) {
    type("Making consumes A and B.");
    type("Converting yields Html and Pdf.");
    type("Choosing consumes either C or D.");
    type("Anna and Bob handle Driving.");
    // Glue points tell a plain fan from an alternative one: separate points for "A and B", one
    // shared point for "either C or D".
    const std::vector<int> consumed = points(OPMType::Consumer, "OriginConnectionsXY");
    ASSERT_EQ(consumed.size(), 4u);
    EXPECT_NE(consumed[0], consumed[1]);  // plain: a point for each link
    EXPECT_EQ(consumed[2], consumed[3]);  // either ... or: one point
    const std::vector<int> results = points(OPMType::Yielder, "OriginConnectionsXY");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0], results[1]);
    // For agents the fan is at the process, which is the links' end, so the end column is read.
    const std::vector<int> agents = points(OPMType::Agent, "EndConnectionsXY");
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_NE(agents[0], agents[1]);
    EXPECT_EQ(generated(), (Names{"Making consumes A and B.", "Converting yields Html and Pdf.",
                                  "Choosing consumes either C or D.",
                                  "Anna and Bob handle Driving."}));
}

TEST_F(ParsedSentences, FansOnACrowdedPageStayWhatTheSentenceSays) {
    // Enough things that new ones are dropped over each other at the page's edge.
    for (char c = 'A'; c <= 'Z'; ++c) drop(OPMType::Object, std::string("Filler ") + c);
    type("Anna and Bob handle Driving.");
    type("Choosing consumes either C or D.");
    const Names shown = generated();
    for (const char* sentence : {"Anna and Bob handle Driving.",
                                 "Choosing consumes either C or D."})
        EXPECT_NE(std::find(shown.begin(), shown.end(), sentence), shown.end()) << sentence;
}

TEST_F(ParsedSentences, TheSentencesOriginIsTheLinksOriginWhateverIsStored) {
    // The stored things are dropped first, so the sentences' origins already exist as shapes; the
    // links still run from the sentence's origin to its end.
    drop(OPMType::Object, "Sensor");
    drop(OPMType::Process, "Starting");
    type("Sensor owns Lamp.");
    type("Starting invokes Running.");
    type("Converting yields Html.");
    type("Converting yields Pdf.");
    EXPECT_EQ(linkData(), (Names{"Sensor>Lamp Relation [|owns|]",
                                 "Starting>Running Invocation [||]",
                                 "Converting>Html Yielder [||]", "Converting>Pdf Yielder [||]"}));
}

TEST_F(ParsedSentences, StoredThingsAndStatesAreTheOnesMeant) {
    // A thing dropped as physical keeps its stored type when a sentence names it, and no new shape
    // of the same name is added.
    drop(OPMType::PhysicalProcess, "Driving");
    drop(OPMType::PhysicalObject, "Engine");
    type("Driver handles Driving.");
    type("Heating affects Engine.");
    type("Engine can be cold or hot.");
    // "initially" and "ultimately" turn the stored states into Initial State and Ultimate State
    // rather than adding states.
    type("Engine is initially cold.");
    type("Engine is ultimately hot.");
    // The two sentences with Eve and Fay swapped give one Mutual Relation, not two links.
    type("Eve and Fay are related.");
    type("Fay and Eve are related.");
    type("Heating changes Water from cold to hot.");
    type("Heating changes Water from cold to hot.");  // drawn already: nothing is asked
    EXPECT_EQ(shapes(), (Names{"Driving:Physical Process", "Engine:Physical Object",
                               "Driver:Object", "Heating:Process",
                               "Engine/cold:Initial State", "Engine/hot:Ultimate State",
                               "Eve:Object", "Fay:Object", "Water:Object", "Water/cold:State",
                               "Water/hot:State"}));
    EXPECT_EQ(linkData(),
              (Names{"Driver>Driving Agent [||]", "Heating>Engine Effect [||]",
                     "Eve>Fay Mutual Relation [||]", "Heating>cold Consumer [||]",
                     "Heating>hot Yielder [||]"}));
    // The repeated change sentence finds everything already drawn, so no question is left pending.
    EXPECT_TRUE(prompts.finished());
}

TEST_F(ParsedSentences, ConditionsUseTheirOwnBooleanObjectAndNegateBack) {
    // Each condition links the process to a state "yes" or "no" of a boolean object named after
    // the condition with a question mark.
    type("Opening occurs if Door is Open.");
    type("Leaving occurs if Light is On.");
    // "not hot" becomes the "no" state of "Water is Hot?", and the else process takes the "yes"
    // state.
    type("Boiling occurs if Water is not hot, else Waiting occurs.");
    type("Cooking occurs if Pot is full, else Filling.");
    // Both processes of "Mixing and Stirring occur" link to the same "yes" state.
    type("Mixing and Stirring occur if Bowl is Ready.");
    const auto rows = queryRows(
        "SELECT o.Name, p.Name || '/' || e.Name FROM tblConnector c JOIN tblShape o ON o.ID = "
        "c.OriginID JOIN tblShape e ON e.ID = c.EndID JOIN tblShape p ON p.ID = e.ParentID "
        "ORDER BY c.ID");
    ASSERT_FALSE(rows.empty());
    Names links;
    for (size_t r = 0; r < rows[0].size(); ++r)
        links.push_back(rows[0][r].toString() + ">" + rows[1][r].toString());
    EXPECT_EQ(links, (Names{"Opening>Door is Open?/yes", "Leaving>Light is On?/yes",
                            "Boiling>Water is Hot?/no", "Waiting>Water is Hot?/yes",
                            "Cooking>Pot is Full?/yes", "Filling>Pot is Full?/no",
                            "Mixing>Bowl is Ready?/yes", "Stirring>Bowl is Ready?/yes"}));
    // SQLite's LIKE ignores ASCII case, so this also finds any stored "not": the negation lives
    // only in the yes/no state chosen.
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM tblShape WHERE Name LIKE '%Not%'")[0][0].toInt(), 0);

    // A capitalised "Is" is still the condition's verb: drawn, and told in the text.
    type("Shipping occurs if Card Is Valid.");
    const Names shown = generated();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Shipping occurs if Card is Valid."),
              shown.end());
}

// A structure is a symbol shape named "Aggregation" with a pipe from the whole to it and one from
// it to each part; part cardinalities go on the leg to the part.
TEST_F(ParsedSentences, StructuresKeepPartCardinalitiesAndStayOnThePage) {
    type("Fleet consists of many Ships and at least one Harbour.");
    type("Bank consists of many Branches.");
    // The second symbol is stored under the name "Aggregation.10", and its legs join it to "Bank"
    // and "Branch".
    EXPECT_EQ(linkData(), (Names{"Fleet>Aggregation Pipe [||]", "Aggregation>Ship Pipe [||m]",
                                 "Aggregation>Harbour Pipe [||+]",
                                 "Bank>Aggregation.10 Pipe [||]",
                                 "Aggregation.10>Branch Pipe [||m]"}));
    EXPECT_EQ(generated(), (Names{"Fleet consists of many Ships and at least one Harbour.",
                                  "Bank consists of many Branches."}));

    // The generator's feature sentence: the feature and its states.
    type("Seat exhibits Order, which can be x or y.");
    // The feature sentence adds the states x and y under Order and stores no shape whose name
    // holds the word "which".
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM tblShape WHERE Name LIKE '%Which%'")[0][0].toInt(), 0);
    EXPECT_EQ(queryRows("SELECT COUNT(*) FROM tblShape s JOIN tblShape p ON p.ID = s.ParentID "
                        "WHERE p.Name = 'Order' AND s.Name IN ('x', 'y')")[0][0].toInt(),
              2);

    // Eight parts: the row goes on below instead of past the right edge.
    type("Train consists of Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, and Hotel.");
    const double pageWidth = cell(page().PageSheet(), "PageWidth");
    // Every part's right edge, its centre plus half its width, must fit within the page's width.
    for (const char* part : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                             "Hotel"}) {
        const drawing::Shape s = shapeNamed(part);
        EXPECT_LE(cell(s, "PinX") + cell(s, "Width") / 2, pageWidth) << part;
    }
    // A lower PinY is lower on the page, so Hotel sits in a row below Alpha's.
    EXPECT_LT(cell(shapeNamed("Hotel"), "PinY"), cell(shapeNamed("Alpha"), "PinY"));
    EXPECT_TRUE(prompts.finished());
}

TEST_F(ParsedSentences, StructureSentencesOneAfterAnotherAskNothing) {
    // Eight structure sentences in a row must neither ask nor tell anything: the message list
    // stays empty.
    const Names typed{"Car consists of Wheel and Engine.", "House consists of Roof and Wall.",
                      "Tree consists of Branch and Leaf.", "Book consists of Page and Cover.",
                      "Desk consists of Drawer and Top.", "Bike consists of Pedal and Chain.",
                      "Lamp consists of Bulb and Shade.", "Shoe consists of Sole and Lace."};
    for (const std::string& sentence : typed) type(sentence);
    const Names shown = generated();
    for (const std::string& sentence : typed)
        EXPECT_NE(std::find(shown.begin(), shown.end(), sentence), shown.end()) << sentence;
    EXPECT_TRUE(prompts.messages.empty());
}

// A sentence selected in the box paints the shapes and links it names, found by the rules
// that drew them.
TEST_F(ParsedSentences, HighlightingFindsWhatTheSentenceDrew) {
    // All five sentences are imported into one diagram before any of them is highlighted, so each
    // highlight must pick its own shapes out from the others'.
    oplcommands::ImportSentences(TheSession(),
        "Eve and Fay are related. Boiling occurs if Water is not hot, else Waiting occurs. "
        "Mixing and Stirring occur if Bowl is ready. Printing consumes full Invoice and Page. "
        "Car consists of Wheel and Door.");
    auto highlight = [&](const std::string& sentence) {
        // Colours are reset first, so only the shapes of the current sentence count as painted.
        window->ResetColors();
        form->TextBox().SetText(sentence);
        QTextCursor cursor = form->txtOPL->textCursor();
        // The whole box is selected, which makes the single sentence the selection the command
        // highlights.
        cursor.select(QTextCursor::Document);
        form->txtOPL->setTextCursor(cursor);
        oplcommands::mnuHighlightDiagram_Click(TheSession());
        Names red;
        // Sub-shapes are skipped, and line colour 2 counts as painted; names come in the page's
        // shape order.
        for (const drawing::Shape& s : page().ShapesInOrder())
            if (!s.IsSubShape() && cell(s, "LineColor") == 2)
                red.push_back(s.Is1D() ? "link" : s.Text());
        return red;
    };
    EXPECT_EQ(highlight("Fay and Eve are related."), (Names{"Eve", "Fay", "link"}));
    // Typed with "otherwise" and in the other order, the sentence still finds both processes, the
    // boolean object and both of its states.
    EXPECT_EQ(highlight("Waiting occurs if Water is hot, otherwise Boiling occurs."),
              (Names{"Boiling", "Water is Hot?", "no", "yes", "link", "Waiting", "link"}));
    // A lower-case condition is on the object's state.
    EXPECT_EQ(highlight("Mixing and Stirring occur if Bowl is ready."),
              (Names{"Bowl", "ready", "Mixing", "link", "Stirring", "link"}));
    // Each member of a list with its own state word.
    EXPECT_EQ(highlight("Printing consumes full Invoice and Page."),
              (Names{"Invoice", "full", "Printing", "link", "Page", "link"}));
    // A structure with its symbol, the pipe to it and its legs, each beneath the things it
    // joins.
    EXPECT_EQ(highlight("Car consists of Wheel and Door."),
              (Names{"link", "Car", "link", "Wheel", "link", "", "Door"}));
}

// Sentences typed into an empty system, each with the shapes and links it must leave, or
// refused (no rows) with the system's message.
TEST_F(ParsedSentences, EachSentenceGivesItsRowsOrIsRefused) {
    struct Case {
        Names typed;
        // When this is empty, the case expects "Not a valid OPM sentence." and a store left as it
        // was before the last sentence.
        Names shapes;  // empty: the last sentence is refused and leaves nothing
        Names links;
    };
    // Each case starts on an empty system; only its last sentence is checked, the earlier ones set
    // the scene.
    const Case cases[] = {
        // Words in front of every member of a list.
        {{"Printing consumes full Invoice and Page."},
         {"Invoice:Object", "Invoice/full:State", "Printing:Process", "Page:Object"},
         {"Printing>full Consumer [||]", "Printing>Page Consumer [||]"}},
        {{"Sealing consumes Crane and new Truck."},
         {"Sealing:Process", "Crane:Object", "Truck:Object", "Truck/new:State"},
         {"Sealing>Crane Consumer [||]", "Sealing>new Consumer [||]"}},
        {{"Checking consumes Gripper and at least one Book."},
         {"Checking:Process", "Gripper:Object", "Book:Object"},
         {"Checking>Gripper Consumer [||]", "Checking>Book Consumer [||+]"}},
        {{"Heating affects Engine and at least one Filter."},
         {"Heating:Process", "Engine:Object", "Filter:Object"},
         {"Heating>Engine Effect [||]", "Heating>Filter Effect [||+]"}},
        // Letters beyond ASCII.
        {{"Pumping requires Émile Zola."},
         {"Pumping:Process", "Émile Zola:Object"},
         {"Pumping>Émile Zola Instrument [||]"}},
        {{"Über Car handles Driving."},
         {"Über Car:Object", "Driving:Process"},
         {"Über Car>Driving Agent [||]"}},
        {{"Ölkanne can be ÖLIG or leer."},
         {"Ölkanne:Object", "Ölkanne/ölig:State", "Ölkanne/leer:State"},
         {}},
        // A condition on a state, in either order.
        {{"Printing occurs if Gripper is dry.", "Gripper can be dry or wet."},
         {"Gripper:Object", "Gripper/dry:State", "Printing:Process", "Gripper/wet:State"},
         {"Printing>dry Instrument [||]"}},
        {{"Gripper can be dry or wet.", "Printing occurs if Gripper is dry."},
         {"Gripper:Object", "Gripper/dry:State", "Gripper/wet:State", "Printing:Process"},
         {"Printing>dry Instrument [||]"}},
        // The smaller ones.
        {{"Miner initiates and handles Copper Mining."}, {}, {}},
        {{"Cables relate to many Pumps."},
         {"Cable:Object", "Pump:Object"},
         {"Cable>Pump Relation [||m]"}},
        {{"1 to 3 Cables relate to many Pumps."},
         {"Cable:Object", "Pump:Object"},
         {"Cable>Pump Relation [1..3||m]"}},
        {{"Dispatching is a process."}, {"Dispatching:Process"}, {}},
        {{"Welding is a physical process.", "Welding is a process."}, {"Welding:Process"}, {}},
        {{"Welding is a process.", "Welding is an object."}, {}, {}},
        {{"Welding is a physical process."}, {"Welding:Physical Process"}, {}},
        {{"Vehicle can be stowed or searching.",
          "Homing changes Vehicle from Stowed to Searching."},
         {"Vehicle:Object", "Vehicle/stowed:State", "Vehicle/searching:State", "Homing:Process"},
         {"Homing>stowed Consumer [||]", "Homing>searching Yielder [||]"}},
        {{"Vehicle can be stowed or searching.",
          "Searching changes Vehicle from Stowed to Searching."},
         {"Vehicle:Object", "Vehicle/stowed:State", "Vehicle/searching:State",
          "Searching:Process"},
         {"Searching>stowed Consumer [||]", "Searching>searching Yielder [||]"}},
    };
    for (const Case& c : cases) {
        // All but the last sentence are typed first; i + 1 < size stays false for a case of one
        // sentence.
        for (size_t i = 0; i + 1 < c.typed.size(); ++i) type(c.typed[i]);
        // The message is expected before typing, so the refusal is answered while the sentence is
        // handled.
        if (c.shapes.empty()) prompts.expectMessage("Not a valid OPM sentence.");
        const Names before = shapes();
        // The message count is taken before the last sentence, so an accepted sentence must add no
        // message at all.
        const size_t said = prompts.messages.size();
        type(c.typed.back());
        if (c.shapes.empty()) {
            // A refused sentence must leave the shapes exactly as they were, e.g. "Welding is an
            // object." after "Welding is a process.".
            EXPECT_EQ(shapes(), before) << c.typed.back();
        } else {
            EXPECT_EQ(shapes(), c.shapes) << c.typed.back();
            EXPECT_EQ(linkData(), c.links) << c.typed.back();
            EXPECT_EQ(prompts.messages.size(), said) << c.typed.back();
        }
        EXPECT_TRUE(prompts.finished()) << c.typed.back();
        // Each case ends by emptying the system, so the next case's expected rows hold only its
        // own sentences.
        emptySystem();
    }
}

// Small models as their generated text: imported into an empty system and generated
// again, each gives the same sentences back.
TEST_F(ParsedSentences, GeneratedTextSurvivesImportIntoAnEmptySystem) {
    // Each model is the exact text generation gives for its sentences, so the first generation
    // must reproduce it word for word.
    const Names models[] = {
        {"Making consumes A."},
        {"Making consumes A and B."},
        {"Choosing consumes either C or D."},
        {"Converting yields Html and Pdf."},
        {"Heating affects Engine."},
        {"Sensor handles Sensing."},
        {"Anna and Bob handle Driving."},
        {"Either Carl or Dora handles Riding."},
        {"Welding requires Tool."},
        {"Starting invokes Running."},
        {"Sensor owns Lamp."},
        {"Eve and Fay are related."},
        {"At least one Pilot handles Flying."},
        {"Cooking yields many Meals."},
        {"Water can be cold or hot.", "Heating changes Water from cold to hot."},
        {"Engine can be cold or hot."},
        {"Opening occurs if Door is Open."},
        {"Car consists of Wheel and Engine."},
        {"Fleet consists of many Ships and at least one Harbour."},
        {"Car exhibits Colour."},
        {"Rex is an instance of Dog."},
        {"Engine can be cold or hot.", "Engine is initially cold and ultimately hot."},
        {"Engine can be cold or hot.", "Engine is initially cold."},
        {"Waiting occurs if Water is Hot, otherwise Boiling occurs."},
        {"Steel can be hot.", "Welding occurs if Steel is hot."},
        {"A relates to C."},
        {"Heating zooms into Mixing and Stirring."},
        {"Heating affects Engine and Oil."},
        {"Heating affects either Engine or Oil."},
        {"Testing determines whether Part is Good."},
        {"Testing determines that Part is Good."},
        {"Optional Drivers handle Driving."},
        {"Car relates to many Wheels."},
        {"Car is driven by Driver."},
        {"Car and Driver are friends."},
        {"Making consumes A, B, and C."},
        {"1 to 3 Tickets relate to many Pumps."},
        {"Tool is a physical object.", "Welding requires Tool."},
        {"Welding is a physical process.", "Welding requires Tool."},
        {"Car and Wheel are physical objects.", "Car consists of Wheel."},
        {"Welding uses an optional Tool."},
        {"Vehicle can be stowed or searching.", "Vehicle must be stowed for Homing to occur."},
        {"Seat exhibits Order, which can be x or y.", "Order can be x or y."},
        {"Car consists of Wheel and additional parts."},
        {"Car exhibits Colour, Size, and additional features."},
        {"Rex, Fido, and others are instances of Dog."},
        {"Cat, Cow, and others are Animals."},
        {"Car exhibits Colour and additional features."},
        {"Rex and others are instances of Dog."},
        {"Poodle and others are Dogs."},
        {"Gripper can be dry or wet.", "Printing occurs if Gripper is dry."},
    };
    for (const Names& model : models) {
        std::string text;
        // Sentences are joined with CR LF, as the text box hands its text back.
        for (const std::string& sentence : model) text += sentence + "\r\n";
        oplcommands::ImportSentences(TheSession(), text);
        const Names first = generated();
        // The rows are kept to compare the store itself, not only the text, after the second
        // import.
        const Names firstRows = rows();
        EXPECT_EQ(first, model) << model[0];
        // Into an empty system, as a new modeller would import a saved text.
        emptySystem();
        std::string again;
        // The second import reads the generated text, not the model, so the check is that
        // generation's own output parses back to the same rows.
        for (const std::string& sentence : first) again += sentence + "\r\n";
        oplcommands::ImportSentences(TheSession(), again);
        EXPECT_EQ(generated(), first) << model[0];
        EXPECT_EQ(rows(), firstRows) << model[0];
        // Emptied again, so the next model starts with no shapes or links.
        emptySystem();
    }
}

// A single specialization is told without an article ("Poodle is Dog."); read back, it is
// the same specialization, not a relation tagged "is".
TEST_F(ParsedSentences, ASingleSpecializationReadsBackAsOne) {
    // Typed with "a", the specialization generates as "Poodle is Dog."; importing that text must
    // give the same rows and text, not a relation tagged "is".
    oplcommands::ImportSentences(TheSession(), "Poodle is a Dog.\r\n");
    const Names first = generated();
    const Names firstRows = rows();
    ASSERT_EQ(first, Names{"Poodle is Dog."});
    emptySystem();
    oplcommands::ImportSentences(TheSession(), "Poodle is Dog.\r\n");
    EXPECT_EQ(generated(), first);
    EXPECT_EQ(rows(), firstRows);
}

}  // namespace
