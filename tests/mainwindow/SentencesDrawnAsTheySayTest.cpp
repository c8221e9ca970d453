// A typed sentence is drawn as it says, or refused with one message and nothing stored; the
// names it stores read back in the sentences the program tells.
#include "tests/support/TypingFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Its helpers read the database rows directly, so each test checks what was stored and not only
// what was drawn.
class SentencesDrawnAsTheySay : public TypingTest {
protected:
    std::set<std::string> thingNames() {
        std::set<std::string> out;
        // IFNULL lets a row whose DeleteStatus is null count as present; only object and process
        // rows are read.
        const auto rows = StatementChannel::QueryRows(
            "SELECT Name FROM tblShape WHERE Type IN (" + OpmTypes::Sql(OPMType::Object) + ", " +
            OpmTypes::Sql(OPMType::Process) + ") AND NOT IFNULL(DeleteStatus, FALSE)");
        // The rows.empty() guard keeps rows[0] from being read when the query returns nothing;
        // each value in rows[0] is taken as one name.
        for (size_t r = 0; !rows.empty() && r < rows[0].size(); ++r)
            out.insert(rows[0][r].toString());
        return out;
    }
    // Counts every row in the table, deleted ones included, so a refused sentence that stored any
    // row would change the count.
    int rowCount(const char* table) {
        return StatementChannel::QueryValue(std::string("SELECT COUNT(*) AS N FROM ") + table,
                                            "N")
            ->toInt();
    }
};

TEST_F(SentencesDrawnAsTheySay, ASentenceEndingInAJoiningWordIsRefused) {
    for (const char* sentence : {"Car drives Truck and", "Car drives Truck and."}) {
        SCOPED_TRACE(sentence);
        // Both counts are taken after restart(), so each sentence is compared with its own
        // starting point.
        restart();
        const int shapes = rowCount("tblShape"), links = rowCount("tblConnector");
        prompts.expectMessage("Not a valid OPM sentence.");
        type(sentence);
        EXPECT_TRUE(prompts.finished());
        // Exactly one message: a refusal must not be followed by further prompts for the same
        // sentence.
        EXPECT_EQ(prompts.messages.size(), 1u);
        // Cleared so that the next sentence's count of one starts again from zero.
        prompts.messages.clear();
        EXPECT_EQ(rowCount("tblShape"), shapes);
        EXPECT_EQ(rowCount("tblConnector"), links);
    }
}

// A relation joins two things: a list of three is refused whole, rather than drawn in part.
TEST_F(SentencesDrawnAsTheySay, AListOfThreeRelatedThingsIsRefused) {
    prompts.expectMessage("Not a valid OPM sentence.");
    type("Alpha, Beta, and Gamma are related.");
    EXPECT_TRUE(prompts.finished());
    EXPECT_EQ(prompts.messages.size(), 1u);
    // None of the three names and no link is stored, so the sentence was refused whole.
    EXPECT_EQ(thingNames(), std::set<std::string>{});
    EXPECT_EQ(rowCount("tblConnector"), 0);
    // Two are drawn as it says.
    type("Alpha and Beta are related.");
    EXPECT_EQ(thingNames(), (std::set<std::string>{"Alpha", "Beta"}));
}

TEST_F(SentencesDrawnAsTheySay, ANameHoldingACommaIsRefusedWhenTyped) {
    prompts.expectInput("", "Smith, John");
    // The name with the comma is refused and the name is asked for again; the empty answer there
    // leaves no object drawn.
    prompts.expectInput("Please enter Object name.", "");
    clickTool(OPMType::Object);
    EXPECT_TRUE(prompts.finished());
    EXPECT_TRUE(thingNames().empty());
}

TEST_F(SentencesDrawnAsTheySay, APluralNameIsNeverPluralisedTwice) {
    type("Cloud consists of 3 Microservices, 3 Webhooks, and 3 Datasets.");
    EXPECT_TRUE(prompts.messages.empty());
    // The names are stored in the singular, yet the sentence told back keeps each plural once.
    EXPECT_EQ(thingNames(), (std::set<std::string>{"Cloud", "Microservice", "Webhook", "Dataset"}));
    EXPECT_TRUE(saysSentence("Cloud consists of 3 Microservices, 3 Webhooks, and 3 Datasets."))
        << allText();
}

TEST_F(SentencesDrawnAsTheySay, SmallWordsInsideANameKeepTheirCase) {
    type("Travelling Medium of Vehicle can be ground, air, and water surface.");
    // The small word "of" keeps its lower case both in the stored name and in the text the program
    // tells.
    EXPECT_TRUE(thingNames().count("Travelling Medium of Vehicle")) << allText();
    EXPECT_NE(allText().find("Travelling Medium of Vehicle"), std::string::npos) << allText();
}

// Alternatives into one end tell that end's count as a single link does.
TEST_F(SentencesDrawnAsTheySay, AlternativesKeepTheCountOfTheirEnd) {
    for (const char* sentence : {"Either Printing or Copying yields 3 Receipts.",
                                 "Either Mixing or Baking consumes many Eggs."}) {
        SCOPED_TRACE(sentence);
        restart();
        type(sentence);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_TRUE(saysSentence(sentence)) << allText();
    }
}

}  // namespace
