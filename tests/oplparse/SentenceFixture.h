#pragma once
// A diagram window with the OPL window beside it, on a temporary database: sentences are typed
// into the box or imported as a file's text, and the rows they leave are read back.
#include "mainwindow/MainWindow_OPLCommands.h"
#include "oplgen/OplText.h"
#include "oplparse/OplWindow.h"
#include "tests/diagram/EditingFixture.h"
#include "tests/support/QtTestApp.h"

#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class SentenceWindow : public Editing {
protected:
    std::unique_ptr<OplWindow> form;

    void SetUp() override {
        EnsureQtApplication();
        Editing::SetUp();
        form = std::make_unique<OplWindow>();
        OplText::GenerateOPL("");
        prompts.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        form.reset();
        Editing::TearDown();
    }

    std::string text() { return form->TextBox().Text(); }

    // The modeller types at the end of the box, on a new line, without pressing Enter.
    void typeOnly(const std::string& sentence) {
        QTextCursor cursor = form->txtOPL->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString::fromStdString((text().empty() ? "" : "\n") + sentence));
    }
    void enter() {
        int code = 13;
        form->txtOPL_KeyPress(code);
    }
    // The modeller clicks into the box, types at its end and presses Enter.
    void type(const std::string& sentence) {
        form->txtOPL_GotFocus();
        typeOnly(sentence);
        enter();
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
};

}  // namespace testsupport
