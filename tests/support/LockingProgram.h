#pragma once
// Another program on the model database that holds it locked, so that every statement of
// gConnection waits out its busy timeout and fails. The file is first put back in rollback
// journal mode, as a file not yet in write-ahead-log mode is: there a second program's
// write keeps readers out. The wait is shortened for the test; the lock is given back when
// the object goes or on release().
#include "store/Globals.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace testsupport {

class LockingProgram {
public:
    explicit LockingProgram(const std::string& path) {
        EXPECT_TRUE(gConnection.execute("PRAGMA journal_mode=DELETE")) << gConnection.lastError();
        other_.setConnectionString(path);
        EXPECT_TRUE(other_.open(false)) << other_.lastError();
        EXPECT_TRUE(other_.execute("BEGIN EXCLUSIVE")) << other_.lastError();
        sqlite3_busy_timeout(gConnection.handle(), 20);
    }
    ~LockingProgram() { release(); }
    LockingProgram(const LockingProgram&) = delete;
    LockingProgram& operator=(const LockingProgram&) = delete;

    void release() {
        if (!other_.isOpen()) return;
        EXPECT_TRUE(other_.execute("ROLLBACK")) << other_.lastError();
        other_.close();
        if (gConnection.handle()) sqlite3_busy_timeout(gConnection.handle(), 2000);
    }

private:
    db::Connection other_;
};

}  // namespace testsupport
