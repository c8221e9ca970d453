// Highlighting the shapes connected to a chosen one on the small diagram: its states, its
// links both ways with their far ends, its parts and the links of its wholes; the command
// that runs it from the selection; and the normal look restored by Reset Colors.
#include "mainwindow/MDIForm1_Views.h"
#include "tests/views/ViewsFixture.h"
#include "views/mdlConnectedShapes.h"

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
        mdlConnectedShapes::ShowConnectedShapes({c.id, RowKind::Shape});
        EXPECT_EQ(colours(), c.expected);
    }
}

TEST_F(ConnectedShapes, AChosenLinkColoursOnlyItselfNotTheShapeWithItsIdentifier) {
    ASSERT_TRUE(shape(agent).Exists());  // the shape row with the link's identifier
    mdlConnectedShapes::ShowConnectedShapes({agent, RowKind::Link});
    EXPECT_EQ(colours(), only({"agent"}));
}

TEST_F(ConnectedShapes, CommandTakesTheSingleSelectedShapeAndResetColorsUndoesIt) {
    // No selection, or two shapes: the message, nothing coloured.
    prompts.expectMessage("You must select a shape first.");
    viewcommands::mnuConnectedShapes_Click();
    page().Select(shape(car));
    page().Select(shape(wheel));
    prompts.expectMessage("You must select a shape first.");
    viewcommands::mnuConnectedShapes_Click();
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(colours(), only({}));
    EXPECT_EQ(gSuppressPageEvents, 0);

    page().DeselectAll();
    page().Select(shape(wheel));
    viewcommands::mnuConnectedShapes_Click();
    EXPECT_EQ(colours(), only({"Wheel", "owns", "Person"}));
    EXPECT_EQ(page().GetSelection().Count(), 0);
    EXPECT_EQ(gSuppressPageEvents, 0);

    viewcommands::mnuResetColors_Click();
    EXPECT_EQ(colours(), only({}));
    EXPECT_TRUE(window->Enabled());
}

}  // namespace
