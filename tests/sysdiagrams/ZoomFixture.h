#pragma once
// The main window on a temporary database with a small system, for the zoom commands:
// rows are written first, the window then opens the newest system.
#include "diagram/DiagramWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OPLWindowAccess.h"
#include "oplparse/OplWindow.h"
#include "platform/db/Connection.h"
#include "store/Globals.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PromptScript.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <QAction>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zoomtest {

using namespace testsupport;

inline const std::string kSystem = "Plant";

class ZoomCommands : public MainWindowTest {
protected:
    void start() {
        MainWindowTest::start();
        ASSERT_EQ(TheSession().name, kSystem);
    }

    static RowId thing(const std::string& name, OPMType type, const std::string& diagram = "0",
                       int diagramIndex = 0, RowId parent = kNoRow, double x = 3, double y = 3) {
        ShapeSpec spec = shapeSpecAt(name, type, x, y);
        spec.diagram = diagram;
        spec.diagramIndex = diagramIndex;
        spec.system = kSystem;
        spec.parent = parent;
        return insertShape(spec);
    }
    static RowId link(RowId origin, RowId end, OPMType type, const std::string& verb,
                      const std::string& diagram = "0", int diagramIndex = 0) {
        LinkSpec spec = linkSpec(origin, end, type, verb);
        spec.diagram = diagram;
        spec.diagramIndex = diagramIndex;
        spec.system = kSystem;
        return insertLink(spec);
    }

    // From now on every insert of a link row fails with kRefused: a failure injected into
    // the middle of a zoom.
    static constexpr const char* kRefused = "refused by the test";
    static void refuseLinkInserts() {
        ASSERT_TRUE(gConnection.execute(
            std::string("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblConnector BEGIN "
                        "SELECT RAISE(ABORT, '") + kRefused + "'); END"));
    }

    // The pipes of a relation symbol: from its whole, to one part.
    static void pipes(RowId whole, RowId symbol, RowId part) {
        link(whole, symbol, OPMType::Pipe, "aggregation");
        link(symbol, part, OPMType::Pipe, "aggregation");
    }

    DiagramWindow* current() { return TheSession().windows[static_cast<size_t>(TheSession().currentDiagram)]; }
    // Selects the one shape with that text on the current page.
    void select(const std::string& name) {
        current()->DisSelectAll();
        current()->FindShape(name, "");
        ASSERT_TRUE(current()->IsOriginSelected()) << name;
    }
    // The OPL window's text as shown.
    std::string oplText() { return main->OPLWindow()->txtOPL->toPlainText().toStdString(); }
    std::string menuCaption(int i) {
        QAction* a = main->mnuDiagram(i);
        return a ? a->text().toStdString() : "<none>";
    }
    // Names of the shape rows of a diagram, ordered by ID, as "Name" or "Name<Parent>".
    static std::string shapesOf(const std::string& diagram) {
        const auto rows = queryRows(
            "SELECT s.Name, p.Name FROM tblShape s LEFT JOIN tblShape p ON p.ID = s.ParentID "
            "WHERE s.Project = '" + kSystem + "' AND s.SD = '" + diagram + "' ORDER BY s.ID");
        std::string text;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            if (!text.empty()) text += ", ";
            text += rows[0][r].toString();
            if (!rows[1][r].isNull()) text += "<" + rows[1][r].toString() + ">";
        }
        return text;
    }
    // Links of a diagram as "Origin-Type->End", ordered by ID.
    static std::string linksOf(const std::string& diagram) {
        const auto rows = queryRows(
            "SELECT o.Name, c.Type, e.Name FROM tblConnector c LEFT JOIN tblShape o ON "
            "o.ID = c.OriginID LEFT JOIN tblShape e ON e.ID = c.EndID WHERE c.Project = '" +
            kSystem + "' AND c.SD = '" + diagram + "' ORDER BY c.ID");
        std::string text;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            if (!text.empty()) text += ", ";
            text += rows[0][r].toString() + "-" + std::to_string(rows[1][r].toInt()) + "->" +
                    rows[2][r].toString();
        }
        return text;
    }
    // iSD, iZoomedSD and ZoomStatus of the row named so in diagram diagram, as "iSD/iZoomedSD/Z".
    static std::string zoomOf(const std::string& name, const std::string& diagram) {
        const auto rows = queryRows("SELECT iSD, iZoomedSD, ZoomStatus FROM tblShape WHERE "
                                    "Project = '" + kSystem + "' AND SD = '" + diagram +
                                    "' AND Name = '" + name + "'");
        if (rows[0].empty()) return "<none>";
        return std::to_string(rows[0][0].toInt()) + "/" + std::to_string(rows[1][0].toInt()) +
               "/" + (rows[2][0].toBool() ? "T" : "F");
    }
};

}  // namespace zoomtest
