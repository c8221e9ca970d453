#pragma once
// The main window started on a temporary database, offscreen. Tests write their rows
// first, then call start(), which runs the main window's load handler as the program does.
#include "mainwindow/MainWindow.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/Globals.h"
#include "store/WritesInCommands.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class MainWindowTest : public ::testing::Test {
protected:
    TempDatabase db;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        EnsureQtApplication();
        TheSession().name.clear();
        TheSession().diagrams.clear();
        oplwindow::Reset();
        MainWindow::SetProgramFolder(db.folder());
        MainWindow::SetScreenHeightTwips(7200);
        // What the modeller does through the program writes inside a command.
        StatementChannel::SetWriteOutsideCommandHandler([](const std::string& sql) {
            ADD_FAILURE() << "a write outside a command: " << sql;
        });
    }
    void TearDown() override {
        main.reset();
        MainWindow::SetProgramFolder("");
        MainWindow::SetScreenHeightTwips(0);
        StatementChannel::SetWriteOutsideCommandHandler(nullptr);
    }
    void start() {
        main = std::make_unique<MainWindow>(TheSession());
        ASSERT_TRUE(main->Form_Load());
    }
    // The program is closed and started again on the same file, with a fresh OPL box, as at
    // the next start.
    void restart() {
        main.reset();
        oplwindow::Reset();
        start();
        main->show();
    }
};

}  // namespace testsupport
