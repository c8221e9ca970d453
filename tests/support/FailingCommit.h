#pragma once
// Makes the commit of any transaction that wrote tblShape fail, as a database refusing the
// commit does: every insert, update or delete leaves a row breaking a deferred check that
// only the commit tests.
#include "store/Globals.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void MakeShapeCommitsFail() {
    ASSERT_TRUE(gConnection.execute("PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(gConnection.execute("CREATE TABLE tqMissing (ID INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(gConnection.execute(
        "CREATE TABLE tqBroken (Ref INTEGER REFERENCES tqMissing (ID) DEFERRABLE INITIALLY "
        "DEFERRED)"));
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        ASSERT_TRUE(gConnection.execute(std::string("CREATE TRIGGER tqBreak") + event +
                                        " AFTER " + event +
                                        " ON tblShape BEGIN INSERT INTO tqBroken VALUES (1); END"));
    }
}

}  // namespace testsupport
