// A refusal is said once: a sentence, a tool or a file refused says why in one message, and
// no later step of the refused action adds one of its own.
#include "store/OpmTypes.h"
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

using OneMessagePerRefusal = TypingTest;

TEST_F(OneMessagePerRefusal, ARefusedSentenceOrToolSaysOneThing) {
    struct Case {
        const char* what;
        std::function<void()> before;  // what the modeller did first
        const char* message;           // the one message of the refusal
        std::function<void()> refused;
    };
    const Case cases[] = {
        {"a typed sentence that draws a state into a process",
         [&] { type("Tab Processing consumes hot Wheel."); },
         "Not a valid OPM sentence.",
         [&] { type("hot Driving handles Tab Processing."); }},
        {"the aggregation tool whose symbol the database refuses",
         [&] {
             type("Car is an object. Wheel is an object.");
             clickOn(shapeNamed("Car"));
             clickOn(shapeNamed("Wheel"), true);
             ASSERT_TRUE(gConnection.execute(
                 "CREATE TEMP TRIGGER diskFull BEFORE INSERT ON tblShape BEGIN SELECT "
                 "RAISE(ABORT, 'database or disk is full'); END"));
         },
         "The model database did not accept the change: database or disk is full",
         [&] { clickTool(OPMType::Aggregation); }},
        {"a typed sentence whose link the rules refuse", [] {},
         "You are trying to perform an illigal connection.",
         [&] { type("Searching changes Vehicle from Stowed to Searching."); }},
        {"a typed sentence whose link is not put in place of another one",
         [&] { type("Cook handles Boiling."); },
         "Link Precedence allows only one link",
         [&] { type("Boiling consumes Cook."); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        c.before();
        ASSERT_TRUE(prompts.finished());
        const size_t said = prompts.messages.size();
        prompts.expectMessage(c.message, ui::Answer::No);
        c.refused();
        gConnection.execute("DROP TRIGGER IF EXISTS diskFull");
        EXPECT_TRUE(prompts.finished());
        EXPECT_EQ(prompts.messages.size(), said + 1);
    }
}

// A sentence of a file refused while the file is read is named in the one message.
TEST_F(OneMessagePerRefusal, ARefusalDuringAnImportNamesItsSentence) {
    const std::string path = db.folder() + "/refused.txt";
    std::ofstream(path, std::ios::binary)
        << "Cook handles Boiling.\r\nCar drives Truck and.\r\nBoiling yields Steam.\r\n";
    prompts.expectOpenFile(path);
    prompts.expectMessage("Not a valid OPM sentence.\r\n\r\nCar drives Truck and.");
    main->Item("mnuImportFromFile")->trigger();
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(saysSentence("Boiling yields Steam."));
}

}  // namespace
