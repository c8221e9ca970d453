#pragma once
// A diagram window on a temporary database, driven as the toolbar and the modeller drive
// it: select shapes, name the next shape, call AddShape; every question is scripted.
#include "diagram/PageLookup.h"
#include "diagram/DiagramWindow.h"
#include "platform/db/Connection.h"
#include "platform/drawing/Drawing.h"
#include "store/Globals.h"
#include "tests/support/PromptScript.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class Editing : public ::testing::Test {
protected:
    TempDatabase db;
    PromptScript prompts;
    DiagramWindow* window = nullptr;

    void SetUp() override {
        window = DiagramWindow::Create(TheSession());
        TheSession().windows = {window};
    }
    void TearDown() override { DiagramWindow::DestroyAll(TheSession()); }

    // A new diagram window on the same database with every shape and link row gone, for a
    // case that must start from an empty system again.
    void restartOnEmptySystem() {
        DiagramWindow::DestroyAll(TheSession());
        for (const char* table : {"tblShape", "tblConnector"})
            ASSERT_TRUE(gConnection.execute(std::string("DELETE FROM ") + table));
        Editing::SetUp();
    }

    drawing::Page& page() { return window->myPage(); }

    // The toolbar's preparation, the selection, then AddShape on the selected shapes; answers
    // the newest shape of the page (nothing when the page is empty).
    drawing::Shape drop(OPMType type, const std::string& name = "",
                        const std::vector<drawing::Shape>& selected = {}) {
        page().DeselectAll();
        std::vector<RowRef> on;
        for (const drawing::Shape& s : selected) {
            page().Select(s);
            on.push_back(pagelookup::RowOf(s));
        }
        gConnectorArmed = -1;
        gBatchDepth = 0;
        gReglueCount = 0;
        window->AddShape({type, name, on});
        page().DeselectAll();
        return newest();
    }

    drawing::Shape newest() {
        const auto shapes = page().ShapesInOrder();
        return shapes.empty() ? drawing::Shape() : shapes.back();
    }

    drawing::Shape shapeNamed(const std::string& text) {
        return pagelookup::ShapeByName(page(), text, "");
    }

    static double cell(const drawing::Shape& s, const char* name) {
        return s.Cells(name).ResultIU();
    }
    static RowId id(const drawing::Shape& s) { return pagelookup::RowIdOf(s); }

    // The stored row of a shape by its name in the open system.
    RowId rowOf(const std::string& name, const std::string& table = "tblShape") {
        const auto rows =
            queryRows("SELECT ID FROM " + table + " WHERE Name = " + db::SqlText(name) +
                      " ORDER BY ID");
        return rows.empty() || rows[0].empty() ? kNoRow : ToRowId(rows[0][0]);
    }

    // Links of one type as "origin name>end name:verb", in row order.
    std::vector<std::string> links(OPMType type) {
        std::vector<std::string> out;
        const auto rows = queryRows(
            "SELECT o.Name, e.Name, c.Name FROM tblConnector c JOIN tblShape o ON o.ID = "
            "c.OriginID JOIN tblShape e ON e.ID = c.EndID WHERE c.Type = " +
            OpmTypes::Sql(type) + " ORDER BY c.ID");
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r)
            out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + ":" +
                          rows[2][r].toString());
        return out;
    }
};

}  // namespace testsupport
