// One reset puts back also the state modules keep to themselves, so that each test (and
// each system opened after another) starts clean.
#include "mainwindow/OPLWindowAccess.h"
#include "oplgen/OplText.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "tests/oplgen/RecordingTextBox.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(ResetGlobals, ResetsTheStateModulesKeepPrivately) {
    testsupport::TempDatabase db;
    RecordingTextBox box;
    OplText::AttachTextBox(&box);
    ZoomTransaction::Note(false);  // a zoom whose write failed, never ended
    oplwindow::SetHeight(1234);

    ResetGlobals();

    EXPECT_EQ(OplText::AttachedTextBox(), nullptr);
    EXPECT_NE(oplwindow::Height(), 1234);
    EXPECT_FALSE(ZoomTransaction::Failed());
    EXPECT_NE(ZoomTransaction::Insert("INSERT INTO tblShape (Name, Type, ParentID, SD, Project)"
                                      " VALUES ('Car', 1, -1, '0', 'System1')"),
              kNoRow);
}

}  // namespace
