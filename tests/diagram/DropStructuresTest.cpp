// Structures: one symbol per whole and kind with a pipe in and a leg to every part, parts
// added later, a second whole of the same kind, Non-Comprehensive marks in a refining
// diagram with and without its window, the pattern loader storing through the page events,
// and the OPL text of a small model.
#include "oplgen/OplText.h"
#include "store/IdLookups.h"
#include "sysdiagrams/SystemDiagrams.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/FailingCommit.h"
#include "store/OpmTypes.h"

using namespace testsupport;

namespace {

// One structure kind to test, with the stored name its pipes must carry, the type of the parts it
// joins, and the kind of link expected from the symbol to each part.
struct StructureCase {
    OPMType kind;
    const char* verb;  // the pipes' stored name
    OPMType partType;
    OPMType legType;       // pipes for symbols, relations for a fork
};

// Four kinds join their parts by pipes from a symbol, and Fork joins them by relations. Exhibition
// is the only kind given process parts.
const StructureCase kStructures[] = {
    {OPMType::Aggregation, "aggregation", OPMType::Object, OPMType::Pipe},
    {OPMType::Exhibition, "exhibition", OPMType::Process, OPMType::Pipe},
    {OPMType::Specialization, "specialization", OPMType::Object, OPMType::Pipe},
    {OPMType::Instantiation, "instantiation", OPMType::Object, OPMType::Pipe},
    {OPMType::Fork, "fork", OPMType::Object, OPMType::Relation},
};

}  // namespace

// n numbers the ten runs, five kinds each with two and three parts, so every name stays unique
// while earlier runs' shapes remain. For example, run 2 drops Whole2, Part2x0 and Part2x1.
TEST_F(Editing, EachStructureKindWithTwoAndThreePartsAndALaterPart) {
    int n = 0;
    for (const StructureCase& c : kStructures) {
        for (int parts : {2, 3}) {
            const std::string k = std::to_string(n++);
            SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(parts));
            const drawing::Shape whole = drop(OPMType::Object, "Whole" + k);
            std::vector<drawing::Shape> selected{whole};
            for (int i = 0; i < parts; ++i) {
                // Process parts get names ending in "ing", as every process name that these tests
                // store does.
                const std::string name = c.partType == OPMType::Process
                                             ? "Part" + k + "x" + std::to_string(i) + "ing"
                                             : "Part" + k + "x" + std::to_string(i);
                selected.push_back(drop(c.partType, name));
            }
            // The whole is selected first and its parts after it, so the request names the whole
            // before the parts.
            drop(c.kind, "", selected);

            // symbols[0] is the ID column and symbols[1] the Name column. back() takes the highest
            // ID of this kind, which is this run's symbol, because earlier runs of the same kind
            // left theirs.
            const auto symbols = queryRows("SELECT ID, Name FROM tblShape WHERE Type = " +
                                           OpmTypes::Sql(c.kind) + " ORDER BY ID");
            ASSERT_FALSE(symbols.empty());
            const RowId symbol = ToRowId(symbols[0].back());
            const drawing::Shape symbolShape = pagelookup::ShapeByRow(page(), symbol, RowKind::Shape);
            // Stored under its drawing name, twice the master's size.
            EXPECT_EQ(symbols[1].back().toString(), symbolShape.Name());
            // A width above 0.5 is the check on the doubled size, and the stored Width must match
            // the drawn one.
            EXPECT_GT(cell(symbolShape, "Width"), 0.5);
            EXPECT_EQ(cellOf("tblShape", symbol, "Width").toDouble(), cell(symbolShape, "Width"));
            // The pipe from the whole into the symbol must exist and carry the kind's stored name.
            EXPECT_EQ(IdLookups::GetConnectorID(TheSession(), id(whole), symbol) != kNoRow, true);
            EXPECT_EQ(cellOf("tblConnector",
                             IdLookups::GetConnectorID(TheSession(), id(whole), symbol), "Name")
                          .toString(),
                      c.verb);
            // legs counts only links of the leg type that leave the symbol, so the pipe in from
            // the whole is not counted.
            auto legs = [&] {
                return countRows("tblConnector", "OriginID = " + std::to_string(symbol) +
                                                     " AND Type = " + OpmTypes::Sql(c.legType));
            };
            EXPECT_EQ(legs(), parts);

            // A part added later gets a leg from the same symbol.
            const drawing::Shape later = drop(c.partType, c.partType == OPMType::Process
                                                              ? "Later" + k + "ing"
                                                              : "Later" + k);
            // Dropping the kind again on the same whole and a new part must reuse this symbol. The
            // number of symbols of the kind stays at its earlier count, and legs grows by exactly
            // one.
            drop(c.kind, "", {whole, later});
            EXPECT_EQ(countRows("tblShape", "Type = " + OpmTypes::Sql(c.kind)),
                      static_cast<int>(symbols[0].size()));
            EXPECT_EQ(legs(), parts + 1);
            EXPECT_NE(IdLookups::GetConnectorID(TheSession(), symbol, id(later)), kNoRow);
        }
    }
}

TEST_F(Editing, MarksGoToTheRefiningDiagramWithOrWithoutItsWindow) {
    // The case runs once without and once with a window on diagram 0.1. Each run sets its own
    // session name, which the query below matches as Project, and ends by destroying the windows,
    // making a fresh one and cutting the diagrams back to one.
    for (bool withWindow : {false, true}) {
        SCOPED_TRACE(withWindow ? "with window" : "without window");
        const std::string sys = withWindow ? "SystemW" : "SystemN";
        TheSession().name = sys;
        // Diagram 0.1 refines Car; its copy of Car already has an aggregation.
        addDiagram(1, "0.1");
        TheSession().diagrams[1].loaded = 0;
        // The refining side is written straight as rows: a copy of Car in 0.1 with zoomedDiagram 0
        // and zoomStatus true, an aggregation symbol, a pipe from the copy into it, and a pipe on
        // to Wheel.
        ShapeSpec zoomed;
        zoomed.name = "Car";
        zoomed.diagram = "0.1";
        zoomed.zoomedDiagram = 0;
        zoomed.zoomStatus = true;
        const RowId copy = insertShape(zoomed);
        ShapeSpec sym;
        sym.name = "Aggregation";
        sym.type = OPMType::Aggregation;
        sym.diagram = "0.1";
        const RowId symbol = insertShape(sym);
        const RowId pipe = insertLink(copy, symbol, OPMType::Pipe, "aggregation", "0.1");
        ShapeSpec wheelSpec;
        wheelSpec.name = "Wheel";
        wheelSpec.diagram = "0.1";
        insertLink(symbol, insertShape(wheelSpec), OPMType::Pipe, "aggregation", "0.1");

        DiagramWindow* refining = nullptr;
        // The refining window is made windows[1] and opened on 0.1 while diagram 1 is current.
        // Diagram 0 is made current again afterwards, so the drops below go into diagram 0.
        if (withWindow) {
            refining = DiagramWindow::Create(TheSession());
            TheSession().windows.resize(2);
            TheSession().windows[1] = refining;
            setCurrentDiagram(1);
            refining->OpenDocument("0.1");
            gSuppressPageEvents = 0;
            setCurrentDiagram(0);
        }

        const drawing::Shape car = drop(OPMType::Object, "Car");
        // The new Car must store iZoomedSD 1, the index given to diagram 0.1 by addDiagram.
        EXPECT_EQ(cellOf("tblShape", id(car), "iZoomedSD").toInt(), 1);
        const drawing::Shape engine = drop(OPMType::Object, "Engine");
        drop(OPMType::Aggregation, "", {car, engine});

        // Here: the new pipe from Car carries the mark.
        const auto here = queryRows(
            "SELECT ID, Non_Comprehensive FROM tblConnector WHERE SD = '0' AND Project = '" +
            sys + "' AND OriginID = " + std::to_string(id(car)));
        // here[0] holds connector IDs and here[1] the Non_Comprehensive flags; exactly one pipe
        // from Car may exist in diagram 0 of this system.
        ASSERT_EQ(here[0].size(), 1u);
        EXPECT_TRUE(here[1][0].toBool());
        const drawing::Shape herePipe =
            pagelookup::ShapeByRow(page(), ToRowId(here[0][0]), RowKind::Link);
        // On the page, the pipe's User.NonComp cell must read -1.
        EXPECT_EQ(cell(herePipe, "User.NonComp"), -1);
        // There: the copy's pipe and symbol are flagged, and drawn when the window exists.
        EXPECT_TRUE(cellOf("tblConnector", pipe, "Non_Comprehensive").toBool());
        EXPECT_TRUE(cellOf("tblShape", symbol, "Non_Comprehensive").toBool());
        // Work in the other diagram must leave diagram 0 current.
        EXPECT_EQ(TheSession().currentDiagram, 0);
        // The text last made is the current diagram's, though a mark went into another page.
        const std::string made = TheSession().oplSnapshot;
        OplText::GenerateOPL(TheSession());
        EXPECT_EQ(made, TheSession().oplSnapshot);
        if (refining) {
            // The refining page must show exactly one NonComprehensive shape, with nothing left
            // selected there.
            int marks = 0;
            for (const drawing::Shape& s : refining->myPage().ShapesInOrder())
                if (pagelookup::TypeOf(s) == OPMType::NonComprehensive) ++marks;
            EXPECT_EQ(marks, 1);
            EXPECT_EQ(refining->myPage().GetSelection().Count(), 0);
        }
        DiagramWindow::DestroyAll(TheSession());
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
        TheSession().diagrams.resize(1);
        TheSession().lastDiagram = 0;
    }
}

// The setup matches the windowless run above, but every commit that sets Non_Comprehensive on a
// 0.1 connector fails. The drop must report this once and leave both flags of the copy's structure
// unset.
TEST_F(Editing, ARefusedCommitOfTheMarkInADiagramWithoutWindowIsReported) {
    // Diagram 0.1 refines Car and has no window; its copy of Car has an aggregation.
    addDiagram(1, "0.1");
    TheSession().diagrams[1].loaded = 0;
    setCurrentDiagram(0);
    ShapeSpec zoomed;
    zoomed.name = "Car";
    zoomed.diagram = "0.1";
    zoomed.zoomedDiagram = 0;
    zoomed.zoomStatus = true;
    const RowId copy = insertShape(zoomed);
    ShapeSpec sym;
    sym.name = "Aggregation";
    sym.type = OPMType::Aggregation;
    sym.diagram = "0.1";
    const RowId symbol = insertShape(sym);
    const RowId pipe = insertLink(copy, symbol, OPMType::Pipe, "aggregation", "0.1");
    ShapeSpec wheelSpec;
    wheelSpec.name = "Wheel";
    wheelSpec.diagram = "0.1";
    insertLink(symbol, insertShape(wheelSpec), OPMType::Pipe, "aggregation", "0.1");
    MakeCommitsFailAfter(
        "UPDATE OF Non_Comprehensive ON tblConnector WHEN NEW.SD = '0.1' AND "
        "NEW.Non_Comprehensive");

    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape engine = drop(OPMType::Object, "Engine");
    // The message count is taken before the drop so the check after it proves exactly one message
    // was added.
    const size_t asked = prompts.messages.size();
    prompts.expectMessage("The model database did not accept the change");
    drop(OPMType::Aggregation, "", {car, engine});
    EXPECT_EQ(prompts.messages.size(), asked + 1);
    EXPECT_FALSE(cellOf("tblConnector", pipe, "Non_Comprehensive").toBool());
    EXPECT_FALSE(cellOf("tblShape", symbol, "Non_Comprehensive").toBool());
}

// Car's aggregation and House's are kept apart. House's second part reuses House's symbol, so only
// two symbols exist, each found on the page by its stored name.
TEST_F(Editing, SecondSymbolOfAKindGetsItsLegsAndIsFoundAgain) {
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape wheel = drop(OPMType::Object, "Wheel");
    const drawing::Shape house = drop(OPMType::Object, "House");
    const drawing::Shape roof = drop(OPMType::Object, "Roof");
    const drawing::Shape door = drop(OPMType::Object, "Door");
    drop(OPMType::Aggregation, "", {car, wheel});
    drop(OPMType::Aggregation, "", {house, roof});
    drop(OPMType::Aggregation, "", {house, door});
    const auto symbols = queryRows("SELECT Name FROM tblShape WHERE Type = " +
                                       OpmTypes::Sql(OPMType::Aggregation) + " ORDER BY ID");
    ASSERT_EQ(symbols[0].size(), 2u);
    const std::string first = symbols[0][0].toString();
    const std::string second = symbols[0][1].toString();
    EXPECT_NE(second, first);
    EXPECT_FALSE(shapeNamed(second).IsNothing());
    // links gives "origin>end:verb" in row order, so the list also fixes the order in which the
    // pipes were stored.
    EXPECT_EQ(links(OPMType::Pipe),
              (std::vector<std::string>{"Car>" + first + ":aggregation",
                                        first + ">Wheel:aggregation",
                                        "House>" + second + ":aggregation",
                                        second + ">Roof:aggregation",
                                        second + ">Door:aggregation"}));
}

// Shapes and a link are written to the pattern tables under PatA or PatB and loaded through the
// page events. gConnectorArmed is set before the connectors load: -1 must store the link and 0
// must not. The shapes are stored under System1 either way.
TEST_F(Editing, PatternLoaderStoresShapesAndArmedLinks) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "links armed" : "links not armed");
        const std::string pattern = armed ? "PatA" : "PatB";
        ShapeSpec spec;
        spec.table = "tblAlgorithmShape";
        spec.system = pattern;
        spec.name = "Pump";
        spec.pinX = 3;
        spec.pinY = 3;
        const RowId pump = insertShape(spec);
        spec.name = "Pumping";
        spec.type = OPMType::Process;
        spec.pinX = 7;
        const RowId pumping = insertShape(spec);
        LinkSpec link;
        link.table = "tblAlgorithmConnector";
        link.system = pattern;
        link.origin = pump;
        link.end = pumping;
        link.type = OPMType::Agent;
        link.verb = "handles";
        insertLink(link);

        // The event and batch globals are reset so the loader's drops reach the page events that
        // store them.
        gSuppressPageEvents = 0;
        gBatchDepth = 0;
        gConnectorArmed = 0;
        SystemDiagrams::DropShapesFromRows(
            TheSession(),
            queryRows("SELECT * FROM tblAlgorithmShape WHERE Project = '" + pattern +
                      "' ORDER BY ID"),
            page(), window->MasterDocument(), true);
        gConnectorArmed = armed ? -1 : 0;
        SystemDiagrams::DropConnectorsFromRows(
            queryRows("SELECT * FROM tblAlgorithmConnector WHERE Project = '" + pattern +
                      "' ORDER BY ID"),
            page(), window->MasterDocument(), true);

        EXPECT_EQ(countRows("tblShape", "Project = 'System1' AND Name IN ('Pump', 'Pumping')"),
                  2);
        EXPECT_EQ(links(OPMType::Agent).size(), armed ? 1u : 0u);
        // The second run again expects exactly two System1 rows and armed links only from itself.
        // DeleteAll on the selected page therefore has to take the first run's rows as well.
        page().SelectAll();
        window->DeleteAll();
        gSuppressPageEvents = 0;
    }
}

// Each sentence is searched for in the text GenerateOPL left in oplSnapshot. A failure prints the
// missing sentence and the whole text.
TEST_F(Editing, OplTextOfASmallModel) {
    const drawing::Shape driver = drop(OPMType::Object, "Driver");
    const drawing::Shape driving = drop(OPMType::Process, "Driving");
    const drawing::Shape car = drop(OPMType::Object, "Car");
    const drawing::Shape wheel = drop(OPMType::Object, "Wheel");
    drop(OPMType::Agent, "", {driver, driving});
    drop(OPMType::Effect, "", {driving, car});
    drop(OPMType::Aggregation, "", {car, wheel});
    drop(OPMType::State, "parked", {car});
    OplText::GenerateOPL(TheSession());
    for (const char* sentence : {"Driver handles Driving.", "Driving affects Car.",
                                 "Car consists of Wheel.", "Car can be parked."}) {
        EXPECT_NE(TheSession().oplSnapshot.find(sentence), std::string::npos)
            << sentence << "\n" << TheSession().oplSnapshot;
    }
}
