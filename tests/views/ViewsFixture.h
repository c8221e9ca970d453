/*
 * Stores the rows of one diagram, then opens it on a freshly created diagram window so the page is
 * drawn from those rows. Each test starts with the page shown and page events re-enabled. Helpers
 * find a page shape by its row identifier and the kind of row, and read the style cells that tests
 * compare. TearDown destroys every diagram window of the session.
 */
#pragma once
// A small diagram drawn from its rows on a diagram window: Person handles Driving (agent),
// Driving consumes Fuel (a physical object), Car's state "new" is an instrument of
// Driving, Driving yields Car's ultimate state "old", Person owns Car (a tagged relation),
// and Car consists of Wheel (an aggregation with its two pipes).
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "store/Globals.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class SmallDiagram : public ::testing::Test {
protected:
    TempDatabase db;
    PromptScript prompts;
    DiagramWindow* window = nullptr;
    // Row identifiers returned by insertShape and insertLink in SetUp; they stay zero-initialised
    // until SetUp runs.
    RowId person{}, car{}, newState{}, oldState{}, driving{}, fuel{}, wheel{}, symbol{};
    RowId agent{}, consumer{}, instrument{}, yielder{}, owns{}, pipeIn{}, pipeOut{};

    void SetUp() override {
        EnsureQtApplication();
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
        person = thing("Person", OPMType::Object, 2, 8);
        // Car is larger than the default 1.5 by 0.75, so its two states at x 7.4 and 8.6 fit
        // inside it; both states name car as their parent row.
        car = thing("Car", OPMType::Object, 8, 8, kNoRow, 2.5, 1.2);
        newState = thing("new", OPMType::State, 7.4, 7.9, car, 0.6, 0.25);
        oldState = thing("old", OPMType::UltimateState, 8.6, 7.9, car, 0.6, 0.25);
        driving = thing("Driving", OPMType::Process, 4, 5);
        fuel = thing("Fuel", OPMType::PhysicalObject, 1.5, 3);
        // The aggregation symbol is a row of its own, and the two pipes run Car to symbol, then
        // symbol to Wheel.
        symbol = thing("Aggregation.1", OPMType::Aggregation, 10.5, 6, kNoRow, 0.5, 0.45);
        wheel = thing("Wheel", OPMType::Object, 10.5, 4);
        agent = link(person, driving, OPMType::Agent, "handles");
        consumer = link(fuel, driving, OPMType::Consumer, "consumes");
        instrument = link(newState, driving, OPMType::Instrument, "requires");
        yielder = link(driving, oldState, OPMType::Yielder, "yields");
        owns = link(person, car, OPMType::Relation, "owns");
        pipeIn = link(car, symbol, OPMType::Pipe, "aggregation");
        pipeOut = link(symbol, wheel, OPMType::Pipe, "aggregation");
        window->OpenDocument("0");
        // Cleared only after OpenDocument has drawn the page; tests check that commands leave it
        // at 0.
        gSuppressPageEvents = 0;
    }
    void TearDown() override { DiagramWindow::DestroyAll(TheSession()); }

    static RowId thing(const std::string& name, OPMType type, double x, double y,
                       RowId parent = kNoRow, double w = 1.5, double h = 0.75) {
        ShapeSpec spec = shapeSpecAt(name, type, x, y, w, h);
        spec.parent = parent;
        return insertShape(spec);
    }
    static RowId link(RowId origin, RowId end, OPMType type, const std::string& verb) {
        return insertLink(linkSpec(origin, end, type, verb, GluePoints::None));
    }

    drawing::Page& page() { return window->myPage(); }
    // A shape row and a link row can share an identifier, so the kind picks which page shape is
    // returned.
    drawing::Shape shape(RowId id) { return pagelookup::ShapeByRow(page(), id, RowKind::Shape); }
    drawing::Shape linkShape(RowId id) {
        return pagelookup::ShapeByRow(page(), id, RowKind::Link);
    }

    // The four style cells: "LineColor LinePattern FillPattern Char.Color".
    static std::string look(const drawing::Shape& s) {
        std::string out;
        for (const char* c : {"LineColor", "LinePattern", "FillPattern", "Char.Color"}) {
            if (!out.empty()) out += " ";
            out += std::to_string(static_cast<int>(s.Cells(c).ResultIU()));
        }
        return out;
    }
    // A shape counts as red only when both its line and text colour cells read 2; fill and line
    // pattern are not checked.
    static bool red(const drawing::Shape& s) {
        return s.Cells("LineColor").ResultIU() == 2 && s.Cells("Char.Color").ResultIU() == 2;
    }
};

}  // namespace testsupport
