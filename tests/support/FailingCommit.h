#pragma once
// Failed commits as the modeller meets them. MakeShapeCommitsFail: the commit of any
// transaction that wrote tblShape fails, as a database refusing the commit does (every
// insert, update or delete leaves a row breaking a deferred check that only the commit
// tests). RefuseNextCommits: the next commits of gConnection that wrote anything are
// refused (a full disk, a lock held past the busy timeout), the later ones go through.
#include "store/Globals.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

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

// The commit of any transaction in which `change` happened fails: `change` is a trigger's
// event, as "INSERT ON tblShape" or "UPDATE OF Non_Comprehensive ON tblConnector WHEN ...".
inline void MakeCommitsFailAfter(const std::string& change) {
    static int triggers = 0;
    ASSERT_TRUE(gConnection.execute("PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(gConnection.execute("CREATE TABLE IF NOT EXISTS tqMissing (ID INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(gConnection.execute(
        "CREATE TABLE IF NOT EXISTS tqBroken (Ref INTEGER REFERENCES tqMissing (ID) DEFERRABLE "
        "INITIALLY DEFERRED)"));
    ASSERT_TRUE(gConnection.execute("CREATE TRIGGER tqBreak" + std::to_string(++triggers) +
                                    " AFTER " + change +
                                    " BEGIN INSERT INTO tqBroken VALUES (1); END"));
}

inline void MakeShapeCommitsFail() {
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        MakeCommitsFailAfter(std::string(event) + " ON tblShape");
}

}  // namespace testsupport
