// The blanks of typed names and sentences made regular.
#include "store/TypedText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(DeleteExtraSpaces, TidiesBlanksAndCommas) {
    // Each pair is an input and its expected result: a string of only blanks comes back unchanged,
    // a trailing comma gains no space, and an inner tab stays while outer blanks go.
    const std::pair<std::string, std::string> cases[] = {
        {"Red,Green", "Red, Green"},       {"   ", "   "},
        {"Red  ,  Green   Blue", "Red, Green Blue"}, {"Red, Green,", "Red, Green,"},
        {" a\tb ", "a\tb"},                {"", ""},
    };
    for (const auto& [in, out] : cases) {
        std::string t = in;
        // Works in place, so each case tidies its own copy.
        TypedText::DeleteExtraSpaces(t);
        // The input is printed with a failure to name the case.
        EXPECT_EQ(t, out) << "'" << in << "'";
    }
}

}  // namespace
