// A zoom begun inside another (Consolidate's Zoom Out) is part of the enclosing one: the
// enclosing zoom commits both, or nothing of either stays.
#include "platform/db/Connection.h"
#include "store/Globals.h"
#include "sysdiagrams/ZoomTransaction.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Inserts one top-level shape row through ZoomTransaction::Insert, so the row belongs to whichever
// zoom is open at the time.
RowId InsertThing(const std::string& name) {
    return ZoomTransaction::Insert(
        "INSERT INTO tblShape (Name, Type, ParentID, SD, Project) VALUES ('" + name +
        "', 1, -1, '0', 'System1')");
}

// Counts the rows of tblShape; returns -1 if the query does not open, which no expected count
// matches.
int Things() {
    db::Recordset rs;
    rs.setActiveConnection(&gConnection);
    rs.setSource("SELECT Count(*) AS N FROM tblShape");
    return rs.open() ? static_cast<int>(rs.field("N").toInt()) : -1;
}

TEST(ZoomTransaction, AnInnerZoomCommittedIsKeptWithTheEnclosingOne) {
    testsupport::TempDatabase db;
    {
        ZoomTransaction outer;
        ASSERT_NE(InsertThing("Tank"), kNoRow);
        {
            ZoomTransaction inner;
            ASSERT_NE(InsertThing("Valve"), kNoRow);
            // The inner commit does not write by itself; only the enclosing commit at the end
            // keeps both rows.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_FALSE(ZoomTransaction::Failed());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(Things(), 2);
}

TEST(ZoomTransaction, AnInnerZoomLeftUnfinishedUndoesTheEnclosingOne) {
    testsupport::TempDatabase db;
    {
        ZoomTransaction outer;
        ASSERT_NE(InsertThing("Tank"), kNoRow);
        {
            ZoomTransaction inner;
            ASSERT_NE(InsertThing("Valve"), kNoRow);
        }
        EXPECT_TRUE(ZoomTransaction::Failed());
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(Things(), 0);
    // A zoom after it starts afresh.
    {
        // The failed flag does not carry over: a fresh outermost zoom commits normally.
        ZoomTransaction next;
        ASSERT_NE(InsertThing("Pump"), kNoRow);
        EXPECT_TRUE(next.Commit());
    }
    EXPECT_EQ(Things(), 1);
}

}  // namespace
