#pragma once
// Failed commits as the modeller meets them. MakeShapeCommitsFail: the commit of any
// transaction that wrote tblShape fails, as a database refusing the commit does (every
// insert, update or delete leaves a row breaking a deferred check that only the commit
// tests). RefuseNextCommits: the next commits of gConnection that wrote anything are
// refused (a full disk, a lock held past the busy timeout), the later ones go through.
#include "store/Globals.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace testsupport {

inline int& CommitsToRefuse() {
    static int count = 0;
    return count;
}

inline void RefuseNextCommits(int count = 1) {
    CommitsToRefuse() = count;
    sqlite3_commit_hook(
        gConnection.handle(),
        [](void*) {
            if (CommitsToRefuse() <= 0) return 0;
            --CommitsToRefuse();
            return 1;
        },
        nullptr);
}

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
