#pragma once
// The main window started on a temporary database, offscreen. Tests write their rows
// first, then call start(), which runs the main window's load handler as the program does.
#include "mainwindow/MDIForm1.h"
#include "mainwindow/OPLWindowAccess.h"
#include "store/Globals.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class MainWindowTest : public ::testing::Test {
protected:
    TempDatabase db;
    std::unique_ptr<MDIForm1> main;

    void SetUp() override {
        EnsureQtApplication();
        gSystemName.clear();
        gSDTable.clear();
        oplwindow::Reset();
        MDIForm1::SetProgramFolder(db.folder());
        MDIForm1::SetScreenHeightTwips(7200);
    }
    void TearDown() override {
        main.reset();
        MDIForm1::SetProgramFolder("");
        MDIForm1::SetScreenHeightTwips(0);
    }
    void start() {
        main = std::make_unique<MDIForm1>();
        ASSERT_TRUE(main->MDIForm_Load());
    }
};

}  // namespace testsupport
