#pragma once
// A diagram window with the OPL window beside it, on a temporary database: sentences are typed
// into the box or imported as a file's text, and the rows they leave are read back.
#include "mainwindow/MDIForm1_OPLCommands.h"
#include "oplgen/mdlOPL.h"
#include "oplparse/frmOPL.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/QtTestApp.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class SentenceWindow : public Editing {
protected:
    std::unique_ptr<frmOPL> form;

    void SetUp() override {
        EnsureQtApplication();
        Editing::SetUp();
        form = std::make_unique<frmOPL>();
        mdlOPL::GenerateOPL("");
        prompts.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        form.reset();
        Editing::TearDown();
    }

    std::string text() { return form->TextBox().Text(); }

    // The modeller clicks into the box, types at its end and presses Enter.
    void type(const std::string& sentence) {
        form->txtOPL_GotFocus();
        form->TextBox().SetText(text() + "\r\n" + sentence);
        int enter = 13;
        form->txtOPL_KeyPress(enter);
    }

    // The generated sentences, one per entry, without line breaks.
    std::vector<std::string> sentences() {
        std::vector<std::string> out;
        std::string current;
        for (char c : text()) {
            if (c == '\r' || c == '\n') {
                if (!current.empty()) out.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (!current.empty()) out.push_back(current);
        return out;
    }

    // Shapes of the open system as "name:type" (inside "parent/"), in row order.
    std::vector<std::string> shapes() {
        std::vector<std::string> out;
        const auto rows = queryRows(
            "SELECT s.Name, s.VisioName, IFNULL(p.Name, '') FROM tblShape s LEFT JOIN tblShape "
            "p ON p.ID = s.ParentID ORDER BY s.ID");
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r) {
            const std::string parent = rows[2][r].toString();
            out.push_back((parent.empty() ? "" : parent + "/") + rows[0][r].toString() + ":" +
                          rows[1][r].toString());
        }
        return out;
    }

    // Every link row as "origin>end kind [origin card|tag or probability|end card] @o/e",
    // the glue points at both ends; relation symbols' legs included.
    std::vector<std::string> linkRows() {
        std::vector<std::string> out;
        const auto rows = queryRows(
            "SELECT o.Name, e.Name, c.VisioName, IFNULL(c.OriginCardinality, ''), "
            "IFNULL(c.ConnectorText, '') || IFNULL(c.Probability, ''), "
            "IFNULL(c.EndCardinality, ''), IFNULL(c.OriginConnectionsXY, 0), "
            "IFNULL(c.EndConnectionsXY, 0) FROM tblConnector c JOIN tblShape o ON o.ID = "
            "c.OriginID JOIN tblShape e ON e.ID = c.EndID ORDER BY c.ID");
        if (rows.empty()) return out;
        for (size_t r = 0; r < rows[0].size(); ++r)
            out.push_back(rows[0][r].toString() + ">" + rows[1][r].toString() + " " +
                          rows[2][r].toString() + " [" + rows[3][r].toString() + "|" +
                          rows[4][r].toString() + "|" + rows[5][r].toString() + "] @" +
                          rows[6][r].toString() + "/" + rows[7][r].toString());
        return out;
    }
};

}  // namespace testsupport
