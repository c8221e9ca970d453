// Highlighting the shapes connected to a chosen one on the small diagram: its states, its
// links both ways with their far ends, its parts and the links of its wholes; the command
// that runs it from the selection; the normal look restored by Reset Colors; forks seen
// through, and whole links that end at states.
#include "mainwindow/MainWindow_Views.h"
#include "tests/views/ViewsFixture.h"
#include "views/ConnectedShapesHighlight.h"

#include <map>

using namespace testsupport;

namespace {

class ConnectedShapes : public SmallDiagram {
protected:
    // Every row of the diagram by name, with whether its shape is red.
    std::map<std::string, bool> colours() {
        const std::map<std::string, drawing::Shape> shapes = {
            {"Person", shape(person)},       {"Car", shape(car)},
            {"new", shape(newState)},        {"old", shape(oldState)},
            {"Driving", shape(driving)},     {"Fuel", shape(fuel)},
            {"Aggregation", shape(symbol)},  {"Wheel", shape(wheel)},
            {"agent", linkShape(agent)},     {"consumer", linkShape(consumer)},
            {"instrument", linkShape(instrument)}, {"yielder", linkShape(yielder)},
            {"owns", linkShape(owns)},       {"pipeIn", linkShape(pipeIn)},
            {"pipeOut", linkShape(pipeOut)}};
        std::map<std::string, bool> out;
        for (const auto& [name, s] : shapes) out[name] = red(s);
        return out;
    }
    static std::map<std::string, bool> only(std::initializer_list<const char*> names) {
        std::map<std::string, bool> out;
        for (const char* n : {"Person", "Car", "new", "old", "Driving", "Fuel", "Aggregation",
                              "Wheel", "agent", "consumer", "instrument", "yielder", "owns",
                              "pipeIn", "pipeOut"})
            out[n] = false;
        for (const char* n : names) out[n] = true;
        return out;
    }
};

TEST_F(ConnectedShapes, EachChosenShapeColoursWhatTheModelConnectsWithIt) {
    const struct {
        const char* chosen;
        RowId id;
        std::map<std::string, bool> expected;
    } cases[] = {
        // An object: its states, the relation into it with its origin, its pipe and symbol
        // and the parts at the symbol's legs.
        {"Car", car,
         only({"Car", "new", "old", "owns", "Person", "pipeIn", "Aggregation", "pipeOut",
               "Wheel"})},
        // A state: its object and all the object's states, then the state's own links.
        {"new", newState,
         only({"Car", "new", "old", "instrument", "Driving"})},
        // A part: not its incoming pipe nor the symbol, not the whole itself, but the
        // whole's non-pipe links and their far ends.
        {"Wheel", wheel, only({"Wheel", "owns", "Person"})},
        // A process: links both ways; a state far end colours its object and its states.
        {"Driving", driving,
         only({"Driving", "agent", "Person", "consumer", "Fuel", "instrument", "yielder",
               "Car", "new", "old"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        window->ResetColors();
        ConnectedShapesHighlight::ShowConnectedShapes(TheSession(), {c.id, RowKind::Shape});
        EXPECT_EQ(colours(), c.expected);
    }
}

TEST_F(ConnectedShapes, AChosenLinkColoursOnlyItselfNotTheShapeWithItsIdentifier) {
    ASSERT_TRUE(shape(agent).Exists());  // the shape row with the link's identifier
    ConnectedShapesHighlight::ShowConnectedShapes(TheSession(), {agent, RowKind::Link});
    EXPECT_EQ(colours(), only({"agent"}));
}

TEST_F(ConnectedShapes, CommandTakesTheSingleSelectedShapeAndResetColorsUndoesIt) {
    // No selection, or two shapes: the message, nothing coloured.
    prompts.expectMessage("You must select a shape first.");
    viewcommands::mnuConnectedShapes_Click(TheSession());
    page().Select(shape(car));
    page().Select(shape(wheel));
    prompts.expectMessage("You must select a shape first.");
    viewcommands::mnuConnectedShapes_Click(TheSession());
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(colours(), only({}));
    EXPECT_EQ(gSuppressPageEvents, 0);

    page().DeselectAll();
    page().Select(shape(wheel));
    viewcommands::mnuConnectedShapes_Click(TheSession());
    EXPECT_EQ(colours(), only({"Wheel", "owns", "Person"}));
    EXPECT_EQ(page().GetSelection().Count(), 0);
    EXPECT_EQ(gSuppressPageEvents, 0);

    viewcommands::mnuResetColors_Click(TheSession());
    EXPECT_EQ(colours(), only({}));
    EXPECT_TRUE(window->Enabled());
}

// A fork is seen through to the thing whose link enters it first; a whole's links that end
// at states colour those states' objects, on every row.
class ForksAndWholes : public ::testing::Test {
protected:
    TempDatabase db;
    PromptScript prompts;
    DiagramWindow* window = nullptr;

    void SetUp() override {
        EnsureQtApplication();
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
    }
    void TearDown() override { DiagramWindow::DestroyAll(TheSession()); }

    static RowId thing(const std::string& name, OPMType type, double x, double y,
                       RowId parent = kNoRow) {
        const bool state = OpmTypes::IsState(type);
        ShapeSpec spec = shapeSpecAt(name, type, x, y, state ? 0.6 : 1.5, state ? 0.25 : 0.75);
        spec.parent = parent;
        return insertShape(spec);
    }
    static RowId link(RowId origin, RowId end, OPMType type) {
        return insertLink(linkSpec(origin, end, type, "", GluePoints::None));
    }
    bool red(RowId id, RowKind kind = RowKind::Shape) {
        const drawing::Shape s = pagelookup::ShapeByRow(window->myPage(), id, kind);
        EXPECT_TRUE(s.Exists()) << id;
        return s.Exists() && s.Cells("LineColor").ResultIU() == 2 &&
               s.Cells("Char.Color").ResultIU() == 2;
    }
};

TEST_F(ForksAndWholes, AForkIsSeenThroughToItsFirstSource) {
    const RowId first = thing("Pilot", OPMType::Object, 2, 8);
    const RowId second = thing("Copilot", OPMType::Object, 5, 8);
    const RowId fork = thing("Fork", OPMType::Fork, 3.5, 6.5);
    const RowId flying = thing("Flying", OPMType::Process, 3.5, 4);
    link(first, fork, OPMType::Pipe);
    link(second, fork, OPMType::Pipe);
    const RowId agent = link(fork, flying, OPMType::Agent);
    window->OpenDocument("0");
    gSuppressPageEvents = 0;

    ConnectedShapesHighlight::ShowConnectedShapes(TheSession(), {flying, RowKind::Shape});
    EXPECT_TRUE(red(flying));
    EXPECT_TRUE(red(agent, RowKind::Link));
    EXPECT_TRUE(red(first));
    EXPECT_FALSE(red(second));
    EXPECT_FALSE(red(fork));
}

TEST_F(ForksAndWholes, EveryWholeLinkToAStateColoursTheStatesObject) {
    const RowId car = thing("Car", OPMType::Object, 6, 8);
    const RowId symbol = thing("Aggregation.1", OPMType::Aggregation, 6, 6.5);
    const RowId wheel = thing("Wheel", OPMType::Object, 6, 5);
    const RowId door = thing("Door", OPMType::Object, 2, 3);
    const RowId open = thing("open", OPMType::State, 2, 3, door);
    const RowId gate = thing("Gate", OPMType::Object, 10, 3);
    const RowId shut = thing("shut", OPMType::State, 10, 3, gate);
    link(car, symbol, OPMType::Pipe);
    link(symbol, wheel, OPMType::Pipe);
    const RowId toOpen = link(car, open, OPMType::Relation);
    const RowId toShut = link(car, shut, OPMType::Relation);
    window->OpenDocument("0");
    gSuppressPageEvents = 0;

    ConnectedShapesHighlight::ShowConnectedShapes(TheSession(), {wheel, RowKind::Shape});
    EXPECT_TRUE(red(wheel));
    EXPECT_FALSE(red(car));
    for (RowId l : {toOpen, toShut}) EXPECT_TRUE(red(l, RowKind::Link)) << l;
    EXPECT_TRUE(red(door));
    EXPECT_TRUE(red(gate));
    EXPECT_FALSE(red(open));
    EXPECT_FALSE(red(shut));
}

}  // namespace
