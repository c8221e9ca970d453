#pragma once
// Every store test runs against a fresh temporary database.
#include "store/Globals.h"
#include "tests/support/PromptScript.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

class StoreTest : public ::testing::Test {
protected:
    testsupport::TempDatabase database;
};

using namespace testsupport;
