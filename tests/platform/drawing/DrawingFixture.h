#pragma once
// A diagram window's pair of drawings with every event logged as text, so that tests can
// compare whole event sequences.
#include "platform/drawing/Drawing.h"
#include "store/OpmMasters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drawing::test {

class DrawingFixture : public ::testing::Test {
protected:
    Document doc;
    Document masters{OpmMasters::ForDiagram()};
    Page& page = doc.ActivePage();
    std::vector<std::string> log;

    void LogEvents() {
        doc.Events.ShapeAdded = [this](const Shape& s) { log.push_back("ShapeAdded " + s.Name()); };
        doc.Events.BeforeShapeTextEdit = [this](const Shape& s) { log.push_back("TextEdit " + s.Name()); };
        page.Events.CellChanged = [this](const Cell& c) {
            log.push_back("CellChanged " + c.Shape().Name() + " " + c.Name());
        };
        page.Events.ConnectionsAdded = [this](const Connects& c) {
            log.push_back("Added " + c.FromSheet().Name() + " " + c.ToSheet().Name());
        };
        page.Events.ConnectionsDeleted = [this](const Connects& c) {
            log.push_back("Deleted " + c.FromSheet().Name() + " " + c.ToSheet().Name());
        };
        page.Events.BeforeShapeDelete = [this](const Shape& s) { log.push_back("BeforeDelete " + s.Name()); };
        page.Events.QueryCancelSelectionDelete = [this](const Selection& s) {
            log.push_back("Query " + std::to_string(s.Count()));
            return false;
        };
    }

    Shape Drop(const std::string& master, double x, double y) {
        return page.Drop(masters.Masters(master), x, y);
    }

    // A link glued from a's PinX to b's PinX (dynamic at both ends).
    Shape Link(const std::string& master, const Shape& a, const Shape& b) {
        Shape l = Drop(master, a.Cells("PinX").ResultIU(), a.Cells("PinY").ResultIU());
        l.Cells("BeginX").GlueTo(a.Cells("PinX"));
        l.Cells("EndX").GlueTo(b.Cells("PinX"));
        return l;
    }

    // A shape dropped with its name written in it.
    Shape Thing(const char* master, const std::string& name, double x, double y) {
        Shape s = Drop(master, x, y);
        s.SetText(name);
        return s;
    }

    // A link from point `from` of a to point `to` of b.
    Shape Link(const char* master, const Shape& a, int from, const Shape& b, int to) {
        Shape l = Drop(master, 1, 1);
        l.Cells("BeginX").GlueTo(a.Cells("Connections.X" + std::to_string(from)));
        l.Cells("EndX").GlueTo(b.Cells("Connections.X" + std::to_string(to)));
        return l;
    }

    // The link with its end marks at the size the modeller's links have.
    static Shape Marked(Shape link) {
        link.Cells("BeginArrowSize").SetResultIU(5);
        link.Cells("EndArrowSize").SetResultIU(5);
        return link;
    }

    static double Val(const Shape& s, const char* name) { return s.Cells(name).ResultIU(); }

    // Page position of connection point k, as the program computes it.
    static std::pair<double, double> PointOf(const Shape& s, int k) {
        return {Val(s, "PinX") - Val(s, "Width") / 2 + s.Cells("Connections.X" + std::to_string(k)).ResultIU(),
                Val(s, "PinY") - Val(s, "Height") / 2 + s.Cells("Connections.Y" + std::to_string(k)).ResultIU()};
    }
};

}  // namespace drawing::test
