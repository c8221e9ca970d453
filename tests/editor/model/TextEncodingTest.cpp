// Which stored strings count as UTF-8, and so which encoding a document's strings have.
#include "editor/model/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vyx;

TEST(TextEncoding, OnlyWellFormedUtf8CountsAsUtf8) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},
        {"Car", true},
        {"Caf\xC3\xA9", true},              // é
        {"\xE2\x82\xAC and \xF0\x9F\x9A\x97", true},  // € and a four-byte character
        {"Caf\xE9", false},                 // the 8-bit é of an older file
        {"na\xEFve", false},                // an 8-bit lead byte followed by ASCII
        {"\xC3", false},                    // cut short
        {"\xC0\xAF", false},                // over-long form of '/'
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // beyond Unicode
        {"\x80", false},                    // a continuation byte alone
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(IsUtf8(bytes), utf8) << bytes;
}
